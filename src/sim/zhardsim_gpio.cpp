// GPIO outputs, fader start and the console's reaction to bank changes.
#include "sim/zhardsim.h"

#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "sim/simbank.h"

#include <QDebug>

namespace {

using SimBank::leftChannel;
using SimBank::on;
using SimBank::value;

constexpr auto& A = DidAddress::address;

// GPIO-output function codes of the assignment records.
enum GpioFunc : quint32 {
    kFaderStart = 1,
    kFaderStop = 2,
    kFaderStartStop = 3,
    kAutoMixerTally = 4,
    kUserkeyOut = 7,
    kMonitorStatus = 9,
    kMuteStatus = 10,
    kSoloStatus = 11,
};

constexpr quint32 kGroupFirst = 2048; // GPIO-output groups 1-8 in p1
constexpr quint32 kAnyChannel = 0xFFFF;

// Level of a state under a polarity: inverted for 0, as is for 1, else idle.
int polarity(quint32 p, bool x)
{
    if (p == 0)
        return x ? 0 : 1;
    if (p == 1)
        return x ? 1 : 0;
    return 1;
}

int idleLevel(const ZKeyFuncRecord& r)
{
    return r.p3 == 1 ? 0 : 1;
}

// Pulse length in 50 ms ticks.
int pulseTicks(quint32 p2)
{
    return p2 < 3 ? 4 : int(p2) + 1;
}

int faderStartLevel()
{
    return value(WvDid::KDID_FaderStartLevel, 0);
}

struct MonitorStatusDids
{
    int muteSw, addMode, selectAdd, select;
};
const MonitorStatusDids kMonitorStatusDids[2] = {
    {WvDid::KDID_MonitorMuteSw, WvDid::KDID_MonitorAddMode, WvDid::KDID_MonitorSelectAdd,
     WvDid::KDID_MonitorSelect},
    {WvDid::KDID_Monitor2MuteSw, WvDid::KDID_Monitor2AddMode, WvDid::KDID_Monitor2SelectAdd,
     WvDid::KDID_Monitor2Select},
};

int monitorStatusLevel(const ZKeyFuncRecord& r)
{
    if (r.p1 > 1)
        return 1;
    const MonitorStatusDids& m = kMonitorStatusDids[r.p1];
    const int lock = value(WvDid::KDID_MonitorLock, int(r.p1));
    if (lock > 0 && quint32(lock) == r.p2 + 1)
        return 0;
    if (r.p2 == 6)
        return on(m.muteSw, 0) ? 0 : 1;
    if (r.p2 == 11)
        return on(m.addMode, 0) ? 0 : 1;
    if (r.p2 > 6)
        return 1;
    if (on(m.addMode, 0))
        return (value(m.selectAdd, 0) >> r.p2) & 1 ? 0 : 1;
    return value(m.select, 0) == int(r.p2) ? 0 : 1;
}

// Mute or solo state of a GPIO-output group: all members (at least one) or any member.
bool groupState(const QList<quint16>& channels, int memberGroup, int stateGroup, quint32 p2)
{
    if (p2 > 1)
        return false;
    int members = 0;
    int set = 0;
    for (quint16 ch : channels) {
        if (!on(memberGroup, ch))
            continue;
        ++members;
        if (on(stateGroup, ch))
            ++set;
    }
    return p2 == 0 ? members > 0 && set == members : set > 0;
}

} // namespace

ZKeyFuncRecord ZHardSim::gpioOutRecord(int i)
{
    ZKeyFuncRecord r;
    if (i >= 0 && i < 8)
        SimBank::record(WvDid::KDID_GPIOutAsign, i, r);
    else if (i >= 8 && i < kGpioOutCount)
        SimBank::record(WvDid::KDID_MountedExDanteGPIOOutAssign, i - 8, r);
    return r;
}

int ZHardSim::gpioOutCounter(int i) const
{
    return i >= 0 && i < kGpioOutCount ? m_gpioOutCounter[i] : 0;
}

void ZHardSim::setGpioOutLevel(int i, int level)
{
    if (i >= 0 && i < kGpioOutCount)
        m_gpioOutLevel[i] = level;
}

