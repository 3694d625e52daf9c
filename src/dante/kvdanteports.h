#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The two Dante ports (0 primary, 1 secondary) of the console's module or of an
// external device. Settings the user edits come twice: the edited value (a
// property) and the console's copy (no signal); enableApply tells whether they
// differ anywhere. Addresses are IPv4 values with the first octet in the top byte.
class KvDantePorts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<bool> dhcpIsAuto READ dhcpIsAuto NOTIFY dhcpIsAutoChanged)
    Q_PROPERTY(QStringList ipAddressCurrent READ ipAddressCurrent NOTIFY ipAddressCurrentChanged)
    Q_PROPERTY(QStringList ipAddressStatic READ ipAddressStatic NOTIFY ipAddressStaticChanged)
    Q_PROPERTY(QStringList subnetMaskCurrent READ subnetMaskCurrent NOTIFY subnetMaskCurrentChanged)
    Q_PROPERTY(QStringList subnetMaskStatic READ subnetMaskStatic NOTIFY subnetMaskStaticChanged)
    Q_PROPERTY(bool isSwitched READ isSwitched NOTIFY isSwitchedChanged)
    Q_PROPERTY(bool enableApply READ enableApply NOTIFY enableApplyChanged)
    Q_PROPERTY(QStringList macAddress READ macAddress NOTIFY macAddressChanged)
public:
    static constexpr int kPorts = 2;

    explicit KvDantePorts(QObject* parent = nullptr);
    ~KvDantePorts() override;

    // Another port than 0 or 1 changes nothing.
    QList<bool> dhcpIsAuto() const { return m_dhcpIsAuto; }
    void setDhcpIsAuto(int port, bool on);
    void setOrgDhcpIsAuto(int port, bool on);
    // Current values always signal and read "" until reported.
    QStringList ipAddressCurrent() const;
    void setIpAddressCurrent(int port, quint32 address);
    QStringList subnetMaskCurrent() const;
    void setSubnetMaskCurrent(int port, quint32 mask);
    // Edited static values always signal.
    QStringList ipAddressStatic() const;
    void setIpAddressStatic(int port, quint32 address);
    void setOrgIpAddressStatic(int port, quint32 address);
    QStringList subnetMaskStatic() const;
    void setSubnetMaskStatic(int port, quint32 mask);
    void setOrgSubnetMaskStatic(int port, quint32 mask);
    bool isSwitched() const { return m_isSwitched; }
    void setIsSwitched(bool on);
    void setOrgIsSwitched(bool on);
    bool enableApply() const { return m_enableApply; }
    QStringList macAddress() const { return m_macAddress; }
    void setMacAddress(int port, const QString& text);

Q_SIGNALS:
    void dhcpIsAutoChanged(QList<bool> dhcpIsAuto);
    void ipAddressCurrentChanged();
    void ipAddressStaticChanged();
    void subnetMaskCurrentChanged();
    void subnetMaskStaticChanged();
    void isSwitchedChanged(bool isSwitched);
    void enableApplyChanged(bool enableApply);
    void macAddressChanged(QStringList macAddress);

private:
    void updateEnableApply();

    QList<bool> m_dhcpIsAuto = QList<bool>(kPorts, false);
    QList<bool> m_orgDhcpIsAuto = QList<bool>(kPorts, false);
    QList<bool> m_ipCurrentSet = QList<bool>(kPorts, false);
    QList<quint32> m_ipCurrent = QList<quint32>(kPorts, 0);
    QList<bool> m_maskCurrentSet = QList<bool>(kPorts, false);
    QList<quint32> m_maskCurrent = QList<quint32>(kPorts, 0);
    QList<quint32> m_ipStatic = QList<quint32>(kPorts, 0);
    QList<quint32> m_orgIpStatic = QList<quint32>(kPorts, 0);
    QList<quint32> m_maskStatic = QList<quint32>(kPorts, 0);
    QList<quint32> m_orgMaskStatic = QList<quint32>(kPorts, 0);
    bool m_isSwitched = false;
    bool m_orgIsSwitched = false;
    bool m_enableApply = false;
    QStringList m_macAddress = QStringList(kPorts);
};
