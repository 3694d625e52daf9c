#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

// Hexadecimal dumps of console traffic for the debug output. The value bytes
// of the network password and of the console's unique password are masked
// wherever their DID appears, so no dump carries a password.
class ZPacketDump
{
public:
    // "58 41 54 ..." with masked bytes shown as "**".
    static QString hex(const QByteArray& bytes);
    // The bytes with every password value overwritten (for tests and tools).
    static QByteArray redacted(const QByteArray& bytes);
};

// Packet dumps of the console link ("net"); cheap to leave in when disabled.
Q_DECLARE_LOGGING_CATEGORY(lcNet)
