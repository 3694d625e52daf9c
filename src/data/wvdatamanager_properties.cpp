// The data manager's published state: plain properties, meter points and
// display settings, the router and the DCA groups.
#include "wvdatamanager.h"

#include <QDebug>

#include "data/didreadings.h"
#include "app/processobjects.h"
#include "copy/wvsendoverviewcopy.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "library/wvlibrarycommon.h"
#include "library/wvlibraryeq.h"
#include "library/wvlibrarymodulefxrtn.h"
#include "library/wvlibrarymoduleinput.h"
#include "library/wvlibrarymoduleoutput.h"
#include "library/wvlibraryuserdefcon.h"
#include "model/wvblock.h"
#include "model/wvchannelname.h"
#include "model/wvchannels.h"
#include "model/wvdca.h"
#include "model/wvmodule.h"
#include "model/wvlinks.h"
#include "model/wvmodulerecallsafe.h"
#include "model/wvrouter.h"
#include "surface/wvkeyhandler.h"
#include "model/wvselected.h"
#include "names/kvautomixer.h"
#include "names/kvcustomlayername.h"
#include "names/kvdcahierarchy.h"
#include "names/kvlayersetup.h"
#include "names/kvnames.h"
#include "names/kvporttoport.h"
#include "recorder/kvmultitrackrecorder.h"
#include "recorder/kvrecplay.h"
#include "recorder/kvstoragemount.h"
#include "settings/kvpreferencessetting.h"
#include "settings/kvstatusoutgrpassign.h"
#include "settings/kvsyncclock.h"
#include "settings/kvsystemdata.h"
#include "settings/wvmonitorsetting.h"
#include "settings/wvnetworksetting.h"
#include "settings/wvoscillatorsetting.h"
#include "settings/wvsolosetting.h"
#include "settings/wvst2110setting.h"
#include "settings/wvsystemerrorinformation.h"
#include "settings/wvtalkbacksetting.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/kvmeterreceiver.h"
#include "surface/kvrtareceiver.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvmetermanager.h"
#include "surface/wvrtadatamanager.h"
#include "viewmodels/setup/kvfirmwareversions.h"
#include "viewmodels/setup/kvfwupdate.h"

namespace {
constexpr int kDcaCount = 8;
constexpr int kMaxHeadroom = 5;
} // namespace

// ---------------------------------------------------------------------------
// Plain store rule

