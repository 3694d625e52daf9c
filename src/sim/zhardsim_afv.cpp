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

struct AfvModule
{
    bool enabled;
    quint8 port;
    qint32 channelId;
    qint32 wait;
    qint32 rise;
    qint32 onTime;
    qint32 hold;
    qint32 fall;
    quint16 onLevel;
    quint16 offLevel;
    float riseStep;
    float fallStep;
    float riseValue;
    float fallValue;
    qint32 riseTotal;
    qint32 fallTotal;
    qint32 riseSoft;
    qint32 fallSoft;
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

void loadRise(uint position)
{
    AfvModule& m = s_afv[position];
    m.riseTotal = setting(kParmAFVRiseTime, position) * 2;
    m.rise = stepsOf(m.riseTotal);
    m.riseSoft = 0;
    m.onLevel = levelSetting(kParmAFVOnLevel, position);
    m.riseValue = currentFaderCoefficient(position);
    const float difference = coefficientOf(m.onLevel) - m.riseValue;
    m.riseStep = m.rise != 0 ? difference / float(m.rise) : difference;
}

void enterOn(uint position)
{
    AFV_SetModuleStatus(position, kOn);
    s_afv[position].onTime = setting(kParmAFVMaxTime, position) * 2;
}

void riseStep(uint position)
{
    AfvModule& m = s_afv[position];
    const float s = m.riseStep;
    const float target = coefficientOf(m.onLevel);
    bool finish = false;
    if (m.rise <= 0) {
        ++m.riseSoft;
        if (s < 0 && m.riseSoft <= 2) {
            writeCoefficient(position, m.riseValue + s * (m.riseSoft == 1 ? 0.5f : 0.875f));
            return;
        }
        finish = true;
    } else {
        const qint32 before = m.rise;
        --m.rise;
        if (m.rise == 0) {
            m.riseSoft = 1;
            if (s < 0) {
                writeCoefficient(position, m.riseValue + s * 0.5f);
                return;
            }
            finish = true;
        } else {
            ++m.riseSoft;
            if (s > 0 && m.riseSoft <= 2) {
                // The soft start does not use up a step.
                m.rise = before;
                writeCoefficient(position, m.riseValue + s * (m.riseSoft == 1 ? 0.125f : 0.5f));
                return;
            }
            float v = m.riseValue + s;
            if (s > 0)
                v = qMin(v, target);
            else if (s < 0)
                v = qMax(v, target);
            writeCoefficient(position, v);
            m.riseValue = v;
            return;
        }
    }
    if (finish) {
        const float c = currentFaderCoefficient(position);
        if ((s > 0 && c < target) || (s < 0 && c > target))
            writeLevel(position, m.onLevel);
        enterOn(position);
    }
}

void fallStep(uint position)
{
    AfvModule& m = s_afv[position];
    const float s = m.fallStep;
    const float target = coefficientOf(m.offLevel);
    if (m.fall <= 0) {
        ++m.fallSoft;
        if (s < 0 && m.fallSoft <= 2) {
            writeCoefficient(position, m.fallValue + s * (m.fallSoft == 1 ? 0.5f : 0.875f));
            return;
        }
    } else {
        --m.fall;
        if (m.fall == 0) {
            m.fallSoft = 1;
            if (s < 0) {
                writeCoefficient(position, m.fallValue + s * 0.5f);
                return;
            }
        } else {
            m.fallSoft += 2;
            if (s > 0 && m.fallSoft <= 2) {
                writeCoefficient(position, m.fallValue + s * 0.5f);
                return;
            }
            float v = m.fallValue + s;
            if (s > 0)
                v = qMin(v, target);
            else if (s < 0)
                v = qMax(v, target);
            writeCoefficient(position, v);
            m.fallValue = v;
            return;
        }
    }
    const float c = currentFaderCoefficient(position);
    if ((s > 0 && c < target) || (s < 0 && c > target))
        writeLevel(position, m.offLevel);
    AFV_SetModuleStatus(position, kIdle);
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
    m.fallTotal = setting(kParmAFVFallTime, position) * 2;
    m.fallSoft = 0;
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
    m.fallTotal = setting(kParmAFVFallTime, position) * 2;
    m.fall = (m.fallTotal == 2 || m.fallTotal < 1) ? m.fallTotal : m.fallTotal - 2;
    m.fallSoft = 0;
    m.offLevel = levelSetting(kParmAFVOffLevel, position);
    m.fallValue = currentFaderCoefficient(position);
    const float difference = coefficientOf(m.offLevel) - m.fallValue;
    m.fallStep = m.fall != 0 ? difference / float(m.fall) : difference;
}

void AFV_ResetModule(uint position)
{
    if (!validPosition(position))
        return;
    AFV_SetModuleStatus(position, kIdle);
    AfvModule& m = s_afv[position];
    m.wait = m.rise = m.onTime = m.hold = m.fall = 0;
    m.onLevel = m.offLevel = 0;
    m.riseStep = m.fallStep = m.riseValue = m.fallValue = 0.0f;
    m.riseTotal = m.fallTotal = m.riseSoft = m.fallSoft = 0;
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
            riseStep(p);
            break;
        case kHolding:
            if (m.hold > 0)
                --m.hold;
            if (m.hold == 0)
                AFV_StartFall(p);
            break;
        case kFalling:
            fallStep(p);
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
