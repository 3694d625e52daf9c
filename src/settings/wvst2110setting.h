#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

// Setup and status of the ST 2110 option card: busy state, audio format, the
// control port and the two media ports, PTP, fan and temperature, and the source
// and destination session lists.
class WvST2110Setting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busyStatus READ busyStatus NOTIFY busyStatusChanged)
    Q_PROPERTY(int busyRemainTime READ busyRemainTime NOTIFY busyRemainTimeChanged)
    Q_PROPERTY(int samplingRate READ samplingRate WRITE setSamplingRate NOTIFY samplingRateChanged)
    Q_PROPERTY(int packetTime READ packetTime WRITE setPacketTime NOTIFY packetTimeChanged)
    Q_PROPERTY(int switchSetting READ switchSetting WRITE setSwitchSetting NOTIFY switchSettingChanged)
    Q_PROPERTY(int dhcpControl READ dhcpControl WRITE setDhcpControl NOTIFY dhcpControlChanged)
    Q_PROPERTY(int dhcpPort1 READ dhcpPort1 WRITE setDhcpPort1 NOTIFY dhcpPort1Changed)
    Q_PROPERTY(int dhcpPort2 READ dhcpPort2 WRITE setDhcpPort2 NOTIFY dhcpPort2Changed)
    Q_PROPERTY(int linkStatusControl READ linkStatusControl WRITE setLinkStatusControl NOTIFY linkStatusControlChanged)
    Q_PROPERTY(int linkStatusPort1 READ linkStatusPort1 WRITE setLinkStatusPort1 NOTIFY linkStatusPort1Changed)
    Q_PROPERTY(int linkStatusPort2 READ linkStatusPort2 WRITE setLinkStatusPort2 NOTIFY linkStatusPort2Changed)
    Q_PROPERTY(int lockStatusPort1 READ lockStatusPort1 WRITE setLockStatusPort1 NOTIFY lockStatusPort1Changed)
    Q_PROPERTY(int lockStatusPort2 READ lockStatusPort2 WRITE setLockStatusPort2 NOTIFY lockStatusPort2Changed)
    Q_PROPERTY(int fanStatus READ fanStatus WRITE setFanStatus NOTIFY fanStatusChanged)
    Q_PROPERTY(int fanRPM READ fanRPM WRITE setFanRPM NOTIFY fanRPMChanged)
    Q_PROPERTY(int temperatureStatus READ temperatureStatus WRITE setTemperatureStatus NOTIFY temperatureStatusChanged)
    Q_PROPERTY(int temperature READ temperature NOTIFY temperatureChanged)
    Q_PROPERTY(int available_source READ available_source WRITE setAvailable_source NOTIFY available_sourceChanged)
    Q_PROPERTY(int available_destination READ available_destination WRITE setAvailable_destination NOTIFY available_destinationChanged)
    Q_PROPERTY(QString ipAdrsControl READ ipAdrsControl NOTIFY ipAdrsControlChanged)
    Q_PROPERTY(QString ipAdrsPort1 READ ipAdrsPort1 NOTIFY ipAdrsPort1Changed)
    Q_PROPERTY(QString ipAdrsPort2 READ ipAdrsPort2 NOTIFY ipAdrsPort2Changed)
    Q_PROPERTY(QString ipAdrsStaticControl READ ipAdrsStaticControl NOTIFY ipAdrsStaticControlChanged)
    Q_PROPERTY(QString ipAdrsStaticPort1 READ ipAdrsStaticPort1 NOTIFY ipAdrsStaticPort1Changed)
    Q_PROPERTY(QString ipAdrsStaticPort2 READ ipAdrsStaticPort2 NOTIFY ipAdrsStaticPort2Changed)
    Q_PROPERTY(QString subnetMaskControl READ subnetMaskControl NOTIFY subnetMaskControlChanged)
    Q_PROPERTY(QString subnetMaskPort1 READ subnetMaskPort1 NOTIFY subnetMaskPort1Changed)
    Q_PROPERTY(QString subnetMaskPort2 READ subnetMaskPort2 NOTIFY subnetMaskPort2Changed)
    Q_PROPERTY(QString subnetMaskStaticControl READ subnetMaskStaticControl NOTIFY subnetMaskStaticControlChanged)
    Q_PROPERTY(QString subnetMaskStaticPort1 READ subnetMaskStaticPort1 NOTIFY subnetMaskStaticPort1Changed)
    Q_PROPERTY(QString subnetMaskStaticPort2 READ subnetMaskStaticPort2 NOTIFY subnetMaskStaticPort2Changed)
    Q_PROPERTY(QString defaultGatewayControl READ defaultGatewayControl NOTIFY defaultGatewayControlChanged)
    Q_PROPERTY(QString defaultGatewayPort1 READ defaultGatewayPort1 NOTIFY defaultGatewayPort1Changed)
    Q_PROPERTY(QString defaultGatewayPort2 READ defaultGatewayPort2 NOTIFY defaultGatewayPort2Changed)
    Q_PROPERTY(QString defaultGatewayStaticControl READ defaultGatewayStaticControl NOTIFY defaultGatewayStaticControlChanged)
    Q_PROPERTY(QString defaultGatewayStaticPort1 READ defaultGatewayStaticPort1 NOTIFY defaultGatewayStaticPort1Changed)
    Q_PROPERTY(QString defaultGatewayStaticPort2 READ defaultGatewayStaticPort2 NOTIFY defaultGatewayStaticPort2Changed)
    Q_PROPERTY(QString macAdrsControl READ macAdrsControl WRITE setMacAdrsControl NOTIFY macAdrsControlChanged)
    Q_PROPERTY(QString macAdrsPort1 READ macAdrsPort1 WRITE setMacAdrsPort1 NOTIFY macAdrsPort1Changed)
    Q_PROPERTY(QString macAdrsPort2 READ macAdrsPort2 WRITE setMacAdrsPort2 NOTIFY macAdrsPort2Changed)
    Q_PROPERTY(QList<int> port1Status_source READ port1Status_source NOTIFY port1Status_sourceChanged)
    Q_PROPERTY(QList<int> port2Status_source READ port2Status_source NOTIFY port2Status_sourceChanged)
    Q_PROPERTY(QList<QByteArray> portStatus_source READ portStatus_source NOTIFY portStatus_sourceChanged)
    Q_PROPERTY(QStringList streamName_source READ streamName_source NOTIFY streamName_sourceChanged)
    Q_PROPERTY(QList<int> port1Status_destination READ port1Status_destination NOTIFY port1Status_destinationChanged)
    Q_PROPERTY(QList<int> port2Status_destination READ port2Status_destination NOTIFY port2Status_destinationChanged)
    Q_PROPERTY(QList<QByteArray> portStatus_destination READ portStatus_destination NOTIFY portStatus_destinationChanged)
    Q_PROPERTY(QStringList streamName_destination READ streamName_destination NOTIFY streamName_destinationChanged)
    Q_PROPERTY(QStringList statusMessage READ statusMessage NOTIFY statusMessageChanged)
    Q_PROPERTY(QList<QByteArray> sessionChPort READ sessionChPort NOTIFY sessionChPortChanged)
