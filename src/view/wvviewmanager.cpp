#include "wvviewmanager.h"

#include <QDebug>
#include <QTimer>

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"
#include "names/kvlayersetup.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmodelbase.h"
#include "viewmodels/dante/kvdanteiodeviceviewmodel.h"
#include "viewmodels/library/kvuserdefconlibraryviewmodel.h"
#include "viewmodels/library/wvlibrarycompviewmodel.h"
#include "viewmodels/library/wvlibraryeqviewmodel.h"
#include "viewmodels/library/wvlibraryfxviewmodel.h"
#include "viewmodels/library/wvlibrarygateviewmodel.h"
#include "viewmodels/library/wvlibrarygeqviewmodel.h"
#include "viewmodels/modulelibrary/wvlibrarymodulefxrtnviewmodel.h"
#include "viewmodels/modulelibrary/wvlibrarymoduleinputviewmodel.h"
#include "viewmodels/modulelibrary/wvlibrarymoduleoutputviewmodel.h"

namespace {
// Blink ticks; there is one view manager at a time.
quint8 s_blinkTick500 = 0;
quint8 s_blinkTick1000 = 0;

constexpr int kModulesPerScreen = 56;
constexpr int kNoChannel = 0xFFFF;
constexpr int kChannelTypeDca = 6;
constexpr int kChannelTypeRows = 4;

// Initial full-screen views per channel-type row (CH, ST IN, FX RTN, MIX/MAIN) and screen.
constexpr int kFullscreenDefaults[12] = {1, 8, 7, 1, 8, 3, 17, 8, 3, 8, 9, 7};

bool inList(int value, std::initializer_list<int> list)
{
    for (int v : list) {
        if (v == value)
            return true;
    }
    return false;
}

// MAIN shares the MIX row.
int channelTypeRow(int type)
{
    return type == WvChannels::KTYPE_MainLR ? WvChannels::KTYPE_MIX : type;
}

bool isValidViewType(int viewType)
{
    return viewType >= 0 && viewType < WvViewManager::KViewNum;
}
} // namespace

WvViewManager::WvViewManager(QObject* parent)
    : QObject(parent)
    , m_lastEditView{1, 1, 17, 14}
    , m_lastEditTabView{1, 1, 17, 14}
{
    std::copy(std::begin(kFullscreenDefaults), std::end(kFullscreenDefaults), m_fullscreenHistory);
    std::copy(std::begin(kFullscreenDefaults), std::end(kFullscreenDefaults),
              m_fullscreenTabHistory);
}

WvViewManager::WvViewManager(WvDataManager* dataManager, QObject* parent)
    : WvViewManager(parent)
{
    m_dataManager = dataManager;
    s_blinkTick500 = 0;
    s_blinkTick1000 = 0;
    const int screens = numScreens();
    for (int s = 0; s < screens; ++s) {
        m_viewModels[s].reserve(KViewNum);
        for (int v = 0; v < KViewNum; ++v) {
            WvViewModelBase* model = createViewModel(v);
            model->setScreenId(s);
            m_viewModels[s].append(model);
        }
        m_current[s] = m_viewModels[s].at(KMainView);
        m_current[s]->activate();
        m_current[s]->setupLedEncoder();
        m_history[s] = {KMainView};
        m_moduleIndex.append(0);
    }
    m_commonLastEditView = KEditOverviewView;
    m_lastEditView = {1, 1, 17, 14};
    m_lastEditTabView = {1, 1, 17, 14};
    Q_EMIT ulx_currentViewChanged();
    Q_EMIT ulx_currentViewModelChanged();
    if (m_dataManager) {
        const QList<int> blocks = m_dataManager->blockIndexes();
        m_dataManager->noticeViewChange(currentView(0), 0, blocks.isEmpty() ? -1 : blocks.first());
    }

    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setInterval(125);
    connect(m_blinkTimer, &QTimer::timeout, this, &WvViewManager::onTimeout);
    m_blinkTimer->start();

    m_extraDanteViewModel = static_cast<KvDanteIODeviceViewModel*>(createViewModel(KKvDanteIODeviceView));
    m_extraDanteViewModel->setScreenId(3);
}

