#include "kvexternaldante.h"

#include "dante/danteaddress.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexdanterouting.h"
#include "data/wvdatamanager.h"
#include "did/wvdid.h"

using DidReading::indexIn;

KvExternalDante::KvExternalDante(QObject* parent)
    : QObject(parent)
{
    createDevices();
    createRouting();
}

KvExternalDante::KvExternalDante(WvDataManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
    createDevices();
    createRouting();
}

KvExternalDante::~KvExternalDante() = default;

void KvExternalDante::createDevices()
{
    m_devices.reserve(kRealDevices + kMountSlots);
    for (int i = 0; i < kRealDevices + kMountSlots; ++i) {
        auto* device = new KvExDanteDevice(this);
        if (i >= kRealDevices) {
            device->setIsVirtual(true);
            device->setPreampControl(1);
        }
        m_devices.append(device);
    }
}

void KvExternalDante::createRouting()
{
    for (int n = 0; n < kRoutingEntries; ++n) {
        m_routingIn.append(new KvExDanteRouting(this));
        m_routingOut.append(new KvExDanteRouting(this));
        m_straightRouting.append(new KvExDanteRouting(this, n / kChannelsPerSlot, n % kChannelsPerSlot));
    }
}

KvExDanteDevice* KvExternalDante::device(int index) const
{
    if (!indexIn(index, m_devices.size()))
        return nullptr;
    return static_cast<KvExDanteDevice*>(m_devices.at(index));
}

quint16 KvExternalDante::tempPreampControlDevice(int screenId) const
{
    return indexIn(screenId, 4) ? m_tempPreampDevice[screenId] : kNoDevice;
}

void KvExternalDante::setTempPreampControlDevice(int screenId, quint16 device)
{
    if (indexIn(screenId, 4))
        m_tempPreampDevice[screenId] = device;
}

// ---- the console's settings for the external network -------------------------------

void KvExternalDante::setExDanteDhcpIsAuto(bool on)
{
    if (m_network.dhcp == on)
        return;
    m_network.dhcp = on;
    Q_EMIT exDanteDhcpIsAutoChanged(on);
}

void KvExternalDante::setOrgExDanteDhcpIsAuto(bool on)
{
    m_network.orgDhcp = on;
}

void KvExternalDante::setExDanteIpAddressCurrent(quint32 address)
{
    m_network.ipCurrent = address;
    m_network.ipCurrentSet = true;
    Q_EMIT exDanteIpAddressCurrentChanged();
}

void KvExternalDante::setExDanteSubnetMaskCurrent(quint32 mask)
{
    m_network.maskCurrent = mask;
    m_network.maskCurrentSet = true;
    Q_EMIT exDanteSubnetMaskCurrentChanged();
}

void KvExternalDante::setExDanteIpAddressStatic(quint32 address)
{
    m_network.ipStatic = address;
    Q_EMIT exDanteIpAddressStaticChanged();
}

void KvExternalDante::setOrgExDanteIpAddressStatic(quint32 address)
{
    m_network.orgIpStatic = address;
}

void KvExternalDante::setExDanteSubnetMaskStatic(quint32 mask)
{
    m_network.maskStatic = mask;
    Q_EMIT exDanteSubnetMaskStaticChanged();
}

void KvExternalDante::setOrgExDanteSubnetMaskStatic(quint32 mask)
{
    m_network.orgMaskStatic = mask;
}

void KvExternalDante::setExDanteMacAddress(const QString& text)
{
    if (m_macAddress == text)
        return;
    m_macAddress = text;
    Q_EMIT exDanteMacAddressChanged();
}

void KvExternalDante::setExDantePrimaryConsole(bool on)
{
    if (m_primaryConsole == on)
        return;
    m_primaryConsole = on;
    Q_EMIT exDantePrimaryConsoleChanged(on);
}

void KvExternalDante::setExDanteRouting(int value)
{
    if (m_routing == value)
        return;
    m_routing = value;
    Q_EMIT exDanteRoutingChanged(value);
}

// ---- devices in the network ---------------------------------------------------------

QVariantList KvExternalDante::danteInNetwork() const
{
    QVariantList out;
    for (int index : m_danteInNetwork)
        out.append(index);
    return out;
}

