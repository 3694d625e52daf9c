// Group mute and solo propagation through DCAs and mute groups.
#include "sim/zhardsim.h"

#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "sim/simbank.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

namespace {

constexpr auto& A = DidAddress::address;
constexpr int kMuteDepths = 10;   // propagation levels
constexpr int kSoloParentDepth = 16; // deepest groupSoloParent level walked

bool isDca(uint id)
{
    return id >= 0x600 && id <= 0x607;
}

bool isMuteGroup(uint id)
{
    return id >= 0x700 && id <= 0x707;
}

bool readingRiff()
{
    return SimBank::on(WvDid::KDID_AppReadingRIFF, 0);
}

int interlock(int which)
{
    return SimBank::value(WvDid::KDID_DCAMUTEGRPInterlockMode, which);
}

int mute(uint chid)
{
    return g_didbank ? g_didbank->zHash1.value(A(WvDid::KDID_MuteSw, int(chid))) : 0;
}

int solo(uint chid)
{
    return g_didbank ? g_didbank->zHash1.value(A(WvDid::KDID_SoloStat, int(chid))) : 0;
}

// Bit of a DCA (0-7) or mute group (8-15) in a walk's seen-mask.
quint16 groupBit(uint id)
{
    return quint16(1u << (isDca(id) ? id - 0x600 : id - 0x700 + 8));
}

} // namespace

void ZHardSim::store1AndAnnounce(quint16 group, quint16 index, int value)
{
    const quint32 did = A(group, index);
    if (!g_didbank || !g_didbank->has1(did))
        return;
    g_didbank->zHash1.insert(did, value, false);
    exwrite_1byte_0x71(did);
}

bool ZHardSim::change1(quint16 group, quint16 index, int value)
{
    const quint32 did = A(group, index);
    if (!g_didbank || !g_didbank->has1(did) || g_didbank->zHash1.value(did) == value)
        return false;
    g_didbank->zHash1.insert(did, value, false);
    exwrite_1byte_0x71(did);
    return true;
}

void ZHardSim::onGroupMuteChanged(uint channelId)
{
    if (!readingRiff())
        propagateGroupMute(channelId, 0);
}

// A member keeps its mute while another muted group still holds it.
void ZHardSim::releaseMuteUnlessHeld(uint groupId, uint memberId)
{
    for (quint16 other : KvDidBank::chDcaMuteGroups)
        if (other != groupId && isGroupMember(other, memberId) && mute(other) != 0)
            return;
    change1(WvDid::KDID_MuteSw, quint16(memberId), 0);
}

void ZHardSim::releaseSoloUnlessHeld(uint groupId, uint memberId)
{
    for (quint16 other : KvDidBank::chDcaMuteGroups)
        if (other != groupId && isGroupMember(other, memberId) && solo(other) != 0)
            return;
    change1(WvDid::KDID_SoloStat, quint16(memberId), 0);
}

void ZHardSim::propagateGroupMute(uint groupId, int depth)
{
    const bool dca = isDca(groupId);
    if ((!dca && !isMuteGroup(groupId)) || depth < 0 || depth >= kMuteDepths)
        return;
    // A group already walked at this depth would do the same again: in a ring of
    // DCAs the walk would otherwise branch at every one of its ten levels.
    if (depth == 0)
        std::fill(std::begin(m_muteWalkSeen), std::end(m_muteWalkSeen), quint16(0));
    if (m_muteWalkSeen[depth] & groupBit(groupId))
        return;
    m_muteWalkSeen[depth] |= groupBit(groupId);

    const int s = mute(groupId);
    const bool lock = interlock(dca ? 1 : 0) != 0;
    for (quint16 c : KvDidBank::chModulesDca) {
        if (!isGroupMember(groupId, c))
            continue;
        const int d = mute(c);
        if (s != 0) {
            // A mute group passes on only its own mute.
            if ((dca || s == 1) && (d == 0 || lock))
                change1(WvDid::KDID_MuteSw, c, dca ? 2 : 3);
        } else if (d > 1 || (lock && d == 1)) {
            releaseMuteUnlessHeld(groupId, c);
        }
        if (isDca(c) && depth != kMuteDepths - 1)
            propagateGroupMute(c, depth + 1);
    }
}