WvViewManager::~WvViewManager()
{
    if (m_blinkTimer) {
        m_blinkTimer->stop();
        m_blinkTimer->deleteLater();
        m_blinkTimer = nullptr;
    }
    delete m_extraDanteViewModel;
    m_extraDanteViewModel = nullptr;
    for (auto& list : m_viewModels)
        list.clear();
}

// ---------------------------------------------------------------------------
// Properties

void WvViewManager::setIsFullscreen(bool isFullscreen)
{
    if (m_isFullscreen == isFullscreen)
        return;
    m_isFullscreen = isFullscreen;
    Q_EMIT isFullscreenChanged(isFullscreen);
}

void WvViewManager::setLastTalkbackMonitorSoloOsc(int viewType)
{
    if (m_lastTalkbackMonitorSoloOsc == viewType)
        return;
    m_lastTalkbackMonitorSoloOsc = viewType;
    Q_EMIT lastTalkbackMonitorSoloOscChanged();
}

QObject* WvViewManager::ulx_currentViewModel() const
{
    return m_current[0];
}

int WvViewManager::numScreens() const
{
    if (!m_dataManager)
        return 0;
    return std::min(m_dataManager->numScreens(), int(kMaxScreens));
}

bool WvViewManager::isValidScreen(int screenId) const
{
    return screenId >= 0 && screenId < numScreens() && m_current[screenId] != nullptr;
}

int WvViewManager::viewModelCount() const
{
    int count = 0;
    for (const auto& list : m_viewModels)
        count += int(list.size());
    return count;
}

QList<int> WvViewManager::history(int screenId) const
{
    if (screenId < 0 || screenId >= kMaxScreens)
        return {};
    return m_history[screenId];
}

// ---------------------------------------------------------------------------
// Classifications

bool WvViewManager::isEditView(WvViewManager::ViewType viewType)
{
    const int v = viewType;
    return (v >= 1 && v <= 14) || v == 16 || v == 17 || (v >= 48 && v <= 55) || v == 71 || v == 79;
}

bool WvViewManager::isFullscreenTargetView(WvViewManager::ViewType viewType)
{
    return inList(viewType, {1, 3, 4, 6, 7, 8, 9, 14, 17});
}

bool WvViewManager::isSupportedChannel(int viewType, int chid)
{
    if (chid < 0 || chid > 2047)
        return false;
    switch (chid >> 8) {
    case WvChannels::KTYPE_CH:
        return inList(viewType, {1, 2, 3, 6, 7, 8, 10, 11, 12, 13, 14, 16, 19, 48, 49, 51, 53, 71, 79});
    case WvChannels::KTYPE_STIN:
        return inList(viewType, {1, 2, 3, 8, 14, 16, 19, 48, 53, 71, 79});
    case WvChannels::KTYPE_FXRTN:
        return inList(viewType, {3, 8, 14, 16, 17, 19, 47, 48, 52, 55, 71, 79});
    case WvChannels::KTYPE_MIX:
    case WvChannels::KTYPE_MainLR:
        return inList(viewType,
                      {3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 16, 19, 47, 48, 50, 51, 54, 71, 79});
    case WvChannels::KTYPE_DCA:
    case WvChannels::KTYPE_MuteGrp:
        return viewType == KKvEditKeyboardView;
    default:
        return false;
    }
}

bool WvViewManager::isEditTabView(int viewType, int channelType)
{
    switch (channelType) {
    case WvChannels::KTYPE_CH:
        return inList(viewType, {1, 3, 6, 7, 8, 14});
    case WvChannels::KTYPE_STIN:
        return inList(viewType, {1, 3, 8, 14});
    case WvChannels::KTYPE_FXRTN:
        return inList(viewType, {3, 8, 14, 17});
    case WvChannels::KTYPE_MIX:
    case WvChannels::KTYPE_MainLR:
        return inList(viewType, {3, 4, 7, 8, 9, 14});
    default:
        return false;
    }
}

bool WvViewManager::isEditTabViewByChid(int viewType, int chid)
{
    if (chid < 0 || chid > 1279)
        return false;
    return isEditTabView(viewType, chid >> 8);
}

// ---------------------------------------------------------------------------
// Page changes

