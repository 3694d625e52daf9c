// setData: talkback, oscillator, monitors 1 and 2, solo, reference levels, automatic
// mixer, FX library names, sends on fader, locations (0xE300-0xE3A4).
#include "wvdatamanager.h"

#include <QDebug>

#include "data/didreadings.h"
#include "model/wvinputsource.h"
#include "names/kvautomixer.h"
#include "names/kvfxparams.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvmonitorsetting.h"
#include "settings/wvoscillatorsetting.h"
#include "settings/wvsolosetting.h"
#include "settings/wvtalkbacksetting.h"

namespace {
constexpr int kMixEntries = 22;
constexpr int kMainEntry = 22;
constexpr int kReturnTalkback = 0x1000;
constexpr int kFxNameSize = 17;
constexpr int kLocations = 2;
constexpr int kChannelLocations = 40;
constexpr int kLastChannelLink = 38;
constexpr int kStereoInFirst = 256;
constexpr int kFxReturnFirst = 512;
constexpr int kMixFirst = 768;
constexpr int kMixLinkFirst = 39;
constexpr int kLastMixLink = 20;
constexpr int kStereoInPosition = 40;
constexpr int kFxReturnPosition = 42;
constexpr int kMixPosition = 46;

// A bus as talkback and the oscillator address it: mix n (0x03nn) is entry n, the
// main bus (0x04nn) entry 22; -1 for anything else, also for a mix above 22.
int busEntry(int index)
{
    if (index >> 8 == 3)
        return (index & 0xFF) < kMixEntries ? index & 0xFF : -1;
    if (index >> 8 == 4)
        return kMainEntry;
    return -1;
}

using TalkbackFlag = void (WvTalkBackSetting::*)(bool);
struct SubCode
{
    int code;
    TalkbackFlag setter;
};

const SubCode kTargets[] = {
    {0xF00, &WvTalkBackSetting::setSelected}, {0xF10, &WvTalkBackSetting::setMon1},
    {0xF11, &WvTalkBackSetting::setMon2},     {0xF20, &WvTalkBackSetting::setExt1},
    {0xF21, &WvTalkBackSetting::setExt2},
};
const SubCode kReturnTargets[] = {
    {0x1F00, &WvTalkBackSetting::setRtbSelected}, {0x1F10, &WvTalkBackSetting::setRtbMon1},
    {0x1F11, &WvTalkBackSetting::setRtbMon2},     {0x1F20, &WvTalkBackSetting::setRtbExt},
    {0x1F30, &WvTalkBackSetting::setRtbSolo},
};
const SubCode kSelectedTargets[] = {
    {0xF10, &WvTalkBackSetting::setSelMon1}, {0xF11, &WvTalkBackSetting::setSelMon2},
    {0xF20, &WvTalkBackSetting::setSelExt1}, {0xF21, &WvTalkBackSetting::setSelExt2},
};
const SubCode kSelectedReturnTargets[] = {
    {0x1F10, &WvTalkBackSetting::setSelRtbMon1}, {0x1F11, &WvTalkBackSetting::setSelRtbMon2},
    {0x1F20, &WvTalkBackSetting::setSelRtbExt},  {0x1F30, &WvTalkBackSetting::setSelRtbSolo},
};
const SubCode kKeyTargets[] = {
    {0xF00, &WvTalkBackSetting::setTbSelected}, {0xF10, &WvTalkBackSetting::setTbMon1},
    {0xF11, &WvTalkBackSetting::setTbMon2},     {0xF20, &WvTalkBackSetting::setTbExt1},
    {0xF21, &WvTalkBackSetting::setTbExt2},
};

template <size_t N>
bool applySubCode(const SubCode (&table)[N], WvTalkBackSetting* talkBack, int code, bool on)
{
    for (const SubCode& row : table) {
        if (row.code == code) {
            (talkBack->*row.setter)(on);
            return true;
        }
    }
    return false;
}

void logTalkbackError(const char* key, int index, int32_t value)
{
    qDebug().noquote() << QStringLiteral("=== Error: %1 ===").arg(QLatin1String(key)) << Qt::hex << index << value;
}

// Monitor rows that write element 0 (monitor 1) or 1 (monitor 2) of a list.
using MonitorIntElement = int (WvMonitorSetting::*)(int, int);
using MonitorBoolElement = int (WvMonitorSetting::*)(int, bool);
struct MonitorIntRow
{
    quint16 did;
    int element;
    MonitorIntElement setter;
};
struct MonitorBoolRow
{
    quint16 did;
    int element;
    MonitorBoolElement setter;
};
const MonitorIntRow kMonitorIntRows[] = {
    {WvDid::KDID_MonitorSelect, 0, &WvMonitorSetting::setSelectAt},
    {WvDid::KDID_Monitor2Select, 1, &WvMonitorSetting::setSelectAt},
    {WvDid::KDID_MonitorSelectAdd, 0, &WvMonitorSetting::setMultiSelectAt},
    {WvDid::KDID_Monitor2SelectAdd, 1, &WvMonitorSetting::setMultiSelectAt},
    {WvDid::KDID_MonitorDimmerLevel, 0, &WvMonitorSetting::setDimmerLevelAt},
    {WvDid::KDID_Monitor2DimmerLevel, 1, &WvMonitorSetting::setDimmerLevelAt},
    {WvDid::KDID_MonitorDirOutLevel, 0, &WvMonitorSetting::setDirectOutLevelAt},
    {WvDid::KDID_Monitor2DirOutLevel, 1, &WvMonitorSetting::setDirectOutLevelAt},
};
const MonitorBoolRow kMonitorBoolRows[] = {
    {WvDid::KDID_MonitorMono, 0, &WvMonitorSetting::setMonoAt},
    {WvDid::KDID_Monitor2Mono, 1, &WvMonitorSetting::setMonoAt},
    {WvDid::KDID_MonitorDimmerSw, 0, &WvMonitorSetting::setDimmerAt},
    {WvDid::KDID_Monitor2DimmerSw, 1, &WvMonitorSetting::setDimmerAt},
    {WvDid::KDID_MonitorMuteSw, 0, &WvMonitorSetting::setMuteOnAt},
    {WvDid::KDID_Monitor2MuteSw, 1, &WvMonitorSetting::setMuteOnAt},
    {WvDid::KDID_MonitorAddMode, 0, &WvMonitorSetting::setMonAddAt},
    {WvDid::KDID_Monitor2AddMode, 1, &WvMonitorSetting::setMonAddAt},
    {WvDid::KDID_PFLtoMon1, 0, &WvMonitorSetting::setPflToMonAt},
    {WvDid::KDID_PFLtoMon2, 1, &WvMonitorSetting::setPflToMonAt},
    {WvDid::KDID_AFLtoMon1, 0, &WvMonitorSetting::setAflToMonAt},
    {WvDid::KDID_AFLtoMon2, 1, &WvMonitorSetting::setAflToMonAt},
};
// Rows indexed by a source slot.
const MonitorIntRow kMonitorSourceRows[] = {
    {WvDid::KDID_MonitorSrcAsgn, 0, &WvMonitorSetting::setAssignAt},
    {WvDid::KDID_MonitorSrcAsgnR, 0, &WvMonitorSetting::setAssignRAt},
    {WvDid::KDID_Monitor2SrcAsgn, 0, &WvMonitorSetting::setAssign2At},
    {WvDid::KDID_Monitor2SrcAsgnR, 0, &WvMonitorSetting::setAssign2RAt},
};
} // namespace

