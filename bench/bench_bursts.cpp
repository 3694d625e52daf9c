// The offline start bursts answered by the simulator, per model: how many read
// messages leave and how long until every answer has come back. It decides how
// long the user waits after pressing "Offline Editor". Shown, not asserted.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "link/znetdatalink.h"
#include "sim/zhardsim.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir home; // never the user's own
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(msg));
    });
    g_hardsim = new ZHardSim(&app);

    constexpr int kRuns = 5;
    for (int screens : {2, 3}) {
        auto* manager = new WvDataManager(screens, nullptr);
        ZNetDataLink* link = manager->link();
        link->setOffline(true);
        link->setNumberOfScreens(screens);
        link->tcp_connect_to_host();
        WvNetApplication* net = &manager->application();
        int readMessages = 0;
        int reads = 0;
        int answers = 0;
        // Counted on the way to the link, which takes the message over.
        QObject::disconnect(net, &WvNetApplication::sendToMB0, link, &ZNetDataLink::postMB0);
        QObject::connect(net, &WvNetApplication::sendToMB0, [&readMessages, &reads, link](const QByteArray& m) {
            if (!m.isEmpty() && quint8(m.at(0)) == 0x25) {
                ++readMessages;
                reads += int(m.size() - 1) / 4;
            }
            link->postMB0(m);
        });
        QObject::connect(net, &WvNetApplication::newData, [&answers](QByteArray&, WvNetApplication::eSID sid) {
            answers += sid == WvNetApplication::KReadDataByExIdentifierRes;
        });
        QCoreApplication::processEvents();

        QList<qint64> times;
        int messagesPerRun = 0;
        int readsPerRun = 0;
        int answersPerRun = 0;
        for (int run = 0; run < kRuns; ++run) {
            manager->flushReadRequests();
            QCoreApplication::processEvents();
            readMessages = 0;
            reads = 0;
            answers = 0;
            QElapsedTimer timer;
            timer.start();
            manager->requestAllChannelData();
            manager->requestSystemSettings();
            manager->flushReadRequests();
            // The simulator answers while it is handed each message; the link
            // drains its queue from the event loop.
            do
                QCoreApplication::processEvents();
            while (g_hardsim->replyQueueLength() > 0 && timer.elapsed() < 60000);
            times.append(timer.nsecsElapsed());
            messagesPerRun = readMessages;
            readsPerRun = reads;
            answersPerRun = answers;
        }
        std::sort(times.begin(), times.end());
        printf("%d-fader start bursts: %d reads in %d messages, %d answers, median %.1f ms (min %.1f)\n",
               screens == 2 ? 16 : 24, readsPerRun, messagesPerRun, answersPerRun, times[kRuns / 2] / 1e6,
               times.first() / 1e6);
        if (manager->fileSaveThread()) {
            manager->fileSaveThread()->quit();
            manager->fileSaveThread()->wait();
        }
        delete manager;
    }
    return 0;
}
