// setData: application results and status (0xA001-0xA00F).
#include "wvdatamanager.h"

#include "link/znetdatalink.h"
#include "model/wvblock.h"
#include "model/wvrouter.h"
#include "surface/wvmetermanager.h"

namespace {
constexpr quint16 kAppResultOne = 0xA001;
constexpr quint16 kAppResultOneRebuildLayer = 0xA002;
constexpr quint16 kAppErrorOperationBusy = 0xA00F;
} // namespace

// The console (or the simulator) answers the last read of a synchronisation:
// its data are in, so the screens may show them.
void WvDataManager::finishFirstSynchronisation()
{
    closeModuleBatch();
    if (m_meterManager)
        m_meterManager->resetHomeScreenMeters();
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
    Q_EMIT dcaChanged(dca());
    if (m_router)
        Q_EMIT m_router->routersChanged(m_router->routers());
    for (WvBlock* block : std::as_const(m_blocks)) {
        if (block)
            Q_EMIT block->blockChanged(block->block());
    }
    setAppRebuildLayer(false);
}

bool WvDataManager::setDataAppResult(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    Q_UNUSED(data)
    switch (exdid.did) {
    case kAppResultOne:
        if (exdid.index == 0)
            finishFirstSynchronisation();
        return true;
    case kAppResultOneRebuildLayer:
        finishLayerRebuild();
        return true;
    case kAppErrorOperationBusy:
        // The refusal comes back through the link's own inbound road, like a console message.
        if (m_link)
            m_link->injectRejectRequest(quint32(value));
        return true;
    default:
        return false;
    }
}
