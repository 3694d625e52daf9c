#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include "dante/danteaddress.h"

class KvExDanteDevice;
class WvDataManager;

// External Dante I/O devices seen by the console: 256 real devices, one virtual
// device per mount slot, the devices online in unit-id order, what fills the four
// mount slots, the 64 + 64 routing entries and the console's own settings for the
// external Dante network.
class KvExternalDante : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool exDanteDhcpIsAuto READ exDanteDhcpIsAuto NOTIFY exDanteDhcpIsAutoChanged)
    Q_PROPERTY(QString exDanteIpAddressCurrent READ exDanteIpAddressCurrent NOTIFY exDanteIpAddressCurrentChanged)
    Q_PROPERTY(QString exDanteIpAddressStatic READ exDanteIpAddressStatic NOTIFY exDanteIpAddressStaticChanged)
    Q_PROPERTY(QString exDanteSubnetMaskCurrent READ exDanteSubnetMaskCurrent NOTIFY exDanteSubnetMaskCurrentChanged)
    Q_PROPERTY(QString exDanteSubnetMaskStatic READ exDanteSubnetMaskStatic NOTIFY exDanteSubnetMaskStaticChanged)
    Q_PROPERTY(QString exDanteMacAddress READ exDanteMacAddress NOTIFY exDanteMacAddressChanged)
    Q_PROPERTY(bool exDantePrimaryConsole READ exDantePrimaryConsole NOTIFY exDantePrimaryConsoleChanged)
    Q_PROPERTY(int exDanteRouting READ exDanteRouting NOTIFY exDanteRoutingChanged)
    Q_PROPERTY(QList<QObject*> exDanteDevice READ exDanteDevice CONSTANT)
    Q_PROPERTY(QVariantList danteInNetwork READ danteInNetwork NOTIFY danteInNetworkChanged)
    Q_PROPERTY(QVariantList mountedDeviceDanteIndex READ mountedDeviceDanteIndex NOTIFY mountedDeviceDanteIndexChanged)
    Q_PROPERTY(QList<bool> isStraightRouting READ isStraightRouting NOTIFY isStraightRoutingChanged)
    Q_PROPERTY(QStringList nameOfDeviceRequestingPreampControl READ nameOfDeviceRequestingPreampControl NOTIFY nameOfDeviceRequestingPreampControlChanged)
    Q_PROPERTY(QList<bool> isLaterState READ isLaterState NOTIFY isLaterStateChanged)
    Q_PROPERTY(QList<QObject*> exDanteRoutingIn READ exDanteRoutingIn CONSTANT)
    Q_PROPERTY(QList<QObject*> exDanteRoutingOut READ exDanteRoutingOut CONSTANT)
    Q_PROPERTY(QList<QObject*> straightRouting READ straightRouting CONSTANT)
    Q_PROPERTY(QList<bool> is96kPreampCtrlOff READ is96kPreampCtrlOff NOTIFY is96kPreampCtrlOffChanged)
