// setData: mounted Dante devices and their GPIO (0xF500-0xF5EA, 0xF600-0xF602, 0xF607, 0xF608).
#include "wvdatamanager.h"

#include <QByteArray>
#include <QDebug>

#include "app/processobjects.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "data/didreadings.h"
#include "data/exdantechannels.h"
#include "did/kvdidbank.h"
#include "settings/wvuserdefinedcontrols.h"

namespace {
constexpr int kTextSize = 32;
constexpr int kMountedGpios = 32;
constexpr int kFirstMountedGpio = 8;
constexpr int kAssignParams = 3;
constexpr quint16 kSlotToDeviceDid = 0x100;
constexpr quint16 kMountedGpioControlType = 0xF5EA;
constexpr quint16 kDeviceGpioControlType = 0xF3EA;
constexpr int kRoutingUnassigned = 64;

// The device DID whose bank entry mirrors a slot DID (0xF510 -> 0xF410, 0xF5EA -> 0xF3EA).
quint16 deviceDidOf(quint16 slotDid)
{
    return slotDid == kMountedGpioControlType ? kDeviceGpioControlType : quint16(slotDid - kSlotToDeviceDid);
}
} // namespace

bool WvDataManager::setDataMountedDante(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    const quint16 did = exdid.did;
    const int index = exdid.index;
    KvExternalDante* ext = m_externalDante;

    switch (did) {
    case WvDid::KDID_MountedExDanteGPIOInAssign:
    case WvDid::KDID_MountedExDanteGPIOOutAssign:
        if (m_userDefinedControls && data && indexIn(index, kMountedGpios)) {
            const int code = qint32(leU32(data, 0));
            QList<int> params;
            for (int p = 1; p <= kAssignParams; ++p)
                params.append(qint32(leU32(data, 4 * p)));
            if (did == WvDid::KDID_MountedExDanteGPIOInAssign)
                m_userDefinedControls->setGpioInAssign(index + kFirstMountedGpio, keyFuncFromConsoleCode(code), params);
            else
                m_userDefinedControls->setGpioOutAssign(index + kFirstMountedGpio, gpioOutFuncFromConsoleCode(code),
                                                        params);
        }
        return true;
    case WvDid::KDID_MountedExDantaGPIOInState:
        // Online the console drives its own GPIO state; only the simulator's is replayed.
        if (isConsoleLinkOffline() && m_keyHandler)
            m_keyHandler->updateStatus(quint32(did) << 16 | quint32(index), asByte(value));
        return true;
    case WvDid::KDID_MountedExDanteInputAssign:
    case WvDid::KDID_MountedExDanteOutputAssign: {
        if (!ext || !indexIn(index, KvExternalDante::kRoutingEntries))
            return true;
        const bool assigned = value >= 0 && value < kRoutingUnassigned;
        const int slot = assigned ? value >> 4 : -1;
        const int ch = assigned ? value & 0x0F : -1;
        if (did == WvDid::KDID_MountedExDanteOutputAssign) {
            ext->setExDanteRoutingOut(index, slot, ch);
            return true;
        }
        ext->setExDanteRoutingIn(index, slot, ch);
        if (assigned)
            followMountedInputAssign(index);
        return true;
    }
    default:
        break;
    }

    // Slot channels and GPIO: the slot's virtual device, then the mounted real
    // device and its bank entry under the device DID.
    if (did > kMountedGpioControlType
        || (did != kMountedGpioControlType
            && ExDanteChannels::kindOf(deviceDidOf(did)) == ExDanteChannels::Kind::None))
        return false;
    if (!ext || !indexIn(index, KvExternalDante::kMountSlots))
        return true;
    const quint16 deviceDid = deviceDidOf(did);
    ExDanteChannels::apply(ext->device(KvExternalDante::kRealDevices + index), deviceDid, value, data);
    const int real = ext->mountedDanteIndexAt(index);
    if (!indexIn(real, KvExternalDante::kRealDevices))
        return true;
    if (g_didbank) {
        if (ExDanteChannels::kindOf(deviceDid) == ExDanteChannels::Kind::Text) {
            if (data)
                g_didbank->setExDanteBytes(deviceDid, quint16(real),
                                           QByteArray(reinterpret_cast<const char*>(data), kTextSize));
        } else {
            g_didbank->setValueAt(deviceDid, quint16(real), value);
        }
    }
    ExDanteChannels::apply(ext->device(real), deviceDid, value, data);
    return true;
}

void WvDataManager::followMountedInputAssign(int entry)
{
    if (!isConsoleLinkOffline()) {
        qDebug() << "KDID_MountedExDanteInputAssign DOES NOT PROCESS BECAUSE REMOTE MODE.";
        return;
    }
    KvExternalDante* ext = m_externalDante;
    if (ext->danteRoutingChangeCount().at(entry) != 0) {
        setDanteInputToLineLevelIfRouted(entry, -1);
    } else if (ext->manualMountFlugForRouting().at(entry)) {
        setDanteInputToLineLevelIfRouted(entry, -1);
        ext->clearManualMountFlugForRouting(entry);
    }
    ext->addDanteRoutingChange(entry);
}
