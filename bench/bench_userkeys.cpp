// updateUserKeyLedAll over 82 keys, each assigned a function whose LED the data
// manager keeps (time per refresh and writes per refresh), and one press and
// release of a remote Talkback key in the offline editor with the simulator's
// answers drained. Prints the median time per call.
#include "benchquiet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/processobjects.h"
#include "app/zatta.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/znetdatalink.h"
#include "settings/wvuserdefinedcontrols.h"
#include "sim/zhardsim.h"

namespace {
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    silenceLog();
    showWarningsOnly();
    QGuiApplication app(argc, argv);
    setGlobalLoadSetting(new WvLoadSetting(&app));
    g_hardsim = new ZHardSim(&app);
    if (!Zatta::instance())
        new Zatta(&app);
    WvDataManager manager(3, nullptr);
    manager.link()->setOffline(true);
    WvUserDefinedControls* controls = manager.userDefinedControls();

    // Snapshot, library, MTR undo, AFV, auto mixer, Screen and input-source keys in turn.
    const QList<QPair<int, QList<int>>> functions{
        {1, {1, 3, 1}}, {1, {4, 3, 9}}, {23, {3, 3, 9}}, {14, {10, 3, 9}},
        {8, {2, 5, 0}}, {7, {0, 0, 0}}, {21, {0, 16, 0}}, {15, {3, 2, 5}},
    };
    for (int key = 0; key < WvUserDefinedControls::kUserKeyCount; ++key) {
        const auto& f = functions.at(key % functions.size());
        controls->setUserKeyColor(key, key % 8);
        controls->setUserKeyAssign(key, f.first, f.second);
    }

    int written = 0;
    QObject::connect(&manager.application(), &WvNetApplication::sendToMB0, &app, [&written] { ++written; });
    QCoreApplication::processEvents();

    constexpr int kRounds = 200;
    written = 0;
    manager.updateUserKeyLedAll();
    const int writesPerRefresh = written;
    const double refresh = medianMicros(kRounds, [&](int) { manager.updateUserKeyLedAll(); });
    std::printf("updateUserKeyLedAll, 82 keys          %8.1f us median (%d rounds), %d writes per refresh\n",
                refresh, kRounds, writesPerRefresh);

    controls->setUserKeyAssign(0, 5, {0, 1, 0});
    const double press = medianMicros(kRounds, [&](int) {
        manager.hardsim_userkey_offline(0, 1);
        manager.hardsim_userkey_offline(0, 0);
        manager.uiTimer_50msec_tick();
        QCoreApplication::processEvents();
    });
    std::printf("offline Talkback key press + release  %8.1f us median (%d rounds)\n", press, kRounds);
    return 0;
}
