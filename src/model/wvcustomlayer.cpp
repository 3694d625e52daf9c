#include "wvcustomlayer.h"

WvCustomLayer::WvCustomLayer(QObject* parent)
    : QObject(parent)
    , m_channelAssign(kSlots, kNoAssign)
{
}

WvCustomLayer::~WvCustomLayer() = default;

void WvCustomLayer::loadChannelAssign(const QByteArray& data)
{
    const int count = qMin(kSlots, int(data.size() / 2));
    for (int s = 0; s < count; ++s) {
        const int chid = quint8(data.at(2 * s)) | quint8(data.at(2 * s + 1)) << 8;
        setChannelAt(s, chid);
    }
}

void WvCustomLayer::setChannelAt(int slot, int chid)
{
    if (slot < 0 || slot >= kSlots || m_channelAssign.at(slot) == chid)
        return;
    m_channelAssign[slot] = chid;
    Q_EMIT channelAssignChanged();
}
