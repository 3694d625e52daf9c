// Monitor mute by location: a monitor is muted while a live input in its room
// reaches the main stereo bus, directly or through buses of that room.
#include "sim/zhardsim.h"

#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "model/wvdca.h"
#include "model/wvdcafaderutil.h"
#include "sim/simbank.h"

#include <QDebug>

namespace {

using SimBank::on;
using SimBank::value;

// Module slots: inputs 0-49 (channels 0-47, ST IN 1-2), buses 50-75 (FX RTN 1-4,
// MIX 1-22), in the order of the bank's input and bus lists.
constexpr int kInputs = 50;
constexpr int kBuses = 26;
constexpr int kSlots = kInputs + kBuses;

int chidOfSlot(int slot)
{
    if (slot < 48)
        return slot;
    if (slot < kInputs)
        return 256 + slot - 48;
    if (slot < kInputs + 4)
        return 512 + slot - kInputs;
    return 768 + slot - kInputs - 4;
}

bool isFxReturn(int chid)
{
    return chid >= 512 && chid <= 515;
}

// ST IN, FX returns, channel 0 and MIX 1 are never the right half of a pair.
bool isRightHalf(int chid)
{
    if (chid == 0 || chid == 768 || chid == 256 || chid == 257 || isFxReturn(chid))
        return false;
    return on(WvDid::KDID_Link, chid - 1);
}

struct ModuleState
{
    bool rightHalf = false;
    int location = 0;
    bool open = false;
    bool unmuted = false;
    bool toMain = false;
};

// The index of a bus's send-follows-mute and fixed flags: MIX id, or FX send id.
int busFlagIndex(int busChid)
{
    return isFxReturn(busChid) ? 1280 + busChid - 512 : busChid;
}

struct Room
{
    const ModuleState* state;
    bool fixed[kBuses];
    bool followsMute[kBuses];
    quint16 lvlGroup[kBuses];
    quint16 swGroup[kBuses];
    quint16 preGroup[kBuses];

    // Does the send from the sender reach bus b and carry signal?
    bool carries(int senderChid, const ModuleState& sender, int b, bool senderIsMix) const
    {
        // Switch and pre flags are 1-byte values, levels 4-byte: read their stores directly.
        const KvDidBank& bank = *g_didbank;
        if (bank.zHash1.value(DidAddress::address(swGroup[b], senderChid)) == 0)
            return false;
        if (!fixed[b] && bank.zHash4.value(DidAddress::address(lvlGroup[b], senderChid)) <= 9)
            return false;
        if (senderIsMix)
            return sender.unmuted && sender.open;
        if (bank.zHash1.value(DidAddress::address(preGroup[b], senderChid)) != 0)
            return !followsMute[b] || sender.unmuted;
        return sender.unmuted && sender.open;
    }
};

} // namespace

bool ZHardSim::governedByDca(int chid) const
{
    for (QObject* o : *m_dcas) {
        const WvDca* dca = qobject_cast<const WvDca*>(o);
        if (dca && dca->value(chid))
            return true;
    }
    return false;
}

