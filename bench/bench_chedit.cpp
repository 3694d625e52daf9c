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
    QElapsedTimer clock;
    clock.start();
    change();
    QCoreApplication::processEvents();
    return win->grabWindow().isNull() ? -1 : clock.nsecsElapsed() / 1e6;
}

void clickItem(QQuickWindow* win, QQuickItem* item)
{
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, at);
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

void measureTabs(QQuickWindow* win, WvViewManager* views, int chid, const char* what)
{
    views->changeViewOfChannel(WvViewManager::KEditOverviewView, 0, chid, {}, false);
    QTest::qWait(200);
    QQuickItem* frame = findItem(win->contentItem(), QStringLiteral("WvChEditView"));
    const std::vector<QQuickItem*> tabs = frame ? shownTabs(frame) : std::vector<QQuickItem*>();
    std::vector<double> ms;
    for (int round = 0; round < 5; ++round) {
        for (QQuickItem* tab : tabs)
            ms.push_back(toNextFrame(win, [&] { clickItem(win, tab); }));
    }
    const QByteArray label = QByteArray("channel edit, a tab switch of ") + what + " to its next frame";
    if (ms.empty())
        std::printf("chedit: no tabs shown for %s\n", what);
    else
        reportPercentiles(label.constData(), ms, 16);
}

void measureAll(QQuickWindow* win)
{
    WvViewManager* views = g_dataManager->viewManager();

    std::vector<double> opens;
    for (int i = 0; i < 20; ++i) {
        views->resetHome(0);
        QTest::qWait(50);
        opens.push_back(
            toNextFrame(win, [&] { views->changeViewOfChannel(WvViewManager::KEditEqView, 0, i % 8, {}, false); }));
    }
    reportPercentiles("channel edit, the frame opened from home to its next frame", opens, 16);

    measureTabs(win, views, 0, "CH 1");
    measureTabs(win, views, 768, "MIX 1");

    views->changeViewOfChannel(WvViewManager::KEditEqView, 0, 0, {}, false);
    QTest::qWait(200);
    QQuickItem* frame = findItem(win->contentItem(), QStringLiteral("WvChEditView"));
    QQuickItem* next = frame ? findItem(frame, QStringLiteral("nextArrow")) : nullptr;
    QQuickItem* prev = frame ? findItem(frame, QStringLiteral("prevArrow")) : nullptr;
    if (shown(next) && shown(prev)) {
        std::vector<double> steps;
        for (int i = 0; i < 40; ++i)
            steps.push_back(toNextFrame(win, [&] { clickItem(win, i < 20 ? next : prev); }));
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
    std::vector<double> states;
    for (int i = 0; i < 30; ++i) {
        const int state = i % 2 == 0 ? WvModuleCopyBase::KStateCopy : WvModuleCopyBase::KStateNone;
        states.push_back(toNextFrame(win, [&] { CopyState::set(eqCopy, state); }));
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