bool WvDataManager::setDataMonitor(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    const int index = exdid.index;
    const quint16 did = exdid.did;
    if (m_monitor) {
        for (const MonitorIntRow& row : kMonitorIntRows) {
            if (row.did == did) {
                (m_monitor->*row.setter)(row.element, value);
                return true;
            }
        }
        for (const MonitorBoolRow& row : kMonitorBoolRows) {
            if (row.did == did) {
                (m_monitor->*row.setter)(row.element, asBool(value));
                return true;
            }
        }
        for (const MonitorIntRow& row : kMonitorSourceRows) {
            if (row.did == did) {
                (m_monitor->*row.setter)(index, value);
                return true;
            }
        }
    }
    if (did >= WvDid::KDID_TBPhantomSw && did <= WvDid::KDID_TB2DTrimLvl) {
        if (m_talkBack)
            applyTalkback(exdid, value);
        return true;
    }
    if (did >= WvDid::KDID_AutoMixerSw && did <= WvDid::KDID_AutoMixerGroupBPFSw) {
        if (m_autoMixer)
            applyAutoMixer(exdid, value);
        return true;
    }
    if (did >= WvDid::KDID_RecalledFx1LibraryName && did <= WvDid::KDID_RecalledFx4LibraryName) {
        if (m_kvFxParams && data)
            m_kvFxParams->setLibraryName(did - WvDid::KDID_RecalledFx1LibraryName, utf8Text(data, kFxNameSize));
        return true;
    }
    switch (did) {
    case WvDid::KDID_TB1Location:
        if (m_talkBack)
            m_talkBack->setTbLocation(value);
        return true;
    case WvDid::KDID_TB2Location:
        if (m_talkBack)
            m_talkBack->setRtbLocation(value);
        return true;
    case WvDid::KDID_OSCSw:
        if (m_oscillator)
            m_oscillator->setSw(asBool(value));
        return true;
    case WvDid::KDID_OSCAsgn: {
        // Mix 768 + n is entry n, main 1024 + k entry 22 + k (MAIN R is 23).
        int entry = -1;
        if (index >= kMixFirst && index < kMixFirst + kMixEntries)
            entry = index - kMixFirst;
        else if (index >> 8 == 4)
            entry = kMainEntry + (index & 0xFF);
        if (m_oscillator)
            m_oscillator->setAssignAt(entry, asBool(value));
        return true;
    }
    case WvDid::KDID_OSCLevel:
        if (m_oscillator)
            m_oscillator->setLevel(value);
        return true;
    case WvDid::KDID_OSCType:
        if (m_oscillator)
            m_oscillator->setSignalType(value);
        return true;
    case WvDid::KDID_OSCFreq:
        if (m_oscillator)
            m_oscillator->setFreq(value);
        return true;
    case WvDid::KDID_MonitorDelayTime:
        if (m_monitor)
            m_monitor->setDelayTime(value);
        return true;
    case WvDid::KDID_MonitorDelaySw:
        if (m_monitor)
            m_monitor->setDelay(asBool(value));
        return true;
    case WvDid::KDID_MonitorDelayEditUnit:
        if (m_monitor)
            m_monitor->setDelayUnit(value);
        return true;
    case WvDid::KDID_Monitor2Level:
        if (m_monitor)
            m_monitor->setVolumeLevel(value);
        return true;
    case WvDid::KDID_MonitorFollowMode:
        if (m_monitor)
            m_monitor->setMonFollow(value);
        return true;
    case WvDid::KDID_MonitorExclusive:
        if (m_monitor)
            m_monitor->setExclusive(asOn(value));
        return true;
    case WvDid::KDID_MonitorExclusiveSelect:
        if (m_monitor)
            m_monitor->setExclusiveSel(asOn(value));
        return true;
    case WvDid::KDID_MonitorMuteByLocation:
        if (m_monitor && indexIn(index, m_monitor->muteByLocation.size()))
            m_monitor->muteByLocation[index] = asOn(value);
        return true;
    case WvDid::KDID_MonitorLock:
        if (m_monitor && indexIn(index, kLocations))
            m_monitor->setLockedNumberAt(index, value);
        return true;
    case WvDid::KDID_Monitor1Location:
        setMon1Location(value & 3);
        return true;
    case WvDid::KDID_Monitor2Location:
        setMon2Location(value & 3);
        return true;
    case WvDid::KDID_SoloMode:
        if (m_solo)
            m_solo->setMode(value);
        return true;
    case WvDid::KDID_SoloType:
        if (m_solo)
            m_solo->setType(value);
        return true;
    case WvDid::KDID_SoloLevel:
        if (m_solo)
            m_solo->setLevel(value);
        return true;
    case WvDid::KDID_ReferenceLevel:
        if (m_preferences)
            m_preferences->setDigitalReferenceLevel(value);
        setMeterPointFromLevel(value);
        return true;
    case WvDid::KDID_AnalogReferenceLevel:
        if (m_preferences)
            m_preferences->setAnalogReferenceLevel(value);
        return true;
    case WvDid::KDID_ModuleLocation:
        applyModuleLocation(index, value & 3);
        return true;
    case WvDid::KDID_SendsOnFaderSel:
        setSendsOnFaderMix(value);
        return true;
    default:
        // 0xE341 is the module fallback's.
        return false;
    }
}

