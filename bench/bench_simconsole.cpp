// The simulated console's own reactions on a full 24-fader bank: one monitor-mute
// check with every input located and sending to every bus, one pass of the bank
// hook (40 output levels and 82 key LEDs) and a group mute down a ten-level DCA
// chain. Shown, never asserted.
#include "benchquiet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <cstdio>
#include <vector>

#include "app/processobjects.h"
#include "benchsupport.h"
#include "did/didaddress.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "model/wvdca.h"
#include "names/kvdcahierarchy.h"
#include "sim/zhardsim.h"

namespace {

constexpr auto& A = DidAddress::address;

void set(int did, int index, int value)
{
    g_didbank->setValue(quint16(did), quint16(index), value);
}

void setRecord(int did, int index, quint32 func, quint32 p1, quint32 p2, quint32 p3)
{
    QByteArray bytes;
    for (quint32 w : {func, p1, p2, p3})
        for (int i = 0; i < 4; ++i)
            bytes.append(char(w >> (8 * i)));
    g_didbank->setBytes(A(did, index), bytes);
}

// Runs fn `reps` times per sample; returns the median time of one call in microseconds.
template <typename F>
double perCall(int samples, int reps, ZHardSim& sim, F fn)
{
    std::vector<double> us;
    for (int s = 0; s < samples; ++s) {
        QElapsedTimer t;
        t.start();
        for (int r = 0; r < reps; ++r)
            fn();
        us.push_back(double(t.nsecsElapsed()) / 1000.0 / reps);
        QCoreApplication::processEvents();
        while (sim.takeNextReply() > 0) {
        }
    }
    return median(us);
}

void line(const char* what, double us, double goalUs)
{
    std::printf("%s: %.1f us per call; goal <= %.0f us; ratio %.2f\n", what, us, goalUs, us / goalUs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    silenceLog();

    WvLoadSetting dictionary;
    setGlobalLoadSetting(&dictionary);
    g_didbank = new KvDidBank;
    ZHardSim sim;
    g_hardsim = &sim;
    QObject owner;
    QList<QObject*> dcas;
    QList<QObject*> hierarchies;
    for (int i = 0; i < 8; ++i) {
        auto* dca = new WvDca(i, &owner);
        for (int ch = 6 * i; ch < 6 * i + 6; ++ch)
            dca->insert(ch, true);
        dcas.append(dca);
        hierarchies.append(new KvDcaHierarchy(&owner));
    }
    sim.setDcaLists(&dcas, &hierarchies);
    sim.resetForModel(3);

    // Every input in room 1 sending post-fader to every bus of room 1; nothing on
    // the stereo bus, so the whole graph is walked on every check.
    const QList<quint16> buses = KvDidBank::chFxReturnsMixes;
    for (quint16 in : KvDidBank::chInputs) {
        set(0xE3A2, in, 1);
        set(0xE1D1, in, 816);
        set(0xE1D4, in, 0);
        for (quint16 bus : buses) {
            set(ZHardSim::s_sendSwDidByBus.value(bus), in, 1);
            set(ZHardSim::s_sendLvlDidByBus.value(bus), in, 100);
        }
    }
    for (quint16 bus : buses) {
        set(0xE3A2, bus, 1);
        set(0xE1D1, bus, 816);
        set(0xE1D4, bus, 0);
        for (quint16 to : buses)
            if (to != bus)
                set(ZHardSim::s_sendSwDidByBus.value(to), bus, 1);
    }
    set(0xE3A0, 0, 1);
    set(0xE3A1, 0, 2);
    for (int i = 0; i < 8; ++i)
        set(0xE1D1, 0x600 + i, 816);

    // Outputs and keys with functions that read the bank.
    const quint32 outputFuncs[] = {3, 4, 9, 10, 11, 7, 1, 10};
    for (int i = 0; i < ZHardSim::kGpioOutCount; ++i) {
        const quint32 f = outputFuncs[i % 8];
        const quint32 p1 = f == 10 || f == 11 ? (i % 2 ? 2048 + i % 8 : 0xFFFF) : quint32(i % 40);
        setRecord(i < 8 ? 0xF207 : 0xF601, i < 8 ? i : i - 8, f, p1, i % 3, 1);
    }
    const quint32 keyCodes[] = {17, 13, 18, 10, 2, 16, 14, 24, 25, 21};
    for (int k = 0; k < ZHardSim::kUserKeyCount; ++k)
        setRecord(k < 18 ? 0xF204 : 0xF2C1, k < 18 ? k : k - 18, keyCodes[k % 10], quint32(k % 24),
                  quint32(k % 3), 0);
    // A ring of DCAs: each holds the next and six channels, so a mute walks ten levels.
    for (int i = 0; i < 8; ++i) {
        set(0xE290 + i, 0x600 + (i + 1) % 8, 1);
        for (int ch = 6 * i; ch < 6 * i + 6; ++ch)
            set(0xE290 + i, ch, 1);
    }
    QCoreApplication::processEvents();
    while (sim.takeNextReply() > 0) {
    }

    // 77 checks may fall into one 50 ms tick: a tenth of the tick for all of them.
    line("check_monitor_mute, 24-fader bank", perCall(21, 50, sim, [&] { sim.check_monitor_mute(); }), 65);
    // Every bank change ends in this pass.
    line("bank hook pass (40 output levels, 82 key LEDs)",
         perCall(21, 200, sim, [&] { sim.slot_hook_insert_value(A(0xE310, 0), 1, 0); }), 50);
    bool muted = false;
    line("propagateGroupMute down a ten-level DCA chain", perCall(21, 50, sim, [&] {
             muted = !muted;
             g_didbank->zHash1.insert(A(0xE1D2, 0x600), muted ? 1 : 0, false);
             sim.propagateGroupMute(0x600, 0);
         }),
         200);
    return 0;
}
