#include "wvsendoverviewviewmodel.h"

#include <QDebug>
#include <QLoggingCategory>
#include <climits>

#include "copy/wvmodulecopybase.h"
#include "copy/wvsendoverviewcopy.h"
#include "data/wvdatamanager.h"
#include "did/didaddress.h"
#include "did/wvdid.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "surface/wvkeyhandler.h"
#include "view/wvviewmanager.h"

using DidAddress::address;

namespace {
constexpr int kUserKeys = 82;
constexpr int kOpenViewFunction = 21;
constexpr int kUnknown = INT_MIN;
constexpr int kFirstMixLink = 39; // link entry of the pair starting at MIX 1

bool isMix(int chid)
{
    return chid >= WvSendOverviewViewModel::kMix1 && chid < WvSendOverviewViewModel::kMix1 + WvSendOverviewViewModel::kMixes;
}
bool isFx(int chid)
{
    return chid >= WvSendOverviewViewModel::kFxReturn1
        && chid < WvSendOverviewViewModel::kFxReturn1 + WvSendOverviewViewModel::kFxBuses;
}

QList<int> range(QList<int> out, int first, int count)
{
    for (int i = 0; i < count; ++i)
        out.append(first + i);
    return out;
}

// CH 1-40, ST IN 1-2, FX RTN 1-4.
const QList<int>& inputRows()
{
    static const QList<int> rows = range(range(range({}, 0, 40), 256, 2), 512, 4);
    return rows;
}
const QList<int>& mixRows()
{
    static const QList<int> rows = range({}, WvSendOverviewViewModel::kMix1, WvSendOverviewViewModel::kMixes);
    return rows;
}
const QList<int>& busRows()
{
    static const QList<int> rows = mixRows() + QList<int>{WvSendOverviewViewModel::kMainLR};
    return rows;
}
} // namespace

WvSendOverviewViewModel::WvSendOverviewViewModel(WvDataManager* dataManager, QObject* parent)
    : WvViewModelBase(WvViewManager::KSendOverviewView, dataManager, parent)
{
}

WvSendOverviewViewModel::~WvSendOverviewViewModel() = default;

int WvSendOverviewViewModel::busAt(int index)
{
    if (index < 0 || index >= kBuses)
        return -1;
    if (index < kMixes)
        return kMix1 + index;
    if (index < kMixes + kFxBuses)
        return kFxReturn1 + index - kMixes;
    return kMainLR;
}

namespace {
int busIndexOf(int chid)
{
    for (int i = 0; i < WvSendOverviewViewModel::kBuses; ++i) {
        if (WvSendOverviewViewModel::busAt(i) == chid)
            return i;
    }
    return -1;
}
} // namespace

// ---------------------------------------------------------------------------
// Current bus

int WvSendOverviewViewModel::selectChannel(int chid)
{
    // A right half hands the overview to its left partner.
    if (isMix(chid) && chid != kMix1 && !linked(chid) && linked(chid - 1))
        chid = chid - 1;
    setUserKeyLeds(0);
    WvViewModelBase::setChannelId(chid);
    if (chid != m_currentCh) {
        m_currentCh = chid;
        Q_EMIT currentChChanged(chid);
        m_lastBus = chid;
        if (isActive())
            updateLedEncoder(false);
    }
    refreshUserKeyLeds();
    return 0;
}

void WvSendOverviewViewModel::followBusIndex()
{
    const int index = busIndexOf(m_currentCh);
    if (index >= 0)
        m_busIndex = index;
}

void WvSendOverviewViewModel::setChannelId(int chid)
{
    // Only buses have an overview; a channel chosen elsewhere keeps the bus.
    if (busIndexOf(chid) < 0)
        return;
    selectChannel(chid);
    followBusIndex();
}

bool WvSendOverviewViewModel::isRightHalf(int busIndex) const
{
    if (busIndex < 1 || busIndex >= kMixes)
        return false;
    const QList<bool> link = dataManager() ? dataManager()->linkFlags() : QList<bool>();
    return link.value(kFirstMixLink - 1 + busIndex) && !link.value(kFirstMixLink + busIndex);
}

int WvSendOverviewViewModel::nextChannel()
{
    int index = m_busIndex;
    for (int n = 0; n < kBuses; ++n) {
        index = (index + 1) % kBuses;
        if (index == 0 || !isRightHalf(index)) {
            m_busIndex = index;
            return selectChannel(busAt(index));
        }
    }
    return 0;
}

