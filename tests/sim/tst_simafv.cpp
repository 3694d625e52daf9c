// The simulator's audio-follow-video engine, seen through the messages it queues.
#include "debuglines.h"
#include "sim/consoleparm.h"
#include "sim/consoleroutines.h"
#include "simfixture.h"

#include <QtTest>

namespace {

constexpr int kStatus = 0xE42B;
constexpr int kFader = 0xE1D1;

struct Note
{
    int group;
    int index;
    int value;
};

int valueOf(const QByteArray& m)
{
    int v = 0;
    for (int i = int(m.size()) - 1; i >= 8; --i)
        v = v << 8 | quint8(m[i]);
    return v;
}

} // namespace

class TestSimAfv : public QObject, private SimFixture
{
    Q_OBJECT

    // MB1 notifications of the AFV status and the fader among the queued messages.
    QList<Note> notes(const QList<QByteArray>& replies)
    {
        QList<Note> out;
        for (const QByteArray& m : replies) {
            if (m.size() < 9 || quint8(m[0]) != 0x71 || quint8(m[3]) != 0x32)
                continue;
            const int group = quint8(m[4]) << 8 | quint8(m[5]);
            if (group == kStatus || group == kFader)
                out.append({group, quint8(m[6]) << 8 | quint8(m[7]), valueOf(m)});
        }
        return out;
    }
    QList<int> values(const QList<Note>& list, int group, int index)
    {
        QList<int> out;
        for (const Note& n : list) {
            if (n.group == group && n.index == index)
                out.append(n.value);
        }
        return out;
    }
    QList<Note> cycle()
    {
        sim->runAfvCycle();
        return notes(drain());
    }
    void write1(int group, int index, int value)
    {
        send(message(0x32, be32(A(group, index)) + char(value)));
    }
    // An offline model start with the AFV settings of channel ids 0-5.
    void start(int rise, int onLevel, int fader, int hold = 0, int fall = 0, int offLevel = 0)
    {
        QVERIFY(bank->setValue(0xE420, 0, 1));
        for (int ch = 0; ch < 6; ++ch) {
            QVERIFY(bank->setValue(0xE422, ch, 3));
            QVERIFY(bank->setValue(0xE423, ch, 0));
            QVERIFY(bank->setValue(0xE424, ch, rise));
            QVERIFY(bank->setValue(0xE426, ch, hold));
            QVERIFY(bank->setValue(0xE427, ch, fall));
            QVERIFY(bank->setValue(0xE428, ch, onLevel));
            QVERIFY(bank->setValue(0xE429, ch, offLevel));
            QVERIFY(bank->setValue(kFader, ch, fader));
        }
        afvInitialize(true);
        sim->setActive(true);
        drain();
    }

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup()
    {
        afvInitialize(true);
        tearDown();
    }

    void upwardRise_data()
    {
        QTest::addColumn<int>("riseTime");
        QTest::newRow("rise time 1") << 1;
        QTest::newRow("rise time 2") << 2;
    }
    void upwardRise()
    {
        QFETCH(int, riseTime);
        start(riseTime, 816, 0);
        send(hex("700006 32 E4210000 01"));
        drain();
        send(hex("700006 32 E42A0000 01"));
        QVERIFY(drain().contains(hex("710006 32 E42B0000 01")));

        QList<Note> c = cycle();
        QCOMPARE(values(c, kFader, 0), QList<int>{});
        QVERIFY(values(c, kStatus, 0).contains(2));

        const QByteArray moves[] = {hex("710009 32 E1D10000 9E010000"), hex("710009 32 E1D10000 48020000"),
                                    hex("710009 32 E1D10000 B6020000"), hex("710009 32 E1D10000 30030000")};
        for (int i = 0; i < 4; ++i) {
            sim->runAfvCycle();
            const QList<QByteArray> replies = drain();
            QVERIFY2(replies.contains(moves[i]), qPrintable(QString::number(i)));
            QCOMPARE(values(notes(replies), kFader, 0).size(), 1);
            const QList<int> status = values(notes(replies), kStatus, 0);
            QCOMPARE(status.contains(3), i == 3);
        }
        QVERIFY(values(cycle(), kFader, 0).isEmpty());
    }

