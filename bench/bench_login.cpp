// Login to an unreachable console: how long the event loop stands still (the
// longest gap between two turns) and how long the attempt takes to end, for a
// closed loopback port (refused at once) and a port that never answers.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTimer>

#include "blackholeport.h"
#include "link/zpreconnect.h"
#include "testconsole.h"

namespace {
struct Figures
{
    qint64 longestGapMs = 0;
    qint64 resultMs = -1;
    int code = -1;
};

Figures attempt(quint16 port)
{
    ZPreConnect login(nullptr, port);
    Figures f;
    QElapsedTimer clock;
    qint64 lastTurn = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        f.longestGapMs = qMax(f.longestGapMs, now - lastTurn);
        lastTurn = now;
    });
    bool done = false;
    QObject::connect(&login, &ZPreConnect::sig_result, [&](int code, int, QString, QString) {
        if (code == ZPreConnect::KTestingNow)
            return;
        f.code = code;
        f.resultMs = clock.elapsed();
        done = true;
    });
    clock.start();
    ticker.start();
    login.startConnectTest(QStringLiteral("127.0.0.1"), QStringLiteral("bench"), false);
    // The call itself is a turn the loop could not make.
    f.longestGapMs = qMax(f.longestGapMs, clock.elapsed() - lastTurn);
    while (!done && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 now = clock.elapsed();
    f.longestGapMs = qMax(f.longestGapMs, now - lastTurn);
    return f;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTextStream out(stdout);
    const int rounds = 3;
    out << "login to an unreachable console, " << rounds << " rounds each\n";
    BlackHolePort hole;
    const QList<QPair<QString, quint16>> cases {{QStringLiteral("closed port"), TestConsole::closedPort()},
                                                {QStringLiteral("no answer"), hole.port()}};
    for (const auto& c : cases) {
        if (c.second == 0) {
            out << c.first << ": not available here\n";
            continue;
        }
        qint64 worstGap = 0;
        qint64 worstResult = 0;
        int code = -1;
        for (int i = 0; i < rounds; ++i) {
            const Figures f = attempt(c.second);
            worstGap = qMax(worstGap, f.longestGapMs);
            worstResult = qMax(worstResult, f.resultMs);
            code = f.code;
        }
        out << c.first << ": longest event-loop gap " << worstGap << " ms, result " << code << " after "
            << worstResult << " ms\n";
        out.flush();
    }
    return 0;
}
