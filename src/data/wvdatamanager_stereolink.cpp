// Stereo link of channel and mix pairs: the link list, the modules of a pair,
// the right half following the left, and the phase switches of pairs.
#include "wvdatamanager.h"

#include <QCoreApplication>
#include <QDebug>

#include <initializer_list>
#include <utility>
#include <vector>

#include "bulkblock.h"
#include "datadebugcategory.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "model/wvdca.h"
#include "model/wvlinks.h"
#include "model/wvmodule.h"
#include "settings/kvstatusoutgrpassign.h"
#include "settings/wvsolosetting.h"
#include "settings/wvtalkbacksetting.h"
#include "surface/kvmeterreceiver.h"
#include "view/wvviewmanager.h"

namespace {
constexpr int kChannels = 40;
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kLinkMixFirst = 39;
constexpr int kLinkEntries = 60;

// The link-list entry of a left half: CH 1-39 and MIX 1-21; -1 for any other id.
int leftEntry(int chid)
{
    if (chid >= 0 && chid < kChannels - 1)
        return chid;
    if (chid >= kMixFirst && chid < kMixFirst + kMixes - 1)
        return kLinkMixFirst + chid - kMixFirst;
    return -1;
}
} // namespace

bool WvDataManager::isLinkedLFromChid(ushort chid)
{
    const int entry = leftEntry(chid);
    return entry >= 0 && entry < m_linkList.size() && m_linkList.at(entry);
}

bool WvDataManager::isLinkedRFromChid(ushort chid)
{
    if (chid == 0 || chid == kMixFirst)
        return false;
    const int entry = (chid < kChannels || (chid > kMixFirst && chid < kMixFirst + kMixes)) ? leftEntry(chid - 1) : -1;
    return entry >= 0 && entry < m_linkList.size() && m_linkList.at(entry);
}

namespace {
constexpr int kChannelType = 0;
constexpr int kMixType = 3;
constexpr int kMainType = 4;
constexpr int kMain = 1024;
constexpr int kStereoInFirst = 256;
constexpr int kStereoHalfFirst = 3840;
constexpr int kFxReturnFirst = 512;
constexpr int kFxReturns = 4;
constexpr int kBuses = 26;
constexpr int kSendPans = 25;
constexpr int kDcas = 8;
constexpr int kGeqBands = 31;
constexpr int kNoPort = 0xFFFF;
// CH 39 is the last channel with a right partner; its next entry is the first mix pair.
constexpr int kLastLeftChannel = 38;

const char* const kTypeLabels[] = {"CH", "ST IN", "FX RTN", "MIX", "Main", "FX Send", "DCA", "Mute Grp"};

QString typeLabel(int chid)
{
    const int type = chid >> 8;
    return type >= 0 && type < 8 ? QString::fromLatin1(kTypeLabels[type]) : QString();
}

// What a right half takes over from its left half whatever the pair's kind.
const std::vector<quint16>& commonCopies()
{
    static const std::vector<quint16> list = expandRuns({{WvDid::KDID_InsertPoint, WvDid::KDID_InsertSw},
                                                     {WvDid::KDID_EQSwitch, WvDid::KDID_EqTypeHI},
                                                     {WvDid::KDID_SmpDelay, WvDid::KDID_DelaySw},
                                                     {WvDid::KDID_Dyn2Sw, WvDid::KDID_KeyInFilterQ},
                                                     {WvDid::KDID_CompThresh, WvDid::KDID_CompKnee},
                                                     {WvDid::KDID_DuckerThreshold, WvDid::KDID_DuckerRelease},
                                                     {WvDid::KDID_FaderLvl, WvDid::KDID_MuteSw},
                                                     {WvDid::KDID_StAsgn, WvDid::KDID_StAsgn}});
    return list;
}

const std::vector<quint16>& groupCopies()
{
    static const std::vector<quint16> list = expandRuns({{WvDid::KDID_MuteGrpAsgn01, WvDid::KDID_MuteGrpAsgn08},
                                                     {WvDid::KDID_ModuleRecallSafeStatus, WvDid::KDID_ModuleRecallSafeStatus},
                                                     {WvDid::KDID_AFVModuleEnable, 0xE42C}});
    return list;
}

const std::vector<quint16>& channelCopies()
{
    static const std::vector<quint16> list = expandRuns({{WvDid::KDID_InputCHHPF, WvDid::KDID_HPF_OnOff},
                                                     {WvDid::KDID_DirOutAsgn, WvDid::KDID_DirOutAsgn},
                                                     {WvDid::KDID_DirOutLevel, WvDid::KDID_DirOutLevel},
                                                     {WvDid::KDID_Dyn1Sw, WvDid::KDID_Dyn1Type},
                                                     {WvDid::KDID_GateThreshold, WvDid::KDID_GateDecay},
                                                     {WvDid::KDID_ExpanderThreshold, WvDid::KDID_ExpanderKnee},
                                                     {WvDid::KDID_DeesserThreshold, WvDid::KDID_DeesserCenterQ},
                                                     {WvDid::KDID_Dyn1TriggerSel, WvDid::KDID_Dyn1KeyInFilterQ}});
    return list;
}

void storeInBank(int did, int chid, int value)
{
    if (g_didbank)
        g_didbank->setValue(quint16(did), quint16(chid), value);
}

// Module and bank, without announcing the module.
void storeQuiet(WvModule* module, int did, int value)
{
    module->setParamQuiet(did, value);
    storeInBank(did, module->chid(), value);
}

void copyParam(WvModule* from, WvModule* to, int did)
{
    storeQuiet(to, did, from->param(did));
}

void copySend(WvModule* from, int fromBus, WvModule* to, int toBus)
{
    for (int base : {int(WvDid::KDID_SendLvl01), int(WvDid::KDID_SendSwMix01), int(WvDid::KDID_SendPreMix01)})
        storeQuiet(to, base + toBus, from->param(base + fromBus));
}
} // namespace