public:
    static constexpr int kSessions = 128;
    static constexpr int kStatusMessages = 16;
    static constexpr int kPortStatusBytes = 22;
    static constexpr int kSessionChPortBytes = 162;
    static constexpr int kBusyIntervalMs = 3000;

    explicit WvST2110Setting(QObject* parent = nullptr);
    ~WvST2110Setting() override;

    bool busyStatus() const { return m_busyStatus; }
    int busyRemainTime() const { return m_busyRemainTime; }
    // Stores the busy flag; busy logs "ST2110 Busy Timer Start" and restarts the
    // busy timer, idle stops it. Always signals.
    void applyBusyStatus(bool busy);

    int samplingRate() const { return m_samplingRate; }
    void setSamplingRate(int value);
    int packetTime() const { return m_packetTime; }
    void setPacketTime(int value);
    int switchSetting() const { return m_switchSetting; }
    // Stored when different; the last PTP report is evaluated again in every case.
    void setSwitchSetting(int value);
    int dhcpControl() const { return m_dhcpControl; }
    void setDhcpControl(int value);
    int dhcpPort1() const { return m_dhcpPort1; }
    void setDhcpPort1(int value);
    int dhcpPort2() const { return m_dhcpPort2; }
    void setDhcpPort2(int value);
    int linkStatusControl() const { return m_linkStatusControl; }
    void setLinkStatusControl(int value);
    int linkStatusPort1() const { return m_linkStatusPort1; }
    void setLinkStatusPort1(int value);
    int linkStatusPort2() const { return m_linkStatusPort2; }
    void setLinkStatusPort2(int value);
    int lockStatusPort1() const { return m_lockStatusPort1; }
    void setLockStatusPort1(int value);
    int lockStatusPort2() const { return m_lockStatusPort2; }
    void setLockStatusPort2(int value);
    int fanStatus() const { return m_fanStatus; }
    void setFanStatus(int value);
    int fanRPM() const { return m_fanRPM; }
    void setFanRPM(int value);
    int temperatureStatus() const { return m_temperatureStatus; }
    // 0-2; anything else is logged and still stored.
    void setTemperatureStatus(int status);
    int temperature() const { return m_temperature; }
    // Raw value in 1/10000 degrees: at most 990000, whole degrees kept.
    void setTemperature(int raw);
    int available_source() const { return m_available_source; }
    void setAvailable_source(int value);
    int available_destination() const { return m_available_destination; }
    void setAvailable_destination(int value);

    // Addresses from a 32-bit IPv4 value (first octet most significant); always signal.
    QString ipAdrsControl() const { return m_ipAdrsControl; }
    void setIpAdrsControl(quint32 address);
    QString ipAdrsPort1() const { return m_ipAdrsPort1; }
    void setIpAdrsPort1(quint32 address);
    QString ipAdrsPort2() const { return m_ipAdrsPort2; }
    void setIpAdrsPort2(quint32 address);
    QString ipAdrsStaticControl() const { return m_ipAdrsStaticControl; }
    void setIpAdrsStaticControl(quint32 address);
    QString ipAdrsStaticPort1() const { return m_ipAdrsStaticPort1; }
    void setIpAdrsStaticPort1(quint32 address);
    QString ipAdrsStaticPort2() const { return m_ipAdrsStaticPort2; }
    void setIpAdrsStaticPort2(quint32 address);
    QString subnetMaskControl() const { return m_subnetMaskControl; }
    void setSubnetMaskControl(quint32 address);
    QString subnetMaskPort1() const { return m_subnetMaskPort1; }
    void setSubnetMaskPort1(quint32 address);
    QString subnetMaskPort2() const { return m_subnetMaskPort2; }
    void setSubnetMaskPort2(quint32 address);
    QString subnetMaskStaticControl() const { return m_subnetMaskStaticControl; }
    void setSubnetMaskStaticControl(quint32 address);
    QString subnetMaskStaticPort1() const { return m_subnetMaskStaticPort1; }
    void setSubnetMaskStaticPort1(quint32 address);
    QString subnetMaskStaticPort2() const { return m_subnetMaskStaticPort2; }
    void setSubnetMaskStaticPort2(quint32 address);
    QString defaultGatewayControl() const { return m_defaultGatewayControl; }
    void setDefaultGatewayControl(quint32 address);
    QString defaultGatewayPort1() const { return m_defaultGatewayPort1; }
    void setDefaultGatewayPort1(quint32 address);
    QString defaultGatewayPort2() const { return m_defaultGatewayPort2; }
    void setDefaultGatewayPort2(quint32 address);
    QString defaultGatewayStaticControl() const { return m_defaultGatewayStaticControl; }
    void setDefaultGatewayStaticControl(quint32 address);
    QString defaultGatewayStaticPort1() const { return m_defaultGatewayStaticPort1; }
    void setDefaultGatewayStaticPort1(quint32 address);
    QString defaultGatewayStaticPort2() const { return m_defaultGatewayStaticPort2; }
    void setDefaultGatewayStaticPort2(quint32 address);

    QString macAdrsControl() const { return m_macAdrsControl; }
    void setMacAdrsControl(const QString& text);
    QString macAdrsPort1() const { return m_macAdrsPort1; }
    void setMacAdrsPort1(const QString& text);
    QString macAdrsPort2() const { return m_macAdrsPort2; }
    void setMacAdrsPort2(const QString& text);

    QList<int> port1Status_source() const { return m_port1Status_source; }
    QList<int> port2Status_source() const { return m_port2Status_source; }
    QList<QByteArray> portStatus_source() const { return m_portStatus_source; }
    QStringList streamName_source() const { return m_streamName_source; }
    QList<int> port1Status_destination() const { return m_port1Status_destination; }
    QList<int> port2Status_destination() const { return m_port2Status_destination; }
    QList<QByteArray> portStatus_destination() const { return m_portStatus_destination; }
    QStringList streamName_destination() const { return m_streamName_destination; }
    QStringList statusMessage() const { return m_statusMessage; }
    QList<QByteArray> sessionChPort() const { return m_sessionChPort; }

    // One element of a session list (0-127) or of the warning texts (0-15),
    // stored and signalled when it differs; an index outside the list changes nothing.
    void setPort1StatusSource(int session, int value);
    void setPort2StatusSource(int session, int value);
    void setPortStatusSource(int session, const QByteArray& bytes);
    void setStreamNameSource(int session, const QString& name);
    void setPort1StatusDestination(int session, int value);
    void setPort2StatusDestination(int session, int value);
    void setPortStatusDestination(int session, const QByteArray& bytes);
    void setStreamNameDestination(int session, const QString& name);
    void setStatusMessage(int index, const QString& text);
    void setSessionChPort(int session, const QByteArray& bytes);

    // The card's PTP report: port-1 and port-2 state, follower (0: the card is the
    // PTP master) and the switch setting. The states are kept for the next
    // evaluation under a new switch setting.
    void setPortClockStatus(quint8 port1, quint8 port2, quint8 follower, int mode);
    quint8 lastPort1Status() const { return m_lastPort1; }
    quint8 lastPort2Status() const { return m_lastPort2; }
    bool ptpMaster() const { return m_ptpMaster; }

