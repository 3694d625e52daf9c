// Offline start as the user sees it: press an offline-editor button on the
// connection screen, wait until the data manager reports initialized. Each run
// is a child process; per model the first run (empty QML cache) is reported
// apart from the median of the others. Then the peak memory of the 24-fader
// editor 10 s after its start, beside a bare window's.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <QTimer>

#include "app/processobjects.h"
#include "benchsupport.h"
#include "app/startup.h"
#include "data/wvdatamanager.h"

#include "benchcallgrind.h"

namespace {
QString button;
double elapsedMs = -1;
bool holdForMemory = false;
bool followPages = false;
QString pagesLine;

// Peak resident memory of this process in KiB, -1 when unknown.
long peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

QQuickWindow* window()
{
    if (!g_engine || g_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(g_engine->rootObjects().first());
}

// Home pages of `repeater` whose rows are not built yet.
int pagesWaiting(QQuickItem* repeater)
{
    int waiting = 0;
    const int count = repeater->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem* page = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, page), Q_ARG(int, i));
        QQuickItem* loader = page ? findItem(page, QStringLiteral("homeBlockLoader")) : nullptr;
        waiting += loader && loader->property("status").toInt() == 1 ? 0 : 1; // 1: Loader.Ready
    }
    return waiting;
}

// After the start: the hidden home pages built in the background, as turns of
// the event loop; the longest turn is the longest a frame could wait.
QString followHiddenPages(QQuickWindow* win)
{
    QQuickItem* repeater = win ? findItem(win->contentItem(), QStringLiteral("mainViewRepeater")) : nullptr;
    if (!repeater)
        return QString();
    const int waiting = pagesWaiting(repeater);
    QElapsedTimer total;
    QElapsedTimer turn;
    double longest = 0;
    callgrindGroupBegin();
    const double ms = callgrindCollect([&] {
        total.start();
        while (pagesWaiting(repeater) > 0 && total.elapsed() < benchWaitMs()) {
            turn.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, turn.nsecsElapsed() / 1e6);
        }
        return total.nsecsElapsed() / 1e6;
    });
    callgrindGroupEnd("hidden home pages");
    return QStringLiteral("pages %1 %2 %3").arg(waiting).arg(ms, 0, 'f', 1).arg(longest, 0, 'f', 1);
}

void pressAndMeasure()
{
    QTimer::singleShot(0, [] {
        // Wait until the connection screen is up, as a user would.
        QQuickWindow* win = nullptr;
        QQuickItem* item = nullptr;
        QElapsedTimer ready;
        ready.start();
        while (ready.elapsed() < 10000 && !item) {
            win = window();
            item = win ? findItem(win->contentItem(), button) : nullptr;
            if (!item || !win->isExposed() || item->width() <= 0)
                item = nullptr;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (item && g_dataManager) {
            const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            // Under callgrind: the instructions from the press to initialized.
            callgrindGroupBegin();
            callgrindCollect([&] {
                QElapsedTimer timer;
                timer.start();
                QTest::mouseMove(win, centre);
                QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, centre);
                QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, centre, 20);
                const qint64 limit = benchWaitMs();
                while (timer.elapsed() < limit) {
                    if (g_dataManager && g_dataManager->property("initialized").toBool()) {
                        elapsedMs = timer.nsecsElapsed() / 1e6;
                        break;
                    }
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                }
            });
            callgrindGroupEnd(elapsedMs >= 0 ? "offline start" : nullptr);
        }
        if (followPages && elapsedMs >= 0)
            pagesLine = followHiddenPages(win);
        if (holdForMemory) {
            QTest::qWait(10000);
            std::printf("peak %ld\n", peakRssKiB());
            std::fflush(stdout);
        }
        endRun(win);
    });
}
Q_COREAPP_STARTUP_FUNCTION(pressAndMeasure)
// One run in a child process with a fresh HOME; the QML cache folder is shared
// so that only a model's first run compiles the QML. -1 when it did not finish.
double runOnce(const char* argv0, const QString& model, const QString& cacheDir)
{
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment env = childEnvironment(home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheDir);
    env.remove(QStringLiteral("QML_DISABLE_DISK_CACHE"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(argv0), {model});
    child.waitForFinished(120000);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(model.toLatin1() + ": ") && line.endsWith(" ms to initialized"))
            return line.mid(model.size() + 2).split(' ').first().toDouble();
    }
    return -1;
}
} // namespace

