// The home entry panel in the running editor (offline 24-fader start, in a child
// process): from selecting a home section to the next frame with the panel's 48
// fields, and from Enter on a typed pan to the value in the bank and the next frame.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <vector>

#include "benchoffline.h"
#include "data/wvdatamanager.h"
#include "did/wvdid.h"

namespace {
QVariant run(QQuickWindow* win, const QString& code)
{
    QQmlExpression e(qmlContext(win), win, code);
    const QVariant v = e.evaluate();
    if (e.hasError())
        std::printf("kbinput: %s: %s\n", qPrintable(code), qPrintable(e.error().toString()));
    return v;
}

void measureAll(QQuickWindow* win)
{
    const QString close = QStringLiteral("g_func_request_focus(null, null, null); manager.selectedSection = 0");
    std::vector<double> opens;
    for (int i = 0; i < 15; ++i) {
        run(win, close);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        run(win, QStringLiteral("manager.selectedSection = 1; g_func_request_focus(1, 1, null)"));
        QCoreApplication::processEvents();
        if (!win->grabWindow().isNull())
            opens.push_back(clock.nsecsElapsed() / 1e6);
    }
    run(win, close);
    reportPercentiles("kbinput, home panel (48 fields) from a section touch to its next frame", opens, 100);

    std::vector<double> commits;
    run(win, QStringLiteral("manager.selectedSection = 5"));
    for (int i = 0; i < 20; ++i) {
        run(win, QStringLiteral("g_func_request_focus(0, 5, null)"));
        QCoreApplication::processEvents();
        const int pan = 110 + i;
        run(win, QStringLiteral("g_selected_textinput.keypad_emu('insert', 'R%1')").arg(pan - 100));
        QElapsedTimer clock;
        clock.start();
        run(win, QStringLiteral("g_selected_textinput.eor()"));
        int stored = -1;
        g_dataManager->getModuleValue(0, WvDid::KDID_PanBal, stored);
        QCoreApplication::processEvents();
        if (stored == pan && !win->grabWindow().isNull())
            commits.push_back(clock.nsecsElapsed() / 1e6);
    }
    run(win, close);
    reportPercentiles("kbinput, typed pan from Enter to the bank and the next frame", commits, 50);
}

void startChild()
{
    startOfflineMeasure("kbinput", measureAll);
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    return runOfflineBenchmark(argc, argv);
}
