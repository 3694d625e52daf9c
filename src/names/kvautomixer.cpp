#include "kvautomixer.h"

#include <QDebug>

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
    on = on && !m_isPriorityInhibitOn;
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
    for (int c = 0; c < m_chPriority.size(); ++c)
        setChPriorityAt(c, false);
}

void KvAutoMixer::setIsGroupOn(int group, bool on)
{
    if (group < 0 || group >= m_isGroupOn.size() || m_isGroupOn.at(group) == on)
        return;
    m_isGroupOn[group] = on;
    Q_EMIT isGroupOnChanged();
}

int KvAutoMixer::setGroupBpfAt(int index, int value)
{
    if (index < 0 || index >= m_groupBpf.size())
        return -1;
    if (m_groupBpf.at(index) != value) {
        m_groupBpf[index] = value;
        Q_EMIT groupBpfChanged();
    }
    return 0;
}

int KvAutoMixer::setGroupReleaseTimeAt(int index, int value)
{
    if (index < 0 || index >= m_groupReleaseTime.size())
        return -1;
    if (m_groupReleaseTime.at(index) != value) {
        m_groupReleaseTime[index] = value;
        Q_EMIT groupReleaseTimeChanged();
    }
    return 0;
}

int KvAutoMixer::setIsGroupBpfOnAt(int index, bool value)
{
    if (index < 0 || index >= m_isGroupBpfOn.size())
        return -1;
    if (m_isGroupBpfOn.at(index) != value) {
        m_isGroupBpfOn[index] = value;
        Q_EMIT isGroupBpfOnChanged();
    }
    return 0;
}

int KvAutoMixer::setChGroupAt(int index, int value)
{
    if (index < 0 || index >= m_chGroup.size())
        return -1;
    if (m_chGroup.at(index) != value) {
        m_chGroup[index] = value;
        Q_EMIT chGroupChanged();
    }
    return 0;
}

int KvAutoMixer::setChWeightAt(int index, int value)
{
    // The console's weights run -15..15.
    if (index < 0 || index >= m_chWeight.size() || value < -15 || value > 15)
        return -1;
    if (m_chWeight.at(index) != value) {
        m_chWeight[index] = value;
        Q_EMIT chWeightChanged();
    }
    return 0;
}

int KvAutoMixer::setChPriorityAt(int index, bool value)
{
    if (index < 0 || index >= m_chPriority.size())
        return -1;
    if (m_chPriority.at(index) != value) {
        m_chPriority[index] = value;
        Q_EMIT chPriorityChanged();
    }
    return 0;
}

void KvAutoMixer::setChPriority(int channel, bool on, bool send)
{
    // Nothing to write back here: callers that pass send have not been built yet.
    Q_UNUSED(send)
    setChPriorityAt(channel, on && !m_isPriorityInhibitOn);
}

void KvAutoMixer::setWeights(int chid, int weight)
{
    const int value = qBound(-15, weight, 15);
    if (chid < 0 || chid >= m_chWeight.size())
        return;
    setChWeightAt(chid, value);
    if (m_weightWriter)
        m_weightWriter(chid, value);
    const QList<bool> link = m_linkReader ? m_linkReader() : QList<bool>();
    if (chid < m_chWeight.size() - 1 && chid < link.size() && link.at(chid)) {
        setChWeightAt(chid + 1, value);
        qDebug() << "void KvAutoMixer::setWeights(int, int)" << "right half" << chid + 1 << "kept locally, not sent";
    }
}

bool KvAutoMixer::isEnableAutoMixer(int chid) const
{
    if (chid < 0 || chid > 15)
        return false;
    if (chid < 15)
        return true;
    const QList<bool> link = m_linkReader ? m_linkReader() : QList<bool>();
    return !(link.size() > 15 && link.at(15));
}

QColor KvAutoMixer::getGroupColor(int group, bool isOn) const
{
    static const char* const on[] = {"#888888", "#FDC671", "#FB7878", "#C7B2DE", "#CBF266"};
    static const char* const off[] = {"#888888", "#7F6339", "#7E3C3C", "#64596F", "#667933"};
    const int i = group >= 1 && group <= kGroups ? group : 0;
    return QColor(QLatin1String(isOn ? on[i] : off[i]));
}

QString KvAutoMixer::getGroupString(int group) const
{
    if (group < 1 || group > kGroups)
        return QStringLiteral("---");
    return QString(QChar(u'A' + (group - 1)));
}
