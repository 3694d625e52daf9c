// Chunks with a layout of their own, the steps after the walk and the steps that
// bring older images up to date. Every read stays inside the payload.
#include "kvparseriff.h"

#include <QDebug>

#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "model/wvdca.h"
#include "model/wvlinks.h"
#include "model/wvmodule.h"
#include "names/kvfxparams.h"
#include "sysdata/riffpayload.h"

using namespace RiffPayload;

namespace {

constexpr int kChannels = 48;
constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kMain = 1024;
constexpr int kFxReturnFirst = 512;
constexpr int kMembershipBits = 85;
constexpr int kNameFields = 93;
constexpr int kLinkChannelBits = 39;
constexpr int kLinkMixBitFirst = 47;
constexpr int kLinkMixFirst = 39;
constexpr int kSendToFxFirst = WvDid::KDID_SendLvlFX1;

} // namespace

bool KvParseRiff::sourceMissingOnXa16(int source)
{
    return (source >= 17 && source <= 24) || (source >= 297 && source <= 320)
        || (source >= 385 && source <= 408) || source > 470 || source < 0;
}

int KvParseRiff::moduleEntryChid(int n)
{
    if (n < 0)
        return -1;
    if (n < 48)
        return n;
    if (n < 50)
        return 256 + n - 48;
    if (n < 54)
        return 512 + n - 50;
    if (n < 76)
        return kMixFirst + n - 54;
    if (n == 76)
        return kMain;
    if (n < 85)
        return 1536 + n - 77;
    if (n < 93)
        return 1792 + n - 85;
    return -1;
}

void KvParseRiff::applyPhaseSw(const QByteArray& payload)
{
    for (int n = 0; n < 76; ++n) {
        const int b = bit(payload, n);
        if (b < 0)
            return;
        int chid;
        quint16 owner;
        if (n < 48)
            chid = n, owner = quint16(n);
        else if (n < 70)
            chid = kMixFirst + n - 48, owner = quint16(chid);
        else if (n < 72)
            chid = kMain + n - 70, owner = kMain;
        else
            chid = 3840 + n - 72, owner = quint16(256 + (n - 72) / 2);
        if (!isModuleSafe(owner))
            setDest32(WvDid::KDID_PhaseSw, quint16(chid), b);
    }
}

void KvParseRiff::applyChannelNames(const QByteArray& payload)
{
    for (int f = 0; f < kNameFields && 9 * f < payload.size(); ++f) {
        const int chid = moduleEntryChid(f);
        if (isModuleSafe(quint16(chid)))
            continue;
        setChannelName(WvDid::KDID_ChName, chid, QString::fromUtf8(field(payload, 9 * f, 9)));
    }
}

void KvParseRiff::applyOscAssign(const QByteArray& payload)
{
    for (int n = 0; n < 24; ++n) {
        const int b = bit(payload, n);
        if (b < 0)
            return;
        const int chid = n < kMixes ? kMixFirst + n : kMain + n - kMixes;
        if (!isModuleSafe(quint16(n < kMixes ? chid : kMain)))
            setDest32(WvDid::KDID_OSCAsgn, quint16(chid), b);
    }
}

void KvParseRiff::applyRecalledFxLibraryName(int unit, const QByteArray& payload)
{
    if (unit < 0 || unit > 3 || isModuleSafe(quint16(kFxReturnFirst + unit)))
        return;
    if (m_dataManager && m_dataManager->kvFxParamsObject())
        m_dataManager->kvFxParamsObject()->setLibraryName(unit, QString::fromUtf8(field(payload, 0, 17)));
    if (g_didbank)
        g_didbank->setExDanteBytes(quint16(WvDid::KDID_RecalledFx1LibraryName + unit), 0, payload);
}

void KvParseRiff::applyFxUnitBytes(int group, const QByteArray& payload)
{
    for (int u = 0; u < 4; ++u) {
        int v;
        if (u8(payload, u, v) && !isModuleSafe(quint16(kFxReturnFirst + u)))
            setDest32(group, quint16(u), v);
    }
}