void WvViewManager::updateHistory(int screenId, int viewType, bool history)
{
    QList<int>& h = m_history[screenId];
    if (viewType == KMainView) {
        h = {KMainView};
    } else if (history) {
        h.append(viewType);
    } else if (h.size() > 2) {
        h.last() = viewType;
    } else if (h.isEmpty() || h.last() != viewType) {
        h.append(viewType);
    }
}

// Leaves the current view model and makes the view type's object current, inactive.
void WvViewManager::switchTo(int screenId, int viewType)
{
    WvViewModelBase* old = m_current[screenId];
    old->deactivate();
    old->onViewChanging(viewType);
    m_current[screenId] = m_viewModels[screenId].at(viewType);
}

void WvViewManager::announce(int screenId, int previousType, int nextType)
{
    if (previousType != nextType)
        Q_EMIT viewChanged(screenId, nextType, previousType);
    Q_EMIT ulx_currentViewChanged();
    Q_EMIT ulx_currentViewModelChanged();
}

int WvViewManager::changeView(int viewType, int screenId, QList<QVariant> param, bool history)
{
    qDebug() << Q_FUNC_INFO << viewType << screenId << param << (history ? "true" : "false");
    if (!isValidScreen(screenId) || !isValidViewType(viewType))
        return -1;
    updateHistory(screenId, viewType, history);
    const int previousType = m_current[screenId]->viewType();
    switchTo(screenId, viewType);
    WvViewModelBase* next = m_current[screenId];
    if (!param.isEmpty())
        next->applyViewParams(param);
    next->activate();
    next->setupLedEncoder();
    announce(screenId, previousType, viewType);
    m_dataManager->noticeViewChange(viewType, screenId, -1);
    return 0;
}

int WvViewManager::changeView(int viewType, int screenId, int blockIndex, int moduleIndex, int chid,
                              QList<QVariant> param, bool history)
{
    qDebug() << "changeView";
    qDebug() << "viewType :" << viewType;
    qDebug() << "screenId :" << screenId;
    qDebug() << "blockIndex :" << blockIndex;
    qDebug() << "moduleIndex :" << moduleIndex;
    qDebug() << "chid :" << chid;
    qDebug() << "param :" << param;
    qDebug() << "history :" << history;
    if (!isValidScreen(screenId) || !isValidViewType(viewType))
        return -1;
    if (!isSpillRestricting())
        m_moduleIndex[screenId] = moduleIndex + 8 * blockIndex;
    updateHistory(screenId, viewType, history);
    updateLastEditView(ViewType(viewType), chid);
    const int previousType = m_current[screenId]->viewType();
    switchTo(screenId, viewType);
    if (setChannel(screenId, quint16(chid)) != 0)
        return -1;
    WvViewModelBase* next = m_current[screenId];
    if (!param.isEmpty())
        next->applyViewParams(param);
    next->activate();
    next->setupLedEncoder();
    announce(screenId, previousType, viewType);
    m_dataManager->noticeViewChange(viewType, screenId, blockIndex);
    return 0;
}

int WvViewManager::changeView(int viewType, int screenId, int chid, QList<QVariant> param,
                              bool history)
{
    if (!isValidScreen(screenId))
        return -1;
    const QList<int> blocks = m_dataManager->blockIndexes();
    const int blockIndex = screenId < blocks.size() ? blocks.at(screenId) : 0;
    return changeView(viewType, screenId, blockIndex, m_moduleIndex.at(screenId) - 8 * blockIndex,
                      chid, param, history);
}

int WvViewManager::changePreviousView(int screenId, QList<QVariant> param)
{
    if (!isValidScreen(screenId))
        return -1;
    QList<int>& h = m_history[screenId];
    int target = h.isEmpty() ? int(KMainView) : h.last();
    if (h.size() > 1) {
        target = h.at(h.size() - 2);
        h.removeLast();
    }
    const int previousType = m_current[screenId]->viewType();
    switchTo(screenId, target);
    WvViewModelBase* next = m_current[screenId];
    updateLastEditView(ViewType(target), next->channelId());
    setChannel(screenId, quint16(next->channelId()));
    if (!param.isEmpty())
        next->applyViewParams(param);
    next->activate();
    next->setupLedEncoder();
    announce(screenId, previousType, target);
    m_dataManager->noticeViewChange(-1, screenId, -1);
    return target;
}

