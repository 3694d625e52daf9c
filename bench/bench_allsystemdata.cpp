// All-system-data packages of the 24-fader model with 128 user snapshots and
// 128 entries in every other library folder: time of the save, of the load
// (unpack, image, library reload) and the package size; then the file list of
// a folder of 100 packages.
#include "benchquiet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "library/wvfileio.h"
#include "sim/zhardsim.h"
#include "viewmodels/setup/wvallsystemdataviewmodel.h"

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    silenceLog();
    QGuiApplication app(argc, argv);
    g_hardsim = new ZHardSim(&app);
    WvDataManager manager(3, nullptr);
    manager.ulx_changeModel(3, true, QString(), QString(), false);
    WvAllSystemDataViewModel* model = manager.allSystemDataViewModel();
    if (!model) {
        std::printf("all-system data: no view model\n");
        return 0;
    }

    const QString library = QDir::cleanPath(WvFileIO::rootFolder() + "UserPartition_Root/media/emmc/library");
    const QStringList types { "comp", "effect", "eq", "gate", "geq", "module_fxrtn", "module_input", "module_output",
                              "snapshot", "userdefcon" };
    for (const QString& t : types) {
        const QString folder = library + "/" + t + "/user01";
        QDir().mkpath(folder);
        const int size = t == "snapshot" ? 36000 : 600;
        for (int i = 1; i <= 128; ++i) {
            QFile f(folder + QString("/%1_00_Entry %1.%2").arg(i, 3, 10, QChar('0')).arg(t.left(3)));
            if (f.open(QIODevice::WriteOnly))
                f.write(QByteArray(size, char('a' + i % 26)));
        }
    }
    const QString folder = WvAllSystemDataViewModel::asdFolder();

    constexpr int kRounds = 4;
    double saveMs = 0;
    double loadMs = 0;
    QElapsedTimer timer;
    for (int round = 0; round < kRounds; ++round) {
        timer.start();
        const bool saved = model->saveAllSystemData("bench.asd7", 0, "20250305", "090703");
        const double s = timer.nsecsElapsed() / 1e6;
        timer.start();
        const bool loaded = model->loadAllSystemDataFromEmmc("bench.asd7", true);
        const double l = timer.nsecsElapsed() / 1e6;
        if (!saved || !loaded) {
            std::printf("all-system data: save %d, load %d failed\n", saved, loaded);
            return 0;
        }
        if (round > 0) { // the first round warms the caches
            saveMs += s;
            loadMs += l;
        }
    }
    const qint64 size = QFileInfo(folder + "/bench.asd7").size();
    std::printf("all-system data (24 faders, 1280 library files): save %8.1f ms, load %8.1f ms, package %lld bytes\n",
                saveMs / (kRounds - 1), loadMs / (kRounds - 1), static_cast<long long>(size));

    for (int i = 0; i < 100; ++i)
        QFile::copy(folder + "/bench.asd7", folder + QString("/copy%1.asd7").arg(i, 3, 10, QChar('0')));
    // The first listing reads every package; the next ones only what changed.
    timer.start();
    model->getCurrentFileList(0);
    std::printf("all-system data file list over %d packages, first: %8.2f ms\n", 101, timer.nsecsElapsed() / 1e6);
    timer.start();
    for (int round = 0; round < 10; ++round)
        model->getCurrentFileList(0);
    std::printf("all-system data file list over %d packages, again: %8.2f ms\n", 101, timer.nsecsElapsed() / 1e7);
    return 0;
}
