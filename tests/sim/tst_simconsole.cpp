// The simulated console's own reactions: group mutes and solos, monitor mute by
// location, talkback, user-key LEDs and GPIO outputs, each fed as mailbox
// messages and read back from the reply queue.
#include "consolefixture.h"
#include "debuglines.h"
#include "sim/consoleroutines.h"

#include <QtTest>

using Settings = QList<QPair<quint32, qint32>>;
using Messages = QList<QByteArray>;

namespace {

QPair<quint32, qint32> S(int did, int index, qint32 value)
{
    return {SimFixture::A(did, index), value};
}

// DIDs used below.
constexpr int kFader = 0xE1D1, kMute = 0xE1D2, kSolo = 0xE1D3, kStAsgn = 0xE1D4;
constexpr int kDca1 = 0xE290, kMuteGrp1 = 0xE2A0, kInterlock = 0xF23F, kReadingRiff = 0xAF0A;
constexpr int kTrueSolo = 0xAF04, kSoloMode = 0xE330, kLink = 0xE270, kLocation = 0xE3A2;
constexpr int kMon1Location = 0xE3A0, kMon2Location = 0xE3A1, kTbLocation = 0xE3A3;
constexpr int kTbSw = 0xE301, kTbAsgn = 0xE302, kTbTarget = 0xE307, kTbDimmer = 0xE305;
constexpr int kTbDimMon = 0xE30D, kLedStatus = 0xE054, kLedColour = 0xE05C;
constexpr int kKeyAssign = 0xF204, kExtKeyAssign = 0xF2C1, kKeyColour = 0xF203;
constexpr int kGpioAssign = 0xF207, kFaderStartLevel = 0xF209;

} // namespace

class TestSimConsole : public QObject, private ConsoleFixture
{
    Q_OBJECT

    // Each expected message in this order (others may come between), none of the
    // unwanted DIDs announced.
    static void expect(const Messages& replies, const Messages& wanted, const QList<quint32>& unwanted)
    {
        qsizetype from = 0;
        for (const QByteArray& w : wanted) {
            const qsizetype at = replies.indexOf(w, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ")
                                         + QString::fromLatin1(w.toHex(' '))));
            from = at + 1;
        }
        for (quint32 did : unwanted)
            QVERIFY2(countOf(replies, did) == 0, qPrintable(QString::number(did, 16)));
    }

