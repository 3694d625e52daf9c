// User-defined-control functions of user keys, the foot switch and GPIO
// inputs, the MENU shortcuts and the screen queue.
#include "wvdatamanager.h"

#include "data/userkeyfunctions.h"

#include <QDebug>

#include <utility>

#include "did/didaddress.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"
#include "model/wvlinks.h"
#include "names/kvautomixer.h"
#include "recorder/kvmultitrackrecorder.h"
#include "recorder/kvrecplay.h"
#include "settings/wvkeyassign.h"
#include "settings/wvsystemerrorinformation.h"
#include "surface/wvfaderhandler.h"
#include "view/wvviewmanager.h"
#include "view/wvviewmodelbase.h"
#include "viewmodels/setup/kvfirmwareversions.h"
#include "viewmodels/setup/kvroutingviewmodel.h"
#include "viewmodels/setup/wvmetersetupviewmodel.h"
#include "viewmodels/setup/wvmeterviewmodel.h"

using DidAddress::address;

namespace {
using namespace UserKeyFunc;

constexpr int kAfvPorts = 41;
constexpr int kAfvLastPortAlias = 254;
constexpr int kMixFirst = 768;
constexpr int kMixLast = 789;
constexpr int kFxFirst = 512;
constexpr int kFxLast = 515;
constexpr int kMain = 1024;
constexpr int kMuteGroupFirst = 1792;
constexpr int kModulesPerScreen = 56;
constexpr int kMeterLastTab = 10;

int param(const WvKeyAssign* assign, int n)
{
    return assign->param().value(n, -1);
}

// Sends-on-fader order: MIX 1-22, FX 1-4.
int busChid(int bus)
{
    if (bus >= 0 && bus < 22)
        return kMixFirst + bus;
    if (bus >= 22 && bus < 26)
        return kFxFirst + bus - 22;
    return -1;
}
} // namespace

// ---------------------------------------------------------------------------
// Shared helpers


QObject* WvDataManager::mainViewObject() const
{
    return m_mainViews.isEmpty() ? nullptr : m_mainViews.first().data();
}

// The left channel of a linked CH or MIX pair.
static int leftPartner(const QList<bool>& link, int chid)
{
    return WvDataManager::linkSideOf(link, chid) == -1 ? chid - 1 : chid;
}

int WvDataManager::firstModuleIndexOf(int chid) const
{
    for (int index = 0; index < m_numScreens * kModulesPerScreen; ++index) {
        const WvModule* module = moduleFromModuleIndex(index);
        if (module && module->chid() == chid)
            return index;
    }
    return -1;
}

void WvDataManager::pageChangeToLastScreen(int view, const QList<int>& params, int chid)
{
    QList<QVariant> list;
    for (int p : params)
        list.append(p);
    if (chid >= 0)
        pageChangeRequest(m_numScreens - 1, view, chid, list, true);
    else
        pageChangeRequest(m_numScreens - 1, view, list, true);
}

// Send index of a bus for the send/pan view.
int WvDataManager::sendIndexOfBus(int bus) const
{
    if (bus == kMain)
        return -1;
    if (bus >= kFxFirst && bus <= kFxLast)
        return 22 + bus - kFxFirst;
    if (bus < kMixFirst || bus > kMixLast)
        return 0;
    const int m = bus - kMixFirst;
    const bool fixed = m_bussFixed.value(m, false);
    switch (m_linkTable ? m_linkTable->linkStatus(m) : 0) {
    case 1: return fixed ? m : m + 1;
    case 2: return fixed ? m - 1 : m;
    default: return m;
    }
}

// ---------------------------------------------------------------------------
// Entry