int WvViewManager::changePreviousView(int screenId, int chid)
{
    if (!isValidScreen(screenId))
        return -1;
    QList<int>& h = m_history[screenId];
    int target = h.isEmpty() ? int(KMainView) : h.last();
    if (h.size() > 1) {
        target = h.at(h.size() - 2);
        h.removeLast();
    }
    if (!isSupportedChannel(target, chid))
        target = KMainView;
    const int previousType = m_current[screenId]->viewType();
    switchTo(screenId, target);
    WvViewModelBase* next = m_current[screenId];
    updateLastEditView(ViewType(target), next->channelId());
    next->activate();
    next->setupLedEncoder();
    setChannel(screenId, quint16(chid));
    announce(screenId, previousType, target);
    m_dataManager->noticeViewChange(-1, screenId, -1);
    return target;
}

int WvViewManager::previousView(int screenId) const
{
    if (screenId < 0 || screenId >= kMaxScreens || m_history[screenId].isEmpty())
        return KMainView;
    const QList<int>& h = m_history[screenId];
    return h.size() == 1 ? h.first() : h.at(h.size() - 2);
}

int WvViewManager::resetHome(int screenId)
{
    if (!isValidScreen(screenId))
        return -1;
    QList<int>& h = m_history[screenId];
    int target = KMainView;
    const int meter = int(h.indexOf(KMeterView));
    if (m_dataManager->meterScreenKeep() && meter >= 0) {
        h.resize(meter + 1);
        target = KMeterView;
    } else {
        h = {KMainView};
    }
    WvViewModelBase* old = m_current[screenId];
    WvViewModelBase* next = m_viewModels[screenId].at(target);
    const int chid = old->channelId();
    next->setChannelId(chid);
    updateLastEditView(ViewType(target), chid);
    const int previousType = old->viewType();
    switchTo(screenId, target);
    next->activate();
    next->setupLedEncoder();
    announce(screenId, previousType, target);
    m_dataManager->noticeViewChange(-1, screenId, -1);
    return target;
}

QObject* WvViewManager::getViewModel(int viewType, int screenId) const
{
    if (screenId < 0 || screenId >= kMaxScreens || viewType < 0
        || viewType >= m_viewModels[screenId].size())
        return nullptr;
    return m_viewModels[screenId].at(viewType);
}

WvViewManager::ViewType WvViewManager::currentView(int screenId) const
{
    // A two-screen console answers screen 2 from screen 1.
    if (screenId == 2 && numScreens() == 2)
        screenId = 1;
    if (screenId < 0 || screenId >= kMaxScreens || !m_current[screenId])
        return KMainView;
    return ViewType(m_current[screenId]->viewType());
}

int WvViewManager::currentChannelId(int screenId) const
{
    if (!isValidScreen(screenId))
        return -1;
    return m_current[screenId]->channelId();
}

void WvViewManager::requestView(int screenId, WvViewManager::ViewType viewType)
{
    Q_EMIT viewRequested(screenId, viewType);
}

// ---------------------------------------------------------------------------
// Channels, DCA spill and the layer grid

bool WvViewManager::isSpillRestricting() const
{
    if (!m_dataManager || !m_dataManager->isDcaSpillOverOn())
        return false;
    const WvFaderHandler* faders = m_dataManager->faderHandler();
    return !(faders && faders->mode() == WvFaderHandler::KSendsOnFader);
}

bool WvViewManager::isSpillChannel(int chid) const
{
    const int positions = numScreens() * 8;
    for (int p = 0; p < positions; ++p) {
        const WvModule* module = m_dataManager->moduleFromModuleIndex(p);
        if (module && module->chid() == chid)
            return true;
    }
    return false;
}

int WvViewManager::setChannel(int screenId, quint16 chid)
{
    if (!isValidScreen(screenId))
        return -1;
    if (!isSpillRestricting() || isSpillChannel(chid)) {
        m_current[screenId]->setChannelId(chid);
        m_dataManager->setEditModule(screenId, chid);
        return 0;
    }
    qDebug() << Q_FUNC_INFO << "DcaSpill中なので" << chid << "には遷移しない。";
    QList<QVariant> none;
    m_dataManager->pageChangeRequest(screenId, KMainView, none, false);
    return -1;
}

