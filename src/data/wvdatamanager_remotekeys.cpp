// The remote window's user keys 0-17. Offline no console runs a key's function,
// so it is carried out here; online most functions go to the console as a
// user-key press with the console's key-state protocol.
#include "wvdatamanager.h"

#include "data/userkeyfunctions.h"

#include <QDebug>
#include <QElapsedTimer>

#include "app/processobjects.h"
#include "app/zatta.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "library/wvsettings.h"
#include "model/wvmodule.h"
#include "names/kvautomixer.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/wvkeyassign.h"
#include "settings/wvoscillatorsetting.h"
#include "settings/wvsolosetting.h"
#include "settings/wvuserdefinedcontrols.h"
#include "sim/zhardsim.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmanager.h"
#include "names/kvnames.h"
#include "settings/wvmonitorsetting.h"
#include "viewmodels/channel/kvautomixerviewmodel.h"
#include "viewmodels/setup/kvfirmwareversions.h"
#include "viewmodels/setup/kvlabelsetupviewmodel.h"
#include "viewmodels/setup/wvsetupmonitorviewmodel.h"
#include "viewmodels/setup/wvsetupreturntalkbackviewmodel.h"
#include "viewmodels/setup/wvsetupsolooscviewmodel.h"
#include "viewmodels/setup/wvsetuptalkbackviewmodel.h"

using DidAddress::address;

namespace {
using namespace UserKeyFunc;

constexpr int kRemoteKeys = 18;
constexpr int kUserKeyIndexBase = 0x1000;
constexpr int kTapWindowMs = 299;
constexpr int kFxFirst = 512;
constexpr int kMixFirst = 768;
constexpr int kMixLast = 789;
constexpr int kMain = 1024;
constexpr int kAllInputs = 0xFFFF;
constexpr int kKeyFunctionDid = 0xE00A;
constexpr int kKeyFunctionRecord = 20;

QElapsedTimer& remoteKeyClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

// The pair's partner for an exclusive mix or channel set.
int rightPartner(const QList<bool>& link, int chid)
{
    return WvDataManager::linkSideOf(link, chid) == 1 ? chid + 1 : -1;
}

int leftOf(const QList<bool>& link, int chid)
{
    return WvDataManager::linkSideOf(link, chid) == -1 ? chid - 1 : chid;
}

// Send switch DID of a bus: MIX 1-22, FX 1-4, MAIN; 0 for none.
int sendSwitchDid(int bus)
{
    if (bus >= kMixFirst && bus <= kMixLast)
        return WvDid::KDID_SendSwMix01 + bus - kMixFirst;
    if (bus >= kFxFirst && bus < kFxFirst + 4)
        return 0xE266 + bus - kFxFirst;
    if (bus == kMain)
        return WvDid::KDID_StAsgn;
    return 0;
}

template <typename Model>
Model* screen0Model(WvViewManager* views, int viewType)
{
    auto* model = qobject_cast<Model*>(views ? views->getViewModel(viewType, 0) : nullptr);
    if (!model)
        qDebug() << "view model missing" << viewType;
    return model;
}

// Label display selections cycle through three values; 3 steps to the next.
int labelSelection(int current, int requested)
{
    if (requested >= 0 && requested <= 2)
        return requested;
    if (requested == 3)
        return (current + 1) % 3;
    return current;
}

bool isTargetPairing(int func, int p0, int p1)
{
    if (func == Snapshot)
        return (p0 == 1 && p1 == 4) || (p0 == 2 && p1 == 2) || p0 == 3;
    if (func == UserKeyLibrary)
        return (p0 == 0 && p1 == 4) || (p0 == 1 && p1 == 2) || p0 == 2;
    return false;
}
} // namespace

// ---------------------------------------------------------------------------
// Shared steps

void WvDataManager::feedUserKeyToHandler(int key)
{
    if (!m_keyHandler)
        return;
    m_keyHandler->updateStatus(address(WvDid::KDID_KeyUser, kUserKeyIndexBase + key), 1);
    m_keyHandler->updateStatus(address(WvDid::KDID_KeyUser, kUserKeyIndexBase + key), 0);
}