int WvSendOverviewViewModel::prevChannel()
{
    int index = m_busIndex;
    for (int n = 0; n < kBuses; ++n) {
        index = (index + kBuses - 1) % kBuses;
        if (index == 0 || !isRightHalf(index)) {
            m_busIndex = index;
            return selectChannel(busAt(index));
        }
    }
    return 0;
}

void WvSendOverviewViewModel::onLinkChanged(QList<bool> links)
{
    Q_UNUSED(links)
    if (isMix(m_currentCh) && m_currentCh != kMix1 && !linked(m_currentCh) && linked(m_currentCh - 1)) {
        selectChannel(m_currentCh - 1);
        followBusIndex();
    }
}

void WvSendOverviewViewModel::applyViewParams(QList<QVariant> param)
{
    if (param.size() == 1) {
        const int v = param.at(0).toInt();
        if (v >= 512 && v <= 1279) {
            selectChannel(v);
            followBusIndex();
        }
        return;
    }
    if (param.size() != 2)
        return;
    const int v = param.at(0).toInt();
    const int e = param.at(1).toInt();
    if (v != -1 && v >= 512 && v <= 1279) {
        selectChannel(v);
        followBusIndex();
    }
    if (e == 1) {
        setTabType(m_mainTab);
        return;
    }
    if (e == 0) {
        selectChannel(m_lastBus);
        followBusIndex();
    }
    if (!m_paramsSeen) {
        // A fixed-level bus has no level or pan tabs.
        const QList<bool> fixed = dataManager() ? dataManager()->bussFixed() : QList<bool>();
        if (isMix(m_currentCh) && fixed.value(m_currentCh - kMix1))
            setTabType(3);
        m_paramsSeen = true;
    }
}

void WvSendOverviewViewModel::onActivated()
{
    updateLedEncoder(false);
    refreshUserKeyLeds();
    if (!m_connected && dataManager()) {
        m_linkConnection = connect(dataManager(), &WvDataManager::linkChanged, this,
                                   &WvSendOverviewViewModel::onLinkChanged);
        m_connected = true;
    }
}

void WvSendOverviewViewModel::onDeactivated()
{
    setUserKeyLeds(0);
    if (m_connected) {
        disconnect(m_linkConnection);
        m_connected = false;
    }
}

void WvSendOverviewViewModel::refreshLedEncoder()
{
    updateLedEncoder(true);
}

// ---------------------------------------------------------------------------
// Screen state

void WvSendOverviewViewModel::setTabType(int type)
{
    if (m_tabType == type)
        return;
    m_tabType = type;
    Q_EMIT tabTypeChanged(type);
    if (m_currentCh == kMainLR && (type == 3 || type == 4))
        m_mainTab = type;
    if (isActive())
        updateLedEncoder(false);
}

void WvSendOverviewViewModel::setSelectedFrameRow(int row)
{
    if (m_selectedFrameRow == row)
        return;
    m_selectedFrameRow = row;
    if (isActive())
        updateLedEncoder(false);
    Q_EMIT selectedFrameRowChanged(row);
}

void WvSendOverviewViewModel::setSelectedRowChidList(const QList<int>& list)
{
    m_selectedRowChidList = list;
    if (isActive())
        updateLedEncoder(false);
    Q_EMIT selectedRowChidListChanged(list);
}

void WvSendOverviewViewModel::setBlankView(bool blank)
{
    if (m_blankView == blank)
        return;
    m_blankView = blank;
    if (isActive())
        updateLedEncoder(false);
    Q_EMIT blankViewChanged(blank);
}

// ---------------------------------------------------------------------------
// Encoders and LEDs

int WvSendOverviewViewModel::columnDid(Column column) const
{
    if (m_currentCh == kMainLR) {
        switch (column) {
        case Column::Level: return WvDid::KDID_FaderLvl;
        case Column::Sw: return WvDid::KDID_StAsgn;
        case Column::Pan: return WvDid::KDID_PanBal;
        case Column::Pre: return 0;
        }
        return 0;
    }
    const int n = busIndexOf(m_currentCh);
    if (n < 0 || n >= kMixes + kFxBuses)
        return 0;
    switch (column) {
    case Column::Level: return WvDid::KDID_SendLvl01 + n;
    case Column::Sw: return WvDid::KDID_SendSwMix01 + n;
    case Column::Pre: return WvDid::KDID_SendPreMix01 + n;
    case Column::Pan:
        // MIX 22 is the right half of the last pan pair; its index would name FX 1's pan.
        if (n == kMixes - 1)
            return 0;
        return WvDid::KDID_SendPanMix0102 + (n < kMixes ? n : n - 1);
    }
    return 0;
}

