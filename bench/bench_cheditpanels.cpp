// The channel-edit entry panels in the running editor (offline 24-fader start, in
// a child process): per panel, from the view change of screen 0 to the panel
// created and the next frame; and from Enter on a typed EQ band gain to the
// value in the bank and the next frame.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <vector>

#include "benchcallgrind.h"
#include "benchoffline.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "view/wvviewmanager.h"

namespace {
QVariant run(QObject* scope, const QString& code)
{
    QQmlExpression e(qmlContext(scope), scope, code);
    const QVariant v = e.evaluate();
    if (e.hasError())
        std::printf("cheditpanels: %s: %s\n", qPrintable(code), qPrintable(e.error().toString()));
    return v;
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

void measureAll(QQuickWindow* win)
{
    QQuickItem* wvmain = findIn(win->contentItem(), QStringLiteral("wvmain"));
    if (!wvmain)
        return;
    run(wvmain, QStringLiteral("pageChangeWithChModuleIndexParam(0, %1, 0, 0, 0, [], true)")
                    .arg(int(WvViewManager::KEditOverviewView)));
    QTest::qWait(500);
    QQuickItem* frame = findIn(win->contentItem(), QStringLiteral("WvChEditView"));
    if (!frame)
        return;
    const struct { int view; int chid; const char* panel; const char* label; } panels[] = {
        {WvViewManager::KEditEqView, 0, "ZKbinputChEditEQ", "cheditpanels, EQ panel: view change to its next frame"},
        {WvViewManager::KEditGEqView, 0x300, "ZKbinputChEditGEQ", "cheditpanels, GEQ panel: view change to its next frame"},
        {WvViewManager::KEditOverviewView, 0, "ZKbinputChEditOverview",
         "cheditpanels, overview panel: view change to its next frame"},
        {WvViewManager::KEditGateView, 0, "ZKbinputChEditGate", "cheditpanels, gate panel: view change to its next frame"},
        {WvViewManager::KEditCompView, 0, "ZKbinputChEditComp",
         "cheditpanels, compressor panel: view change to its next frame"},
        {WvViewManager::KEditInputView, 0, "ZKbinputChEditInput",
         "cheditpanels, input panel: view change to its next frame"},
    };
    // The entry area's loader, found once: a walk of the whole item tree per
    // sample would be timed with the change.
    QQuickItem* loader = findIn(win->contentItem(), QStringLiteral("kbinput_panel_loader"));
    auto panelShown = [loader](const char* name) {
        auto* item = loader ? loader->property("item").value<QObject*>() : nullptr;
        return item && item->objectName() == QLatin1String(name);
    };
    // Each panel is measured from the output screen, whose panel has no slot.
    for (const auto& p : panels) {
        std::vector<double> ms;
        callgrindGroupBegin();
        for (int i = 0; i < 12; ++i) {
            run(frame, QStringLiteral("changeEditViewWithCh(%1, 0, false)").arg(int(WvViewManager::KEditOutputView)));
            QCoreApplication::processEvents();
            callgrindCollect([&] {
                QElapsedTimer clock;
                clock.start();
                run(frame, QStringLiteral("changeEditViewWithCh(%1, %2, false)").arg(p.view).arg(p.chid));
                QCoreApplication::processEvents();
                const bool ready = panelShown(p.panel);
                if (ready && !win->grabWindow().isNull())
                    ms.push_back(clock.nsecsElapsed() / 1e6);
            });
        }
        callgrindGroupEnd(p.panel);
        reportPercentiles(p.label, ms, 150);
    }

    run(frame, QStringLiteral("changeEditViewWithCh(%1, 0, false)").arg(int(WvViewManager::KEditEqView)));
    QCoreApplication::processEvents();
    QQuickItem* panel = findIn(win->contentItem(), QStringLiteral("ZKbinputChEditEQ"));
    QQuickItem* gain = panel ? findIn(panel, QStringLiteral("bandLOGain")) : nullptr;
    if (!gain)
        return;
    const int position = gain->property("m_position").toInt();
    std::vector<double> commits;
    for (int i = 0; i < 20; ++i) {
        run(win, QStringLiteral("g_YF_chedit_index_from_left = %1").arg(position));
        QCoreApplication::processEvents();
        const int tenths = 10 + i;
        run(win, QStringLiteral("g_selected_textinput.keypad_emu('insert', '%1')").arg(tenths / 10.0));
        QElapsedTimer clock;
        clock.start();
        run(win, QStringLiteral("g_selected_textinput.eor()"));
        qint32 stored = -1;
        g_didbank->value(quint32(WvDid::KDID_EqGainLO) << 16, stored);
        QCoreApplication::processEvents();
        if (stored == tenths && !win->grabWindow().isNull())
            commits.push_back(clock.nsecsElapsed() / 1e6);
    }
    run(win, QStringLiteral("g_YF_chedit_index_from_left = null"));
    reportPercentiles("cheditpanels, typed EQ gain from Enter to the bank and the next frame", commits, 50);
}

void startChild()
{
    startOfflineMeasure("cheditpanels", measureAll);
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    return runOfflineBenchmark(argc, argv);
}
