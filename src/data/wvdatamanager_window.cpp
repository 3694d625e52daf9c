// Small services of the data manager for the window, the view models and the
// simulator: modifier state, the AFV port lists, the DID-bank check's start
// and filters, single reads, the user-key toggle and the offline pokes.
#include "data/wvdatamanager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QTimer>

#include "app/zdatasettings.h"
#include "did/wvdid.h"
#include "did/wvloadsetting.h"
#include "did/didaddress.h"

namespace {
constexpr int kAfvPortLists = 41;   // ports 0-39 and the trigger code 254
constexpr int kAfvSourceCode = 254; // stands for list 40
constexpr int kDidCheckIntervalMs = 16;

using DidAddress::address;
} // namespace

bool WvDataManager::getCtrlState()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool WvDataManager::appCtrlkeyPressed()
{
    const bool ctrl = getCtrlState();
    const ZDataSettings* settings = ZDataSettings::instance();
    const bool fineCoarse = settings && settings->dragFineCoarse() != 0;
    return ctrl != fineCoarse;
}

void WvDataManager::startCheckDidBank()
{
    requestReadDid(address(WvDid::KDID_FaderLvl, 0));
    flushReadRequests();
}

bool WvDataManager::isDidExcludedFromCheck(quint32 didHL) const
{
    const quint32 did = didHL >> 16;
    const quint32 index = didHL & 0xFFFF;
    if (did == WvDid::KDID_CustomLayerAssign && index == 7)
        return true;
    if (did == WvDid::KDID_SelectedLayer8chBlockIndex)
        return true;
    const WvLoadSetting* dictionary = m_loadSetting ? m_loadSetting : g_loadsetting;
    if (!dictionary)
        return true;
    bool known = false;
    dictionary->findDid(didHL, &known);
    return !known;
}

void WvDataManager::startDidCheckTimer()
{
    if (!m_didCheckTimer) {
        m_didCheckTimer = new QTimer(this);
        m_didCheckTimer->setSingleShot(true);
        m_didCheckTimer->setInterval(kDidCheckIntervalMs);
        connect(m_didCheckTimer, &QTimer::timeout, this, &WvDataManager::didCheckTimerFired);
    }
    if (!m_didCheckTimer->isActive())
        m_didCheckTimer->start();
}

bool WvDataManager::isDidCheckTimerActive() const
{
    return m_didCheckTimer && m_didCheckTimer->isActive();
}

void WvDataManager::slot_readRequestDid(uint didHL)
{
    requestReadDid(didHL);
}

void WvDataManager::setUserKeyToggle(int toggle)
{
    m_userKeyToggle = toggle;
    Q_EMIT userKeyToggleChanged();
}

int WvDataManager::linkSideOf(const QList<bool>& link, int chid)
{
    auto linked = [&link](int entry) { return entry >= 0 && entry < link.size() && link.at(entry); };
    if (chid >= 0 && chid <= 39) {
        if (chid <= 38 && linked(chid))
            return 1;
        if (chid >= 1 && linked(chid - 1))
            return -1;
        return 0;
    }
    if (chid >= 768 && chid <= 789) {
        const int m = chid - 768;
        if (m <= 20 && linked(39 + m))
            return 1;
        if (m >= 1 && linked(39 + m - 1))
            return -1;
    }
    return 0;
}

void WvDataManager::requestCheckMonitorMute()
{
    if (!m_link || !isConsoleLinkOffline())
        return;
    sendInt8(address(WvDid::KDID_AppCheckMonitorMute, 0), 0);
}

void WvDataManager::requestScanFaderStarted()
{
    if (!m_link || !isConsoleLinkOffline())
        return;
    sendInt16(address(WvDid::KDID_AppScanFaderStarted, 0), 0);
}

QList<bool> WvDataManager::isAssignedPortToAfv() const
{
    if (m_isAssignedPortToAfv.size() == kAfvPortLists)
        return m_isAssignedPortToAfv;
    return QList<bool>(kAfvPortLists, false);
}

QList<quint16> WvDataManager::afvPortChannels(int list) const
{
    if (list < 0 || list >= m_afvPortChannels.size())
        return {};
    return m_afvPortChannels.at(list);
}

void WvDataManager::refreshAfvPortEntry(int list)
{
    if (m_isAssignedPortToAfv.size() != kAfvPortLists)
        m_isAssignedPortToAfv = QList<bool>(kAfvPortLists, false);
    const bool assigned = !m_afvPortChannels.at(list).isEmpty();
    if (m_isAssignedPortToAfv.at(list) != assigned) {
        m_isAssignedPortToAfv[list] = assigned;
        Q_EMIT isAssignedPortToAfvChanged();
    }
}

void WvDataManager::updateAfvPortAssignment(int port, quint16 chid, bool add)
{
    if (m_afvPortChannels.size() != kAfvPortLists)
        m_afvPortChannels = QList<QList<quint16>>(kAfvPortLists);
    int list = port;
    if (port == kAfvSourceCode)
        list = kAfvPortLists - 1;
    if (list < 0 || list > kAfvPortLists - 1 || (port > 40 && port != kAfvSourceCode)) {
        // No trigger port: the channel leaves every list.
        for (int i = 0; i < kAfvPortLists; ++i) {
            m_afvPortChannels[i].removeAll(chid);
            refreshAfvPortEntry(i);
        }
        return;
    }
    QList<quint16>& channels = m_afvPortChannels[list];
    if (add) {
        if (!channels.contains(chid))
            channels.append(chid);
    } else {
        channels.removeAll(chid);
    }
    refreshAfvPortEntry(list);
}