void WvDataManager::pairTargetKey(int key, int func)
{
    const int waiting = m_userKeyToggle;
    if (waiting == -1 || waiting == key) {
        m_userKeyToggle = waiting == key ? -1 : key;
    } else {
        const WvKeyAssign* other = m_userDefinedControls ? m_userDefinedControls->userKeyAssignAt(waiting) : nullptr;
        if (other && other->keyFunc() == func && m_keyHandler) {
            const quint32 first = address(WvDid::KDID_KeyUser, kUserKeyIndexBase + waiting);
            const quint32 second = address(WvDid::KDID_KeyUser, kUserKeyIndexBase + key);
            m_keyHandler->updateStatus(first, 1);
            m_keyHandler->updateStatus(second, 1);
            m_keyHandler->updateStatus(second, 0);
            m_keyHandler->updateStatus(first, 0);
            m_userKeyToggle = -1;
        } else {
            setUserKeyToggle(-1);
            m_userKeyToggle = key;
        }
    }
    Q_EMIT userKeyToggleChanged();
}

void WvDataManager::sendKeyFunctionRecord(const WvKeyAssign* assign)
{
    QByteArray record(kKeyFunctionRecord, '\0');
    auto put = [&record](int at, int value) {
        for (int i = 0; i < 4; ++i)
            record[at + i] = char((quint32(value) >> (8 * i)) & 0xFF);
    };
    const QList<int> params = assign->param();
    put(0, assign->keyFunc());
    put(8, params.value(0, 0));
    put(12, params.value(1, 0));
    put(16, params.value(2, 0));
    sendBytes(address(kKeyFunctionDid, 0), record);
}

// ---------------------------------------------------------------------------
// Offline

