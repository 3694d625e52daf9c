// Recall safe: which modules, local inputs and stage-box channels a recall keeps,
// the routing-dependent decoders that honour it, and the mute and solo states
// that DCAs and mute groups impose, worked out anew after the walk.
#include "kvparseriff.h"

#include <QDebug>

#include "dante/kvexdantedevice.h"
#include "dante/kvexdanterouting.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "model/wvdca.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "names/kvdcahierarchy.h"
#include "names/kvporttoport.h"
#include "settings/kvpreferencessetting.h"
#include "settings/kvslotsetting.h"
#include "sysdata/riffpayload.h"

using namespace RiffPayload;

namespace {

constexpr int kMixFirst = 768;
constexpr int kMixes = 22;
constexpr int kMain = 1024;
constexpr int kDcaFirst = 1536;
constexpr int kMuteGroupFirst = 1792;
constexpr int kRouterOutputs = 427;
constexpr int kDanteCardType = 4;
constexpr int kNoPort = 0xFFFF;

// The channels a DCA or mute group can govern, in walk order.
const QList<int>& dcaAssignable()
{
    static const QList<int> list = [] {
        QList<int> l;
        for (int i = 0; i < 48; ++i)
            l.append(i);
        for (int i : {256, 257, 512, 513, 514, 515})
            l.append(i);
        for (int k = 0; k < kMixes; ++k)
            l.append(kMixFirst + k);
        l.append(kMain);
        l.append(kMain + 1);
        for (int d = 0; d < 8; ++d)
            l.append(kDcaFirst + d);
        return l;
    }();
    return list;
}

bool isDca(int chid)
{
    return chid >= kDcaFirst && chid < kDcaFirst + 8;
}

} // namespace

// ---- module safe ----

void KvParseRiff::updateModuleRecallSafe()
{
    auto value = [this](int chid, int did) {
        int v = 0;
        if (m_dataManager)
            m_dataManager->getModuleValue(chid, did, v);
        return v;
    };
    auto safe = [&](int chid) { return value(chid, WvDid::KDID_ModuleRecallSafeStatus) != 0; };

    // The right half of a linked pair follows the left half.
    auto pairs = [&](bool* flags, int count, int chidFirst) {
        for (int i = 0; i < count; ++i) {
            flags[i] = safe(chidFirst + i);
            if (i < count - 1 && value(chidFirst + i, WvDid::KDID_Link) != 0) {
                flags[i + 1] = flags[i];
                ++i;
            }
        }
    };
    pairs(m_chSafe, 40, 0);
    for (int i = 0; i < 2; ++i)
        m_stInSafe[i] = safe(256 + i);
    for (int i = 0; i < 4; ++i)
        m_fxRtnSafe[i] = safe(512 + i);
    pairs(m_mixSafe, kMixes, kMixFirst);
    m_mainSafe[0] = m_mainSafe[1] = safe(kMain);
    for (int i = 0; i < 4; ++i)
        m_fxSendSafe[i] = safe(1280 + i);
    for (int i = 0; i < 8; ++i)
        m_dcaSafe[i] = safe(kDcaFirst + i);

    // One ascending pass: a DCA made safe here protects the DCAs after it.
    const QList<QObject*> hierarchy = m_dataManager ? m_dataManager->dcaHierarchy() : QList<QObject*>();
    for (int c = 0; c < 8 && c < hierarchy.size(); ++c) {
        if (m_dcaSafe[c])
            continue;
        const auto* h = qobject_cast<KvDcaHierarchy*>(hierarchy.at(c));
        if (!h)
            continue;
        const QList<bool> parents = h->dcaParent();
        for (int d = 0; d < 8 && d < parents.size(); ++d) {
            if (parents.at(d) && m_dcaSafe[d]) {
                m_dcaSafe[c] = true;
                qDebug().noquote() << "virtual void KvParseRiff::updateModuleRecallSafe()" << "DCA" << c
                                   << "の親DCA" << d << "がセーフだからセーフ。";
                break;
            }
        }
    }
    for (int i = 0; i < 8; ++i)
        m_muteGroupSafe[i] = safe(kMuteGroupFirst + i);
}

// ---- local analog inputs and stage boxes ----

