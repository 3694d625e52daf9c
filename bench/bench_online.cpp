// Online start as the user sees it: the whole application logs in to a scripted
// console on loopback (the console's own port, so this runs in a loopback-only
// network namespace) and mirrors it until the first synchronisation ends. The
// console runs on a thread of its own and answers each request itself, so the
// figures split the round trip into the console's side and the application's
// turnaround (answer written to next request read). Each run is a child process
// whose debug output goes where a desktop start sends it: nowhere.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <chrono>
#include <cstdio>
#include <vector>

#include "app/processobjects.h"
#include "app/startup.h"
#include "benchsupport.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/zpreconnect.h"
#include "testconsole.h"

namespace {
using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct ConsoleSide
{
    QMutex lock;
    std::vector<Clock::time_point> received; // request read
    std::vector<Clock::time_point> answered; // its answer written
};

ConsoleSide consoleSide;

// As a console answers: a read gets every DID with a value of its own size
// (zeros), anything else the scripted console's answer.
void answer(TestConsole& console, const QByteArray& request)
{
    if (quint8(request[11]) != 0x25 || !g_loadsetting) {
        console.answerRequest(request);
        return;
    }
    QByteArray data;
    for (qsizetype i = 12; i + 4 <= request.size(); i += 4) {
        const quint32 did = qFromBigEndian<quint32>(request.constData() + i);
        bool valid = false;
        const int size = g_loadsetting->dataSize(did, &valid);
        data.append(request.mid(i, 4));
        data.append(QByteArray(valid && size > 0 ? size : 1, '\0'));
    }
    console.sendPacket('R', quint8(request[3]), 0x01, TestConsole::mailbox(0x65, data));
}

void runOnce()
{
    QTimer::singleShot(0, [] {
        // The console listens where the application looks for it.
        auto* thread = new QThread;
        auto* console = new TestConsole;
        console->expectedPassword = "pw";
        console->modelType = 1; // 24 faders
        console->answer = TestConsole::Answer::Silent;
        console->moveToThread(thread);
        QObject::connect(console, &TestConsole::packetReceived, console, [console](const QByteArray& p) {
            if (p.size() < 12 || p[2] != 'T' || quint8(p[4]) != 0x01)
                return;
            const Clock::time_point in = Clock::now();
            answer(*console, p);
            const Clock::time_point out = Clock::now();
            QMutexLocker locker(&consoleSide.lock);
            consoleSide.received.push_back(in);
            consoleSide.answered.push_back(out);
        }, Qt::DirectConnection);
        thread->start();
        bool listening = false;
        QMetaObject::invokeMethod(console, [console, &listening] {
            listening = console->listen(ZPreConnect::kConsolePort);
        }, Qt::BlockingQueuedConnection);
        if (!listening) {
            std::printf("online: port %d is taken here (no loopback-only namespace?)\n", ZPreConnect::kConsolePort);
            std::fflush(stdout);
            std::_Exit(0);
        }

        // Wait until the connection screen is up, as a user would.
        QQuickWindow* win = nullptr;
        QQuickItem* button = waitForButton(win, QStringLiteral("offline24"));
        QElapsedTimer wait;
        if (!button || !g_preConnect || !g_dataManager) {
            std::printf("online: the connection screen did not come up\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        QTest::qWait(200); // let the screen settle

        // The model/name reply ends the login; this runs before the login's own handler.
        Clock::time_point loginAt {};
        ZPreConnect* login = g_preConnect.data();
        QObject::connect(&login->socket(), &QTcpSocket::readyRead, [&loginAt, login] {
            if (login->phase() == ZPreConnect::KqueryModel)
                loginAt = Clock::now();
        });
        const Clock::time_point start = Clock::now();
        // As the machine list does when the user picks a console.
        g_preConnect->startConnectTest(QStringLiteral("127.0.0.1"), QStringLiteral("pw"), false);
        wait.restart();
        while (wait.elapsed() < 30000 && !g_dataManager->property("initialized").toBool())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        const Clock::time_point end = Clock::now();
        if (!g_dataManager->property("initialized").toBool() || loginAt == Clock::time_point {}) {
            std::printf("online: the first synchronisation did not end\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        std::vector<Clock::time_point> received;
        std::vector<Clock::time_point> answered;
        {
            QMutexLocker locker(&consoleSide.lock);
            received = consoleSide.received;
            answered = consoleSide.answered;
        }
        std::vector<double> consoleUs;
        std::vector<double> turnaroundUs;
        for (size_t i = 0; i < received.size(); ++i) {
            consoleUs.push_back(1000 * msBetween(received[i], answered[i]));
            if (i + 1 < received.size())
                turnaroundUs.push_back(1000 * msBetween(answered[i], received[i + 1]));
        }
        double sumTurnaround = 0;
        for (double t : turnaroundUs)
            sumTurnaround += t;
        const double firstRequestMs = received.empty() ? -1 : msBetween(loginAt, received.front());
        // One parseable line per run; the parent reports medians.
        std::printf("RUN %.2f %.2f %.2f %zu %.1f %.1f %.1f %.2f\n", msBetween(start, end), msBetween(loginAt, end),
                    firstRequestMs, received.size(), median(turnaroundUs),
                    turnaroundUs.empty() ? -1.0 : sumTurnaround / double(turnaroundUs.size()), median(consoleUs),
                    received.empty() ? -1.0 : msBetween(received.back(), end));
        std::fflush(stdout);
        std::_Exit(0);
    });
}

bool isChild = false;

void startChild()
{
    if (isChild)
        runOnce();
}
Q_COREAPP_STARTUP_FUNCTION(startChild)
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        isChild = true;
        int appArgc = 1;
        return runApplication(appArgc, argv);
    }
    QCoreApplication app(argc, argv);
    // One HOME for the series, as a user's later starts have: the first run compiles the
    // console screens' QML into an empty cache and is reported apart.
    const int runs = 6;
    std::vector<double> total, sync, pause, turnaround, meanTurnaround, console, tail;
    double coldTotal = -1, coldPause = -1;
    size_t requests = 0;
    QTemporaryDir home;
    for (int r = 0; r < runs; ++r) {
        QProcess child;
        child.setProcessEnvironment(childEnvironment(home.path()));
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
        child.waitForFinished(120000);
        const QByteArray out = child.readAllStandardOutput();
        bool found = false;
        for (const QByteArray& line : out.split('\n')) {
            if (!line.startsWith("RUN ")) {
                if (!line.trimmed().isEmpty())
                    std::printf("%s\n", line.constData());
                continue;
            }
            const QList<QByteArray> f = line.mid(4).split(' ');
            if (f.size() < 8)
                continue;
            found = true;
            if (r == 0) {
                coldTotal = f[0].toDouble();
                coldPause = f[2].toDouble();
                continue;
            }
            total.push_back(f[0].toDouble());
            sync.push_back(f[1].toDouble());
            pause.push_back(f[2].toDouble());
            requests = size_t(f[3].toULongLong());
            turnaround.push_back(f[4].toDouble());
            meanTurnaround.push_back(f[5].toDouble());
            console.push_back(f[6].toDouble());
            tail.push_back(f[7].toDouble());
        }
        if (!found)
            break;
    }
    if (total.empty())
        return 0;
    std::printf("online 24-fader start on loopback, median of %zu runs after a first one with an empty QML cache, "
                "%zu requests\n",
                total.size(), requests);
    std::printf("online first start, empty QML cache: login to end of first synchronisation %.0f ms; model reply "
                "to first request %.1f ms\n",
                coldTotal, coldPause);
    std::printf("online login to end of first synchronisation: %.0f ms; goal <= 1000 ms; ratio %.2f\n",
                median(total), median(total) / 1000);
    std::printf("online model/name reply to end of first synchronisation: %.0f ms; goal <= 1000 ms; ratio %.2f\n",
                median(sync), median(sync) / 1000);
    std::printf("online model reply to first request: %.1f ms; goal <= 50 ms; ratio %.2f\n", median(pause),
                median(pause) / 50);
    std::printf("online application turnaround per answer: median %.0f us, mean %.0f us; goal <= 500 us; ratio %.2f\n",
                median(turnaround), median(meanTurnaround), median(meanTurnaround) / 500);
    std::printf("online console side per answer (the test console): median %.0f us\n", median(console));
    std::printf("online last answer to end of first synchronisation: %.1f ms\n", median(tail));
    return 0;
}