void KvParseRiff::applyFxUnitLevels(int group, const QByteArray& payload)
{
    for (int u = 0; u < 4; ++u) {
        int v;
        if (s16(payload, 2 * u, v) && !isModuleSafe(quint16(kFxReturnFirst + u)))
            setDest32(group, quint16(u), v);
    }
}

void KvParseRiff::applyFxUnitParams(int group, const QByteArray& payload)
{
    for (int u = 0; u < 4; ++u) {
        int v;
        if (s32(payload, 4 * u, v) && !isModuleSafe(quint16(kFxReturnFirst + u)))
            setDest32(group, quint16(u), v);
    }
}

void KvParseRiff::applyAutoMixerChBytes(int group, const QByteArray& payload)
{
    for (int i = 0; i < 16; ++i) {
        int v;
        if (s8(payload, i, v) && !isModuleSafe(quint16(i)))
            setDest32(group, quint16(i), v);
    }
}

void KvParseRiff::applyAutoMixerChPriority(int group, const QByteArray& payload)
{
    for (int i = 0; i < 16; ++i) {
        const int b = bit(payload, i);
        if (b >= 0 && !isModuleSafe(quint16(i)))
            setDest32(group, quint16(i), b);
    }
}

void KvParseRiff::applyDcaAssign(int dca, const QByteArray& payload)
{
    if (!m_dataManager || dca < 0 || dca >= m_dataManager->dca().size())
        return;
    auto* target = qobject_cast<WvDca*>(m_dataManager->dca().at(dca));
    for (int n = 0; n < kMembershipBits; ++n) {
        const int b = bit(payload, n);
        if (b < 0)
            return;
        const int chid = moduleEntryChid(n);
        if (isModuleSafe(quint16(chid)))
            continue;
        if (target)
            target->insert(chid, b != 0);
        if (g_didbank)
            g_didbank->setValueAt(quint16(WvDid::KDID_DcaAsgn01 + dca), quint16(chid), b);
    }
}

void KvParseRiff::applyMuteGroupAssign(int group, const QByteArray& payload)
{
    for (int n = 0; n < kMembershipBits; ++n) {
        const int b = bit(payload, n);
        if (b < 0)
            return;
        const int chid = moduleEntryChid(n);
        if (isModuleSafe(quint16(chid)))
            continue;
        WvModule* module = m_dataManager ? m_dataManager->moduleByChid(chid) : nullptr;
        if (module && module->chid() != chid)
            module = nullptr;
        if (n < 77) {
            if (module)
                module->setParamQuiet(group, b);
            if (g_didbank)
                g_didbank->setValueAt(quint16(group), quint16(chid), b);
        } else if (module && module->setParam(group, b) != 0 && g_didbank) {
            g_didbank->setValueAt(quint16(group), quint16(chid), b);
        }
    }
}

void KvParseRiff::applyLink(const QByteArray& payload, bool inputRouting, bool outputRouting)
{
    if (!m_dataManager)
        return;
    QList<bool> list = m_dataManager->linkFlags();
    if (list.size() < WvLinks::kLinkListSize)
        list.resize(WvLinks::kLinkListSize, false);
    auto bankLink = [](int chid, int v) {
        if (g_didbank)
            g_didbank->setValueAt(WvDid::KDID_Link, quint16(chid), v);
    };
    // The parameter table's form holds one byte per entry of the link list; the
    // reader's own form is the pairs bit layout.
    const bool perEntry = payload.size() >= WvLinks::kLinkListSize;
    // One pair walk for channels (entries 0-38) and mixes (entries 39-59).
    auto walk = [&](int count, int bitFirst, int entryFirst, int chidFirst) {
        for (int j = 0; j < count; ++j) {
            int b = -1;
            if (perEntry) {
                int v;
                if (u8(payload, entryFirst + j, v))
                    b = v != 0 ? 1 : 0;
            } else {
                b = bit(payload, bitFirst + j);
            }
            if (b < 0)
                return;
            const int chid = chidFirst + j;
            if (isModuleSafe(quint16(chid)))
                continue;
            list[entryFirst + j] = b != 0;
            if (b) {
                m_dataManager->setModulePairLinked(chid, true);
                bankLink(chid, 1);
                bankLink(chid + 1, 0);
                if (j < count - 1) {
                    list[entryFirst + j + 1] = false;
                    ++j; // the right half's own bit is passed over
                }
            } else {
                m_dataManager->setModuleUnlinked(chid, true);
                bankLink(chid, 0);
            }
        }
    };
    if (!inputRouting)
        walk(kLinkChannelBits, 0, 0, 0);
    if (!outputRouting)
        walk(kMixes - 1, kLinkMixBitFirst, kLinkMixFirst, kMixFirst);
    if (list != m_dataManager->linkFlags())
        m_dataManager->setLink(list); // renames the channel model and emits linkChanged
    if (WvLinks* links = m_dataManager->linkTableObject())
        links->updateAllList(list);
}

