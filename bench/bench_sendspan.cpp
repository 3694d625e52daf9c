// The home strips' sends and pan in the running editor (offline 24-fader start,
// in a child process): a four-send page change with every page's rows rebound,
// the all-sends view on and off, and a pan drag step to the new pan drawn.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <functional>
#include <vector>

#include "benchoffline.h"
#include "data/wvdatamanager.h"

namespace {
double toNextFrame(QQuickWindow* win, const std::function<void()>& change)
{
    QElapsedTimer clock;
    clock.start();
    change();
    QCoreApplication::processEvents();
    return win->grabWindow().isNull() ? -1 : clock.nsecsElapsed() / 1e6;
}

void measureAll(QQuickWindow* win)
{
    std::vector<double> pages;
    for (int i = 0; i < 30; ++i)
        pages.push_back(toNextFrame(win, [i] { g_dataManager->setProperty("selectedSends4xBlocksIndex", i % 7); }));
    g_dataManager->setProperty("selectedSends4xBlocksIndex", 0);
    reportPercentiles("sends, four-send page change to its next frame", pages, 50);

    std::vector<double> toggles;
    for (int i = 0; i < 30; ++i)
        toggles.push_back(toNextFrame(win, [i] { g_dataManager->setProperty("showSendAll", i % 2 == 0); }));
    g_dataManager->setProperty("showSendAll", false);
    reportPercentiles("sends, all-sends view on or off to its next frame", toggles, 50);

    QQuickItem* pan = findItem(win->contentItem(), QStringLiteral("panTouch"));
    if (!pan) {
        std::printf("sendspan: no pan section in the window\n");
        return;
    }
    const QPoint start = pan->mapToScene(QPointF(pan->width() / 2, pan->height() / 2)).toPoint();
    std::vector<double> steps;
    for (int round = 0; round < 10; ++round) {
        QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, start);
        const int dir = round % 2 ? -1 : 1;
        for (int i = 1; i <= 4; ++i)
            steps.push_back(toNextFrame(win, [&] { QTest::mouseMove(win, start + QPoint(dir * 25 * i, 0)); }));
        QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, start + QPoint(dir * 100, 0));
        QCoreApplication::processEvents();
    }
    reportPercentiles("pan, a drag step to its next frame", steps, 20);
}

void startChild()
{
    startOfflineMeasure("sendspan", measureAll);
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    return runOfflineBenchmark(argc, argv);
}
