#pragma once

// Set-up shared by the benchmarks that time QML scenes in an offscreen window:
// compiled afresh every run, no log on the terminal, the scene made from QML text.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QTextStream>

#include <memory>
#include <vector>

#include "benchmedian.h"

// Before the application object: offscreen, and no disk cache so every run compiles.
inline void useOffscreenScene()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
}

// The numbers only: QML warnings and log lines stay off the terminal.
inline void quietScene()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// An engine, a shown window of the given size and the component of the QML text.
struct BenchScene {
    BenchScene(const char* qml, const QString& url, QSize size)
    {
        window.resize(size);
        window.show();
        component.setData(qml, QUrl(url));
    }

    // A new scene placed in the window; null, with the error on `out` naming
    // `what`, when it did not load.
    std::unique_ptr<QQuickItem> place(QTextStream& out, const char* what)
    {
        std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
        if (!scene)
            out << what << " did not load: " << component.errorString() << "\n";
        else
            scene->setParentItem(window.contentItem());
        return scene;
    }

    // Builds the scene `rounds` times up to its first processed events, the last
    // one kept in `scene`; the build times in microseconds, none when it did not load.
    std::vector<double> timeBuilds(int rounds, QTextStream& out, const char* what, std::unique_ptr<QQuickItem>& scene)
    {
        std::vector<double> builds;
        for (int i = 0; i < rounds; ++i) {
            scene.reset();
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            scene = place(out, what);
            if (!scene)
                return {};
            QCoreApplication::processEvents();
            builds.push_back(timer.nsecsElapsed() / 1000.0);
        }
        return builds;
    }

    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component{&engine};
};
