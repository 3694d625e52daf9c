#pragma once

#include <QList>
#include <QString>

#include "dante/kvdanteports.h"

// The console's own Dante module; its two ports come from KvDantePorts.
class KvInternalDante : public KvDantePorts
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion NOTIFY softwareVersionChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(QString moduleModelName READ moduleModelName NOTIFY moduleModelNameChanged)
    Q_PROPERTY(QList<int> linkStatus READ linkStatus NOTIFY linkStatusChanged)
    Q_PROPERTY(bool samplingRate READ samplingRate NOTIFY samplingRateChanged)
    Q_PROPERTY(int bitDepth READ bitDepth NOTIFY bitDepthChanged)
    Q_PROPERTY(bool moduleStatus READ moduleStatus NOTIFY moduleStatusChanged)
    Q_PROPERTY(int clockSyncStatus READ clockSyncStatus NOTIFY clockSyncStatusChanged)
    Q_PROPERTY(bool isAes67 READ isAes67 NOTIFY isAes67Changed)
    Q_PROPERTY(int latency READ latency NOTIFY latencyChanged)
    Q_PROPERTY(bool isClockSource READ isClockSource NOTIFY isClockSourceChanged)
    Q_PROPERTY(bool isPreferredLeader READ isPreferredLeader NOTIFY isPreferredLeaderChanged)
public:
    explicit KvInternalDante(QObject* parent = nullptr);
    ~KvInternalDante() override;

    QString deviceName() const { return m_deviceName; }
    // NUL characters are removed.
    void setDeviceName(const QString& name);
    QString softwareVersion() const { return m_softwareVersion; }
    void setSoftwareVersion(const QString& text);
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString& text);
    QString moduleModelName() const { return m_moduleModelName; }
    void setModuleModelName(const QString& text);

    // Port 0 or 1; another port changes nothing.
    QList<int> linkStatus() const { return m_linkStatus; }
    void setLinkStatus(int port, int status);

    // Plain values, signalled on change. samplingRate true = 96 kHz.
    bool samplingRate() const { return m_samplingRate; }
    void setSamplingRate(bool is96kHz);
    int bitDepth() const { return m_bitDepth; }
    void setBitDepth(int bits);
    bool moduleStatus() const { return m_moduleStatus; }
    void setModuleStatus(bool on);
    int clockSyncStatus() const { return m_clockSyncStatus; }
    void setClockSyncStatus(int status);
    bool isAes67() const { return m_isAes67; }
    void setIsAes67(bool on);
    int latency() const { return m_latency; }
    void setLatency(int value);
    bool isClockSource() const { return m_isClockSource; }
    void setIsClockSource(bool on);
    bool isPreferredLeader() const { return m_isPreferredLeader; }
    void setIsPreferredLeader(bool on);

Q_SIGNALS:
    void deviceNameChanged();
    void softwareVersionChanged();
    void firmwareVersionChanged();
    void moduleModelNameChanged();
    void linkStatusChanged(QList<int> linkStatus);
    void samplingRateChanged(bool samplingRate);
    void bitDepthChanged(int bitDepth);
    void moduleStatusChanged(bool moduleStatus);
    void clockSyncStatusChanged(int clockSyncStatus);
    void isAes67Changed(bool isAes67);
    void latencyChanged(int latency);
    void isClockSourceChanged(bool isClockSource);
    void isPreferredLeaderChanged(bool isPreferredLeader);

private:
    QString m_deviceName;
    QString m_softwareVersion;
    QString m_firmwareVersion;
    QString m_moduleModelName;
    QList<int> m_linkStatus = QList<int>(kPorts, 0);
    bool m_samplingRate = false;
    int m_bitDepth = 24;
    bool m_moduleStatus = false;
    int m_clockSyncStatus = 0;
    bool m_isAes67 = false;
    int m_latency = 0;
    bool m_isClockSource = false;
    bool m_isPreferredLeader = false;
};
