// The fader overlays and the sends-on-fader page in the running editor (offline
// 24-fader start, in a child process): each overlay from nothing to its next
// frame (eight strips, eight fields, keypad), the relayout when the key-input
// area shows or hides, the page's creation and one meter update of its cells.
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

#include "benchoffline.h"
#include "data/wvdatamanager.h"
#include "surface/wvmeterdata.h"
#include "surface/wvmetermanager.h"

namespace {
void run(QQuickWindow* win, const QString& code)
{
    QQmlExpression e(qmlContext(win), win, code);
    e.evaluate();
    if (e.hasError())
        std::printf("overlays: %s: %s\n", qPrintable(code), qPrintable(e.error().toString()));
}

// Time from the code that opens something to the next frame, closing it between rounds.
void measureOpen(QQuickWindow* win, const char* what, const QString& open, const QString& close)
{
    std::vector<double> samples;
    for (int i = 0; i < 15; ++i) {
        run(win, close);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        run(win, open);
        QCoreApplication::processEvents();
        if (!win->grabWindow().isNull())
            samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    run(win, close);
    reportPercentiles(what, samples, 100);
}

void measureAll(QQuickWindow* win)
{
    measureOpen(win, "overlays, middle fader overlay to its next frame",
                QStringLiteral("g_middlefader_index = 0; id_middlefader_loader.active = true"),
                QStringLiteral("id_middlefader_loader.active = false"));
    measureOpen(win, "overlays, large fader overlay to its next frame",
                QStringLiteral("g_f_largefader = true"), QStringLiteral("g_f_largefader = false"));

    // Relayout: the key-input area of the large overlay shows and hides.
    run(win, QStringLiteral("g_f_largefader = true"));
    QCoreApplication::processEvents();
    std::vector<double> relayouts;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer clock;
        clock.start();
        run(win, QStringLiteral("id_largefader_loader.item.m_f_kbinput_mode = %1").arg(i % 2 ? "false" : "true"));
        QCoreApplication::processEvents();
        if (!win->grabWindow().isNull())
            relayouts.push_back(clock.nsecsElapsed() / 1e6);
    }
    run(win, QStringLiteral("g_f_largefader = false"));
    reportPercentiles("overlays, key-input area shown or hidden to the next frame", relayouts, 50);

    g_dataManager->appSendsOnFaderStateTransition(-1);
    QTest::qWait(300);
    measureOpen(win, "overlays, large sends-on-fader overlay to its next frame",
                QStringLiteral("g_f_largefader = true"), QStringLiteral("g_f_largefader = false"));
    measureOpen(win, "overlays, middle sends-on-fader overlay to its next frame",
                QStringLiteral("g_middlefader_index = 0; g_f_middle_sendsonfader = true"),
                QStringLiteral("g_f_middle_sendsonfader = false"));
    measureOpen(win, "overlays, sends-on-fader page (24 faders) to its next frame",
                QStringLiteral("id_main_gamen_loader.item.showSendsOnFader()"),
                QStringLiteral("id_main_gamen_loader.item.changePreviousView(0)"));

    // One meter update of the page's 24 cells.
    run(win, QStringLiteral("id_main_gamen_loader.item.showSendsOnFader()"));
    QTest::qWait(300);
    WvMeterManager* meters = g_dataManager->meterManager();
    std::vector<double> updates;
    for (int round = 0; meters && round < 40; ++round) {
        QElapsedTimer clock;
        clock.start();
        const QList<QObject*> list = meters->meters();
        for (int i = 0; i < 24 && i < list.size(); ++i) {
            if (auto* m = qobject_cast<WvMeterData*>(list.at(i)))
                m->setLevel(round % 2 ? -60.0 : -6.0, 0);
        }
        QCoreApplication::processEvents();
        if (!win->grabWindow().isNull())
            updates.push_back(clock.nsecsElapsed() / 1e6);
    }
    reportPercentiles("overlays, one meter update of the page's 24 cells to the next frame", updates, 20);
    g_dataManager->appSendsOnFaderStateTransition(-1);
    g_dataManager->appSendsOnFaderStateTransition(-1);
}

void startChild()
{
    startOfflineMeasure("overlays", measureAll);
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    return runOfflineBenchmark(argc, argv);
}
