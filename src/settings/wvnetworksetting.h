#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

// Network setup of the console and the state of the link to it.
class WvNetworkSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tcpConnected READ tcpConnected WRITE setTcpConnected NOTIFY tcpConnectedChanged)
    Q_PROPERTY(bool dhcp READ dhcp WRITE setDhcp NOTIFY dhcpChanged)
    Q_PROPERTY(QString machineName READ machineName WRITE setMachineName NOTIFY machineNameChanged)
    Q_PROPERTY(QString netPassword READ netPassword WRITE setNetPassword NOTIFY netPasswordChanged)
    Q_PROPERTY(bool listened READ listened WRITE setListened NOTIFY listenedChanged)
public:
    explicit WvNetworkSetting(QObject* parent = nullptr);
    ~WvNetworkSetting() override;

    bool tcpConnected() const { return m_tcpConnected; }
    void setTcpConnected(bool value);
    bool dhcp() const { return m_dhcp; }
    void setDhcp(bool value);
    QString machineName() const { return m_machineName; }
    void setMachineName(const QString& value);
    QString netPassword() const { return m_netPassword; }
    void setNetPassword(const QString& value);
    bool listened() const { return m_listened; }
    void setListened(bool value);
    // The console's unique password: a plain member, never logged or shown.
    QString uniquePassword() const { return m_uniquePassword; }
    void setUniquePassword(const QString& password) { m_uniquePassword = password; }

Q_SIGNALS:
    void tcpConnectedChanged(bool tcpConnected);
    void dhcpChanged(bool dhcp);
    void machineNameChanged(QString machineName);
    void netPasswordChanged(QString netPassword);
    void listenedChanged(bool listened);

private:
    QString m_uniquePassword;
    bool m_tcpConnected = false;
    bool m_dhcp = false;
    QString m_machineName;
    QString m_netPassword;
    bool m_listened = false;

    // ==== the console's own network setup, as it reports it ====
    Q_PROPERTY(bool dns READ dns WRITE setDns NOTIFY dnsChanged)
    Q_PROPERTY(QString staticIpAddress READ staticIpAddress NOTIFY staticIpAddressChanged)
    Q_PROPERTY(QString subNetMask READ subNetMask NOTIFY subNetMaskChanged)
    Q_PROPERTY(QString gateway READ gateway NOTIFY gatewayChanged)
    Q_PROPERTY(QString dnsAddress READ dnsAddress NOTIFY dnsAddressChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
public:
    bool dns() const { return m_dns; }
    void setDns(bool value);
    QString staticIpAddress() const { return m_staticIpAddress; }
    QString subNetMask() const { return m_subNetMask; }
    QString gateway() const { return m_gateway; }
    QString dnsAddress() const { return m_dnsAddress; }
    QString macAddress() const { return m_macAddress; }
    // Addresses as 32-bit values, the first octet in the top byte; shown dotted.
    void setStaticIpAddress(quint32 address);
    void setSubNetMask(quint32 address);
    void setGateway(quint32 address);
    void setDnsAddress(quint32 address);
    // Six bytes as "00:1A:..."; fewer bytes give the pairs that are there.
    void setMacAddress(const uint8_t* bytes, int size);
    // The console's records: stored and signalled every time, as the console sends them.
    void assignNetPassword(const QString& value);
    void assignMachineName(const QString& value);
Q_SIGNALS:
    void dnsChanged(bool dns);
    void staticIpAddressChanged(QString staticIpAddress);
    void subNetMaskChanged(QString subNetMask);
    void gatewayChanged(QString gateway);
    void dnsAddressChanged(QString dnsAddress);
    void macAddressChanged(QString macAddress);
private:
    bool m_dns = false;
    QString m_staticIpAddress;
    QString m_subNetMask;
    QString m_gateway;
    QString m_dnsAddress;
    QString m_macAddress;
};