public:
    static constexpr quint16 kNoDevice = 0xFFFF;
    static constexpr int kRealDevices = 256;
    static constexpr int kMountSlots = 4;
    static constexpr int kRoutingEntries = 64;
    static constexpr int kChannelsPerSlot = 16;

    explicit KvExternalDante(QObject* parent = nullptr);
    KvExternalDante(WvDataManager* manager, QObject* parent);
    ~KvExternalDante() override;

    // 256 real devices (0-255) and one virtual device per mount slot (256-259).
    QList<QObject*> exDanteDevice() const { return m_devices; }
    // Null outside 0-259.
    KvExDanteDevice* device(int index) const;

    // ---- the console's settings for the external network (edited and console copies)
    bool exDanteDhcpIsAuto() const { return m_network.dhcp; }
    void setExDanteDhcpIsAuto(bool on);
    void setOrgExDanteDhcpIsAuto(bool on);
    QString exDanteIpAddressCurrent() const { return m_network.ipCurrentText(); }
    void setExDanteIpAddressCurrent(quint32 address);
    QString exDanteSubnetMaskCurrent() const { return m_network.maskCurrentText(); }
    void setExDanteSubnetMaskCurrent(quint32 mask);
    QString exDanteIpAddressStatic() const { return m_network.ipStaticText(); }
    void setExDanteIpAddressStatic(quint32 address);
    void setOrgExDanteIpAddressStatic(quint32 address);
    QString exDanteSubnetMaskStatic() const { return m_network.maskStaticText(); }
    void setExDanteSubnetMaskStatic(quint32 mask);
    void setOrgExDanteSubnetMaskStatic(quint32 mask);
    QString exDanteMacAddress() const { return m_macAddress; }
    void setExDanteMacAddress(const QString& text);
    bool exDantePrimaryConsole() const { return m_primaryConsole; }
    void setExDantePrimaryConsole(bool on);
    int exDanteRouting() const { return m_routing; }
    void setExDanteRouting(int value);

    // ---- devices in the network and mount slots
    QVariantList danteInNetwork() const;
    const QList<int>& danteInNetworkList() const { return m_danteInNetwork; }
    // Adds the device at its unit-id place (true) or removes it (false); signals always.
    void setDeviceInNetwork(int danteIndex, bool present);
    // Moves a listed device to its unit-id place; nothing for an unlisted one.
    void resortDeviceInNetwork(int danteIndex);
    // First listed device with that unit id, or -1.
    int deviceIndexOfUnitId(int unitId) const;

    QVariantList mountedDeviceDanteIndex() const;
    // Entry of slot 0-3: a real device 0-255, the slot's virtual device 256 + slot or -1.
    int mountedDanteIndexAt(int slot) const;
    // The slot 0-3 holding the device, or -1.
    int mountIndexOfDanteIndex(int danteIndex) const;
    // Puts a device, the slot's virtual device or nothing (-1) into slot 0-3.
    void setMountedDeviceDanteIndex(int slot, int danteIndex);
    // Every online real device reporting mount state 0-3 fills that slot when the
    // slot is in use; a used slot left without one gets its virtual device.
    void remountDevices();

    QList<bool> isStraightRouting() const { return m_isStraightRouting; }
    QList<bool> is96kPreampCtrlOff() const { return m_is96kPreampCtrlOff; }
    // n 0-1 stands for mount slot n + 2; its straight routing becomes the opposite.
    void setIs96kPreampCtrlOff(int n, bool off);

    QList<bool> isLaterState() const { return m_isLaterState; }
    void setIsLaterState(int slot, bool later);
    QStringList nameOfDeviceRequestingPreampControl() const { return m_nameOfDeviceRequestingPreampControl; }
    void setNameOfDeviceRequestingPreampControl(int slot, const QString& name);
    // Answers the pending preamp-control request of a mount slot 0-3: clears the
    // slot's put-off flag and requesting name, then tells the console (1 allow, 0 deny).
    // Nothing for a slot outside the mounted-device list.
    Q_INVOKABLE void responseAllow(int mountIndex);
    Q_INVOKABLE void responseDeny(int mountIndex);

    // ---- routing between mounted devices and the console, entries 0-63
    QList<QObject*> exDanteRoutingIn() const { return m_routingIn; }
    QList<QObject*> exDanteRoutingOut() const { return m_routingOut; }
    // The fixed routing of a slot in straight mode: entry n is mount slot n / 16, channel n % 16.
    QList<QObject*> straightRouting() const { return m_straightRouting; }
    void setExDanteRoutingIn(int entry, int mountIndex, int ch);
    void setExDanteRoutingOut(int entry, int mountIndex, int ch);
    // Input assignments counted since the slot's device last changed (offline only).
    const QList<int>& danteRoutingChangeCount() const { return m_routingChangeCount; }
    void addDanteRoutingChange(int entry);
    const QList<bool>& manualMountFlugForRouting() const { return m_manualMountFlugForRouting; }
    void setManualMountFlugForRouting(int entry, bool on);
    void clearManualMountFlugForRouting(int entry);
    const QList<bool>& manualMountFlugForDevice() const { return m_manualMountFlugForDevice; }
    void setManualMountFlugForDevice(int slot, bool on);
    void clearManualMountFlugForDevice(int slot);

    // Device index under temporary preamp control, per screen 0-3.
    quint16 tempPreampControlDevice(int screenId) const;
    void setTempPreampControlDevice(int screenId, quint16 device);

Q_SIGNALS:
    void realMountFromVirtual(int unitId);
    void virtualMountFromReal(int unitId);
    void exDanteDhcpIsAutoChanged(bool exDanteDhcpIsAuto);
    void exDanteIpAddressCurrentChanged();
    void exDanteIpAddressStaticChanged();
    void exDanteSubnetMaskCurrentChanged();
    void exDanteSubnetMaskStaticChanged();
    void exDanteMacAddressChanged();
    void exDantePrimaryConsoleChanged(bool exDantePrimaryConsole);
    void exDanteRoutingChanged(int exDanteRouting);
    void danteInNetworkChanged();
    void mountedDeviceDanteIndexChanged();
    void isStraightRoutingChanged();
    void nameOfDeviceRequestingPreampControlChanged();
    // Emitted by the inbound rows: mount slot of the device (or -1) and the reason.
    void preAmpControlRequestIsToNone(int mountIndex, int reason);
    void isLaterStateChanged();
    void is96kPreampCtrlOffChanged();
    void manualMountFlugForDeviceChanged();
    void manualMountFlugForRoutingChanged();
    void danteRoutingChangeCountChanged();

private:
    void respondToPreampRequest(int mountIndex, bool allow);
    void createDevices();
    void createRouting();
    void insertByUnitId(int danteIndex);
    void setStraightRouting(int slot, bool on);
    static void setRoutingEntry(const QList<QObject*>& list, int entry, int mountIndex, int ch);

    WvDataManager* m_manager = nullptr;
    QList<QObject*> m_devices;
    QList<int> m_danteInNetwork;
    QList<int> m_mountedDeviceDanteIndex = QList<int>(kMountSlots, -1);
    QList<bool> m_isStraightRouting = QList<bool>(kMountSlots, false);
    QList<bool> m_is96kPreampCtrlOff = QList<bool>(2, true);
    QList<bool> m_isLaterState = QList<bool>(kMountSlots, false);
    QStringList m_nameOfDeviceRequestingPreampControl = QStringList(kMountSlots);
    QList<QObject*> m_routingIn;
    QList<QObject*> m_routingOut;
    QList<QObject*> m_straightRouting;
    QList<int> m_routingChangeCount = QList<int>(kRoutingEntries, 0);
    QList<bool> m_manualMountFlugForRouting = QList<bool>(kRoutingEntries, false);
    QList<bool> m_manualMountFlugForDevice = QList<bool>(kMountSlots, false);
    quint16 m_tempPreampDevice[4] = {kNoDevice, kNoDevice, kNoDevice, kNoDevice};

    DanteAddress::SinglePort m_network;
    QString m_macAddress;
    bool m_primaryConsole = false;
    int m_routing = 0;
};
