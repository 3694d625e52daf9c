#include "kvexdantedevice.h"

#include <QDebug>

#include "dante/danteaddress.h"

namespace {
QString withoutNuls(const QString& text)
{
    QString clean = text;
    clean.remove(QChar(u'\0'));
    return clean;
}

// "CH 1" ... "CH 16", "TR01" ... "TR16" until the console reports the names.
QStringList numbered(const QString& pattern, int count, int width)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out.append(pattern.arg(i, width, 10, QLatin1Char('0')));
    return out;
}
} // namespace

// Shared by every device until it is given names of its own (256 devices are made at every start).
KvExDanteDevice::KvExDanteDevice(QObject* parent)
    : KvDantePorts(parent)
{
    static const QStringList defaultChNames = numbered(QStringLiteral("CH %1"), kChannels, 1);
    static const QStringList defaultChLabels = numbered(QStringLiteral("TR%1"), kChannels, 2);
    m_chName = defaultChNames;
    m_danteChLabel = defaultChLabels;
}

KvExDanteDevice::~KvExDanteDevice() = default;

#define KV_DEVICE_PLAIN(setter, T, member, emitted) \
    void KvExDanteDevice::setter(T value)           \
    {                                               \
        if (member == value)                        \
            return;                                 \
        member = value;                             \
        Q_EMIT emitted;                             \
    }
KV_DEVICE_PLAIN(setIsVirtual, bool, m_isVirtual, isVirtualChanged())
KV_DEVICE_PLAIN(setOnlineState, int, m_onlineState, onlineStateChanged())
KV_DEVICE_PLAIN(setLoginFailed, int, m_loginFailed, loginFailedChanged())
KV_DEVICE_PLAIN(setPreampControl, int, m_preampControl, preampControlChanged())
KV_DEVICE_PLAIN(setMountState, int, m_mountState, mountStateChanged())
KV_DEVICE_PLAIN(setUnitId, int, m_unitId, unitIdChanged())
KV_DEVICE_PLAIN(setSamplingRateIs96, bool, m_samplingRateIs96, samplingRateIs96Changed(value))
KV_DEVICE_PLAIN(setDigitalRefLevel, int, m_digitalRefLevel, digitalRefLevelChanged(value))
KV_DEVICE_PLAIN(setAnalogRefLevel, int, m_analogRefLevel, analogRefLevelChanged(value))
KV_DEVICE_PLAIN(setLedBrightness, int, m_ledBrightness, ledBrightnessChanged(value))
KV_DEVICE_PLAIN(setGpioControlType, int, m_gpioControlType, gpioControlTypeChanged())
KV_DEVICE_PLAIN(setStopVoltage, int, m_stopVoltage, stopVoltageChanged(value))
#undef KV_DEVICE_PLAIN

#define KV_DEVICE_TEXT(setter, member, signal)        \
    void KvExDanteDevice::setter(const QString& text) \
    {                                                 \
        const QString clean = withoutNuls(text);      \
        if (member == clean)                          \
            return;                                   \
        member = clean;                               \
        Q_EMIT signal();                              \
    }
KV_DEVICE_TEXT(setDeviceName, m_deviceName, deviceNameChanged)
KV_DEVICE_TEXT(setPreampControledName, m_preampControledName, preampControledNameChanged)
KV_DEVICE_TEXT(setSerialNumber, m_serialNumber, serialNumberChanged)
KV_DEVICE_TEXT(setFirmwareVersion, m_firmwareVersion, firmwareVersionChanged)
KV_DEVICE_TEXT(setFpgaVersion, m_fpgaVersion, fpgaVersionChanged)
KV_DEVICE_TEXT(setModuleSoftwareVersion, m_moduleSoftwareVersion, moduleSoftwareVersionChanged)
KV_DEVICE_TEXT(setModuleFirmwareVersion, m_moduleFirmwareVersion, moduleFirmwareVersionChanged)
KV_DEVICE_TEXT(setModuleModelName, m_moduleModelName, moduleModelNameChanged)
#undef KV_DEVICE_TEXT