WvModule* WvDataManager::pairModule(int chid) const
{
    WvModule* module = moduleByChid(chid);
    return module && module->chid() == chid ? module : nullptr;
}

void WvDataManager::sendLinkValue(ushort chid, int value, bool fromSetData)
{
    // A change the console reported is not sent back to it.
    if (fromSetData && !isConsoleLinkOffline())
        return;
    sendBytes(quint32(WvDid::KDID_Link) << 16 | chid, QByteArray(1, char(value)));
}

void WvDataManager::updateStereoLink(ushort chid, bool link)
{
    if (link && m_sendsOnFaderMix == chid + 1)
        setSendsOnFaderMix(chid);
}

int WvDataManager::setModuleUnlinked(ushort chid, bool quiet)
{
    WvModule* module = pairModule(chid);
    if (!module) {
        qCDebug(dataDebugCategory).noquote() << "int WvDataManager::setModuleUnlinked(ushort, bool)" << chid
                                             << "module not found.";
        return -1;
    }
    module->setParamQuiet(WvDid::KDID_Link, 0);
    module->setParamQuiet(WvDid::KDID_Visible, 1);
    module->setStringValue(WvDid::KDID_ModuleName,
                           typeLabel(chid) + QLatin1Char(' ') + QString::number((chid & 0xFF) + 1));
    module->setStringValue(WvDid::KDID_InputSource, module->inputSource());
    if (!quiet)
        module->announceChange();
    return 0;
}

int WvDataManager::setModulePairLinked(ushort chid, bool quiet)
{
    WvModule* left = pairModule(chid);
    WvModule* right = pairModule(chid + 1);
    const int type = chid >> 8;
    if (!left || !right || (type != kChannelType && type != kMixType) || (chid + 1) >> 8 != type) {
        qCDebug(dataDebugCategory).noquote() << "int WvDataManager::setModulePairLinked(ushort, bool)" << chid
                                             << "module not found.";
        return -1;
    }
    const int index = chid & 0xFF;
    const QString label = typeLabel(chid) + QLatin1Char(' ');
    left->setParamQuiet(WvDid::KDID_Link, 1);
    left->setParamQuiet(WvDid::KDID_Visible, 1);
    left->setStringValue(WvDid::KDID_ModuleName,
                         label + QString::number(index + 1) + QLatin1Char('-') + QString::number(index + 2));
    left->setParamQuiet(WvDid::KDID_PhaseSw2, right->param(WvDid::KDID_PhaseSw));
    left->setStringValue(WvDid::KDID_InputSource, left->inputSource());
    right->setParamQuiet(WvDid::KDID_Link, 0);
    right->setParamQuiet(WvDid::KDID_Visible, 0);
    right->setStringValue(WvDid::KDID_ModuleName, label + QString::number(index + 2));
    right->setParamQuiet(WvDid::KDID_ModuleRecallSafeStatus, left->param(WvDid::KDID_ModuleRecallSafeStatus));
    if (!quiet) {
        left->announceChange();
        right->announceChange();
    }
    return 0;
}

