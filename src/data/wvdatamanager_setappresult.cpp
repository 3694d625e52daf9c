// setData: application results and status (0xA001-0xA00F).
#include "wvdatamanager.h"

#include <utility>

#include "app/bplog.h"
#include "app/zatta.h"
#include "data/didreadings.h"
#include "did/kvdidbank.h"
#include "library/wvsettings.h"
#include "link/znetdatalink.h"
#include "model/wvblock.h"
#include "model/wvrouter.h"
#include "surface/wvmetermanager.h"

namespace {
constexpr quint16 kAppResultOne = 0xA001;
constexpr quint16 kAppResultOneRebuildLayer = 0xA002;
constexpr quint16 kAppProtocolVersion = 0xA003;
constexpr quint16 kAppResultOneQL16D1 = 0xA006;
constexpr quint16 kAppResultOneQL16D2 = 0xA007;
constexpr quint16 kAppStartOperationWaitTimer = 0xA008;
constexpr quint16 kAppAsdLoadingMaskFlag = 0xA009;
constexpr quint16 kAppCallInitialSnapshot = 0xA00A;
constexpr quint16 kAppCloseAlertPopup = 0xA00E;
constexpr quint16 kAppErrorOperationBusy = 0xA00F;
constexpr int kExpectedProtocolVersion = 2300;
} // namespace

// The console (or the simulator) answers the last read of a synchronisation:
// its data are in, so the screens may show them.
void WvDataManager::finishFirstSynchronisation()
{
    closeModuleBatch();
    if (m_meterManager) {
        m_meterManager->resetHomeScreenMeters();
        m_meterManager->resetAllMeters();
    }
    Q_EMIT dcaChanged(dca());
    if (m_router)
        Q_EMIT m_router->routersChanged(m_router->routers());
    setAppInitializingScreen(false);
    setLastModuleMeterChannel(-1);
    noticeViewChange(-1, -1, m_blockIndexes.isEmpty() ? 0 : m_blockIndexes.first());
    setInitialized(true);
    m_resumeSaveRequested = false;
    m_consoleDataReady = true;
}

void WvDataManager::finishLayerRebuild()
{
    // Every block is announced so the strips re-read their modules, quiet stores
    // included. Several rebuilds asked for in a row (an offline start asks for nine)
    // stored their lists before the first answer: that answer shows them all, and
    // the answers after it have nothing new to show. An answer nobody asked for
    // announces as always.
    const bool answered = m_rebuildResultsAwaited > 0;
    if (answered)
        --m_rebuildResultsAwaited;
    if (!answered || std::exchange(m_rebuildUnannounced, false)) {
        // A first synchronisation's screens wait for its end anyway: one
        // announcement then does for all of its rebuilds.
        if (m_moduleBatchOpen) {
            m_layerRebuildPending = true;
        } else {
            emitDcaAndRoutersChanged();
            emitAllBlocksChanged();
        }
    }
    setAppRebuildLayer(false);
}

bool WvDataManager::setDataAppResult(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(data)
    switch (exdid.did) {
    case kAppResultOne:
        m_f_got_all = true;
        if (exdid.index == 0)
            finishFirstSynchronisation();
        return true;
    case kAppResultOneRebuildLayer:
        finishLayerRebuild();
        return true;
    case kAppProtocolVersion:
        if (Zatta* zatta = Zatta::instance())
            zatta->setHontaiProtocolVersion(value);
        if (value == kExpectedProtocolVersion)
            sendUInt32(quint32(kAppProtocolVersion) << 16, uint(value));
        else
            Q_EMIT sig_messageDisplay(QStringLiteral("protocol version mismatch.\n\nIt may not work properly."));
        return true;
    case kAppResultOneQL16D1:
        setQl16Init1(exdid.index, 1);
        return true;
    case kAppResultOneQL16D2:
        setQl16Init2(exdid.index, 1);
        return true;
    case kAppStartOperationWaitTimer:
        startWaitingOperation(value, false);
        return true;
    case kAppAsdLoadingMaskFlag:
        if (g_didbank)
            g_didbank->setValueForBulk(quint32(kAppAsdLoadingMaskFlag) << 16 | exdid.index, value);
        return true;
    case kAppCallInitialSnapshot:
        BPLog::instance()->logLine(QStringLiteral("offlineInitSnapshot() ") + BPLog::currentTimeText());
        offlineInitSnapshot();
        return true;
    case kAppCloseAlertPopup:
        Q_EMIT sig_closeAlertPopup();
        return true;
    case kAppErrorOperationBusy:
        if (m_settings)
            Q_EMIT m_settings->sig_completeCloseProcessing();
        // The refusal comes back through the link's own inbound road, like a console message.
        if (m_link)
            m_link->injectRejectRequest(quint32(value));
        return true;
    default:
        return false;
    }
}
