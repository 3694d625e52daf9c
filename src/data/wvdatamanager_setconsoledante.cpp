// setData: the console's Dante module and its network (0xF360-0xF387).
#include "wvdatamanager.h"

#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "data/didreadings.h"
#include "settings/kvsyncclock.h"

namespace {
constexpr int kNameSize = 32;
constexpr int kMacSize = 6;

// Software version "b0.b1.(b3*100+b2)"; the firmware version adds ".(b5*100+b4)".
QString danteVersionText(const uint8_t* b, bool firmware)
{
    QString text = QStringLiteral("%1.%2.%3").arg(b[0]).arg(b[1]).arg(b[3] * 100 + b[2]);
    if (firmware)
        text += QStringLiteral(".%1").arg(b[5] * 100 + b[4]);
    return text;
}

bool isPortDid(quint16 did)
{
    switch (did) {
    case WvDid::KDID_DanteDhcp:
    case WvDid::KDID_DanteIPCurrent:
    case WvDid::KDID_DanteIPStatic:
    case WvDid::KDID_DanteSubnetMaskCurrent:
    case WvDid::KDID_DanteSubnetMaskStatic:
    case WvDid::KDID_DanteMacAddress:
    case WvDid::KDID_DanteLinkStatus:
        return true;
    default:
        return false;
    }
}
} // namespace

bool WvDataManager::setDataConsoleDante(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    const quint16 did = exdid.did;
    const int port = exdid.index;
    const quint32 address = quint32(value);
    if (did >= WvDid::KDID_ExDanteDhcp) {
        KvExternalDante* ext = m_externalDante;
        switch (did) {
        case WvDid::KDID_ExDanteDhcp:
            if (ext) {
                ext->setExDanteDhcpIsAuto(value == 1);
                ext->setOrgExDanteDhcpIsAuto(value == 1);
            }
            return true;
        case WvDid::KDID_ExDanteIPCurrent:
            if (ext)
                ext->setExDanteIpAddressCurrent(address);
            return true;
        case WvDid::KDID_ExDanteIPStatic:
            if (ext) {
                ext->setExDanteIpAddressStatic(address);
                ext->setOrgExDanteIpAddressStatic(address);
            }
            return true;
        case WvDid::KDID_ExDanteSubnetMaskCurrent:
            if (ext)
                ext->setExDanteSubnetMaskCurrent(address);
            return true;
        case WvDid::KDID_ExDanteSubnetMaskStatic:
            if (ext) {
                ext->setExDanteSubnetMaskStatic(address);
                ext->setOrgExDanteSubnetMaskStatic(address);
            }
            return true;
        case WvDid::KDID_ExDanteMacAddress:
            if (ext && data)
                ext->setExDanteMacAddress(macText(data, kMacSize));
            return true;
        case WvDid::KDID_ExDantePrimaryConsole:
            if (ext)
                ext->setExDantePrimaryConsole(value == 1);
            return true;
        case WvDid::KDID_ExDanteRouting:
            if (ext)
                ext->setExDanteRouting(value);
            return true;
        default:
            return false;
        }
    }

    KvInternalDante* dante = m_internalDante;
    if (did == WvDid::KDID_DanteSampleRateChanging) {
        if (m_syncClock)
            m_syncClock->setDanteSampleRateChanging(value);
        return true;
    }
    // The settings' Apply echo and the gaps of the range are not taken.
    if (did == WvDid::KDID_DanteSettingApply || did == 0xF370 || did > WvDid::KDID_DanteModelName)
        return false;
    if (!dante || (isPortDid(did) && !indexIn(port, KvDantePorts::kPorts)))
        return true;
    switch (did) {
    case WvDid::KDID_DanteDhcp:
        dante->setDhcpIsAuto(port, value == 1);
        dante->setOrgDhcpIsAuto(port, value == 1);
        break;
    case WvDid::KDID_DanteIPCurrent:
        dante->setIpAddressCurrent(port, address);
        break;
    case WvDid::KDID_DanteIPStatic:
        dante->setIpAddressStatic(port, address);
        dante->setOrgIpAddressStatic(port, address);
        break;
    case WvDid::KDID_DanteSubnetMaskCurrent:
        dante->setSubnetMaskCurrent(port, address);
        break;
    case WvDid::KDID_DanteSubnetMaskStatic:
        dante->setSubnetMaskStatic(port, address);
        dante->setOrgSubnetMaskStatic(port, address);
        break;
    case WvDid::KDID_DanteRedundant:
        // Redundant mode is the opposite of switched mode.
        dante->setIsSwitched(value == 0);
        dante->setOrgIsSwitched(value == 0);
        break;
    case WvDid::KDID_DanteSampleRate:
        dante->setSamplingRate(value == 1);
        break;
    case WvDid::KDID_DanteEncoding:
        dante->setBitDepth(value * 8 + 16);
        break;
    case WvDid::KDID_DanteDeviceName:
        dante->setDeviceName(utf8Text(data, kNameSize));
        break;
    case WvDid::KDID_DanteDeviceVersion:
        if (data) {
            if (port == 0)
                dante->setSoftwareVersion(danteVersionText(data, false));
            else
                dante->setFirmwareVersion(danteVersionText(data, true));
        }
        break;
    case WvDid::KDID_DanteMacAddress:
        if (data)
            dante->setMacAddress(port, macText(data, kMacSize));
        break;
    case WvDid::KDID_DanteLinkStatus:
        dante->setLinkStatus(port, value);
        break;
    case WvDid::KDID_DanteModuleStatus:
        if (data) {
            dante->setModuleStatus(data[0] == 1);
            dante->setClockSyncStatus(data[1]);
            dante->setIsAes67(data[2] == 1);
        }
        break;
    case WvDid::KDID_DanteLatency:
        dante->setLatency(value);
        break;
    case WvDid::KDID_DanteClockSource:
        dante->setIsClockSource(asBool(value));
        break;
    case WvDid::KDID_DantePreferredLeader:
        dante->setIsPreferredLeader(asBool(value));
        break;
    case WvDid::KDID_DanteModelName:
        dante->setModuleModelName(utf8Text(data, kNameSize));
        break;
    default:
        return false;
    }
    return true;
}