int main(int argc, char** argv)
{
    QTextStream out(stdout);
    if (argc > 1 && qstrcmp(argv[1], "--bare-memory") == 0) {
        QGuiApplication app(argc, argv);
        QQmlApplicationEngine engine;
        engine.loadData("import QtQuick\nimport QtQuick.Window\nWindow { width: 1024; height: 748; visible: true;"
                        " Rectangle { anchors.centerIn: parent; width: 200; height: 100; color: \"white\" } }");
        QTimer::singleShot(10000, &app, &QCoreApplication::quit);
        app.exec();
        std::printf("peak %ld\n", peakRssKiB());
        return 0;
    }
    if (argc > 1) {
        // One model per process: Qt's animation timer does not survive a
        // second application object.
        button = QString::fromLocal8Bit(argv[1]);
        holdForMemory = argc > 2 && qstrcmp(argv[2], "--memory") == 0;
        followPages = argc > 2 && qstrcmp(argv[2], "--pages") == 0;
        elapsedMs = -1;
        int appArgc = 1;
        runApplication(appArgc, argv);
        if (elapsedMs < 0)
            out << button << ": did not reach initialized within 30 s\n";
        else
            out << button << ": " << QString::number(elapsedMs, 'f', 1) << " ms to initialized\n";
        if (!pagesLine.isEmpty())
            out << pagesLine << "\n";
        return 0;
    }
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    const double goal = platform == QLatin1String("offscreen") ? 200 : 300;
    const int runs = 6;
    for (const char* name : {"offline16", "offline16dp", "offline24", "offline24dp"}) {
        const QString model = QString::fromLatin1(name);
        QTemporaryDir cache;
        const double first = runOnce(argv[0], model, cache.path());
        std::vector<double> warm;
        for (int i = 1; i < runs; ++i)
            warm.push_back(runOnce(argv[0], model, cache.path()));
        const double m = median(warm);
        out << "offline start " << name << " (" << platform << "), button to initialized, median of " << runs - 1
            << " warm runs: " << QString::number(m, 'f', 1) << " ms; goal <= " << goal << " ms; ratio "
            << QString::number(m / goal, 'f', 2) << "\n";
        out << "offline start " << name << " (" << platform << "), first run, empty QML cache: "
            << QString::number(first, 'f', 1) << " ms; goal <= " << goal << " ms; ratio "
            << QString::number(first / goal, 'f', 2) << "\n";
        out.flush();
    }
    // The hidden home pages built after the 24-fader start: how long until all
    // are there and the longest turn of the event loop meanwhile.
    {
        std::vector<double> totals;
        std::vector<double> longest;
        int pages = 0;
        for (int i = 0; i < 3; ++i) {
            QTemporaryDir home;
            QProcess child;
            child.setProcessEnvironment(childEnvironment(home.path()));
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("offline24"), QStringLiteral("--pages")});
            child.waitForFinished(120000);
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> f = line.split(' ');
                if (f.size() == 4 && f.at(0) == "pages") {
                    pages = f.at(1).toInt();
                    totals.push_back(f.at(2).toDouble());
                    longest.push_back(f.at(3).toDouble());
                }
            }
        }
        if (!totals.empty()) {
            const double perPage = pages > 0 ? median(totals) / pages : 0;
            out << "hidden home pages after the offline 24-fader start (" << platform << "): " << pages
                << " built in " << QString::number(median(totals), 'f', 1) << " ms (median of " << totals.size()
                << "), " << QString::number(perPage, 'f', 1) << " ms per page; longest turn of the event loop "
                << QString::number(median(longest), 'f', 1) << " ms; no goal set\n";
            out.flush();
        }
    }
    // Peak memory 10 s after the 24-fader start, beside a bare window's.
    auto peak = [&argv](const QStringList& args) {
        QTemporaryDir home;
        QProcess child;
        child.setProcessEnvironment(childEnvironment(home.path()));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QString::fromLocal8Bit(argv[0]), args);
        child.waitForFinished(120000);
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("peak "))
                return line.mid(5).toLong();
        }
        return -1L;
    };
    const long bareKiB = peak({QStringLiteral("--bare-memory")});
    const long editorKiB = peak({QStringLiteral("offline24"), QStringLiteral("--memory")});
    out << "peak memory (VmHWM) 10 s after the offline 24-fader start (" << platform << "): " << editorKiB / 1024
        << " MiB; bare window " << bareKiB / 1024 << " MiB; no goal set; ratio "
        << QString::number(bareKiB > 0 ? double(editorKiB) / bareKiB : 0, 'f', 2) << "\n";
    return 0;
}
