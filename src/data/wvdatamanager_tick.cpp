// The 100 ms and 50 ms ticks: send-queue clock, meter requests and keep-alive.
#include "wvdatamanager.h"

#include "app/bplog.h"
#include "link/znetdatalink.h"

namespace {
constexpr int kKeepAliveEvery = 20;
} // namespace

void WvDataManager::uiTimer_100msec_tick(int arg)
{
    Q_UNUSED(arg)
    if (!m_link)
        return;
    m_link->sendBuffer().notifyTick100msec(1);

    if (!m_appInitializingScreen && m_appMeterEnable && m_meterRequestPhase == 0) {
        m_link->postLinkRequest(1);
        m_meterRequestPhase = 1;
    }
    if (m_meterRequestPhase > 0 && ++m_meterRequestPhase > 10)
        m_meterRequestPhase = 0;
    ++m_ticksSinceMeter;

    ++m_ticksSinceKeepAlive;
    if (m_ticksSinceKeepAlive > kKeepAliveEvery && m_keepAliveTicks >= 0
        && m_keepAliveTicks % kKeepAliveEvery == 0) {
        m_ticksSinceKeepAlive = 0;
        m_link->postLinkRequest(2);
        ++m_keepAliveTicks;
    }
    if (m_keepAliveTicks > 0)
        ++m_keepAliveTicks;
    if (m_keepAliveTicks > m_tcpTimeoutTicks) {
        m_link->postLinkRequest(3);
        m_keepAliveTicks = -1;
        BPLog::instance()
            ->appendText(BPLog::currentTimeText())
            .appendText("void WvDataManager::uiTimer_100msec_tick(int)")
            .appendText("TCP TIMEOUT")
            .flushLine();
    }
}

void WvDataManager::uiTimer_50msec_tick()
{
    if (m_link)
        m_link->tickOfflineSimulator();
}
