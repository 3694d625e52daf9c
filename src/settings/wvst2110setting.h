#pragma once

#include <QObject>
#include <QString>

// Setup and status of the ST 2110 option card.
class WvST2110Setting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int samplingRate READ samplingRate WRITE setSamplingRate NOTIFY samplingRateChanged)
    Q_PROPERTY(int packetTime READ packetTime WRITE setPacketTime NOTIFY packetTimeChanged)
    Q_PROPERTY(int switchSetting READ switchSetting WRITE setSwitchSetting NOTIFY switchSettingChanged)
    Q_PROPERTY(int temperatureStatus READ temperatureStatus WRITE setTemperatureStatus NOTIFY temperatureStatusChanged)
public:
    explicit WvST2110Setting(QObject* parent = nullptr);
    ~WvST2110Setting() override;

    int samplingRate() const { return m_samplingRate; }
    void setSamplingRate(int value);
    int packetTime() const { return m_packetTime; }
    void setPacketTime(int value);
    int switchSetting() const { return m_switchSetting; }
    void setSwitchSetting(int value);
    int temperatureStatus() const { return m_temperatureStatus; }
    void setTemperatureStatus(int value);

Q_SIGNALS:
    void samplingRateChanged(int samplingRate);
    void packetTimeChanged(int packetTime);
    void switchSettingChanged(int switchSetting);
    void temperatureStatusChanged(int temperatureStatus);

private:
    int m_samplingRate = 0;
    int m_packetTime = 0;
    int m_switchSetting = 0;
    int m_temperatureStatus = 0;
};
