// User-key LEDs and the offline key actions.
#include "sim/zhardsim.h"

#include "app/zatta.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "did/didaddress.h"
#include "sim/simbank.h"

#include <QDebug>

namespace {
constexpr auto& A = DidAddress::address;
} // namespace

// Keys A-F sit at LEDs 12-17, keys 1-12 at LEDs 0-11, extension keys keep their index.
int ZHardSim::userKeyLedIndex(int key)
{
    if (key >= 0 && key <= 5)
        return key + 12;
    if (key >= 6 && key <= 17)
        return key - 6;
    if (key >= 18 && key <= 81)
        return key;
    return -1;
}

void ZHardSim::storeUserKeyLed(quint32 didAddress, int value)
{
    const quint16 group = quint16(didAddress >> 16);
    const quint16 index = quint16(didAddress);
    if ((group != WvDid::KDID_LEDStatusUserSw && group != WvDid::KDID_LEDColorUserSw) || index > 81
        || !g_didbank)
        return;
    g_didbank->zHash1.insert(didAddress, value, false);
}

namespace {
void setLed(ZHardSim* sim, quint16 group, int key, int value)
{
    const int led = ZHardSim::userKeyLedIndex(key);
    if (led < 0 || !g_didbank)
        return;
    const quint32 did = A(group, quint32(led));
    if (g_didbank->has1(did) && g_didbank->zHash1.value(did) == value)
        return;
    g_didbank->zHash1.insert(did, value, false);
    sim->exwrite_1byte_0x71(did);
}
} // namespace

void ZHardSim::setUserKeyLedStatus(int key, int status)
{
    setLed(this, WvDid::KDID_LEDStatusUserSw, key, status);
}

void ZHardSim::setUserKeyLedColor(int key, int colour)
{
    setLed(this, WvDid::KDID_LEDColorUserSw, key, colour);
}

// ---- the LED rule ----

