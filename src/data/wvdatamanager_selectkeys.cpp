// Select keys: coalescing queues, the choice of edit view, DCA assign pages and
// the select-key LEDs.
#include "wvdatamanager.h"

#include <QSet>

#include "data/datadebugcategory.h"
#include "did/didaddress.h"
#include "did/wvdataset.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditgeqviewmodel.h"
#include "viewmodels/setup/wvdcamutegrpsetupviewmodel.h"

using DidAddress::address;

namespace {
constexpr int kFirstStripKey = 81;
constexpr int kLastStripKey = 105;
constexpr int kLayerKeyDid = 0xE007;
constexpr int kSelectBlockLayerKey = 7;
constexpr int kLockHome = 7;
constexpr int kDcaFirst = 1536;
constexpr int kDcas = 8;
constexpr int kGeqBands = 31;
constexpr int kStripsPerScreen = 8;
constexpr int kMasterModuleIdPerScreen = 56;

enum ChannelType { KCh = 0, KStIn = 1, KFxRtn = 2, KMix = 3, KMain = 4, KDca = 6 };
} // namespace

void WvDataManager::handleSelectKeyEvent(int index, char value)
{
    if (index < kFirstStripKey || index > kLastStripKey)
        return;
    const int strip = index - kFirstStripKey;
    if (m_faderHandler && m_faderHandler->mode() == WvFaderHandler::KGeq) {
        resetGeqBand(strip);
        return;
    }
    const bool blocked = m_keyHandler && m_keyHandler->isKeyPressed(kLayerKeyDid, kSelectBlockLayerKey);
    if (value == WvKeyHandler::KPush) {
        if (blocked)
            return;
        m_selectPushQueue.append(strip);
        QMetaObject::invokeMethod(this, qOverload<>(&WvDataManager::handleSelectKeyPushEvent), Qt::QueuedConnection);
    } else if (WvKeyHandler::isReleaseState(value)) {
        if (blocked)
            return;
        m_selectReleaseQueue.append(strip);
        QMetaObject::invokeMethod(this, qOverload<>(&WvDataManager::handleSelectKeyReleaseEvent),
                                  Qt::QueuedConnection);
    }
}

void WvDataManager::resetGeqBand(int strip)
{
    auto* geq = m_viewManager ? qobject_cast<WvChEditGEqViewModel*>(m_viewManager->getViewModel(
                                    WvViewManager::KEditGEqView, strip / kStripsPerScreen))
                              : nullptr;
    if (!geq)
        return;
    const int band = kStripsPerScreen * geq->bandType() + strip % kStripsPerScreen;
    qCDebug(dataDebugCategory) << "GEQ return" << strip << band;
    geq->setGain(band, 0, true);
}

namespace {
// The newest entry wins; the queued calls that follow find the queue empty.
int takeNewest(QList<int>& queue)
{
    const int strip = queue.isEmpty() ? -1 : queue.last();
    queue.clear();
    return strip;
}
} // namespace

void WvDataManager::handleSelectKeyPushEvent()
{
    const int strip = takeNewest(m_selectPushQueue);
    if (strip >= 0)
        handleSelectKeyPushEvent(strip);
}

void WvDataManager::handleSelectKeyReleaseEvent()
{
    const int strip = takeNewest(m_selectReleaseQueue);
    if (strip >= 0)
        handleSelectKeyReleaseEvent(strip);
}

namespace {
int moduleValue(const WvModule* module, WvDid::DID did)
{
    return module && module->dataSet() ? module->dataSet()->value(did) : 0;
}
} // namespace

WvModule* WvDataManager::selectStripModule(int strip) const
{
    const int screen = strip / kStripsPerScreen;
    const int slot = strip % kStripsPerScreen;
    if (m_isDcaSpillOverOn)
        return moduleFromModuleIndex(strip);
    const int block = screen < m_blockIndexes.size() ? m_blockIndexes.at(screen) : 0;
    return moduleFromModuleIndex(slot + kStripsPerScreen * block);
}