bool WvDataManager::runRemoteKeyOffline(int key, const WvKeyAssign* assign, int value)
{
    const int func = assign->keyFunc();
    const int p0 = assign->param().value(0, -1);
    const int p1 = assign->param().value(1, -1);
    const bool press = value == 1;
    auto unimplemented = [&] {
        qDebug() << "void WvDataManager::hardsim_userkey_offline(int, int)" << "unimplemented" << func;
        return false;
    };
    // Functions that act on release do nothing but log when pressed.
    switch (func) {
    case Monitor: case Solo: case OSC: case SendsOnFader: case Mtr: case InputSource: case InsertOnOff:
    case SendOnOff: case Mute: case FxBypass: case TapTempo: case LabelDisplayMode:
        if (press)
            return unimplemented();
        break;
    case AudioFollowVideo:
        if (press && p0 != 2)
            return unimplemented();
        break;
    case Snapshot: case UserKeyLibrary: case AutoMixer: case Screen:
        if (!press)
            return false;
        break;
    default:
        break;
    }

    switch (func) {
    case Snapshot:
    case UserKeyLibrary:
        if (isTargetPairing(func, p0, p1)) {
            pairTargetKey(key, func);
        } else {
            feedUserKeyToHandler(key);
            setUserKeyToggle(-1);
        }
        return true;
    case Solo: {
        auto* model = screen0Model<WvSetupSoloOscViewModel>(m_viewManager, WvViewManager::KSetupSoloOscView);
        if (model && m_solo)
            model->setSoloType(m_solo->type() ? 0 : 1);
        return true;
    }
    case OSC: {
        auto* model = screen0Model<WvSetupSoloOscViewModel>(m_viewManager, WvViewManager::KSetupSoloOscView);
        if (model && m_oscillator)
            model->setOscSwitch(!m_oscillator->sw());
        return true;
    }
    case Talkback:
    case ReturnTB: {
        const bool returnTalkback = func == ReturnTB;
        bool on = press;
        if (p1 == 0 && !press && m_lastRemoteKeyMs >= 0
            && remoteKeyClock().elapsed() - m_lastRemoteKeyMs <= kTapWindowMs)
            on = m_lastRemoteKeyStatus == 0; // a tap latches
        if (p1 != 0) {
            const bool slate = g_hardsim && (returnTalkback ? g_hardsim->rtb_slate() : g_hardsim->tb_slate());
            if (!slate)
                on = false;
            if (p0 == 1)
                return true;
        }
        if (returnTalkback)
            runReturnTalkbackTarget(p0, on);
        else
            runTalkbackTarget(p0, on);
        return true;
    }
    case AutoMixer: {
        auto* model = screen0Model<KvAutoMixerViewModel>(m_viewManager, WvViewManager::KAutoMixerView);
        if (!model || !m_autoMixer)
            return true;
        if (p0 == 0) {
            model->setTopPriorityOn(!m_autoMixer->isTopPriorityOn());
        } else if (p0 >= 1 && p0 <= 4) {
            model->setGroupPriorityOn(p0 - 1, !m_autoMixer->isGroupPriorityOn().value(p0 - 1, false));
        } else if (p0 >= 5 && p0 <= 8) {
            model->setGroupBpfOn(p0 - 5, !m_autoMixer->isGroupBpfOn().value(p0 - 5, false));
        } else if (p0 >= 9 && p0 <= 12) {
            model->setGroupOn(p0 - 9, !m_autoMixer->isGroupOn().value(p0 - 9, false));
        } else {
            qDebug() << "void WvDataManager::hardsim_userkey_offline(int, int)" << "auto mixer" << p0
                     << "unimplemented";
        }
        return true;
    }
    case AudioFollowVideo:
        if (p0 == 0) {
            m_afvMasterEnable = !m_afvMasterEnable;
            sendUInt8(address(WvDid::KDID_AFVMasterEnable, 0), m_afvMasterEnable ? 1 : 0);
            Q_EMIT afvMasterEnableChanged();
        } else if (p0 == 1) {
            const int chid = leftOf(m_linkList, assign->param().value(1, -1));
            int enable = 0;
            getModuleValue(chid, WvDid::KDID_AFVModuleEnable, enable);
            setModuleValue(chid, WvDid::KDID_AFVModuleEnable, enable ? 0 : 1);
            sendUInt8(address(WvDid::KDID_AFVModuleEnable, chid), enable ? 0 : 1);
        } else if (p0 == 2) {
            const int port = assign->param().value(1, -1);
            if (Zatta* zatta = Zatta::instance(); zatta && port >= 0 && port < zatta->afvOfflineTrigger().size())
                zatta->setAfvOfflineTrigger(port, press);
            if (g_hardsim)
                g_hardsim->afv_tirgger_source_emulation(port, press);
        }
        return true;
    case SendsOnFader:
        if (m_bussFixed.value(p0, false)) {
            qDebug() << "void WvDataManager::hardsim_userkey_offline(int, int)" << "bussFixed" << p0;
            return true;
        }
        appSendsOnFaderStateTransition(p0 >= 0 && p0 < 22 ? leftOf(m_linkList, kMixFirst + p0) - kMixFirst : p0);
        return true;
    case Mtr:
        if (m_firmwareVersions && !m_firmwareVersions->versionStringXrWtMain().isEmpty()) {
            showMenuChild(WvViewManager::KKvMultiTrackRecorderView, 0, false, true);
        }
        return true;
    case InputSource: {
        const int p1Mode = assign->param().value(1, -1);
        if (p0 == kAllInputs) {
            bool inputA = p1Mode == 0;
            if (p1Mode == 2) {
                const int toggled = m_userDefinedControls && m_userDefinedControls->inputSourceToggleAll ? 0 : 1;
                sendUInt8(address(WvDid::KDID_InputSourceToggleAll, 0), toggled);
                inputA = toggled == 0;
            } else if (p1Mode != 1 && p1Mode != 0) {
                return true;
            }
            for (int chid = 0; chid < 40; ++chid)
                setInputAB(chid, inputA);
            return true;
        }
        const int chid = leftOf(m_linkList, p0);
        WvModule* module = moduleByChid(chid);
        if (!module)
            return true;
        const bool inputA = p1Mode == 0 || (p1Mode == 2 && !module->isAInputAB());
        if (p1Mode >= 0 && p1Mode <= 2)
            setInputAB(chid, inputA);
        return true;
    }
    case InsertOnOff:
    case Mute:
    case FxBypass: {
        const int did = func == InsertOnOff ? WvDid::KDID_InsertSw
                        : func == Mute      ? WvDid::KDID_MuteSw
                                            : WvDid::KDID_FxBypassSw;
        QList<int> chids;
        if (func == FxBypass) {
            if (p0 < 0 || p0 > 3)
                return true;
            chids = {kFxFirst + p0};
        } else {
            const int chid = func == Mute ? p0 : leftOf(m_linkList, p0);
            chids = {chid};
            if (func == Mute && rightPartner(m_linkList, chid) >= 0)
                chids.append(chid + 1);
            else if (func == Mute && linkSideOf(m_linkList, chid) == -1)
                chids.append(chid - 1);
        }
        for (int chid : chids) {
            int current = 0;
            getModuleValue(chid, did, current);
            const int next = current ? 0 : 1;
            setModuleValue(chid, did, next);
            sendUInt8(address(did, chid), next);
        }
        return true;
    }
    case SendOnOff: {
        const int chid = leftOf(m_linkList, p0);
        int bus = p1;
        if (bus >= kMixFirst && bus <= kMixLast)
            bus = leftOf(m_linkList, bus);
        const int did = sendSwitchDid(bus);
        if (!did)
            return true;
        int current = 0;
        getModuleValue(chid, did, current);
        setModuleValue(chid, did, current ? 0 : 1);
        sendInt8(address(did, chid), current ? 0 : 1);
        return true;
    }
    case TapTempo:
        tapTempoPressed(p1 + 1, kFxFirst + p0);
        return true;
    case Screen:
        if (p0 == 25)
            return true;
        if (p0 == WvViewManager::KKvMultiTrackRecorderView
            && (!m_firmwareVersions || m_firmwareVersions->versionStringXrWtMain().isEmpty()))
            return true;
        if (p0 == 0)
            ulx_resetHome();
        Q_EMIT appCloseLargeFader();
        handleUserDefinedControlsEvent(assign, 1, true, key >= 18);
        handleUserDefinedControlsEvent(assign, 0, true, key >= 18);
        return true;
    case Monitor:
        if (!runMonitorKey(p0, p1))
            sendKeyFunctionRecord(assign);
        return true;
    case LabelDisplayMode: {
        auto* model = screen0Model<KvLabelSetupViewModel>(m_viewManager, WvViewManager::KLabelSetupView);
        if (!model || !m_names)
            return true;
        if (p0 == 0)
            model->setModuleNameSelect(labelSelection(m_names->moduleNameSelect(), p1));
        else if (p0 == 1)
            model->setModuleNameUpperSelect(labelSelection(m_names->moduleNameUpperSelect(), p1));
        else if (p0 == 2 && p1 >= 0 && p1 <= 2)
            model->setPortNameSelect(p1 == 2 ? (m_names->portNameSelect() ? 0 : 1) : p1);
        return true;
    }
    default:
        return unimplemented();
    }
}