void WvViewManager::checkChannelDcaSpill()
{
    if (!m_dataManager || !m_dataManager->isDcaSpillOverOn())
        return;
    const int screens = numScreens();
    for (int s = 0; s < screens; ++s) {
        if (!m_current[s])
            continue;
        const ViewType view = ViewType(m_current[s]->viewType());
        QList<QVariant> none;
        if (view == KDcaMuteGrpSetupView) {
            qDebug() << Q_FUNC_INFO << view << "だから実施";
            m_dataManager->pageChangeRequest(s, KMainView, none, false);
        } else if (isEditView(view)) {
            if (!isSpillChannel(m_current[s]->channelId()))
                m_dataManager->pageChangeRequest(s, KMainView, none, false);
        } else {
            qDebug() << Q_FUNC_INFO << view << "だからcontinue";
        }
    }
}

int WvViewManager::masterPosition() const
{
    return numScreens() * kModulesPerScreen;
}

WvModule* WvViewManager::moduleAt(int position) const
{
    if (!m_dataManager || position < 0)
        return nullptr;
    if (!m_dataManager->isDcaSpillOverOn() && position == masterPosition()) {
        const KvLayerSetup* layer = m_dataManager->layerSetup();
        return layer ? m_dataManager->moduleByChid(layer->master()) : nullptr;
    }
    return m_dataManager->moduleFromModuleIndex(position);
}

namespace {
// Shows `data` in a library page of type Page when its preview holds entry `index`.
template <class Page>
void showPreview(QObject* target, int index, const QByteArray& data, void (Page::*show)(const QByteArray&))
{
    auto* page = qobject_cast<Page*>(target);
    if (page && page->previewIndex() == index)
        (page->*show)(data);
}

bool qualifiesForModule(const WvModule* module)
{
    return module && module->param(WvDid::KDID_Visible) != 0 && module->chid() != kNoChannel
           && module->param(WvDid::KDID_ChannelType) != kChannelTypeDca;
}
} // namespace

bool WvViewManager::qualifiesForChannel(int screenId, WvModule* module) const
{
    return module && module->param(WvDid::KDID_Visible) != 0 && module->chid() != kNoChannel
           && m_current[screenId]->isSupportedChannelType(module->param(WvDid::KDID_ChannelType));
}

int WvViewManager::spillStart(int screenId) const
{
    const int chid = m_current[screenId]->channelId();
    const int positions = numScreens() * 8;
    for (int p = 0; p < positions; ++p) {
        const WvModule* module = m_dataManager->moduleFromModuleIndex(p);
        if (module && module->chid() == chid)
            return p;
    }
    return 0;
}

int WvViewManager::stepModule(int screenId, int direction)
{
    if (!isValidScreen(screenId))
        return -1;
    const bool spill = m_dataManager->isDcaSpillOverOn();
    const int count = spill ? numScreens() * 8 : masterPosition() + 1;
    const int start = ((spill ? spillStart(screenId) : m_moduleIndex.at(screenId)) % count + count) % count;
    if (spill) {
        qDebug() << Q_FUNC_INFO << start;
        qDebug() << Q_FUNC_INFO << "DcaSpill中なので";
    }
    int p = start;
    for (;;) {
        p = ((p + direction) % count + count) % count;
        if (p == start || qualifiesForModule(moduleAt(p)))
            return p;
    }
}

int WvViewManager::prevModuleId(int screenId)
{
    return stepModule(screenId, -1);
}

int WvViewManager::nextModuleId(int screenId)
{
    return stepModule(screenId, +1);
}

int WvViewManager::stepChannel(int screenId, int direction, bool dryrun)
{
    qDebug() << Q_FUNC_INFO << "screenId:" << screenId << "moduleId:" << m_moduleIndex
             << "dryrun:" << dryrun;
    if (!isValidScreen(screenId))
        return -1;
    const bool spill = m_dataManager->isDcaSpillOverOn();
    const int count = spill ? numScreens() * 8 : masterPosition() + 1;
    const int start = ((spill ? spillStart(screenId) : m_moduleIndex.at(screenId)) % count + count) % count;
    if (spill)
        qDebug() << Q_FUNC_INFO << "DcaSpill中なので";
    int p = start;
    for (;;) {
        p = ((p + direction) % count + count) % count;
        if (p == start)
            break;
        WvModule* module = moduleAt(p);
        if (!qualifiesForChannel(screenId, module))
            continue;
        if (!dryrun) {
            setChannel(screenId, quint16(module->chid()));
            if (!spill) {
                m_moduleIndex[screenId] = p;
                if (m_dataManager->fullscreenMode()) {
                    for (int& index : m_moduleIndex)
                        index = p;
                }
            }
        }
        return module->chid();
    }
    const WvModule* module = moduleAt(start);
    return module ? module->chid() : -1;
}

