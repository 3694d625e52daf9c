#pragma once

// Pieces of the factories through which QML tests get real modules.
#include "did/wvdid.h"
#include "model/wvmodule.h"

#include <QMetaEnum>
#include <QString>

// The DID named by `key` (KDID_...); false when there is none.
inline bool didOfKey(const QString& key, int& did)
{
    bool ok = false;
    did = QMetaEnum::fromType<WvDid::DID>().keyToValue(key.toLatin1().constData(), &ok);
    return ok;
}

// A module of channel id `chid` with its type and index; visible unless it is
// the empty strip 0xFFFF.
inline WvModule* newStripModule(int chid, QObject* parent)
{
    auto* m = new WvModule(parent);
    m->setChid(chid);
    m->setParam(WvDid::KDID_ChannelType, chid == 0xFFFF ? 255 : chid >> 8);
    m->setParam(WvDid::KDID_ChannelId, chid & 0xFF);
    m->setParam(WvDid::KDID_Visible, chid == 0xFFFF ? 0 : 1);
    return m;
}
