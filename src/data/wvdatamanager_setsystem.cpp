// setData: panel preferences, user keys, GPIO, network, snapshot state, locks, recall safe,
// versions, status (0xF200-0xF2E2).
#include "wvdatamanager.h"

#include <QDebug>
#include <QMetaObject>

#include <algorithm>
#include <iterator>

#include "data/datadebugcategory.h"
#include "data/didreadings.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "model/wvmodulerecallsafe.h"
#include "names/kvautomixer.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/kverroralert.h"
#include "settings/kvpreferencessetting.h"
#include "settings/kvstatusoutgrpassign.h"
#include "settings/wvnetworksetting.h"
#include "settings/wvsystemerrorinformation.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/kvrtareceiver.h"
#include "surface/wvkeyhandler.h"
#include "surface/wvrtadatamanager.h"
#include "view/wvlockedpopupmanager.h"
#include "view/wvviewmanager.h"
#include "view/wvviewmodelbase.h"
#include "viewmodels/setup/kvfirmwareversions.h"

namespace {
constexpr int kFirstExtKey = 18;
constexpr int kUserKeys = 82;
constexpr int kKeyNameSize = 9;
constexpr int kNetTextSize = 17;
constexpr int kNetTextChars = 16;
constexpr int kMacSize = 6;
constexpr int kVersionSize = 64;
constexpr int kErrorInfoSize = 12;
constexpr int kAssignmentSize = 16;
constexpr int kContrastOffset = 97;
constexpr int kLockTypes = 16;

// Snapshot recall-safe index -> the snapshot manager's parameter-safe item.
constexpr int kRecallSafeItem[] = {0, 1, 2, 4, 5, 6, 7, 11, 8, 9, 10, 3};

// Key-function numbers with follow-ups after an assignment.
enum KeyFunction {
    KFuncSnapshot = 1,
    KFuncSendsOnFader = 11,
    KFuncPlayer = 13,
    KFuncMultiTrack = 14,
    KFuncInputSource = 15,
    KFuncScreen = 21,
    KFuncUserDefConLibrary = 23,
};

// Views whose view model lights its keys when a screen key names them.
constexpr int kMonitorSetupView = 33;
constexpr int kTalkbackSetupView = 34;
constexpr int kSoloOscSetupView = 72;
constexpr int kRefreshedViews[] = {17, 25, 39, 40, 44, 47, 67};
constexpr int kHomeView = 0;

constexpr quint16 kLedColorUserSw = 0xE05C;
constexpr quint16 kLedStatusUserSw = 0xE054;

// The console numbers the LEDs of keys 0-5 as 12-17 and of keys 6-17 as 0-11.
int userKeyLedIndex(int key)
{
    if (key >= 0 && key < 6)
        return key + 12;
    if (key >= 6 && key < kFirstExtKey)
        return key - 6;
    return key;
}

QList<int> assignmentParams(const uint8_t* data)
{
    return {int(DidReading::leU32(data, 4)), int(DidReading::leU32(data, 8)), int(DidReading::leU32(data, 12))};
}

using GroupSetter = void (KvStatusOutGrpAssign::*)(int, bool);
constexpr GroupSetter kGroupSetters[KvStatusOutGrpAssign::kGroups] = {
    &KvStatusOutGrpAssign::setGroup1, &KvStatusOutGrpAssign::setGroup2, &KvStatusOutGrpAssign::setGroup3,
    &KvStatusOutGrpAssign::setGroup4, &KvStatusOutGrpAssign::setGroup5, &KvStatusOutGrpAssign::setGroup6,
    &KvStatusOutGrpAssign::setGroup7, &KvStatusOutGrpAssign::setGroup8,
};
} // namespace