int WvSendOverviewViewModel::levelStepDelta(int did, int s, int chid) const
{
    int cur = 0;
    if (!dataManager() || dataManager()->getModuleValue(chid, did, cur) != 0)
        return -1;
    const bool coarse = s <= -40 || s >= 40;
    auto to = [cur](int target) { return target - cur; };
    if (cur >= 0 && cur <= 10)
        return s > 0 ? to(coarse ? 50 : 11) : s;
    if (cur >= 1018 && cur <= 1023)
        return s < 0 ? to(coarse ? 977 : 1016) : s;
    if (cur >= 815 && cur <= 817)
        return s > 0 ? to(coarse ? 857 : 818) : to(coarse ? 775 : 814);
    if (cur == 814)
        return (coarse ? s > 39 : s > 0) ? to(816) : s;
    if (cur == 818)
        return (coarse ? s < -39 : s < 0) ? to(816) : s;
    if (cur >= 775 && cur <= 813)
        return coarse && s > 39 ? to(816) : s;
    if (cur >= 819 && cur <= 857)
        return coarse && s < -39 ? to(816) : s;
    return s;
}

bool WvSendOverviewViewModel::rowEditable(int index) const
{
    const int x = m_selectedRowChidList.value(index, kEmptyCell);
    if (x == kEmptyCell)
        return false;
    if (m_tabType != 6 && m_tabType != 7)
        return true;
    if (m_currentCh == kMainLR || x == kMainLR)
        return true;
    // A pan-linked send follows the channel pan and is not edited here.
    const QList<bool> panLink = dataManager() ? dataManager()->panLink() : QList<bool>();
    const int i = m_busIndex;
    if (i >= 0 && i < kMixes - 1)
        return !panLink.value(i);
    if (i >= kMixes && i < kMixes + kFxBuses)
        return !panLink.value(i - 1);
    return false;
}

void WvSendOverviewViewModel::handleEncoderEvent(int index, bool fine, int delta)
{
    WvDataManager* data = dataManager();
    if (!data || index < 0 || index >= 8)
        return;
    const int s = fine ? delta : 40 * delta;
    if (m_selectedFrameRow == kMasterRow) {
        if (index != 7)
            return;
        if (isFx(m_currentCh)) {
            int cur = 0;
            if (data->getModuleValue(m_currentCh, WvDid::KDID_FxInLevel, cur) != 0)
                return;
            const int next = qBound(0, cur + levelStepDelta(WvDid::KDID_FxInLevel, s, m_currentCh), 1023);
            if (next != cur && data->setModuleValue(m_currentCh, WvDid::KDID_FxInLevel, next) == 0)
                data->sendInt32(address(WvDid::KDID_FxInLevel, m_currentCh - kFxReturn1), next);
            return;
        }
        stepChannelLevel(WvDid::KDID_FaderLvl, levelStepDelta(WvDid::KDID_FaderLvl, s, m_currentCh), 0, 1023,
                         m_currentCh);
        return;
    }
    const int x = m_selectedRowChidList.value(index, kEmptyCell);
    if (x == kEmptyCell)
        return;
    switch (m_tabType) {
    case 1:
    case 2: {
        const int did = columnDid(Column::Level);
        if (did)
            stepChannelLevel(did, levelStepDelta(did, s, x), 0, 1023, x);
        return;
    }
    case 6:
    case 7: {
        if (!rowEditable(index))
            return;
        const int p = fine ? delta : 10 * delta;
        if (m_currentCh == kMainLR) {
            data->stepPanValue(x, WvDid::KDID_PanBal, p, false, false);
            data->sendCollectiveSetPanBal(x);
        } else if (const int did = columnDid(Column::Pan)) {
            stepChannelParamU8(did, p, 0, 200, x);
        }
        return;
    }
    default:
        return;
    }
}

void WvSendOverviewViewModel::updateLedEncoder(bool force)
{
    QList<QPair<int, int>> leds;
    if (m_blankView) {
        leds = QList<QPair<int, int>>(8, {0, 0});
    } else if (m_selectedFrameRow == kMasterRow) {
        leds = QList<QPair<int, int>>(7, {0, 0});
        leds.append({1, 1});
    } else {
        int colour = 0;
        if (m_tabType == 1 || m_tabType == 2)
            colour = isFx(m_currentCh) ? 3 : (isMix(m_currentCh) ? 6 : 1);
        else if (m_tabType == 6 || m_tabType == 7)
            colour = 5;
        for (int i = 0; i < 8; ++i) {
            if (m_selectedRowChidList.value(i, kEmptyCell) == kEmptyCell)
                leds.append({0, 0});
            else
                leds.append({rowEditable(i) && colour != 0 ? 1 : 0, colour});
        }
    }
    setLedEncoderBlock(leds, force);
}