void KvParseRiff::applyBussFixed(const QByteArray& payload)
{
    for (int i = 0; i < kMixes; ++i) {
        const int b = bit(payload, i);
        if (b < 0)
            return;
        if (isModuleSafe(quint16(kMixFirst + i)))
            continue;
        if (m_dataManager)
            m_dataManager->setBussModeNoSignal(i, b != 0);
        if (g_didbank)
            g_didbank->setValueAt(WvDid::KDID_BussFixed, quint16(kMixFirst + i), b);
    }
}

void KvParseRiff::applySendLevels(int group, const QByteArray& payload)
{
    const bool toFx = group >= kSendToFxFirst;
    const int self = toFx ? -1 : group - WvDid::KDID_SendLvl01; // a mix's send to itself
    auto apply = [&](int valueIndex, int chid, quint16 owner) {
        int v;
        if (s16(payload, 2 * valueIndex, v) && !isModuleSafe(owner))
            setDest32(group, quint16(chid), v);
    };
    for (int j = 0; j < kChannels; ++j)
        apply(j, j, quint16(j));
    apply(48, 256, 256);
    apply(49, 257, 257);
    if (!toFx) {
        for (int f = 0; f < 4; ++f)
            apply(50 + f, kFxReturnFirst + f, quint16(kFxReturnFirst + f));
    }
    const int mixValueFirst = toFx ? 50 : 54; // byte 100 or 108
    for (int k = 0; k < kMixes; ++k) {
        if (k != self)
            apply(mixValueFirst + k, kMixFirst + k, quint16(kMixFirst + k));
    }
    if (!toFx)
        apply(76, kMain, kMain); // byte 152
}

void KvParseRiff::applyLayerKeyAssign(const QByteArray& payload)
{
    if (!m_dataManager)
        return;
    QByteArray stored(7, '\0');
    for (int k = 0; k < 7; ++k) {
        int v;
        if (!u8(payload, k, v))
            break;
        if (m_dataXa16ToModelXa24 && v >= 0 && v <= 4)
            v = (v == 0 || v == 1) ? 0 : (v == 2 ? 1 : 3);
        m_dataManager->setLayerKeyAssignNoSignal(k, v);
    }
    const QList<int>& keys = m_dataManager->layerKeyAssignList();
    for (int k = 0; k < 7 && k < keys.size(); ++k)
        stored[k] = char(keys.at(k) & 0xFF);
    Q_EMIT m_dataManager->layerKeyAssignChanged(keys);
    if (g_didbank)
        g_didbank->setExDanteBytes(WvDid::KDID_LayerKeyAssign, 0, stored);
}

void KvParseRiff::setMountedChannelGains(int group, int channel, const QByteArray& payload)
{
    for (int s = 0; s < 4; ++s) {
        int v;
        if (u8(payload, s, v) && !stageBoxSafe(s * 16 + channel))
            setDest32(group, quint16(s), v);
    }
}

void KvParseRiff::setMountedChannelBits(int group, int channel, const QByteArray& payload)
{
    for (int s = 0; s < 4; ++s) {
        const int b = bit(payload, s);
        if (b >= 0 && !stageBoxSafe(s * 16 + channel))
            setDest32(group, quint16(s), b);
    }
}

