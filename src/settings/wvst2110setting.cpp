#include "wvst2110setting.h"

WvST2110Setting::WvST2110Setting(QObject* parent)
    : QObject(parent)
{
}

WvST2110Setting::~WvST2110Setting() = default;

void WvST2110Setting::setSamplingRate(int value)
{
    if (m_samplingRate == value)
        return;
    m_samplingRate = value;
    Q_EMIT samplingRateChanged(value);
}

void WvST2110Setting::setPacketTime(int value)
{
    if (m_packetTime == value)
        return;
    m_packetTime = value;
    Q_EMIT packetTimeChanged(value);
}

void WvST2110Setting::setSwitchSetting(int value)
{
    if (m_switchSetting == value)
        return;
    m_switchSetting = value;
    Q_EMIT switchSettingChanged(value);
}

void WvST2110Setting::setTemperatureStatus(int value)
{
    if (m_temperatureStatus == value)
        return;
    m_temperatureStatus = value;
    Q_EMIT temperatureStatusChanged(value);
}