namespace {

using SimBank::leftChannel;
using SimBank::on;
using SimBank::value;

// The application's key-function numbers.
enum KeyFunc : int {
    kNoAssign = 0,
    kMonitor = 2,
    kSolo = 3,
    kOsc = 4,
    kTalkback = 5,
    kReturnTB = 6,
    kAutoMixer = 7,
    kAudioFollowVideo = 8,
    kLedIndication = 9,
    kSendsOnFader = 11,
    kRecPlay = 13,
    kInputSource = 15,
    kInsertOnOff = 16,
    kSendOnOff = 17,
    kMute = 18,
    kFxBypass = 19,
    kLabelDisplayMode = 22,
};

// What the rule decided for one key; unset parts leave the LED or colour alone.
struct LedResult
{
    int led = -1;
    int colour = -1;
    void set(bool x) { led = x ? 1 : 0; }
};

struct MonitorDids
{
    int lockIndex;
    int addMode, select, selectAdd, muteSw, dimmerSw, pfl, afl, followMode, mono;
};

const MonitorDids kMonitors[2] = {
    {0, WvDid::KDID_MonitorAddMode, WvDid::KDID_MonitorSelect, WvDid::KDID_MonitorSelectAdd,
     WvDid::KDID_MonitorMuteSw, WvDid::KDID_MonitorDimmerSw, WvDid::KDID_PFLtoMon1,
     WvDid::KDID_AFLtoMon1, 1, WvDid::KDID_MonitorMono},
    {1, WvDid::KDID_Monitor2AddMode, WvDid::KDID_Monitor2Select, WvDid::KDID_Monitor2SelectAdd,
     WvDid::KDID_Monitor2MuteSw, WvDid::KDID_Monitor2DimmerSw, WvDid::KDID_PFLtoMon2,
     WvDid::KDID_AFLtoMon2, 2, WvDid::KDID_Monitor2Mono},
};

void monitorRule(const ZKeyFuncRecord& r, int colourSetting, LedResult& out)
{
    if (r.p1 == 255) {
        const bool exclusive = on(WvDid::KDID_MonitorExclusive, 0);
        const int select = value(WvDid::KDID_MonitorExclusiveSelect, 0);
        if (r.p2 == 0)
            out.set(exclusive && select == 0);
        else if (r.p2 == 1)
            out.set(exclusive && select != 0);
        else if (r.p2 == 255) {
            out.set(exclusive);
            out.colour = exclusive && select != 0 ? int(r.p3) : colourSetting;
        }
        return;
    }
    if (r.p1 > 1)
        return;
    const MonitorDids& m = kMonitors[r.p1];
    switch (r.p2) {
    case 0: {
        if (r.p3 > 5)
            return;
        const int lock = value(WvDid::KDID_MonitorLock, m.lockIndex);
        if (lock > 0 && lock == int(r.p3) + 1)
            out.set(true);
        else if (!on(m.addMode, 0))
            out.set(value(m.select, 0) == int(r.p3));
        else
            out.set((value(m.selectAdd, 0) >> r.p3) & 1);
        return;
    }
    case 1: out.set(on(m.muteSw, 0)); return;
    case 2: out.set(on(m.dimmerSw, 0)); return;
    case 3: out.set(on(m.pfl, 0)); return;
    case 4: out.set(on(m.afl, 0)); return;
    case 6: out.set(on(m.addMode, 0)); return;
    case 5: out.set(value(WvDid::KDID_MonitorFollowMode, 0) == m.followMode); return;
    case 7:
        out.set(true);
        out.colour = on(m.mono, 0) ? int(r.p3) : colourSetting;
        return;
    default:
        return;
    }
}

bool isTalkbackTarget(quint32 id)
{
    return (id >= 768 && id <= 789) || id == 1024 || id == 3840 || id == 3856 || id == 3857
        || id == 3872 || id == 3873;
}

void inputSourceRule(const ZKeyFuncRecord& r, int colourSetting, LedResult& out)
{
    if (r.p1 == 0xFFFF) {
        out.set(true);
        out.colour = r.p2 == 2 && on(WvDid::KDID_InputSourceToggleAll, 0) ? int(r.p3) : colourSetting;
        return;
    }
    int index = -1;
    if (r.p1 < 40)
        index = leftChannel(int(r.p1));
    else if (r.p1 == 256)
        index = 40;
    else if (r.p1 == 257)
        index = 42;
    if (index < 0) {
        qDebug() << "eKeyFunc::InputSource ERROR:MITAIOU" << r.p1 << r.p2 << r.p3;
        out.set(false);
        out.colour = colourSetting;
        return;
    }
    const bool v = on(WvDid::KDID_InputRoutingSwitchingSw, index);
    if (r.p2 == 0)
        out.set(!v);
    else if (r.p2 == 2)
        out.set(true);
    else
        out.set(v);
    out.colour = r.p2 == 2 && v ? int(r.p3) : colourSetting;
}

bool afvTriggerEmulated(quint32 port)
{
    const Zatta* z = Zatta::instance();
    if (!z)
        return false;
    const QList<bool> triggers = z->afvOfflineTrigger();
    return port < quint32(triggers.size()) && triggers.at(int(port));
}

} // namespace

ZKeyFuncRecord ZHardSim::userKeyRecord(int key)
{
    ZKeyFuncRecord r;
    if (key >= 0 && key <= 17)
        SimBank::record(WvDid::KDID_UserKeyAsign, key, r);
    else if (key >= 18 && key < kUserKeyCount)
        SimBank::record(WvDid::KDID_ExtUserKeyAsign, key - 18, r);
    return r;
}

int ZHardSim::userKeyColourSetting(int key) const
{
    if (key >= 0 && key <= 17)
        return value(WvDid::KDID_UserKeyColorSetting, key);
    if (key >= 18 && key < kUserKeyCount)
        return value(WvDid::KDID_ExtUserKeyColorSetting, key - 18);
    return 0;
}

