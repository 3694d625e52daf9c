// The inbound door, per record kind. Bare: the data manager alone. In the editor:
// the whole application after an offline 24-fader start, with its QML attached,
// so every record also pays for what the screens bind to. Each round sends other
// values than the round before, so every record is a real change.
#include "benchquiet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>

#include "app/processobjects.h"
#include "benchoffline.h"
#include "app/startup.h"
#include "data/wvdatamanager.h"

namespace {
void appendAddress(QByteArray& m, quint32 address)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        m.append(char(address >> shift));
}

void appendLe32(QByteArray& m, quint32 v)
{
    for (int b = 0; b < 4; ++b)
        m.append(char(v >> (8 * b)));
}

// 1,000 fader levels of channels 1-40.
QByteArray faderRecords(int round)
{
    QByteArray m;
    for (int i = 0; i < 1000; ++i) {
        appendAddress(m, 0xE1D10000u | quint32(i % 40));
        appendLe32(m, quint32((i * 37 + round * 11) % 1024));
    }
    return m;
}

// Channel colours of MIX 1-22 (data-set values the window shows).
QByteArray colourRecords(int round)
{
    QByteArray m;
    for (int i = 0; i < 22; ++i) {
        appendAddress(m, 0xE2F10000u | quint32(768 + i));
        m.append(char((i + round) % 11));
    }
    return m;
}

// Graphic-EQ bands 0x9000-0x901E of MIX 1-22 (data-set values).
QByteArray geqRecords(int round)
{
    QByteArray m;
    for (int band = 0; band <= 0x1E; ++band) {
        for (int mix = 0; mix < 22; ++mix) {
            appendAddress(m, (0x9000u + quint32(band)) << 16 | quint32(768 + mix));
            appendLe32(m, quint32((band + mix + round) % 2 ? 30 : -30));
        }
    }
    return m;
}

// Recalled FX 1 library names, 17 bytes.
QByteArray textRecords(int round)
{
    QByteArray m;
    for (int i = 0; i < 850; ++i) {
        appendAddress(m, 0xE3600000u);
        QByteArray name = QByteArray("Library ") + QByteArray::number(i + round * 1000);
        name.resize(17, '\0');
        m.append(name);
    }
    return m;
}

struct Kind {
    const char* label;
    std::function<QByteArray(int)> make;
    int records;
    double goalNs;
};

const Kind kKinds[] = {
    {"fader level records", faderRecords, 1000, 100},
    {"channel colour records (data set)", colourRecords, 22, 100},
    {"graphic-EQ band records (data set)", geqRecords, 31 * 22, 100},
    {"seventeen-byte text records", textRecords, 850, 100},
};

void measure(WvDataManager& manager, const char* where, int rounds)
{
    for (const Kind& kind : kKinds) {
        QList<QByteArray> messages;
        for (int r = 0; r < 2; ++r)
            messages.append(kind.make(r));
        manager.data(messages[1], WvNetApplication::eSID(0x32)); // warm up
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < rounds; ++r)
            manager.data(messages[r % 2], WvNetApplication::eSID(0x32));
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        const double ns = elapsed.count() / (double(kind.records) * rounds);
        std::printf("inbound %s, %s: %.1f ns per record; goal <= %.0f ns; ratio %.2f\n", kind.label, where, ns,
                    kind.goalNs, ns / kind.goalNs);
    }
    std::fflush(stdout);
}

bool inEditor = false;

void startAndMeasure()
{
    if (!inEditor)
        return;
    QTimer::singleShot(0, [] {
        QQuickWindow* win = nullptr;
        if (startOfflineEditor(win))
            measure(*g_dataManager, "in the editor (24 faders, QML attached)", 50);
        else
            std::printf("inbound in the editor: the offline start did not finish\n");
        if (g_dataManager)
            QMetaObject::invokeMethod(g_dataManager, "releaseDoubleBoot");
        std::fflush(stdout);
        std::_Exit(0);
    });
}
Q_COREAPP_STARTUP_FUNCTION(startAndMeasure)
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    useBenchHome(home);
    showWarningsOnly();
    if (argc > 1 && qstrcmp(argv[1], "--editor") == 0) {
        inEditor = true;
        int appArgc = 1;
        return runApplication(appArgc, argv);
    }
    {
        QGuiApplication app(argc, argv);
        WvDataManager manager(2, nullptr);
        measure(manager, "bare data manager", 200);
    }
    // The editor runs in a process of its own (one application object per process).
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--editor")});
    child.waitForFinished(180000);
    return 0;
}