void WvDataManager::handleSelectKeyPushEvent(int strip)
{
    if (refusedWhileBusy("void WvDataManager::handleSelectKeyPushEvent(int)", '1'))
        return;
    qCDebug(dataDebugCategory) << "handleSelectKeyPushEvent" << "index:" << strip;
    WvModule* module = selectStripModule(strip);
    if (!module)
        return;
    const int chid = module->chid();
    const int type = moduleValue(module, WvDid::KDID_ChannelType);
    if (m_keyHandler && m_keyHandler->isKeyPressed(0xE006, WvKeyHandler::KMiscHome)) {
        m_homeComboFlag = true;
        if (!m_keyHandler->isLocked(kLockHome)) {
            switch (m_faderHandler ? m_faderHandler->mode() : WvFaderHandler::KNormal) {
            case WvFaderHandler::KNormal:
                setFaderLevelToZero(chid);
                break;
            case WvFaderHandler::KSendsOnFader:
                setSendLevelToZero(chid, sendsIndexFromChid(m_sendsOnFaderMix));
                break;
            case WvFaderHandler::KGeq:
                if (m_geqFaderCtrl >= 1 && m_viewManager) {
                    if (auto* geq = qobject_cast<WvChEditGEqViewModel*>(
                            m_viewManager->getViewModel(WvViewManager::KEditGEqView, m_geqFaderCtrl - 1))) {
                        const int band = geq->faderIndexToBand(strip);
                        if (band < kGeqBands)
                            geq->setGain(band, 0, true);
                    }
                }
                break;
            default:
                break;
            }
            return;
        }
    }
    if (type == KDca) {
        m_spillOnAtPush = m_isDcaSpillOverOn;
        m_spillDcaAtPush = m_dcaSpillOver;
        return;
    }
    if (type < KCh || type > KMain || moduleValue(module, WvDid::KDID_Visible) == 0)
        return;
    selectEditView(strip / kStripsPerScreen, strip % kStripsPerScreen, chid, type, false);
}

void WvDataManager::selectEditView(int screen, int slot, int chid, int type, bool masterSelect)
{
    if (!m_viewManager)
        return;
    using VM = WvViewManager;
    const auto supported = [](int view, int channel) { return VM::isSupportedChannel(view, channel); };
    const auto tabView = [this, type]() { return int(m_viewManager->lastEditTabView(WvChannels::Type(type))); };
    int editing = 0;
    for (int s = 0; s < m_numScreens; ++s) {
        if (VM::isEditView(m_viewManager->currentView(s)))
            ++editing;
    }
    const bool input = type == KCh || type == KStIn;
    const bool output = type == KMix || type == KMain;
    // One pass over the screens for one or more editing screens.
    const auto choose = [&](bool inputSourceForStIn) {
        int e = VM::KMainView;
        for (int s = 0; s < m_numScreens; ++s) {
            const int v = m_viewManager->currentView(s);
            if (supported(v, chid))
                return v;
            if (input && v == VM::KEditOutputView)
                return int(VM::KEditInputView);
            if (output && v == VM::KEditInputView)
                return int(VM::KEditOutputView);
            if ((type == KCh || (inputSourceForStIn && type == KStIn)) && v == VM::KEditOutputTerminalView)
                return int(VM::KEditInputSourceView);
            if (output && v == VM::KEditInputSourceView)
                return int(VM::KEditOutputTerminalView);
            if (v == VM::KLibraryModule_Input || v == VM::KLibraryModule_Output || v == VM::KLibraryModule_FxRtn) {
                for (int lib : {VM::KLibraryModule_Input, VM::KLibraryModule_FxRtn, VM::KLibraryModule_Output}) {
                    if (supported(lib, chid))
                        return lib;
                }
                return e;
            }
            e = tabView();
        }
        return e;
    };
    int e = VM::KMainView;
    if (editing == 0)
        e = tabView();
    else if (editing == 1)
        e = choose(false);
    else if (editing <= 3)
        e = supported(m_viewManager->commonLastEditView(), chid) ? int(m_viewManager->commonLastEditView())
                                                                  : choose(true);
    const bool editingThis = VM::isEditView(m_viewManager->currentView(screen))
        && m_viewManager->currentChannelId(screen) == chid;
    const bool home = editingThis && !(masterSelect && m_fullscreenMode);
    const int homeView = (!masterSelect && screen == m_numScreens - 1 && m_meterScreenKeep) ? VM::KMeterView
                                                                                             : VM::KMainView;
    if (home)
        e = homeView;
    const int masterModule = m_numScreens * kMasterModuleIdPerScreen;
    QList<QVariant> none;
    if (!m_fullscreenMode) {
        if (masterSelect) {
            pageChangeRequest(0, e, chid, none, false);
            m_viewManager->updateModuleId(0, masterModule);
        } else {
            pageChangeRequestWithModule(screen, e, slot, chid, none, false);
        }
        return;
    }
    if (e == VM::KMainView || home) {
        set_fullscreenMode(false);
        m_viewManager->setIsFullscreen(false);
        for (int s = 0; s < m_numScreens; ++s) {
            if (VM::isEditView(m_viewManager->currentView(s))) {
                const int to = (!masterSelect && s == m_numScreens - 1 && m_meterScreenKeep) ? VM::KMeterView
                                                                                             : VM::KMainView;
                if (masterSelect)
                    pageChangeRequest(s, to, chid, none, false);
                else
                    pageChangeRequestWithModule(s, to, slot, chid, none, false);
            } else {
                m_viewManager->deleteEditViewFromHistory(s);
            }
        }
        return;
    }
    const bool correction = m_viewManager->currentView(screen) == VM::KMainView;
    if (masterSelect) {
        pageChangeFullscreenRequest(0, chid, correction);
        for (int s = 0; s < m_numScreens; ++s)
            m_viewManager->updateModuleId(s, masterModule);
    } else {
        pageChangeFullscreenForSelKeyRequest(screen, chid, slot, correction);
    }
}

