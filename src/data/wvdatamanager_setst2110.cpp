// setData: ST 2110 card (0xF7A0-0xF7B9).
#include "wvdatamanager.h"

#include <QDebug>
#include <QtEndian>

#include "data/didreadings.h"
#include "settings/wvst2110setting.h"

namespace {
constexpr int kPorts = 3;
constexpr int kMacBytes = 6;
constexpr int kNameBytes = 32;
constexpr int kWarningBytes = 64;
constexpr int kChPortRecordBytes = 162;
constexpr int kChPortMaxChannels = (kChPortRecordBytes - 2) / 2;
constexpr int kChPortLoggedChannels = 8;
constexpr int kClockReportBytes = 3;

using IntSetter = void (WvST2110Setting::*)(int);
using AddressSetter = void (WvST2110Setting::*)(quint32);
using TextSetter = void (WvST2110Setting::*)(const QString&);

// Port rows: one setter per port (control, media port 1, media port 2) and the
// line for any other index.
template <typename Setter>
struct PortRow
{
    quint16 did;
    Setter setters[kPorts];
    const char* error;
};

const PortRow<IntSetter> kIntPortRows[] = {
    {WvDid::KDID_XRVN21DHCP,
     {&WvST2110Setting::setDhcpControl, &WvST2110Setting::setDhcpPort1, &WvST2110Setting::setDhcpPort2},
     "ST2110 DHCP Error"},
    {WvDid::KDID_XRVN21LinkStatus,
     {&WvST2110Setting::setLinkStatusControl, &WvST2110Setting::setLinkStatusPort1,
      &WvST2110Setting::setLinkStatusPort2},
     "ST2110 Link Status Error"},
    // The control port has no PTP lock state.
    {WvDid::KDID_XRVN21PTPLockStatus,
     {nullptr, &WvST2110Setting::setLockStatusPort1, &WvST2110Setting::setLockStatusPort2},
     "ST2110 PTP Lock Status Error"},
};

const PortRow<AddressSetter> kAddressPortRows[] = {
    {WvDid::KDID_XRVN21IPCurrent,
     {&WvST2110Setting::setIpAdrsControl, &WvST2110Setting::setIpAdrsPort1, &WvST2110Setting::setIpAdrsPort2},
     "ST2110 IP Address Error"},
    {WvDid::KDID_XRVN21IPStatic,
     {&WvST2110Setting::setIpAdrsStaticControl, &WvST2110Setting::setIpAdrsStaticPort1,
      &WvST2110Setting::setIpAdrsStaticPort2},
     "ST2110 IP Address Static Error"},
    {WvDid::KDID_XRVN21SubnetCurrent,
     {&WvST2110Setting::setSubnetMaskControl, &WvST2110Setting::setSubnetMaskPort1,
      &WvST2110Setting::setSubnetMaskPort2},
     "ST2110 Subnet Mask Error"},
    {WvDid::KDID_XRVN21SubnetStatic,
     {&WvST2110Setting::setSubnetMaskStaticControl, &WvST2110Setting::setSubnetMaskStaticPort1,
      &WvST2110Setting::setSubnetMaskStaticPort2},
     "ST2110 Subnet Mask Static Error"},
    {WvDid::KDID_XRVN21GatewayCurrent,
     {&WvST2110Setting::setDefaultGatewayControl, &WvST2110Setting::setDefaultGatewayPort1,
      &WvST2110Setting::setDefaultGatewayPort2},
     "ST2110 Default Gateway Error"},
    {WvDid::KDID_XRVN21GatewayStatic,
     {&WvST2110Setting::setDefaultGatewayStaticControl, &WvST2110Setting::setDefaultGatewayStaticPort1,
      &WvST2110Setting::setDefaultGatewayStaticPort2},
     "ST2110 Default Gateway Static Error"},
};

const PortRow<TextSetter> kMacRow = {
    WvDid::KDID_XRVN21MacAddress,
    {&WvST2110Setting::setMacAdrsControl, &WvST2110Setting::setMacAdrsPort1, &WvST2110Setting::setMacAdrsPort2},
    "ST2110 Mac Address Error"};

// Plain rows: the value as it came.
struct PlainRow
{
    quint16 did;
    IntSetter setter;
};
const PlainRow kPlainRows[] = {
    {WvDid::KDID_XRVN21SampleRate, &WvST2110Setting::setSamplingRate},
    {WvDid::KDID_XRVN21PacketTime, &WvST2110Setting::setPacketTime},
    {WvDid::KDID_XRVN21FanRPM, &WvST2110Setting::setFanRPM},
    {WvDid::KDID_XRVN21Temperature, &WvST2110Setting::setTemperature},
    {WvDid::KDID_XRVN21TemperatureStatus, &WvST2110Setting::setTemperatureStatus},
};

template <typename Setter>
const PortRow<Setter>* findRow(const PortRow<Setter>* rows, size_t count, quint16 did)
{
    for (size_t i = 0; i < count; ++i) {
        if (rows[i].did == did)
            return &rows[i];
    }
    return nullptr;
}

// The row's setter of the port, or null after the row's error line.
template <typename Setter>
Setter portSetter(const PortRow<Setter>& row, int port, int32_t value)
{
    const Setter setter = DidReading::indexIn(port, kPorts) ? row.setters[port] : nullptr;
    if (!setter)
        qDebug().noquote() << row.error << Qt::hex << port << Qt::dec << value;
    return setter;
}

void logError(const char* text, int index, int32_t value)
{
    qDebug().noquote() << text << Qt::hex << index << Qt::dec << value;
}
} // namespace

