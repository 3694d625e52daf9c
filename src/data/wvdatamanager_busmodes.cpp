// Mixer-wide bus lists: fixed and variable buses, the link refresh and the
// sends-area order, pans stepped together with their linked pans, the solo of a
// linked partner and single graphic-EQ band gains.
#include "wvdatamanager.h"

#include <QDebug>

#include "app/processobjects.h"
#include "data/datadebugcategory.h"
#include "did/kvdidbank.h"
#include "model/wvgeq.h"
#include "model/wvmodule.h"
#include "settings/wvsolosetting.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditgeqviewmodel.h"

namespace {
constexpr int kZeroDb = 816;
constexpr int kPost = 0;
constexpr int kFixedSendType = 2;
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kMain = 1024;
constexpr int kMainGeq = 22;
constexpr int kGeqMin = -180;
constexpr int kGeqMax = 180;
constexpr int kLinkMixFirst = 39;
constexpr int kChannelPairs = 39;     // link entries 0-38
constexpr int kMixPanPositions = 21;  // send pans of the mix pairs
constexpr int kPanPositions = 25;     // ... then FX 1-4
constexpr int kFirstFxSend = 22;
constexpr int kFxSends = 4;
} // namespace

const QList<int>& WvDataManager::sendSourceChids()
{
    static const QList<int> chids = [] {
        QList<int> list;
        for (int c = 0; c < 40; ++c)
            list.append(c);
        list << 256 << 257;
        for (int c = 512; c < 516; ++c)
            list.append(c);
        for (int c = kMixFirst; c < kMixFirst + kMixes; ++c)
            list.append(c);
        list.append(kMain);
        return list;
    }();
    return chids;
}

int WvDataManager::setBussMode(int index, bool fixed)
{
    if (index < 0 || index >= m_bussFixed.size() || index >= m_sendType.size())
        return -1;
    m_bussFixed[index] = fixed;
    if (index < kMixes) {
        if (WvModule* mix = moduleByChid(kMixFirst + index); mix && mix->chid() == kMixFirst + index)
            mix->setParamQuiet(WvDid::KDID_BussFixed, fixed ? 1 : 0);
    }
    m_sendType[index] = fixed ? kFixedSendType : 0;

    // Both ways every source starts again from 0 dB, post.
    const int level = WvDid::KDID_SendLvl01 + index;
    const int pre = WvDid::KDID_SendPreMix01 + index;
    for (const int chid : sendSourceChids()) {
        if (WvModule* module = moduleByChid(chid); module && module->chid() == chid) {
            module->setParam(level, kZeroDb);
            module->setParam(pre, kPost);
        }
        if (g_didbank) {
            g_didbank->setValue(WvDid::fxReturnSendDid(quint16(level), chid), quint16(chid), kZeroDb);
            g_didbank->setValue(WvDid::fxReturnSendDid(quint16(pre), chid), quint16(chid), kPost);
        }
    }
    Q_EMIT sendTypeChanged(m_sendType);
    Q_EMIT bussFixedChanged(m_bussFixed);
    // Moves the sends-on-fader selection off a bus that is now fixed.
    setSendsOnFaderMix(m_sendsOnFaderMix);
    return 0;
}

int WvDataManager::setBussModeNoSignal(int index, bool fixed)
{
    if (index < 0 || index >= m_bussFixed.size() || index >= m_sendType.size())
        return -1;
    m_bussFixed[index] = fixed;
    if (!fixed) {
        m_sendType[index] = 0;
        return 0;
    }
    m_sendType[index] = kFixedSendType;
    const int level = WvDid::KDID_SendLvl01 + index;
    const int pre = WvDid::KDID_SendPreMix01 + index;
    for (const int chid : sendSourceChids()) {
        if (WvModule* module = moduleByChid(chid); module && module->chid() == chid) {
            module->setParamQuiet(level, kZeroDb);
            module->setParamQuiet(pre, kPost);
        }
    }
    return 0;
}

void WvDataManager::setPanLinkLocal(int position, bool link)
{
    setPanLink(position, link);
}