void KvParseRiff::updateAnalogInputRecallSafe()
{
    std::fill(std::begin(m_analogInputSafe), std::end(m_analogInputSafe), false);
    const WvRouter* router = m_dataManager ? m_dataManager->routerObject() : nullptr;
    if (!router)
        return;
    const QList<int>& routers = router->routers();
    const QList<int>& inputB = router->inputB();
    auto mark = [this](int source) {
        if (source >= 1 && source <= 24)
            m_analogInputSafe[source - 1] = true;
    };
    for (int i = 0; i < 40; ++i) {
        if (m_chSafe[i]) {
            mark(routers.value(89 + i, 0));
            mark(inputB.value(i, 0));
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (m_stInSafe[s]) {
            mark(routers.value(153 + 2 * s, 0));
            mark(routers.value(154 + 2 * s, 0));
            mark(inputB.value(40 + 2 * s, 0));
            mark(inputB.value(41 + 2 * s, 0));
        }
    }
}

void KvParseRiff::updateQl16nAnalogInputRecallSafe()
{
    const KvExternalDante* ex = m_dataManager ? m_dataManager->externalDante() : nullptr;
    for (int m = 0; m < 4; ++m) {
        bool held = false;
        if (ex) {
            const int index = ex->mountedDanteIndexAt(m);
            const KvExDanteDevice* device = index >= 0 ? ex->device(index) : nullptr;
            held = device && device->preampControl() > 1; // another console holds the preamps
        }
        for (int c = 0; c < 16; ++c)
            m_stageBoxSafe[m * 16 + c] = held;
    }
    const WvRouter* router = m_dataManager ? m_dataManager->routerObject() : nullptr;
    if (!router)
        return;
    const QList<int>& routers = router->routers();
    const QList<int>& inputB = router->inputB();
    for (int i = 0; i < 40; ++i) {
        if (!m_chSafe[i])
            continue;
        qDebug().noquote() << "void KvParseRiff::updateQl16nAnalogInputRecallSafe()" << "RecallSafe on chid:" << i;
        updateQl16nAnalogInputRecallSafeSub(routers.value(89 + i, 0));
        updateQl16nAnalogInputRecallSafeSub(inputB.value(i, 0));
    }
    for (int s = 0; s < 2; ++s) {
        if (!m_stInSafe[s])
            continue;
        updateQl16nAnalogInputRecallSafeSub(routers.value(153 + 2 * s, 0));
        updateQl16nAnalogInputRecallSafeSub(inputB.value(40 + 2 * s, 0));
        updateQl16nAnalogInputRecallSafeSub(routers.value(154 + 2 * s, 0));
        updateQl16nAnalogInputRecallSafeSub(inputB.value(41 + 2 * s, 0));
    }
}

void KvParseRiff::updateQl16nAnalogInputRecallSafeSub(int r)
{
    if (!m_dataManager)
        return;
    const KvExternalDante* ex = m_dataManager->externalDante();
    if (!ex)
        return;
    const KvInternalDante* internal = m_dataManager->internalDanteObject();
    const bool at96k = internal && internal->samplingRate();
    const QList<QObject*> cards = m_dataManager->slotObjects();
    auto danteIn = [&cards](int slot) {
        const auto* s = qobject_cast<KvSlotSetting*>(cards.value(slot, nullptr));
        return s && s->typeInt() == kDanteCardType;
    };
    const QList<bool> ctrlOff = ex->is96kPreampCtrlOff();
    int n = -1;
    if (r >= 65 && r <= 128) {
        n = r - 65;
    } else if (r >= 129 && r <= 192) {
        if (at96k && danteIn(0) && !ctrlOff.value((r - 129) / 16, false))
            n = r - 97;
    } else if (r >= 193 && r <= 256) {
        if (at96k && !danteIn(0) && danteIn(1) && !ctrlOff.value((r - 193) / 16, false))
            n = r - 161;
    }
    if (n < 0 || n >= KvExternalDante::kRoutingEntries)
        return;
    const QList<bool> straight = ex->isStraightRouting();
    const QList<QObject*> list = straight.value(n / 16, false) ? ex->straightRouting() : ex->exDanteRoutingIn();
    const auto* routing = qobject_cast<KvExDanteRouting*>(list.value(n, nullptr));
    if (!routing)
        return;
    const int mount = routing->mountIndex();
    const int ch = routing->ch();
    if (mount < 0 || mount > 3 || ch < 0 || ch > 15)
        return;
    qDebug().noquote() << "void KvParseRiff::updateQl16nAnalogInputRecallSafeSub(int)" << "mountIndex" << mount
                       << "ch" << ch;
    m_stageBoxSafe[mount * 16 + ch] = true;
}

void KvParseRiff::updateOnAirInhibit()
{
    const KvPreferencesSetting* prefs = m_dataManager ? m_dataManager->preferencesObject() : nullptr;
    if (!prefs || !prefs->onAirInhibitEnable() || !m_onAirTally) {
        m_oscInhibit = false;
        m_mixBusInhibit = false;
        return;
    }
    const QList<bool> items = prefs->onAirInhibit();
    m_oscInhibit = items.value(0, false);
    m_mixBusInhibit = items.value(2, false);
}

void KvParseRiff::setAnalogInputBytes(int group, int count, const QByteArray& payload)
{
    for (int i = 0; i < count && i < 24; ++i) {
        int v;
        if (!s8(payload, i, v))
            return;
        if (!m_analogInputSafe[i])
            setDest32(group, quint16(i), v);
    }
}

void KvParseRiff::setAnalogInputBits(int group, int count, const QByteArray& payload)
{
    for (int i = 0; i < count && i < 24; ++i) {
        const int b = bit(payload, i);
        if (b < 0)
            return;
        if (!m_analogInputSafe[i])
            setDest32(group, quint16(i), b);
    }
}

// ---- router assignment ----

void KvParseRiff::applyRouterAssign(const QByteArray& payload, int bytesPerOutput, bool inputRouting,
                                    bool outputRouting, bool insertRouting, bool portToPort, bool legacy)
{
    if (!m_dataManager)
        return;
    const int stride = qMax(2, bytesPerOutput);
    auto mixSafe = [this](int k) { return isModuleSafe(quint16(kMixFirst + k)); };
    auto chSafe = [this](int i) { return isModuleSafe(quint16(i)); };
    const bool mainSafe = isModuleSafe(kMain);

    for (int i = 0; i < kRouterOutputs; ++i) {
        const int cur = m_dataManager->routerAssign(i);
        // 1. outputs that belong to protected destinations
        bool keep = false;
        if (i >= 1 && i <= 64)
            keep = insertRouting || chSafe(i - 1);
        else if (i >= 65 && i <= 86)
            keep = insertRouting || mixSafe(i - 65);
        else if (i >= 87 && i <= 88)
            keep = insertRouting || mainSafe;
        else if (i >= 89 && i <= 128)
            keep = inputRouting || chSafe(i - 89);
        else if (i >= 153 && i <= 154)
            keep = inputRouting || isModuleSafe(256);
        else if (i >= 155 && i <= 156)
            keep = inputRouting || isModuleSafe(257);
        else if (i >= 403 && i <= 426 && portToPort) {
            qDebug().noquote() << i << "outがparamSafeTieLineRoutingなのでcontinue。IS_ROUTER_OUT_TIE_LINE" << cur;
            keep = true;
        }
        if (keep)
            continue;

        // 2. the new source; protected sources are not newly connected
        int s = 0;
        bool fromPayload = false;
        if (!(legacy && i >= 403)) {
            int v;
            if (!s16(payload, i * stride, v))
                continue; // a short block leaves the rest as it is
            if (v >= 409 && v <= 430)
                s = (outputRouting || mixSafe(v - 409)) ? 0 : v;
            else if (v >= 431 && v <= 432)
                s = (outputRouting || mainSafe) ? 0 : v;
            else if (v >= 433 && v <= 444)
                s = 0;
            else if (v >= 345 && v <= 384)
                s = (outputRouting || chSafe(v - 345)) ? 0 : v;
            else if (v >= 257 && v <= 320)
                s = (insertRouting || chSafe(v - 257)) ? 0 : v;
            else if (v >= 321 && v <= 342)
                s = (insertRouting || mixSafe(v - 321)) ? 0 : v;
            else if (v >= 343 && v <= 344)
                s = (insertRouting || mainSafe) ? 0 : v;
            else
                s = v;
            fromPayload = s == v;
        }

        // 3. sources the 16-fader model lacks
        if (m_dataXa24ToModelXa16 && fromPayload && sourceMissingOnXa16(s))
            continue;

        // 4. a protected source goes on feeding what it feeds now
        bool held = false;
        if (cur >= 257 && cur <= 320)
            held = insertRouting || chSafe(cur - 257);
        else if (cur >= 321 && cur <= 342)
            held = insertRouting || mixSafe(cur - 321);
        else if (cur >= 343 && cur <= 344)
            held = insertRouting || mainSafe;
        else if (cur >= 345 && cur <= 384)
            held = inputRouting || chSafe(cur - 345);
        else if (cur >= 409 && cur <= 430)
            held = outputRouting || mixSafe(cur - 409);
        else if (cur >= 431 && cur <= 432)
            held = outputRouting || mainSafe;
        else if (cur >= 433 && cur <= 444)
            held = true;
        else if (cur >= 447 && cur <= 470)
            held = portToPort;
        if (held)
            continue;

        // 5. apply
        applyRouterOutput(i, s);
    }
}

void KvParseRiff::applyRouterOutput(int output, int source)
{
    if (!m_dataManager)
        return;
    if (WvRouter* router = m_dataManager->routerObject())
        router->setRouterQuiet(output, source);
    if (g_didbank)
        g_didbank->setValueAt(WvDid::KDID_RouterAsgn, quint16(output), source);
    if (output >= 89 && output <= 128)
        m_dataManager->applyModuleInputSource(output - 89, source, true);
    else if (output >= 153 && output <= 156)
        m_dataManager->applyModuleInputSource(3840 + output - 153, source, true);
    else if (output >= 403 && output <= 426 && m_dataManager->portToPortObject())
        m_dataManager->portToPortObject()->setInputSourceEntry(output - 403, m_dataManager->getInputSource(source));
}

// ---- port names ----

void KvParseRiff::setInputPortNames(const QByteArray& payload)
{
    const WvRouter* router = m_dataManager ? m_dataManager->routerObject() : nullptr;
    const QList<int> routers = router ? router->routers() : QList<int>();
    // Ports that feed a safe module keep their names.
    QList<bool> kept(447, false);
    auto owner = [](int o) -> int {
        if (o >= 1 && o <= 48)
            return o - 1;
        if (o >= 65 && o <= 86)
            return kMixFirst + o - 65;
        if (o >= 87 && o <= 88)
            return kMain;
        if (o >= 89 && o <= 136)
            return o - 89;
        if (o >= 153 && o <= 154)
            return 256;
        if (o >= 155 && o <= 156)
            return 257;
        return -1;
    };
    for (int o = 0; o < routers.size(); ++o) {
        const int chid = owner(o);
        const int port = routers.at(o);
        if (chid >= 0 && port >= 0 && port < kept.size() && isModuleSafe(quint16(chid)))
            kept[port] = true;
    }
    for (int p = 0; p < 447 && 9 * p < payload.size(); ++p) {
        if (!kept.at(p))
            setByteString(WvDid::KDID_PortName_IN, quint16(p), payload.mid(9 * p, 9));
    }
}

void KvParseRiff::setOutputPortNames(const QByteArray& payload)
{
    const WvRouter* router = m_dataManager ? m_dataManager->routerObject() : nullptr;
    const QList<int> routers = router ? router->routers() : QList<int>();
    auto protectedSource = [this](int c) {
        if (c >= 257 && c <= 304)
            return isModuleSafe(quint16(c - 257));
        if (c >= 345 && c <= 392)
            return isModuleSafe(quint16(c - 345));
        if (c >= 321 && c <= 342)
            return isModuleSafe(quint16(kMixFirst + c - 321));
        if (c >= 343 && c <= 344)
            return isModuleSafe(kMain);
        if (c >= 409 && c <= 430)
            return isModuleSafe(quint16(kMixFirst + c - 409));
        if (c >= 431 && c <= 432)
            return isModuleSafe(kMain);
        return false;
    };
    for (int o = 0; o < 403 && 9 * o < payload.size(); ++o) {
        if (!protectedSource(routers.value(o, 0)))
            setByteString(WvDid::KDID_PortName_OUT, quint16(o), payload.mid(9 * o, 9));
    }
}

void KvParseRiff::validateLabelPorts()
{
    if (!m_dataManager)
        return;
    const WvRouter* router = m_dataManager->routerObject();
    const QList<int> routers = router ? router->routers() : QList<int>();
    auto module = [this](int chid) {
        WvModule* m = m_dataManager->moduleByChid(chid);
        return (m && m->chid() == chid) ? m : nullptr;
    };
    auto clear = [](WvModule* m) {
        if (m)
            m->setParamQuiet(WvDid::KDID_SelectPortForLabel, kNoPort);
    };
    for (int k = 0; k < kMixes; ++k) {
        WvModule* m = module(kMixFirst + k);
        if (!m)
            continue;
        const int p = m->param(WvDid::KDID_SelectPortForLabel);
        if (p < 0 || p > 426)
            continue;
        const int c = routers.value(p, -1);
        if (m->param(WvDid::KDID_Link) != 0) {
            if (c != 409 + k && c != 410 + k)
                clear(m);
            clear(module(kMixFirst + k + 1));
            ++k;
        } else if (c != 409 + k) {
            clear(m);
        }
    }
    if (WvModule* main = module(kMain)) {
        const int p = main->param(WvDid::KDID_SelectPortForLabel);
        if (p >= 0 && p <= 426) {
            const int c = routers.value(p, -1);
            if (c != 431 && c != 432)
                clear(main);
        }
    }
}

// ---- mutes and solos through DCAs and mute groups ----

namespace {

WvModule* moduleOf(WvDataManager* manager, int chid)
{
    WvModule* m = manager ? manager->moduleByChid(chid) : nullptr;
    return (m && m->chid() == chid) ? m : nullptr;
}

int paramOf(WvDataManager* manager, int chid, int did)
{
    const WvModule* m = moduleOf(manager, chid);
    return m ? m->param(did) : 0;
}

void setState(WvDataManager* manager, int chid, int did, int value)
{
    if (WvModule* m = moduleOf(manager, chid))
        m->setParam(did, value);
    if (g_didbank)
        g_didbank->setValueAt(quint16(did), quint16(chid), value);
}

} // namespace

void KvParseRiff::clearDerivedMutes(quint16 first, quint16 count)
{
    for (int chid = first; chid < first + count; ++chid) {
        const int mute = paramOf(m_dataManager, chid, WvDid::KDID_MuteSw);
        if (mute == 2) {
            setState(m_dataManager, chid, WvDid::KDID_MuteSw, 0);
        } else if (mute == 3) {
            bool anyGroup = false;
            for (int k = 0; k < 8; ++k)
                anyGroup = anyGroup || paramOf(m_dataManager, chid, WvDid::KDID_MuteGrpAsgn01 + k) != 0;
            if (!anyGroup)
                setState(m_dataManager, chid, WvDid::KDID_MuteSw, 0);
        }
    }
}

void KvParseRiff::clearDerivedSolos(quint16 first, quint16 count)
{
    for (int chid = first; chid < first + count; ++chid) {
        if (paramOf(m_dataManager, chid, WvDid::KDID_SoloStat) == 2)
            setState(m_dataManager, chid, WvDid::KDID_SoloStat, 0);
    }
}

namespace {
constexpr quint16 kClearRanges[][2] = {{0, 40}, {256, 2}, {512, 4}, {768, 22}, {1024, 1}, {1536, 8}};
}

void KvParseRiff::clearDcaAndGroupMutes()
{
    for (const auto& r : kClearRanges)
        clearDerivedMutes(r[0], r[1]);
}

void KvParseRiff::clearDcaSolos()
{
    for (const auto& r : kClearRanges)
        clearDerivedSolos(r[0], r[1]);
}

namespace {

// One step of the propagation: while the group is on (v in onMin to onMax) its members
// take the derived state, while it is off they give it back; `always` overrides the
// member's own state. Member DCAs pass the step on.
template <typename IsMember, typename Nested>
void propagate(WvDataManager* manager, int did, int v, int onMin, int onMax, int derived, bool always,
               IsMember isMember, Nested nested)
{
    for (int p : dcaAssignable()) {
        if (!isMember(p))
            continue;
        const int a = paramOf(manager, p, did);
        if (v >= onMin && v <= onMax && (always || a == 0))
            setState(manager, p, did, derived);
        else if (v == 0 && (always || a == derived))
            setState(manager, p, did, 0);
        if (isDca(p))
            nested(p);
    }
}

// The DCAs on the way down from the DCA or group a propagation started at. DCAs
// that hold each other (only a damaged or hostile image does that) would otherwise
// be walked again at every level down to the depth limit: 8^10 steps. Without
// such a cycle a DCA never meets itself on its own way down, so the walk is
// unchanged there.
thread_local quint32 dcaPath = 0;

class DcaOnPath
{
public:
    // False when the DCA is already on the way down: the walk stops there.
    explicit DcaOnPath(int chid)
        : m_bit(isDca(chid) ? 1u << (chid - kDcaFirst) : 0)
    {
        m_entered = !(dcaPath & m_bit);
        if (m_entered)
            dcaPath |= m_bit;
    }
    ~DcaOnPath()
    {
        if (m_entered)
            dcaPath &= ~m_bit;
    }
    bool entered() const { return m_entered; }

private:
    quint32 m_bit;
    bool m_entered = false;
};

} // namespace

void KvParseRiff::groupMuteDcaAMANECHA(quint16 chid, qint32 depth)
{
    if (depth >= 10 || !m_dataManager)
        return;
    const DcaOnPath onPath(chid);
    if (!onPath.entered())
        return;
    const KvPreferencesSetting* prefs = m_dataManager->preferencesObject();
    const int v = paramOf(m_dataManager, chid, WvDid::KDID_MuteSw);
    auto nested = [this, depth](int p) { groupMuteDcaAMANECHA(quint16(p), depth + 1); };
    if (isDca(chid)) {
        const auto* dca = qobject_cast<WvDca*>(m_dataManager->dca().value(chid - kDcaFirst, nullptr));
        if (dca)
            propagate(m_dataManager, WvDid::KDID_MuteSw, v, 1, 3, 2, prefs && prefs->isDcaMute(),
                      [dca](int p) { return dca->value(p); }, nested);
    } else if (chid >= kMuteGroupFirst && chid < kMuteGroupFirst + 8) {
        const int assign = WvDid::KDID_MuteGrpAsgn01 + chid - kMuteGroupFirst;
        propagate(m_dataManager, WvDid::KDID_MuteSw, v, 1, 1, 3, prefs && prefs->isMuteGroup(),
                  [this, assign](int p) { return paramOf(m_dataManager, p, assign) != 0; }, nested);
    } else {
        qDebug().noquote() << "void KvParseRiff::groupMuteDcaAMANECHA(uint16_t, int32_t)" << "あほ";
    }
}

void KvParseRiff::groupSoloAMANECHA(quint16 chid, qint32 depth)
{
    if (depth >= 10 || !m_dataManager)
        return;
    if (!isDca(chid)) {
        qDebug().noquote() << "void KvParseRiff::groupSoloAMANECHA(uint16_t, int32_t)" << "okashii";
        return;
    }
    const DcaOnPath onPath(chid);
    if (!onPath.entered())
        return;
    const KvPreferencesSetting* prefs = m_dataManager->preferencesObject();
    const auto* dca = qobject_cast<WvDca*>(m_dataManager->dca().value(chid - kDcaFirst, nullptr));
    if (!dca)
        return;
    propagate(m_dataManager, WvDid::KDID_SoloStat, paramOf(m_dataManager, chid, WvDid::KDID_SoloStat), 1, 3, 2,
              prefs && prefs->isDcaSolo(), [dca](int p) { return dca->value(p); },
              [this, depth](int p) { groupSoloAMANECHA(quint16(p), depth + 1); });
}

void KvParseRiff::rebuildGroupMutes()
{
    clearDcaAndGroupMutes();
    // Unmuting first, so that muting wins.
    for (int state : {0, 1}) {
        for (int first : {kDcaFirst, kMuteGroupFirst}) {
            for (int n = 0; n < 8; ++n) {
                if (paramOf(m_dataManager, first + n, WvDid::KDID_MuteSw) == state)
                    groupMuteDcaAMANECHA(quint16(first + n), 0);
            }
        }
    }
}

void KvParseRiff::rebuildGroupSolos()
{
    clearDcaSolos();
    for (int state : {0, 1}) {
        for (int n = 0; n < 8; ++n) {
            if (paramOf(m_dataManager, kDcaFirst + n, WvDid::KDID_SoloStat) == state)
                groupSoloAMANECHA(quint16(kDcaFirst + n), 0);
        }
    }
}
