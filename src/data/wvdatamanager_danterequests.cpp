// Reads of external Dante device data and the stage-box line-level requests that
// the inbound Dante rows call.
#include "wvdatamanager.h"

#include <QDebug>

#include "dante/kvexdanterouting.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "data/didreadbatch.h"
#include "data/didreadings.h"
#include "model/wvrouter.h"
#include "settings/kvslotsetting.h"

namespace {
// One device's data, index = device (flushed after each marked row).
constexpr DidReadRun kExternalDeviceReads[] = {
    {0xF393, 0xF394, true},
    {0xF39E, 0xF39E, false}, {0xF391, 0xF391, false}, {0xF3A1, 0xF3A1, false}, {0xF399, 0xF39D, false},
    {0xF3E7, 0xF3E8, false}, {0xF3E5, 0xF3E5, false}, {0xF3EA, 0xF3EA, true},
    {0xF400, 0xF40F, true}, {0xF410, 0xF41F, true}, {0xF420, 0xF42F, true}, {0xF430, 0xF43F, true},
    {0xF440, 0xF447, true}, {0xF448, 0xF44F, true},
    {0xF450, 0xF457, true}, {0xF458, 0xF467, true},
    {0xF468, 0xF46F, false}, {0xF3B1, 0xF3B1, false}, {0xF3B6, 0xF3B6, false}, {0xF3B2, 0xF3B5, true},
    {0xF3C1, 0xF3CD, false}, {0xF396, 0xF396, true},
    {0xF3E0, 0xF3E4, false}, {0xF3E6, 0xF3E6, true},
    {0xF604, 0xF605, false}, {0xF609, 0xF609, true},
};

// One mount slot's device data, index = slot.
constexpr DidReadRun kMountedDeviceReads[] = {
    {0xF5EA, 0xF5EA, true}, {0xF500, 0xF50F, true}, {0xF580, 0xF58F, true}, {0xF510, 0xF51F, true},
    {0xF520, 0xF52F, true}, {0xF530, 0xF53F, true}, {0xF540, 0xF54F, true}, {0xF550, 0xF55F, true},
    {0xF560, 0xF56F, true}, {0xF5EA, 0xF5EA, true},
};
constexpr int kGpiosPerSlot = 8;

constexpr int kFirstDanteRouterIn = 65;
constexpr int kFirstSlot1DanteRouterIn = 97;
constexpr int kFirstSlot2DanteRouterIn = 161;
constexpr int kEntriesAt96k = 32;
} // namespace

void WvDataManager::appGetExternalDanteDeviceData(int device)
{
    qDebug() << "appGetExternalDanteDeviceData" << device;
    if (!DidReading::indexIn(device, KvExternalDante::kRealDevices))
        return;
    readDidRuns(m_application, kExternalDeviceReads, device);
}

void WvDataManager::appGetMountedDanteDeviceData(int slot)
{
    qDebug() << "appGetMountedDanteDeviceData" << slot;
    if (!DidReading::indexIn(slot, KvExternalDante::kMountSlots))
        return;
    readDidRuns(m_application, kMountedDeviceReads, slot);
    for (int k = 0; k < kGpiosPerSlot; ++k) {
        const quint32 gpio = quint32(slot * kGpiosPerSlot + k);
        m_application.requestEXRDBI(quint32(WvDid::KDID_MountedExDanteGPIOInAssign) << 16 | gpio);
        m_application.requestEXRDBI(quint32(WvDid::KDID_MountedExDanteGPIOOutAssign) << 16 | gpio);
        m_application.flushReadRequests();
    }
}

bool WvDataManager::danteAt96k() const
{
    return m_internalDante && m_internalDante->samplingRate();
}

void WvDataManager::setDanteInputToLineLevelIfRouted(int routingIndex, int deviceIndex)
{
    int routerIn = routingIndex + kFirstDanteRouterIn;
    if (danteAt96k() && routingIndex >= kEntriesAt96k) {
        // At 96 kHz the upper entries arrive through a Dante option card, if any.
        if (slotCardType(0) == KvSlotSetting::XRLA64)
            routerIn = routingIndex + kFirstSlot1DanteRouterIn;
        else if (slotCardType(1) == KvSlotSetting::XRLA64)
            routerIn = routingIndex + kFirstSlot2DanteRouterIn;
        else
            routerIn = 0;
    }
    if (routerIn == 0 || !m_router)
        return;
    const WvRouter::OutputType insertReturns[] = {WvRouter::KOUT_TYPE_INSRTN_CH, WvRouter::KOUT_TYPE_INSRTN_MIX,
                                                  WvRouter::KOUT_TYPE_INSRTN_MAIN};
    for (WvRouter::OutputType type : insertReturns) {
        if (m_router->routerAssigned(type, routerIn)) {
            setToLineLevel(routerIn, deviceIndex);
            return;
        }
    }
}

void WvDataManager::setDanteDeviceInputsToLineLevel(int mountSlot, int deviceIndex)
{
    if (danteAt96k() && (mountSlot == 2 || mountSlot == 3)) {
        const int first = mountSlot * KvExternalDante::kChannelsPerSlot;
        for (int b = first; b < first + KvExternalDante::kChannelsPerSlot; ++b)
            setDanteInputToLineLevelIfRouted(b, deviceIndex);
        return;
    }
    if (!m_externalDante)
        return;
    const QList<QObject*> entries = m_externalDante->exDanteRoutingIn();
    for (int n = 0; n < entries.size(); ++n) {
        if (static_cast<KvExDanteRouting*>(entries.at(n))->mountIndex() == mountSlot)
            setDanteInputToLineLevelIfRouted(n, deviceIndex);
    }
}
