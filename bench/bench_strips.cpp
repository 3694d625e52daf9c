// The fader strips in the running editor (offline 24-fader start, in a child
// process): creating the row of eight strips, rebinding it after a layer change,
// and the time from a knob move to the module's faderLevelChanged.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchoffline.h"
#include "data/wvdatamanager.h"
#include "model/wvmodule.h"

namespace {
void measureAll(QQuickWindow* win)
{
    QQuickItem* loader = findItem(win->contentItem(), QStringLiteral("small_fader_loader"));
    if (!loader) {
        std::printf("strips: no strip row in the window\n");
        return;
    }
    // Creation: the loader's row from nothing to its next frame.
    std::vector<double> creations;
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
            creations.push_back(clock.nsecsElapsed() / 1e6);
    }
    CALLGRIND_DUMP_STATS;
    reportPercentiles("strips, creating the row of eight to its next frame", creations, 50);

    // Layer change: the row takes the modules of another block.
    const QList<int> first = g_dataManager->blockIndexes();
    QList<int> second = first;
    const int screens = std::max(1, int(first.size()));
    for (int& b : second)
        b += screens;
    std::vector<double> rebinds;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer clock;
        clock.start();
        g_dataManager->updatePages(i % 2 ? first : second);
        QCoreApplication::processEvents();
        if (!win->grabWindow().isNull())
            rebinds.push_back(clock.nsecsElapsed() / 1e6);
    }
    g_dataManager->updatePages(first);
    QTest::qWait(200);
    reportPercentiles("strips, rebinding the row after a layer change to its next frame", rebinds, 50);

    // Knob move: a synthetic drag of strip 0's knob, each move to faderLevelChanged.
    QQuickItem* knob = findItem(loader, QStringLiteral("knobDragArea"));
    auto* module = qobject_cast<WvModule*>(g_dataManager->getModule(0));
    if (!knob || !module) {
        std::printf("strips: no knob or module for the drag\n");
        return;
    }
    QElapsedTimer clock;
    std::vector<double> moves;
    const QMetaObject::Connection c = QObject::connect(module, &WvModule::faderLevelChanged, [&] {
        if (clock.isValid())
            moves.push_back(clock.nsecsElapsed() / 1e6);
        clock.invalidate();
    });
    for (int round = 0; round < 10; ++round) {
        const QPoint start = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)).toPoint();
        QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, start);
        for (int i = 1; i <= 20; ++i) {
            const int dy = (round % 2 ? 1 : -1) * 3 * i;
            clock.start();
            QTest::mouseMove(win, start + QPoint(0, dy));
        }
        QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, (round % 2 ? 60 : -60)));
        QCoreApplication::processEvents();
    }
    QObject::disconnect(c);
    reportPercentiles("strips, knob move to faderLevelChanged", moves, 5);
}

void startChild()
{
    startOfflineMeasure("strips", measureAll);
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    return runOfflineBenchmark(argc, argv);
}