void KvParseRiff::setRouterLocks(const QByteArray& payload, int bytesPerEntry, bool inputRouting,
                                 bool outputRouting, bool insertRouting, bool legacy)
{
    Q_UNUSED(outputRouting) // locks of bus outputs are not protected
    const int outputs = legacy ? 403 : 427;
    const int stride = qMax(1, bytesPerEntry);
    // Images written from the parameter table carry the locks as flags.
    const bool packed = isPacked(payload, outputs);
    for (int n = 0; n < outputs; ++n) {
        int v;
        if (!flagEntry(payload, packed ? n : n * stride, packed, false, v))
            return;
        const bool input = (n >= 89 && n <= 128) || (n >= 153 && n <= 156);
        const bool insert = (n >= 1 && n <= 40) || (n >= 65 && n <= 88);
        if ((input && inputRouting) || (insert && insertRouting))
            continue;
        setDest32(WvDid::KDID_RouterAsgnLock_V200, quint16(n), v);
    }
}

void KvParseRiff::setInputRouterB(const QByteArray& payload)
{
    auto apply = [&](int entry, quint16 owner) {
        int v;
        if (!s16(payload, 2 * entry, v) || isModuleSafe(owner))
            return;
        if (m_dataXa24ToModelXa16 && sourceMissingOnXa16(v))
            return;
        setDest32(WvDid::KDID_InputRouter_B, quint16(entry), v);
    };
    for (int i = 0; i < 40; ++i)
        apply(i, quint16(i));
    for (int e = 40; e < 44; ++e)
        apply(e, quint16(256 + (e - 40) / 2));
}

void KvParseRiff::setInputRoutingSwitch(const QByteArray& payload)
{
    const bool packed = isPacked(payload, 44);
    auto apply = [&](int entry, quint16 owner) {
        int v;
        if (flagEntry(payload, entry, packed, true, v) && !isModuleSafe(owner))
            setDest32(WvDid::KDID_InputRoutingSwitchingSw, quint16(entry), v);
    };
    for (int i = 0; i < 40; ++i)
        apply(i, quint16(i));
    for (int e = 40; e < 44; ++e)
        apply(e, quint16(256 + (e - 40) / 2));
}

// ---- after the walk ----

void KvParseRiff::applyFixedBusSends()
{
    if (!m_dataManager)
        return;
    const QList<bool>& fixed = m_dataManager->bussFixedList();
    for (int i = 0; i < kMixes && i < fixed.size(); ++i) {
        if (!fixed.at(i))
            continue;
        for (int j = 0; j < kChannels; ++j) {
            setDest32(WvDid::KDID_SendLvl01 + i, quint16(j), 816);
            setDest32(WvDid::KDID_SendPreMix01 + i, quint16(j), 0);
        }
    }
}

void KvParseRiff::copyLinkedMixSends()
{
    if (!m_dataManager)
        return;
    const WvLinks* links = m_dataManager->linkTableObject();
    if (!links)
        return;
    // Mix 22's state lives apart from linkStatus (which answers for mixes 1-21 only);
    // a linked 21-22 pair copies like the others.
    auto rightHalf = [links](int i) {
        return i < kMixes - 1 ? links->linkStatus(i) == WvLinks::KLink_LinkPrev
                              : links->mixer22() == WvLinks::KLink_LinkPrev;
    };
    for (int i = 1; i < kMixes; ++i) {
        if (!rightHalf(i))
            continue;
        for (int j = 0; j < kChannels; ++j) {
            WvModule* module = m_dataManager->moduleByChid(j);
            if (!module || module->chid() != j)
                continue;
            const int level = module->param(WvDid::KDID_SendLvl01 + i - 1);
            const int pre = module->param(WvDid::KDID_SendPreMix01 + i - 1);
            const int sw = module->param(WvDid::KDID_SendSwMix01 + i - 1);
            setDest32(WvDid::KDID_SendLvl01 + i, quint16(j), level);
            setDest32(WvDid::KDID_SendPreMix01 + i, quint16(j), pre);
            setDest32(WvDid::KDID_SendSwMix01 + i, quint16(j), sw);
        }
    }
}