// ---------------------------------------------------------------------------
// User keys

void WvSendOverviewViewModel::refreshUserKeyLeds()
{
    if (dataManager() && dataManager()->storedImageFlag())
        return;
    setUserKeyLeds(1);
}

void WvSendOverviewViewModel::setUserKeyLeds(int status)
{
    WvDataManager* data = dataManager();
    WvViewManager* views = viewManager();
    if (!data || !views || screenId() != 0 || views->currentView(0) != WvViewManager::KSendOverviewView)
        return;
    WvUserDefinedControls* controls = data->userDefinedControls();
    if (!controls)
        return;
    const QList<bool> link = data->linkFlags();
    for (int key = 0; key < kUserKeys; ++key) {
        WvUserKey* userKey = controls->userKeyAt(key);
        WvKeyAssign* assign = userKey ? userKey->assign() : nullptr;
        if (!assign || assign->keyFunc() != kOpenViewFunction)
            continue;
        const QList<int> param = assign->param();
        if (param.value(0) != WvViewManager::KSendOverviewView)
            continue;
        int bus = param.value(1, -1);
        // A key naming the right half of a linked pair stands for its left partner.
        const int m = bus - kMix1;
        if (m >= 1 && m < kMixes && link.value(kFirstMixLink - 1 + m))
            bus -= 1;
        if (bus != m_currentCh)
            continue;
        const int led = key < 6 ? key + 12 : (key < 18 ? key - 6 : key);
        if (WvKeyHandler* keys = data->keyHandler())
            keys->setUserKeyLedStatus(led, status);
        data->sendUInt8(address(WvDid::KDID_LEDStatusUserSw, led), status);
    }
}

// ---------------------------------------------------------------------------
// Whole columns

template<typename F>
int WvSendOverviewViewModel::fillColumn(const QList<int>& rows, int did, bool wide, int max, bool skipCurrent,
                                        F value)
{
    if (did == 0)
        return 0;
    const bool skip = skipCurrent && isMix(m_currentCh);
    for (int j = 0; j < rows.size(); ++j) {
        const int chid = rows.at(j);
        if (skip && chid == m_currentCh)
            continue;
        const int v = value(j, chid);
        if (v == kUnknown)
            continue;
        if (wide)
            setChannelParam32(did, v, 0, max, chid);
        else
            setChannelParamU8(did, v, 0, max, chid);
    }
    return 0;
}

namespace {
// Value of one row's own parameter, kUnknown when it cannot be read.
auto ownValue(WvDataManager* data, int did)
{
    return [data, did](int, int chid) {
        int v = 0;
        return data && data->getModuleValue(chid, did, v) == 0 ? v : kUnknown;
    };
}
auto constant(int value)
{
    return [value](int, int) { return value; };
}
} // namespace

int WvSendOverviewViewModel::setAllSendLevel(bool input, int level)
{
    const QList<int>& rows = input ? inputRows() : (m_currentCh == kMainLR ? mixRows() : busRows());
    return fillColumn(rows, columnDid(Column::Level), true, 1023, true, constant(level));
}

int WvSendOverviewViewModel::copyFromFaderlevelToSendlevel(bool input)
{
    return fillColumn(input ? inputRows() : busRows(), columnDid(Column::Level), true, 1023, true,
                      ownValue(dataManager(), WvDid::KDID_FaderLvl));
}

int WvSendOverviewViewModel::setAllSendSw(bool input, bool sw)
{
    const QList<int>& rows = input ? inputRows() : (m_currentCh == kMainLR ? mixRows() : busRows());
    return fillColumn(rows, columnDid(Column::Sw), false, 1, true, constant(sw ? 1 : 0));
}

int WvSendOverviewViewModel::copyFromMainLRAssignToSendSw(bool input)
{
    return fillColumn(input ? inputRows() : busRows(), columnDid(Column::Sw), false, 1, true,
                      ownValue(dataManager(), WvDid::KDID_StAsgn));
}

