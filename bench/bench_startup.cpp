// Cold start as the user waits for it: process start until the real main window
// shows the connection screen in a frame, against a bare Qt Quick window showing
// one rectangle, in the same run (the two alternate). Each sample is a fresh
// process; the child reports its first frame on stdout.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/startup.h"
#include "benchcallgrind.h"
#include "benchsupport.h"

namespace {
const char* const kBare = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 1024
    height: 748
    visible: true
    color: "#000000"
    Rectangle { anchors.centerIn: parent; width: 200; height: 100; color: "white" }
}
)";

bool waitForScreen = false;

bool connectionScreenShown(QQuickItem* from)
{
    if (!from)
        return false;
    if (from->objectName() == QLatin1String("zsselect"))
        return from->isVisible() && from->width() > 0;
    const QList<QQuickItem*> children = from->childItems();
    return std::any_of(children.begin(), children.end(), connectionScreenShown);
}

// Watches windows as they appear, before their first frame.
class FrameWatch : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<QQuickWindow*>(object)) {
                connect(window, &QQuickWindow::frameSwapped, this, [window] {
                    if (waitForScreen && !connectionScreenShown(window->contentItem()))
                        return;
                    // Under callgrind (tools/callgrind-bench.sh) the counts up to this frame.
                    callgrindDump(waitForScreen ? "cold start to the connection screen's first frame"
                                                : "cold start of the bare window to its first frame");
                    std::fputs("frame\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }
};

void watchFrames()
{
    static FrameWatch watch;
    qApp->installEventFilter(&watch);
}
Q_COREAPP_STARTUP_FUNCTION(watchFrames)

int bare(int& argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(kBare);
    return app.exec();
}

// The HOME stays from run to run, as a user's does: only the first run unpacks the library.
double firstFrameMs(const QString& program, const QString& mode, const QString& platform, const QString& home)
{
    QProcess process;
    QProcessEnvironment env = childEnvironment(home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {mode}, QIODevice::ReadOnly);
    double ms = -1;
    while (timer.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
        if (process.waitForReadyRead(100) && process.readAll().contains("frame")) {
            ms = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    process.kill();
    process.waitForFinished(10000);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return bare(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--app") == 0) {
        waitForScreen = true;
        int appArgc = 1;
        return runApplication(appArgc, argv);
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const int runs = 9;
    QTextStream out(stdout);
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    {
        // The first start of all: no QML disk cache yet (what ahead-of-time compiling spares).
        QTemporaryDir bareHome, appHome;
        const double bareFirst = firstFrameMs(self, QStringLiteral("--bare"), platform, bareHome.path());
        const double appFirst = firstFrameMs(self, QStringLiteral("--app"), platform, appHome.path());
        out << "cold start to the connection screen's first frame (" << platform << "), first run, empty QML cache: "
            << QString::number(appFirst, 'f', 1) << " ms; bare window " << QString::number(bareFirst, 'f', 1)
            << " ms; goal <= 1.50 x bare; ratio " << QString::number(bareFirst > 0 ? appFirst / bareFirst : 0, 'f', 2)
            << "\n";
        out.flush();
        std::vector<double> bareMs, appMs;
        for (int i = 0; i < runs; ++i) {
            bareMs.push_back(firstFrameMs(self, QStringLiteral("--bare"), platform, bareHome.path()));
            appMs.push_back(firstFrameMs(self, QStringLiteral("--app"), platform, appHome.path()));
        }
        const double b = median(bareMs);
        const double a = median(appMs);
        out << "cold start to the connection screen's first frame (" << platform << ", median of " << runs
            << "): " << QString::number(a, 'f', 1) << " ms; bare window " << QString::number(b, 'f', 1)
            << " ms; goal <= 1.50 x bare; ratio " << QString::number(b > 0 ? a / b : 0, 'f', 2) << "\n";
        out.flush();
    }
    return 0;
}