void WvDataManager::handleSelectKeyReleaseEvent(int strip)
{
    if (refusedWhileBusy("void WvDataManager::handleSelectKeyReleaseEvent(int)", '1'))
        return;
    if (m_spillOnAtPush != m_isDcaSpillOverOn || m_spillDcaAtPush != m_dcaSpillOver)
        return;
    qCDebug(dataDebugCategory) << "handleSelectKeyReleaseEvent" << "index:" << strip;
    WvModule* module = selectStripModule(strip);
    if (!module)
        return;
    if (m_keyHandler && m_keyHandler->isKeyPressed(0xE006, WvKeyHandler::KMiscHome)) {
        m_homeComboFlag = true;
        if (!m_keyHandler->isLocked(kLockHome))
            return;
    }
    if (moduleValue(module, WvDid::KDID_ChannelType) != KDca)
        return;
    const int dca = moduleValue(module, WvDid::KDID_ChannelId) & 0xFF;
    toggleDcaAssignPage(strip / kStripsPerScreen, strip % kStripsPerScreen, dca, false);
}

void WvDataManager::toggleDcaAssignPage(int screen, int slot, int dca, bool masterSelect)
{
    QList<QVariant> none;
    bool matched = false;
    for (int s = 0; m_viewManager && s < m_numScreens; ++s) {
        if (m_viewManager->currentView(s) != WvViewManager::KDcaMuteGrpSetupView)
            continue;
        auto* vm = qobject_cast<WvDcaMuteGrpSetupViewModel*>(
            m_viewManager->getViewModel(WvViewManager::KDcaMuteGrpSetupView, s));
        if (!vm || vm->dcaMuteGroupSelectTabIndex().value(0, -1) != dca)
            continue;
        if (masterSelect && s != 0)
            continue;
        if (masterSelect)
            pageChangeRequest(s, WvViewManager::KMainView, kDcaFirst + dca, none, false);
        else
            pageChangeRequestWithModule(s, WvViewManager::KMainView, slot, dca, none, false);
        setSelectedDcaIndex(s, -1);
        updateSelectKeyLeds();
        matched = true;
    }
    if (matched)
        return;
    int next = dca;
    if (selectedDcaIndex(screen) == dca) {
        next = -1;
    } else {
        QList<QVariant> params{0, dca};
        pageChangeRequest(screen, WvViewManager::KDcaMuteGrpSetupView, params, false);
    }
    setSelectedDcaIndex(screen, next);
    updateSelectKeyLeds();
}

void WvDataManager::updateSelectKeyLeds()
{
    QList<int> now;
    for (int s = 0; m_viewManager && s < m_numScreens; ++s) {
        if (!WvViewManager::isEditView(m_viewManager->currentView(s)))
            continue;
        const int chid = m_viewManager->currentChannelId(s);
        if (!now.contains(chid))
            now.append(chid);
    }
    for (int s = 0; s < m_numScreens; ++s) {
        const int dca = selectedDcaIndex(s);
        if (dca >= 0 && dca < kDcas && !now.contains(kDcaFirst + dca))
            now.append(kDcaFirst + dca);
    }
    const auto write = [this](int chid, int value) {
        const quint32 did = address(WvDid::KDID_LEDStatusSel, chid);
        m_application.requestEXWDBIUInt8(did, value);
        echoUserKeyLed(did, value);
    };
    for (int chid : std::as_const(m_selectLedChids)) {
        if (!now.contains(chid))
            write(chid, 0);
    }
    for (int chid : std::as_const(now)) {
        if (!m_selectLedChids.contains(chid))
            write(chid, m_disableOperation ? 0 : 1);
    }
    m_selectLedChids = now;
}

// ---------------------------------------------------------------------------
// Edit module and view changes

int WvDataManager::setEditModule(int screen, int chid)
{
    Q_UNUSED(screen)
    WvModule* module = m_resourcePool ? m_resourcePool->moduleByChid(chid) : nullptr;
    if (!module || module->chid() != chid)
        return -1;
    const auto* previous = m_editModule.isEmpty() ? nullptr : qobject_cast<WvModule*>(m_editModule.first());
    const bool changed = !previous || previous->chid() != chid;
    if (m_editModule.isEmpty())
        m_editModule.append(module);
    else
        m_editModule[0] = module;
    Q_EMIT editModuleChanged(m_editModule);
    if (changed)
        updateSelectKeyLeds();
    return 0;
}

void WvDataManager::handleViewChanged(int screenId, int nextView, int previousView)
{
    Q_UNUSED(screenId)
    Q_UNUSED(nextView)
    Q_UNUSED(previousView)
    updateSelectKeyLeds();
}