void WvDataManager::handleUserDefinedControlsEvent(const WvKeyAssign* keyAssign, char value, bool fromUserKey,
                                                   bool isExtensionKey)
{
    if (!keyAssign) {
        qDebug() << "void WvDataManager::handleUserDefinedControlsEvent(const WvKeyAssign*, char, bool, bool)"
                 << "keyAssign nullptr" << int(value);
        return;
    }
    const int func = keyAssign->keyFunc();
    if (value == 1) {
        if (refusedWhileBusy("void WvDataManager::handleUserDefinedControlsEvent(const WvKeyAssign*, char, bool, bool)",
                             '2'))
            return;
        switch (func) {
        case Snapshot: handleSnapshotKey(keyAssign); break;
        case UserKeyLibrary: handleUserKeyLibraryKey(keyAssign); break;
        case SendsOnFader: handleSendsOnFaderPress(keyAssign, isExtensionKey); break;
        case AudioFollowVideo: handleAfvKey(keyAssign, true, fromUserKey); break;
        case Mtr: handleMtrKey(keyAssign, true); break;
        case Screen: enqueueScreen(keyAssign); break;
        default: break;
        }
        return;
    }
    if (value != 0 && value != 4)
        return;
    switch (func) {
    case RecPlay:
        if (param(keyAssign, 0) == 1 && m_recPlay && !m_recPlay->playFiles().isEmpty()) {
            switch (param(keyAssign, 1)) {
            case 4: m_recPlay->releaseFF(); break;
            case 5: m_recPlay->releaseREW(); break;
            case 6: m_recPlay->setIsFileSkipNextButtonPressed(false); break;
            case 7: m_recPlay->setIsFileSkipPrevButtonPressed(false); break;
            default: break;
            }
        }
        break;
    case Mtr:
        handleMtrKey(keyAssign, false);
        break;
    case AutoMixer: {
        if (fromUserKey || !m_autoMixer)
            break;
        const int p0 = param(keyAssign, 0);
        if (p0 > 4 || p0 < 0) {
            qDebug() << "Auto Mixer Group範囲外" << p0;
        } else if (p0 == 0) {
            m_autoMixer->setIsTopPriorityOn(false);
            sendUInt8(address(WvDid::KDID_AutoMixerTopPriority, 0), 0);
        } else {
            m_autoMixer->setIsGroupPriorityOn(p0 - 1, false);
            sendUInt8(address(WvDid::KDID_AutoMixerGroupPriority, p0 - 1), 0);
        }
        break;
    }
    case AudioFollowVideo:
        handleAfvKey(keyAssign, false, fromUserKey);
        break;
    default:
        break;
    }
}

void WvDataManager::handleSendsOnFaderPress(const WvKeyAssign* keyAssign, bool isExtensionKey)
{
    int bus = param(keyAssign, 0);
    int chid = busChid(bus);
    qDebug() << "Sends On Fader: idx: " << bus << ", mix: " << chid;
    if (chid < 0)
        return;
    auto usable = [this](int b, int c) {
        const WvModule* module = moduleByChid(c);
        return module && module->param(WvDid::KDID_Visible) == 1 && !m_bussFixed.value(b, false);
    };
    if (!usable(bus, chid)) {
        // The right half of a linked pair hands over to its left half.
        const int linkEntry = 38 + (chid & 0xFF);
        if (!m_linkList.value(linkEntry, false) || !usable(bus - 1, busChid(bus - 1)))
            return;
        bus -= 1;
        chid = busChid(bus);
    }
    bool same = chid == m_sendsOnFaderMix;
    if (isExtensionKey)
        same = same && m_faderHandler && m_faderHandler->mode() == WvFaderHandler::KSendsOnFader;
    setSendsOnFaderMix(chid);
    toggleSendsOnFader(same, isExtensionKey);
}