void ZHardSim::updateUserKeyLed(int key, const ZKeyFuncRecord& record)
{
    if (key < 0 || key >= kUserKeyCount)
        return;
    const ZKeyFuncRecord& r = record;
    LedResult out;
    switch (WvDataManager::keyFuncFromConsoleCode(int(record.func))) {
    case kMonitor:
        monitorRule(r, userKeyColourSetting(key), out);
        break;
    case kSolo:
        if (r.p1 == 0) {
            out.set(true);
            out.colour = on(WvDid::KDID_SoloType, 0) ? int(r.p2) : userKeyColourSetting(key);
        }
        break;
    case kOsc:
        if (r.p1 == 0)
            out.set(on(WvDid::KDID_OSCSw, 0));
        break;
    case kTalkback:
        if (r.p1 == 0)
            out.set(on(WvDid::KDID_TBSw, 0));
        else if (r.p1 == 1)
            out.set(m_tb_slate);
        else
            out.set(isTalkbackTarget(r.p1) && on(WvDid::KDID_TBTargetAsgn, int(r.p1)));
        break;
    case kReturnTB:
        if (r.p1 == 1)
            out.set(m_rtb_slate);
        else if (r.p1 == 3840 || r.p1 == 3856 || r.p1 == 3857 || r.p1 == 3872 || r.p1 == 3888)
            out.set(on(WvDid::KDID_TBTargetAsgn, int(r.p1) + 4096));
        else
            out.set(false);
        break;
    case kAutoMixer:
        if (r.p1 == 0)
            out.set(on(WvDid::KDID_AutoMixerTopPriority, 0));
        else if (r.p1 <= 4)
            out.set(on(WvDid::KDID_AutoMixerGroupPriority, int(r.p1) - 1));
        else if (r.p1 <= 8)
            out.set(on(WvDid::KDID_AutoMixerGroupBPFSw, int(r.p1) - 5));
        else if (r.p1 <= 12)
            out.set(on(WvDid::KDID_AutoMixerGroupSw, int(r.p1) - 9));
        else
            out.set(false);
        break;
    case kAudioFollowVideo:
        if (r.p1 == 0)
            out.set(on(WvDid::KDID_AFVMasterEnable, 0));
        else if (r.p1 == 1 && r.p2 <= 0xFFFF)
            out.set(on(WvDid::KDID_AFVModuleEnable, leftChannel(int(r.p2))));
        else if (r.p1 == 2)
            out.set(afvTriggerEmulated(r.p2));
        break;
    case kLedIndication:
        if (r.p1 == 1 && r.p2 < quint32(kGpioOutCount) && r.p3 <= 1) {
            const int level = m_gpioOutLevel[r.p2];
            out.set(r.p3 == 0 ? level == 0 : level != 0);
        }
        break;
    case kSendsOnFader:
        if (r.p1 <= 20)
            out.set(m_sof_chid == leftChannel(768 + int(r.p1)));
        else if (r.p1 <= 24)
            out.set(m_sof_chid == 512 + int(r.p1) - 21);
        break;
    case kRecPlay:
        if (r.p1 == 0)
            out.set(r.p2 == 2);
        else if (r.p1 == 1)
            out.set(r.p2 == 3);
        else
            out.set(false);
        break;
    case kInputSource:
        inputSourceRule(r, userKeyColourSetting(key), out);
        break;
    case kInsertOnOff:
        if (r.p1 <= 0xFFFF)
            out.set(on(WvDid::KDID_InsertSw, leftChannel(int(r.p1))));
        break;
    case kSendOnOff: {
        int group = -1;
        if (r.p2 >= 768 && r.p2 <= 789)
            group = WvDid::KDID_SendSwMix01 + int(r.p2) - 768;
        else if (r.p2 >= 512 && r.p2 <= 515)
            group = WvDid::KDID_SendSwMixFX1 + int(r.p2) - 512;
        if (group >= 0 && r.p1 <= 0xFFFF) {
            const int left = leftChannel(int(r.p2));
            out.set(on(group - int(r.p2) + left, leftChannel(int(r.p1))));
        }
        break;
    }
    case kMute:
        if (r.p1 <= 0xFFFF && r.p2 <= 1) {
            const bool muted = on(WvDid::KDID_MuteSw, leftChannel(int(r.p1)));
            out.set(r.p2 == 0 ? muted : !muted);
        }
        break;
    case kFxBypass:
        if (r.p1 <= 3 && r.p2 <= 1) {
            const bool bypass = on(WvDid::KDID_FxBypassSw, int(r.p1));
            out.set(r.p2 == 0 ? bypass : !bypass);
        }
        break;
    case kLabelDisplayMode:
        if (r.p1 <= 1 && r.p2 <= 2)
            out.set(value(WvDid::KDID_NameDisplay_Module, int(r.p1)) == int(r.p2));
        else if (r.p1 <= 1 && r.p2 == 3)
            out.set(false);
        else if (r.p1 == 2 && r.p2 <= 1)
            out.set(value(WvDid::KDID_NameDisplay_Port, 0) == int(r.p2));
        else if (r.p1 == 2 && r.p2 == 2)
            out.set(false);
        break;
    default:
        break;
    }
    if (out.led >= 0)
        setUserKeyLedStatus(key, out.led);
    if (out.colour >= 0)
        setUserKeyLedColor(key, out.colour);
}