int WvSendOverviewViewModel::setAllPanMix(bool input, int level)
{
    const QList<int>& rows = input ? inputRows() : (m_currentCh == kMainLR ? mixRows() : busRows());
    return fillColumn(rows, columnDid(Column::Pan), false, 200, false, constant(level));
}

int WvSendOverviewViewModel::copyFromMainLRPan(bool input)
{
    return fillColumn(input ? inputRows() : mixRows(), columnDid(Column::Pan), false, 200, false,
                      ownValue(dataManager(), WvDid::KDID_PanBal));
}

int WvSendOverviewViewModel::setAllPrePost(bool input, bool pre)
{
    return fillColumn(input ? inputRows() : busRows(), columnDid(Column::Pre), false, 1, false,
                      constant(pre ? 1 : 0));
}

// ---------------------------------------------------------------------------
// Copy, paste, undo, redo

namespace {
struct KindInfo {
    int column; // WvSendOverviewViewModel::Column as int
    bool input;
};
} // namespace

QList<int> WvSendOverviewViewModel::readColumn(int kind) const
{
    static const Column columns[] = {Column::Level, Column::Level, Column::Pan, Column::Pan,
                                     Column::Sw,    Column::Sw,    Column::Pre};
    QList<int> rows = (kind % 2 == 0) ? inputRows() : busRows();
    if (kind == KPrePost)
        rows += busRows();
    const int did = columnDid(columns[kind]);
    QList<int> values;
    for (int chid : std::as_const(rows)) {
        int v = 0;
        if (!dataManager() || dataManager()->getModuleValue(chid, did, v) != 0)
            v = 0;
        values.append(v);
    }
    return values;
}

int WvSendOverviewViewModel::writeColumn(int kind, const QList<int>& values)
{
    auto entry = [&values](int j, int) { return values.value(j, 0); };
    switch (kind) {
    case KLevelInput:
    case KLevelBus:
        return fillColumn(kind == KLevelInput ? inputRows() : busRows(), columnDid(Column::Level), true, 1023, true,
                          entry);
    case KSwInput:
    case KSwBus:
        return fillColumn(kind == KSwInput ? inputRows() : busRows(), columnDid(Column::Sw), false, 1, true, entry);
    case KPanInput:
    case KPanBus:
        return fillColumn(kind == KPanInput ? inputRows() : busRows(), columnDid(Column::Pan), false, 200, false,
                          entry);
    case KPrePost:
        return fillColumn(inputRows(), columnDid(Column::Pre), false, 1, false, entry);
    }
    return -1;
}

int WvSendOverviewViewModel::linkIndex() const
{
    return isFx(m_currentCh) ? m_currentCh + 768 : m_currentCh;
}

int WvSendOverviewViewModel::readLinkState() const
{
    if (!isMix(m_currentCh) && !isFx(m_currentCh))
        return WvSendOverviewCopyBuffer::KSTATE_INVALID;
    int v = 0;
    if (!dataManager() || dataManager()->getModuleValue(linkIndex(), WvDid::KDID_SendFollowsChMute, v) != 0)
        return WvSendOverviewCopyBuffer::KSTATE_INVALID;
    return v ? WvSendOverviewCopyBuffer::KSTATE_LINK : WvSendOverviewCopyBuffer::KSTATE_UNLINK;
}

int WvSendOverviewViewModel::copyColumn(int kind)
{
    WvSendOverviewCopy* store = dataManager() ? dataManager()->sendOverviewCopyObject() : nullptr;
    if (!store || kind < 0 || kind > KPrePost)
        return -1;
    const int link = kind == KSwInput ? readLinkState() : int(WvSendOverviewCopyBuffer::KSTATE_INVALID);
    store->setCopyBuffer(kind, readColumn(kind), link);
    store->setCopyState(kind, WvModuleCopyBase::KStateCopy);
    return 0;
}

int WvSendOverviewViewModel::setSendSwUndoPasteBuffer(bool input, int chid)
{
    WvSendOverviewCopy* store = dataManager() ? dataManager()->sendOverviewCopyObject() : nullptr;
    if (!store || chid != m_currentCh || busIndexOf(chid) < 0)
        return -1;
    const int kind = input ? KSwInput : KSwBus;
    return store->setUndoBuffer(kind, readColumn(kind), chid, readLinkState());
}

