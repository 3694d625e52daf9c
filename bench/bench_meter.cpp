// Decoding 10,000 full meter packets (708 bytes) that alternate between two level
// patterns, so every meter object changes on every packet; each record kind of
// the five-packet form; the meter manager's 100 ms hold step over all meters;
// and the data manager's 100 ms tick that feeds the silent packet. The numbers
// are shown, never asserted.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/processobjects.h"
#include "benchmeterpacket.h"
#include "data/wvdatamanager.h"
#include "sim/zhardsim.h"
#include "surface/wvmeterdata.h"
#include "surface/wvmetermanager.h"

namespace {
QByteArray pattern(int level)
{
    return meterPacketPattern(level);
}

// A record of n bytes whose every word is the level.
QByteArray record(int n, int level)
{
    QByteArray p(n, '\0');
    for (int i = 0; i + 1 < n; i += 2) {
        p[i] = char(level & 0xFF);
        p[i + 1] = char(level >> 8);
    }
    return p;
}

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

qint64 timeNs(int n, const std::function<void(int)>& step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < n; ++i)
        step(i);
    return timer.nsecsElapsed();
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    g_hardsim = new ZHardSim(&app);
    WvDataManager manager(2, nullptr);
    manager.setAppInitializingScreen(false);
    WvMeterManager* mm = manager.meterManager();
    QTextStream out(stdout);
    // Change signals of every meter value the manager owns.
    qint64 changes = 0;
    const auto meters = mm->findChildren<WvMeterData*>();
    for (WvMeterData* m : meters) {
        QObject::connect(m, &WvMeterData::levelChanged, [&changes] { ++changes; });
        QObject::connect(m, &WvMeterData::peakChanged, [&changes] { ++changes; });
        QObject::connect(m, &WvMeterData::overLoadChanged, [&changes] { ++changes; });
        QObject::connect(m, &WvMeterData::overLoadRealChanged, [&changes] { ++changes; });
    }

    const QByteArray patterns[2] = {pattern(0x2000), pattern(0x6000)};
    constexpr int kPackets = 10000;
    const qint64 decodeNs = timeNs(kPackets, [&](int i) {
        manager.noteMeterPacketArrived();
        manager.decodeMeterPacket(patterns[i & 1]);
    });
    out << "meter decode: " << kPackets << " packets, " << decodeNs / 1e6 << " ms, "
        << double(decodeNs) / kPackets / 1000.0 << " us per packet, " << double(changes) / kPackets
        << " meter-value signals per packet (" << meters.size() << " values)\n";

    // The five-packet form, straight into the manager's decoders.
    const QByteArray p1[2] = {record(120, 0x2000), record(120, 0x6000)};
    const QByteArray p2[2] = {record(238, 0x2000), record(238, 0x6000)};
    const QByteArray p3[2] = {record(64, 0x2000), record(64, 0x6000)};
    const QByteArray ce[2] = {record(19, 0x2000), record(19, 0x6000)};
    const QByteArray am[2] = {record(98, 0x2000), record(98, 0x6000)};
    const struct {
        const char* name;
        std::function<void(int)> step;
    } kinds[] = {
        {"home levels (packet 1)", [&](int i) { mm->updateHomeScreenLevels(p1[i & 1], 0, 100); }},
        {"indicators and channel meters (packet 2)", [&](int i) {
             const QByteArray& p = p2[i & 1];
             mm->updateHomeScreenIndicators(p, 0);
             const int groups[] = {60, 145, 154, 171, 218};
             for (int k = 0; k < 5; ++k)
                 mm->updateMeterGroup(k, p, groups[k], 100);
         }},
        {"recorder (packet 3)", [&](int i) { mm->updateMtrMeters(p3[i & 1], 0, 100); }},
        {"channel-edit record", [&](int i) { mm->updateChEditDynMeter(ce[i & 1], 4, 1, 0, 100); }},
        {"automatic mixer", [&](int i) {
             const QByteArray& p = am[i & 1];
             mm->updateAutoMixerInputMeters(p, 0, 100);
             mm->updateAutoMixerOutputMeters(p, 32, 100);
             mm->updateAutoMixerGainMeters(p, 64);
             mm->updateAutoMixerKeyInIndicators(p, 96);
         }},
    };
    for (const auto& k : kinds) {
        changes = 0;
        const qint64 ns = timeNs(kPackets, k.step);
        out << "record " << k.name << ": " << double(ns) / kPackets / 1000.0 << " us per record, "
            << double(changes) / kPackets << " meter-value signals per record\n";
    }

    // The hold step of all meters on the 100 ms tick, with levels moving.
    std::vector<qint64> tickNs;
    constexpr int kHoldTicks = 600;
    for (int i = 0; i < kHoldTicks; ++i) {
        manager.decodeMeterPacket(patterns[i & 1]);
        QElapsedTimer timer;
        timer.start();
        mm->updateData();
        tickNs.push_back(timer.nsecsElapsed());
    }
    std::sort(tickNs.begin(), tickNs.end());
    out << "meter hold step (updateData): median " << tickNs[kHoldTicks / 2] / 1000.0 << " us, 99th percentile "
        << tickNs[kHoldTicks * 99 / 100] / 1000.0 << " us (goal: well under 2000 us)\n";

    // A headless scene binding level, peak and overLoad of every meter value.
    QQmlEngine engine;
    QList<QObject*> all;
    for (WvMeterData* m : meters)
        all.append(m);
    engine.rootContext()->setContextProperty(QStringLiteral("allMeters"), QVariant::fromValue(all));
    QQmlComponent scene(&engine);
    scene.setData("import QtQuick\n"
                  "Item { property real sum: 0\n"
                  "  Repeater { model: allMeters\n"
                  "    Item { property real l: modelData.level; property real p: modelData.peak\n"
                  "           property bool o: modelData.overLoad } } }",
                  QUrl());
    QScopedPointer<QObject> root(scene.create());
    if (!root) {
        out << "scene: " << scene.errorString() << "\n";
    } else {
        std::vector<qint64> boundNs;
        for (int i = 0; i < kHoldTicks; ++i) {
            QElapsedTimer timer;
            timer.start();
            manager.noteMeterPacketArrived();
            manager.decodeMeterPacket(patterns[i & 1]);
            mm->updateData();
            boundNs.push_back(timer.nsecsElapsed());
        }
        std::sort(boundNs.begin(), boundNs.end());
        out << "packet and hold step with " << all.size() << " bound meter values: median "
            << boundNs[kHoldTicks / 2] / 1000.0 << " us, 99th percentile " << boundNs[kHoldTicks * 99 / 100] / 1000.0
            << " us (goal: well under 2000 us)\n";
    }

    // Ticks without meter packets: from the 22nd on each decodes the silent packet.
    constexpr int kTicks = 2000;
    const qint64 silentNs = timeNs(kTicks, [&](int) { manager.uiTimer_100msec_tick(0); });
    out << "100 ms tick with the silent packet: " << kTicks << " ticks, " << double(silentNs) / kTicks / 1000.0
        << " us per tick (a 60 Hz frame is 16667 us)\n";
    return 0;
}