void ZHardSim::refreshUserKeyLeds()
{
    for (int key = 0; key < kUserKeyCount; ++key)
        updateUserKeyLed(key, userKeyRecord(key));
}

void ZHardSim::if_clear_status_color_userKey(int key, const ZKeyFuncRecord& record)
{
    if (key < 0 || key >= kUserKeyCount
        || WvDataManager::keyFuncFromConsoleCode(int(record.func)) != kNoAssign)
        return;
    if (key == 41)
        qDebug() << "if_clear_status_color_userKey" << 6268;
    setUserKeyLedStatus(key, 0);
    setUserKeyLedColor(key, 0);
    if (userKeyColourSetting(key) == 0)
        return;
    if (key <= 17)
        store1AndAnnounce(WvDid::KDID_UserKeyColorSetting, quint16(key), 0);
    else
        store1AndAnnounce(WvDid::KDID_ExtUserKeyColorSetting, quint16(key - 18), 0);
}

void ZHardSim::userKeyAssignmentChanged(int key)
{
    if (key < 0 || key >= kUserKeyCount)
        return;
    const ZKeyFuncRecord record = userKeyRecord(key);
    updateUserKeyLed(key, record);
    if_clear_status_color_userKey(key, record);
}

// A key whose state chose its alternate colour keeps it over the colour setting.
bool ZHardSim::showsAlternateColour(int key) const
{
    const ZKeyFuncRecord r = userKeyRecord(key);
    switch (WvDataManager::keyFuncFromConsoleCode(int(r.func))) {
    case kMonitor:
        return r.p1 <= 1 && r.p2 == 7 && on(kMonitors[r.p1].mono, 0);
    case kSolo:
        return on(WvDid::KDID_SoloType, 0);
    default:
        return false;
    }
}

void ZHardSim::userKeyColourChanged(int key, int colour)
{
    if (key >= 0 && key <= 17 && !showsAlternateColour(key))
        setUserKeyLedColor(key, colour);
}

// ---- the offline action of a monitor key ----

void ZHardSim::offline_userkey_action(quint32 kind, quint32 first, quint32 second, quint32 third)
{
    if (kind != kMonitor) {
        qDebug() << "void ZHardSim::offline_userkey_action(quint32, quint32, quint32, quint32)"
                 << 6441 << "unimplemented";
        return;
    }
    if (first > 1)
        return;
    const MonitorDids& m = kMonitors[first];
    auto toggle = [this](int group) {
        store1AndAnnounce(quint16(group), 0, on(group, 0) ? 0 : 1);
    };
    if (second == 1) {
        toggle(m.muteSw);
    } else if (second == 2) {
        toggle(m.dimmerSw);
    } else if (second == 0 && third <= 5) {
        if (on(m.addMode, 0))
            change1(quint16(m.addMode), 0, 0);
        change1(quint16(m.select), 0, int(third));
    }
}

void ZHardSim::slot_afvOfflineTriggerChanged(int i)
{
    qDebug() << "slot_afvOfflineTriggerChanged" << i;
    for (int key = 0; key < kUserKeyCount; ++key) {
        const ZKeyFuncRecord r = userKeyRecord(key);
        if (WvDataManager::keyFuncFromConsoleCode(int(r.func)) == kAudioFollowVideo && r.p1 == 2)
            updateUserKeyLed(key, r);
    }
}