bool WvDataManager::setDataSystem(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    using namespace DidReading;
    const int index = exdid.index;
    KvPreferencesSetting* prefs = m_preferences;
    WvUserDefinedControls* udc = m_userDefinedControls;
    WvNetworkSetting* net = m_network;

    // The status-out groups: one DID per group, the index is the channel id.
    if (exdid.did >= 0xF2D0 && exdid.did <= 0xF2DF) {
        const bool solo = exdid.did >= 0xF2D8;
        KvStatusOutGrpAssign* groups = solo ? m_soloStatusOutGrpAsgn : m_muteStatusOutGrpAsgn;
        const int group = exdid.did - (solo ? 0xF2D8 : 0xF2D0);
        if (groups)
            (groups->*kGroupSetters[group])(index, asBool(value));
        return true;
    }
    // Firmware, slot, PLD, fader MCU, FPGA and DSP versions.
    if (exdid.did >= 0xF240 && exdid.did <= 0xF246) {
        if (m_firmwareVersions && data)
            m_firmwareVersions->setVersionData(exdid, reinterpret_cast<const char*>(data));
        return true;
    }

    switch (exdid.did) {
    // ---- panel preferences
    case 0xF200:
        if (prefs)
            prefs->setKeyboardType(asByte(value));
        return true;
    case 0xF201:
        if (!prefs)
            return true;
        switch (index) {
        case 0: prefs->setLcdBrightness(asByte(value)); break;
        case 1: prefs->setChBrightness(asByte(value)); break;
        case 2: prefs->setLedBrightness(asByte(value)); break;
        default:
            prefs->setLampBrightness(asByte(value));
            if (m_rta)
                m_rta->startReceiverTimer();
            setDcaSpillOver(0);
            if (m_errorAlert)
                m_errorAlert->refreshAll();
            break;
        }
        return true;
    case 0xF202: {
        if (!prefs)
            return true;
        const int contrast = value - kContrastOffset;
        const bool wide = m_numScreens == 3;
        if (index == 0)
            prefs->setChLContrast(contrast);
        else if (index == 1 && wide)
            prefs->setChCContrast(contrast);
        else if (index == 1 || (index >= 2 && wide))
            prefs->setChRContrast(contrast);
        return true;
    }
    case 0xF20A:
        if (prefs)
            prefs->setFanSpeed(value);
        return true;
    case 0xF20B:
        if (prefs)
            prefs->setSnapShotStoreConfirmation(asBool(value));
        return true;
    case 0xF20C:
        if (prefs)
            prefs->setSnapShotRecallConfirmation(asBool(value));
        return true;
    case 0xF20D:
        if (prefs)
            prefs->setFanControl(asBool(value));
        return true;
    case 0xF20E:
        if (prefs)
            prefs->setFanRpm(as16Bit(value));
        return true;
    case 0xF20F:
        if (prefs)
            prefs->setMuteButtonBlink(asBool(value));
        return true;
    case 0xF23F:
        if (!prefs)
            return true;
        if (index == 0)
            prefs->setIsMuteGroup(asBool(value));
        else if (index == 1)
            prefs->setIsDcaMute(asBool(value));
        else if (index == 2)
            prefs->setIsDcaSolo(asBool(value));
        return true;
    case 0xF255:
        if (!prefs)
            return true;
        if (index == 0)
            prefs->setSystemTemperature(value);
        else if (index == 1)
            prefs->setDspTemperature(value);
        else if (index == 2)
            prefs->setCpuTemperature(value);
        return true;
    case 0xF2B0:
        if (prefs)
            prefs->setFadeCurve(value);
        return true;
    case 0xF2B1:
        if (prefs)
            prefs->setOnAirInhibitEnable(asBool(value));
        return true;
    case 0xF2B2:
        if (prefs)
            prefs->setOnAirInhibit(index, asBool(value));
        return true;
    case 0xF2B3:
        if (prefs)
            prefs->setStatus_OATallyInput(asBool(value));
        return true;
    case 0xF2E2:
        if (prefs)
            prefs->setDpRedundancyCheck(asBool(value));
        return true;
    case 0xF251:
        if (!data)
            return true;
        if (m_systemErrorInformation)
            m_systemErrorInformation->applyErrorState(data, kErrorInfoSize);
        if (prefs) {
            prefs->setFanStatus((data[10] & 0x40) != 0);
            prefs->setSystemStatus((data[3] & 0x09) != 0);
            prefs->setCpuStatus((data[3] & 0x12) != 0);
            prefs->setDspStatus((data[3] & 0x24) != 0);
        }
        return true;

    // ---- user keys, foot switch and GPIO
    case 0xF203:
        if (udc)
            udc->setUserKeyColor(index, value);
        return true;
    case 0xF2C0:
        if (udc)
            udc->setUserKeyColor(index + kFirstExtKey, value);
        return true;
    case 0xF204:
        if (data)
            applyUserKeyAssign(index, data);
        return true;
    case 0xF2C1:
        if (data)
            applyUserKeyAssign(index + kFirstExtKey, data);
        return true;
    case 0xF205:
    case 0xF206:
    case 0xF207: {
        if (!data || !udc)
            return true;
        const int code = int(leU32(data, 0));
        const QList<int> params = assignmentParams(data);
        if (exdid.did == 0xF205)
            udc->setFootSwAssign(index, keyFuncFromConsoleCode(code), params);
        else if (exdid.did == 0xF206)
            udc->setGpioInAssign(index, keyFuncFromConsoleCode(code), params);
        else if (udc->setGpioOutAssign(index, gpioOutFuncFromConsoleCode(code), params) == 0 && m_errorAlert)
            m_errorAlert->refreshAll();
        return true;
    }
    case 0xF208:
        if (udc)
            udc->setFootSwPolarity(value);
        return true;
    case 0xF209:
        if (udc)
            udc->setFaderStartLevel(value);
        return true;
    case 0xF2C2:
        if (udc)
            udc->setIsSmallExtensionUserKey(value == 0);
        return true;
    case 0xF2C3:
        if (udc && data)
            udc->setUserKeyName(index + kFirstExtKey, utf8Text(data, kKeyNameSize));
        return true;
    case 0xF2C4:
        if (udc && data)
            udc->setUserKeyName(index, utf8Text(data, kKeyNameSize));
        return true;

    // ---- network
    case 0xF210:
        if (net && data)
            net->setMacAddress(data, kMacSize);
        return true;
    case 0xF211:
        if (net)
            net->setDhcp(asBool(value));
        return true;
    case 0xF213:
        if (net)
            net->setStaticIpAddress(quint32(value));
        return true;
    case 0xF214:
        if (net)
            net->setSubNetMask(quint32(value));
        return true;
    case 0xF215:
        if (net)
            net->setGateway(quint32(value));
        return true;
    case 0xF216:
        if (net)
            net->setDnsAddress(quint32(value));
        return true;
    case 0xF217:
        // The console's password: never traced beyond its DID and index.
        if (net && data)
            net->assignNetPassword(utf8Text(data, kNetTextSize).left(kNetTextChars));
        return true;
    case 0xF218:
        if (net && data)
            net->assignMachineName(utf8Text(data, kNetTextSize).left(kNetTextChars));
        return true;
    case 0xF219:
        if (net)
            net->setDns(asBool(value));
        return true;

    // ---- snapshots, locks, recall safe and the rest
    case 0xF231:
        if (m_settings)
            m_settings->setLastSnapshotIndex(value);
        if (m_keyHandler) {
            for (int key = kFirstExtKey; key < kUserKeys; ++key)
                m_keyHandler->emitUserKeyLedStatus(key);
        }
        if (m_settings && (isConsoleLinkOffline() || m_appInitializingScreen || m_riffChunksApplying))
            m_settings->setCurrentSnapshotIndex(value);
        return true;
    case 0xF232:
        if (m_settings)
            m_settings->setEdit(asBool(value));
        return true;
    case 0xF233:
        if (m_settings && indexIn(index, std::size(kRecallSafeItem)))
            m_settings->setParameterSafe(kRecallSafeItem[index], value);
        return true;
    case 0xF236:
        setKeyLock(index, asBool(value));
        return true;
    case 0xF237:
        if (!indexIn(index, kLockTypes))
            qCDebug(dataCategory).noquote() << redText(QStringLiteral("KDID_LockedPopup: no lock type %1").arg(index));
        else if (m_lockedPopupManager)
            m_lockedPopupManager->lockedKeyPressed(index);
        return true;
    case 0xF238:
        // Whatever the console says, the remote leaves full-screen mode.
        set_fullscreenMode(false);
        return true;
    case 0xF23B:
        m_paramSysVersion = value;
        return true;
    case 0xF23C:
    case 0xF23D:
    case 0xF23E:
        if (m_moduleRecallSafe)
            m_moduleRecallSafe->applyRecord(exdid.did, index, value);
        return true;
    case 0xF254:
        m_sdInsertions = value;
        return true;
    case 0xF2B5:
        if (m_autoMixer)
            m_autoMixer->setIsPriorityInhibitOn(asOn(value));
        return true;
    case 0xF2C5:
        if (m_libraryUserDefCon)
            m_libraryUserDefCon->setParameterSafe(index, asBool(value));
        return true;
    case 0xF2C6:
        if (m_libraryUserDefCon)
            m_libraryUserDefCon->setLastUdcLibIndex(value);
        return true;
    case 0xF2E0:
        set_isAurivoxDp(asBool(value));
        return true;
    case 0xF2E1:
        if (m_isAurivoxDp)
            setAcDcVoltageError((value & 0xFF) != 0, value > 255);
        return true;
    default:
        // The gaps and the DIDs this range keeps for the module fallback.
        return false;
    }
}