int ZHardSim::gpioOutLevel(int i) const
{
    if (i < 0 || i >= kGpioOutCount)
        return 1;
    const ZKeyFuncRecord r = gpioOutRecord(i);
    switch (r.func) {
    case kFaderStart:
    case kFaderStop:
        return idleLevel(r);
    case kFaderStartStop: {
        const bool started = r.p1 <= 0xFFFF && value(WvDid::KDID_FaderLvl, int(r.p1)) >= faderStartLevel()
            && value(WvDid::KDID_MuteSw, int(r.p1)) == 0;
        return polarity(r.p3, started);
    }
    case kAutoMixerTally: {
        int v = 0;
        if (r.p1 == 0)
            v = value(WvDid::KDID_AutoMixerTopPriority, 0);
        else if (r.p1 <= 4)
            v = value(WvDid::KDID_AutoMixerGroupPriority, int(r.p1) - 1);
        else if (r.p1 <= 8)
            v = value(WvDid::KDID_AutoMixerGroupBPFSw, int(r.p1) - 5);
        return polarity(r.p2, v != 0);
    }
    case kUserkeyOut:
        if (r.p2 <= 6 || r.p2 == 255)
            return idleLevel(r);
        return r.p2 == 254 ? m_gpioOutLevel[i] : 1;
    case kMonitorStatus:
        return monitorStatusLevel(r);
    case kMuteStatus:
        if (r.p1 >= kGroupFirst && r.p1 < kGroupFirst + 8)
            return polarity(r.p3, groupState(KvDidBank::chAllModules,
                                             WvDid::KDID_GPIOOutGrp_Mute01 + int(r.p1 - kGroupFirst),
                                             WvDid::KDID_MuteSw, r.p2));
        return polarity(r.p3, r.p1 <= 0xFFFF && on(WvDid::KDID_MuteSw, leftChannel(int(r.p1))));
    case kSoloStatus:
        if (r.p1 >= kGroupFirst && r.p1 < kGroupFirst + 8)
            return polarity(r.p3, groupState(KvDidBank::chModulesDca,
                                             WvDid::KDID_GPIOOutGrp_Solo01 + int(r.p1 - kGroupFirst),
                                             WvDid::KDID_SoloStat, r.p2));
        if (r.p1 == kAnyChannel) {
            for (quint16 ch : KvDidBank::chModulesDca)
                if (on(WvDid::KDID_SoloStat, ch))
                    return 0;
            return 1;
        }
        return polarity(r.p3, r.p1 <= 0xFFFF && on(WvDid::KDID_SoloStat, leftChannel(int(r.p1))));
    default:
        return 1;
    }
}

void ZHardSim::updateGpioOutLevels()
{
    for (int i = 0; i < kGpioOutCount; ++i) {
        // A running pulse keeps its level until the tick ends it.
        if (m_gpioOutCounter[i] > 0)
            continue;
        m_gpioOutLevel[i] = gpioOutLevel(i);
    }
}

void ZHardSim::tickGpioOutTimers()
{
    for (int i = 0; i < kGpioOutCount; ++i) {
        if (m_gpioOutCounter[i] <= 0 || --m_gpioOutCounter[i] > 0)
            continue;
        const ZKeyFuncRecord r = gpioOutRecord(i);
        if (r.func == kFaderStart || r.func == kFaderStop) {
            m_gpioOutLevel[i] = idleLevel(r);
            refreshUserKeyLeds();
        } else if (r.func == kUserkeyOut && r.p2 <= 6) {
            m_gpioOutLevel[i] = gpioOutLevel(i);
            refreshUserKeyLeds();
        }
    }
}

void ZHardSim::userKeyGpioOut(int key, int state)
{
    if (key < 0 || key >= kUserKeyCount)
        return;
    for (int i = 0; i < kGpioOutCount; ++i) {
        const ZKeyFuncRecord r = gpioOutRecord(i);
        if (r.func != kUserkeyOut || r.p1 != quint32(key))
            continue;
        const int idle = gpioOutLevel(i);
        const int active = idle != 1 ? 1 : 0;
        if (r.p2 <= 6) {
            if (state != 1)
                continue;
            m_gpioOutCounter[i] = pulseTicks(r.p2);
            m_gpioOutLevel[i] = active;
        } else if (r.p2 == 254) {
            if (state != 1)
                continue;
            m_gpioOutLevel[i] = m_gpioOutLevel[i] == 0 ? 1 : 0;
        } else if (r.p2 == 255) {
            m_gpioOutLevel[i] = state == 1 ? active : idle;
        } else {
            continue;
        }
        refreshUserKeyLeds();
    }
}