void WvDataManager::applyTalkback(WvDid::sEXDID exdid, int32_t value)
{
    using namespace DidReading;
    WvTalkBackSetting* const tb = m_talkBack;
    const int index = exdid.index;
    switch (exdid.did) {
    case WvDid::KDID_TBPhantomSw:
        tb->setPhantom(asBool(value));
        return;
    case WvDid::KDID_TBSw:
        tb->setSw(asBool(value));
        return;
    case WvDid::KDID_TBAsgn:
        if (busEntry(index) < 0)
            logTalkbackError("KDID_TBAsgn", index, value);
        else
            tb->setTbAssignAt(busEntry(index), asBool(value));
        return;
    case WvDid::KDID_TBDTrimLvl:
        tb->setDigitalTrim(value);
        return;
    case WvDid::KDID_Bus_TB_Dimmer_Level:
        tb->setDimmerLevel_tgt(value);
        return;
    case WvDid::KDID_TBDimmerSw:
        if (busEntry(index) >= 0)
            tb->setDimmerSwAt(busEntry(index), asBool(value));
        return;
    case WvDid::KDID_Bus_Mon_Dimmer_Level:
        if (index % 2)
            tb->setDimmerLevel_mon2(value);
        else
            tb->setDimmerLevel_mon1(value);
        return;
    case WvDid::KDID_TBTargetAsgn:
        if (index & kReturnTalkback) {
            if (!applySubCode(kReturnTargets, tb, index, asBool(value)))
                logTalkbackError("KDID_RTBTargetAsgn", index, value);
        } else if (busEntry(index) >= 0) {
            tb->setAssignAt(busEntry(index), asBool(value));
        } else if (!applySubCode(kTargets, tb, index & 0xFFF, asBool(value))) {
            logTalkbackError("KDID_TBTargetAsgn", index, value);
        }
        return;
    case WvDid::KDID_TBSelectedAsgn:
        if (index & kReturnTalkback) {
            if (!applySubCode(kSelectedReturnTargets, tb, index & 0x1FFF, asBool(value)))
                logTalkbackError("KDID_RTBSelectedAsgn", index, value);
        } else if (busEntry(index) >= 0) {
            tb->setSelAssignAt(busEntry(index), asBool(value));
        } else if (!applySubCode(kSelectedTargets, tb, index, asBool(value))) {
            logTalkbackError("KDID_TBSelectedAsgn", index, value);
        }
        return;
    case WvDid::KDID_TBKeyAsgnExt:
        if (!applySubCode(kKeyTargets, tb, index, asBool(value)))
            logTalkbackError("KDID_TBKeyAsgnExt", index, value);
        return;
    case WvDid::KDID_TBSrcAsgn:
        // Only router inputs with a source object; the others keep the current one.
        if (WvInputSource* source = getInputSource(value); source && index == 0)
            tb->setInputSrc(source);
        else if (source && index == 1)
            tb->setTb2InputSrc(source);
        return;
    case WvDid::KDID_TBExtOutLevel:
        if (index == 0)
            tb->setVolumeExt1(value);
        else if (index == 1)
            tb->setVolumeExt2(value);
        else if (index == 2 || index == 3)
            qDebug() << "KDID_TBExtOutLevel didL:" << index << "reserved";
        else
            logTalkbackError("KDID_TBExtOutLevel", index, value);
        return;
    case WvDid::KDID_TBDimSwForMon:
        if (index == 0)
            tb->setDimStatus_mon1(value);
        else if (index == 1)
            tb->setDimStatus_mon2(value);
        else
            qDebug() << "ERROR(EXDID_L): KDID_TBDimSwForMon" << index;
        return;
    case WvDid::KDID_TB2DTrimLvl:
        tb->setDigitalTrim_RTB(value);
        return;
    default:
        return;
    }
}

