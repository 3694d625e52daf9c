#pragma once

#include <QObject>
#include <QString>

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
};