void WvDataManager::applyUserKeyAssign(int key, const uint8_t* data)
{
    const int function = keyFuncFromConsoleCode(int(DidReading::leU32(data, 0)));
    const QList<int> params = assignmentParams(data);
    assignUserKey(key, function, params);
    switch (function) {
    case KFuncSnapshot:
        updateUserKeyLedSnapshotKey(key);
        updateUserKeyLedSnapshotUndo(key);
        break;
    case KFuncSendsOnFader:
        updateUserKeyLedSendsOnFaderKey(key);
        break;
    case KFuncPlayer:
        updateUserKeyLedFileSkipPrev(key);
        updateUserKeyLedFileSkipNext(key);
        updateUserKeyLedFastForward(key);
        updateUserKeyLedRewind(key);
        break;
    case KFuncMultiTrack:
        updateUserKeyLedMtrUndo(key);
        if (m_multiTrackRecorder)
            m_multiTrackRecorder->updateUserKeyLed();
        break;
    case KFuncInputSource:
        updateUserKeyLedInputSourceKey(key);
        break;
    case KFuncScreen:
        refreshScreenKeyLeds(key, params);
        break;
    case KFuncUserDefConLibrary:
        updateUserKeyLedLibraryKey(key);
        updateUserKeyLedLibraryUndo(key);
        break;
    default:
        break;
    }
}