private Q_SLOTS:
    void init() { startOffline(); }
    void cleanup() { stop(); }

    // ---- group mute and solo ----

    void groupMute_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QByteArray>("msg");
        QTest::addColumn<Messages>("wanted");
        QTest::addColumn<QList<quint32>>("unwanted");

        const Settings dca1 = {S(kDca1, 3, 1), S(kDca1, 5, 1), S(kMute, 5, 1)};
        const QByteArray muteDca1 = hex("70000632E1D2060001");
        QTest::newRow("DCA mutes its members, not one muted by itself")
            << dca1 << muteDca1 << Messages{hex("71000632E1D2000302")}
            << QList<quint32>{A(kMute, 5)};
        QTest::newRow("interlock overrides a member's own mute")
            << dca1 + Settings{S(kInterlock, 1, 1)} << muteDca1
            << Messages{hex("71000632E1D2000302"), hex("71000632E1D2000502")} << QList<quint32>{};
        QTest::newRow("nested DCA passes the mute down")
            << Settings{S(kDca1, 0x601, 1), S(kDca1 + 1, 7, 1)} << muteDca1
            << Messages{hex("71000632E1D2060102"), hex("71000632E1D2000702")} << QList<quint32>{};
        QTest::newRow("mute group mutes with 3")
            << Settings{S(kMuteGrp1 + 1, 4, 1)} << hex("70000632E1D2070101")
            << Messages{hex("71000632E1D2000403")} << QList<quint32>{};
        const Settings held = {S(kDca1, 3, 1), S(kMuteGrp1 + 1, 3, 1), S(kMute, 0x701, 1),
                               S(kMute, 0x600, 1), S(kMute, 3, 2)};
        QTest::newRow("release keeps a member another muted group holds")
            << held << hex("70000632E1D2060000") << Messages{} << QList<quint32>{A(kMute, 3)};
        QTest::newRow("release without another group")
            << Settings{S(kDca1, 3, 1), S(kMute, 0x600, 1), S(kMute, 3, 2)} << hex("70000632E1D2060000")
            << Messages{hex("71000632E1D2000300")} << QList<quint32>{};
        QTest::newRow("nothing while a data file is read")
            << dca1 + Settings{S(kReadingRiff, 0, 1)} << muteDca1 << Messages{}
            << QList<quint32>{A(kMute, 3)};
        QTest::newRow("assigning to a muted group mutes the member")
            << Settings{S(kMute, 0x702, 1)} << write1(A(kMuteGrp1 + 2, 9), 1)
            << Messages{hex("71000632E1D2000903")} << QList<quint32>{};
        QTest::newRow("leaving the group releases it")
            << Settings{S(kMute, 0x702, 1), S(kMuteGrp1 + 2, 9, 1), S(kMute, 9, 3)}
            << write1(A(kMuteGrp1 + 2, 9), 0) << Messages{hex("71000632E1D2000900")}
            << QList<quint32>{};
    }
    void groupMute()
    {
        QFETCH(Settings, settings);
        QFETCH(QByteArray, msg);
        QFETCH(Messages, wanted);
        QFETCH(QList<quint32>, unwanted);
        apply(settings);
        const Messages replies = exchange(msg);
        QCOMPARE(replies.first(), hex("70000572") + msg.mid(4, 4));
        expect(replies, wanted, unwanted);
    }

    // Every DCA in every other: the walk ends, all of them muted.
    void dcaRingEnds()
    {
        Settings ring;
        for (int g = 0; g < 8; ++g)
            for (int m = 0; m < 8; ++m)
                if (g != m)
                    ring.append(S(kDca1 + g, 0x600 + m, 1));
        ring.append(S(kDca1, 3, 1));
        apply(ring);
        const Messages replies = exchange(hex("70000632E1D2060001"));
        for (int m = 1; m < 8; ++m)
            QCOMPARE(value(A(kMute, 0x600 + m)), 2);
        QCOMPARE(value(A(kMute, 3)), 2);
        QCOMPARE(countOf(replies, A(kMute, 3)), 1);
    }

    void dcaSolo_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<uint>("channel");
        QTest::addColumn<int>("solo");
        QTest::addColumn<int>("loopLines");
        QTest::newRow("own solo above")
            << Settings{S(kDca1 + 2, 4, 1), S(kTrueSolo, 0x602, 1)} << 4u << 2 << 0;
        QTest::newRow("solo two levels above")
            << Settings{S(kDca1 + 2, 4, 1), S(kDca1 + 5, 0x602, 1), S(kTrueSolo, 0x605, 1)} << 4u << 2
            << 0;
        QTest::newRow("own request wins") << Settings{S(kTrueSolo, 4, 1)} << 4u << 1 << 0;
        QTest::newRow("nothing above") << Settings{S(kDca1 + 2, 4, 1), S(kSolo, 4, 2)} << 4u << 0 << 0;
        QTest::newRow("two DCAs in each other")
            << Settings{S(kDca1, 0x601, 1), S(kDca1 + 1, 0x600, 1)} << 0x600u << 0 << 1;
    }
    void dcaSolo()
    {
        QFETCH(Settings, settings);
        QFETCH(uint, channel);
        QFETCH(int, solo);
        QFETCH(int, loopLines);
        apply(settings);
        DebugLines log;
        sim->recomputeSoloState(channel);
        QCOMPARE(value(A(kSolo, int(channel))), solo);
        QCOMPARE(log.count(QStringLiteral("many loop")), loopLines);
    }

    void dcaSoloReachesMembers()
    {
        apply({S(kSoloMode, 0, 0), S(kDca1, 0x601, 1), S(kDca1 + 1, 7, 1), S(kSolo, 8, 1),
               S(kDca1, 8, 1)});
        Messages replies = exchange(hex("70000632E1D3060001"));
        expect(replies, {hex("71000632E1D3060102"), hex("71000632E1D3000702")}, {A(kSolo, 8)});
        replies = exchange(hex("70000632E1D3060000"));
        expect(replies, {hex("71000632E1D3060100"), hex("71000632E1D3000700")}, {A(kSolo, 8)});
        QCOMPARE(value(A(kSolo, 8)), 1);
    }

    // ---- monitor mute ----

    void monitorMute_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<int>("fader");
        QTest::addColumn<Messages>("wanted");
        QTest::addColumn<QList<quint32>>("unwanted");

        const Settings ch0 = {S(kLocation, 0, 1), S(kStAsgn, 0, 1), S(kMute, 0, 0), S(kMon1Location, 0, 1)};
        const Messages muted1 = {hex("71000632E328000001"), hex("71000632E391000001")};
        QTest::newRow("channel in the room to the stereo bus") << ch0 << 816 << muted1 << QList<quint32>{};
        QTest::newRow("fader below -120 dB")
            << ch0 << 10 << Messages{} << QList<quint32>{A(0xE328, 0), A(0xE391, 0)};
        QTest::newRow("muted channel")
            << ch0 + Settings{S(kMute, 0, 1)} << 816 << Messages{} << QList<quint32>{A(0xE391, 0)};
        QTest::newRow("monitor elsewhere")
            << ch0 + Settings{S(kMon1Location, 0, 2)} << 816 << Messages{} << QList<quint32>{A(0xE391, 0)};

        // Channel 0 reaches the stereo bus only through MIX 3.
        const Settings viaMix3 = {S(kLocation, 0, 1), S(kStAsgn, 0, 0), S(kMon1Location, 0, 1),
                                  S(0xE252, 0, 1), S(0xE1F2, 0, 10), S(0xE232, 0, 0),
                                  S(kLocation, 0x302, 1), S(kStAsgn, 0x302, 1), S(kFader, 0x302, 816),
                                  S(kMute, 0x302, 0)};
        QTest::newRow("post-fader send to MIX 3 in the room") << viaMix3 << 816 << muted1 << QList<quint32>{};
        QTest::newRow("MIX 3 in the other room")
            << viaMix3 + Settings{S(kLocation, 0x302, 2)} << 816 << Messages{}
            << QList<quint32>{A(0xE391, 0)};
        QTest::newRow("send level 9 does not reach")
            << viaMix3 + Settings{S(0xE1F2, 0, 9)} << 816 << Messages{} << QList<quint32>{A(0xE391, 0)};
        QTest::newRow("pre-fader send of a muted channel, mute not followed")
            << viaMix3 + Settings{S(0xE232, 0, 1), S(kMute, 0, 1), S(0xE272, 0x302, 0)} << 10 << muted1
            << QList<quint32>{};
        QTest::newRow("exclusive monitors, Monitor 1 selected")
            << ch0 + Settings{S(kMon2Location, 0, 1), S(0xE38E, 0, 1), S(0xE390, 0, 0)} << 816
            << Messages{hex("71000632E328000001"), hex("71000632E391000001"), hex("71000632E391000101")}
            << QList<quint32>{A(0xE388, 0)};
    }
    void monitorMute()
    {
        QFETCH(Settings, settings);
        QFETCH(int, fader);
        QFETCH(Messages, wanted);
        QFETCH(QList<quint32>, unwanted);
        apply(settings);
        const Messages replies = exchange(write4(A(kFader, 0), fader));
        QCOMPARE(replies.first(), ack(A(kFader, 0)));
        expect(replies, wanted, unwanted);
    }

    void monitorMuteWritesOnlyChanges()
    {
        apply({S(kLocation, 0, 1), S(kStAsgn, 0, 1), S(kMon1Location, 0, 1)});
        const QByteArray up = hex("70000932E1D10000 30030000");
        QCOMPARE(countOf(exchange(up), A(0xE328, 0)), 1);
        Messages again = exchange(up);
        QCOMPARE(countOf(again, A(0xE328, 0)) + countOf(again, A(0xE391, 0)), 0);
        // An answered App result forgets the results: the muted monitor is written again.
        exchange(write1(A(0xA001, 0), 0));
        again = exchange(up);
        QCOMPARE(countOf(again, A(0xE328, 0)), 1);
        QCOMPARE(countOf(again, A(0xE391, 1)), 0);
        QCOMPARE(sim->monitorMuteResult(0), quint8(1));
    }

    // ---- talkback ----

    void talkback_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QByteArray>("msg");
        QTest::addColumn<Messages>("wanted");
        QTest::addColumn<QList<quint32>>("unwanted");

        const Settings mix3 = {S(kTbAsgn, 0x302, 1), S(kLink, 0x302, 1), S(kTbLocation, 0, 1),
                               S(kMon1Location, 0, 1)};
        QTest::newRow("switch on feeds MIX 3 and its partner")
            << mix3 << hex("70000632E301000001")
            << Messages{hex("71000632E307030201"), hex("71000632E307030301"), hex("71000632E305030201"),
                        hex("71000632E305030301"), hex("71000632E30D000001"), hex("71000632E30D000100")}
            << QList<quint32>{};
        Messages off;
        for (int bus = 0x300; bus <= 0x315; ++bus)
            off.append(note1(A(kTbDimmer, bus), 0));
        off.append(note1(A(kTbDimmer, 0x400), 0));
        QTest::newRow("switch off clears every dimmer")
            << mix3 + Settings{S(kTbSw, 0, 1), S(kTbTarget, 0x302, 1), S(kTbTarget, 0x303, 1)}
            << hex("70000632E301000000")
            << off + Messages{hex("71000632E30D000000"), hex("71000632E30D000100")} << QList<quint32>{};
        QTest::newRow("monitors together away from the microphone")
            << Settings{S(kMon1Location, 0, 1), S(kMon2Location, 0, 1), S(kTbLocation, 0, 2)}
            << write1(A(kTbTarget, 0xF10), 1)
            << Messages{hex("71000632E30D000002"), hex("71000632E30D000101")} << QList<quint32>{};
        QTest::newRow("MIX 22 has no partner")
            << Settings{} << write1(A(kTbTarget, 0x315), 1) << Messages{}
            << QList<quint32>{A(kTbTarget, 0x316)};
        QTest::newRow("selected-targets key switches the selected ones")
            << Settings{S(0xE308, 0x305, 1), S(0xE308, 0xF11, 1), S(0xE309, 0xF00, 1)}
            << hex("70000632E301000001")
            << Messages{hex("71000632E307030501"), hex("71000632E3070F1101")} << QList<quint32>{};
    }
    void talkback()
    {
        QFETCH(Settings, settings);
        QFETCH(QByteArray, msg);
        QFETCH(Messages, wanted);
        QFETCH(QList<quint32>, unwanted);
        apply(settings);
        expect(exchange(msg), wanted, unwanted);
    }

    void talkbackLookupOutsideTheTables()
    {
        DebugLines log;
        QCOMPARE(TalkBackPostProcess_CStab(kTbTarget, 5000), 0);
        QCOMPARE(log.count(QStringLiteral("TalkBackPostProcess_CStab 364 ERROR")), 1);
        QVERIFY(drain().isEmpty());
    }

    // ---- user-key LEDs ----

    void userKeyLeds_data()
    {
        QTest::addColumn<int>("recordDid");
        QTest::addColumn<int>("recordIndex");
        QTest::addColumn<QList<int>>("record");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QByteArray>("msg");
        QTest::addColumn<Messages>("wanted");
        QTest::addColumn<QList<quint32>>("unwanted");

        const QByteArray tbOn = hex("70000632E301000001");
        QTest::newRow("key A lights LED 12")
            << kKeyAssign << 0 << QList<int>{18, 0, 0, 0} << Settings{} << tbOn
            << Messages{hex("71000632E054000C01")} << QList<quint32>{A(kLedStatus, 0)};
        QTest::newRow("first extension key lights LED 18")
            << kExtKeyAssign << 0 << QList<int>{18, 0, 0, 0} << Settings{} << tbOn
            << Messages{hex("71000632E054001201")} << QList<quint32>{};
        QTest::newRow("talkback key of MIX 17")
            << kKeyAssign << 6 << QList<int>{18, 784, 0, 0} << Settings{S(kTbAsgn, 784, 1)} << tbOn
            << Messages{hex("71000632E054000001")} << QList<quint32>{};
        QTest::newRow("solo key takes its second colour")
            << kKeyAssign << 1 << QList<int>{13, 0, 7, 0} << Settings{} << hex("70000632E331000001")
            << Messages{hex("71000632E05C000D07")} << QList<quint32>{};
        QTest::newRow("monitor key follows the source")
            << kKeyAssign << 2 << QList<int>{17, 0, 0, 3} << Settings{} << hex("70000632E321000003")
            << Messages{hex("71000632E054000E01")} << QList<quint32>{};
        QTest::newRow("locked monitor source")
            << kKeyAssign << 2 << QList<int>{17, 0, 0, 3} << Settings{S(0xE321, 0, 1)}
            << hex("70000632E392000004") << Messages{hex("71000632E054000E01")} << QList<quint32>{};
        QTest::newRow("mute key of a linked pair's right half")
            << kKeyAssign << 7 << QList<int>{2, 5, 0, 0} << Settings{S(kLink, 4, 1)}
            << hex("70000632E1D2000401") << Messages{hex("71000632E054000101")} << QList<quint32>{};
        QTest::newRow("LED indication of the talkback dimmer")
            << kKeyAssign << 8 << QList<int>{16, 3, 0, 0} << Settings{S(kTbTarget, 0xF10, 0)}
            << write1(A(kTbTarget, 0xF10), 1) << Messages{hex("71000632E054000201")} << QList<quint32>{};
    }
    void userKeyLeds()
    {
        QFETCH(int, recordDid);
        QFETCH(int, recordIndex);
        QFETCH(QList<int>, record);
        QFETCH(Settings, settings);
        QFETCH(QByteArray, msg);
        QFETCH(Messages, wanted);
        QFETCH(QList<quint32>, unwanted);
        apply(settings);
        setRecord(A(recordDid, recordIndex), quint32(record[0]), quint32(record[1]), quint32(record[2]),
                  quint32(record[3]));
        settle();
        drain();
        expect(exchange(msg), wanted, unwanted);
    }

    void clearedKeyGoesDark()
    {
        setRecord(A(kKeyAssign, 5), 13, 0, 0, 0);
        apply({S(kKeyColour, 5, 3)});
        QCOMPARE(value(A(kLedStatus, 17)), 1);
        QCOMPARE(value(A(kLedColour, 17)), 3);
        const Messages replies = exchange(message(0x32, be32(A(kKeyAssign, 5)) + QByteArray(16, '\0')));
        QCOMPARE(replies.first(), ack(A(kKeyAssign, 5)));
        expect(replies,
               {hex("71000632E054001100"), hex("71000632E05C001100"), hex("71000632F203000500")}, {});
    }

    void colourSettingReachesTheLed()
    {
        setRecord(A(kKeyAssign, 3), 13, 0, 7, 0);
        apply({});
        expect(exchange(write1(A(kKeyColour, 3), 5)), {hex("71000632E05C000F05")}, {});
        // While the solo type shows the key's second colour, the setting waits.
        apply({S(0xE331, 0, 1)});
        expect(exchange(write1(A(kKeyColour, 3), 6)), {}, {A(kLedColour, 15)});
    }

    void monitorKeyActionToggles()
    {
        const QByteArray press =
            hex("70001932E00A0000 02000000 00000000 00000000 01000000 00000000");
        QCOMPARE(value(A(0xE328, 0)), 0);
        expect(exchange(press), {hex("71000632E328000001")}, {});
        QCOMPARE(value(A(0xE328, 0)), 1);
        expect(exchange(press), {hex("71000632E328000000")}, {});
        QCOMPARE(value(A(0xE328, 0)), 0);

        DebugLines log;
        Messages replies = exchange(hex("70001932E00A0000 05000000 00000000 00000000 01000000 00000000"));
        QCOMPARE(log.count(QStringLiteral("unimplemented")), 1);
        QCOMPARE(countOf(replies, A(0xE328, 0)), 0);
    }

    void keysOutsideTheRange()
    {
        const qint32 before = value(A(kLedStatus, 81));
        sim->updateUserKeyLed(82, ZKeyFuncRecord{18, 0, 0, 0});
        sim->userKeyGpioOut(82, 1);
        sim->setUserKeyLedStatus(82, 1);
        QCOMPARE(value(A(kLedStatus, 81)), before);
        QVERIFY(drain().isEmpty());
        QCOMPARE(sim->gpioOutLevel(40), 1);
    }

    // ---- GPIO outputs ----

    void faderStartPulse_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QByteArray>("move");
        QTest::newRow("to the threshold") << false << hex("70000932E1D10002 58020000");
        // Also starts the output's fader-start state: that change must not end the pulse.
        QTest::newRow("above the threshold") << false << hex("70000932E1D10002 8A020000");
        QTest::newRow("muted: no edge") << true << hex("70000932E1D10002 58020000");
    }
    void faderStartPulse()
    {
        QFETCH(bool, muted);
        QFETCH(QByteArray, move);
        setRecord(A(kGpioAssign, 0), 1, 2, 0, 1);
        setRecord(A(kKeyAssign, 0), 16, 1, 0, 1);
        sim->applyGpioOutAssign();
        apply({S(kFaderStartLevel, 0, 600), S(kFader, 2, 500), S(kMute, 2, muted ? 1 : 0)});
        const Messages replies = exchange(move);
        QCOMPARE(replies.contains(hex("71000632E054000C01")), !muted);
        QVERIFY(!replies.contains(hex("71000632E054000C00")));
        if (muted)
            return;
        for (int tick = 1; tick <= 4; ++tick) {
            sim->tickGpioOutTimers();
            QCOMPARE(drain().contains(hex("71000632E054000C00")), tick == 4);
        }
    }

    void userKeyOutput_data()
    {
        QTest::addColumn<int>("p2");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<int>>("leds"); // LED after each state
        QTest::addColumn<int>("ticks");       // until the pulse ends, 0 for none
        QTest::newRow("pulse p2 = 5") << 5 << QList<int>{1, 0} << QList<int>{1, 1} << 6;
        QTest::newRow("pulse p2 = 1") << 1 << QList<int>{1} << QList<int>{1} << 4;
        QTest::newRow("toggle on presses only")
            << 254 << QList<int>{1, 0, 1, 0, 1} << QList<int>{0, 0, 1, 1, 0} << 0;
        QTest::newRow("follow the key") << 255 << QList<int>{1, 0} << QList<int>{1, 0} << 0;
    }
    void userKeyOutput()
    {
        QFETCH(int, p2);
        QFETCH(QList<int>, states);
        QFETCH(QList<int>, leds);
        QFETCH(int, ticks);
        setRecord(A(kGpioAssign, 1), 7, 3, quint32(p2), 1);
        setRecord(A(kKeyAssign, 0), 16, 1, 1, 1);
        apply({});
        for (int i = 0; i < states.size(); ++i) {
            exchange(write1(A(0xE005, 0x1003), quint8(states[i])));
            QCOMPARE(value(A(kLedStatus, 12)), leds[i]);
        }
        for (int tick = 1; tick <= ticks; ++tick) {
            sim->tickGpioOutTimers();
            QCOMPARE(value(A(kLedStatus, 12)), tick < ticks ? 1 : 0);
        }
    }

    void assignmentWriteStopsThePulse()
    {
        setRecord(A(kGpioAssign, 3), 7, 3, 5, 1);
        setRecord(A(kKeyAssign, 0), 16, 1, 3, 1);
        apply({});
        exchange(write1(A(0xE005, 0x1003), 1));
        QCOMPARE(value(A(kLedStatus, 12)), 1);
        QCOMPARE(sim->gpioOutCounter(3), 6);
        const Messages replies = exchange(message(0x32, be32(A(kGpioAssign, 3)) + hex("07000000 03000000 05000000 01000000")));
        QCOMPARE(sim->gpioOutCounter(3), 0);
        QVERIFY(replies.contains(hex("71000632E054000C00")));
    }

    void gpioOutLevels_data()
    {
        QTest::addColumn<QList<int>>("record");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<int>("level");
        const Settings grp = {S(0xF2D0, 3, 1), S(0xF2D0, 4, 1)};
        QTest::newRow("fader start idle, p3 = 1") << QList<int>{1, 2, 0, 1} << Settings{} << 0;
        QTest::newRow("fader start idle, p3 = 0") << QList<int>{1, 2, 0, 0} << Settings{} << 1;
        QTest::newRow("start-stop started, p3 = 0")
            << QList<int>{3, 2, 0, 0} << Settings{S(kFaderStartLevel, 0, 600), S(kFader, 2, 600)} << 0;
        QTest::newRow("start-stop stopped, p3 = 0")
            << QList<int>{3, 2, 0, 0} << Settings{S(kFaderStartLevel, 0, 600), S(kFader, 2, 599)} << 1;
        QTest::newRow("mute group, one of two muted") << QList<int>{10, 2048, 0, 1} << grp + Settings{S(kMute, 3, 1)} << 0;
        QTest::newRow("mute group, all muted")
            << QList<int>{10, 2048, 0, 1} << grp + Settings{S(kMute, 3, 1), S(kMute, 4, 1)} << 1;
        QTest::newRow("mute group, any muted") << QList<int>{10, 2048, 1, 1} << grp + Settings{S(kMute, 4, 1)} << 1;
        QTest::newRow("any solo") << QList<int>{11, 0xFFFF, 0, 1} << Settings{S(kSolo, 0x300, 1)} << 0;
        QTest::newRow("monitor source selected") << QList<int>{9, 0, 2, 0} << Settings{S(0xE321, 0, 2)} << 0;
        QTest::newRow("monitor mute") << QList<int>{9, 1, 6, 0} << Settings{S(0xE388, 0, 1)} << 0;
        QTest::newRow("auto mixer tally") << QList<int>{4, 2, 0, 0} << Settings{S(0xE354, 1, 1)} << 0;
        QTest::newRow("error alert") << QList<int>{5, 0, 0, 0} << Settings{} << 1;
    }
    void gpioOutLevels()
    {
        QFETCH(QList<int>, record);
        QFETCH(Settings, settings);
        QFETCH(int, level);
        apply(settings);
        setRecord(A(0xF601, 4), quint32(record[0]), quint32(record[1]), quint32(record[2]),
                  quint32(record[3]));
        QCOMPARE(sim->gpioOutLevel(12), level);
    }

    void autoMixerReset()
    {
        apply({S(0xE356, 2, 10), S(0xE357, 15, 3)});
        const Messages replies = exchange(hex("70000632F268000001"));
        QCOMPARE(replies.first(), ack(A(0xF268, 0)));
        int notes = 0;
        for (const QByteArray& r : replies.mid(1))
            notes += r.startsWith(char(0x71)) ? 1 : 0;
        QCOMPARE(notes, 71);
        for (int g = 0; g < 4; ++g)
            QVERIFY(replies.contains(note1(A(0xE356, g), 0x3B)));
        QCOMPARE(value(A(0xE357, 15)), 1);
    }

    // A run of stores reaches the key LEDs once, after the last of them: also
    // when the last one's own reaction (a fader move) refreshes nothing.
    void storeRunRefreshesAtItsEnd_data()
    {
        QTest::addColumn<Settings>("run");
        QTest::addColumn<int>("led");
        QTest::newRow("talkback on, then a fader") << Settings{S(kTbSw, 0, 1), S(kFader, 2, 500)} << 1;
        QTest::newRow("a fader, then talkback on") << Settings{S(kFader, 2, 500), S(kTbSw, 0, 1)} << 1;
        QTest::newRow("talkback on and off again") << Settings{S(kTbSw, 0, 1), S(kTbSw, 0, 0)} << 0;
    }
    void storeRunRefreshesAtItsEnd()
    {
        QFETCH(Settings, run);
        QFETCH(int, led);
        setRecord(A(kKeyAssign, 0), 18, 0, 0, 0); // key A: the talkback switch, LED 12
        apply({});
        QCOMPARE(value(A(kLedStatus, 12)), 0);
        for (const auto& s : run)
            bank->setValue(quint16(s.first >> 16), quint16(s.first), s.second);
        settle();
        QCOMPARE(value(A(kLedStatus, 12)), led);
    }

    void hookIndexesOutsideTheOutputs()
    {
        setRecord(A(0xF601, 0), 7, 3, 5, 1);
        apply({});
        sim->userKeyGpioOut(3, 1);
        QCOMPARE(sim->gpioOutCounter(8), 6);
        sim->slot_hook_insert_value(A(kGpioAssign, 8), 0, 0);
        sim->slot_hook_insert_value(A(0xF601, 32), 0, 0);
        QCOMPARE(sim->gpioOutCounter(8), 6);
        sim->slot_hook_insert_value(A(0xF601, 0), 0, 0);
        QCOMPARE(sim->gpioOutCounter(8), 0);
    }
};

QTEST_GUILESS_MAIN(TestSimConsole)
#include "tst_simconsole.moc"
