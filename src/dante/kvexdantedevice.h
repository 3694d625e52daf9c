#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "dante/danteaddress.h"
#include "dante/kvdanteports.h"

// One external Dante I/O device (a stage box), or the virtual device of a mount
// slot. A passive mirror of the console's records: 16 inputs, 8 GPIO inputs and
// outputs, two Dante ports (KvDantePorts), a control port and a supply monitor.
class KvExDanteDevice : public KvDantePorts
{
    Q_OBJECT
    Q_PROPERTY(bool isVirtual READ isVirtual NOTIFY isVirtualChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(int onlineState READ onlineState NOTIFY onlineStateChanged)
    Q_PROPERTY(int loginFailed READ loginFailed NOTIFY loginFailedChanged)
    Q_PROPERTY(int preampControl READ preampControl NOTIFY preampControlChanged)
    Q_PROPERTY(QString preampControledName READ preampControledName NOTIFY preampControledNameChanged)
    Q_PROPERTY(int mountState READ mountState NOTIFY mountStateChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(QString fpgaVersion READ fpgaVersion NOTIFY fpgaVersionChanged)
    Q_PROPERTY(QString moduleSoftwareVersion READ moduleSoftwareVersion NOTIFY moduleSoftwareVersionChanged)
    Q_PROPERTY(QString moduleFirmwareVersion READ moduleFirmwareVersion NOTIFY moduleFirmwareVersionChanged)
    Q_PROPERTY(QString moduleModelName READ moduleModelName NOTIFY moduleModelNameChanged)
    Q_PROPERTY(int unitId READ unitId NOTIFY unitIdChanged)
    Q_PROPERTY(QStringList chName READ chName NOTIFY chNameChanged)
    Q_PROPERTY(QStringList danteChLabel READ danteChLabel NOTIFY danteChLabelChanged)
    Q_PROPERTY(QList<int> gain READ gain NOTIFY gainChanged)
    Q_PROPERTY(QList<bool> pad READ pad NOTIFY padChanged)
    Q_PROPERTY(QList<bool> phantom READ phantom NOTIFY phantomChanged)
    Q_PROPERTY(bool samplingRateIs96 READ samplingRateIs96 NOTIFY samplingRateIs96Changed)
    Q_PROPERTY(int digitalRefLevel READ digitalRefLevel NOTIFY digitalRefLevelChanged)
    Q_PROPERTY(int analogRefLevel READ analogRefLevel NOTIFY analogRefLevelChanged)
    Q_PROPERTY(int ledBrightness READ ledBrightness NOTIFY ledBrightnessChanged)
    Q_PROPERTY(int gpioControlType READ gpioControlType NOTIFY gpioControlTypeChanged)
    Q_PROPERTY(QVariantList gpioInControlType READ gpioInControlType NOTIFY gpioInControlTypeChanged)
    Q_PROPERTY(QVariantList gpioOutControlType READ gpioOutControlType NOTIFY gpioOutControlTypeChanged)
    Q_PROPERTY(QVariantList gpioInTriggerType READ gpioInTriggerType NOTIFY gpioInTriggerTypeChanged)
    Q_PROPERTY(QVariantList gpioOutTriggerType READ gpioOutTriggerType NOTIFY gpioOutTriggerTypeChanged)
    Q_PROPERTY(QVariantList gpioIn1Mute READ gpioIn1Mute NOTIFY gpioIn1MuteChanged)
    Q_PROPERTY(QVariantList gpioIn2Mute READ gpioIn2Mute NOTIFY gpioIn2MuteChanged)
    Q_PROPERTY(QVariantList gpioIn3Mute READ gpioIn3Mute NOTIFY gpioIn3MuteChanged)
    Q_PROPERTY(QVariantList gpioIn4Mute READ gpioIn4Mute NOTIFY gpioIn4MuteChanged)
    Q_PROPERTY(QVariantList gpioIn5Mute READ gpioIn5Mute NOTIFY gpioIn5MuteChanged)
    Q_PROPERTY(QVariantList gpioIn6Mute READ gpioIn6Mute NOTIFY gpioIn6MuteChanged)
    Q_PROPERTY(QVariantList gpioIn7Mute READ gpioIn7Mute NOTIFY gpioIn7MuteChanged)
    Q_PROPERTY(QVariantList gpioIn8Mute READ gpioIn8Mute NOTIFY gpioIn8MuteChanged)
    Q_PROPERTY(QVariantList gpioOut1Mute READ gpioOut1Mute NOTIFY gpioOut1MuteChanged)
    Q_PROPERTY(QVariantList gpioOut2Mute READ gpioOut2Mute NOTIFY gpioOut2MuteChanged)
    Q_PROPERTY(QVariantList gpioOut3Mute READ gpioOut3Mute NOTIFY gpioOut3MuteChanged)
    Q_PROPERTY(QVariantList gpioOut4Mute READ gpioOut4Mute NOTIFY gpioOut4MuteChanged)
    Q_PROPERTY(QVariantList gpioOut5Mute READ gpioOut5Mute NOTIFY gpioOut5MuteChanged)
    Q_PROPERTY(QVariantList gpioOut6Mute READ gpioOut6Mute NOTIFY gpioOut6MuteChanged)
    Q_PROPERTY(QVariantList gpioOut7Mute READ gpioOut7Mute NOTIFY gpioOut7MuteChanged)
    Q_PROPERTY(QVariantList gpioOut8Mute READ gpioOut8Mute NOTIFY gpioOut8MuteChanged)
    Q_PROPERTY(bool dhcpIsAutoExtControl READ dhcpIsAutoExtControl NOTIFY dhcpIsAutoExtControlChanged)
    Q_PROPERTY(QString ipAddressCurrentExtControl READ ipAddressCurrentExtControl NOTIFY ipAddressCurrentExtControlChanged)
    Q_PROPERTY(QString ipAddressStaticExtControl READ ipAddressStaticExtControl NOTIFY ipAddressStaticExtControlChanged)
    Q_PROPERTY(QString subnetMaskCurrentExtControl READ subnetMaskCurrentExtControl NOTIFY subnetMaskCurrentExtControlChanged)
    Q_PROPERTY(QString subnetMaskStaticExtControl READ subnetMaskStaticExtControl NOTIFY subnetMaskStaticExtControlChanged)
    Q_PROPERTY(QString macAddressExtControl READ macAddressExtControl NOTIFY macAddressExtControlChanged)
    Q_PROPERTY(bool enableApplyExtControl READ enableApplyExtControl NOTIFY enableApplyExtControlChanged)
    Q_PROPERTY(int alertVoltage READ alertVoltage NOTIFY alertVoltageChanged)
    Q_PROPERTY(int stopVoltage READ stopVoltage NOTIFY stopVoltageChanged)
    Q_PROPERTY(int currentVoltage READ currentVoltage NOTIFY currentVoltageChanged)
    Q_PROPERTY(bool enableAlertVoltage READ enableAlertVoltage NOTIFY enableAlertVoltageChanged)
    Q_PROPERTY(bool isAlertVoltage READ isAlertVoltage NOTIFY isAlertVoltageChanged)
public:
    static constexpr int kChannels = 16;
    static constexpr int kGpios = 8;
    static constexpr int kMuteBits = 32;

    explicit KvExDanteDevice(QObject* parent = nullptr);
    ~KvExDanteDevice() override;

    // Plain values: stored and signalled on change.
    bool isVirtual() const { return m_isVirtual; }
    void setIsVirtual(bool on);
    int onlineState() const { return m_onlineState; }
    void setOnlineState(int state);
    int loginFailed() const { return m_loginFailed; }
    void setLoginFailed(int value);
    int preampControl() const { return m_preampControl; }
    void setPreampControl(int value);
    int mountState() const { return m_mountState; }
    void setMountState(int value);
    int unitId() const { return m_unitId; }
    void setUnitId(int unitId);
    bool samplingRateIs96() const { return m_samplingRateIs96; }
    void setSamplingRateIs96(bool on);
    int digitalRefLevel() const { return m_digitalRefLevel; }
    void setDigitalRefLevel(int value);
    int analogRefLevel() const { return m_analogRefLevel; }
    void setAnalogRefLevel(int value);
    int ledBrightness() const { return m_ledBrightness; }
    void setLedBrightness(int value);
    int gpioControlType() const { return m_gpioControlType; }
    void setGpioControlType(int value);
    int stopVoltage() const { return m_stopVoltage; }
    void setStopVoltage(int value);

    // Texts lose NUL characters; signalled on change.
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& text);
    QString preampControledName() const { return m_preampControledName; }
    void setPreampControledName(const QString& text);
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString& text);
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString& text);
    QString fpgaVersion() const { return m_fpgaVersion; }
    void setFpgaVersion(const QString& text);
    QString moduleSoftwareVersion() const { return m_moduleSoftwareVersion; }
    void setModuleSoftwareVersion(const QString& text);
    QString moduleFirmwareVersion() const { return m_moduleFirmwareVersion; }
    void setModuleFirmwareVersion(const QString& text);
    QString moduleModelName() const { return m_moduleModelName; }
    void setModuleModelName(const QString& text);
    QString macAddressExtControl() const { return m_macAddressExtControl; }
    void setMacAddressExtControl(const QString& text);

    // Channel 0-15; another channel logs "<list> invalid" and changes nothing.
    QStringList chName() const { return m_chName; }
    void setChName(int channel, const QString& name);
    QStringList danteChLabel() const { return m_danteChLabel; }
    void setDanteChLabel(int channel, const QString& label);
    QList<int> gain() const { return m_gain; }
    void setGain(int channel, int gain);
    QList<bool> pad() const { return m_pad; }
    void setPad(int channel, bool on);
    QList<bool> phantom() const { return m_phantom; }
    void setPhantom(int channel, bool on);

    // GPIO 0-7 of the four type lists, signalled on change; another GPIO is ignored.
    QVariantList gpioInControlType() const { return m_gpioInControlType; }
    void setGpioInControlType(int gpio, int value);
    QVariantList gpioOutControlType() const { return m_gpioOutControlType; }
    void setGpioOutControlType(int gpio, int value);
    QVariantList gpioInTriggerType() const { return m_gpioInTriggerType; }
    void setGpioInTriggerType(int gpio, int value);
    QVariantList gpioOutTriggerType() const { return m_gpioOutTriggerType; }
    void setGpioOutTriggerType(int gpio, int value);

    // Mute assignments of GPIO 0-7 (gpioIn1Mute ... gpioIn8Mute): entry i is bit i
    // of the mask; the list's signal is emitted on every call.
    QVariantList gpioIn1Mute() const { return muteList(m_gpioInMute, 0); }
    QVariantList gpioIn2Mute() const { return muteList(m_gpioInMute, 1); }
    QVariantList gpioIn3Mute() const { return muteList(m_gpioInMute, 2); }
    QVariantList gpioIn4Mute() const { return muteList(m_gpioInMute, 3); }
    QVariantList gpioIn5Mute() const { return muteList(m_gpioInMute, 4); }
    QVariantList gpioIn6Mute() const { return muteList(m_gpioInMute, 5); }
    QVariantList gpioIn7Mute() const { return muteList(m_gpioInMute, 6); }
    QVariantList gpioIn8Mute() const { return muteList(m_gpioInMute, 7); }
    QVariantList gpioOut1Mute() const { return muteList(m_gpioOutMute, 0); }
    QVariantList gpioOut2Mute() const { return muteList(m_gpioOutMute, 1); }
    QVariantList gpioOut3Mute() const { return muteList(m_gpioOutMute, 2); }
    QVariantList gpioOut4Mute() const { return muteList(m_gpioOutMute, 3); }
    QVariantList gpioOut5Mute() const { return muteList(m_gpioOutMute, 4); }
    QVariantList gpioOut6Mute() const { return muteList(m_gpioOutMute, 5); }
    QVariantList gpioOut7Mute() const { return muteList(m_gpioOutMute, 6); }
    QVariantList gpioOut8Mute() const { return muteList(m_gpioOutMute, 7); }
    void setGpioInMute(int gpio, quint32 mask);
    void setGpioOutMute(int gpio, quint32 mask);

    // Control port: one address each; edited and console copies as on the Dante ports.
    bool dhcpIsAutoExtControl() const { return m_control.dhcp; }
    void setDhcpIsAutoExtControl(bool on);
    void setOrgDhcpIsAutoExtControl(bool on);
    QString ipAddressCurrentExtControl() const { return m_control.ipCurrentText(); }
    void setIpAddressCurrentExtControl(quint32 address);
    QString subnetMaskCurrentExtControl() const { return m_control.maskCurrentText(); }
    void setSubnetMaskCurrentExtControl(quint32 mask);
    QString ipAddressStaticExtControl() const { return m_control.ipStaticText(); }
    void setIpAddressStaticExtControl(quint32 address);
    void setOrgIpAddressStaticExtControl(quint32 address);
    QString subnetMaskStaticExtControl() const { return m_control.maskStaticText(); }
    void setSubnetMaskStaticExtControl(quint32 mask);
    void setOrgSubnetMaskStaticExtControl(quint32 mask);
    bool enableApplyExtControl() const { return m_enableApplyExtControl; }

    // Supply monitor: isAlertVoltage = enabled and alert voltage >= current voltage.
    int alertVoltage() const { return m_alertVoltage; }
    void setAlertVoltage(int value);
    int currentVoltage() const { return m_currentVoltage; }
    void setCurrentVoltage(int value);
    bool enableAlertVoltage() const { return m_enableAlertVoltage; }
    void setEnableAlertVoltage(bool on);
    bool isAlertVoltage() const { return m_isAlertVoltage; }

