// Model initialisation of the 24-fader model: every object, the wiring and the
// first reads queued. Shown, not asserted.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include "data/wvdatamanager.h"

namespace {
void stopSaver(WvDataManager* manager)
{
    manager->fileSaveThread()->quit();
    manager->fileSaveThread()->wait();
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir home; // never the user's own
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(msg));
    });

    constexpr int kRuns = 7;
    QList<qint64> construction;
    QList<qint64> initOnly;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto* manager = new WvDataManager(3, nullptr); // construction runs one init
        construction.append(timer.nsecsElapsed());
        stopSaver(manager);

        // A second init on the same object: the objects of the first stay, so
        // this is the initialisation alone.
        timer.restart();
        manager->init();
        initOnly.append(timer.nsecsElapsed());
        stopSaver(manager);
        delete manager;
    }
    std::sort(construction.begin(), construction.end());
    std::sort(initOnly.begin(), initOnly.end());
    printf("construction with init, 24-fader: median %.2f ms (min %.2f)\n", construction[kRuns / 2] / 1e6,
           construction.first() / 1e6);
    printf("init alone, 24-fader:             median %.2f ms (min %.2f)\n", initOnly[kRuns / 2] / 1e6,
           initOnly.first() / 1e6);
    return 0;
}