void ZHardSim::check_monitor_mute()
{
    if (!g_didbank)
        return;

    // Effective levels after the DCAs, from one fader utility for the whole run.
    WvDcaFaderUtil util;
    const bool withDcas = m_dcas && m_dcaHierarchies;
    if (withDcas) {
        util.setDca(*m_dcas);
        util.setDcaHierarchy(*m_dcaHierarchies);
        util.setDca1Level(value(WvDid::KDID_FaderLvl, 0x600));
        util.setDca2Level(value(WvDid::KDID_FaderLvl, 0x601));
        util.setDca3Level(value(WvDid::KDID_FaderLvl, 0x602));
        util.setDca4Level(value(WvDid::KDID_FaderLvl, 0x603));
        util.setDca5Level(value(WvDid::KDID_FaderLvl, 0x604));
        util.setDca6Level(value(WvDid::KDID_FaderLvl, 0x605));
        util.setDca7Level(value(WvDid::KDID_FaderLvl, 0x606));
        util.setDca8Level(value(WvDid::KDID_FaderLvl, 0x607));
    }

    ModuleState states[kSlots];
    for (int slot = 0; slot < kSlots; ++slot) {
        ModuleState& s = states[slot];
        const int chid = chidOfSlot(slot);
        s.rightHalf = isRightHalf(chid);
        s.location = value(WvDid::KDID_ModuleLocation, chid);
        if (s.rightHalf || (slot < kInputs && s.location != 1 && s.location != 2))
            continue;
        const int level = value(WvDid::KDID_FaderLvl, chid);
        float dB = 0.0f;
        if (withDcas && governedByDca(chid)) {
            util.setCh(chid);
            util.setSrcLevel(level);
            dB = util.dB();
        } else {
            // No DCA over it (or no DCA lists without the data manager): its own fader.
            dB = float(WvDcaFaderUtil::positionToLevel(level)) / 10000.0f;
        }
        s.open = dB >= -120.0f;
        s.unmuted = value(WvDid::KDID_MuteSw, chid) == 0;
        s.toMain = on(WvDid::KDID_StAsgn, chid) && s.unmuted && s.open;
    }

    Room room;
    room.state = states;
    for (int b = 0; b < kBuses; ++b) {
        const int chid = chidOfSlot(kInputs + b);
        room.fixed[b] = on(WvDid::KDID_BussFixed, busFlagIndex(chid));
        room.followsMute[b] = on(WvDid::KDID_SendFollowsChMute, busFlagIndex(chid));
        room.lvlGroup[b] = s_sendLvlDidByBus.value(quint16(chid));
        room.swGroup[b] = s_sendSwDidByBus.value(quint16(chid));
        room.preGroup[b] = s_sendPreDidByBus.value(quint16(chid));
    }

    bool roomLive[3] = {false, false, false};
    for (int r = 1; r <= 2; ++r) {
        bool live[kBuses] = {};
        for (int w = 0; w < kInputs; ++w) {
            const ModuleState& in = states[w];
            if (in.rightHalf || in.location != r)
                continue;
            const int inChid = chidOfSlot(w);
            for (int b = 0; b < kBuses; ++b) {
                const ModuleState& bus = states[kInputs + b];
                if (live[b] || bus.rightHalf || bus.location != r)
                    continue;
                live[b] = room.carries(inChid, in, b, false);
            }
        }
        // Bus-to-bus sends, three passes; a bus made live earlier in a pass counts.
        for (int pass = 0; pass < 3; ++pass) {
            for (int p = 0; p < kBuses; ++p) {
                const ModuleState& from = states[kInputs + p];
                if (!live[p] || from.rightHalf)
                    continue;
                const int fromChid = chidOfSlot(kInputs + p);
                for (int q = 0; q < kBuses; ++q) {
                    if (q == p || live[q] || states[kInputs + q].rightHalf)
                        continue;
                    live[q] = room.carries(fromChid, from, q, !isFxReturn(fromChid));
                }
            }
        }
        bool isLive = false;
        for (int w = 0; w < kInputs && !isLive; ++w)
            isLive = states[w].location == r && states[w].toMain;
        for (int b = 0; b < kBuses && !isLive; ++b)
            isLive = live[b] && states[kInputs + b].toMain;
        roomLive[r] = isLive;
    }

    const int exclusive = on(WvDid::KDID_MonitorExclusive, 0)
        ? value(WvDid::KDID_MonitorExclusiveSelect, 0) + 1
        : 0;
    const int locations[2] = {value(WvDid::KDID_Monitor1Location, 0),
                              value(WvDid::KDID_Monitor2Location, 0)};
    for (int m = 0; m < 2; ++m) {
        const int location = locations[m];
        const quint8 muted = (location == 1 || location == 2) && roomLive[location] ? 1 : 0;
        if (muted == m_monitorMuteResult[m])
            continue;
        m_monitorMuteResult[m] = muted;
        if (m == 0 && exclusive != 2)
            store1AndAnnounce(WvDid::KDID_MonitorMuteSw, 0, muted);
        if (m == 1 && exclusive != 1)
            store1AndAnnounce(WvDid::KDID_Monitor2MuteSw, 0, muted);
        store1AndAnnounce(WvDid::KDID_MonitorMuteByLocation, quint16(m), muted);
        qDebug() << "check_monitor_mute" << 4035 << "monitor mute result: room" << m + 1
                 << (muted ? "true" : "false");
    }
}