void WvDataManager::updateSettings(ushort chid)
{
    WvModule* left = pairModule(chid);
    WvModule* right = pairModule(chid + 1);
    if (!left || !right)
        return;
    const int rightId = chid + 1;

    storeQuiet(right, WvDid::KDID_PhaseSw, left->param(WvDid::KDID_PhaseSw2));
    for (quint16 did : commonCopies())
        copyParam(left, right, did);

    if (m_solo) {
        const bool leftSolo = m_solo->soloStates().value(chid, false);
        const bool rightSolo = m_solo->soloStates().value(rightId, false);
        if (m_solo->mode() != 0) {
            if (rightSolo)
                m_solo->setChannelSolo(rightId, false);
        } else if (rightSolo != leftSolo) {
            m_solo->setChannelSolo(rightId, leftSolo);
        }
        if (!isConsoleLinkOffline())
            right->setParamQuiet(WvDid::KDID_SoloStat, leftSolo);
    }

    for (int d = 0; d < kDcas && d < m_dcaList.size(); ++d) {
        if (auto* dca = qobject_cast<WvDca*>(m_dcaList.at(d))) {
            const bool assigned = dca->value(chid);
            dca->insert(rightId, assigned);
            storeInBank(WvDid::KDID_DcaAsgn01 + d, rightId, assigned);
        }
    }
    Q_EMIT dcaChanged(m_dcaList);
    rebuildDcaHierarchy();

    for (quint16 did : groupCopies())
        copyParam(left, right, did);

    for (KvStatusOutGrpAssign* table : {m_muteStatusOutGrpAsgn, m_soloStatusOutGrpAsgn}) {
        if (!table)
            continue;
        using Setter = void (KvStatusOutGrpAssign::*)(int, bool);
        static const Setter setters[] = {&KvStatusOutGrpAssign::setGroup1, &KvStatusOutGrpAssign::setGroup2,
                                         &KvStatusOutGrpAssign::setGroup3, &KvStatusOutGrpAssign::setGroup4,
                                         &KvStatusOutGrpAssign::setGroup5, &KvStatusOutGrpAssign::setGroup6,
                                         &KvStatusOutGrpAssign::setGroup7, &KvStatusOutGrpAssign::setGroup8};
        for (int g = 0; g < KvStatusOutGrpAssign::kGroups; ++g)
            (table->*setters[g])(rightId, table->isAssigned(g, chid));
    }

    const int type = chid >> 8;
    if (type == kChannelType) {
        for (quint16 did : channelCopies())
            copyParam(left, right, did);
        // The module holds "input A"; the console's switch means "input B".
        const int inputA = left->param(WvDid::KDID_InputRoutingSwitchingSw);
        right->setParamQuiet(WvDid::KDID_InputRoutingSwitchingSw, inputA);
        storeInBank(WvDid::KDID_InputRoutingSwitchingSw, rightId, inputA ? 0 : 1);
        for (int i = 0; i < kBuses; ++i)
            copySend(left, i, right, i);
        for (int i = 0; i < kSendPans; ++i)
            copyParam(left, right, WvDid::KDID_SendPanMix0102 + i);
    } else if (type == kMixType) {
        updateMixPartner(left, right);
    } else if (type == kMainType) {
        storeQuiet(left, WvDid::KDID_SelectPortForLabel, kNoPort);
        storeQuiet(right, WvDid::KDID_SelectPortForLabel, kNoPort);
    }
    left->announceChange();
    right->announceChange();
}