void KvExternalDante::insertByUnitId(int danteIndex)
{
    m_danteInNetwork.removeAll(danteIndex);
    const int unitId = device(danteIndex)->unitId();
    qsizetype at = 0;
    while (at < m_danteInNetwork.size() && device(m_danteInNetwork.at(at))->unitId() <= unitId)
        ++at;
    m_danteInNetwork.insert(at, danteIndex);
}

void KvExternalDante::setDeviceInNetwork(int danteIndex, bool present)
{
    if (!indexIn(danteIndex, kRealDevices))
        return;
    if (present)
        insertByUnitId(danteIndex);
    else
        m_danteInNetwork.removeAll(danteIndex);
    Q_EMIT danteInNetworkChanged();
}

void KvExternalDante::resortDeviceInNetwork(int danteIndex)
{
    if (!m_danteInNetwork.contains(danteIndex))
        return;
    insertByUnitId(danteIndex);
    Q_EMIT danteInNetworkChanged();
}

int KvExternalDante::deviceIndexOfUnitId(int unitId) const
{
    for (int index : m_danteInNetwork) {
        if (device(index)->unitId() == unitId)
            return index;
    }
    return -1;
}

// ---- mount slots --------------------------------------------------------------------

QVariantList KvExternalDante::mountedDeviceDanteIndex() const
{
    QVariantList out;
    for (int index : m_mountedDeviceDanteIndex)
        out.append(index);
    return out;
}

int KvExternalDante::mountedDanteIndexAt(int slot) const
{
    return indexIn(slot, kMountSlots) ? m_mountedDeviceDanteIndex.at(slot) : -1;
}

int KvExternalDante::mountIndexOfDanteIndex(int danteIndex) const
{
    return int(m_mountedDeviceDanteIndex.indexOf(danteIndex));
}

void KvExternalDante::setMountedDeviceDanteIndex(int slot, int danteIndex)
{
    if (!indexIn(slot, kMountSlots) || danteIndex < -1 || danteIndex >= m_devices.size())
        return;
    const int old = m_mountedDeviceDanteIndex.at(slot);
    if (danteIndex >= 0) {
        const int unitId = device(danteIndex)->unitId();
        if (old >= kRealDevices && danteIndex < kRealDevices) {
            // A real device replaces the virtual one: its input assignments count anew.
            for (int n = slot * kChannelsPerSlot; n < (slot + 1) * kChannelsPerSlot; ++n) {
                if (m_routingChangeCount.at(n) != 0) {
                    m_routingChangeCount[n] = 0;
                    Q_EMIT danteRoutingChangeCountChanged();
                }
            }
            Q_EMIT realMountFromVirtual(unitId);
        } else if (old >= 0 && old < kRealDevices && danteIndex >= kRealDevices) {
            Q_EMIT virtualMountFromReal(unitId);
        }
    }
    if (danteIndex != old) {
        m_mountedDeviceDanteIndex[slot] = danteIndex;
        Q_EMIT mountedDeviceDanteIndexChanged();
    }
    // A slot holding its virtual device follows the straight routing.
    setStraightRouting(slot, danteIndex >= kRealDevices);
}

void KvExternalDante::remountDevices()
{
    QList<bool> filled(kMountSlots, false);
    for (int d = 0; d < kRealDevices; ++d) {
        const KvExDanteDevice* dev = device(d);
        const int slot = dev->mountState();
        if (dev->onlineState() == 0 || !indexIn(slot, kMountSlots))
            continue;
        if (m_mountedDeviceDanteIndex.at(slot) >= 0) {
            setMountedDeviceDanteIndex(slot, d);
            filled[slot] = true;
        }
    }
    for (int slot = 0; slot < kMountSlots; ++slot) {
        if (!filled.at(slot) && m_mountedDeviceDanteIndex.at(slot) >= 0)
            setMountedDeviceDanteIndex(slot, kRealDevices + slot);
    }
}

void KvExternalDante::setStraightRouting(int slot, bool on)
{
    if (m_isStraightRouting.at(slot) == on)
        return;
    m_isStraightRouting[slot] = on;
    Q_EMIT isStraightRoutingChanged();
}

