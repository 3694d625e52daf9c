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

void KvMeterReceiver::assignBlockMeters(int screen, WvBlock* block)
{
    if (!m_rtaReceiver || !block || screen < 0)
        return;
    for (int i = 0; i < WvBlock::kSlots; ++i) {
        const WvModule* module = block->module(i);
        int left = -1;
        int right = -1;
        if (module && module->paramWithDefault(WvDid::KDID_Visible, 0) != 0) {
            const int chid = module->chid();
            const int index = chid & 0xFF;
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
                left = chid;
                break;
            }
            if (module->paramWithDefault(WvDid::KDID_Link, 0) == 1)
                right = left + 1;
        }
        m_rtaReceiver->setBlockMeterIndex(screen * WvBlock::kSlots + i, left, right);
    }
}

void KvMeterReceiver::refreshMeterPointsOfChannel(int chid)
{
    Q_EMIT meterPointsRefreshed(chid);
}