    void downwardRise()
    {
        start(3, 0, 816); // rise counter 6 - 2 = 4
        write1(0xE421, 0, 1);
        write1(0xE42A, 0, 1);
        drain();
        cycle(); // waiting -> rising
        const float c0 = ConvFaderParmIndextoCoeff(816);
        const float s = (ConvFaderParmIndextoCoeff(0) - c0) / 4.0f;
        const float last = c0 + 3 * s;
        const QList<int> want = {ConvFaderCoefftoParmIndex(c0 + s), ConvFaderCoefftoParmIndex(c0 + 2 * s),
                                 ConvFaderCoefftoParmIndex(last), ConvFaderCoefftoParmIndex(last + s * 0.5f),
                                 ConvFaderCoefftoParmIndex(last + s * 0.875f), 0};
        QList<int> got;
        for (int i = 0; i < 6; ++i)
            got += values(cycle(), kFader, 0);
        QCOMPARE(got, want);
        QCOMPARE(value(A(kStatus, 0)), 3);
    }

    void offEventHolds()
    {
        start(1, 816, 0, 1, 1, 0);
        write1(0xE421, 0, 1);
        write1(0xE42A, 0, 1);
        for (int i = 0; i < 6; ++i)
            cycle();
        QCOMPARE(value(A(kStatus, 0)), 3);
        write1(0xE42A, 0, 0);
        QCOMPARE(values(notes(drain()), kStatus, 0), QList<int>{4});
        QVERIFY(values(cycle(), kFader, 0).isEmpty()); // hold 2 -> 1
        const QList<Note> fallStarts = cycle();          // hold over: falling
        QVERIFY(values(fallStarts, kFader, 0).isEmpty());
        QVERIFY(values(fallStarts, kStatus, 0).contains(5));
        QCOMPARE(values(cycle(), kFader, 0).size(), 1);
    }

    void linkedPair()
    {
        start(1, 816, 0);
        QVERIFY(bank->setValue(0xE270, 4, 1));
        afvInitialize(true);
        drain();
        write1(0xE421, 4, 1); // enables 4 and 5
        drain();
        sim->afv_tirgger_source_emulation(3, true);
        QList<Note> n = notes(drain());
        QCOMPARE(values(n, kStatus, 4), QList<int>{1});
        QVERIFY(values(n, kStatus, 5).isEmpty());
        for (int i = 0; i < 5; ++i) {
            n = cycle();
            QVERIFY(values(n, kStatus, 5).isEmpty());
        }
        QCOMPARE(value(A(kStatus, 4)), 3);
        QCOMPARE(value(A(kStatus, 5)), 0);
        // The right half is enabled with its left half: its own test switch starts it.
        write1(0xE42A, 5, 1);
        QCOMPARE(values(notes(drain()), kStatus, 5), QList<int>{1});
    }

    void testSwitchIgnoresPortOff()
    {
        start(1, 816, 0, 1);
        write1(0xE421, 0, 1);
        write1(0xE42A, 0, 1);
        for (int i = 0; i < 6; ++i)
            cycle();
        drain();
        QCOMPARE(value(A(kStatus, 0)), 3);
        sim->afv_tirgger_source_emulation(3, false);
        QVERIFY(notes(drain()).isEmpty());
        QCOMPARE(value(A(kStatus, 0)), 3);
        AFV_OffEventHandler_byCH_stab(0);
        QCOMPARE(values(notes(drain()), kStatus, 0), QList<int>{4});
    }

