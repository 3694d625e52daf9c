// Audio follow video: the engine that moves faders after their trigger ports.
// One record per channel of the module table (positions 0-76), stepped every
// 50 ms; the fades run on the fader law's linear gain coefficient.
#include "sim/zhardsim.h"

#include "sim/consoleparm.h"
#include "sim/consoleroutines.h"

#include <QDebug>

namespace {

constexpr int kAfvChannels = 77;
constexpr int kStatusPairsPerList = 25;

enum AfvStatus { kIdle = 0, kWaiting = 1, kRising = 2, kOn = 3, kHolding = 4, kFalling = 5 };

// One fade (rise or fall): remaining steps, total cycles, soft steps taken, the
// coefficient change per step and the coefficient reached by the last full step.
struct AfvFade
{
    qint32 counter;
    qint32 total;
    qint32 soft;
    float step;
    float value;
};

struct AfvModule
{
    bool enabled;
    quint8 port;
    qint32 channelId;
    qint32 wait;
    qint32 onTime;
    qint32 hold;
    quint16 onLevel;
    quint16 offLevel;
    AfvFade rise;
    AfvFade fall;
    qint32 status;
    bool statusChanged;
    quint16 lastLevel;
};

AfvModule s_afv[kAfvChannels] = {};
bool s_afvActive = false;
int s_afvStatusWrites = 0;

bool validPosition(uint position)
{
    return position < uint(kAfvChannels);
}

int setting(int number, uint position)
{
    return GetParmValue(number, position);
}

quint16 levelSetting(int number, uint position)
{
    return quint16(qBound(0, setting(number, position), kFaderLawSize - 1));
}

float coefficientOf(int level)
{
    return ConvFaderParmIndextoCoeff(uint(qBound(0, level, kFaderLawSize - 1)));
}

float currentFaderCoefficient(uint position)
{
    return coefficientOf(GetParmValue(kParmModuleFaderLvl, position));
}

void writeLevel(uint position, int level)
{
    AfvModule& m = s_afv[position];
    hardsim_setFaderLevel(m.channelId, level);
    m.lastLevel = quint16(level);
}

void writeCoefficient(uint position, float v)
{
    writeLevel(position, ConvFaderCoefftoParmIndex(v));
}

// Counter of a fade: two cycles per unit, the soft steps take two of them.
qint32 stepsOf(qint32 total)
{
    return total > 2 ? total - 2 : total;
}

// Starts a fade from the current fader towards `level`.
void loadFade(uint position, AfvFade& f, qint32 counter, quint16 level)
{
    f.counter = counter;
    f.soft = 0;
    f.value = currentFaderCoefficient(position);
    const float difference = coefficientOf(level) - f.value;
    f.step = f.counter != 0 ? difference / float(f.counter) : difference;
}

void loadRise(uint position)
{
    AfvModule& m = s_afv[position];
    m.rise.total = setting(kParmAFVRiseTime, position) * 2;
    m.onLevel = levelSetting(kParmAFVOnLevel, position);
    loadFade(position, m.rise, stepsOf(m.rise.total), m.onLevel);
}

void enterOn(uint position)
{
    AFV_SetModuleStatus(position, kOn);
    s_afv[position].onTime = setting(kParmAFVMaxTime, position) * 2;
}

// One cycle of a fade; true when it has finished at `level`. An upward rise starts
// with soft steps of 1/8 and 1/2 a step that do not use up a step; an upward fall
// makes one soft step of 1/2 that does; a downward fade lands with 1/2 and 7/8.
bool fadeStep(uint position, AfvFade& f, quint16 level, bool fall)
{
    const float s = f.step;
    const float target = coefficientOf(level);
    if (f.counter <= 0) {
        ++f.soft;
        if (s < 0 && f.soft <= 2) {
            writeCoefficient(position, f.value + s * (f.soft == 1 ? 0.5f : 0.875f));
            return false;
        }
    } else {
        const qint32 before = f.counter;
        --f.counter;
        if (f.counter == 0) {
            f.soft = 1;
            if (s < 0) {
                writeCoefficient(position, f.value + s * 0.5f);
                return false;
            }
        } else {
            f.soft += fall ? 2 : 1;
            if (s > 0 && f.soft <= 2) {
                if (!fall)
                    f.counter = before;
                writeCoefficient(position, f.value + s * (fall || f.soft == 2 ? 0.5f : 0.125f));
                return false;
            }
            float v = f.value + s;
            if (s > 0)
                v = qMin(v, target);
            else if (s < 0)
                v = qMax(v, target);
            writeCoefficient(position, v);
            f.value = v;
            return false;
        }
    }
    const float c = currentFaderCoefficient(position);
    if ((s > 0 && c < target) || (s < 0 && c > target))
        writeLevel(position, level);
    return true;
}

void reportStatuses()
{
    if (s_afvStatusWrites == 0)
        return;
    s_afvStatusWrites = 0;
    quint16 list[2 * kStatusPairsPerList];
    int pairs = 0;
    for (int p = 0; p < kAfvChannels; ++p) {
        AfvModule& m = s_afv[p];
        if (!m.statusChanged)
            continue;
        m.statusChanged = false;
        list[2 * pairs] = quint16(m.channelId);
        list[2 * pairs + 1] = quint16(m.status);
        if (++pairs == kStatusPairsPerList) {
            hardsim_setAfvStatusList(list);
            pairs = 0;
        }
    }
    if (pairs > 0) {
        for (int i = pairs; i < kStatusPairsPerList; ++i)
            list[2 * i] = list[2 * i + 1] = 0xFFFF;
        hardsim_setAfvStatusList(list);
    }
}

// Maps a channel id of a `_stab` entry point to its position; logs and
// refuses ids outside the module table.
bool stabPosition(const char* name, int line, int channelId, uint& position)
{
    if (channelId < 0 || !RangeTableIdToIndex(kModuleRangeTable, channelId, &position)) {
        qDebug() << name << line << "ERROR";
        return false;
    }
    return validPosition(position);
}

} // namespace

