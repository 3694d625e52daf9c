// User-key LEDs: each key's LED follows the state its assigned function
// controls. A rule writes colour and status through the ordinary send path;
// the local echo fills the remote's LED mirrors.
#include "wvdatamanager.h"

#include "data/userkeyfunctions.h"

#include <QDebug>

#include <algorithm>

#include "did/didaddress.h"
#include "did/wvdid.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "model/wvmodule.h"
#include "names/kvautomixer.h"
#include "recorder/kvmultitrackrecorder.h"
#include "recorder/kvrecplay.h"
#include "settings/wvkeyassign.h"
#include "settings/wvsystemerrorinformation.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmanager.h"
#include "view/wvviewmodelbase.h"
#include "viewmodels/channel/kvcheditfxviewmodel.h"

using DidAddress::address;

namespace {
using namespace UserKeyFunc;

constexpr int kFirstExtKey = 18;
constexpr int kExtKeys = 64;
constexpr int kAfvPorts = 41;
constexpr int kAfvLastPortAlias = 254;
constexpr int kAllInputs = 0xFFFF;
constexpr int kHomeBlocksPerScreen = 7;

struct Key {
    WvUserKey* userKey = nullptr;
    int func = -1;
    int p0 = -1;
    int p1 = -1;
    int p2 = -1;
    int colour = 0;
    bool valid() const { return userKey != nullptr; }
};

Key keyAt(const WvUserDefinedControls* controls, int index)
{
    Key key;
    key.userKey = controls ? controls->userKeyAt(index) : nullptr;
    if (!key.userKey)
        return key;
    const WvKeyAssign* assign = key.userKey->assign();
    const QList<int> params = assign->param();
    key.func = assign->keyFunc();
    key.p0 = params.value(0, -1);
    key.p1 = params.value(1, -1);
    key.p2 = params.value(2, -1);
    key.colour = key.userKey->colorId();
    return key;
}

// STEREO/MONO and Exclusive MON 1/MON 2 keys: the console drives their colour.
bool isMonitorColourKey(const Key& key)
{
    return key.func == Monitor && ((key.p0 < 2 && key.p1 == 7) || (key.p0 == 255 && key.p1 == 255));
}

// Number a user sees of a snapshot entry: 1-128 for user entries, 4097 on for presets.
int snapshotNumber(int index)
{
    if (index < 0)
        return -1;
    return index < 128 ? index + 1 : index + 3969;
}
} // namespace

// ---------------------------------------------------------------------------
// Writing one key

void WvDataManager::writeUserKeyLed(int key, int colour, int status, int wireStatus, bool extColour)
{
    const int led = ledIndex(key);
    if (key >= kFirstExtKey && extColour && m_userDefinedControls)
        m_userDefinedControls->setExtUserKeyLedColor(key - kFirstExtKey, colour);
    if (m_keyHandler)
        m_keyHandler->setUserKeyLedStatus(led, status);
    sendUInt8(address(WvDid::KDID_LEDColorUserSw, led), colour);
    sendUInt8(address(WvDid::KDID_LEDStatusUserSw, led), wireStatus);
}

void WvDataManager::writeUserKeyLedStatus(int key, int status)
{
    const int led = ledIndex(key);
    if (m_keyHandler)
        m_keyHandler->setUserKeyLedStatus(led, status);
    sendUInt8(address(WvDid::KDID_LEDStatusUserSw, led), status);
}

void WvDataManager::forEachUserKey(void (WvDataManager::*rule)(int))
{
    const int count = m_userDefinedControls ? int(m_userDefinedControls->userKeyObjects().size()) : 0;
    for (int key = 0; key < count; ++key)
        (this->*rule)(key);
}

// ---------------------------------------------------------------------------
// Per-key rules