void WvDataManager::applyAutoMixer(WvDid::sEXDID exdid, int32_t value)
{
    using namespace DidReading;
    KvAutoMixer* const am = m_autoMixer;
    const int index = exdid.index;
    switch (exdid.did) {
    case WvDid::KDID_AutoMixerSw:
        am->setIsOn(asOn(value));
        return;
    case WvDid::KDID_AutoMixerTopPriority:
        am->setIsTopPriorityOn(asOn(value));
        return;
    case WvDid::KDID_AutoMixerTopPriorityGroup:
        am->setTopPriorityGroup(value);
        return;
    case WvDid::KDID_AutoMixerGroupSw:
        am->setIsGroupOn(index, asOn(value));
        return;
    case WvDid::KDID_AutoMixerGroupPriority:
        am->setIsGroupPriorityOn(index, asOn(value));
        return;
    case WvDid::KDID_AutoMixerGroupBPF:
        am->setGroupBpfAt(index, value);
        return;
    case WvDid::KDID_AutoMixerGroupReleaseTime:
        am->setGroupReleaseTimeAt(index, value);
        return;
    case WvDid::KDID_AutoMixerGroupBPFSw:
        am->setIsGroupBpfOnAt(index, asOn(value));
        return;
    case WvDid::KDID_AutoMixerChGroup:
        am->setChGroupAt(index, value);
        return;
    case WvDid::KDID_AutoMixerChPriority:
        am->setChPriority(index, asOn(value), false);
        return;
    case WvDid::KDID_AutoMixerChWeight:
        am->setChWeightAt(index, value);
        return;
    default:
        return;
    }
}

