#include "kvmeterreceiver.h"

#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "surface/kvrtareceiver.h"

KvMeterReceiver::KvMeterReceiver(KvRtaReceiver* receiver, QObject* parent)
    : QObject(parent)
    , m_rtaReceiver(receiver)
{
}

KvMeterReceiver::~KvMeterReceiver() = default;

void KvMeterReceiver::setMeteringPoint(int offset, int point)
{
    if (m_rtaReceiver)
        m_rtaReceiver->setSharedByte(offset, quint8(point));
}

void KvMeterReceiver::setMixMode(QList<bool> table)
{
    if (m_rtaReceiver)
        m_rtaReceiver->setMixMode(table);
}

QPair<int, int> KvMeterReceiver::meterIndexPair(const WvModule* module)
{
    if (!module || module->paramWithDefault(WvDid::KDID_Visible, 0) == 0)
        return {-1, -1};
    const int chid = module->chid();
    const int index = chid & 0xFF;
    int left = chid;
    switch (chid >> 8) {
    case 1: // ST IN
        left = 256 + 2 * index;
        break;
    case 2: // FX RTN
        left = 512 + 2 * index;
        break;
    case 5: // FX send
        left = 1280 + 2 * index;
        break;
    default:
        break;
    }
    const int right = module->paramWithDefault(WvDid::KDID_Link, 0) == 1 ? left + 1 : -1;
    return {left, right};
}

void KvMeterReceiver::assignBlockMeters(int screen, WvBlock* block)
{
    if (!m_rtaReceiver || !block || screen < 0)
        return;
    for (int i = 0; i < WvBlock::kSlots; ++i) {
        const QPair<int, int> pair = meterIndexPair(block->module(i));
        m_rtaReceiver->setBlockMeterIndex(screen * WvBlock::kSlots + i, pair.first, pair.second);
    }
}

void KvMeterReceiver::assignMeterPoint(int point, const WvModule* module)
{
    if (point < 0 || point >= kMeterPoints || !module)
        return;
    m_meterPointChannels[point] = quint16(module->chid());
    const QPair<int, int> pair = meterIndexPair(module);
    if (m_rtaReceiver)
        m_rtaReceiver->setMeterPointIndex(point, pair.first, pair.second);
}

void KvMeterReceiver::refreshMeterPointsOfChannel(int chid)
{
    if (!m_moduleLookup)
        return;
    for (int point = 0; point < kMeterPoints; ++point) {
        const int shown = m_meterPointChannels.at(point);
        int target = -1;
        if (shown == chid)
            target = chid;
        else if (shown == chid + 1)
            target = chid + 1;
        if (target < 0)
            continue;
        if (const WvModule* module = m_moduleLookup(target))
            assignMeterPoint(point, module);
    }
}