void KvExternalDante::setIs96kPreampCtrlOff(int n, bool off)
{
    if (!indexIn(n, m_is96kPreampCtrlOff.size()))
        return;
    if (m_is96kPreampCtrlOff.at(n) != off) {
        m_is96kPreampCtrlOff[n] = off;
        Q_EMIT is96kPreampCtrlOffChanged();
    }
    setStraightRouting(n + 2, !off);
}

void KvExternalDante::setIsLaterState(int slot, bool later)
{
    if (!indexIn(slot, m_isLaterState.size()) || m_isLaterState.at(slot) == later)
        return;
    m_isLaterState[slot] = later;
    Q_EMIT isLaterStateChanged();
}

void KvExternalDante::setNameOfDeviceRequestingPreampControl(int slot, const QString& name)
{
    if (!indexIn(slot, m_nameOfDeviceRequestingPreampControl.size())
        || m_nameOfDeviceRequestingPreampControl.at(slot) == name)
        return;
    m_nameOfDeviceRequestingPreampControl[slot] = name;
    Q_EMIT nameOfDeviceRequestingPreampControlChanged();
}

void KvExternalDante::responseAllow(int mountIndex)
{
    respondToPreampRequest(mountIndex, true);
}

void KvExternalDante::responseDeny(int mountIndex)
{
    respondToPreampRequest(mountIndex, false);
}

void KvExternalDante::respondToPreampRequest(int mountIndex, bool allow)
{
    if (!indexIn(mountIndex, m_mountedDeviceDanteIndex.size()))
        return;
    setIsLaterState(mountIndex, false);
    setNameOfDeviceRequestingPreampControl(mountIndex, QString());
    if (!m_manager)
        return;
    const int device = m_mountedDeviceDanteIndex.at(mountIndex);
    m_manager->sendUInt8((quint32(WvDid::KDID_ExDeviceTakeControlFromOtherDevicesResponse) << 16) | quint16(device),
                         allow ? 1 : 0);
    m_manager->sendInt32((quint32(WvDid::KDID_AppQL16TakeControlResponse) << 16) | quint16(mountIndex),
                         allow ? 1 : 0);
}

// ---- routing ------------------------------------------------------------------------

void KvExternalDante::setRoutingEntry(const QList<QObject*>& list, int entry, int mountIndex, int ch)
{
    if (!indexIn(entry, list.size()))
        return;
    auto* routing = static_cast<KvExDanteRouting*>(list.at(entry));
    routing->setMountIndex(mountIndex);
    routing->setCh(ch);
}

void KvExternalDante::setExDanteRoutingIn(int entry, int mountIndex, int ch)
{
    setRoutingEntry(m_routingIn, entry, mountIndex, ch);
}

void KvExternalDante::setExDanteRoutingOut(int entry, int mountIndex, int ch)
{
    setRoutingEntry(m_routingOut, entry, mountIndex, ch);
}

void KvExternalDante::addDanteRoutingChange(int entry)
{
    if (!indexIn(entry, kRoutingEntries))
        return;
    ++m_routingChangeCount[entry];
    Q_EMIT danteRoutingChangeCountChanged();
}

void KvExternalDante::setManualMountFlugForRouting(int entry, bool on)
{
    if (!indexIn(entry, kRoutingEntries) || m_manualMountFlugForRouting.at(entry) == on)
        return;
    m_manualMountFlugForRouting[entry] = on;
    Q_EMIT manualMountFlugForRoutingChanged();
}

void KvExternalDante::clearManualMountFlugForRouting(int entry)
{
    setManualMountFlugForRouting(entry, false);
}

void KvExternalDante::setManualMountFlugForDevice(int slot, bool on)
{
    if (!indexIn(slot, kMountSlots) || m_manualMountFlugForDevice.at(slot) == on)
        return;
    m_manualMountFlugForDevice[slot] = on;
    Q_EMIT manualMountFlugForDeviceChanged();
}

void KvExternalDante::clearManualMountFlugForDevice(int slot)
{
    setManualMountFlugForDevice(slot, false);
}
