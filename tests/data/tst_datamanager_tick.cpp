// The 100 ms tick, counted tick by tick.
#include <QSignalSpy>
#include <QtTest>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "did/wvdid.h"
#include "link/znetdatalink.h"
#include "qmlwarningguard.h"
#include "sim/zhardsim.h"
#include "surface/wvmeterdata.h"
#include "surface/wvmetermanager.h"

namespace {
QByteArray keepAliveReply()
{
    return QByteArray(24, '\0');
}
} // namespace

class TstDataManagerTick : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    // Link requests by tick number (1-based).
    QMap<int, QList<int>> requests;
    int tick = 0;
    // Outbound mailbox messages (the service layer's, caught before the link).
    QList<QByteArray> sent;

    void runTicks(int count, const std::function<void(int)>& before = {})
    {
        for (int i = 0; i < count; ++i) {
            ++tick;
            if (before)
                before(tick);
            manager->uiTimer_100msec_tick(0);
        }
    }

    QList<int> ticksOf(int request) const
    {
        QList<int> ticks;
        for (auto it = requests.cbegin(); it != requests.cend(); ++it) {
            if (it.value().contains(request))
                ticks.append(it.key());
        }
        return ticks;
    }

    void meterPacket()
    {
        QByteArray p(267, '\0');
        manager->noteMeterPacketArrived();
        manager->decodeMeterPacket(p);
    }

    int readsOf(quint32 address) const
    {
        int n = 0;
        for (const QByteArray& m : sent) {
            if (quint8(m[0]) != 0x25)
                continue;
            for (int i = 1; i + 4 <= m.size(); i += 4)
                n += qFromBigEndian<quint32>(m.constData() + i) == address;
        }
        return n;
    }

    int readBatches() const
    {
        int n = 0;
        for (const QByteArray& m : sent)
            n += quint8(m[0]) == 0x25;
        return n;
    }

