#pragma once

// Small helpers of the benchmarks that run the whole application.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include "app/processobjects.h"
#include "benchmedian.h"

#include <algorithm>
#include <vector>

// Repeater delegates are only reachable through the item tree.
inline QQuickItem* findItem(QQuickItem* from, const QString& name)
{
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* hit = findItem(child, name))
            return hit;
    }
    return nullptr;
}

// Runs the event loop until the application's window shows the named button
// (at most 10 s), as a user waits for the connection screen; null when it did not.
inline QQuickItem* waitForButton(QQuickWindow*& win, const QString& name)
{
    QQuickItem* button = nullptr;
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 10000 && !button) {
        win = g_engine && !g_engine->rootObjects().isEmpty()
            ? qobject_cast<QQuickWindow*>(g_engine->rootObjects().first())
            : nullptr;
        button = win ? findItem(win->contentItem(), name) : nullptr;
        if (button && (!win->isExposed() || button->width() <= 0))
            button = nullptr;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return button;
}

// The environment of a child run with its own HOME.
inline QProcessEnvironment childEnvironment(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    return env;
}

// Ends a run as the shell does, letting the next run take the single-instance
// guard again; exits with 1 when no window came up.
inline void endRun(QQuickWindow* win)
{
    QObject* manager = g_engine ? g_engine->rootContext()->contextProperty(QStringLiteral("manager")).value<QObject*>()
                                : nullptr;
    if (manager)
        QMetaObject::invokeMethod(manager, "releaseDoubleBoot");
    if (win)
        QMetaObject::invokeMethod(win, "g_func_terminating");
    else
        QCoreApplication::exit(1);
}
