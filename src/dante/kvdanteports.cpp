#include "kvdanteports.h"

#include "dante/danteaddress.h"

KvDantePorts::KvDantePorts(QObject* parent)
    : QObject(parent)
{
}

KvDantePorts::~KvDantePorts() = default;

void KvDantePorts::setDhcpIsAuto(int port, bool on)
{
    if (!DanteAddress::validPort(port, kPorts))
        return;
    if (m_dhcpIsAuto.at(port) != on) {
        m_dhcpIsAuto[port] = on;
        Q_EMIT dhcpIsAutoChanged(m_dhcpIsAuto);
    }
    updateEnableApply();
}

void KvDantePorts::setOrgDhcpIsAuto(int port, bool on)
{
    if (!DanteAddress::validPort(port, kPorts))
        return;
    m_orgDhcpIsAuto[port] = on;
    updateEnableApply();
}

QStringList KvDantePorts::ipAddressCurrent() const
{
    return DanteAddress::texts(m_ipCurrent, m_ipCurrentSet);
}

QStringList KvDantePorts::subnetMaskCurrent() const
{
    return DanteAddress::texts(m_maskCurrent, m_maskCurrentSet);
}

QStringList KvDantePorts::ipAddressStatic() const
{
    return DanteAddress::texts(m_ipStatic);
}

QStringList KvDantePorts::subnetMaskStatic() const
{
    return DanteAddress::texts(m_maskStatic);
}

void KvDantePorts::setIpAddressCurrent(int port, quint32 address)
{
    if (!DanteAddress::validPort(port, kPorts))
        return;
    m_ipCurrent[port] = address;
    m_ipCurrentSet[port] = true;
    Q_EMIT ipAddressCurrentChanged();
}

void KvDantePorts::setSubnetMaskCurrent(int port, quint32 mask)
{
    if (!DanteAddress::validPort(port, kPorts))
        return;
    m_maskCurrent[port] = mask;
    m_maskCurrentSet[port] = true;
    Q_EMIT subnetMaskCurrentChanged();
}

void KvDantePorts::setIpAddressStatic(int port, quint32 address)
{
    if (!DanteAddress::validPort(port, kPorts))
        return;
    m_ipStatic[port] = address;
    Q_EMIT ipAddressStaticChanged();
    updateEnableApply();
}

void KvDantePorts::setOrgIpAddressStatic(int port, quint32 address)
{
    if (!DanteAddress::validPort(port, kPorts))
        return;
    m_orgIpStatic[port] = address;
    updateEnableApply();
}

void KvDantePorts::setSubnetMaskStatic(int port, quint32 mask)
{
    if (!DanteAddress::validPort(port, kPorts))
        return;
    m_maskStatic[port] = mask;
    Q_EMIT subnetMaskStaticChanged();
    updateEnableApply();
}

void KvDantePorts::setOrgSubnetMaskStatic(int port, quint32 mask)
{
    if (!DanteAddress::validPort(port, kPorts))
        return;
    m_orgMaskStatic[port] = mask;
    updateEnableApply();
}

void KvDantePorts::setIsSwitched(bool on)
{
    if (m_isSwitched != on) {
        m_isSwitched = on;
        Q_EMIT isSwitchedChanged(on);
    }
    updateEnableApply();
}

void KvDantePorts::setOrgIsSwitched(bool on)
{
    m_orgIsSwitched = on;
    updateEnableApply();
}

void KvDantePorts::updateEnableApply()
{
    const bool differs = m_isSwitched != m_orgIsSwitched || m_dhcpIsAuto != m_orgDhcpIsAuto
        || m_ipStatic != m_orgIpStatic || m_maskStatic != m_orgMaskStatic;
    if (differs == m_enableApply)
        return;
    m_enableApply = differs;
    Q_EMIT enableApplyChanged(differs);
}

void KvDantePorts::setMacAddress(int port, const QString& text)
{
    if (!DanteAddress::validPort(port, kPorts) || m_macAddress.at(port) == text)
        return;
    m_macAddress[port] = text;
    Q_EMIT macAddressChanged(m_macAddress);
}
