#pragma once

// Benchmarks that measure inside the running editor start it as a user does.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

#include "app/processobjects.h"
#include "benchcallgrind.h"
#include "benchsupport.h"
#include "data/wvdatamanager.h"

// Presses the 24-fader offline button once the connection screen is up and runs
// the event loop until the editor is initialized and its screens have settled.
// False when the screen did not come up or the start did not finish in 30 s.
inline bool startOfflineEditor(QQuickWindow*& win, const QString& buttonName = QStringLiteral("offline24"))
{
    QQuickItem* button = waitForButton(win, buttonName);
    if (!button || !g_dataManager)
        return false;
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centre);
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < benchWaitMs() && !g_dataManager->property("initialized").toBool())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qWait(500); // let the screens settle
    return g_dataManager->property("initialized").toBool();
}

// ---- a benchmark measured inside the offline editor, in a child process with
// its own HOME: main() returns runOfflineBenchmark(argc, argv), and a startup
// function of the benchmark calls startOfflineMeasure(name, measure).
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/startup.h"

inline bool& offlineBenchIsChild()
{
    static bool child = false;
    return child;
}

inline double percentileOf(std::vector<double> samples, double p)
{
    if (samples.empty())
        return -1;
    std::sort(samples.begin(), samples.end());
    const size_t i = std::min(samples.size() - 1, size_t(p * double(samples.size() - 1) + 0.5));
    return samples[i];
}

// One figure: median and p95 of the samples against a goal for p95.
inline void reportPercentiles(const char* what, const std::vector<double>& ms, double goalMs)
{
    const double p50 = percentileOf(ms, 0.5);
    const double p95 = percentileOf(ms, 0.95);
    std::printf("%s: p50 %.2f ms, p95 %.2f ms (%zu samples); goal p95 <= %.0f ms; ratio %.2f\n", what, p50, p95,
                ms.size(), goalMs, p95 / goalMs);
}

inline void startOfflineMeasure(const char* name, void (*measure)(QQuickWindow*))
{
    if (!offlineBenchIsChild())
        return;
    QTimer::singleShot(0, [name, measure] {
        QQuickWindow* win = nullptr;
        if (startOfflineEditor(win))
            measure(win);
        else
            std::printf("%s: the offline start did not finish\n", name);
        if (g_dataManager)
            QMetaObject::invokeMethod(g_dataManager, "releaseDoubleBoot");
        std::fflush(stdout);
        std::_Exit(0);
    });
}

// The offline button a child presses: the parent names it per child.
inline QString offlineBenchButton()
{
    return qEnvironmentVariable("AURIVOX_BENCH_BUTTON", QStringLiteral("offline24"));
}

// One child per button (one process per model), each with its own HOME.
inline int runOfflineBenchmark(int argc, char** argv, const QStringList& buttons = {QStringLiteral("offline24")})
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        offlineBenchIsChild() = true;
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                std::fprintf(stderr, "%s\n", qPrintable(msg));
        });
        int appArgc = 1;
        return runApplication(appArgc, argv);
    }
    QCoreApplication app(argc, argv);
    for (const QString& button : buttons) {
        QTemporaryDir home;
        QProcess child;
        QProcessEnvironment env = childEnvironment(home.path());
        env.insert(QStringLiteral("AURIVOX_BENCH_BUTTON"), button);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
        child.waitForFinished(300000);
    }
    return 0;
}
// ---- end of the offline benchmark runner