void KvExDanteDevice::setMacAddressExtControl(const QString& text)
{
    if (m_macAddressExtControl == text)
        return;
    m_macAddressExtControl = text;
    Q_EMIT macAddressExtControlChanged(text);
}

// Channel lists: the name of the list is the log text for a channel outside 0-15.
#define KV_DEVICE_CHANNEL(setter, T, member, value, signal, name)   \
    void KvExDanteDevice::setter(int channel, T arg)                \
    {                                                               \
        if (!DidReading::indexIn(channel, member.size())) {         \
            qDebug() << Q_FUNC_INFO << name " invalid" << channel;  \
            return;                                                 \
        }                                                           \
        const auto v = value;                                       \
        if (member.at(channel) == v)                                \
            return;                                                 \
        member[channel] = v;                                        \
        Q_EMIT signal();                                            \
    }
KV_DEVICE_CHANNEL(setChName, const QString&, m_chName, withoutNuls(arg), chNameChanged, "chName")
KV_DEVICE_CHANNEL(setDanteChLabel, const QString&, m_danteChLabel, withoutNuls(arg), danteChLabelChanged,
                  "danteChLabel")
KV_DEVICE_CHANNEL(setGain, int, m_gain, arg, gainChanged, "gain")
KV_DEVICE_CHANNEL(setPad, bool, m_pad, arg, padChanged, "pad")
KV_DEVICE_CHANNEL(setPhantom, bool, m_phantom, arg, phantomChanged, "phantom")
#undef KV_DEVICE_CHANNEL

#define KV_DEVICE_GPIO_TYPE(setter, member, signal)                 \
    void KvExDanteDevice::setter(int gpio, int value)               \
    {                                                               \
        if (!DidReading::indexIn(gpio, member.size()) || member.at(gpio).toInt() == value) \
            return;                                                 \
        member[gpio] = value;                                       \
        Q_EMIT signal();                                            \
    }
KV_DEVICE_GPIO_TYPE(setGpioInControlType, m_gpioInControlType, gpioInControlTypeChanged)
KV_DEVICE_GPIO_TYPE(setGpioOutControlType, m_gpioOutControlType, gpioOutControlTypeChanged)
KV_DEVICE_GPIO_TYPE(setGpioInTriggerType, m_gpioInTriggerType, gpioInTriggerTypeChanged)
KV_DEVICE_GPIO_TYPE(setGpioOutTriggerType, m_gpioOutTriggerType, gpioOutTriggerTypeChanged)
#undef KV_DEVICE_GPIO_TYPE

QVariantList KvExDanteDevice::muteList(const QList<quint32>& masks, int gpio)
{
    QVariantList out;
    const quint32 mask = masks.value(gpio);
    for (int bit = 0; bit < kMuteBits; ++bit)
        out.append(bool(mask >> bit & 1u));
    return out;
}

void KvExDanteDevice::emitMuteChanged(bool input, int gpio)
{
    using Signal = void (KvExDanteDevice::*)();
    static constexpr Signal kIn[kGpios] = {
        &KvExDanteDevice::gpioIn1MuteChanged, &KvExDanteDevice::gpioIn2MuteChanged,
        &KvExDanteDevice::gpioIn3MuteChanged, &KvExDanteDevice::gpioIn4MuteChanged,
        &KvExDanteDevice::gpioIn5MuteChanged, &KvExDanteDevice::gpioIn6MuteChanged,
        &KvExDanteDevice::gpioIn7MuteChanged, &KvExDanteDevice::gpioIn8MuteChanged,
    };
    static constexpr Signal kOut[kGpios] = {
        &KvExDanteDevice::gpioOut1MuteChanged, &KvExDanteDevice::gpioOut2MuteChanged,
        &KvExDanteDevice::gpioOut3MuteChanged, &KvExDanteDevice::gpioOut4MuteChanged,
        &KvExDanteDevice::gpioOut5MuteChanged, &KvExDanteDevice::gpioOut6MuteChanged,
        &KvExDanteDevice::gpioOut7MuteChanged, &KvExDanteDevice::gpioOut8MuteChanged,
    };
    Q_EMIT(this->*(input ? kIn : kOut)[gpio])();
}