void ZHardSim::onGroupAssignChanged(uint groupId, uint memberId)
{
    if (readingRiff() || groupId == memberId || !(isDca(groupId) || isMuteGroup(groupId)))
        return;
    const int h = mute(memberId);
    const int s = mute(groupId);
    const bool lock = isDca(memberId) && interlock(1) != 0;
    if (isGroupMember(groupId, memberId)) {
        if ((h != 0 && !lock) || s <= 0)
            return;
        if (!change1(WvDid::KDID_MuteSw, quint16(memberId), isDca(groupId) ? 2 : 3))
            return;
    } else {
        if (h < 2)
            return;
        releaseMuteUnlessHeld(groupId, memberId);
    }
    if (isDca(memberId))
        propagateGroupMute(memberId, 0);
}

void ZHardSim::onDcaSoloChanged(uint channelId)
{
    if (!readingRiff())
        propagateDcaSolo(channelId, 0);
}

void ZHardSim::propagateDcaSolo(uint dcaId, int depth)
{
    if (!isDca(dcaId) || depth < 0 || depth >= kMuteDepths)
        return;
    if (depth == 0)
        std::fill(std::begin(m_soloWalkSeen), std::end(m_soloWalkSeen), quint16(0));
    if (m_soloWalkSeen[depth] & groupBit(dcaId))
        return;
    m_soloWalkSeen[depth] |= groupBit(dcaId);

    const int s = solo(dcaId);
    const bool lock = interlock(2) != 0;
    for (quint16 c : KvDidBank::chModulesDca) {
        if (!isGroupMember(dcaId, c))
            continue;
        const int d = solo(c);
        if (s == 1 || s == 2) {
            if (d == 0 || lock)
                change1(WvDid::KDID_SoloStat, c, 2);
        } else if (s == 0 && (d == 2 || (lock && d == 1))) {
            releaseSoloUnlessHeld(dcaId, c);
        }
        if (isDca(c) && depth != kMuteDepths - 1)
            propagateDcaSolo(c, depth + 1);
    }
}

void ZHardSim::onDcaAssignSoloChanged(uint dcaId, uint memberId)
{
    if (readingRiff() || dcaId == memberId || !isDca(dcaId))
        return;
    const int e = solo(memberId);
    const int s = solo(dcaId);
    const bool lock = interlock(2) != 0;
    if (isGroupMember(dcaId, memberId)) {
        if ((e != 0 && !lock) || s <= 0)
            return;
        change1(WvDid::KDID_SoloStat, quint16(memberId), 2);
    } else {
        if (e != 2)
            return;
        releaseSoloUnlessHeld(dcaId, memberId);
    }
    if (isDca(memberId))
        propagateDcaSolo(memberId, 0);
}

void ZHardSim::recomputeSoloState(uint channelId)
{
    if (SimBank::on(WvDid::KDID_AppTrueSolo, int(channelId))) {
        change1(WvDid::KDID_SoloStat, quint16(channelId), 1);
        return;
    }
    bool flags[8] = {};
    for (uint i = 0x600; i <= 0x607; ++i) {
        if (i == channelId || !isGroupMember(i, channelId))
            continue;
        flags[i - 0x600] = true;
        groupSoloParent(i, flags, 0);
    }
    bool soloedAbove = false;
    for (int k = 0; k < 8; ++k)
        soloedAbove = soloedAbove || (flags[k] && SimBank::on(WvDid::KDID_AppTrueSolo, 0x600 + k));
    change1(WvDid::KDID_SoloStat, quint16(channelId), soloedAbove ? 2 : 0);
}

void ZHardSim::recomputeAllSoloStates()
{
    for (quint16 chid : KvDidBank::chModulesDca)
        recomputeSoloState(chid);
}

void ZHardSim::groupSoloParent(uint channelId, bool dcaFlags[8], int depth)
{
    if (depth > kSoloParentDepth) {
        qDebug() << "groupSoloParent" << 3271 << "many loop" << depth;
        return;
    }
    if (depth < 0 || !dcaFlags)
        return;
    // The flags a DCA adds at a given depth are always the same: walking it there
    // once is enough, which keeps a ring of DCAs from branching at every level.
    if (depth == 0)
        std::fill(std::begin(m_soloParentSeen), std::end(m_soloParentSeen), quint8(0));
    if (isDca(channelId)) {
        const quint8 bit = quint8(1u << (channelId - 0x600));
        if (m_soloParentSeen[depth] & bit)
            return;
        m_soloParentSeen[depth] |= bit;
    }
    for (uint i = 0x600; i <= 0x607; ++i) {
        if (i == channelId || !isGroupMember(i, channelId))
            continue;
        dcaFlags[i - 0x600] = true;
        groupSoloParent(i, dcaFlags, depth + 1);
    }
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