void ZHardSim::applyGpioOutAssign()
{
    for (int i = 0; i < kGpioOutCount; ++i) {
        const ZKeyFuncRecord r = gpioOutRecord(i);
        if (r.func == kFaderStart || r.func == kFaderStop || r.func == kFaderStartStop) {
            m_faderStart[i].channelId = quint16(r.p1);
            m_faderStart[i].type = quint8(r.func);
            continue;
        }
        m_faderStart[i] = FaderStartRecord();
        if (g_didbank)
            g_didbank->zHash1.insert(A(WvDid::KDID_AppFaderStarted, i), 0, false);
    }
}

void ZHardSim::updateFaderStarted(uint channelId)
{
    if (!g_didbank)
        return;
    bool checked = false;
    bool started = false;
    for (int i = 0; i < kGpioOutCount; ++i) {
        if (m_faderStart[i].channelId != channelId)
            continue;
        if (!checked) {
            // Above the threshold here; the edges count a level equal to it as started.
            started = value(WvDid::KDID_MuteSw, int(channelId)) == 0
                && value(WvDid::KDID_FaderLvl, int(channelId)) > faderStartLevel();
            checked = true;
        }
        const quint32 did = A(WvDid::KDID_AppFaderStarted, i);
        if (g_didbank->zHash1.value(did) != (started ? 1 : 0)) {
            g_didbank->zHash1.insert(did, started ? 1 : 0, false);
            exwrite_1byte_0x71(did);
        }
    }
}

void ZHardSim::scanFaderStarted()
{
    applyGpioOutAssign();
    for (quint16 chid : KvDidBank::chModules)
        if (chid < 1024)
            updateFaderStarted(chid);
}

void ZHardSim::initFaderStartStates()
{
    const int threshold = faderStartLevel();
    for (quint16 chid : KvDidBank::chAllModules) {
        const int level = on(WvDid::KDID_MuteSw, chid) ? 0 : value(WvDid::KDID_FaderLvl, chid);
        if (level >= threshold)
            m_faderStarted[chid] = true;
        else
            m_faderStopped[chid] = true;
    }
    updateGpioOutLevels();
    refreshUserKeyLeds();
}

void ZHardSim::applyFaderStartEdges(uint channelId)
{
    const bool started = m_faderStarted.value(quint16(channelId), false);
    const bool stopped = m_faderStopped.value(quint16(channelId), false);
    for (int i = 0; i < kGpioOutCount; ++i) {
        const ZKeyFuncRecord r = gpioOutRecord(i);
        if (r.p1 != channelId)
            continue;
        if (r.func == kFaderStartStop) {
            int level = 0;
            if (r.p3 == 1)
                level = stopped ? 0 : (started ? 1 : 0);
            else if (r.p3 == 0)
                level = stopped ? 1 : 0;
            else
                continue;
            if (level != m_gpioOutLevel[i]) {
                m_gpioOutLevel[i] = level;
                refreshUserKeyLeds();
            }
        } else if ((r.func == kFaderStart && started) || (r.func == kFaderStop && stopped)) {
            if (r.p3 > 1)
                continue;
            m_gpioOutCounter[i] = pulseTicks(r.p2);
            m_gpioOutLevel[i] = r.p3 == 1 ? 1 : 0;
            refreshUserKeyLeds();
        }
    }
    for (auto it = m_faderStarted.begin(); it != m_faderStarted.end(); ++it)
        it.value() = false;
    for (auto it = m_faderStopped.begin(); it != m_faderStopped.end(); ++it)
        it.value() = false;
}

