// setData: external Dante I/O devices (0xF390-0xF48F, 0xF604, 0xF605, 0xF609).
#include "wvdatamanager.h"

#include <QDebug>

#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "data/didreadbatch.h"
#include "data/didreadings.h"
#include "data/exdantechannels.h"

namespace {
constexpr int kTextSize = 32;
constexpr int kMacSize = 6;
constexpr int kSerialNumberSize = 8;
constexpr int kVersionPadding = 32;
constexpr int kRequesterNameBytes = 30;
constexpr int kAlertEnableBit = 0x8000;
constexpr int kLoginFailedFull = 232;
constexpr int kLoginFailedTcp = 233;
constexpr int kLastRequestStatus = 127;

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The device's version field from character 6, "1.23b4567" or "10.23b4567", reads
// "1.23 build4567"; the FPGA version follows it. The rule runs on the text padded
// with 32 blanks, so a short text cuts into blanks, which both results lose.
void splitDeviceVersion(const QString& text, QString* firmware, QString* fpga)
{
    const QString s = text + QString(kVersionPadding, QLatin1Char(' '));
    if (s.at(7) == QLatin1Char('.')) {
        *firmware = s.mid(6, 9).insert(5, QStringLiteral("uild")).insert(4, QLatin1Char(' '));
        *fpga = s.mid(21, 4);
    } else {
        *firmware = s.mid(6, 10).insert(6, QStringLiteral("uild")).insert(5, QLatin1Char(' '));
        *fpga = s.mid(22, 4);
    }
    *firmware = withoutTrailingBlanks(*firmware);
    *fpga = withoutTrailingBlanks(*fpga);
}

// The DIDs of the range that belong to nobody here: the remote's own requests and
// the device values no screen shows.
bool notTaken(quint16 did)
{
    switch (did) {
    case WvDid::KDID_ExDeviceRequestControl:
    case WvDid::KDID_ExDeviceRequestCancel:
    case WvDid::KDID_ExDeviceReset:
    case WvDid::KDID_ExDevicePriorityClear:
    case WvDid::KDID_ExDeviceTakeControlFromOtherDevicesResponse:
    case WvDid::KDID_ExCtrlNetworkApply:
    case WvDid::KDID_ExDanteNetworkApply:
    case WvDid::KDID_ExDanteModuleModelName:
    case WvDid::KDID_ExDanteModuleHardwareVersion:
    case WvDid::KDID_ExDanteModuleROMVersion:
    case WvDid::KDID_ExDanteManufacturerVersion:
    case WvDid::KDID_ExDanteProductVersion:
    case WvDid::KDID_ExDanteFrimwareVersion:
    case WvDid::KDID_ExDanteItentify:
        return true;
    default:
        return false;
    }
}

bool isDeviceRowDid(quint16 did)
{
    if (did >= WvDid::KDID_ExDeviceDeviceName && did <= WvDid::KDID_ExDeviceTakeControlFromOtherDevices)
        return true;
    if (did >= WvDid::KDID_ExCtrlNetworkDHCP && did <= WvDid::KDID_ExCtrlNetworkMACAddress)
        return true;
    if (did >= WvDid::KDID_ExDanteNetworkRedundant && did <= WvDid::KDID_ExDanteNetworkMACAddressSecondary)
        return true;
    switch (did) {
    case WvDid::KDID_ExDanteModuleFrimwareVersion:
    case WvDid::KDID_ExDanteModelName:
    case WvDid::KDID_ExDanteSoftwareVersion:
    case WvDid::KDID_ExDanteAlertVoltage:
    case WvDid::KDID_ExDanteStopVoltage:
    case WvDid::KDID_ExDanteCurrentVoltage:
        return true;
    default:
        return false;
    }
}

// What a device that logs in while it sits in a mount slot is asked, index = device,
// in six batches; then the console's initial-value result of the device.
constexpr DidReadRun kMountedLoginReads[] = {
    {WvDid::KDID_ExDevicePreAmpControlState, WvDid::KDID_ExDevicePreAmpControlState, false},
    {WvDid::KDID_ExDeviceMountState, WvDid::KDID_ExDeviceMountState, false},
    {WvDid::KDID_ExDanteAlertVoltage, WvDid::KDID_ExDanteStopVoltage, false},
    {WvDid::KDID_ExDanteCurrentVoltage, WvDid::KDID_ExDanteCurrentVoltage, true},
    {WvDid::KDID_ExDeviceSerialNumber, WvDid::KDID_ExDeviceSerialNumber, false},
    {WvDid::KDID_ExDeviceDeviceName, WvDid::KDID_ExDeviceDeviceName, false},
    {WvDid::KDID_ExDeviceUUID, WvDid::KDID_ExDeviceUUID, false},
    {WvDid::KDID_ExDeviceSampleRate, WvDid::KDID_ExDeviceVersion, true},
    {WvDid::KDID_ExDevicePreAmpControlDeviceName, WvDid::KDID_ExDevicePreAmpControlDeviceName, true},
    {WvDid::KDID_ExDanteSoftwareVersion, WvDid::KDID_ExDanteFrimwareVersion, false},
    {WvDid::KDID_ExDanteModelName, WvDid::KDID_ExDanteModelName, false},
    {WvDid::KDID_ExDanteGPIOControlType, WvDid::KDID_ExDanteGPIOControlType, true},
    {WvDid::KDID_ExCtrlNetworkDHCP, WvDid::KDID_ExCtrlNetworkDHCP, false},
    {WvDid::KDID_ExCtrlNetworkMACAddress, WvDid::KDID_ExCtrlNetworkMACAddress, false},
    {WvDid::KDID_ExCtrlNetworkIPCurrent, WvDid::KDID_ExCtrlNetworkSubnetMaskStatic, true},
    {WvDid::KDID_ExDanteNetworkRedundant, WvDid::KDID_ExDanteNetworkMACAddressSecondary, true},
    {WvDid::KDID_AppResultOneQL16N1, WvDid::KDID_AppResultOneQL16N1, true},
};
constexpr DidReadRun kExternalLoginResult[] = {
    {WvDid::KDID_AppResultOneQL16N2, WvDid::KDID_AppResultOneQL16N2, true},
};

// Port 0 or 1 of the paired Dante-port rows (primary, secondary).
int portOf(quint16 did, quint16 primary)
{
    return did - primary;
}
} // namespace

