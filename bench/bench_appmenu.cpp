// The application menu in the running editor (offline 24-fader start, in a
// child process): its first opening, later openings, and the same for the
// custom-layer-name dialog, each to the next frame. Shown, never asserted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "benchoffline.h"

namespace {
// Activates the loader and waits for the frame that shows it; ms.
double openToFrame(QQuickWindow* win, QObject* loader)
{
    QElapsedTimer clock;
    clock.start();
    loader->setProperty("active", true);
    QCoreApplication::processEvents();
    return win->grabWindow().isNull() ? -1 : clock.nsecsElapsed() / 1e6;
}

void measureOpenings(QQuickWindow* win, const char* what, const std::function<QObject*()>& loaderOf, double goalMs)
{
    std::vector<double> later;
    for (int i = 0; i < 21; ++i) {
        QObject* loader = loaderOf();
        if (!loader) {
            std::printf("%s: no loader\n", what);
            return;
        }
        const double ms = openToFrame(win, loader);
        if (i == 0)
            std::printf("%s, first opening to its frame: %.2f ms; goal <= %.0f ms; ratio %.2f\n", what, ms,
                        2 * goalMs, ms / (2 * goalMs));
        else if (ms >= 0)
            later.push_back(ms);
        loader->setProperty("active", false);
        QCoreApplication::processEvents();
    }
    reportPercentiles((std::string(what) + ", later openings to their frame").c_str(), later, goalMs);
}

void measureAll(QQuickWindow* win)
{
    QQuickItem* root = win->contentItem();
    QObject* menu = findItem(root, QStringLiteral("appmenu_loader"));
    measureOpenings(win, "application menu", [menu] { return menu; }, 50);
    menu->setProperty("active", true);
    QCoreApplication::processEvents();
    measureOpenings(win, "custom layer name dialog",
                    [root] { return static_cast<QObject*>(findItem(root, QStringLiteral("customlayer_loader"))); },
                    50);
    menu->setProperty("active", false);
}

void startChild()
{
    startOfflineMeasure("appmenu", measureAll);
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    return runOfflineBenchmark(argc, argv);
}