int WvViewManager::prevChannel(int screenId, bool dryrun)
{
    return stepChannel(screenId, -1, dryrun);
}

int WvViewManager::prevChannel(int screenId)
{
    return prevChannel(screenId, false);
}

int WvViewManager::nextChannel(int screenId, bool dryrun)
{
    return stepChannel(screenId, +1, dryrun);
}

int WvViewManager::nextChannel(int screenId)
{
    return nextChannel(screenId, false);
}

int WvViewManager::updateModuleId(int screenId, int moduleId)
{
    if (!isValidScreen(screenId))
        return -1;
    m_moduleIndex[screenId] = moduleId;
    return 0;
}

int WvViewManager::moduleId(int screenId) const
{
    if (screenId < 0 || screenId >= m_moduleIndex.size())
        return 0;
    return m_moduleIndex.at(screenId);
}

void WvViewManager::redirectFromLinkedChannels()
{
    const int screens = numScreens();
    for (int s = 0; s < screens; ++s) {
        if (!m_current[s])
            continue;
        const ViewType view = ViewType(m_current[s]->viewType());
        if (!isEditView(view) && view != KSendOverviewView)
            continue;
        const int chid = m_current[s]->channelId();
        const WvModule* module = m_dataManager->moduleByChid(chid);
        if (!module || module->chid() != chid || !module->param(WvDid::KDID_LinkedWithPrev))
            continue;
        QList<QVariant> none;
        m_dataManager->pageChangeRequest(s, view, chid - 1, none, false);
    }
}

void WvViewManager::fixModuleIdsAfterLink()
{
    if (!m_dataManager || m_dataManager->isDcaSpillOverOn())
        return;
    const int screens = numScreens();
    for (int s = 0; s < screens; ++s) {
        const int index = m_moduleIndex.at(s);
        if (index == masterPosition())
            continue;
        const WvModule* module = moduleAt(index);
        if (!module)
            return;
        if (module->param(WvDid::KDID_Visible) == 0 || module->chid() == kNoChannel)
            m_moduleIndex[s] = prevModuleId(s);
    }
}

// ---------------------------------------------------------------------------
// Last edit views and full-screen memories

WvViewManager::ViewType WvViewManager::lastEditView(WvChannels::Type channelType)
{
    const int type = channelTypeRow(channelType);
    if (type >= 0 && type < kChannelTypeRows)
        return ViewType(m_lastEditView.at(type));
    if (type < 0 || !m_current[0])
        return KEditOverviewView;
    WvViewModelBase* model = m_viewModels[0].value(m_commonLastEditView, nullptr);
    if (model && model->isSupportedChannelType(type))
        return ViewType(m_commonLastEditView);
    return KEditOverviewView;
}

WvViewManager::ViewType WvViewManager::commonLastEditView() const
{
    return ViewType(m_commonLastEditView);
}

void WvViewManager::setLastCallerInputSourceView(WvViewManager::ViewType viewType)
{
    if (m_lastCallerInputSourceView != viewType)
        m_lastCallerInputSourceView = viewType;
}

WvViewManager::ViewType WvViewManager::lastCallerInputSourceView() const
{
    return ViewType(m_lastCallerInputSourceView);
}

void WvViewManager::setLastCallerOutputPortSelectView(WvViewManager::ViewType viewType)
{
    if (m_lastCallerOutputPortSelectView != viewType)
        m_lastCallerOutputPortSelectView = viewType;
}

WvViewManager::ViewType WvViewManager::lastCallerOutputPortSelectView() const
{
    return ViewType(m_lastCallerOutputPortSelectView);
}

WvViewManager::ViewType WvViewManager::lastEditTabView(WvChannels::Type channelType) const
{
    const int type = channelTypeRow(channelType);
    if (type < 0 || type >= kChannelTypeRows)
        return KEditOverviewView;
    return ViewType(m_lastEditTabView.at(type));
}