bool WvDataManager::runMonitorKey(int monitorKey, int action)
{
    auto* model = screen0Model<WvSetupMonitorViewModel>(m_viewManager, WvViewManager::KSetupMonitorView);
    if (!model || !m_monitor)
        return true;
    if (monitorKey == 255) {
        if (!m_monitor->exclusive())
            return true;
        int selected = m_monitor->exclusiveSel() ? 1 : 0;
        if (action == 255)
            selected = 1 - selected;
        else if (action == 0 || action == 1)
            selected = action;
        else
            return true;
        model->setExclusiveSelect(selected == 1);
        model->setMonitorMute(selected, false);
        model->setMonitorMute(1 - selected, true);
        return true;
    }
    if (monitorKey != 0 && monitorKey != 1)
        return false;
    const int m = monitorKey;
    switch (action) {
    case 1: {
        const bool muted = m_monitor->muteOn().value(m, false);
        // In exclusive mode only the selected monitor may be heard.
        if (muted && m_monitor->exclusive() && (m_monitor->exclusiveSel() ? 1 : 0) != m)
            return true;
        model->setMonitorMute(m, !muted);
        return true;
    }
    case 2: model->setDimmer(m, !m_monitor->dimmer().value(m, false)); return true;
    case 3: model->setPFLtoMonitor(m, !m_monitor->pflToMon().value(m, false)); return true;
    case 4: model->setAFLtoMonitor(m, !m_monitor->aflToMon().value(m, false)); return true;
    case 5: model->setMonitorFollow(m_monitor->monFollow() == m + 1 ? 0 : m + 1); return true;
    case 6: model->setMonitorSelAdd(m, !m_monitor->monAdd().value(m, false)); return true;
    case 7: model->setMono(m, !m_monitor->mono().value(m, false)); return true;
    default: return false;
    }
}