// ---- upgrade steps ----

void KvParseRiff::setDuckerDefaults()
{
    static constexpr int kDefaults[][2] = {{WvDid::KDID_DuckerThreshold, 2},
                                           {WvDid::KDID_DuckerAttenuation, 4},
                                           {WvDid::KDID_DuckerHoldTime, 9},
                                           {WvDid::KDID_DuckerRelease, 29}};
    auto apply = [this](int chid) {
        if (isModuleSafe(quint16(chid)))
            return;
        for (const auto& d : kDefaults)
            setDest32(d[0], quint16(chid), d[1]);
    };
    for (int chid = 0; chid < 40; ++chid)
        apply(chid);
    for (int k = 0; k < kMixes; ++k)
        apply(kMixFirst + k);
}

void KvParseRiff::copyStereoInputRightSide()
{
    if (!m_dataManager)
        return;
    for (int chid : {256, 257}) {
        if (isModuleSafe(quint16(chid)))
            continue;
        int trim = 0;
        int osc = 0;
        if (m_dataManager->getModuleValue(chid, WvDid::KDID_DTrimLvl, trim) == 0)
            setDest32(WvDid::KDID_DTrimLvl_StInR, quint16(chid), trim);
        if (m_dataManager->getModuleValue(chid, WvDid::KDID_CH_OSC_INPUT_ON_OFF, osc) == 0)
            setDest32(WvDid::KDID_ChOscInOnOff_StInR, quint16(chid), osc);
    }
}

void KvParseRiff::setAutoMixerDefaults()
{
    if (parameterSafe(11))
        return;
    setDest32(WvDid::KDID_AutoMixerSw, 0, 0);
    setDest32(WvDid::KDID_AutoMixerTopPriority, 0, 0);
    setDest32(WvDid::KDID_AutoMixerTopPriorityGroup, 0, 0);
    for (int g = 0; g < 4; ++g) {
        setDest32(WvDid::KDID_AutoMixerGroupSw, quint16(g), 1);
        setDest32(WvDid::KDID_AutoMixerGroupPriority, quint16(g), 0);
        setDest32(WvDid::KDID_AutoMixerGroupBPFSw, quint16(g), 0);
        setDest32(WvDid::KDID_AutoMixerGroupBPF, quint16(g), 0);
        setDest32(WvDid::KDID_AutoMixerGroupReleaseTime, quint16(g), 59);
    }
    applyAutoMixerChBytes(WvDid::KDID_AutoMixerChGroup, QByteArray(16, '\x01'));
    applyAutoMixerChBytes(WvDid::KDID_AutoMixerChWeight, QByteArray(16, '\0'));
    applyAutoMixerChPriority(WvDid::KDID_AutoMixerChPriority, QByteArray(2, '\0'));
}

void KvParseRiff::setFxToFxDefaults()
{
    if (!parameterSafe(0)) {
        for (int f = 0; f < 4; ++f) {
            setModuleDataSource16(WvDid::KDID_SendLvlFXtoFX1 + f, false, false, true, false, false, false,
                                  false, false, QByteArray(8, '\0'));
            setModuleDataSource8Unsigned(WvDid::KDID_SendPreFXtoFX1 + f, false, false, true, false, false,
                                         false, false, false, QByteArray(4, '\0'), false);
            setModuleDataSource1(WvDid::KDID_SendSwFXtoFX1 + f, false, false, true, false, false, false,
                                 false, false, QByteArray(1, '\x0F'), false);
        }
    }
    if (!parameterSafe(7)) {
        for (int u = 0; u < 4; ++u) {
            if (!isModuleSafe(quint16(kFxReturnFirst + u)))
                setDest32(WvDid::KDID_FxBypassSw, quint16(u), 0);
        }
    }
}

void KvParseRiff::resetInputRouting()
{
    if (parameterSafe(0))
        return;
    setInputRouterB(QByteArray(88, '\0'));
    setInputRoutingSwitch(QByteArray(44, '\0'));
}