public Q_SLOTS:
    void busyProgressUpdate();

Q_SIGNALS:
    void busyStatusChanged();
    void busyRemainTimeChanged(int busyRemainTime);
    void samplingRateChanged(int samplingRate);
    void packetTimeChanged(int packetTime);
    void switchSettingChanged(int switchSetting);
    void dhcpControlChanged(int dhcpControl);
    void dhcpPort1Changed(int dhcpPort1);
    void dhcpPort2Changed(int dhcpPort2);
    void linkStatusControlChanged(int linkStatusControl);
    void linkStatusPort1Changed(int linkStatusPort1);
    void linkStatusPort2Changed(int linkStatusPort2);
    void lockStatusPort1Changed(int lockStatusPort1);
    void lockStatusPort2Changed(int lockStatusPort2);
    void fanStatusChanged(int fanStatus);
    void fanRPMChanged(int fanRPM);
    void temperatureStatusChanged(int temperatureStatus);
    void temperatureChanged(int temperature);
    void available_sourceChanged(int available_source);
    void available_destinationChanged(int available_destination);
    void ipAdrsControlChanged();
    void ipAdrsPort1Changed();
    void ipAdrsPort2Changed();
    void ipAdrsStaticControlChanged();
    void ipAdrsStaticPort1Changed();
    void ipAdrsStaticPort2Changed();
    void subnetMaskControlChanged();
    void subnetMaskPort1Changed();
    void subnetMaskPort2Changed();
    void subnetMaskStaticControlChanged();
    void subnetMaskStaticPort1Changed();
    void subnetMaskStaticPort2Changed();
    void defaultGatewayControlChanged();
    void defaultGatewayPort1Changed();
    void defaultGatewayPort2Changed();
    void defaultGatewayStaticControlChanged();
    void defaultGatewayStaticPort1Changed();
    void defaultGatewayStaticPort2Changed();
    void macAdrsControlChanged(QString macAdrsControl);
    void macAdrsPort1Changed(QString macAdrsPort1);
    void macAdrsPort2Changed(QString macAdrsPort2);
    void port1Status_sourceChanged(QList<int> port1Status_source);
    void port2Status_sourceChanged(QList<int> port2Status_source);
    void portStatus_sourceChanged(QList<QByteArray> portStatus_source);
    void streamName_sourceChanged(QStringList streamName_source);
    void port1Status_destinationChanged(QList<int> port1Status_destination);
    void port2Status_destinationChanged(QList<int> port2Status_destination);
    void portStatus_destinationChanged(QList<QByteArray> portStatus_destination);
    void streamName_destinationChanged(QStringList streamName_destination);
    void statusMessageChanged(QStringList statusMessage);
    void sessionChPortChanged(QList<QByteArray> sessionChPort);