void WvDataManager::runTalkbackTarget(int target, bool on)
{
    auto* model = screen0Model<WvSetupTalkbackViewModel>(m_viewManager, WvViewManager::KSetupTalkbackView);
    if (!model)
        return;
    if (target == 0) {
        model->setTalkBackSwitch(on);
    } else if (target >= kMixFirst && target <= kMixLast) {
        model->setTargetAssign(target - kMixFirst, ushort(target), on);
        const int side = linkSideOf(m_linkList, target);
        if (side != 0) {
            const int partner = target + side;
            model->setTargetAssign(partner - kMixFirst, ushort(partner), on);
        }
    } else if (target == kMain) {
        model->setTargetAssign(22, ushort(kMain), on);
    } else if (target == 3840 || target == 3856 || target == 3857 || target == 3872 || target == 3873) {
        model->setTargetAssign(-1, ushort(target), on);
    }
}

void WvDataManager::runReturnTalkbackTarget(int target, bool on)
{
    auto* model =
        screen0Model<WvSetupReturnTalkbackViewModel>(m_viewManager, WvViewManager::KSetupReturnTalkbackView);
    if (!model)
        return;
    if (target == 3840)
        model->setReturnTalkBackSwitch(on);
    else if (target == 3856 || target == 3857 || target == 3872 || target == 3888)
        model->setTargetAssign(ushort(target + 0x1000), on);
}

void WvDataManager::hardsim_userkey_offline(int key, int value)
{
    const WvKeyAssign* assign =
        key >= 0 && key < kRemoteKeys && m_userDefinedControls ? m_userDefinedControls->userKeyAssignAt(key) : nullptr;
    if (!assign)
        return;
    const qint64 now = remoteKeyClock().elapsed();
    qDebug() << "void WvDataManager::hardsim_userkey_offline(int, int)" << key << value << assign->keyFunc()
             << assign->param() << "before" << m_lastRemoteKeyFunc << m_lastRemoteKeyParams << "value" << value
             << "->" << (m_lastRemoteKeyMs < 0 ? -1 : now - m_lastRemoteKeyMs);
    const int func = assign->keyFunc();
    const bool acted = runRemoteKeyOffline(key, assign, value);
    if (func != Snapshot && func != UserKeyLibrary && acted)
        setUserKeyToggle(-1);
    if (isConsoleLinkOffline())
        sendUInt8(address(WvDid::KDID_KeyUser, kUserKeyIndexBase + key), value);
    m_lastRemoteKeyFunc = func;
    m_lastRemoteKeyParams = assign->param();
    m_lastRemoteKeyValue = value;
    m_lastRemoteKeyStatus = m_keyHandler ? m_keyHandler->userKeyLedStatus(ledIndex(key)) : 0;
    m_lastRemoteKeyMs = remoteKeyClock().elapsed();
}

// ---------------------------------------------------------------------------
// Online