int WvSendOverviewViewModel::pasteColumn(int kind)
{
    WvSendOverviewCopy* store = dataManager() ? dataManager()->sendOverviewCopyObject() : nullptr;
    if (!store || kind < 0 || kind > KPrePost)
        return -1;
    QList<int> values;
    int link = WvSendOverviewCopyBuffer::KSTATE_INVALID;
    if (store->copyBuffer(kind, values, &link) != 0)
        return -1;
    store->setRedoBuffer(kind, values, m_currentCh, link);
    if (kind == KSwInput)
        setSendSwUndoPasteBuffer(true, m_currentCh);
    else
        store->setUndoBuffer(kind, readColumn(kind), m_currentCh, WvSendOverviewCopyBuffer::KSTATE_INVALID);
    const int rc = writeColumn(kind, values);
    if (kind == KSwInput || kind == KSwBus)
        pasteChMutePreSendLink(link);
    store->setBusCopyState(kind, WvModuleCopyBase::KStatePaste, m_currentCh);
    return rc;
}

int WvSendOverviewViewModel::undoColumn(int kind, bool redo)
{
    WvSendOverviewCopy* store = dataManager() ? dataManager()->sendOverviewCopyObject() : nullptr;
    if (!store || kind < 0 || kind > KPrePost)
        return -1;
    // Only what a paste (or undo) saved on this bus can be restored.
    const int state = store->busCopyState(kind, m_currentCh);
    const bool allowed = redo ? state == WvModuleCopyBase::KStateUndo
                              : (state == WvModuleCopyBase::KStatePaste || state == WvModuleCopyBase::KStateRedo);
    if (!allowed)
        return -1;
    QList<int> values;
    int link = WvSendOverviewCopyBuffer::KSTATE_INVALID;
    const int got = redo ? store->redoBuffer(kind, values, m_currentCh, &link)
                         : store->undoBuffer(kind, values, m_currentCh, &link);
    if (got != 0)
        return -1;
    const int rc = writeColumn(kind, values);
    if (kind == KSwInput || kind == KSwBus)
        pasteChMutePreSendLink(link);
    store->setBusCopyState(kind, redo ? WvModuleCopyBase::KStateRedo : WvModuleCopyBase::KStateUndo, m_currentCh);
    return rc;
}

int WvSendOverviewViewModel::pasteChMutePreSendLink(int state)
{
    qDebug() << "pasteChMutePreSendLink"
             << QVariant::fromValue(WvSendOverviewCopyBuffer::ChMutePreSendLinkBufferState(state)).toString()
             << m_currentCh;
    if (state == WvSendOverviewCopyBuffer::KSTATE_INVALID)
        return -1;
    if (!isMix(m_currentCh) && !isFx(m_currentCh))
        return -1;
    return setChannelParamU8(WvDid::KDID_SendFollowsChMute, state, 0, 1, linkIndex());
}

int WvSendOverviewViewModel::setChMutePreSendLink(bool data)
{
    qDebug() << "int WvSendOverviewViewModel::setChMutePreSendLink(bool)" << m_currentCh << (data ? "true" : "false");
    WvDataManager* manager = dataManager();
    if (!manager || (!isMix(m_currentCh) && !isFx(m_currentCh)))
        return -1;
    if (manager->setModuleValue(linkIndex(), WvDid::KDID_SendFollowsChMute, data ? 1 : 0) != 0)
        return -1;
    manager->sendUInt8(address(WvDid::KDID_SendFollowsChMute, linkIndex()), data ? 1 : 0);
    return 0;
}

// ---------------------------------------------------------------------------
// Parameter-entry panel

int WvSendOverviewViewModel::setFaderLevel_public(int arg_value, int chid)
{
    return setChannelParam32(WvDid::KDID_FaderLvl, arg_value, 0, 1023, chid);
}

int WvSendOverviewViewModel::setFaderDID_public(int arg_did, int arg_value, int chid)
{
    return setChannelParam32(arg_did, arg_value, 0, 1023, chid);
}

int WvSendOverviewViewModel::setPanDID_public(int arg_did, int arg_value, int chid)
{
    return setChannelParamU8(arg_did, arg_value, 0, 200, chid);
}

int WvSendOverviewViewModel::setFxInputFaderLevel_public(int arg_value, int fx_chid)
{
    WvDataManager* data = dataManager();
    if (!data || arg_value < 0 || arg_value > 1023 || !isFx(fx_chid))
        return -1;
    if (data->setModuleValue(fx_chid, WvDid::KDID_FxInLevel, arg_value) != 0)
        return -1;
    data->sendUInt32(address(WvDid::KDID_FxInLevel, fx_chid - kFxReturn1), uint(arg_value));
    return 0;
}