private:
    void restartBusyTimer();
    void stopBusyTimer();

    QTimer* m_busyTimer = nullptr;
    bool m_busyStatus = true;
    int m_busyRemainTime = 0;
    quint8 m_lastPort1 = 1;
    quint8 m_lastPort2 = 1;
    bool m_ptpMaster = true;
    bool m_redundant = true;
    int m_samplingRate = 0;
    int m_packetTime = 125;
    int m_switchSetting = 1;
    int m_dhcpControl = 0;
    int m_dhcpPort1 = 0;
    int m_dhcpPort2 = 0;
    int m_linkStatusControl = 0;
    int m_linkStatusPort1 = 0;
    int m_linkStatusPort2 = 0;
    int m_lockStatusPort1 = 0;
    int m_lockStatusPort2 = 0;
    int m_fanStatus = 0;
    int m_fanRPM = 0;
    int m_temperatureStatus = 0;
    int m_temperature = 0;
    int m_available_source = 0;
    int m_available_destination = 0;
    QString m_ipAdrsControl = QStringLiteral("169.254.57.223");
    QString m_ipAdrsPort1 = QStringLiteral("169.254.57.224");
    QString m_ipAdrsPort2 = QStringLiteral("169.254.57.225");
    QString m_ipAdrsStaticControl = QStringLiteral("0.0.0.0");
    QString m_ipAdrsStaticPort1 = QStringLiteral("0.0.0.0");
    QString m_ipAdrsStaticPort2 = QStringLiteral("0.0.0.0");
    QString m_subnetMaskControl = QStringLiteral("0.0.0.0");
    QString m_subnetMaskPort1 = QStringLiteral("255.255.0.0");
    QString m_subnetMaskPort2 = QStringLiteral("255.255.0.0");
    QString m_subnetMaskStaticControl = QStringLiteral("0.0.0.0");
    QString m_subnetMaskStaticPort1 = QStringLiteral("0.0.0.0");
    QString m_subnetMaskStaticPort2 = QStringLiteral("0.0.0.0");
    QString m_defaultGatewayControl = QStringLiteral("255.255.0.0");
    QString m_defaultGatewayPort1 = QStringLiteral("255.255.0.1");
    QString m_defaultGatewayPort2 = QStringLiteral("255.255.0.2");
    QString m_defaultGatewayStaticControl = QStringLiteral("0.0.0.0");
    QString m_defaultGatewayStaticPort1 = QStringLiteral("0.0.0.1");
    QString m_defaultGatewayStaticPort2 = QStringLiteral("0.0.0.2");
    QString m_macAdrsControl;
    QString m_macAdrsPort1;
    QString m_macAdrsPort2;
    QList<int> m_port1Status_source;
    QList<int> m_port2Status_source;
    QList<QByteArray> m_portStatus_source;
    QStringList m_streamName_source;
    QList<int> m_port1Status_destination;
    QList<int> m_port2Status_destination;
    QList<QByteArray> m_portStatus_destination;
    QStringList m_streamName_destination;
    QStringList m_statusMessage;
    QList<QByteArray> m_sessionChPort;
};
