#include "wvoscillatorsetting.h"

WvOscillatorSetting::WvOscillatorSetting(QObject* parent)
    : QObject(parent)
{
}

WvOscillatorSetting::~WvOscillatorSetting() = default;

void WvOscillatorSetting::setSw(bool value)
{
    if (m_sw == value)
        return;
    m_sw = value;
    Q_EMIT swChanged();
}

void WvOscillatorSetting::setSignalType(int value)
{
    if (m_signalType == value)
        return;
    m_signalType = value;
    Q_EMIT signalTypeChanged();
}

void WvOscillatorSetting::setFreq(int value)
{
    if (m_freq == value)
        return;
    m_freq = value;
    Q_EMIT freqChanged();
}

int WvOscillatorSetting::setAssignAt(int index, bool value)
{
    if (index < 0 || index >= m_assign.size())
        return -1;
    if (m_assign.at(index) != value) {
        m_assign[index] = value;
        Q_EMIT assignChanged();
    }
    return 0;
}

void WvOscillatorSetting::setLevel(int value)
{
    if (value < kLevelMin || value > kLevelMax || m_level == value)
        return;
    m_level = value;
    Q_EMIT levelChanged();
}
