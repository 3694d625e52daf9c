// The window's areas in the offline editor: from the data manager's
// setPropertyCompleted until the left column, the right column and the eight
// strips exist, and from a press of a fader-layer key until the strips show
// the modules of the new block. Each run is a child process; the median of the
// runs per model is shown, never asserted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

#include "app/startup.h"
#include "benchsupport.h"
#include "data/wvdatamanager.h"

namespace {
QString button;
double areasMs = -1;
double layerMs = -1;

QVariant evaluate(QQuickWindow* win, const QString& code)
{
    QQmlExpression expression(qmlContext(win), win, code);
    return expression.evaluate();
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

void measure()
{
    QTimer::singleShot(0, [] {
        QQuickWindow* win = nullptr;
        QQuickItem* item = waitForButton(win, button);
        QElapsedTimer sinceCompleted;
        if (item && g_dataManager) {
            QObject::connect(g_dataManager.data(), &WvDataManager::setPropertyCompleted,
                             [&sinceCompleted] { sinceCompleted.start(); });
            const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, centre);
            const bool ready = spin([win] {
                QQuickItem* root = win->contentItem();
                return findItem(root, QStringLiteral("left_area")) && findItem(root, QStringLiteral("right_area"))
                    && findItem(root, QStringLiteral("strip_7"));
            }, 30000);
            if (ready && sinceCompleted.isValid())
                areasMs = sinceCompleted.nsecsElapsed() / 1e6;
            spin([] { return g_dataManager->property("initialized").toBool(); }, 30000);
            QQuickItem* key = findItem(win->contentItem(), QStringLiteral("layer_key_1"));
            const QVariant target = evaluate(win, QStringLiteral("manager.blocks[1].block[0].chid"));
            if (key) {
                const QPoint at = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
                QElapsedTimer press;
                press.start();
                QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, at);
                const bool shown = spin([win, &target] {
                    QQuickItem* strip = findItem(win->contentItem(), QStringLiteral("strip_0"));
                    return strip && strip->property("m_chid") == target;
                }, 10000);
                if (shown)
                    layerMs = press.nsecsElapsed() / 1e6;
            }
        }
        endRun(win);
    });
}
Q_COREAPP_STARTUP_FUNCTION(measure)

// One run in a child process with a fresh HOME; {areas, layer} in ms, -1 when not reached.
std::pair<double, double> runOnce(const char* argv0, const QString& model)
{
    QTemporaryDir home;
    QProcess child;
    child.setProcessEnvironment(childEnvironment(home.path()));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(argv0), {model});
    child.waitForFinished(120000);
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("areas ")) {
            const QList<QByteArray> parts = line.split(' ');
            return {parts.value(1).toDouble(), parts.value(2).toDouble()};
        }
    }
    return {-1, -1};
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        button = QString::fromLocal8Bit(argv[1]);
        int appArgc = 1;
        runApplication(appArgc, argv);
        std::printf("areas %.1f %.1f\n", areasMs, layerMs);
        return 0;
    }
    QTextStream out(stdout);
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    const int runs = 5;
    for (const char* name : {"offline16", "offline24"}) {
        std::vector<double> areas;
        std::vector<double> layer;
        for (int i = 0; i < runs; ++i) {
            const auto [a, l] = runOnce(argv[0], QString::fromLatin1(name));
            areas.push_back(a);
            layer.push_back(l);
        }
        out << "window areas " << name << " (" << platform << "), setPropertyCompleted to both columns and the"
            << " strips, median of " << runs << ": " << QString::number(median(areas), 'f', 1)
            << " ms; no goal set\n";
        out << "window areas " << name << " (" << platform << "), layer key press to the strips showing the"
            << " block, median of " << runs << ": " << QString::number(median(layer), 'f', 1)
            << " ms; no goal set\n";
        out.flush();
    }
    return 0;
}