void WvDataManager::handleAfvKey(const WvKeyAssign* keyAssign, bool press, bool fromUserKey)
{
    const int p0 = param(keyAssign, 0);
    const int p1 = param(keyAssign, 1);
    const int p2 = param(keyAssign, 2);
    if (p0 < 0 || p0 > 2) {
        qDebug() << "AFV Param1範囲外" << p0;
        return;
    }
    if (p0 == 2) {
        const int port = p1 == kAfvLastPortAlias ? kAfvPorts - 1 : p1;
        if (port < 0 || port >= kAfvPorts) {
            qDebug() << "AFV Trigger Source Select portNum範囲外" << p1;
            return;
        }
        const bool latchHeld = p2 == 1 && m_afvEmulationCount.value(port, 0) > 0;
        if (press) {
            if (latchHeld) {
                qDebug() << "AFV Emu Push No Operation(Latch Push)";
                m_afvEmulationCount[port] = 0;
                return;
            }
            qDebug() << "AFV Emu On!" << 2 << p1 << p2;
            setAfvEmulation(port, true);
            sendUInt8(address(WvDid::KDID_AFVTriggerEmu, p1), 1);
        } else if (!latchHeld) {
            qDebug() << "AFV Emu Off!" << 2 << p1 << p2;
            setAfvEmulation(port, false);
            sendUInt8(address(WvDid::KDID_AFVTriggerEmu, p1), 0);
        }
        return;
    }
    // Master and module switches act on release, and only from the foot switch or GPIO.
    if (press || fromUserKey)
        return;
    if (p0 == 0) {
        if (m_afvMasterEnable) {
            m_afvMasterEnable = false;
            Q_EMIT afvMasterEnableChanged();
        }
        sendUInt8(address(WvDid::KDID_AFVMasterEnable, 0), 0);
        return;
    }
    const int chid = leftPartner(m_linkList, p1);
    auto clear = [this](int c) {
        if (WvModule* module = moduleByChid(c))
            module->setAfvModuleEnable(false);
        sendUInt8(address(WvDid::KDID_AFVModuleEnable, c), 0);
    };
    clear(chid);
    const bool pairable = chid < 40 || (chid >= kMixFirst && chid <= kMixLast);
    if (pairable && linkSideOf(m_linkList, chid) == 1)
        clear(chid + 1);
}

void WvDataManager::handleMtrKey(const WvKeyAssign* keyAssign, bool press)
{
    const bool versionKnown = m_firmwareVersions && !m_firmwareVersions->versionStringXrWtMain().isEmpty();
    if (!versionKnown || !m_multiTrackRecorder) {
        qDebug() << "MTR系のUsrDefConは、バージョン読める前に動作させない。";
        return;
    }
    KvMultiTrackRecorder* mtr = m_multiTrackRecorder;
    const int p0 = param(keyAssign, 0);
    const int p1 = param(keyAssign, 1);
    auto openView = [this] { showMenuChild(WvViewManager::KKvMultiTrackRecorderView, 0, false, true); };
    if (!press) {
        if (p0 == 4 || p0 == 5) {
            if (p0 == 4)
                mtr->sendFfCmd(false);
            else
                mtr->sendRewCmd(false);
            openView();
        }
        return;
    }
    const bool noMedia = mtr->isNoMedia();
    const int status = mtr->transportStatus();
    switch (p0) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
        if (!noMedia) {
            switch (p0) {
            case 0: mtr->sendRecCmd(); break;
            case 1: mtr->sendPlayCmd(); break;
            case 2: mtr->sendStopCmd(); break;
            case 3: mtr->sendPauseCmd(); break;
            case 4: mtr->sendFfCmd(true); break;
            case 5: mtr->sendRewCmd(true); break;
            case 6: mtr->sendSkipNextCmd(); break;
            case 7: mtr->sendSkipPrevCmd(); break;
            case 8: mtr->sendMarkSkipNextCmd(); break;
            default: mtr->sendMarkSkipPrevCmd(); break;
            }
        }
        openView();
        break;
    case 10:
    case 11:
        if (mtr->mtrMode())
            break;
        if (!noMedia) {
            if (p0 == 10)
                mtr->sendUndoRedoCmd();
            else
                mtr->sendPunchInOutCmd();
        }
        openView();
        break;
    case 12:
        if (!noMedia && !mtr->isNoTake()) {
            mtr->sendSetMarkCmd(mtr->elapsedTime());
            openView();
            Q_EMIT mtr->requestSetMarkPopup(mtr->elapsedTime());
        } else {
            openView();
        }
        break;
    case 13:
        if (p1 == 0 && mtr->mtrMode() && (status == 0 || status == 16)) {
            openView();
            Q_EMIT mtr->requestSoundCheckPopupOpen();
        } else if (p1 == 1 && mtr->mtrMode()) {
            Q_EMIT mtr->requestSoundCheckPopupYES();
        }
        break;
    case 14:
        if (noMedia) {
            openView();
        } else if (p1 == 0 || p1 == 1) {
            if (status == 129 || status == 130) {
                openView();
            } else {
                openView();
                if (p1 == 0)
                    Q_EMIT mtr->requestSetInPoint();
                else
                    Q_EMIT mtr->requestSetOutPoint();
            }
        } else if (p1 == 2) {
            mtr->sendClearInOutCmd();
            mtr->setInPoint(QList<int>(8, -1));
            mtr->setOutPoint(QList<int>(8, -1));
            openView();
        }
        break;
    case 15: {
        const int mode = mtr->repeatMode();
        mtr->sendRepeatCmd(mode >= 0 && mode <= 2 ? mode + 1 : 0);
        openView();
        break;
    }
    case 16:
        if (mtr->mtrMode())
            break;
        if (!noMedia && mtr->autoPunch() && (status == 0 || status == 16)) {
            const bool on = !mtr->rhslOnOff();
            mtr->sendRhslCmd(on);
            mtr->setRhslOnOff(on);
        }
        openView();
        break;
    default:
        openView();
        break;
    }
}

