// Grabs the connection screen and, when the offline start gets there, the
// offline editor's frame. Run by tools/make-screenshots.sh, never by ctest.
//   window_screenshots <output folder> [prefix]
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include "app/processobjects.h"
#include "app/startup.h"
#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"

namespace {
QString outputFolder;
QString prefix;
int failures = 0;

// ---- fader strips: the offline row with a muted, a soloed and an iconed strip,
// then the sends-on-fader row on a red bus.
void setModuleValue(int chid, int did, int value)
{
    if (auto* module = qobject_cast<WvModule*>(g_dataManager->getModule(chid))) {
        module->setParam(did, value);
        module->announceChange();
    }
}

void shootStrips(const std::function<void(const QString&)>& grabAs)
{
    if (!g_dataManager)
        return;
    g_dataManager->hardsim(QStringLiteral("hsim_mutesw"), 1, 0);  // CH 2 muted
    g_dataManager->hardsim(QStringLiteral("hsim_solo"), 2, 1);    // CH 3 soloed
    setModuleValue(3, WvDid::KDID_ChIcon, 19);                    // CH 4: bass drum, red
    setModuleValue(3, WvDid::KDID_ChColor, 7);
    grabAs(QStringLiteral("offline_strips"));
    setModuleValue(770, WvDid::KDID_ChColor, 7);                  // MIX 3 red
    g_dataManager->appSendsOnFaderStateTransition(2);
    grabAs(QStringLiteral("sendsonfader_red"));
}
// ---- end of the fader strips

QQuickWindow* window()
{
    if (!g_engine || g_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(g_engine->rootObjects().first());
}

QQuickItem* findIn(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* hit = findIn(child, name))
            return hit;
    }
    return nullptr;
}

QQuickItem* findItem(const QString& name)
{
    QQuickWindow* win = window();
    return win ? findIn(win->contentItem(), name) : nullptr;
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void grab(const QString& name)
{
    QTest::qWait(300); // let images and bindings settle
    const QImage image = window()->grabWindow();
    const QString path = QDir(outputFolder).filePath(prefix + name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(path)) {
        qWarning("screenshot %s failed", qPrintable(path));
        ++failures;
        return;
    }
    qInfo("wrote %s", qPrintable(path));
}

void shoot()
{
    QTimer::singleShot(0, [] {
        QQuickWindow* win = window();
        if (!win) {
            QCoreApplication::exit(2);
            return;
        }
        waitFor([win] { return win->isExposed(); }, 5000);
        grab(QStringLiteral("connection"));

        QQuickItem* button = findItem(QStringLiteral("offline16"));
        if (button) {
            const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
            QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            const bool loaded = waitFor([] {
                QQuickItem* loader = findItem(QStringLiteral("gamen_loader"));
                return loader && findIn(loader, QStringLiteral("wvmain"));
            }, 30000);
            if (loaded) {
                if (!waitFor([] { return !findItem(QStringLiteral("initializing_overlay")); }, 30000))
                    qInfo("the initial load did not finish; the grab shows the initializing overlay");
                grab(QStringLiteral("offline"));
                shootStrips([](const QString& name) { grab(name); });
            } else {
                qInfo("the offline start did not reach the console screen; no offline grab");
            }
        }
        if (g_dataManager)
            QMetaObject::invokeMethod(g_dataManager, "releaseDoubleBoot");
        QMetaObject::invokeMethod(win, "g_func_terminating");
    });
}
Q_COREAPP_STARTUP_FUNCTION(shoot)
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        qWarning("usage: window_screenshots <output folder> [prefix]");
        return 2;
    }
    outputFolder = QString::fromLocal8Bit(argv[1]);
    prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(outputFolder);
    int appArgc = 1;
    runApplication(appArgc, argv);
    return failures == 0 ? 0 : 1;
}