private Q_SLOTS:
    void initTestCase() { g_hardsim = new ZHardSim(qApp); }

    void init()
    {
        DebugLines quiet;
        manager = new WvDataManager(2, nullptr);
        manager->setAppInitializingScreen(false);
        requests.clear();
        sent.clear();
        tick = 0;
        connect(manager->link(), &ZNetDataLink::sig_requestToZNetDatalink, this,
                [this](int request) { requests[tick].append(request); });
        WvNetApplication* app = &manager->application();
        disconnect(app, &WvNetApplication::sendToMB0, manager->link(), &ZNetDataLink::postMB0);
        connect(app, &WvNetApplication::sendToMB0, this, [this](const QByteArray& m) {
            sent.append(m);
        });
    }

    void cleanup()
    {
        DebugLines quiet;
        delete manager;
        manager = nullptr;
    }

    void keepAlivesWhileAnswered()
    {
        DebugLines quiet;
        // Each keep-alive is answered three ticks later.
        int answerAt = -1;
        runTicks(200, [&](int t) {
            if (t == answerAt) {
                QByteArray reply = keepAliveReply();
                manager->data(reply, WvNetApplication::eSID(0xAF));
            }
            if (!requests.value(t - 1).isEmpty() && requests.value(t - 1).contains(2))
                answerAt = t + 2;
        });
        QCOMPARE(ticksOf(2).mid(0, 4), (QList<int>{21, 42, 63, 84}));
        QVERIFY(ticksOf(3).isEmpty());
    }

    void keepAlivesAndTimeOutWhileUnanswered()
    {
        DebugLines lines;
        runTicks(900);
        QCOMPARE(ticksOf(2).mid(0, 4), (QList<int>{21, 60, 99, 138}));
        QCOMPARE(ticksOf(3), QList<int>{606});
        // The last keep-alive goes out on the tick that declares the loss.
        QCOMPARE(ticksOf(2).last(), 606);
        QCOMPARE(manager->keepAliveTicks(), -1);
        QCOMPARE(lines.count(QStringLiteral("TCP TIMEOUT")), 1);

        // A reply restores supervision: the next keep-alive goes out at once.
        QByteArray reply = keepAliveReply();
        manager->data(reply, WvNetApplication::eSID(0xAF));
        runTicks(1);
        QCOMPARE(ticksOf(2).last(), tick);
    }

    void meterRequests()
    {
        DebugLines quiet;
        runTicks(25);
        QCOMPARE(ticksOf(1), (QList<int>{1, 11, 21}));

        // A packet three ticks after a request: the next tick asks again.
        runTicks(3);
        meterPacket();
        runTicks(1);
        QCOMPARE(ticksOf(1).last(), tick);
    }

    void noMeterRequestsWhileDisabledOrInitialising()
    {
        DebugLines quiet;
        manager->setAppMeterEnable(false);
        runTicks(30);
        manager->setAppMeterEnable(true);
        manager->setAppInitializingScreen(true);
        runTicks(30);
        QVERIFY(ticksOf(1).isEmpty());
        manager->setAppInitializingScreen(false);
        runTicks(1);
        QCOMPARE(ticksOf(1), QList<int>{tick});
    }

    void metersFallSilentWithoutPackets()
    {
        DebugLines quiet;
        WvMeterManager* meters = manager->meterManager();
        QByteArray p(267, '\0');
        p[0] = char(0x02);
        p[76] = char(0xFF);
        p[77] = char(0x7F);
        manager->noteMeterPacketArrived();
        manager->decodeMeterPacket(p);
        QVERIFY(meters->channelMeter(0)->level() > -0.001);
        QCOMPARE(meters->channelMeter(0)->overLoadReal(), true);
        const auto near = [](double level, double db) { return qAbs(level - db) < 0.001; };
        runTicks(9);
        QVERIFY(meters->channelMeter(0)->level() > -0.001);
        runTicks(1); // the 10th tick takes every meter one 100 ms step down
        QVERIFY(near(meters->channelMeter(0)->level(), -3.0));
        QCOMPARE(meters->channelMeter(0)->overLoadReal(), false);

        // From the 22nd tick the silent packet is decoded each tick, 3 dB a tick.
        QSignalSpy decodes(meters, &WvMeterManager::meterAmStrsChanged);
        runTicks(11);
        QCOMPARE(decodes.size(), 0);
        QVERIFY(near(meters->channelMeter(0)->level(), -3.0));
        runTicks(1);
        QVERIFY(decodes.size() > 0);
        QVERIFY(near(meters->channelMeter(0)->level(), -6.0));
        const int perDecode = int(decodes.size());
        runTicks(3);
        QCOMPARE(decodes.size(), 4 * perDecode);
        QVERIFY(near(meters->channelMeter(0)->level(), -15.0));
        runTicks(30);
        QCOMPARE(meters->channelMeter(0)->level(), -100.0);
    }

    void busyPollsWhileTheConsoleIsProcessing()
    {
        DebugLines lines;
        manager->setConsoleProcessingOpened(true);
        manager->setAppMeterEnable(true);
        runTicks(22);
        const quint32 processing = quint32(WvDid::KDID_AppHontaiProcessingOpened) << 16;
        QCOMPARE(ticksOf(1), QList<int>{});     // no meter requests
        QCOMPARE(ticksOf(2), QList<int>{21});   // keep-alives go on
        QCOMPARE(readsOf(processing), 22);      // read every tick
        QVERIFY(readBatches() >= 2);            // sent every 11th tick (or when a batch is full)
        QCOMPARE(lines.count(QStringLiteral("busy check - request read")), 2);

        manager->setConsoleProcessingOpened(false);
        sent.clear();
        runTicks(30);
        QCOMPARE(readBatches(), 0);
    }

    void heldRemoteUserKeyRepeats()
    {
        DebugLines quiet;
        manager->setHeldRemoteUserKey(4);
        runTicks(6);
        manager->setHeldRemoteUserKey(-1);
        runTicks(3);
        QList<int> states;
        const quint32 key = quint32(WvDid::KDID_KeyUser) << 16 | 0x1004;
        for (const QByteArray& m : sent) {
            if (quint8(m[0]) == 0x32 && qFromBigEndian<quint32>(m.constData() + 1) == key)
                states.append(quint8(m[5]));
        }
        QCOMPARE(states, (QList<int>{2, 3, 3}));
    }
};

AURIVOX_TEST_MAIN(TstDataManagerTick)
#include "tst_datamanager_tick.moc"
