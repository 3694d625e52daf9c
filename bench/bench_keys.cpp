// Meter relays of the five-packet form (packets per second; each relay only
// measures its interval and hands the packet on) and a burst of 100 select
// presses drained by one queued call. The numbers are shown, never asserted.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include "app/processobjects.h"
#include "benchquiet.h"
#include "data/wvdatamanager.h"
#include "sim/zhardsim.h"
#include "surface/wvkeyhandler.h"

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    silenceLog();
    g_hardsim = new ZHardSim(&app);
    WvDataManager manager(3, nullptr);

    QByteArray packet1(120, char(0x20));
    QByteArray packet2(238, char(0x20));
    QByteArray packet3(64, char(0x20));
    QByteArray chEdit(57, '\0');
    QByteArray autoMixer(98, char(0x20));
    constexpr int kRounds = 10000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        manager.updateDispDataMeterPacket1(packet1);
        manager.updateDispDataMeterPacket2(packet2);
        manager.updateDispDataMeterPacket3(packet3);
        manager.updateChEditMeter(chEdit);
        manager.updateAutoMixerMeter(autoMixer);
    }
    const qint64 relayNs = timer.nsecsElapsed();

    constexpr int kPresses = 100;
    timer.restart();
    for (int i = 0; i < kPresses; ++i) {
        const quint32 key = quint32(0xE001) << 16 | quint32(0xF000 + i % 24);
        manager.keyHandler()->updateStatus(key, 1);
        manager.keyHandler()->updateStatus(key, 0);
    }
    QCoreApplication::processEvents();
    const qint64 selectNs = timer.nsecsElapsed();

    QTextStream out(stdout);
    out << "meter relays: " << 5 * kRounds << " packets, " << relayNs / 1e6 << " ms, "
        << 5.0 * kRounds / (double(relayNs) / 1e9) << " packets per second\n";
    out << "select keys: " << kPresses << " presses drained by one queued call in " << selectNs / 1e3 << " us\n";
    return 0;
}