void WvDataManager::updateUserKeyLedSnapshotKey(int key)
{
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != Snapshot)
        return;
    if (k.p0 == 4) {
        updateUserKeyLedSnapshotUndo(key);
        return;
    }
    const bool fixedNumber = (k.p0 == 0 && k.p1 == 2) || (k.p0 == 1 && k.p1 == 3) || (k.p0 == 2 && k.p1 == 1)
                             || (k.p0 == 3 && k.p1 == 3);
    int status = 1;
    if (fixedNumber) {
        const int last = m_settings ? m_settings->lastSnapshotIndex() : -1;
        status = k.p2 == snapshotNumber(last) ? 1 : 0;
    }
    writeUserKeyLed(key, k.colour, status, status, true);
}

void WvDataManager::updateUserKeyLedSnapshotUndo(int key)
{
    if (m_recalling)
        return;
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != Snapshot || k.p0 != 4)
        return;
    const int undoRedo = m_settings ? m_settings->recallUndoRedo() : 0;
    int colour = 0;
    switch (undoRedo) {
    case 0: colour = k.colour; break;
    case 1: colour = k.p1; break;
    case 2: colour = k.p2; break;
    default: break;
    }
    const int status = undoRedo == 0 ? 0 : 1;
    writeUserKeyLed(key, colour, status, status, true);
}

void WvDataManager::updateUserKeyLedLibraryKey(int key)
{
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != UserKeyLibrary)
        return;
    if (k.p0 == 3) {
        updateUserKeyLedLibraryUndo(key);
        return;
    }
    const bool fixedNumber = (k.p0 == 0 && k.p1 == 3) || (k.p0 == 1 && k.p1 == 1) || (k.p0 == 2 && k.p1 == 3);
    int status = 1;
    if (fixedNumber) {
        const int last = m_libraryUserDefCon ? m_libraryUserDefCon->lastUdcLibIndex() : -1;
        const int number = last >= 0 && last < 128 ? last + 1 : 1;
        status = k.p2 == number ? 1 : 0;
    }
    writeUserKeyLed(key, k.colour, status, status, true);
}

void WvDataManager::updateUserKeyLedLibraryUndo(int key)
{
    if (m_recalling)
        return;
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != UserKeyLibrary || k.p0 != 3)
        return;
    bool on = false;
    if (m_libraryUserDefCon) {
        const QList<bool> parts = m_libraryUserDefCon->lastUndoRedoParameter();
        for (int i = 0; i < 3 && i < parts.size(); ++i)
            on = on || parts.at(i);
    }
    int colour = k.colour;
    if (on)
        colour = m_libraryUserDefCon && m_libraryUserDefCon->undoOrRedo() ? k.p1 : k.p2;
    const int status = on ? 1 : 0;
    writeUserKeyLed(key, colour, status, status, true);
}

void WvDataManager::updateUserKeyLedMtrUndo(int key)
{
    if (m_recalling)
        return;
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != Mtr || k.p0 != 10 || !m_multiTrackRecorder)
        return;
    const int undoRedo = m_multiTrackRecorder->undoRedoStatus();
    const bool off = undoRedo == 0 || m_multiTrackRecorder->mtrMode() || m_multiTrackRecorder->virtualRouting();
    int colour = k.colour;
    if (!off)
        colour = undoRedo == 2 ? k.p1 : (undoRedo == 1 ? k.p2 : 0);
    const int status = off ? 0 : 1;
    // 6 shows the key as inactive on the console; the key handler keeps 0/1.
    const int wire = m_multiTrackRecorder->isUserKeyInactive() ? 6 : status;
    writeUserKeyLed(key, colour, status, wire, true);
}

void WvDataManager::updateUserKeyLedAfvKey(int key)
{
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != AudioFollowVideo)
        return;
    int status = 0;
    switch (k.p0) {
    case 0:
        status = m_afvMasterEnable ? 1 : 0;
        break;
    case 1: {
        WvModule* module = moduleByChid(k.p1);
        status = module ? (module->afvModuleEnable() ? 1 : 0) : 2;
        break;
    }
    case 2: {
        const int port = k.p1 == kAfvLastPortAlias ? kAfvPorts - 1 : k.p1;
        if (port < 0 || port >= kAfvPorts) {
            qDebug() << "void WvDataManager::updateUserKeyLedAfvKey(int)" << k.p1 << "out of index";
        } else {
            status = m_afvEmulationCount.value(port, 0) != 0 ? 1 : 0;
        }
        break;
    }
    default:
        return;
    }
    writeUserKeyLedStatus(key, status);
}