void WvDataManager::hardsim_userkey_remote(int key, int value)
{
    const WvKeyAssign* assign =
        key >= 0 && key < kRemoteKeys && m_userDefinedControls ? m_userDefinedControls->userKeyAssignAt(key) : nullptr;
    if (!assign)
        return;
    const int func = assign->keyFunc();
    const int p0 = assign->param().value(0, -1);
    const int p1 = assign->param().value(1, -1);
    const int p2 = assign->param().value(2, -1);
    qDebug() << "void WvDataManager::hardsim_userkey_remote(int, int)" << "code,value" << key << value << "func"
             << func << assign->param();
    const bool press = value == 1;
    const quint32 keyAddress = address(WvDid::KDID_KeyUser, kUserKeyIndexBase + key);
    bool toConsole = false;
    bool tbKey = false;
    bool rtbKey = false;

    switch (func) {
    case Mtr:
        if (m_multiTrackRecorder && m_multiTrackRecorder->validSlot() != 0) {
            if (press) {
                Q_EMIT appCloseLargeFader();
                showMenuChild(WvViewManager::KKvMultiTrackRecorderView, 0, false, true);
            }
            if ((p0 == 12 && p1 == 0) || (p0 == 13 && p1 <= 1))
                handleUserDefinedControlsEvent(assign, char(value), true, false);
            else
                toConsole = true;
        } else if (!press) {
            setUserKeyToggle(-1);
        }
        break;
    case SendsOnFader:
        if (!press) {
            if (m_bussFixed.value(p0, false))
                setUserKeyToggle(-1);
            else
                runRemoteKeyOffline(key, assign, value);
        }
        break;
    case Screen:
        runRemoteKeyOffline(key, assign, value);
        break;
    case UserKeyLibrary:
        if (press)
            runRemoteKeyOffline(key, assign, value);
        break;
    case Snapshot:
        if (!press)
            break;
        if (p0 == 4) {
            if (m_appInOperationFlag || !m_settings)
                break;
            qDebug() << "settings()->recallUndoRedo()" << m_settings->recallUndoRedo();
            if (m_settings->recallUndoRedo() == 1)
                undoSnapshotRecall();
            else if (m_settings->recallUndoRedo() == 2)
                redoSnapshotRecall();
        } else {
            runRemoteKeyOffline(key, assign, value);
        }
        break;
    case Talkback:
        tbKey = p0 == 1 || p1 == 1;
        if (p0 == 1) {
            if (press && g_hardsim)
                g_hardsim->setTb_slate(!g_hardsim->tb_slate());
        } else if (p1 == 1) {
            if (g_hardsim && g_hardsim->tb_slate())
                runTalkbackTarget(p0, press);
        } else {
            toConsole = true;
        }
        break;
    case ReturnTB:
        rtbKey = p0 == 1 || p1 == 1;
        if (p0 == 1) {
            if (press && g_hardsim)
                g_hardsim->setRtb_slate(!g_hardsim->rtb_slate());
        } else if (p1 == 1) {
            if (g_hardsim && g_hardsim->rtb_slate())
                runReturnTalkbackTarget(p0, press);
        } else {
            toConsole = true;
        }
        break;
    case AudioFollowVideo:
        if (p0 == 2 && (p2 == 0 || p2 == 1)) {
            if (p2 == 1)
                qDebug() << (press ? "push latch" : "release latch");
            sendUInt8(keyAddress, press ? 1 : 0);
        } else {
            toConsole = true;
        }
        break;
    case DcaSpill:
        break;
    default:
        toConsole = true;
        break;
    }

    if (toConsole) {
        if (press) {
            setHeldRemoteUserKey(key);
            qDebug() << "latch" << "void WvDataManager::hardsim_userkey_remote(int, int)";
            sendUInt8(keyAddress, 1);
        } else {
            sendUInt8(keyAddress, m_heldRemoteUserKeyTicks < 4 ? 0 : 4);
            setHeldRemoteUserKey(-1);
        }
    }
    if (g_hardsim) {
        if (!tbKey)
            g_hardsim->setTb_slate(false);
        if (!rtbKey)
            g_hardsim->setRtb_slate(false);
    }
}