#define WV_DM_VALUE_SETTER(T, n, N, s)              \
    void WvDataManager::set##N(T value)             \
    {                                               \
        if (m_##n == value)                         \
            return;                                 \
        m_##n = value;                              \
        Q_EMIT n##Changed(m_##n);                   \
    }
#define WV_DM_BARE_SETTER(T, n, N, s)               \
    void WvDataManager::set##N(T value)             \
    {                                               \
        if (m_##n == value)                         \
            return;                                 \
        m_##n = value;                              \
        Q_EMIT n##Changed();                        \
    }
#define WV_DM_STATE_SETTER(T, n, s)                 \
    void WvDataManager::set_##n(const T& value)     \
    {                                               \
        if (m_##n == value)                         \
            return;                                 \
        m_##n = value;                              \
        Q_EMIT n##Changed();                        \
    }
WV_DM_VALUE_PROPERTIES(WV_DM_VALUE_SETTER)
WV_DM_BARE_PROPERTIES(WV_DM_BARE_SETTER)
WV_DM_STATE_PROPERTIES(WV_DM_STATE_SETTER)
#undef WV_DM_VALUE_SETTER
#undef WV_DM_BARE_SETTER
#undef WV_DM_STATE_SETTER

void WvDataManager::set_recalling(bool recalling)
{
    if (m_recalling == recalling)
        return;
    m_recalling = recalling;
    Q_EMIT recallingChanged();
}

// ---------------------------------------------------------------------------
// Object references

#define WV_DM_OBJECT_REF(n)                 \
    QObject* WvDataManager::n##Ref() const  \
    {                                       \
        return m_##n;                       \
    }
WV_DM_OBJECT_PROPERTIES(WV_DM_OBJECT_REF)
#undef WV_DM_OBJECT_REF

QObject* WvDataManager::storageMountRef() const
{
    return g_storageMount.data();
}

QObject* WvDataManager::router() const
{
    return m_router;
}

QObject* WvDataManager::moduleRecallSafe() const
{
    return m_moduleRecallSafe;
}

QObject* WvDataManager::linkTable() const
{
    return m_linkTable;
}

QObject* WvDataManager::channelName() const
{
    return m_channelName;
}

QList<QObject*> WvDataManager::dcaBlocks() const
{
    return QList<QObject*>(m_dcaSpillBlocks.cbegin(), m_dcaSpillBlocks.cend());
}

QList<QObject*> WvDataManager::blockObjects() const
{
    return QList<QObject*>(m_blocks.cbegin(), m_blocks.cend());
}

QObject* WvDataManager::mainLRModule() const
{
    const int master = m_layerSetup ? m_layerSetup->master() : int(WvChannels::KCHID_MainLR);
    return moduleByChid(master);
}

uint WvDataManager::faderMode() const
{
    return m_faderHandler ? uint(m_faderHandler->mode()) : 0u;
}

void WvDataManager::setLinkTable(QObject* linkTable)
{
    if (linkTable == static_cast<QObject*>(m_linkTable))
        return;
    m_linkTable = qobject_cast<WvLinks*>(linkTable);
    Q_EMIT linkTableChanged(m_linkTable);
}

void WvDataManager::setChannelName(QObject* channelName)
{
    if (channelName == static_cast<QObject*>(m_channelName))
        return;
    m_channelName = qobject_cast<WvChannelName*>(channelName);
    Q_EMIT channelNameChanged(m_channelName);
}

void WvDataManager::setSendsSelected(WvSelected* sendsSelected)
{
    if (m_sendsSelected == sendsSelected)
        return;
    m_sendsSelected = sendsSelected;
    Q_EMIT sendsSelectedChanged(m_sendsSelected);
}

// ---------------------------------------------------------------------------
// Layers and blocks

void WvDataManager::setBlockIndex(int blockIndex)
{
    if (m_blockIndex == blockIndex)
        return;
    m_blockIndex = blockIndex;
    if (m_meterManager)
        m_meterManager->resetHomeScreenMeters();
    Q_EMIT blockIndexChanged(m_blockIndex);
}

void WvDataManager::setLayerKeyAssign(int index, int value)
{
    if (!DidReading::indexIn(index, m_layerKeyAssign.size()) || m_layerKeyAssign.at(index) == value)
        return;
    m_layerKeyAssign[index] = value;
    Q_EMIT layerKeyAssignChanged(m_layerKeyAssign);
    requestReadDid(quint32(WvDid::KDID_LayerKeyAssign) << 16);
    flushReadRequests();
}

void WvDataManager::setLayerKeyAssignNoSignal(int index, int value)
{
    if (!DidReading::indexIn(index, m_layerKeyAssign.size()))
        return;
    m_layerKeyAssign[index] = value;
}

void WvDataManager::setDcaHierarchy(QList<QObject*> dcaHierarchy)
{
    if (m_dcaHierarchyList == dcaHierarchy)
        return;
    // Assigned in place: the simulator holds the address of this list.
    m_dcaHierarchyList = dcaHierarchy;
    Q_EMIT dcaHierarchyChanged();
}

// ---------------------------------------------------------------------------
// Meter points and headroom

void WvDataManager::setMeterPoint(char point)
{
    if (m_meterPoint == uchar(point))
        return;
    m_meterPoint = uchar(point);
    Q_EMIT meterPointChanged(m_meterPoint);
    // A headroom of 5 means "follow the meter point".
    if (m_meterHeadroom == kMaxHeadroom)
        setMeterHeadroomDisp(char(m_meterPoint));
}

int WvDataManager::setMeterHeadroom(char point)
{
    if (qint8(point) > kMaxHeadroom)
        return -1;
    if (m_meterHeadroom == point)
        return 0;
    m_meterHeadroom = point;
    Q_EMIT meterHeadroomChanged(m_meterHeadroom);
    setMeterHeadroomDisp(point == kMaxHeadroom ? char(m_meterPoint) : point);
    return 0;
}

void WvDataManager::setMeterHeadroomDisp(char point)
{
    if (m_meterHeadroomDisp == point)
        return;
    m_meterHeadroomDisp = point;
    Q_EMIT meterHeadroomDispChanged(m_meterHeadroomDisp);
}

void WvDataManager::setMeterPointFromLevel(int value)
{
    int point;
    switch (value) {
    case -20: point = 4; break;
    case -18: point = 3; break;
    case -16: point = 2; break;
    case -14: point = 1; break;
    case -9: point = 0; break;
    default: return;
    }
    setMeterPoint(char(point));
}

int WvDataManager::setMeterPointOf(int& member, int point, int maximum, int sharedByte,
                                   void (WvDataManager::*changed)(int))
{
    if (uint(point) > uint(maximum))
        return -1;
    if (member == point)
        return 0;
    member = point;
    Q_EMIT(this->*changed)(member);
    if (m_meterReceiver)
        m_meterReceiver->setMeteringPoint(sharedByte, point);
    return 0;
}

int WvDataManager::setMeterPointCh(int point)
{
    return setMeterPointOf(m_meterPointCh, point, 5, KvRtaReceiver::KMeteringPointCh,
                           &WvDataManager::meterPointChChanged);
}

int WvDataManager::setMeterPointSt(int point)
{
    return setMeterPointOf(m_meterPointSt, point, 3, KvRtaReceiver::KMeteringPointSt,
                           &WvDataManager::meterPointStChanged);
}

int WvDataManager::setMeterPointFxRtn(int point)
{
    return setMeterPointOf(m_meterPointFxRtn, point, 3, KvRtaReceiver::KMeteringPointFxRtn,
                           &WvDataManager::meterPointFxRtnChanged);
}

int WvDataManager::setMeterPointMixAux(int point)
{
    return setMeterPointOf(m_meterPointMixAux, point, 5, KvRtaReceiver::KMeteringPointMixAux,
                           &WvDataManager::meterPointMixAuxChanged);
}

int WvDataManager::setMeterPointMixGroup(int point)
{
    return setMeterPointOf(m_meterPointMixGroup, point, 5, KvRtaReceiver::KMeteringPointMixGroup,
                           &WvDataManager::meterPointMixGroupChanged);
}

void WvDataManager::setChEditMeterSel(int screenId, ushort chid, uchar meterType)
{
    if (m_meterReceiver && m_meterReceiver->rtaReceiver())
        m_meterReceiver->rtaReceiver()->setChEditMeterSel(screenId, chid, meterType);
}

// ---------------------------------------------------------------------------
// Module display settings

int WvDataManager::setRangedValue(int& member, int value, int maximum,
                                  void (WvDataManager::*changed)(int))
{
    if (uint(value) > uint(maximum))
        return -1;
    if (member != value) {
        member = value;
        Q_EMIT(this->*changed)(member);
    }
    return 0;
}

int WvDataManager::setDelayUnit(int unit)
{
    return setRangedValue(m_delayUnit, unit, 2, &WvDataManager::delayUnitChanged);
}

int WvDataManager::setDelayStatus(int status)
{
    return setRangedValue(m_delayStatus, status, 1, &WvDataManager::delayStatusChanged);
}

int WvDataManager::setDirOutPoint(int point)
{
    return setRangedValue(m_dirOutPoint, point, 2, &WvDataManager::dirOutPointChanged);
}

void WvDataManager::setMuteModuleUpdate(bool)
{
    // A toggle: the screens watch the change, not the value.
    m_muteModuleUpdate = !m_muteModuleUpdate;
    Q_EMIT muteModuleUpdateChanged(m_muteModuleUpdate);
}

void WvDataManager::setLockUpTouchedToggle(bool toggle)
{
    if (m_lockUpTouchedToggle == toggle)
        return;
    m_lockUpTouchedToggle = toggle;
    handleLockedKeyPressed(WvKeyHandler::KLockLcd);
    Q_EMIT lockUpTouchedToggleChanged(m_lockUpTouchedToggle);
}

// ---------------------------------------------------------------------------
// Router

void WvDataManager::createRouter()
{
    m_router = new WvRouter(m_numScreens, this);
}

int WvDataManager::applyRouterAssign(int routerOut, int routerIn)
{
    return m_router ? m_router->setRouter(routerOut, routerIn) : -1;
}

int WvDataManager::applyRouterAssignLock(int routerOut, int lock)
{
    return m_router ? m_router->setLock(routerOut, lock) : -1;
}

int WvDataManager::applyInputRouterB(int index, int routerIn)
{
    return m_router ? m_router->setInputB(index, routerIn) : -1;
}

// ---------------------------------------------------------------------------
// DCA groups

void WvDataManager::createDcas()
{
    // Refilled in place: the simulator and QML hold these lists.
    for (int d = 0; d < kDcaCount; ++d) {
        m_dcaList.append(new WvDca(d, this));
        m_dcaHierarchyList.append(new KvDcaHierarchy(this));
    }
}

void WvDataManager::rebuildDcaHierarchy()
{
    // parents[d]: the DCAs that DCA d is assigned to directly.
    unsigned parents[kDcaCount] = {};
    for (int k = 0; k < kDcaCount && k < m_dcaList.size(); ++k) {
        const auto* group = qobject_cast<const WvDca*>(m_dcaList.at(k));
        if (!group)
            continue;
        for (int d = 0; d < kDcaCount; ++d) {
            if (d != k && group->value(WvChannels::KCHID_DCA1 + d))
                parents[d] |= 1u << k;
        }
    }
    for (int d = 0; d < kDcaCount && d < m_dcaHierarchyList.size(); ++d) {
        // Every ancestor, also through a cycle of assignments.
        unsigned ancestors = parents[d];
        unsigned previous = 0;
        while (ancestors != previous) {
            previous = ancestors;
            for (int k = 0; k < kDcaCount; ++k) {
                if (previous & (1u << k))
                    ancestors |= parents[k];
            }
        }
        QList<bool> flags(kDcaCount, false);
        for (int j = 0; j < kDcaCount; ++j)
            flags[j] = (ancestors & (1u << j)) != 0;
        if (auto* hierarchy = qobject_cast<KvDcaHierarchy*>(m_dcaHierarchyList.at(d)))
            hierarchy->setDcaParent(flags);
    }
    Q_EMIT dcaHierarchyChanged();
}

QList<bool> WvDataManager::keyLock() const
{
    return m_keyHandler ? m_keyHandler->keyLock() : QList<bool>(17, false);
}