void afvInitialize(bool clearTable)
{
    AFV_Initialize(clearTable);
}

void AFV_Initialize(bool clearTable)
{
    s_afvActive = GetParmSw(kParmAFVMasterEnable, 0);
    AFV_InitModules(clearTable);
}

void AFV_InitModules(bool clearTable)
{
    if (clearTable) {
        for (AfvModule& m : s_afv)
            m = AfvModule {};
        s_afvStatusWrites = 0;
    }
    for (uint p = 0; p < uint(kAfvChannels); ++p) {
        if (clearTable) {
            uint id = 0xFFFF;
            RangeTableIndexToId(kModuleRangeTable, p, &id);
            s_afv[p].channelId = qint32(id);
        }
        AFV_SetModuleEnable(p, GetParmSw(kParmAFVModuleEnable, p));
        const int port = setting(kParmAFVPortNum, p);
        s_afv[p].port = quint8(port);
        if (IsStereoLinkedLch(int(p)))
            AFV_SetModuleGpioPort(p, port);
    }
}

void AFV_SetModuleEnable(uint position, bool enable)
{
    for (uint p = position; validPosition(p); ++p) {
        AfvModule& m = s_afv[p];
        m.enabled = enable;
        if (m.status != kIdle && !enable)
            AFV_ResetModule(p);
        if (m.status == kIdle && enable && GetParmSw(kParmAFVModuleTest, p))
            enterOn(p);
        if (!IsStereoLinkedLch(int(p)))
            break;
    }
}

void AFV_SetModuleGpioPort(uint position, int port)
{
    for (uint p = position; validPosition(p); ++p) {
        s_afv[p].port = quint8(port);
        if (!IsStereoLinkedLch(int(p)))
            break;
    }
}

void AFV_SetModuleStatus(uint position, int status)
{
    if (!validPosition(position))
        return;
    ++s_afvStatusWrites;
    AfvModule& m = s_afv[position];
    m.status = status;
    m.statusChanged = true;
    SetParmValue(kParmAFVModuleStatus, position, status);
}

void AFV_OnEventHandler(uint position)
{
    if (!validPosition(position) || !s_afv[position].enabled)
        return;
    AfvModule& m = s_afv[position];
    switch (m.status) {
    case kHolding:
        enterOn(position);
        return;
    case kFalling:
        AFV_SetModuleStatus(position, kRising);
        m.wait = 0;
        break;
    case kIdle:
        AFV_SetModuleStatus(position, kWaiting);
        m.wait = setting(kParmAFVWaitTime, position) * 2;
        break;
    default:
        return;
    }
    m.onTime = setting(kParmAFVMaxTime, position) * 2;
    m.hold = setting(kParmAFVHoldTime, position) * 2;
    m.fall.total = setting(kParmAFVFallTime, position) * 2;
    m.fall.soft = 0;
    m.offLevel = levelSetting(kParmAFVOffLevel, position);
    loadRise(position);
}

