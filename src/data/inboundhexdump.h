#pragma once

#include <QByteArray>
#include <QString>

class WvLoadSetting;

// Hex text of a DID message (two lower-case digits per byte, joined by separator)
// in which the value bytes of the console's passwords read "**": KDID_NetPassword
// and the unique password (0xE0F0 index 0xF18D). Records are split by the
// dictionary; where that is no longer possible the rest is searched for the
// password addresses. addressWidth is 4 or 2.
QString maskedMessageHex(const QByteArray& message, int addressWidth, const WvLoadSetting* dictionary,
                         char separator = ' ');
