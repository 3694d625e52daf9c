// The channel-edit frame in the running editor (offline 24-fader start, in a
// child process), each change measured to the window's next frame: opening the
// frame from home, the tab switches of a CH and of a MIX (each replaces the
// hosted screen), channel steps (the hosted screen stays) and a copy-state
// change that the open module menu shows in place.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <functional>
#include <vector>

#include "benchcallgrind.h"
#include "benchoffline.h"
#include "copy/wvmodulecopybase.h"
#include "data/wvdatamanager.h"
#include "view/wvviewmanager.h"

namespace {
// The copy controllers change state only through their own copy and paste.
struct CopyState : WvModuleCopyBase {
    static void set(WvModuleCopyBase* ctrl, int state) { (ctrl->*(&CopyState::setState))(state); }
};

double toNextFrame(QQuickWindow* win, const std::function<void()>& change)
{
    return callgrindCollect([&] {
        QElapsedTimer clock;
        clock.start();
        change();
        QCoreApplication::processEvents();
        return win->grabWindow().isNull() ? -1 : clock.nsecsElapsed() / 1e6;
    });
}

void clickItem(QQuickWindow* win, QQuickItem* item)
{
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, at);
}

// By name through the object tree and the item tree (popups sit outside the latter).
QObject* findAny(QObject* from, const QString& name)
{
    if (from->objectName() == name)
        return from;
    for (QObject* child : from->children()) {
        if (QObject* hit = findAny(child, name))
            return hit;
    }
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->parent() != from) {
                if (QObject* hit = findAny(child, name))
                    return hit;
            }
        }
    }
    return nullptr;
}

// The screen loader of screen 0 is a popup; its screen while it is the channel-edit frame.
QQuickItem* chEditFrame(QQuickWindow* win)
{
    QObject* view = findAny(win->contentItem(), QStringLiteral("view1"));
    for (QObject* child : win->children()) {
        if (!view && child != win->contentItem())
            view = findAny(child, QStringLiteral("view1"));
    }
    auto* screen = view ? view->property("loadedScreen").value<QQuickItem*>() : nullptr;
    return screen && screen->objectName() == QLatin1String("WvChEditView") ? screen : nullptr;
}

// The screen frame's own page change, as the home strips call it.
void openEdit(QQuickWindow* win, int view, int chid)
{
    QQuickItem* main = findItem(win->contentItem(), QStringLiteral("wvmain"));
    if (main)
        QMetaObject::invokeMethod(main, "pageChangeWithChParam", Q_ARG(QVariant, 0), Q_ARG(QVariant, view),
                                  Q_ARG(QVariant, chid), Q_ARG(QVariant, QVariantList()), Q_ARG(QVariant, false));
}

void goHome(QQuickWindow* win)
{
    if (QQuickItem* main = findItem(win->contentItem(), QStringLiteral("wvmain")))
        QMetaObject::invokeMethod(main, "resetHome");
}

bool shown(QQuickItem* item)
{
    return item && item->isVisible() && item->width() > 0 && item->height() > 0;
}

// Every shown tab of the frame's strip, by type.
std::vector<QQuickItem*> shownTabs(QQuickItem* frame)
{
    std::vector<QQuickItem*> tabs;
    QQuickItem* strip = findItem(frame, QStringLiteral("chEditTab"));
    for (int type = 0; strip && type < 16; ++type) {
        QQuickItem* tab = findItem(strip, QStringLiteral("tab%1").arg(type));
        if (shown(tab))
            tabs.push_back(tab);
    }
    return tabs;
}

void measureTabs(QQuickWindow* win, int chid, const char* what)
{
    openEdit(win, WvViewManager::KEditOverviewView, chid);
    QTest::qWait(200);
    QQuickItem* frame = chEditFrame(win);
    const std::vector<QQuickItem*> tabs = frame ? shownTabs(frame) : std::vector<QQuickItem*>();
    std::vector<double> ms;
    callgrindGroupBegin();
    for (int round = 0; round < 5; ++round) {
        for (QQuickItem* tab : tabs)
            ms.push_back(toNextFrame(win, [&] { clickItem(win, tab); }));
    }
    const QByteArray label = QByteArray("channel edit, a tab switch of ") + what + " to its next frame";
    callgrindGroupEnd(label.constData());
    if (ms.empty())
        std::printf("chedit: no tabs shown for %s\n", what);
    else
        reportPercentiles(label.constData(), ms, 16);
}

void measureAll(QQuickWindow* win)
{
    std::vector<double> opens;
    callgrindGroupBegin();
    for (int i = 0; i < 20; ++i) {
        goHome(win);
        QTest::qWait(50);
        opens.push_back(toNextFrame(win, [&] { openEdit(win, WvViewManager::KEditEqView, i % 8); }));
        if (!chEditFrame(win)) {
            std::printf("chedit: the frame did not open\n");
            return;
        }
    }
    callgrindGroupEnd("frame opened");
    reportPercentiles("channel edit, the frame opened from home to its next frame", opens, 16);

    measureTabs(win, 0, "CH 1");
    measureTabs(win, 768, "MIX 1");

    openEdit(win, WvViewManager::KEditEqView, 0);
    QTest::qWait(200);
    QQuickItem* frame = chEditFrame(win);
    QQuickItem* next = frame ? findItem(frame, QStringLiteral("nextArrow")) : nullptr;
    QQuickItem* prev = frame ? findItem(frame, QStringLiteral("prevArrow")) : nullptr;
    if (shown(next) && shown(prev)) {
        std::vector<double> steps;
        callgrindGroupBegin();
        for (int i = 0; i < 40; ++i)
            steps.push_back(toNextFrame(win, [&] { clickItem(win, i < 20 ? next : prev); }));
        callgrindGroupEnd("channel step");
        reportPercentiles("channel edit, a channel step to its next frame", steps, 16);
    } else {
        std::printf("chedit: no channel arrows on the EQ screen\n");
    }

    // The EQ screen's menu open; the EQ copy controller turns between none and copy.
    QQuickItem* menuButton = frame ? findItem(frame, QStringLiteral("menuButton")) : nullptr;
    const QList<QObject*> copies = g_dataManager->copyObjects();
    auto* eqCopy = qobject_cast<WvModuleCopyBase*>(copies.value(WvModuleCopyBase::KTypeEq));
    if (!shown(menuButton) || !eqCopy) {
        std::printf("chedit: no menu button or EQ copy controller\n");
        return;
    }
    clickItem(win, menuButton);
    QTest::qWait(100);
    QQuickItem* host = findItem(frame, QStringLiteral("menuHost"));
    if (!host || !host->property("opened").toBool()) {
        std::printf("chedit: the module menu did not open\n");
        return;
    }
    auto* menu = host->property("menu").value<QObject*>();
    std::vector<double> states;
    for (int i = 0; i < 30; ++i) {
        const int state = i % 2 == 0 ? WvModuleCopyBase::KStateCopy : WvModuleCopyBase::KStateNone;
        states.push_back(toNextFrame(win, [&] { CopyState::set(eqCopy, state); }));
        if (!menu || menu->property("paramCopyState").toInt() != state) {
            std::printf("chedit: the menu did not follow the copy state\n");
            return;
        }
    }
    reportPercentiles("channel edit, a copy-state change shown in the open menu to its next frame", states, 16);
    eqCopy->clearState();
}

void startChild()
{
    startOfflineMeasure("chedit", measureAll);
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    return runOfflineBenchmark(argc, argv);
}