Q_SIGNALS:
    void isVirtualChanged();
    void deviceNameChanged();
    void onlineStateChanged();
    void loginFailedChanged();
    void preampControlChanged();
    void preampControledNameChanged();
    void mountStateChanged();
    void serialNumberChanged();
    void firmwareVersionChanged();
    void fpgaVersionChanged();
    void moduleSoftwareVersionChanged();
    void moduleFirmwareVersionChanged();
    void moduleModelNameChanged();
    void unitIdChanged();
    void chNameChanged();
    void danteChLabelChanged();
    void gainChanged();
    void padChanged();
    void phantomChanged();
    void samplingRateIs96Changed(bool samplingRateIs96);
    void digitalRefLevelChanged(int digitalRefLevel);
    void analogRefLevelChanged(int analogRefLevel);
    void ledBrightnessChanged(int ledBrightness);
    void gpioControlTypeChanged();
    void gpioInControlTypeChanged();
    void gpioOutControlTypeChanged();
    void gpioInTriggerTypeChanged();
    void gpioOutTriggerTypeChanged();
    void gpioIn1MuteChanged();
    void gpioIn2MuteChanged();
    void gpioIn3MuteChanged();
    void gpioIn4MuteChanged();
    void gpioIn5MuteChanged();
    void gpioIn6MuteChanged();
    void gpioIn7MuteChanged();
    void gpioIn8MuteChanged();
    void gpioOut1MuteChanged();
    void gpioOut2MuteChanged();
    void gpioOut3MuteChanged();
    void gpioOut4MuteChanged();
    void gpioOut5MuteChanged();
    void gpioOut6MuteChanged();
    void gpioOut7MuteChanged();
    void gpioOut8MuteChanged();
    void dhcpIsAutoExtControlChanged(bool dhcpIsAutoExtControl);
    void ipAddressCurrentExtControlChanged();
    void ipAddressStaticExtControlChanged();
    void subnetMaskCurrentExtControlChanged();
    void subnetMaskStaticExtControlChanged();
    void macAddressExtControlChanged(QString macAddressExtControl);
    void enableApplyExtControlChanged(bool enableApplyExtControl);
    void alertVoltageChanged(int alertVoltage);
    void stopVoltageChanged(int stopVoltage);
    void currentVoltageChanged(int currentVoltage);
    void enableAlertVoltageChanged(bool enableAlertVoltage);
    void isAlertVoltageChanged(bool isAlertVoltage);

