// Talkback: switch and target handling and the console's post-processing.
#include "sim/zhardsim.h"

#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "sim/consoleparm.h"
#include "sim/consoleroutines.h"
#include "sim/simbank.h"

#include <QDebug>

namespace {

using SimBank::on;

// Non-bus targets the switch and the selected-targets key reach, in this order.
constexpr quint16 kNonBusTargets[] = {1024, 3856, 3857, 3872, 3873};

constexpr int kTargetPositions = 35;
constexpr uint kSelectedKeyPosition = 23; // target 3840
constexpr uint kMonitor1Position = 27;    // target 3856
constexpr uint kMonitor2Position = 28;    // target 3857
constexpr uint kBusPositions = 23;        // MIX 1-22, MAIN

// Console user-key function codes of the assignment records.
constexpr quint32 kCodeLedIndication = 16;
constexpr quint32 kCodeTalkback = 18;
constexpr quint32 kCodeReturnTalkback = 22;

// Positions of 3840-3843, 3858-3859 and 3874-3888 take no part in the target pass.
bool skippedPosition(uint p)
{
    return (p >= 23 && p <= 26) || p == 29 || p == 30 || p >= 33;
}

int talkbackState(int number, uint position)
{
    return GetParmValue(number, position);
}

// Stores, announces, then announces once more as the console does.
void setTwice(int number, uint position, int value)
{
    SetParmValue(number, position, value);
    uint id = 0;
    if (number == kParmTBDimmerSw && RangeTableIndexToId(kBusRangeTable, position, &id))
        hardsim_announce(quint32(WvDid::KDID_TBDimmerSw) << 16 | id);
    else if (number == kParmTBDimSwForMon)
        hardsim_announce(quint32(WvDid::KDID_TBDimSwForMon) << 16 | position);
}

void keyLedsForTarget(quint32 code, int targetId, bool on)
{
    for (int key = 0; key <= 17; ++key) {
        const ZKeyFuncRecord r = ZHardSim::userKeyRecord(key);
        if (r.func == code && r.p1 == quint32(targetId))
            hardsim_setUserKeyLed(key + 9, on ? 1 : 0);
    }
}

} // namespace

// A talkback target written by the application; linked MIX pairs and the
// selected-targets key carry it on.
void ZHardSim::dispatcher_tbTarget(uint targetId, uint value)
{
    if (targetId >= 768 && targetId <= 788 && on(WvDid::KDID_Link, int(targetId))) {
        store1AndAnnounce(WvDid::KDID_TBTargetAsgn, quint16(targetId + 1), int(value));
        return;
    }
    if (targetId != 3840)
        return;
    qDebug() << "dispatcher_tbTarget" << 441 << "value" << value;
    setTalkbackTargets(WvDid::KDID_TBSelectedAsgn, WvDid::KDID_TBSelectedAsgn, "dispatcher_tbTarget", 446,
                       value);
}

// Every MIX whose flag is set becomes a target (with its linked partner), then
// every non-bus target whose flag is set.
void ZHardSim::setTalkbackTargets(int mixFlag, int otherFlag, const char* routine, int line, uint value)
{
    for (uint i = 768; i <= 789; ++i) {
        if (!on(mixFlag, int(i)))
            continue;
        qDebug() << routine << line;
        store1AndAnnounce(WvDid::KDID_TBTargetAsgn, quint16(i), int(value));
        if (on(WvDid::KDID_Link, int(i))) {
            store1AndAnnounce(WvDid::KDID_TBTargetAsgn, quint16(i + 1), int(value));
            ++i;
        }
    }
    for (quint16 id : kNonBusTargets)
        if (on(otherFlag, id))
            store1AndAnnounce(WvDid::KDID_TBTargetAsgn, id, int(value));
}

void ZHardSim::dispatcher_tbSw(uint, uint value)
{
    qDebug() << "dispatcher_tbSw" << 474 << "value" << value;
    setTalkbackTargets(WvDid::KDID_TBAsgn, WvDid::KDID_TBKeyAsgnExt, "dispatcher_tbSw", 482, value);
    if (on(WvDid::KDID_TBKeyAsgnExt, 3840)) {
        store1AndAnnounce(WvDid::KDID_TBTargetAsgn, 3840, int(value));
        dispatcher_tbTarget(3840, value);
    }
}

// The data manager has already cleared the targets and switched talkback off.
void ZHardSim::onTalkbackReset()
{
}

int TalkBackPostProcess_CStab(int didGroup, int didIndex)
{
    const int number = KvDidBank::parameterId(didGroup);
    uint position = 0;
    if (number > 800 || !ParmPositionFromIndex(number, didIndex, &position)) {
        consoleLookupError("TalkBackPostProcess_CStab", 364);
        return 0;
    }
    return TalkBackPostProcess(number, position);
}

