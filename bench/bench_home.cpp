// The home screen in the running offline editor, one child process per model:
// offline button to the shown page's row and to every page's row; a layer-key
// press to the new page drawn; and the 100 ms meter tick on the home strips with
// the simulator's full packets (decode, hold step, bindings and the frame they
// cause; GUI-thread CPU time). Shown, never asserted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <vector>

#include "benchcallgrind.h"
#include "benchmeterpacket.h"
#include "benchoffline.h"
#include "data/wvdatamanager.h"
#include "surface/wvmetermanager.h"

namespace {

QVariant eval(QQuickWindow* win, const QString& code)
{
    QQmlExpression e(qmlContext(win), win, code);
    const QVariant v = e.evaluate();
    if (e.hasError())
        std::printf("home: %s: %s\n", qPrintable(code), qPrintable(e.error().toString()));
    return v;
}

// The strip row a home page has loaded, or null while it has none.
QObject* pageRow(QQuickItem* repeater, int page)
{
    QQuickItem* host = nullptr;
    QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, host), Q_ARG(int, page));
    QQuickItem* loader = findItem(findItem(host, QStringLiteral("mainview")), QStringLiteral("homeBlockLoader"));
    return loader ? loader->property("item").value<QObject*>() : nullptr;
}

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void measureStart(QQuickWindow*& win, const QString& model)
{
    QQuickItem* button = waitForButton(win, model);
    if (!button || !g_dataManager) {
        std::printf("home %s: no connection screen\n", qPrintable(model));
        return;
    }
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centre);
    double shown = -1;
    double all = -1;
    while (clock.elapsed() < benchWaitMs() && all < 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QQuickItem* repeater = findItem(win->contentItem(), QStringLiteral("mainViewRepeater"));
        if (!repeater)
            continue;
        if (shown < 0 && pageRow(repeater, 0))
            shown = clock.nsecsElapsed() / 1e6;
        const int pages = repeater->property("count").toInt();
        int loaded = 0;
        for (int p = 0; p < pages; ++p)
            loaded += pageRow(repeater, p) ? 1 : 0;
        if (pages > 0 && loaded == pages)
            all = clock.nsecsElapsed() / 1e6;
    }
    std::printf("home %s: offline button to the shown page's strip row %.1f ms, to every page's row %.1f ms\n",
                qPrintable(model), shown, all);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < benchWaitMs() && !g_dataManager->property("initialized").toBool())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qWait(500);
}

void measureLayerSwitch(QQuickWindow* win, const QString& model)
{
    // The first key of the first two rows: two layers on screen 0.
    const int screens = eval(win, QStringLiteral("g_numScreens")).toInt();
    QQuickItem* keys[2] = {findItem(win->contentItem(), QStringLiteral("layer_key_0")),
                           findItem(win->contentItem(), QStringLiteral("layer_key_%1").arg(screens))};
    if (!keys[0] || !keys[1]) {
        std::printf("home %s: no layer keys\n", qPrintable(model));
        return;
    }
    std::vector<double> samples;
    for (int i = 0; i < 30; ++i) {
        QQuickItem* key = keys[(i + 1) % 2];
        const QPoint centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centre);
        QCoreApplication::processEvents();
        if (!win->grabWindow().isNull())
            samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    const QString what = QStringLiteral("home %1: layer key to the new page drawn").arg(model);
    reportPercentiles(qPrintable(what), samples, 50);
}

void measureMeterTick(QQuickWindow* win, const QString& model)
{
    WvMeterManager* meters = g_dataManager->meterManager();
    if (!meters)
        return;
    const QByteArray packets[2] = {meterPacketPattern(0x2000), meterPacketPattern(0x6000)};
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int i = 0; i < 600; ++i) {
        QElapsedTimer clock;
        clock.start();
        const double before = threadCpuMs();
        g_dataManager->noteMeterPacketArrived();
        g_dataManager->decodeMeterPacket(packets[i & 1]);
        meters->updateData();
        QCoreApplication::processEvents();
        if (win->grabWindow().isNull())
            continue;
        cpu.push_back(threadCpuMs() - before);
        wall.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("home %s: 100 ms meter tick with full packets (decode, hold step, bindings, frame), GUI-thread CPU "
                "p50 %.2f ms, p99 %.2f ms; wall p50 %.2f ms, p99 %.2f ms (%zu ticks); goal well under 2 ms CPU\n",
                qPrintable(model), percentileOf(cpu, 0.5), percentileOf(cpu, 0.99), percentileOf(wall, 0.5),
                percentileOf(wall, 0.99), cpu.size());
}

// The shown page's strip row built again from nothing to its next frame (under
// callgrind only the builds count).
void measureRowCreation(QQuickWindow* win, const QString& model)
{
    QQuickItem* repeater = findItem(win->contentItem(), QStringLiteral("mainViewRepeater"));
    QQuickItem* host = nullptr;
    if (repeater)
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, host), Q_ARG(int, 0));
    QQuickItem* loader = findItem(findItem(host, QStringLiteral("mainview")), QStringLiteral("homeBlockLoader"));
    if (!loader) {
        std::printf("home %s: no strip row on the shown page\n", qPrintable(model));
        return;
    }
    std::vector<double> samples;
    for (int i = 0; i < 20; ++i) {
        loader->setProperty("active", false);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        CALLGRIND_START_INSTRUMENTATION;
        loader->setProperty("active", true);
        QCoreApplication::processEvents();
        CALLGRIND_STOP_INSTRUMENTATION;
        if (!win->grabWindow().isNull())
            samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    CALLGRIND_DUMP_STATS;
    const QString what = QStringLiteral("home %1: building the shown page's strip row to its next frame").arg(model);
    reportPercentiles(qPrintable(what), samples, 50);
}

void startChild()
{
    if (!offlineBenchIsChild())
        return;
    QTimer::singleShot(0, [] {
        const QString model = offlineBenchButton();
        QQuickWindow* win = nullptr;
        measureStart(win, model);
        if (win && g_dataManager && g_dataManager->property("initialized").toBool()) {
            measureRowCreation(win, model);
            measureLayerSwitch(win, model);
            measureMeterTick(win, model);
        }
        if (g_dataManager)
            QMetaObject::invokeMethod(g_dataManager, "releaseDoubleBoot");
        std::fflush(stdout);
        std::_Exit(0);
    });
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    return runOfflineBenchmark(argc, argv, {QStringLiteral("offline16"), QStringLiteral("offline24")});
}
