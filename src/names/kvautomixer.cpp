#include "kvautomixer.h"

KvAutoMixer::KvAutoMixer(QObject* parent)
    : QObject(parent)
    , m_isGroupPriorityOn(kGroups, false)
    , m_isGroupOn(kGroups, false)
{
}

KvAutoMixer::~KvAutoMixer() = default;

void KvAutoMixer::setIsOn(bool on)
{
    if (m_isOn == on)
        return;
    m_isOn = on;
    Q_EMIT isOnChanged();
}

void KvAutoMixer::setTopPriorityGroup(int group)
{
    if (m_topPriorityGroup == group)
        return;
    m_topPriorityGroup = group;
    Q_EMIT topPriorityGroupChanged();
}

void KvAutoMixer::setIsTopPriorityOn(bool on)
{
    on = on && !m_isPriorityInhibitOn;
    if (m_isTopPriorityOn == on)
        return;
    m_isTopPriorityOn = on;
    Q_EMIT isTopPriorityOnChanged();
}

void KvAutoMixer::setIsGroupPriorityOn(int group, bool on)
{
    if (group < 0 || group >= m_isGroupPriorityOn.size() || m_isGroupPriorityOn.at(group) == on)
        return;
    m_isGroupPriorityOn[group] = on;
    Q_EMIT isGroupPriorityOnChanged();
}

void KvAutoMixer::setIsPriorityInhibitOn(bool on)
{
    if (m_isPriorityInhibitOn != on) {
        m_isPriorityInhibitOn = on;
        Q_EMIT isPriorityInhibitOnChanged();
    }
    if (!on)
        return;
    setIsTopPriorityOn(false);
    for (int g = 0; g < m_isGroupPriorityOn.size(); ++g)
        setIsGroupPriorityOn(g, false);
}

void KvAutoMixer::setIsGroupOn(int group, bool on)
{
    if (group < 0 || group >= m_isGroupOn.size() || m_isGroupOn.at(group) == on)
        return;
    m_isGroupOn[group] = on;
    Q_EMIT isGroupOnChanged();
}
