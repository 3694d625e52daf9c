// The 100 ms and 50 ms ticks: send-queue clock, meter requests and the fall to
// silence, keep-alive and link supervision, the held remote user key and the
// busy polls.
#include "wvdatamanager.h"

#include <QDebug>

#include "app/bplog.h"
#include "did/wvdid.h"
#include "link/znetdatalink.h"
#include "surface/wvmetermanager.h"
#include "did/didaddress.h"

namespace {
constexpr int kKeepAliveEvery = 20;
constexpr int kMeterRequestPhases = 10;
constexpr int kSilenceAfterTicks = 10;
constexpr int kSilentPacketAfterTicks = 20;
constexpr int kBusyFlushAfterTicks = 10;
constexpr int kUserKeyRepeatFromTick = 4;
constexpr int kHeldTickCap = 32760;

enum LinkRequest { KMeterRequest = 1, KKeepAlive = 2, KLinkTimeout = 3 };

using DidAddress::address;
} // namespace

void WvDataManager::uiTimer_100msec_tick(int arg)
{
    Q_UNUSED(arg)
    if (!m_link)
        return;
    m_link->sendBuffer().notifyTick100msec(1);

    // Meters stand still while the console is processing.
    if (!m_consoleProcessingOpened) {
        if (!m_appInitializingScreen && m_appMeterEnable && m_meterRequestPhase == 0) {
            m_link->postLinkRequest(KMeterRequest);
            m_meterRequestPhase = 1;
        }
        if (m_meterRequestPhase > 0 && ++m_meterRequestPhase > kMeterRequestPhases)
            m_meterRequestPhase = 0;

        if (m_meterManager) {
            if (m_meterManager->ticksSinceMeterPacket() > kSilentPacketAfterTicks)
                decodeMeterPacket(m_meterManager->silentPacket());
            m_meterManager->setTicksSinceMeterPacket(m_meterManager->ticksSinceMeterPacket() + 1);
        }
        if (++m_ticksSinceMeter == kSilenceAfterTicks && m_meterManager)
            m_meterManager->fallToSilence();
    }

    ++m_ticksSinceKeepAlive;
    if (m_ticksSinceKeepAlive > kKeepAliveEvery && m_keepAliveTicks >= 0
        && m_keepAliveTicks % kKeepAliveEvery == 0) {
        m_ticksSinceKeepAlive = 0;
        m_link->postLinkRequest(KKeepAlive);
        ++m_keepAliveTicks;
    }
    if (m_keepAliveTicks > 0)
        ++m_keepAliveTicks;
    if (m_keepAliveTicks > m_tcpTimeoutTicks) {
        m_link->postLinkRequest(KLinkTimeout);
        m_keepAliveTicks = -1;
        BPLog::instance()
            ->appendText(BPLog::currentTimeText())
            .appendText("void WvDataManager::uiTimer_100msec_tick(int)")
            .appendText("TCP TIMEOUT")
            .flushLine();
    }

    uiTimer_100msec_tick_forUserKey();

    if (m_consoleProcessingOpened) {
        m_application.requestEXRDBI(address(WvDid::KDID_AppHontaiProcessingOpened, 0));
        if (m_appInOperationFlag)
            m_application.requestEXRDBI(address(WvDid::KDID_AppInOperation, 0));
    } else if (m_appInOperationFlag) {
        m_application.requestEXRDBI(address(WvDid::KDID_AppInOperation, 0));
    } else {
        m_busyPollTicks = 0;
        return;
    }
    if (++m_busyPollTicks > kBusyFlushAfterTicks) {
        qDebug() << "busy check - request read" << (m_consoleProcessingOpened ? "true" : "false")
                 << (m_appInOperationFlag ? "true" : "false");
        m_busyPollTicks = 0;
        m_application.flushReadRequests();
    }
}

void WvDataManager::uiTimer_100msec_tick_forUserKey()
{
    if (m_heldRemoteUserKey < 0 || m_heldRemoteUserKey > 18)
        return;
    // The count stops short of overflowing while a key stays held.
    if (m_heldRemoteUserKeyTicks < kHeldTickCap)
        ++m_heldRemoteUserKeyTicks;
    if (m_heldRemoteUserKeyTicks < kUserKeyRepeatFromTick)
        return;
    const bool start = m_heldRemoteUserKeyTicks == kUserKeyRepeatFromTick;
    qDebug() << "latch" << "uiTimer_100msec_tick_forUserKey" << (start ? 3552 : 3557);
    sendUInt8(address(WvDid::KDID_KeyUser, 0x1000 + m_heldRemoteUserKey), start ? 2 : 3);
}

void WvDataManager::setHeldRemoteUserKey(int key)
{
    m_heldRemoteUserKey = key;
    m_heldRemoteUserKeyTicks = 0;
}

void WvDataManager::uiTimer_50msec_tick()
{
    if (m_link)
        m_link->tickOfflineSimulator();
}

void WvDataManager::noteMeterPacketArrived()
{
    m_meterRequestPhase = 0;
    m_ticksSinceMeter = 0;
    if (m_meterManager)
        m_meterManager->setTicksSinceMeterPacket(0);
}
