// Console parameter numbers and flat positions turned into bank operations.
#include "sim/consoleparm.h"

#include "app/processobjects.h"
#include "did/firmwareparams.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "sim/zhardsim.h"
#include "did/didaddress.h"

#include <QDebug>

const ParamRange kModuleRangeTable[] = {
    {0, 47}, {256, 257}, {512, 515}, {768, 789}, {1024, 1024}, {1536, 1543}, {-1, -1}};
const ParamRange kTalkbackTargetTable[] = {
    {768, 789}, {1024, 1024}, {3840, 3843}, {3856, 3859}, {3872, 3874}, {3888, 3888}, {-1, -1}};
const ParamRange kTalkbackKeyExtTable[] = {
    {3840, 3843}, {3856, 3859}, {3872, 3874}, {3888, 3888}, {-1, -1}};
const ParamRange kBusRangeTable[] = {{768, 789}, {1024, 1024}, {-1, -1}};

namespace {

inline bool isTerminator(const ParamRange& r)
{
    return r.first == -1 && r.last == -1;
}

constexpr auto& A = DidAddress::address;

const ParamRange kSingleRange[] = {{0, 0}, {-1, -1}};

// The ranges the console-side routines address their parameters by. The bank's
// firmware descriptors carry wider tables for some of these numbers (MAIN R and
// further talkback outputs); the console's positions follow these.
bool consoleRanges(int number, const ParamRange*& ranges)
{
    switch (number) {
    case kParmModuleFaderLvl:
        ranges = kModuleRangeTable;
        return true;
    case kParmTBTargetAsgn:
    case kParmTBSelectedAsgn:
        ranges = kTalkbackTargetTable;
        return true;
    case kParmTBKeyAsgnExt:
        ranges = kTalkbackKeyExtTable;
        return true;
    case kParmTBAsgn:
    case kParmTBDimmerSw:
        ranges = kBusRangeTable;
        return true;
    case kParmTBSw:
    case kParmMonitorDimmerSw:
    case kParmMonitor2DimmerSw:
    case kParmMonitor1Location:
    case kParmMonitor2Location:
    case 375:
    case kParmTB1Location:
    case kParmTB2Location:
        ranges = kSingleRange;
        return true;
    case kParmTBDimSwForMon:
        ranges = nullptr; // position = index
        return true;
    default:
        if (number >= kParmAFVMasterEnable && number <= kParmAFVModuleStatus) {
            ranges = kModuleRangeTable;
            return true;
        }
        return false;
    }
}

// Group and DID index of a parameter at a position; false when the position
// lies outside the parameter's ranges.
bool parmAddress(int number, uint position, quint16& group, int& index)
{
    group = KvDidBank::parameterGroup(number);
    const ParamRange* ranges = nullptr;
    if (!consoleRanges(number, ranges))
        return KvDidBank::didIndexFromPosition(number, int(position), index);
    if (!ranges) {
        index = int(position);
        return true;
    }
    uint id = 0xFFFF;
    const bool inside = RangeTableIndexToId(ranges, position, &id);
    index = int(id);
    return inside;
}

} // namespace

bool ParmPositionFromIndex(int number, int index, uint* position)
{
    if (!position)
        return false;
    const ParamRange* ranges = nullptr;
    if (!consoleRanges(number, ranges)) {
        int p = 0;
        if (!KvDidBank::positionFromDidIndex(number, p, index) || p < 0)
            return false;
        *position = uint(p);
        return true;
    }
    if (!ranges) {
        if (index < 0)
            return false;
        *position = uint(index);
        return true;
    }
    return RangeTableIdToIndex(ranges, index, position);
}

void consoleLookupError(const char* routine, int number)
{
    qDebug() << routine << number << "ERROR";
}

int GetParmValue(int number, uint position)
{
    quint16 group = 0;
    int index = 0;
    if (!g_didbank || !parmAddress(number, position, group, index))
        return 0;
    qint32 v = 0;
    g_didbank->value(A(group, quint32(index)), v);
    return v;
}

bool GetParmSw(int number, uint position)
{
    return GetParmValue(number, position) != 0;
}

int SetParmValue(int number, uint position, int value)
{
    if (number == kParmTBAsgnDSP || number == kParmModuleFaderLvlDisp || !g_didbank)
        return 0;
    quint16 group = 0;
    int index = 0;
    if (!parmAddress(number, position, group, index))
        index = int(position);
    const bool stored = g_didbank->setValue(group, quint16(index), value);
    hardsim_announce(A(group, quint32(index)));
    return stored ? 0 : -1;
}

bool RangeTableIndexToId(const ParamRange* table, uint position, uint* id)
{
    if (!table || !id)
        return false;
    *id = 0xFFFF;
    uint start = 0;
    for (const ParamRange* r = table; !isTerminator(*r); ++r) {
        const uint size = uint(r->last - r->first + 1);
        if (position >= start && position < start + size) {
            *id = uint(r->first) + (position - start);
            return true;
        }
        start += size;
    }
    return false;
}

bool RangeTableIdToIndex(const ParamRange* table, int id, uint* position)
{
    if (!table || !position)
        return false;
    uint before = 0;
    for (const ParamRange* r = table; !isTerminator(*r); ++r) {
        if (r->first <= id && id <= r->last) {
            *position = uint(id - r->first) + before;
            return true;
        }
        before += uint(r->last - r->first + 1);
    }
    return false;
}

bool IsStereoLinkedLch(int position)
{
    uint chid = 0xFFFF;
    if (!RangeTableIndexToId(kModuleRangeTable, uint(position), &chid))
        consoleLookupError("IsStereoLinkedLch", 161);
    if (chid >= 768 || !g_didbank)
        return false;
    qint32 v = 0;
    return g_didbank->value(A(WvDid::KDID_Link, chid), v) && v != 0;
}

bool IsStereoLinkedRch(int position)
{
    uint chid = 0xFFFF;
    if (!RangeTableIndexToId(kModuleRangeTable, uint(position), &chid))
        consoleLookupError("IsStereoLinkedRch", 173);
    // Channel 0 has no left partner.
    if (chid >= 768 || chid == 0 || !g_didbank)
        return false;
    qint32 v = 0;
    return g_didbank->value(A(WvDid::KDID_Link, chid - 1), v) && v != 0;
}

int hardsim_setAfvStatusList(const quint16 list[50])
{
    if (!list || !g_didbank)
        return 1;
    for (int i = 0; i < 25; ++i) {
        const quint16 chid = list[2 * i];
        if (chid == 0xFFFF)
            continue;
        if (g_didbank->setValue(WvDid::KDID_AFVModulestatus, chid, list[2 * i + 1]))
            hardsim_announce(A(WvDid::KDID_AFVModulestatus, chid));
    }
    return 1;
}