bool WvDataManager::setDataSt2110(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    WvST2110Setting* card = m_st2110Setting;
    const int index = exdid.index;
    const quint16 did = exdid.did;
    if (!card)
        return true;

    if (const auto* row = findRow(kIntPortRows, std::size(kIntPortRows), did)) {
        if (const IntSetter setter = portSetter(*row, index, value))
            (card->*setter)(value);
        return true;
    }
    if (const auto* row = findRow(kAddressPortRows, std::size(kAddressPortRows), did)) {
        if (const AddressSetter setter = portSetter(*row, index, value))
            (card->*setter)(quint32(value));
        return true;
    }
    if (did == kMacRow.did) {
        if (const TextSetter setter = portSetter(kMacRow, index, value); setter && data)
            (card->*setter)(macText(data, kMacBytes));
        return true;
    }
    for (const PlainRow& row : kPlainRows) {
        if (row.did == did) {
            (card->*row.setter)(value);
            return true;
        }
    }

    switch (did) {
    case WvDid::KDID_XRVN21CardStatus:
        if (value == 1) {
            if (!card->busyStatus())
                card->applyBusyStatus(true);
        } else if (value == 0 || value == 2) {
            if (card->busyStatus())
                card->applyBusyStatus(false);
        } else {
            qDebug() << "Error" << value;
        }
        return true;
    case WvDid::KDID_XRVN21Switch:
        // The setter evaluates the last PTP report again, also for the value it holds.
        card->setSwitchSetting(value);
        return true;
    case WvDid::KDID_XRVN21FanStatus:
        card->setFanStatus(asBool(value) ? 1 : 0);
        return true;
    case WvDid::KDID_XRVN21SessionListNum:
        if (index == 0)
            card->setAvailable_source(value);
        else if (index == 1)
            card->setAvailable_destination(value);
        else
            logError("ST2110 Session List Num Error", index, value);
        return true;
    case WvDid::KDID_XRVN21SessionSrcName:
    case WvDid::KDID_XRVN21SessionDestName:
        // The setters would write outside their lists.
        if (!indexIn(index, WvST2110Setting::kSessions) || !data)
            return true;
        if (did == WvDid::KDID_XRVN21SessionSrcName)
            card->setStreamNameSource(index, utf8Text(data, kNameBytes));
        else
            card->setStreamNameDestination(index, utf8Text(data, kNameBytes));
        return true;
    case WvDid::KDID_XRVN21SessionSrcStatus:
    case WvDid::KDID_XRVN21SessionDestStatus: {
        if (!indexIn(index, WvST2110Setting::kSessions) || !data)
            return true;
        const QByteArray bytes(reinterpret_cast<const char*>(data), WvST2110Setting::kPortStatusBytes);
        if (did == WvDid::KDID_XRVN21SessionSrcStatus) {
            card->setPort1StatusSource(index, data[0]);
            card->setPort2StatusSource(index, data[1]);
            card->setPortStatusSource(index, bytes);
        } else {
            card->setPort1StatusDestination(index, data[0]);
            card->setPort2StatusDestination(index, data[1]);
            card->setPortStatusDestination(index, bytes);
        }
        return true;
    }
    case WvDid::KDID_XRVN21SessionWarningString:
        if (indexIn(index, WvST2110Setting::kStatusMessages) && data)
            card->setStatusMessage(index, utf8Text(data, kWarningBytes));
        return true;
    case WvDid::KDID_XRVN21SessionSrcChannelPort: {
        if (!indexIn(index, WvST2110Setting::kSessions) || !data)
            return true;
        // A count above 80 would reach past the record: no more than the record is handed over.
        const int channels = qMin(int(qFromLittleEndian<quint16>(data)), kChPortMaxChannels);
        qDebug() << "Session Source Channel Number(1-80)" << channels;
        for (int ch = 0; ch < qMin(channels, kChPortLoggedChannels); ++ch)
            qDebug().noquote() << QStringLiteral("Channel %1 Select Port Number").arg(ch + 1)
                               << qFromLittleEndian<quint16>(data + 2 + 2 * ch);
        card->setSessionChPort(index, QByteArray(reinterpret_cast<const char*>(data), 2 + 2 * channels));
        return true;
    }
    case WvDid::KDID_XRVN21TPortClockStatus:
        if (data)
            card->setPortClockStatus(data[0], data[1], data[2], card->switchSetting());
        return true;
    default:
        return true;
    }
}
