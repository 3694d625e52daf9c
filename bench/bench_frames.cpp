// What the running editor takes to show a change, measured to the next frame of
// the window: a screen switch to every view type (and back home), and the 100 ms
// meter tick with a new meter packet on the busiest screens. The editor is the
// whole application after an offline 24-fader start, in a child process.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMetaEnum>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/startup.h"
#include "benchoffline.h"
#include "data/wvdatamanager.h"
#include "view/wvviewmanager.h"

namespace {
double percentile(std::vector<double> samples, double p)
{
    if (samples.empty())
        return -1;
    std::sort(samples.begin(), samples.end());
    const size_t i = std::min(samples.size() - 1, size_t(p * double(samples.size() - 1) + 0.5));
    return samples[i];
}

// A full meter packet (708 bytes) whose levels all differ between the two patterns.
QByteArray meterPacket(int level)
{
    QByteArray p(708, '\0');
    p[0] = char(0x07);
    p[283] = char(0x07);
    for (int offset = 1; offset + 1 < p.size(); offset += 2) {
        if (offset == 283 || offset == 248 || offset == 250)
            continue;
        p[offset] = char(level & 0xFF);
        p[offset + 1] = char(level >> 8);
    }
    return p;
}

// Runs the change and the events it posted, then renders the window's next frame
// at once (the offscreen platform draws no frames of its own); the time in ms.
struct FrameWatch
{
    QQuickWindow* window = nullptr;
    template <typename F>
    double measure(F change)
    {
        QElapsedTimer clock;
        clock.start();
        change();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const QImage frame = window->grabWindow();
        return frame.isNull() ? -1 : clock.nsecsElapsed() / 1e6;
    }
};

void report(const char* what, const std::vector<double>& ms, double goalMs)
{
    const double p50 = percentile(ms, 0.5);
    const double p95 = percentile(ms, 0.95);
    std::printf("%s: p50 %.1f ms, p95 %.1f ms (%zu samples); goal p95 <= %.0f ms; ratio %.2f\n", what, p50, p95,
                ms.size(), goalMs, p95 / goalMs);
}

void measureAll(QQuickWindow* win)
{
    FrameWatch watch;
    watch.window = win;
    WvViewManager* views = g_dataManager->viewManager();
    const QMetaEnum names = QMetaEnum::fromType<WvViewManager::ViewType>();

    // Screen switch: every view type from home, then home again.
    std::vector<double> switches;
    std::vector<double> homes;
    double slowest = -1;
    int slowestView = -1;
    int noFrame = 0;
    for (int round = 0; round < 1; ++round) {
        for (int v = 1; v < WvViewManager::KViewNum; ++v) {
            const double ms = watch.measure([&] { views->changeView(v, 0, QList<QVariant>(), false); });
            if (ms < 0) {
                ++noFrame;
            } else {
                switches.push_back(ms);
                if (ms > slowest) {
                    slowest = ms;
                    slowestView = v;
                }
            }
            const double back = watch.measure([&] { views->resetHome(0); });
            if (back >= 0)
                homes.push_back(back);
        }
    }
    report("screen switch, every view type to its next frame", switches, 100);
    report("screen switch, back to home to its next frame", homes, 100);
    std::printf("screen switch slowest: %s %.1f ms; %d switches showed no new frame\n",
                names.valueToKey(slowestView) ? names.valueToKey(slowestView) : "?", slowest, noFrame);

    // Meters: a new packet and the 100 ms tick, on the busiest screens.
    const QByteArray packets[2] = {meterPacket(0x2000), meterPacket(0x6000)};
    const int screens[] = {WvViewManager::KMainView, WvViewManager::KMeterView};
    for (int screen : screens) {
        if (screen == WvViewManager::KMainView)
            views->resetHome(0);
        else
            views->changeView(screen, 0, QList<QVariant>(), false);
        QTest::qWait(300);
        std::vector<double> ticks;
        std::vector<double> work;
        for (int i = 0; i < 60; ++i) {
            double workMs = 0;
            const double ms = watch.measure([&] {
                QElapsedTimer w;
                w.start();
                g_dataManager->noteMeterPacketArrived();
                g_dataManager->decodeMeterPacket(packets[i & 1]);
                g_dataManager->uiTimer_100msec_tick(1);
                workMs = w.nsecsElapsed() / 1e6;
            });
            if (ms >= 0) {
                ticks.push_back(ms);
                work.push_back(workMs);
            }
        }
        const QByteArray label = QByteArray("meters, 100 ms tick with a new packet on ")
            + (names.valueToKey(screen) ? names.valueToKey(screen) : "?") + ", to its next frame";
        report(label.constData(), ticks, 16.7);
        std::printf("meters on %s: the tick's own work p50 %.2f ms\n", names.valueToKey(screen),
                    percentile(work, 0.5));
    }
    std::fflush(stdout);
}

void startAndMeasure()
{
    QTimer::singleShot(0, [] {
        QQuickWindow* win = nullptr;
        if (startOfflineEditor(win))
            measureAll(win);
        else
            std::printf("frames: the offline start did not finish\n");
        if (g_dataManager)
            QMetaObject::invokeMethod(g_dataManager, "releaseDoubleBoot");
        std::fflush(stdout);
        std::_Exit(0);
    });
}

bool isChild = false;

void startChild()
{
    if (isChild)
        startAndMeasure();
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        isChild = true;
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                std::fprintf(stderr, "%s\n", qPrintable(msg));
        });
        int appArgc = 1;
        return runApplication(appArgc, argv);
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    QProcess child;
    child.setProcessEnvironment(childEnvironment(home.path()));
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
    child.waitForFinished(300000);
    return 0;
}
