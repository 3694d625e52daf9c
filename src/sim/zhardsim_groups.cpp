// Group mute and solo propagation through DCAs and mute groups.
#include "sim/zhardsim.h"

#include "did/kvdidbank.h"
#include "did/wvdid.h"

void ZHardSim::onGroupMuteChanged(uint)
{
}

void ZHardSim::propagateGroupMute(uint, int)
{
}

void ZHardSim::onGroupAssignChanged(uint, uint)
{
}

void ZHardSim::onDcaSoloChanged(uint)
{
}

void ZHardSim::propagateDcaSolo(uint, int)
{
}

void ZHardSim::onDcaAssignSoloChanged(uint, uint)
{
}

void ZHardSim::recomputeSoloState(uint)
{
}

void ZHardSim::recomputeAllSoloStates()
{
}

void ZHardSim::groupSoloParent(uint, bool[8], int)
{
}

// DCA n is 0x600 + n, mute group n is 0x700 + n (n 0-7).
bool ZHardSim::isGroupMember(uint groupId, uint memberId) const
{
    if (!g_didbank)
        return false;
    quint16 group = 0;
    if (groupId >= 0x600 && groupId <= 0x607)
        group = quint16(WvDid::KDID_DcaAsgn01 + (groupId - 0x600));
    else if (groupId >= 0x700 && groupId <= 0x707)
        group = quint16(WvDid::KDID_MuteGrpAsgn01 + (groupId - 0x700));
    else
        return false;
    qint32 v = 0;
    return g_didbank->value(quint32(group) << 16 | quint16(memberId), v) && v != 0;
}