void WvDataManager::rebuildSendsIndexes()
{
    // 1. Only pairs starting at an even index are valid: a pair overlapping the
    // previous one is dropped.
    QList<bool> link = m_linkList;
    for (int k = 0; k <= 37 && k + 1 < link.size(); k += 2) {
        if (link.at(k) && link.at(k + 1))
            link[k + 1] = false;
    }
    for (int i = kLinkMixFirst; i <= 58 && i + 1 < link.size(); i += 2) {
        if (link.at(i) && link.at(i + 1))
            link[i + 1] = false;
    }
    if (link != m_linkList)
        setLink(link);
    for (int k = 0; k <= 37 && k < link.size(); ++k) {
        if (WvModule* module = moduleByChid(k); module && module->chid() == k)
            module->setParam(WvDid::KDID_Link, link.at(k) ? 1 : 0);
    }
    for (int i = kLinkMixFirst; i <= 58 && i < link.size(); ++i) {
        const int chid = kMixFirst + i - kLinkMixFirst;
        if (WvModule* module = moduleByChid(chid); module && module->chid() == chid)
            module->setParam(WvDid::KDID_Link, link.at(i) ? 1 : 0);
    }

    // 2-3. The sends-area order and where each group of four mixes starts.
    QList<int> indexes;
    QList<int> groups;
    for (int i = 0; i < kMixes;) {
        const bool pair = i + 1 < kMixes && link.value(kLinkMixFirst + i, false);
        if (i % 4 == 0 || (pair && i % 4 == 3))
            groups.append(int(indexes.size()));
        indexes.append(i);
        i += pair ? 2 : 1;
    }
    groups.append(int(indexes.size()));
    for (int f = 0; f < kFxSends; ++f)
        indexes.append(kFirstFxSend + f);

    // 4.
    if (groups != m_sends4xIndex) {
        m_sends4xIndex = groups;
        Q_EMIT sends4xIndexChanged(m_sends4xIndex);
    }
    // 5. The selected send stays selected at its new position.
    if (indexes == m_sendsIndexes)
        return;
    if (!m_sendsIndexes.isEmpty() && m_selectedIndexAll >= 0 && m_selectedIndexAll <= 25) {
        int position = 0;
        for (int p = 0; p < indexes.size(); ++p) {
            if (indexes.at(p) <= m_selectedIndexAll)
                position = p;
        }
        setSelectedIndexIn4XView(position);
    }
    m_sendsIndexes = indexes;
    Q_EMIT sendsIndexesChanged(m_sendsIndexes);
}

void WvDataManager::stepLinkedSendPans(int chid, int delta, bool passCentre, int skipPosition)
{
    for (int m = 0; m < kMixPanPositions; ++m) {
        if (m == skipPosition || !m_linkList.value(kLinkMixFirst + m, false) || !m_panLink.value(m, false))
            continue;
        stepPanValue(chid, WvDid::KDID_SendPanMix0102 + m, delta, m_bussFixed.value(m, false), passCentre);
    }
    for (int p = kMixPanPositions; p < kPanPositions; ++p) {
        if (p != skipPosition && m_panLink.value(p, false))
            stepPanValue(chid, WvDid::KDID_SendPanMix0102 + p, delta, false, passCentre);
    }
}

void WvDataManager::propagatePanLink(int chid, int did, int delta, bool passCentre)
{
    if (did == WvDid::KDID_PanBal) {
        stepLinkedSendPans(chid, delta, passCentre, -1);
        return;
    }
    const int m = did - WvDid::KDID_SendPanMix0102;
    if (m < 0 || m >= kMixPanPositions || m_bussFixed.value(m, false) || !m_linkList.value(kLinkMixFirst + m, false)
        || !m_panLink.value(m, false))
        return;
    stepPanValue(chid, WvDid::KDID_PanBal, delta, false, passCentre);
    stepLinkedSendPans(chid, delta, passCentre, m);
}

void WvDataManager::setLinkedPartnerSolo(int chid, int state)
{
    int entry = -1;
    if (chid >= 0 && chid < kChannelPairs)
        entry = chid;
    else if (chid >= kMixFirst && chid < kMixFirst + kMixes - 1)
        entry = kLinkMixFirst + chid - kMixFirst;
    if (entry < 0 || !m_linkList.value(entry, false) || !m_solo)
        return;
    m_solo->setChannelSolo(chid + 1, state != 0);
}

int WvDataManager::setGEqGain(int chid, int band, int gain, bool moveFaders)
{
    if (gain < kGeqMin || gain > kGeqMax) {
        qCDebug(dataDebugCategory) << "setGEqGain" << "Error (Wrong value)" << gain;
        return -1;
    }
    int holder = -1;
    if (chid >= kMixFirst && chid < kMixFirst + kMixes)
        holder = chid - kMixFirst;
    else if (chid == kMain)
        holder = kMainGeq;
    auto* geq = qobject_cast<WvGEQ*>(m_geq.value(holder));
    if (!geq) {
        qCDebug(dataDebugCategory) << "setGEqGain" << "Error (Wrong type)" << (chid >> 8) << QString::number(chid, 16);
        return -1;
    }
    if (!geq->setBand(band, gain)) {
        qCDebug(dataDebugCategory) << "setGEqGain" << "Error (Wrong index)" << band;
        return -1;
    }
    if (moveFaders && m_viewManager) {
        for (int s = 0; s < m_numScreens; ++s) {
            if (auto* view = qobject_cast<WvChEditGEqViewModel*>(
                    m_viewManager->getViewModel(WvViewManager::KEditGEqView, s)))
                view->chackFaderMove(chid, band, gain);
        }
    }
    return 0;
}
