// Decoding 10,000 full meter packets (708 bytes) that alternate between two level
// patterns, so every meter object changes on every packet, and the 100 ms tick
// that feeds the standby packet. The numbers are shown, never asserted.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "sim/zhardsim.h"

namespace {
QByteArray pattern(int level)
{
    QByteArray p(708, '\0');
    p[0] = char(0x07);
    p[283] = char(0x07); // analyser: two channels of 61 bands
    for (int offset = 1; offset + 1 < p.size(); offset += 2) {
        if (offset == 283 || offset == 248 || offset == 250)
            continue;
        p[offset] = char(level & 0xFF);
        p[offset + 1] = char(level >> 8);
    }
    p[706] = char(level & 0x55);
    p[707] = char(level & 0xAA);
    return p;
}

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    g_hardsim = new ZHardSim(&app);
    WvDataManager manager(2, nullptr);
    manager.setAppInitializingScreen(false);

    const QByteArray patterns[2] = {pattern(0x2000), pattern(0x6000)};
    constexpr int kPackets = 10000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kPackets; ++i) {
        manager.noteMeterPacketArrived();
        manager.decodeMeterPacket(patterns[i & 1]);
    }
    const qint64 decodeNs = timer.nsecsElapsed();

    // Ticks without meter packets: from the 22nd on each decodes the standby packet.
    constexpr int kTicks = 2000;
    timer.restart();
    for (int i = 0; i < kTicks; ++i)
        manager.uiTimer_100msec_tick(0);
    const qint64 tickNs = timer.nsecsElapsed();

    QTextStream out(stdout);
    out << "meter decode: " << kPackets << " packets, " << decodeNs / 1e6 << " ms, "
        << double(decodeNs) / kPackets / 1000.0 << " us per packet\n";
    out << "100 ms tick with the standby packet: " << kTicks << " ticks, " << double(tickNs) / kTicks / 1000.0
        << " us per tick (a 60 Hz frame is 16667 us)\n";
    return 0;
}