// Positions of moduleLocation: channels 0-39, stereo inputs 40-41, FX returns
// 42-45, mixes 46-67; the right half of a linked pair moves with its left half.
void WvDataManager::applyModuleLocation(int chid, int location)
{
    if (chid >= 0 && chid < kChannelLocations) {
        setModuleLocation(chid, location);
        // Channel 39 has no right partner; link entry 39 is the first mix pair.
        if (chid <= kLastChannelLink && m_linkList.value(chid))
            setModuleLocation(chid + 1, location);
    } else if (chid >= kStereoInFirst && chid < kStereoInFirst + 2) {
        setModuleLocation(kStereoInPosition + chid - kStereoInFirst, location);
    } else if (chid >= kFxReturnFirst && chid < kFxReturnFirst + 4) {
        setModuleLocation(kFxReturnPosition + chid - kFxReturnFirst, location);
    } else if (chid >= kMixFirst && chid < kMixFirst + kMixEntries) {
        const int n = chid - kMixFirst;
        setModuleLocation(kMixPosition + n, location);
        if (n <= kLastMixLink && m_linkList.value(kMixLinkFirst + n))
            setModuleLocation(kMixPosition + n + 1, location);
    } else {
        qDebug() << "ERROR: KDID_ModuleLocation" << Qt::hex << chid;
    }
}

void WvDataManager::setModuleLocation(int position, int location)
{
    if (!DidReading::indexIn(position, m_moduleLocation.size()) || m_moduleLocation.at(position) == location)
        return;
    m_moduleLocation[position] = location;
    Q_EMIT moduleLocationChanged();
}