void WvViewManager::updateLastEditView(WvViewManager::ViewType viewType, int chid)
{
    int entry = -1;
    if ((chid >= 0 && chid <= 39) || chid == 256 || chid == 257)
        entry = chid >> 8;
    else if (chid >= 512 && chid <= 515)
        entry = 2;
    else if ((chid >= 768 && chid <= 789) || chid == 1024)
        entry = 3;
    if (entry < 0) {
        qDebug() << Q_FUNC_INFO << "NG" << viewType << chid;
        return;
    }
    if (!isEditView(viewType))
        return;
    m_commonLastEditView = viewType;
    m_lastEditView[entry] = viewType;
    if (isEditTabViewByChid(viewType, chid))
        m_lastEditTabView[entry] = viewType;
}

WvViewManager::ViewType WvViewManager::fullscreenHistory(WvChannels::Type chType, int screenId) const
{
    const int type = channelTypeRow(chType);
    if (type < 0 || type >= kChannelTypeRows || screenId < 0 || screenId >= kMaxScreens)
        return KEditOverviewView;
    return ViewType(m_fullscreenHistory[type * 3 + screenId]);
}

WvViewManager::ViewType WvViewManager::fullscreenTabHistory(WvChannels::Type chType,
                                                             int screenId) const
{
    const int type = channelTypeRow(chType);
    if (type < 0 || type >= kChannelTypeRows || screenId < 0 || screenId >= kMaxScreens)
        return KEditOverviewView;
    return ViewType(m_fullscreenTabHistory[type * 3 + screenId]);
}

void WvViewManager::setFullscreenHistory(WvChannels::Type chType, int screenId,
                                         WvViewManager::ViewType viewType)
{
    const int type = channelTypeRow(chType);
    if (type < 0 || type >= kChannelTypeRows || screenId < 0 || screenId >= kMaxScreens
        || !isValidViewType(viewType))
        return;
    const int row = type * 3 + screenId;
    if (m_fullscreenHistory[row] == viewType)
        return;
    m_fullscreenHistory[row] = viewType;
    if (isEditTabView(viewType, type))
        m_fullscreenTabHistory[row] = viewType;
    Q_EMIT fullscreenHistoryChanged();
}

bool WvViewManager::isSupportedType(WvViewManager::ViewType viewType, WvChannels::Type type,
                                    int screenId) const
{
    WvViewModelBase* model = static_cast<WvViewModelBase*>(getViewModel(viewType, screenId));
    return model && model->isSupportedChannelType(type);
}

bool WvViewManager::isSupportedType(WvViewManager::ViewType viewType, WvChannels::Type type) const
{
    return isSupportedType(viewType, type, 0);
}

// ---------------------------------------------------------------------------
// Histories

void WvViewManager::deleteEditViewFromHistory(int screenId)
{
    if (screenId < 0 || screenId >= kMaxScreens)
        return;
    QList<int>& h = m_history[screenId];
    QList<int> kept;
    for (int v : std::as_const(h)) {
        if (!isEditView(ViewType(v)))
            kept.append(v);
    }
    // The last entry is read by every later navigation.
    if (kept.isEmpty())
        kept.append(KMainView);
    h = kept;
}

void WvViewManager::trimHistoryTo(int screenId, const QList<int>& stops)
{
    if (screenId < 0 || screenId >= kMaxScreens)
        return;
    QList<int>& h = m_history[screenId];
    while (h.size() > 1 && !stops.contains(h.last()))
        h.removeLast();
}

void WvViewManager::trimHistoryToMultiTrackRecorder(int screenId)
{
    trimHistoryTo(screenId, {KKvMultiTrackRecorderView});
}

void WvViewManager::trimHistoryToDantePage(int screenId)
{
    trimHistoryTo(screenId, {KKvDanteControllerView, KKvDanteIODeviceView, KKvDanteSetupView});
}

// ---------------------------------------------------------------------------
// Events for the current view models