void TalkBackAssignFollow(int number, uint position, int depth)
{
    if (depth >= 2)
        return;
    if (number == kParmTBSw) {
        const int h = talkbackState(kParmTBSw, 0);
        for (uint p = 0; p < uint(kTargetPositions); ++p) {
            if (p < kSelectedKeyPosition) {
                if (GetParmSw(kParmTBAsgn, p))
                    SetParmValue(kParmTBTargetAsgn, p, h);
                continue;
            }
            if (GetParmSw(kParmTBKeyAsgnExt, p - kSelectedKeyPosition))
                SetParmValue(kParmTBTargetAsgn, p, h);
            if (p == kSelectedKeyPosition)
                TalkBackAssignFollow(kParmTBTargetAsgn, p, depth + 1);
        }
    } else if (number == kParmTBTargetAsgn && position == kSelectedKeyPosition) {
        const int l = talkbackState(kParmTBTargetAsgn, kSelectedKeyPosition);
        for (uint p = 0; p < uint(kTargetPositions); ++p)
            if (GetParmSw(kParmTBSelectedAsgn, p))
                SetParmValue(kParmTBTargetAsgn, p, l);
    }
}

int TalkBackPostProcess(int number, uint position)
{
    TalkBackAssignFollow(number, position, 0);

    // Where the talkback microphone stands against the monitors.
    const int m1 = GetParmValue(kParmMonitor1Location, 0);
    const int m2 = GetParmValue(kParmMonitor2Location, 0);
    const int t = GetParmValue(kParmTB1Location, 0);
    int code = 0;
    if (t != 0 && m1 == t && m2 == t)
        code = 3;
    else if (t != 0 && m1 == t)
        code = 1;
    else if (t != 0 && m2 == t)
        code = 2;
    else if (m1 != 0 && m1 == m2)
        code = 4;

    int state[kTargetPositions] = {};
    int monitor1Bits = 0;
    int monitor2Bits = 0;
    int result = 0;
    bool anyActive = false;
    for (uint p = 0; p < uint(kTargetPositions); ++p) {
        state[p] = talkbackState(kParmTBTargetAsgn, p);
        if (skippedPosition(p) || state[p] == 0)
            continue;
        anyActive = true;
        result = state[p];
        if (p < kBusPositions)
            setTwice(kParmTBDimmerSw, p, 1);
        const bool toMonitor1 = p == kMonitor1Position;
        const bool toMonitor2 = p == kMonitor2Position;
        switch (code) {
        case 0:
            monitor1Bits |= toMonitor1 ? 2 : 0;
            monitor2Bits |= toMonitor2 ? 2 : 0;
            break;
        case 1:
            monitor1Bits |= 1;
            monitor2Bits |= toMonitor2 ? 2 : 0;
            break;
        case 2:
            monitor1Bits |= toMonitor1 ? 2 : 0;
            monitor2Bits |= 1;
            break;
        case 3:
            monitor1Bits |= 1;
            monitor2Bits |= 1;
            break;
        default: // both monitors together, away from the microphone
            if (toMonitor1) {
                monitor1Bits |= 2;
                monitor2Bits |= 1;
            } else if (toMonitor2) {
                monitor1Bits |= 1;
                monitor2Bits |= 2;
            }
            break;
        }
    }
    if (anyActive) {
        bool stored = false;
        if (monitor1Bits != 0) {
            setTwice(kParmTBDimSwForMon, 0, (monitor1Bits & 1) ? 1 : 2);
            stored = true;
        }
        if (monitor2Bits != 0) {
            setTwice(kParmTBDimSwForMon, 1, (monitor2Bits & 1) ? 1 : 2);
            stored = true;
        }
        if (stored)
            UserKeyFuncLedSetUp_MonDimStatus();
    }
    for (uint p = 0; p < kBusPositions; ++p)
        if (state[p] == 0)
            setTwice(kParmTBDimmerSw, p, 0);
    bool cleared = false;
    if (monitor1Bits == 0) {
        setTwice(kParmTBDimSwForMon, 0, 0);
        cleared = true;
    }
    if (monitor2Bits == 0) {
        setTwice(kParmTBDimSwForMon, 1, 0);
        cleared = true;
    }
    if (cleared)
        UserKeyFuncLedSetUp_MonDimStatus();
    for (uint p = 0; p < uint(kTargetPositions); ++p) {
        uint id = 0;
        if (RangeTableIndexToId(kTalkbackTargetTable, p, &id))
            UserKeyFuncLedSetUp_TBTarget(int(id), state[p] != 0);
    }
    return result;
}

void UserKeyFuncLedSetUp_TBTarget(int targetId, bool on)
{
    keyLedsForTarget(kCodeTalkback, targetId, on);
}

void UserKeyFuncLedSetUp_RTBTarget(int targetId, bool on)
{
    keyLedsForTarget(kCodeReturnTalkback, targetId, on);
}

void UserKeyFuncLedSetUp_MonDimStatus()
{
    const bool d0 = GetParmSw(kParmTBDimSwForMon, 0);
    const bool d1 = GetParmSw(kParmTBDimSwForMon, 1);
    const bool md1 = GetParmSw(kParmMonitorDimmerSw, 0);
    const bool md2 = GetParmSw(kParmMonitor2DimmerSw, 0);
    for (int key = 0; key < ZHardSim::kUserKeyCount; ++key) {
        const ZKeyFuncRecord r = ZHardSim::userKeyRecord(key);
        if (r.func != kCodeLedIndication || r.p1 != 3)
            continue;
        int led = -1;
        switch (r.p2) {
        case 0: led = d0; break;
        case 1: led = d1; break;
        case 2: led = d0 || md1; break;
        case 3: led = d1 || md2; break;
        case 4: led = d0 || d1; break;
        case 255: led = d0 || d1 || md1 || md2; break;
        default: break;
        }
        if (led >= 0)
            hardsim_setUserKeyLed(key + 9, led);
    }
}
