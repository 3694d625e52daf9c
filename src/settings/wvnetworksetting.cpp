#include "wvnetworksetting.h"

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