private:
    static QVariantList muteList(const QList<quint32>& masks, int gpio);
    void emitMuteChanged(bool input, int gpio);
    void updateEnableApplyExtControl();
    void updateIsAlertVoltage();

    bool m_isVirtual = false;
    QString m_deviceName;
    int m_onlineState = 0;
    int m_loginFailed = 0;
    int m_preampControl = 0;
    QString m_preampControledName;
    int m_mountState = -1;
    QString m_serialNumber;
    QString m_firmwareVersion;
    QString m_fpgaVersion;
    QString m_moduleSoftwareVersion;
    QString m_moduleFirmwareVersion;
    QString m_moduleModelName;
    int m_unitId = -1;
    QStringList m_chName;
    QStringList m_danteChLabel;
    QList<int> m_gain = QList<int>(kChannels, 0);
    QList<bool> m_pad = QList<bool>(kChannels, false);
    QList<bool> m_phantom = QList<bool>(kChannels, false);
    bool m_samplingRateIs96 = false;
    int m_digitalRefLevel = -18;
    int m_analogRefLevel = 4;
    int m_ledBrightness = 1;
    int m_gpioControlType = 0;
    QVariantList m_gpioInControlType = QVariantList(kGpios, 0);
    QVariantList m_gpioOutControlType = QVariantList(kGpios, 0);
    QVariantList m_gpioInTriggerType = QVariantList(kGpios, 0);
    QVariantList m_gpioOutTriggerType = QVariantList(kGpios, 0);
    QList<quint32> m_gpioInMute = QList<quint32>(kGpios, 0);
    QList<quint32> m_gpioOutMute = QList<quint32>(kGpios, 0);
    DanteAddress::SinglePort m_control;
    QString m_macAddressExtControl;
    bool m_enableApplyExtControl = false;
    int m_alertVoltage = 0;
    int m_stopVoltage = 0;
    int m_currentVoltage = 0;
    bool m_enableAlertVoltage = true;
    bool m_isAlertVoltage = false;
};
