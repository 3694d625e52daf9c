// Grabs the connection screen and, when the offline start gets there, the
// offline editor's frame at two sizes and with its overlays and modes.
// Run by tools/make-screenshots.sh, never by ctest.
//   window_screenshots <output folder> [prefix] [offline16|offline24]
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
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
QString model = QStringLiteral("offline16");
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

// Runs a statement in the window's scope.
void run(const QString& code)
{
    QQuickWindow* win = window();
    QQmlExpression expression(qmlContext(win), win, code);
    expression.evaluate();
    if (expression.hasError()) {
        qWarning("%s: %s", qPrintable(code), qPrintable(expression.error().toString()));
        ++failures;
    }
}

// The offline frame at both sizes, then one state after another at the design size.
void grabOfflineStates()
{
    const QString tag = model + QLatin1Char('-');
    grab(tag + QStringLiteral("1024x748"));
    window()->resize(1920, 1080);
    grab(tag + QStringLiteral("1920x1080"));
    window()->resize(1024, 748);
    QTest::qWait(200);

    run(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));
    grab(tag + QStringLiteral("large-fader"));
    run(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));

    run(QStringLiteral("g_middlefader_index = 2"));
    run(QStringLiteral("g_func_request_fader_kbinput('middle_fader')"));
    grab(tag + QStringLiteral("middle-fader"));
    run(QStringLiteral("g_func_request_fader_kbinput('home')"));

    run(QStringLiteral("manager.hardsim('hsim_virtualkey', 0, 0)"));
    waitFor([] {
        QQuickItem* strips = findItem(QStringLiteral("small_sendsonfader_loader"));
        return strips && strips->isVisible();
    }, 5000);
    grab(tag + QStringLiteral("sends-on-fader"));
    run(QStringLiteral("manager.hardsim('hsim_virtualkey', 0, 0)"));

    run(QStringLiteral("m_f_master_close = true"));
    grab(tag + QStringLiteral("folded-master"));
    run(QStringLiteral("m_f_master_close = false"));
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

        QQuickItem* button = findItem(model);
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
                grabOfflineStates();
                shootStrips([](const QString& name) { grab(model + QLatin1Char('-') + name); });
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
    if (argc > 3)
        model = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(outputFolder);
    int appArgc = 1;
    runApplication(appArgc, argv);
    return failures == 0 ? 0 : 1;
}
