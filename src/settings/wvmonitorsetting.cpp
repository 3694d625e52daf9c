#include "wvmonitorsetting.h"

WvMonitorSetting::WvMonitorSetting(QObject* parent)
    : QObject(parent)
{
}

WvMonitorSetting::~WvMonitorSetting() = default;

void WvMonitorSetting::setVolumeLevel(int value)
{
    if (m_volumeLevel == value)
        return;
    m_volumeLevel = value;
    Q_EMIT volumeLevelChanged(value);
}

void WvMonitorSetting::setMonFollow(bool value)
{
    if (m_monFollow == value)
        return;
    m_monFollow = value;
    Q_EMIT monFollowChanged(value);
}

void WvMonitorSetting::setExclusive(bool value)
{
    if (m_exclusive == value)
        return;
    m_exclusive = value;
    Q_EMIT exclusiveChanged(value);
}

void WvMonitorSetting::setExclusiveSel(int value)
{
    if (m_exclusiveSel == value)
        return;
    m_exclusiveSel = value;
    Q_EMIT exclusiveSelChanged(value);
}