void ZHardSim::faderLevelEdge(quint16 channelId, int newLevel, int oldLevel)
{
    if (on(WvDid::KDID_MuteSw, channelId) || !m_faderStarted.contains(channelId))
        return;
    const int t = faderStartLevel();
    if (oldLevel < t && t <= newLevel)
        m_faderStarted[channelId] = true;
    else if (newLevel < t && t <= oldLevel)
        m_faderStopped[channelId] = true;
    else
        return;
    applyFaderStartEdges(channelId);
}

void ZHardSim::muteEdge(quint16 channelId, int newMute, int oldMute)
{
    if (m_faderStarted.contains(channelId)) {
        const int t = faderStartLevel();
        const int level = value(WvDid::KDID_FaderLvl, channelId);
        const int a = newMute != 0 ? 0 : level;
        const int b = oldMute != 0 ? 0 : level;
        bool edge = true;
        if (b < t && t <= a)
            m_faderStarted[channelId] = true;
        else if ((a < t && t < b) || (a == t && t < b))
            m_faderStopped[channelId] = true;
        else
            edge = false;
        if (edge)
            applyFaderStartEdges(channelId);
    }
    updateGpioOutLevels();
    refreshUserKeyLeds();
}

void ZHardSim::resetAutoMixerParams()
{
    store1AndAnnounce(WvDid::KDID_AutoMixerSw, 0, 0);
    store1AndAnnounce(WvDid::KDID_AutoMixerTopPriority, 0, 0);
    store1AndAnnounce(WvDid::KDID_AutoMixerTopPriorityGroup, 0, 0);
    for (quint16 g = 0; g < 4; ++g) {
        store1AndAnnounce(WvDid::KDID_AutoMixerGroupSw, g, 1);
        store1AndAnnounce(WvDid::KDID_AutoMixerGroupPriority, g, 0);
        store1AndAnnounce(WvDid::KDID_AutoMixerGroupBPF, g, 0);
        store1AndAnnounce(WvDid::KDID_AutoMixerGroupReleaseTime, g, 59);
        store1AndAnnounce(WvDid::KDID_AutoMixerGroupBPFSw, g, 0);
    }
    for (quint16 ch = 0; ch < 16; ++ch) {
        store1AndAnnounce(WvDid::KDID_AutoMixerChGroup, ch, 1);
        store1AndAnnounce(WvDid::KDID_AutoMixerChPriority, ch, 0);
        store1AndAnnounce(WvDid::KDID_AutoMixerChWeight, ch, 0);
    }
}

// Every stored bank change arrives here, queued, after the store that made it.
void ZHardSim::slot_hook_insert_value(uint arg_did, int arg_new_value, int arg_old_value)
{
    if (m_hooksQueued > 0)
        --m_hooksQueued;
    if (hookReaction(quint16(arg_did >> 16), quint16(arg_did), arg_new_value, arg_old_value))
        m_hookRefreshDue = true;
    // A later store of the same run is still queued: its delivery refreshes.
    if (m_hooksQueued > 0 || !m_hookRefreshDue)
        return;
    m_hookRefreshDue = false;
    updateGpioOutLevels();
    refreshUserKeyLeds();
}

bool ZHardSim::hookReaction(quint16 group, quint16 index, int newValue, int oldValue)
{
    switch (group) {
    case WvDid::KDID_FaderLvl:
        faderLevelEdge(index, newValue, oldValue);
        return false;
    case WvDid::KDID_MuteSw:
        muteEdge(index, newValue, oldValue);
        return false;
    case WvDid::KDID_UserKeyAsign:
        if (index <= 17)
            userKeyAssignmentChanged(index);
        return false;
    case WvDid::KDID_ExtUserKeyAsign:
        if (index < kUserKeyCount - 18)
            userKeyAssignmentChanged(index + 18);
        return false;
    case WvDid::KDID_UserKeyColorSetting:
        userKeyColourChanged(index, newValue);
        return false;
    case WvDid::KDID_GPIOutAsign:
        if (index <= 7)
            m_gpioOutCounter[index] = 0;
        return true;
    case WvDid::KDID_MountedExDanteGPIOOutAssign:
        if (index <= 31)
            m_gpioOutCounter[8 + index] = 0;
        return true;
    default:
        return true;
    }
}