void KvExDanteDevice::setGpioInMute(int gpio, quint32 mask)
{
    if (!DidReading::indexIn(gpio, kGpios))
        return;
    m_gpioInMute[gpio] = mask;
    emitMuteChanged(true, gpio);
}

void KvExDanteDevice::setGpioOutMute(int gpio, quint32 mask)
{
    if (!DidReading::indexIn(gpio, kGpios))
        return;
    m_gpioOutMute[gpio] = mask;
    emitMuteChanged(false, gpio);
}

// ---- control port -------------------------------------------------------------------

void KvExDanteDevice::setDhcpIsAutoExtControl(bool on)
{
    if (m_control.dhcp != on) {
        m_control.dhcp = on;
        Q_EMIT dhcpIsAutoExtControlChanged(on);
    }
    updateEnableApplyExtControl();
}

void KvExDanteDevice::setOrgDhcpIsAutoExtControl(bool on)
{
    m_control.orgDhcp = on;
    updateEnableApplyExtControl();
}

void KvExDanteDevice::setIpAddressCurrentExtControl(quint32 address)
{
    m_control.ipCurrent = address;
    m_control.ipCurrentSet = true;
    Q_EMIT ipAddressCurrentExtControlChanged();
}

void KvExDanteDevice::setSubnetMaskCurrentExtControl(quint32 mask)
{
    m_control.maskCurrent = mask;
    m_control.maskCurrentSet = true;
    Q_EMIT subnetMaskCurrentExtControlChanged();
}

void KvExDanteDevice::setIpAddressStaticExtControl(quint32 address)
{
    m_control.ipStatic = address;
    Q_EMIT ipAddressStaticExtControlChanged();
    updateEnableApplyExtControl();
}

void KvExDanteDevice::setOrgIpAddressStaticExtControl(quint32 address)
{
    m_control.orgIpStatic = address;
    updateEnableApplyExtControl();
}

void KvExDanteDevice::setSubnetMaskStaticExtControl(quint32 mask)
{
    m_control.maskStatic = mask;
    Q_EMIT subnetMaskStaticExtControlChanged();
    updateEnableApplyExtControl();
}

void KvExDanteDevice::setOrgSubnetMaskStaticExtControl(quint32 mask)
{
    m_control.orgMaskStatic = mask;
    updateEnableApplyExtControl();
}

void KvExDanteDevice::updateEnableApplyExtControl()
{
    const bool differs = m_control.differs();
    if (differs == m_enableApplyExtControl)
        return;
    m_enableApplyExtControl = differs;
    Q_EMIT enableApplyExtControlChanged(differs);
}

// ---- supply monitor -----------------------------------------------------------------

void KvExDanteDevice::setAlertVoltage(int value)
{
    if (m_alertVoltage != value) {
        m_alertVoltage = value;
        Q_EMIT alertVoltageChanged(value);
    }
    updateIsAlertVoltage();
}

void KvExDanteDevice::setCurrentVoltage(int value)
{
    if (m_currentVoltage != value) {
        m_currentVoltage = value;
        Q_EMIT currentVoltageChanged(value);
    }
    updateIsAlertVoltage();
}

void KvExDanteDevice::setEnableAlertVoltage(bool on)
{
    if (m_enableAlertVoltage != on) {
        m_enableAlertVoltage = on;
        Q_EMIT enableAlertVoltageChanged(on);
    }
    updateIsAlertVoltage();
}

void KvExDanteDevice::updateIsAlertVoltage()
{
    const bool alert = m_enableAlertVoltage && m_alertVoltage >= m_currentVoltage;
    if (alert == m_isAlertVoltage)
        return;
    m_isAlertVoltage = alert;
    Q_EMIT isAlertVoltageChanged(alert);
}