// ---------------------------------------------------------------------------
// MENU shortcuts

void WvDataManager::handleMenuUserDefinedControlsEvent(const WvKeyAssign* keyAssign, int keyIndex)
{
    if (refusedWhileBusy("void WvDataManager::handleMenuUserDefinedControlsEvent(const WvKeyAssign*, int)", '3'))
        return;
    if (!keyAssign) {
        qDebug() << "void WvDataManager::handleMenuUserDefinedControlsEvent(const WvKeyAssign*, int)"
                 << "keyAssign nullptr" << keyIndex;
        return;
    }
    const int p0 = param(keyAssign, 0);
    const int p1 = param(keyAssign, 1);
    switch (keyAssign->keyFunc()) {
    case NoAssign: showMenuChild(WvViewManager::KUserDefinedControlsView, keyIndex, false, true); break;
    case Snapshot: showMenuChild(WvViewManager::KSnapshotLibraryView, 0, false, true); break;
    case Monitor: showMenuChild(WvViewManager::KSetupMonitorView, 0, false, true); break;
    case Solo:
    case OSC: showMenuChild(WvViewManager::KSetupSoloOscView, 0, false, true); break;
    case Talkback: showMenuChild(WvViewManager::KSetupTalkbackView, 0, false, true); break;
    case AutoMixer: showMenuChild(WvViewManager::KAutoMixerView, 0, false, true); break;
    case AudioFollowVideo:
        if (p0 == 1)
            pageChangeToLastScreen(WvViewManager::KAfvSettingView, {}, leftPartner(m_linkList, p1));
        break;
    case DcaSpill: pageChangeToLastScreen(WvViewManager::KDcaMuteGrpSetupView, {0, p0}, -1); break;
    case RecPlay: showMenuChild(WvViewManager::KKvRecPlayView, 0, false, true); break;
    case Mtr:
        if (m_multiTrackRecorder && m_multiTrackRecorder->validSlot() != 0)
            showMenuChild(WvViewManager::KKvMultiTrackRecorderView, 0, false, true);
        break;
    case InputSource:
        if (p0 == 0xFFFF)
            showMenuChild(WvViewManager::KMixerConfigView, 0, false, true);
        else
            pageChangeToLastScreen(WvViewManager::KEditInputView, {}, leftPartner(m_linkList, p0));
        break;
    case InsertOnOff: pageChangeToLastScreen(WvViewManager::KEditOverviewView, {}, leftPartner(m_linkList, p0)); break;
    case SendOnOff:
        pageChangeToLastScreen(WvViewManager::KEditSendPanView, {sendIndexOfBus(p1)}, leftPartner(m_linkList, p0));
        break;
    case Mute:
        if (p0 >= kMuteGroupFirst)
            pageChangeToLastScreen(WvViewManager::KDcaMuteGrpSetupView, {1, p0 - kMuteGroupFirst}, -1);
        break;
    case FxBypass:
    case TapTempo: {
        const int chid = p0 + kFxFirst;
        const int index = firstModuleIndexOf(chid);
        if (index >= 0) {
            QList<QVariant> none;
            pageChangeRequestWithModule(m_numScreens - 1, WvViewManager::KKvEditFxView, index, chid, none, true);
        }
        break;
    }
    case Screen: enqueueScreen(keyAssign); break;
    case UserKeyLibrary: showMenuChild(WvViewManager::KUserDefConLibraryView, 0, false, true); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Screen queue

void WvDataManager::enqueueScreen(const WvKeyAssign* keyAssign)
{
    if (!keyAssign) {
        qDebug() << "void WvDataManager::enqueueScreen(const WvKeyAssign*)" << "keyAssign nullptr";
        return;
    }
    // The copy lives with the source's parent; the queue only watches it.
    auto* copy = new WvKeyAssign(keyAssign->parent());
    copy->setKeyFuncParam(keyAssign->keyFunc(), keyAssign->param());
    m_screenQueue.append(copy);
    QMetaObject::invokeMethod(this, "handleUserDefinedControlsEventScreen", Qt::QueuedConnection);
}

void WvDataManager::handleUserDefinedControlsEventScreen()
{
    if (m_screenQueue.isEmpty())
        return;
    // Newest wins; every copy is freed, a copy whose parent died is skipped.
    const QList<QPointer<WvKeyAssign>> queue = std::exchange(m_screenQueue, {});
    if (WvKeyAssign* newest = queue.last().data())
        handleUserDefinedControlsEventScreen(newest);
    for (const QPointer<WvKeyAssign>& copy : queue)
        delete copy.data();
}

void WvDataManager::handleUserDefinedControlsEventScreen(const WvKeyAssign* keyAssign)
{
    const int p0 = param(keyAssign, 0);
    const int p1 = param(keyAssign, 1);
    const int p2 = param(keyAssign, 2);
    const bool twoPages = p0 == WvViewManager::KSetupTalkbackView || p0 == WvViewManager::KST2110SetupView;
    const int view = twoPages ? p1 : p0;
    const int sub = twoPages ? -1 : p1;

    if (view == WvViewManager::KMainView) {
        qDebug() << "HOME (4xSEND)" << sub;
        if (sub >= 0 && sub <= 15) {
            if (4 * sub >= m_sendsIndexes.size())
                return;
            if (m_selectedSection == KSelectSends4X || m_selectedSection == KSelectSendsAll)
                setSelectedSection(KSelectNone);
            setShowSendAll(false);
            setSelectedSends4xBlocksIndex(sub);
            setSendsAreaMode(0);
        } else if (sub == 16) {
            if (m_selectedSection == KSelectSends4X) {
                setSelectedHeight(7);
                setSelectedSection(KSelectSendsAll);
            }
            setShowSendAll(true);
            setSendsAreaMode(0);
        } else if (sub == 32) {
            setShowSendAll(false);
            setSendsAreaMode(1);
        } else if (sub == 33) {
            setShowSendAll(false);
            setSendsAreaMode(2);
        } else {
            setShowSendAll(false);
        }
        if (!m_recalling)
            refreshUserkeyLedHome4xSend();
        invokeQmlResetHome();
        return;
    }

    const bool ownTarget = view == WvViewManager::KKvEditFxView || view == WvViewManager::KSendOverviewView;
    qDebug() << "void WvDataManager::handleUserDefinedControlsEventScreen(const WvKeyAssign*)" << "target screen"
             << (ownTarget ? p2 : m_numScreens - 1);

    const int shown = m_viewManager ? int(m_viewManager->currentView(0)) : -1;
    QObject* model = m_viewManager ? m_viewManager->getViewModel(view, 0) : nullptr;
    auto back = [this] {
        if (QObject* host = mainViewObject())
            QMetaObject::invokeMethod(host, "changePreviousView", Q_ARG(QVariant, QVariant(0)));
    };
    auto openWithModule = [this, view](int chid) {
        const int index = firstModuleIndexOf(chid);
        if (index < 0)
            return;
        QList<QVariant> none;
        pageChangeRequestWithModule(0, view, index, chid, none, true);
    };

    if (shown != view) {
        if (ownTarget) {
            openWithModule(sub);
        } else if (view == WvViewManager::KInformationView) {
            if (openErrorCount() != 0 && model)
                model->setProperty("tabIndex", 1);
            showMenuChild(view, sub, false, true);
        } else {
            showMenuChild(view, sub, false, true);
        }
        return;
    }

    switch (view) {
    case WvViewManager::KKvEditFxView: {
        const auto* fx = qobject_cast<WvViewModelBase*>(model);
        const int shownChid = fx ? int(fx->channelId()) : -1;
        if (sub != shownChid) {
            openWithModule(sub);
            break;
        }
        // The previous page's view model still holds the channel it showed.
        const int previous = m_viewManager->previousView(0);
        const auto* previousModel = qobject_cast<WvViewModelBase*>(m_viewManager->getViewModel(previous, 0));
        const int previousChid = previousModel ? int(previousModel->channelId()) : -1;
        if (WvViewManager::isEditView(WvViewManager::ViewType(previous))) {
            if (previousChid >= 0 && WvViewManager::isSupportedChannel(previous, previousChid)) {
                QList<QVariant> none;
                pageChangeRequest(0, previous, previousChid, none, true);
            }
        } else {
            back();
        }
        break;
    }
    case WvViewManager::KKvRoutingView:
        if (const auto* routing = qobject_cast<KvRoutingViewModel*>(model); routing && routing->tabIndex() == sub)
            back();
        else
            showMenuChild(view, sub, true, false);
        break;
    case WvViewManager::KMeterView:
        if (const auto* meter = qobject_cast<WvMeterViewModel*>(model);
            (meter && meter->lastPageIndex() == sub) || sub == kMeterLastTab)
            back();
        else
            showMenuChild(view, sub, true, false);
        break;
    case WvViewManager::KMeterSetupView:
        if (const auto* setup = qobject_cast<WvMeterSetupViewModel*>(model); setup && setup->sw() == (sub == 1))
            back();
        else
            showMenuChild(view, sub, true, false);
        break;
    case WvViewManager::KSendOverviewView:
        if (const auto* sends = qobject_cast<WvViewModelBase*>(model);
            sends && int(sends->channelId()) == leftPartner(m_linkList, sub))
            back();
        else
            showMenuChild(view, sub, true, false);
        break;
    case WvViewManager::KKvRecPlayView:
    case WvViewManager::KSetupMonitorView:
    case WvViewManager::KSetupTalkbackView:
    case WvViewManager::KSnapshotLibraryView:
    case WvViewManager::KInformationView:
    case WvViewManager::KKvMultiTrackRecorderView:
    case WvViewManager::KSetupSoloOscView:
    case WvViewManager::KAutoMixerView:
    case WvViewManager::KSetupReturnTalkbackView:
    case WvViewManager::KUserKeyExtensionView:
        back();
        break;
    default:
        break;
    }
}
