#include "kvstatusoutgrpassign.h"

KvStatusOutGrpAssign::KvStatusOutGrpAssign(QObject* parent)
    : QObject(parent)
    , m_groups(kGroups)
{
}

KvStatusOutGrpAssign::~KvStatusOutGrpAssign() = default;

bool KvStatusOutGrpAssign::isAssigned(int group, int chid) const
{
    return group >= 0 && group < m_groups.size() && m_groups.at(group).value(chid, false);
}

void KvStatusOutGrpAssign::setGroup(int group, int chid, bool on)
{
    if (isAssigned(group, chid) == on)
        return;
    m_groups[group].insert(chid, on);
    Q_EMIT groupChanged(group);
}
