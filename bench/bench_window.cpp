// Offline start as the user sees it: press an offline-editor button on the
// connection screen, wait until the data manager reports initialized. One run
// of the whole application per model, in this process; prints milliseconds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "app/processobjects.h"
#include "app/startup.h"
#include "data/wvdatamanager.h"

namespace {
QString button;
double elapsedMs = -1;

QQuickWindow* window()
{
    if (!g_engine || g_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(g_engine->rootObjects().first());
}

void pressAndMeasure()
{
    QTimer::singleShot(0, [] {
        QQuickWindow* win = window();
        QQuickItem* item = win ? win->contentItem()->findChild<QQuickItem*>(button) : nullptr;
        if (item && g_dataManager) {
            const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            QElapsedTimer timer;
            timer.start();
            QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centre);
            while (timer.elapsed() < 30000) {
                if (g_dataManager && g_dataManager->property("initialized").toBool()) {
                    elapsedMs = timer.nsecsElapsed() / 1e6;
                    break;
                }
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
        }
        // Let the next run take the single-instance guard again.
        if (g_dataManager)
            QMetaObject::invokeMethod(g_dataManager, "releaseDoubleBoot");
        if (win)
            QMetaObject::invokeMethod(win, "g_func_terminating");
        else
            QCoreApplication::exit(1);
    });
}
Q_COREAPP_STARTUP_FUNCTION(pressAndMeasure)
} // namespace

int main(int argc, char** argv)
{
    QTextStream out(stdout);
    for (const char* name : {"offline16", "offline16dp", "offline24", "offline24dp"}) {
        button = QString::fromLatin1(name);
        elapsedMs = -1;
        int appArgc = 1;
        runApplication(appArgc, argv);
        if (elapsedMs < 0)
            out << name << ": did not reach initialized within 30 s\n";
        else
            out << name << ": " << QString::number(elapsedMs, 'f', 1) << " ms to initialized\n";
        out.flush();
    }
    return 0;
}
