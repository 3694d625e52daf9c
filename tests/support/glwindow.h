#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

// Pixel checks of custom geometry need the OpenGL scene graph. Under the
// OpenGL test entry (aurivox_gl_test sets AURIVOX_REQUIRE_GL) a window without
// it is a failure of the set-up; in the headless runs it is the expected
// backend, and the check is skipped.
#define AURIVOX_SKIP_UNLESS_GL(window)                                                                       \
    do {                                                                                                     \
        if ((window)->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL) {                  \
            if (qEnvironmentVariableIsSet("AURIVOX_REQUIRE_GL"))                                             \
                QFAIL("the OpenGL test entry got another scene graph backend");                              \
            QSKIP("only the OpenGL scene graph draws custom geometry");                                      \
        }                                                                                                    \
    } while (false)

// One pixel of a fresh grab, in item coordinates.
inline QColor grabbedPixel(QQuickWindow* window, int x, int y)
{
    const QImage image = window->grabWindow();
    return QColor(image.pixel(qRound(x * image.devicePixelRatio()), qRound(y * image.devicePixelRatio())));
}

// Loads a window from QML text and waits until it is shown; null when the text
// gives no window or the window is never exposed.
inline QQuickWindow* exposedWindow(QQmlApplicationEngine& engine, const char* qml)
{
    engine.loadData(qml);
    if (engine.rootObjects().size() != 1)
        return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}