    void portEventsNeedTheMasterSwitch()
    {
        start(1, 816, 0);
        write1(0xE421, 1, 1);
        QVERIFY(bank->setValue(0xE420, 0, 0));
        drain();
        sim->afv_tirgger_source_emulation(3, true);
        QVERIFY(notes(drain()).isEmpty());
        QVERIFY(bank->setValue(0xE420, 0, 1));
        sim->afv_tirgger_source_emulation(3, true);
        QCOMPARE(values(notes(drain()), kStatus, 1), QList<int>{1});
    }

    void masterOffResetsAll()
    {
        start(3, 816, 0);
        write1(0xE421, 0, 1);
        write1(0xE421, 1, 1);
        write1(0xE42A, 0, 1);
        write1(0xE42A, 1, 1);
        cycle();
        cycle();
        write1(0xE420, 0, 0);
        drain();
        // The DID dictionary carries AFV statuses for channel ids 0-39 only, so ids 40-47
        // are stored but cannot be announced: 69 of the 77 writes reach the link.
        const QList<Note> reset = cycle();
        QCOMPARE(reset.size(), 69);
        QList<int> ids;
        for (const Note& n : reset) {
            QCOMPARE(n.group, kStatus);
            QCOMPARE(n.value, 0);
            ids.append(n.index);
        }
        QCOMPARE(ids.first(), 0);
        QCOMPARE(ids.last(), 1024);
        QVERIFY(cycle().isEmpty());
        write1(0xE420, 0, 1);
        drain();
        // The lists of 25 pairs (the last one padded) go out with the next cycle.
        const QList<Note> lists = cycle();
        QCOMPARE(lists.size(), 69);
        QList<int> listed;
        for (const Note& n : lists)
            listed.append(n.index);
        QCOMPARE(listed, ids);
        QVERIFY(cycle().isEmpty());
    }

    void inactiveSimulatorDoesNotStep()
    {
        start(1, 816, 0);
        write1(0xE421, 0, 1);
        write1(0xE42A, 0, 1);
        drain();
        sim->setActive(false);
        sim->runAfvCycle();
        QVERIFY(notes(drain()).isEmpty());
    }

    void stabEntryPointsCheckTheChannel_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("channelId");
        QTest::addColumn<QString>("logged");
        const char* names[] = {"AFV_OnEventHandler_byCH_stab 2716 ERROR", "AFV_OffEventHandler_byCH_stab 2727 ERROR",
                               "AFV_SetModuleEnable_stab 2738 ERROR", "AFV_SetModuleGpioPort_stab 2749 ERROR"};
        for (int e = 0; e < 4; ++e) {
            QTest::newRow(qPrintable(QStringLiteral("%1 id 100").arg(e))) << e << 100 << QString::fromLatin1(names[e]);
            QTest::newRow(qPrintable(QStringLiteral("%1 id -1").arg(e))) << e << -1 << QString::fromLatin1(names[e]);
            QTest::newRow(qPrintable(QStringLiteral("%1 DCA").arg(e))) << e << 1536 << QString();
        }
    }
    void stabEntryPointsCheckTheChannel()
    {
        QFETCH(int, entry);
        QFETCH(int, channelId);
        QFETCH(QString, logged);
        start(1, 816, 0);
        DebugLines log;
        switch (entry) {
        case 0:
            AFV_OnEventHandler_byCH_stab(channelId);
            break;
        case 1:
            AFV_OffEventHandler_byCH_stab(channelId);
            break;
        case 2:
            AFV_SetModuleEnable_stab(channelId, true);
            break;
        default:
            AFV_SetModuleGpioPort_stab(channelId, 3);
            break;
        }
        QVERIFY(notes(drain()).isEmpty());
        QVERIFY(cycle().isEmpty());
        if (logged.isEmpty())
            QCOMPARE(log.count(QStringLiteral("ERROR")), 0);
        else
            QCOMPARE(log.count(logged), 1);
    }
};

QTEST_MAIN(TestSimAfv)
#include "tst_simafv.moc"
