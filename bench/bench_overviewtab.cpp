// The overview tab in the offline editor: from a DELAY POINT change, and from a
// channel step CH 1 -> MIX 1, to the first frame of the rebuilt page, against the
// 16 ms screen-switch goal; and the memory one overview page takes (resident
// size with the page against without it, and the peak). Each model runs in a
// child process; p50 and p95 are shown, never asserted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

#include "app/startup.h"
#include "benchcallgrind.h"
#include "benchoffline.h"
#include "benchsupport.h"
#include "data/wvdatamanager.h"

namespace {
QString button;
double delayMs = -1;
double stepMs = -1;
double delayP95 = -1;
double stepP95 = -1;
double pageKb = -1;
double peakKb = -1;

// VmRSS or VmHWM of this process in kB.
double statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble();
    }
    return -1;
}

bool spin(const std::function<bool()>& done, int ms)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return false;
}

QVariant evaluate(QObject* scope, const QString& code)
{
    QQmlExpression expression(qmlContext(scope), scope, code);
    return expression.evaluate();
}

// Time from `change` until the page satisfies `ready` and the window showed a frame after that.
double timeToFrame(QQuickWindow* win, const std::function<void()>& change, const std::function<bool()>& ready)
{
    bool swapped = false;
    bool armed = false;
    const QMetaObject::Connection c = QObject::connect(win, &QQuickWindow::frameSwapped, [&] {
        if (armed)
            swapped = true;
    });
    const double ms = callgrindCollect([&] {
        QElapsedTimer t;
        t.start();
        change();
        const bool done = spin([&] {
            if (!armed && ready()) {
                armed = true;
                win->update();
            }
            return swapped;
        }, 5000);
        return done ? t.nsecsElapsed() / 1e6 : -1;
    });
    QObject::disconnect(c);
    return ms;
}

void measure()
{
    QTimer::singleShot(0, [] {
        QQuickWindow* win = nullptr;
        QQuickItem* item = waitForButton(win, button);
        if (item && g_dataManager) {
            const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centre);
            spin([] { return g_dataManager->property("initialized").toBool(); }, 30000);
            spin([win] { return !findItem(win->contentItem(), QStringLiteral("initializing_overlay")); }, 30000);
            QQuickItem* wvmain = findItem(win->contentItem(), QStringLiteral("wvmain"));
            spin([] { return false; }, 500);
            const double before = statusKb("VmRSS:");
            const double peakBefore = statusKb("VmHWM:");
            if (wvmain)
                evaluate(wvmain, QStringLiteral("pageChangeWithChModuleIndexParam(0, 14, 0, 0, 0, [], true)"));
            // Looked up again only when the page was replaced: a walk of the whole
            // item tree per poll would cost more than the change measured.
            QPointer<QQuickItem> found;
            auto page = [win, &found]() -> QQuickItem* {
                if (!found)
                    found = findItem(win->contentItem(), QStringLiteral("WvChEditOverviewView"));
                return found;
            };
            if (spin([&] { return page() != nullptr; }, 5000)) {
                spin([] { return false; }, 500);
                pageKb = statusKb("VmRSS:") - before;
                peakKb = statusKb("VmHWM:") - peakBefore;
                QQuickItem* frame = findItem(win->contentItem(), QStringLiteral("WvChEditView"));
                std::vector<double> delays, steps;
                // A sample that never showed its frame is left out.
                const auto keep = [](std::vector<double>& samples, double ms) {
                    if (ms >= 0)
                        samples.push_back(ms);
                };
                const auto step = [&](int chid) {
                    keep(steps, timeToFrame(win, [frame, chid] {
                        evaluate(frame, QStringLiteral("changeEditViewWithCh(14, %1, false)").arg(chid));
                    }, [&page, chid] { return page() && page()->property("chid").toInt() == chid; }));
                    callgrindDump("overview channel step");
                };
                callgrindGroupBegin();
                // The DELAY POINT moves columns of an input channel only: changed on CH 1,
                // then a step to MIX 1 and back.
                for (int i = 0; i < 20; ++i) {
                    const int point = i % 2 == 0 ? 0 : 1;
                    keep(delays, timeToFrame(win, [point] { g_dataManager->setDelayStatus(point); },
                                             [&page, point] {
                                                 return page()->property("componentType").toInt() == (point ? 0 : 3);
                                             }));
                    callgrindDump("overview DELAY POINT change");
                    step(768);
                    step(0);
                }
                callgrindGroupEnd(nullptr);
                delayMs = percentileOf(delays, 0.5);
                stepMs = percentileOf(steps, 0.5);
                delayP95 = percentileOf(delays, 0.95);
                stepP95 = percentileOf(steps, 0.95);
            }
        }
        endRun(win);
    });
}
Q_COREAPP_STARTUP_FUNCTION(measure)

QList<QByteArray> runOnce(const char* argv0, const QString& model)
{
    QTemporaryDir home;
    QProcess child;
    child.setProcessEnvironment(childEnvironment(home.path()));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(argv0), {model});
    child.waitForFinished(120000);
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("overview "))
            return line.split(' ');
    }
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        button = QString::fromLocal8Bit(argv[1]);
        int appArgc = 1;
        runApplication(appArgc, argv);
        std::printf("overview %.2f %.2f %.0f %.0f %.2f %.2f\n", delayMs, stepMs, pageKb, peakKb, delayP95, stepP95);
        return 0;
    }
    QTextStream out(stdout);
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    const QString backend = qEnvironmentVariable("QSG_RHI_BACKEND", qEnvironmentVariable("QT_QUICK_BACKEND", QStringLiteral("default")));
    for (const char* name : {"offline16", "offline24"}) {
        const QList<QByteArray> r = runOnce(argv[0], QString::fromLatin1(name));
        const QString where = QStringLiteral(" %1 (%2, %3)").arg(QLatin1String(name), platform, backend);
        const auto figure = [&](const char* what, int p50At, int p95At) {
            const double p50 = r.value(p50At).toDouble(), p95 = r.value(p95At).toDouble();
            out << what << where << ": p50 " << QString::number(p50, 'f', 2) << " ms, p95 "
                << QString::number(p95, 'f', 2) << " ms; goal p95 <= 16 ms, ratio "
                << QString::number(p95 / 16.0, 'f', 2) << "\n";
        };
        figure("overview redraw after a DELAY POINT change", 1, 5);
        figure("overview redraw after a channel step CH 1 <-> MIX 1", 2, 6);
        out << "overview page memory" << where << ": resident +" << r.value(3) << " kB, peak +" << r.value(4)
            << " kB; no goal set\n";
        out.flush();
    }
    return 0;
}