void WvViewManager::handleEncoderEvent(int index, bool pressed, int value)
{
    if (!m_dataManager)
        return;
    if (m_dataManager->appInOperationFlag() || m_dataManager->appBusyFlag()) {
        qDebug() << Q_FUNC_INFO << "SnapshotRecall中など、忙しいときは何もしない。z";
        return;
    }
    if (WvKeyHandler* keys = m_dataManager->keyHandler()) {
        const auto held = [keys](int key) {
            const int state = keys->miscKeyState(key);
            return state >= 1 && state <= 3;
        };
        if (held(WvKeyHandler::KMiscHome)) {
            m_dataManager->setHomeComboFlag(true);
            if (!keys->isLocked(7))
                return;
        }
        if (held(WvKeyHandler::KMiscMenu)) {
            m_dataManager->setMenuComboFlag(true);
            if (!keys->isLocked(8))
                return;
        }
    }
    int screenId = 0;
    int encoder = 0;
    if (!routeEncoder(index, numScreens(), screenId, encoder) || !isValidScreen(screenId))
        return;
    m_current[screenId]->handleEncoderEvent(encoder, !pressed, value);
}

bool WvViewManager::routeEncoder(int index, int numScreens, int& screenId, int& encoder)
{
    if (index < 0 || index / 8 >= numScreens)
        return false;
    screenId = index / 8;
    encoder = index % 8;
    return true;
}

void WvViewManager::dispatchFaderPositions(const QList<WvFaderHandler::FaderInfo>& list)
{
    const int screens = numScreens();
    for (int s = 0; s < screens; ++s) {
        if (m_current[s])
            m_current[s]->onFaderPosChanged(list);
    }
}

void WvViewManager::refreshLedEncoders()
{
    const int screens = numScreens();
    for (int s = 0; s < screens; ++s) {
        if (m_current[s])
            m_current[s]->refreshLedEncoder();
    }
}

void WvViewManager::handleTemporaryPreampControlRequest(int type, int device)
{
    if (!m_extraDanteViewModel)
        return;
    if (type == 1)
        m_extraDanteViewModel->setTemporaryPreampControl(device);
    else if (type == 2)
        m_extraDanteViewModel->releaseTemporaryPreampControl();
}

void WvViewManager::routeLibraryPreview(int libraryType, int index, const QByteArray& data)
{
    // Only screen 0's library pages show previews.
    static constexpr int kTargets[] = {KLibraryEQ,           KLibraryGate,          KLibraryComp,
                                       KLibraryGEQ,          KLibraryFx,            KLibraryModule_Input,
                                       KLibraryModule_Output, KLibraryModule_FxRtn, KUserDefConLibraryView};
    if (libraryType < 0 || libraryType >= int(std::size(kTargets)))
        return;
    QObject* target = getViewModel(kTargets[libraryType], 0);
    if (!target)
        return;
    if (auto* eq = qobject_cast<WvLibraryEQViewModel*>(target)) {
        if (eq->previewIndex() == index) {
            eq->riffToTempValues(data);
            eq->appDisplayTempData();
        }
    } else if (auto* udc = qobject_cast<KvUserDefConLibraryViewModel*>(target)) {
        if (udc->selectedIndex() == index)
            udc->appDisplayLibraryData(data);
    } else {
        // At most one of these is the page's type.
        showPreview(target, index, data, &WvLibraryGateViewModel::appDisplayGraph);
        showPreview(target, index, data, &WvLibraryCompViewModel::appDisplayGraph);
        showPreview(target, index, data, &WvLibraryGEQViewModel::appDisplayLibraryData);
        showPreview(target, index, data, &WvLibraryFxViewModel::appDisplayLibraryData);
        showPreview(target, index, data, &WvLibraryModuleInputViewModel::appDisplayLibraryData);
        showPreview(target, index, data, &WvLibraryModuleOutputViewModel::appDisplayLibraryData);
        showPreview(target, index, data, &WvLibraryModuleFxRtnViewModel::appDisplayLibraryData);
    }
}

void WvViewManager::onTimeout()
{
    m_blink125ms = !m_blink125ms;
    Q_EMIT blink125msChanged();
    if (++s_blinkTick500 > 3) {
        s_blinkTick500 = 0;
        m_blinkState = !m_blinkState;
        Q_EMIT blinkStateChanged();
    }
    if (++s_blinkTick1000 > 7) {
        s_blinkTick1000 = 0;
        m_blink1000ms = !m_blink1000ms;
        Q_EMIT blink1000msChanged();
    }
}
