// Offline start as the user sees it: press an offline-editor button on the
// connection screen, wait until the data manager reports initialized. One run
// of the whole application per model, in this process; prints milliseconds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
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

// Repeater delegates are only reachable through the item tree.
QQuickItem* findItem(QQuickItem* from, const QString& name)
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

void pressAndMeasure()
{
    QTimer::singleShot(0, [] {
        // Wait until the connection screen is up, as a user would.
        QQuickWindow* win = nullptr;
        QQuickItem* item = nullptr;
        QElapsedTimer ready;
        ready.start();
        while (ready.elapsed() < 10000 && !item) {
            win = window();
            item = win ? findItem(win->contentItem(), button) : nullptr;
            if (!item || !win->isExposed() || item->width() <= 0)
                item = nullptr;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (item && g_dataManager) {
            const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            QElapsedTimer timer;
            timer.start();
            QTest::mouseMove(win, centre);
            QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, centre);
            QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, centre, 20);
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
    if (argc > 1) {
        // One model per process: Qt's animation timer does not survive a
        // second application object.
        button = QString::fromLocal8Bit(argv[1]);
        elapsedMs = -1;
        int appArgc = 1;
        runApplication(appArgc, argv);
        if (elapsedMs < 0)
            out << button << ": did not reach initialized within 30 s\n";
        else
            out << button << ": " << QString::number(elapsedMs, 'f', 1) << " ms to initialized\n";
        return 0;
    }
    for (const char* name : {"offline16", "offline16dp", "offline24", "offline24dp"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(name)});
        child.waitForFinished(120000);
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            if (line.startsWith(name))
                out << line << "\n";
        }
        out.flush();
    }
    return 0;
}
