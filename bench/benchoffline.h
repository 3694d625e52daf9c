#pragma once

// Benchmarks that measure inside the running editor start it as a user does.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

#include "app/processobjects.h"
#include "benchsupport.h"
#include "data/wvdatamanager.h"

// Presses the 24-fader offline button once the connection screen is up and runs
// the event loop until the editor is initialized and its screens have settled.
// False when the screen did not come up or the start did not finish in 30 s.
inline bool startOfflineEditor(QQuickWindow*& win)
{
    QQuickItem* button = waitForButton(win, QStringLiteral("offline24"));
    if (!button || !g_dataManager)
        return false;
    const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centre);
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 30000 && !g_dataManager->property("initialized").toBool())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qWait(500); // let the screens settle
    return g_dataManager->property("initialized").toBool();
}
