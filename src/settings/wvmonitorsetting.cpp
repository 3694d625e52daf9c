#include "wvmonitorsetting.h"

namespace {
// Monitor sources are router inputs 0-470.
constexpr int kLastSource = 470;
} // namespace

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

void WvMonitorSetting::setMonFollow(int value)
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

void WvMonitorSetting::setDelayTime(int value)
{
    if (m_delayTime == value)
        return;
    m_delayTime = value;
    Q_EMIT delayTimeChanged();
}

void WvMonitorSetting::setDelay(bool value)
{
    if (m_delay == value)
        return;
    m_delay = value;
    Q_EMIT delayChanged();
}

int WvMonitorSetting::setAssignAt(int index, int value)
{
    if (index < 0 || index >= m_assign.size() || value < 0 || value > kLastSource)
        return -1;
    if (m_assign.at(index) != value) {
        m_assign[index] = value;
        Q_EMIT assignChanged();
    }
    return 0;
}

int WvMonitorSetting::setAssignRAt(int index, int value)
{
    if (index < 0 || index >= m_assignR.size() || value < 0 || value > kLastSource)
        return -1;
    if (m_assignR.at(index) != value) {
        m_assignR[index] = value;
        Q_EMIT assignRChanged();
    }
    return 0;
}

int WvMonitorSetting::setAssign2At(int index, int value)
{
    if (index < 0 || index >= m_assign2.size() || value < 0 || value > kLastSource)
        return -1;
    if (m_assign2.at(index) != value) {
        m_assign2[index] = value;
        Q_EMIT assign2Changed();
    }
    return 0;
}

int WvMonitorSetting::setAssign2RAt(int index, int value)
{
    if (index < 0 || index >= m_assign2R.size() || value < 0 || value > kLastSource)
        return -1;
    if (m_assign2R.at(index) != value) {
        m_assign2R[index] = value;
        Q_EMIT assign2RChanged();
    }
    return 0;
}

int WvMonitorSetting::setSelectAt(int index, int value)
{
    if (index < 0 || index >= m_select.size())
        return -1;
    if (m_select.at(index) != value) {
        m_select[index] = value;
        Q_EMIT selectChanged();
    }
    return 0;
}

int WvMonitorSetting::setMultiSelectAt(int index, int value)
{
    if (index < 0 || index >= m_multiSelect.size())
        return -1;
    if (m_multiSelect.at(index) != value) {
        m_multiSelect[index] = value;
        Q_EMIT multiSelectChanged();
    }
    return 0;
}

int WvMonitorSetting::setMonoAt(int index, bool value)
{
    if (index < 0 || index >= m_mono.size())
        return -1;
    if (m_mono.at(index) != value) {
        m_mono[index] = value;
        Q_EMIT monoChanged();
    }
    return 0;
}

int WvMonitorSetting::setDimmerAt(int index, bool value)
{
    if (index < 0 || index >= m_dimmer.size())
        return -1;
    if (m_dimmer.at(index) != value) {
        m_dimmer[index] = value;
        Q_EMIT dimmerChanged();
    }
    return 0;
}

int WvMonitorSetting::setDimmerLevelAt(int index, int value)
{
    if (index < 0 || index >= m_dimmerLevel.size())
        return -1;
    if (m_dimmerLevel.at(index) != value) {
        m_dimmerLevel[index] = value;
        Q_EMIT dimmerLevelChanged();
    }
    return 0;
}

int WvMonitorSetting::setMuteOnAt(int index, bool value)
{
    if (index < 0 || index >= m_muteOn.size())
        return -1;
    if (m_muteOn.at(index) != value) {
        m_muteOn[index] = value;
        Q_EMIT muteOnChanged();
    }
    return 0;
}

int WvMonitorSetting::setMonAddAt(int index, bool value)
{
    if (index < 0 || index >= m_monAdd.size())
        return -1;
    if (m_monAdd.at(index) != value) {
        m_monAdd[index] = value;
        Q_EMIT monAddChanged();
    }
    return 0;
}

int WvMonitorSetting::setDirectOutLevelAt(int index, int value)
{
    if (index < 0 || index >= m_directOutLevel.size())
        return -1;
    if (m_directOutLevel.at(index) != value) {
        m_directOutLevel[index] = value;
        Q_EMIT directOutLevelChanged();
    }
    return 0;
}

int WvMonitorSetting::setPflToMonAt(int index, bool value)
{
    if (index < 0 || index >= m_pflToMon.size())
        return -1;
    if (m_pflToMon.at(index) != value) {
        m_pflToMon[index] = value;
        Q_EMIT pflToMonChanged();
    }
    return 0;
}

int WvMonitorSetting::setAflToMonAt(int index, bool value)
{
    if (index < 0 || index >= m_aflToMon.size())
        return -1;
    if (m_aflToMon.at(index) != value) {
        m_aflToMon[index] = value;
        Q_EMIT aflToMonChanged();
    }
    return 0;
}

int WvMonitorSetting::setLockedNumberAt(int index, int value)
{
    if (index < 0 || index >= m_lockedNumber.size())
        return -1;
    if (m_lockedNumber.at(index) != value) {
        m_lockedNumber[index] = value;
        Q_EMIT lockedNumberChanged();
    }
    return 0;
}

void WvMonitorSetting::setDelayUnit(int value)
{
    if (value < 0 || value > 2 || m_delayUnit == value)
        return;
    m_delayUnit = value;
    Q_EMIT delayUnitChanged();
}