// A key that opens a view: its LED starts dark in its own colour, then the view
// models on screen that the key names light or refresh their keys.
void WvDataManager::refreshScreenKeyLeds(int key, const QList<int>& params)
{
    const WvKeyAssign* stored = m_userDefinedControls ? m_userDefinedControls->userKeyAssignAt(key) : nullptr;
    if (stored && stored->keyFunc() == KFuncScreen) {
        const int led = userKeyLedIndex(key);
        const int colour = m_userDefinedControls->userKeyColor().value(key);
        if (key >= kFirstExtKey)
            m_userDefinedControls->setExtUserKeyLedColor(key - kFirstExtKey, colour);
        sendUInt8(quint32(kLedColorUserSw) << 16 | quint32(led), colour);
        if (m_keyHandler)
            m_keyHandler->setUserKeyLedStatus(key, 0);
        sendUInt8(quint32(kLedStatusUserSw) << 16 | quint32(led), 0);
    }
    const int first = params.value(0, -1);
    const int second = params.value(1, -1);
    for (int screen = 0; m_viewManager && screen < m_numScreens; ++screen) {
        const int view = int(m_viewManager->currentView(screen));
        auto* model = qobject_cast<WvViewModelBase*>(m_viewManager->getViewModel(view, screen));
        if (view == second && (view == kMonitorSetupView || view == kTalkbackSetupView || view == kSoloOscSetupView)) {
            if (model)
                model->lightViewUserKeyLeds();
        } else if (view == first && view != second) {
            if (view == kHomeView) {
                if (!m_recalling)
                    refreshUserkeyLedHome4xSend();
            } else if (std::find(std::begin(kRefreshedViews), std::end(kRefreshedViews), view)
                           != std::end(kRefreshedViews)
                       && model) {
                model->lightViewUserKeyLeds();
            }
        }
    }
    updateUserKeyLedInformationKey(key);
}