void WvDataManager::updateMixPartner(WvModule* left, WvModule* right)
{
    const int chid = left->chid();
    const int n = chid & 0xFF;
    copyParam(left, right, WvDid::KDID_GEQSwitch);
    setBussMode(n + 1, m_bussFixed.value(n));
    copyParam(left, right, WvDid::KDID_Mix2StLvl);
    if (m_talkBack) {
        m_talkBack->setTbAssignAt(n + 1, m_talkBack->tbAssign().value(n));
        m_talkBack->setAssignAt(n + 1, m_talkBack->assign().value(n));
        m_talkBack->setSelAssignAt(n + 1, m_talkBack->selAssign().value(n));
        storeInBank(WvDid::KDID_TBAsgn, chid + 1, m_talkBack->tbAssign().value(n));
        storeInBank(WvDid::KDID_TBTargetAsgn, chid + 1, m_talkBack->assign().value(n));
        storeInBank(WvDid::KDID_TBSelectedAsgn, chid + 1, m_talkBack->selAssign().value(n));
    }
    copyParam(left, right, WvDid::KDID_SendFollowsChMute);
    for (int band = 0; band < kGeqBands; ++band) {
        int gain = 0;
        if (getGEqGain(chid, band, gain) != 0) {
            qWarning() << "void WvDataManager::updateSettings(short unsigned int)" << "Err getGEqGain" << chid << band;
            continue;
        }
        setGEqGain(chid + 1, band, gain, true);
    }
    for (int i = 0; i < kBuses; ++i) {
        if (i != n)
            copySend(left, i, right, i);
    }
    // Every source that feeds mix n feeds mix n + 1 the same way.
    QList<int> sources;
    for (int c = 0; c < 40; ++c)
        sources.append(c);
    sources << kStereoInFirst << kStereoInFirst + 1;
    for (int k = 0; k < 22; ++k) {
        if (k != n)
            sources.append(768 + k);
    }
    for (int f = 0; f < kFxReturns; ++f)
        sources.append(kFxReturnFirst + f);
    sources.append(kMain);
    for (int source : std::as_const(sources)) {
        if (WvModule* module = pairModule(source))
            copySend(module, n, module, n + 1);
    }
    // The halves of a split pair never send to each other.
    for (const auto& [module, bus] : {std::pair<WvModule*, int>{left, n + 1}, std::pair<WvModule*, int>{right, n}}) {
        storeQuiet(module, WvDid::KDID_SendLvl01 + bus, 0);
        storeQuiet(module, WvDid::KDID_SendSwMix01 + bus, 0);
    }
    storeQuiet(left, WvDid::KDID_SelectPortForLabel, kNoPort);
    storeQuiet(right, WvDid::KDID_SelectPortForLabel, kNoPort);
}

int WvDataManager::setStereoLink(ushort chid, bool link, bool from_setData)
{
    const int type = chid >> 8;
    if (type != kChannelType && type != kMixType)
        return -1;
    const int n = chid & 0xFF;
    const int p = type == kChannelType ? n : n + kLinkMixFirst;
    // Only left halves have an entry: CH 1-39 and MIX 1-21.
    if (leftEntry(chid) != p || p >= m_linkList.size())
        return -1;
    if (m_stereoLinkRunning) {
        // Started from the events the running link processes: after it.
        m_deferredStereoLinks.append(quint32(chid) | quint32(link) << 16 | quint32(from_setData) << 17);
        return 0;
    }
    m_stereoLinkRunning = true;

    const QList<bool> stored = m_linkList;
    QList<bool> list = stored;
    const auto entry = [&list](int e) { return e >= 0 && e < list.size() && list.at(e); };
    const bool nextExists = p + 1 < kLinkEntries && chid != kLastLeftChannel;
    if (!link) {
        list[p] = false;
        sendLinkValue(chid, 0, from_setData);
        updateSettings(chid);
        setModuleUnlinked(chid);
        setModuleUnlinked(chid + 1);
    } else {
        if (n > 0 && entry(p - 1)) {
            // chid is the right half of the pair before it: that pair splits first.
            list[p - 1] = false;
            sendLinkValue(chid - 1, 0, from_setData);
            updateSettings(chid - 1);
            if (nextExists) {
                list[p + 1] = false;
                sendLinkValue(chid + 1, 0, from_setData);
                if (stored.value(p + 1))
                    updateSettings(chid + 1);
            }
            for (int c = chid - 1; c <= chid + 2; ++c)
                setModuleUnlinked(ushort(c));
        } else if (nextExists && entry(p + 1)) {
            list[p + 1] = false;
            sendLinkValue(chid + 1, 0, from_setData);
            updateSettings(chid + 1);
            setModuleUnlinked(chid + 1);
            setModuleUnlinked(chid + 2);
        }
        list[p] = true;
        sendLinkValue(chid, 1, from_setData);
        setModulePairLinked(chid);
        if (m_viewManager) {
            for (int screen = 0; screen < m_editModule.size(); ++screen) {
                auto* edit = qobject_cast<WvModule*>(m_editModule.at(screen));
                if (edit && edit->chid() == chid + 1)
                    m_viewManager->setChannel(screen, chid);
            }
        }
        if (type == kMixType) {
            if (m_bussFixed.value(n))
                setBussMode(n + 1, true);
        } else if (WvModule* left = pairModule(chid)) {
            left->setParam(WvDid::KDID_Image, 100);
        }
        updateKeyInSource(ushort(chid + 1));
    }

    if (list != m_linkList) {
        m_linkList = list;
        setAllChannelNames();
        Q_EMIT linkChanged(m_linkList);
    }

    saveCustomLayerAssign();
    updateStereoLink(chid, link);
    rebuildSendsIndexes();
    if (m_linkTable)
        m_linkTable->updateAllList(m_linkList);
    setAllChannelNames();
    setMuteModuleUpdate(!m_muteModuleUpdate);
    Q_EMIT dcaChanged(m_dcaList);
    if (m_viewManager)
        m_viewManager->fixModuleIdsAfterLink();
    if (m_meterReceiver)
        m_meterReceiver->refreshMeterPointsOfChannel(chid);
    // The screens rebuild before the link is reported complete.
    QCoreApplication::processEvents();
    Q_EMIT completeStereoLink();
    m_stereoLinkRunning = false;

    while (!m_deferredStereoLinks.isEmpty() && !m_stereoLinkRunning) {
        const quint32 next = m_deferredStereoLinks.takeFirst();
        setStereoLink(ushort(next & 0xFFFF), (next >> 16 & 1) != 0, (next >> 17 & 1) != 0);
    }
    return 0;
}