void WvDataManager::updateUserKeyLedAutoMixerKey(int key)
{
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != AutoMixer || !m_autoMixer || k.p0 < 0)
        return;
    bool on = false;
    if (k.p0 == 0) {
        on = m_autoMixer->isTopPriorityOn();
    } else {
        const QList<bool> groups = m_autoMixer->isGroupPriorityOn();
        if (k.p0 - 1 >= groups.size())
            return;
        on = groups.at(k.p0 - 1);
    }
    writeUserKeyLedStatus(key, on ? 1 : 0);
}

void WvDataManager::updateUserkeyLedHome4xSendKey(int key)
{
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != Screen || k.p0 != 0)
        return;
    bool on = false;
    if (k.p1 >= 0 && k.p1 <= 15)
        on = !m_showSendAll && m_sendsAreaMode == 0 && k.p1 == m_selectedSends4xBlocksIndex;
    else if (k.p1 == 16)
        on = m_showSendAll;
    else if (k.p1 == 32)
        on = !m_showSendAll && m_sendsAreaMode == 1;
    else if (k.p1 == 33)
        on = !m_showSendAll && m_sendsAreaMode == 2;
    writeUserKeyLedStatus(key, on ? 1 : 0);
}

void WvDataManager::updateUserKeyLedInformationKey(int key)
{
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != Screen || k.p0 != WvViewManager::KInformationView)
        return;
    const int errors = openErrorCount();
    const int status = errors != 0 ? 4 : 1;
    const int colour = status == 4 ? k.p1 : k.colour;
    qDebug() << "void WvDataManager::updateUserKeyLedInformationKey(int)"
             << "tagertColor: " << colour << "  ledStatus: " << status << errors << k.p1 << k.colour;
    writeUserKeyLed(key, colour, status, status, true);
}

void WvDataManager::updateUserKeyLedScreenKey(int key)
{
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != Screen)
        return;
    bool shown = false;
    for (int screen = 0; m_viewManager && screen < m_numScreens && !shown; ++screen) {
        const int view = int(m_viewManager->currentView(screen));
        switch (view) {
        case WvViewManager::KSetupMonitorView:
        case WvViewManager::KSetupTalkbackView:
        case WvViewManager::KSetupSoloOscView:
        case WvViewManager::KSetupReturnTalkbackView:
            shown = k.p0 == WvViewManager::KSetupTalkbackView && k.p1 == view;
            break;
        default:
            shown = k.p0 == view;
            break;
        }
    }
    const int status = shown ? 1 : 0;
    writeUserKeyLed(key, k.colour, status, status, true);
}

void WvDataManager::updatePlayerKeyLed(int key, int button)
{
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != RecPlay || k.p0 != 1 || k.p1 != button || !m_recPlay)
        return;
    bool on = false;
    switch (button) {
    case 6: on = m_recPlay->isFileSkipNextButtonPressed(); break;
    case 7: on = m_recPlay->isFileSkipPrevButtonPressed(); break;
    case 4: on = m_recPlay->isWorking_ff(); break;
    case 5: on = m_recPlay->isWorking_rew(); break;
    default: return;
    }
    writeUserKeyLedStatus(key, on ? 1 : 0);
}

void WvDataManager::updateUserKeyLedFileSkipNext(int key)
{
    updatePlayerKeyLed(key, 6);
}

void WvDataManager::updateUserKeyLedFileSkipPrev(int key)
{
    updatePlayerKeyLed(key, 7);
}

void WvDataManager::updateUserKeyLedFastForward(int key)
{
    updatePlayerKeyLed(key, 4);
}

void WvDataManager::updateUserKeyLedRewind(int key)
{
    updatePlayerKeyLed(key, 5);
}

