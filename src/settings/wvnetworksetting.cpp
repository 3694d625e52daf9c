#include "wvnetworksetting.h"

#include "data/didreadings.h"

WvNetworkSetting::WvNetworkSetting(QObject* parent)
    : QObject(parent)
{
}

WvNetworkSetting::~WvNetworkSetting() = default;

void WvNetworkSetting::setTcpConnected(bool value)
{
    if (m_tcpConnected == value)
        return;
    m_tcpConnected = value;
    Q_EMIT tcpConnectedChanged(value);
}

void WvNetworkSetting::setDhcp(bool value)
{
    if (m_dhcp == value)
        return;
    m_dhcp = value;
    Q_EMIT dhcpChanged(value);
}

void WvNetworkSetting::setMachineName(const QString& value)
{
    if (m_machineName == value)
        return;
    m_machineName = value;
    Q_EMIT machineNameChanged(value);
}

void WvNetworkSetting::setNetPassword(const QString& value)
{
    if (m_netPassword == value)
        return;
    m_netPassword = value;
    Q_EMIT netPasswordChanged(value);
}

void WvNetworkSetting::setListened(bool value)
{
    if (m_listened == value)
        return;
    m_listened = value;
    Q_EMIT listenedChanged(value);
}

void WvNetworkSetting::setDns(bool value)
{
    if (m_dns == value)
        return;
    m_dns = value;
    Q_EMIT dnsChanged(value);
}

namespace {
template <typename Signal>
void storeText(WvNetworkSetting* setting, QString& member, const QString& text, Signal changed)
{
    if (member == text)
        return;
    member = text;
    Q_EMIT(setting->*changed)(text);
}
} // namespace

void WvNetworkSetting::setStaticIpAddress(quint32 address)
{
    storeText(this, m_staticIpAddress, DidReading::ipv4Text(address), &WvNetworkSetting::staticIpAddressChanged);
}

void WvNetworkSetting::setSubNetMask(quint32 address)
{
    storeText(this, m_subNetMask, DidReading::ipv4Text(address), &WvNetworkSetting::subNetMaskChanged);
}

void WvNetworkSetting::setGateway(quint32 address)
{
    storeText(this, m_gateway, DidReading::ipv4Text(address), &WvNetworkSetting::gatewayChanged);
}

void WvNetworkSetting::setDnsAddress(quint32 address)
{
    storeText(this, m_dnsAddress, DidReading::ipv4Text(address), &WvNetworkSetting::dnsAddressChanged);
}

void WvNetworkSetting::setMacAddress(const uint8_t* bytes, int size)
{
    storeText(this, m_macAddress, DidReading::macText(bytes, size), &WvNetworkSetting::macAddressChanged);
}

void WvNetworkSetting::assignNetPassword(const QString& value)
{
    m_netPassword = value;
    Q_EMIT netPasswordChanged(value);
}

void WvNetworkSetting::assignMachineName(const QString& value)
{
    m_machineName = value;
    Q_EMIT machineNameChanged(value);
}
