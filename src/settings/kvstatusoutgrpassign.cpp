#include "kvstatusoutgrpassign.h"

namespace {
struct Range {
    int firstChid;
    int count;
    int firstSlot;
};
const Range kRanges[] = {
    {0, 40, 0}, {256, 2, 40}, {512, 4, 42}, {768, 22, 46}, {1024, 1, 68}, {1536, 8, 69}, {1792, 8, 77},
};
} // namespace

KvStatusOutGrpAssign::KvStatusOutGrpAssign(QObject* parent)
    : QObject(parent)
    , m_groups(kGroups, QList<bool>(kSlots, false))
{
}

KvStatusOutGrpAssign::~KvStatusOutGrpAssign() = default;

int KvStatusOutGrpAssign::chidToIndex(int chid)
{
    for (const Range& r : kRanges) {
        if (chid >= r.firstChid && chid < r.firstChid + r.count)
            return r.firstSlot + chid - r.firstChid;
    }
    return -1;
}

bool KvStatusOutGrpAssign::isAssigned(int group, int chid) const
{
    return slot(group, chidToIndex(chid));
}

bool KvStatusOutGrpAssign::slot(int group, int slot) const
{
    return group >= 0 && group < kGroups && slot >= 0 && slot < kSlots && m_groups.at(group).at(slot);
}

bool KvStatusOutGrpAssign::setSlot(int group, int slot, bool on)
{
    if (group < 0 || group >= kGroups || slot < 0 || slot >= kSlots)
        return false;
    m_groups[group][slot] = on;
    return true;
}

void KvStatusOutGrpAssign::setGroup(int group, int chid, bool on)
{
    const int s = chidToIndex(chid);
    if (s < 0 || group < 0 || group >= kGroups || m_groups.at(group).at(s) == on)
        return;
    m_groups[group][s] = on;
    announce(group);
}

KvStatusOutGrpAssign& KvStatusOutGrpAssign::copyFrom(const KvStatusOutGrpAssign& other)
{
    m_groups = other.m_groups;
    return *this;
}

void KvStatusOutGrpAssign::assignFrom(const KvStatusOutGrpAssign& other)
{
    m_groups = other.m_groups;
    for (int g = 0; g < kGroups; ++g)
        announce(g);
}

void KvStatusOutGrpAssign::announce(int group)
{
    using Signal = void (KvStatusOutGrpAssign::*)();
    static const Signal signals_[kGroups] = {
        &KvStatusOutGrpAssign::grpAsgn1Changed, &KvStatusOutGrpAssign::grpAsgn2Changed,
        &KvStatusOutGrpAssign::grpAsgn3Changed, &KvStatusOutGrpAssign::grpAsgn4Changed,
        &KvStatusOutGrpAssign::grpAsgn5Changed, &KvStatusOutGrpAssign::grpAsgn6Changed,
        &KvStatusOutGrpAssign::grpAsgn7Changed, &KvStatusOutGrpAssign::grpAsgn8Changed,
    };
    Q_EMIT(this->*signals_[group])();
    Q_EMIT groupChanged(group);
}