// Sends-on-fader bus of a key: MIX 1-22 are 0-21, FX 1-4 are 22-25.
void WvDataManager::updateUserKeyLedSendsOnFaderKey(int key)
{
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != SendsOnFader)
        return;
    auto busOf = [](int chid) {
        if (chid >= 768 && chid <= 789)
            return chid - 768;
        if (chid >= 512 && chid <= 515)
            return 22 + chid - 512;
        return -1;
    };
    auto matches = [&](int chid) {
        const int bus = busOf(chid);
        if (bus < 0)
            return false;
        if (k.p0 == bus)
            return true;
        return bus < 22 && k.p0 == bus + 1 && linkSideOf(m_linkList, chid) == 1;
    };
    const bool current = matches(m_sendsOnFaderMix);
    if (!current && !matches(m_previousSendsOnFaderMix))
        return;
    const bool on = current && m_faderHandler && m_faderHandler->mode() == WvFaderHandler::KSendsOnFader;
    writeUserKeyLedStatus(key, on ? 1 : 0);
}

void WvDataManager::updateUserKeyLedInputSourceKey(int key)
{
    if (key < kFirstExtKey)
        return;
    const Key k = keyAt(m_userDefinedControls, key);
    if (k.func != InputSource)
        return;
    int status = 1;
    bool useB = false;
    if (k.p0 == kAllInputs) {
        useB = m_userDefinedControls->inputSourceToggleAll == 1;
    } else {
        WvModule* module = moduleByChid(k.p0);
        const bool inputA = !module || module->isAInputAB();
        useB = !inputA;
        switch (k.p1) {
        case 0: status = inputA ? 1 : 0; break;
        case 1: status = inputA ? 0 : 1; break;
        case 2: status = 1; break;
        default: status = 0; break;
        }
    }
    const int colour = k.p1 == 2 && useB ? k.p2 : k.colour;
    m_userDefinedControls->setExtUserKeyLedColor(key - kFirstExtKey, colour);
    if (m_keyHandler)
        m_keyHandler->setUserKeyLedStatus(ledIndex(key), status);
}

// ---------------------------------------------------------------------------
// Rules for all keys

void WvDataManager::refreshUserKeyLedSnapshot()
{
    forEachUserKey(&WvDataManager::updateUserKeyLedSnapshotKey);
}

void WvDataManager::refreshUserKeyLedLibrary()
{
    forEachUserKey(&WvDataManager::updateUserKeyLedLibraryKey);
}

void WvDataManager::refreshUserKeyLedAfv()
{
    forEachUserKey(&WvDataManager::updateUserKeyLedAfvKey);
}

void WvDataManager::refreshUserkeyLedHome4xSend()
{
    forEachUserKey(&WvDataManager::updateUserkeyLedHome4xSendKey);
}

void WvDataManager::updateUserKeyLedSnapshot()
{
    if (!m_recalling)
        refreshUserKeyLedSnapshot();
}

void WvDataManager::updateUserKeyLedAutoMixer()
{
    if (!m_recalling)
        forEachUserKey(&WvDataManager::updateUserKeyLedAutoMixerKey);
}

void WvDataManager::updateUserKeyLedAFV()
{
    if (!m_recalling)
        refreshUserKeyLedAfv();
}

void WvDataManager::updateUserkeyLedHome4xSend()
{
    if (!m_recalling)
        refreshUserkeyLedHome4xSend();
}

void WvDataManager::onUserKeyChanged(int index)
{
    if (m_recalling)
        return;
    updateUserKeyLedSnapshotUndo(index);
    updateUserKeyLedMtrUndo(index);
    updateUserKeyLedFileSkipPrev(index);
    updateUserKeyLedFileSkipNext(index);
    updateUserKeyLedAutoMixerKey(index);
    updateUserKeyLedAfvKey(index);
    updateUserKeyLedScreenKey(index);
    updateUserKeyLedInformationKey(index);
    updateUserKeyLedSendsOnFaderKey(index);
    updateUserKeyLedSnapshotKey(index);
    updateUserkeyLedHome4xSendKey(index);
    updateUserKeyLedLibraryKey(index);
    updateUserKeyLedInputSourceKey(index);
}