void AFV_OffEventHandler(uint position)
{
    if (!validPosition(position) || !s_afv[position].enabled)
        return;
    AfvModule& m = s_afv[position];
    switch (m.status) {
    case kWaiting:
        AFV_ResetModule(position);
        break;
    case kRising:
    case kHolding:
        AFV_StartFall(position);
        break;
    case kOn:
        m.onTime = 0;
        AFV_SetModuleStatus(position, kHolding);
        m.hold = setting(kParmAFVHoldTime, position) * 2;
        break;
    default:
        break;
    }
}

void AFV_OnEventHandler_byPort(int port)
{
    if (!GetParmSw(kParmAFVMasterEnable, 0))
        return;
    for (uint p = 0; p < uint(kAfvChannels); ++p) {
        if (!IsStereoLinkedRch(int(p)) && s_afv[p].port == port)
            AFV_OnEventHandler(p);
    }
}

void AFV_OffEventHandler_byPort(int port)
{
    if (!GetParmSw(kParmAFVMasterEnable, 0))
        return;
    for (uint p = 0; p < uint(kAfvChannels); ++p) {
        if (IsStereoLinkedRch(int(p)) || s_afv[p].port != port)
            continue;
        // A channel on its test switch stays on whatever its port does.
        if (GetParmSw(kParmAFVModuleTest, p))
            continue;
        AFV_OffEventHandler(p);
    }
}

void AFV_StartFall(uint position)
{
    if (!validPosition(position))
        return;
    AfvModule& m = s_afv[position];
    AFV_SetModuleStatus(position, kFalling);
    m.fall.total = setting(kParmAFVFallTime, position) * 2;
    m.offLevel = levelSetting(kParmAFVOffLevel, position);
    const qint32 total = m.fall.total;
    loadFade(position, m.fall, (total == 2 || total < 1) ? total : total - 2, m.offLevel);
}

void AFV_ResetModule(uint position)
{
    if (!validPosition(position))
        return;
    AFV_SetModuleStatus(position, kIdle);
    AfvModule& m = s_afv[position];
    m.wait = m.onTime = m.hold = 0;
    m.onLevel = m.offLevel = 0;
    m.rise = AfvFade {};
    m.fall = AfvFade {};
    m.lastLevel = 0;
}

void AFV_CycleProcess()
{
    if (!GetParmSw(kParmAFVMasterEnable, 0)) {
        if (s_afvActive) {
            for (uint p = 0; p < uint(kAfvChannels); ++p)
                AFV_ResetModule(p);
        }
        s_afvActive = false;
        return;
    }
    for (uint p = 0; p < uint(kAfvChannels); ++p) {
        AfvModule& m = s_afv[p];
        if (!m.enabled || IsStereoLinkedRch(int(p)))
            continue;
        switch (m.status) {
        case kWaiting:
            if (m.wait > 0)
                --m.wait;
            if (m.wait == 0) {
                AFV_SetModuleStatus(p, kRising);
                loadRise(p);
            }
            break;
        case kRising:
            if (fadeStep(p, m.rise, m.onLevel, false))
                enterOn(p);
            break;
        case kHolding:
            if (m.hold > 0)
                --m.hold;
            if (m.hold == 0)
                AFV_StartFall(p);
            break;
        case kFalling:
            if (fadeStep(p, m.fall, m.offLevel, true))
                AFV_SetModuleStatus(p, kIdle);
            break;
        default:
            break;
        }
    }
    s_afvActive = true;
    reportStatuses();
}

void AFV_OnEventHandler_byCH_stab(int channelId)
{
    uint p = 0;
    if (stabPosition("AFV_OnEventHandler_byCH_stab", 2716, channelId, p))
        AFV_OnEventHandler(p);
}

void AFV_OffEventHandler_byCH_stab(int channelId)
{
    uint p = 0;
    if (stabPosition("AFV_OffEventHandler_byCH_stab", 2727, channelId, p))
        AFV_OffEventHandler(p);
}

void AFV_SetModuleEnable_stab(int channelId, bool enable)
{
    uint p = 0;
    if (stabPosition("AFV_SetModuleEnable_stab", 2738, channelId, p))
        AFV_SetModuleEnable(p, enable);
}

void AFV_SetModuleGpioPort_stab(int channelId, int port)
{
    uint p = 0;
    if (stabPosition("AFV_SetModuleGpioPort_stab", 2749, channelId, p))
        AFV_SetModuleGpioPort(p, port);
}

void ZHardSim::runAfvCycle()
{
    if (m_active)
        AFV_CycleProcess();
}

void ZHardSim::afv_tirgger_source_emulation(int port, bool on)
{
    qDebug() << "afv_tirgger_source_emulation" << port << (on ? "true" : "false");
    if (on)
        AFV_OnEventHandler_byPort(port);
    else
        AFV_OffEventHandler_byPort(port);
}