bool WvDataManager::setDataExDante(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    const quint16 did = exdid.did;
    const int index = exdid.index;
    if (notTaken(did))
        return false;
    KvExternalDante* ext = m_externalDante;

    if (did == WvDid::KDID_ExDeviceUnitID) {
        if (ext && indexIn(index, KvExternalDante::kMountSlots))
            mountDeviceByUnitId(index, value);
        return true;
    }
    if (did == WvDid::KDID_ExDanteExtenstion96KMode) {
        // Index n stands for mount slot n + 2; other indexes do nothing.
        if (ext && indexIn(index, 2))
            ext->setIs96kPreampCtrlOff(index, value == 255);
        return true;
    }
    const bool channelDid = ExDanteChannels::kindOf(did) != ExDanteChannels::Kind::None;
    if (!channelDid && !isDeviceRowDid(did))
        return false; // a gap of the range
    KvExDanteDevice* device = ext && indexIn(index, KvExternalDante::kRealDevices) ? ext->device(index) : nullptr;
    if (!device)
        return true;
    if (channelDid) {
        ExDanteChannels::apply(device, did, value, data);
        return true;
    }

    const quint32 address = quint32(value);
    switch (did) {
    case WvDid::KDID_ExDeviceDeviceName:
        if (data)
            device->setDeviceName(utf8Text(data, kTextSize));
        break;
    case WvDid::KDID_ExDeviceLoginState:
        applyDeviceLoginState(index, value);
        break;
    case WvDid::KDID_ExDevicePreAmpControlState:
        applyDevicePreampControl(index, value);
        break;
    case WvDid::KDID_ExDevicePreAmpControlDeviceName:
        if (data)
            device->setPreampControledName(utf8Text(data, kTextSize));
        break;
    case WvDid::KDID_ExDeviceMountState:
        device->setMountState(value);
        ext->remountDevices();
        if (value == kLoginFailedFull) {
            device->setLoginFailed(2);
        } else if (value == kLoginFailedTcp) {
            device->setLoginFailed(3);
        } else {
            device->setLoginFailed(0);
            if (indexIn(value, KvExternalDante::kMountSlots))
                appGetMountedDanteDeviceData(value);
        }
        break;
    case WvDid::KDID_ExDeviceRequestStatus:
        if (value >= 0 && value <= kLastRequestStatus)
            Q_EMIT ext->preAmpControlRequestIsToNone(ext->mountIndexOfDanteIndex(index), value);
        break;
    case WvDid::KDID_ExDeviceSampleRate:
        device->setSamplingRateIs96(value == 3);
        break;
    case WvDid::KDID_ExDeviceDigitalReferenceLevel:
        device->setDigitalRefLevel(value);
        break;
    case WvDid::KDID_ExDeviceAnalogReferenceLevel:
        device->setAnalogRefLevel(value);
        break;
    case WvDid::KDID_ExDeviceLEDBrightness:
        device->setLedBrightness(value);
        break;
    case WvDid::KDID_ExDeviceVersion:
        if (data) {
            QString firmware;
            QString fpga;
            splitDeviceVersion(utf8Text(data, kTextSize), &firmware, &fpga);
            device->setFirmwareVersion(firmware);
            device->setFpgaVersion(fpga);
        }
        break;
    case WvDid::KDID_ExDeviceSerialNumber:
        if (data)
            device->setSerialNumber(utf8Text(data, kSerialNumberSize));
        break;
    case WvDid::KDID_ExDeviceUUID: {
        device->setUnitId(value);
        ext->resortDeviceInNetwork(index);
        const int slot = ext->mountIndexOfDanteIndex(index);
        if (slot >= 0)
            ext->device(KvExternalDante::kRealDevices + slot)->setUnitId(value);
        break;
    }
    case WvDid::KDID_ExDeviceTakeControlFromOtherDevices:
        if (data)
            applyPreampControlRequester(index, data);
        break;
    case WvDid::KDID_ExCtrlNetworkDHCP:
        device->setDhcpIsAutoExtControl(value == 1);
        device->setOrgDhcpIsAutoExtControl(value == 1);
        break;
    case WvDid::KDID_ExCtrlNetworkIPCurrent:
        device->setIpAddressCurrentExtControl(address);
        break;
    case WvDid::KDID_ExCtrlNetworkIPStatic:
        device->setIpAddressStaticExtControl(address);
        device->setOrgIpAddressStaticExtControl(address);
        break;
    case WvDid::KDID_ExCtrlNetworkSubnetMaskCurrent:
        device->setSubnetMaskCurrentExtControl(address);
        break;
    case WvDid::KDID_ExCtrlNetworkSubnetMaskStatic:
        device->setSubnetMaskStaticExtControl(address);
        device->setOrgSubnetMaskStaticExtControl(address);
        break;
    case WvDid::KDID_ExCtrlNetworkMACAddress:
        if (data)
            device->setMacAddressExtControl(macText(data, kMacSize));
        break;
    case WvDid::KDID_ExDanteNetworkRedundant:
        device->setIsSwitched(value == 0);
        device->setOrgIsSwitched(value == 0);
        break;
    case WvDid::KDID_ExDanteNetworkDHCPPrimary:
    case WvDid::KDID_ExDanteNetworkDHCPSecondary: {
        const int port = portOf(did, WvDid::KDID_ExDanteNetworkDHCPPrimary);
        device->setDhcpIsAuto(port, value == 1);
        device->setOrgDhcpIsAuto(port, value == 1);
        break;
    }
    case WvDid::KDID_ExDanteNetworkIPCurrent:
    case WvDid::KDID_ExDanteNetworkIPCurrentSecondary:
        device->setIpAddressCurrent(portOf(did, WvDid::KDID_ExDanteNetworkIPCurrent), address);
        break;
    case WvDid::KDID_ExDanteNetworkIPStaticPrimary:
    case WvDid::KDID_ExDanteNetworkIPStaticSecondary: {
        const int port = portOf(did, WvDid::KDID_ExDanteNetworkIPStaticPrimary);
        device->setIpAddressStatic(port, address);
        device->setOrgIpAddressStatic(port, address);
        break;
    }
    case WvDid::KDID_ExDanteNetworkSubnetMaskCurrent:
    case WvDid::KDID_ExDanteNetworkSubnetMaskCurrentSecondary:
        device->setSubnetMaskCurrent(portOf(did, WvDid::KDID_ExDanteNetworkSubnetMaskCurrent), address);
        break;
    case WvDid::KDID_ExDanteNetworkSubnetMaskStatic:
    case WvDid::KDID_ExDanteNetworkSubnetMaskStaticSecondary: {
        const int port = portOf(did, WvDid::KDID_ExDanteNetworkSubnetMaskStatic);
        device->setSubnetMaskStatic(port, address);
        device->setOrgSubnetMaskStatic(port, address);
        break;
    }
    case WvDid::KDID_ExDanteNetworkMACAddress:
    case WvDid::KDID_ExDanteNetworkMACAddressSecondary:
        if (data)
            device->setMacAddress(portOf(did, WvDid::KDID_ExDanteNetworkMACAddress), macText(data, kMacSize));
        break;
    case WvDid::KDID_ExDanteModuleFrimwareVersion:
        if (data)
            device->setModuleFirmwareVersion(utf8Text(data, kTextSize));
        break;
    case WvDid::KDID_ExDanteModelName:
        if (data)
            device->setModuleModelName(utf8Text(data, kTextSize));
        break;
    case WvDid::KDID_ExDanteSoftwareVersion:
        if (data)
            device->setModuleSoftwareVersion(utf8Text(data, kTextSize));
        break;
    case WvDid::KDID_ExDanteAlertVoltage:
        // Bit 15 enables the alert; the rest is the voltage.
        device->setEnableAlertVoltage(value >= kAlertEnableBit);
        device->setAlertVoltage(value >= kAlertEnableBit ? value - kAlertEnableBit : value);
        break;
    case WvDid::KDID_ExDanteStopVoltage:
        device->setStopVoltage(value >= kAlertEnableBit ? value - kAlertEnableBit : value);
        break;
    case WvDid::KDID_ExDanteCurrentVoltage:
        device->setCurrentVoltage(value);
        break;
    default:
        break;
    }
    return true;
}