void WvDataManager::onRecallUndoRedoChanged(int status)
{
    Q_UNUSED(status)
    forEachUserKey(&WvDataManager::updateUserKeyLedSnapshotUndo);
}

void WvDataManager::onUserKeyLibraryRecallUndoRedoChanged()
{
    forEachUserKey(&WvDataManager::updateUserKeyLedLibraryUndo);
}

void WvDataManager::onMtrUndoRedoChanged()
{
    forEachUserKey(&WvDataManager::updateUserKeyLedMtrUndo);
}

void WvDataManager::onFileSkipNextButtonPressedChanged()
{
    if (!m_recalling)
        forEachUserKey(&WvDataManager::updateUserKeyLedFileSkipNext);
}

void WvDataManager::onFileSkipPrevButtonPressedChanged()
{
    if (!m_recalling)
        forEachUserKey(&WvDataManager::updateUserKeyLedFileSkipPrev);
}

void WvDataManager::onWorking_ffChanged()
{
    if (!m_recalling)
        forEachUserKey(&WvDataManager::updateUserKeyLedFastForward);
}

void WvDataManager::onWorking_rewChanged()
{
    if (!m_recalling)
        forEachUserKey(&WvDataManager::updateUserKeyLedRewind);
}

void WvDataManager::updateUserKeyLedAll()
{
    if (!m_recalling)
        refreshUserKeyLedSnapshot();
    forEachUserKey(&WvDataManager::updateUserKeyLedSnapshotUndo);

    const int count = m_userDefinedControls ? int(m_userDefinedControls->userKeyObjects().size()) : 0;
    for (int key = 0; key < count; ++key) {
        const Key k = keyAt(m_userDefinedControls, key);
        if (k.func == Screen)
            writeUserKeyLed(key, k.colour, 0, 0, true);
        else if (k.func == NoAssign && m_keyHandler && m_keyHandler->userKeyLedStatus(ledIndex(key)) != 0)
            writeUserKeyLed(key, k.colour, 0, 0, false);
    }

    if (!m_recalling)
        refreshUserkeyLedHome4xSend();

    static constexpr int kViewsWithKeys[] = {
        WvViewManager::KKvEditFxView,    WvViewManager::KKvRoutingView,     WvViewManager::KSetupMonitorView,
        WvViewManager::KSetupTalkbackView, WvViewManager::KMeterView,       WvViewManager::KSendOverviewView,
        WvViewManager::KKvMultiTrackRecorderView, WvViewManager::KSetupSoloOscView, WvViewManager::KAutoMixerView,
    };
    for (int screen = 0; m_viewManager && screen < m_numScreens; ++screen) {
        const int view = int(m_viewManager->currentView(screen));
        if (std::find(std::begin(kViewsWithKeys), std::end(kViewsWithKeys), view) == std::end(kViewsWithKeys))
            continue;
        QObject* viewModel = m_viewManager->getViewModel(view, screen);
        // The effect page lights only the keys of the unit it shows.
        if (auto* fx = qobject_cast<KvChEditFxViewModel*>(viewModel))
            fx->refreshUserKeyLeds();
        else if (auto* model = qobject_cast<WvViewModelBase*>(viewModel))
            model->lightViewUserKeyLeds();
    }

    for (int n = 0; n < kExtKeys; ++n)
        refreshExtUserKeyLed(n);

    if (!m_recalling) {
        forEachUserKey(&WvDataManager::updateUserKeyLedInformationKey);
        forEachUserKey(&WvDataManager::updateUserKeyLedFileSkipPrev);
        forEachUserKey(&WvDataManager::updateUserKeyLedFileSkipNext);
        forEachUserKey(&WvDataManager::updateUserKeyLedFastForward);
        forEachUserKey(&WvDataManager::updateUserKeyLedRewind);
    }
    forEachUserKey(&WvDataManager::updateUserKeyLedMtrUndo);
    if (m_multiTrackRecorder)
        m_multiTrackRecorder->updateUserKeyLed();

    if (!m_recalling)
        forEachUserKey(&WvDataManager::updateUserKeyLedAutoMixerKey);
    if (!m_recalling)
        refreshUserKeyLedAfv();
    if (!m_recalling)
        refreshUserKeyLedLibrary();
    if (!m_recalling)
        forEachUserKey(&WvDataManager::updateUserKeyLedInputSourceKey);
}