int WvDataManager::setPhaseSwitch(int chid, bool left, int value)
{
    WvModule* module = pairModule(chid);
    if (!module)
        return -1;
    const int type = chid >> 8;
    const auto write = [this, value](int index) {
        sendInt8(quint32(WvDid::KDID_PhaseSw) << 16 | quint16(index), value);
    };
    if (type == kChannelType || type == kMixType) {
        if (left) {
            module->setParam(WvDid::KDID_PhaseSw, value);
            write(chid);
            return 0;
        }
        module->setParam(WvDid::KDID_PhaseSw2, value);
        if (WvModule* partner = pairModule(chid + 1)) {
            partner->setParam(WvDid::KDID_PhaseSw, value);
            write(chid + 1);
        }
        return 0;
    }
    if (chid == kStereoInFirst || chid == kStereoInFirst + 1) {
        module->setParam(left ? WvDid::KDID_PhaseSw : WvDid::KDID_PhaseSw2, value);
        write(kStereoHalfFirst + 2 * (chid - kStereoInFirst) + (left ? 0 : 1));
        return 0;
    }
    if (chid == kMain) {
        module->setParam(left ? WvDid::KDID_PhaseSw : WvDid::KDID_PhaseSw2, value);
        write(left ? kMain : kMain + 1);
    }
    return 0;
}

void WvDataManager::applyPhaseSwitch(int channel, bool on)
{
    // The right halves of MAIN and the stereo inputs live in their module's second value.
    auto set = [this](int chid, int did, bool value) {
        WvModule* module = moduleByChid(chid);
        if (module && module->chid() == chid)
            module->setParam(did, value);
    };
    if (channel == kMain || channel == kMain + 1) {
        set(kMain, channel == kMain ? WvDid::KDID_PhaseSw : WvDid::KDID_PhaseSw2, on);
        return;
    }
    if (channel >= kStereoHalfFirst && channel < kStereoHalfFirst + 4) {
        const int half = channel - kStereoHalfFirst;
        set(kStereoInFirst + half / 2, half % 2 == 0 ? WvDid::KDID_PhaseSw : WvDid::KDID_PhaseSw2, on);
        return;
    }
    set(channel, WvDid::KDID_PhaseSw, on);
    if ((channel & 0xFF) != 0)
        set(channel - 1, WvDid::KDID_PhaseSw2, on);
}