void WvDataManager::mountDeviceByUnitId(int slot, int32_t value)
{
    // Low byte: the slot is used; high byte: the unit id of its device.
    KvExternalDante* ext = m_externalDante;
    const int virtualDevice = KvExternalDante::kRealDevices + slot;
    int danteIndex = -1;
    if ((value & 0xFF) != 0) {
        const int unitId = value >> 8 & 0xFF;
        const int found = ext->deviceIndexOfUnitId(unitId);
        ext->device(virtualDevice)->setUnitId(unitId);
        danteIndex = found >= 0 ? found : virtualDevice;
    }
    ext->setMountedDeviceDanteIndex(slot, danteIndex);
}

void WvDataManager::applyDeviceLoginState(int d, int32_t value)
{
    KvExternalDante* ext = m_externalDante;
    KvExDanteDevice* device = ext->device(d);
    device->setOnlineState(value == 1 ? 1 : 0);
    if (value != 1)
        device->setUnitId(-1);
    if (value != 0) {
        if (DidReading::indexIn(device->mountState(), KvExternalDante::kMountSlots)) {
            qDebug() << "get data as mounted device" << d;
            setQl16Init1(d, 0);
            readDidRuns(m_application, kMountedLoginReads, d);
        } else {
            qDebug() << "get data as ex dante device" << d;
            setQl16Init2(d, 0);
            appGetExternalDanteDeviceData(d);
            readDidRuns(m_application, kExternalLoginResult, d);
        }
    }
    ext->setDeviceInNetwork(d, value == 1);
}

void WvDataManager::applyDevicePreampControl(int d, int32_t value)
{
    KvExternalDante* ext = m_externalDante;
    KvExDanteDevice* device = ext->device(d);
    const int previous = device->preampControl();
    device->setPreampControl(value);
    const int slot = ext->mountIndexOfDanteIndex(d);
    if (slot < 0)
        return;
    if (value == 1 && (previous == 0 || previous == 2)) {
        setDanteDeviceInputsToLineLevel(slot, d);
    } else if (previous == 3 && value != 3 && ext->manualMountFlugForDevice().at(slot)) {
        setDanteDeviceInputsToLineLevel(slot, d);
        ext->clearManualMountFlugForDevice(slot);
    }
}

void WvDataManager::applyPreampControlRequester(int d, const uint8_t* data)
{
    KvExternalDante* ext = m_externalDante;
    const int slot = ext->mountIndexOfDanteIndex(d);
    QString name;
    if (data[0] != 0) {
        if (slot >= 0 && ext->isLaterState().at(slot))
            ext->setIsLaterState(slot, false);
    } else {
        name = DidReading::utf8Text(data + 1, kRequesterNameBytes);
    }
    if (slot >= 0)
        ext->setNameOfDeviceRequestingPreampControl(slot, name);
}