// ---------------------------------------------------------------------------
// Extension keys

void WvDataManager::refreshExtUserKeyLed(int extKey)
{
    if (extKey < 0 || extKey >= kExtKeys)
        return;
    const int key = kFirstExtKey + extKey;
    const Key k = keyAt(m_userDefinedControls, key);
    bool keyColour = false;
    switch (k.func) {
    case OSC: case Talkback: case ReturnTB: case AutoMixer: case AudioFollowVideo: case LedIndication:
    case SendsOnFader: case DcaSpill: case InsertOnOff: case SendOnOff: case Mute: case FxBypass: case TapTempo:
    case LabelDisplayMode:
        keyColour = true;
        break;
    case Monitor:
        keyColour = !isMonitorColourKey(k);
        break;
    case InputSource:
        keyColour = k.p1 != 2;
        break;
    default:
        break;
    }
    if (keyColour)
        m_userDefinedControls->setExtUserKeyLedColor(extKey, k.colour);
}

void WvDataManager::handleUserKeyLedStatusChanged(int index, uchar status)
{
    if (index < kFirstExtKey || !m_userDefinedControls)
        return;
    const int n = index - kFirstExtKey;
    m_userDefinedControls->setExtUserKeyLed(n, status);
    const Key k = keyAt(m_userDefinedControls, index);
    if (!k.valid() || k.func == Solo || isMonitorColourKey(k))
        return;
    m_userDefinedControls->setExtUserKeyLedColor(n, k.colour);
}

// ---------------------------------------------------------------------------
// Assignments and the first refresh

void WvDataManager::assignUserKey(int key, int function, QList<int> params)
{
    if (!m_userDefinedControls)
        return;
    // An AFV module key follows its module's switch.
    const Key old = keyAt(m_userDefinedControls, key);
    if (old.func == AudioFollowVideo && old.p0 == 1) {
        if (WvModule* module = moduleByChid(old.p1))
            disconnect(module, &WvModule::afvModuleEnableChanged, this, &WvDataManager::updateUserKeyLedAFV);
    }
    if (function == AudioFollowVideo && params.value(0, -1) == 1) {
        if (WvModule* module = moduleByChid(params.value(1, -1)))
            connect(module, &WvModule::afvModuleEnableChanged, this, &WvDataManager::updateUserKeyLedAFV,
                    Qt::UniqueConnection);
    }
    m_userDefinedControls->setUserKeyAssign(key, function, params);
}

void WvDataManager::loadedHome(int blockIndex)
{
    // Once per process, across model changes.
    static bool refreshed = false;
    const int blocks = m_numScreens * kHomeBlocksPerScreen;
    if (blockIndex < 0 || blockIndex >= blocks)
        return;
    if (m_loadedHomeBlocks.size() != blocks)
        m_loadedHomeBlocks = QList<bool>(blocks, false);
    m_loadedHomeBlocks[blockIndex] = true;
    if (refreshed || m_loadedHomeBlocks.contains(false))
        return;
    refreshed = true;
    qDebug() << "void WvDataManager::loadedHome(int)" << "一回だけ。";
    updateUserKeyLedAll();
}

int WvDataManager::openErrorCount() const
{
    int open = 0;
    if (m_systemErrorInformation) {
        const QList<QObject*> histories = m_systemErrorInformation->errorHistories();
        for (QObject* entry : histories)
            open += (entry && !entry->property("isRecoverd").toBool()) ? 1 : 0;
    }
    return open;
}
