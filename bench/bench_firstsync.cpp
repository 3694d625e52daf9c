// The offline first synchronisation of the 24-fader model, as every offline start
// runs it: from the layer keys (0xF101) through the custom-layer reads and the
// channel and system requests to the end result (0xA001), with the simulator
// answering. Prints the total time and the time per applied DID record.
#include "benchquiet.h"
#include "benchrecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include <chrono>
#include <cstdio>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/wvnetapplication.h"
#include "sim/zhardsim.h"

namespace {
using Clock = std::chrono::steady_clock;

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    showWarningsOnly();
    QGuiApplication app(argc, argv);
    g_hardsim = new ZHardSim(&app);
    WvDataManager manager(2, nullptr);

    constexpr int kRounds = 5;
    double totalMs = 0;
    long totalRecords = 0;
    for (int round = 0; round < kRounds; ++round) {
        Clock::time_point start{};
        Clock::time_point end{};
        int records = 0;
        bool counting = false;
        const auto first = QObject::connect(&manager, &WvDataManager::layerKeyAssignChanged, [&] {
            if (!counting && !manager.initialized()) {
                counting = true;
                start = Clock::now();
            }
        });
        const auto done = QObject::connect(&manager, &WvDataManager::initializedChanged, [&](bool on) {
            if (on && counting) {
                end = Clock::now();
                counting = false;
            }
        });
        const auto count = QObject::connect(&manager.application(), &WvNetApplication::newData,
                                            [&](QByteArray& data, WvNetApplication::eSID sid) {
                                                if (counting)
                                                    records += forEachRecord(data, sid, [](quint32, const QByteArray&) {});
                                            });
        manager.ulx_changeModel(3, true, QString(), QString(), false);
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 30000 && end == Clock::time_point{})
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(first);
        QObject::disconnect(done);
        QObject::disconnect(count);
        if (end == Clock::time_point{}) {
            std::printf("first synchronisation (24 faders, offline): did not end within 30 s\n");
            return 0;
        }
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        if (round > 0) { // the first round warms the caches
            totalMs += ms;
            totalRecords += records;
        }
        manager.ulx_disconnect(false);
    }
    const int measured = kRounds - 1;
    std::printf("first synchronisation (24 faders, offline, 0xF101 to 0xA001) %8.1f ms, %ld records, %6.2f us per "
                "applied record (%d rounds)\n",
                totalMs / measured, totalRecords / measured, totalMs * 1000.0 / double(totalRecords), measured);
    return 0;
}
