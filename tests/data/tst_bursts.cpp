// Request bursts: the read addresses in wire order and the flush points that cut
// them into messages (besides the every-16th-request rule), per burst.
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSet>
#include <QtEndian>
#include <QtTest>
#include <functional>

#include "../link/linklogcapture.h"
#include "app/bplog.h"
#include "app/processobjects.h"
#include "app/zatta.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "link/znetdatalink.h"
#include "qmlwarningguard.h"
#include "sentcapture.h"
#include "sim/zhardsim.h"

namespace {
QString a(int group, int index)
{
    return QStringLiteral("%1:%2").arg(group, 4, 16, QLatin1Char('0')).arg(index, 4, 16, QLatin1Char('0'));
}

// The groups, each with the same index.
QStringList at(const QList<int>& groups, int index)
{
    QStringList out;
    for (int g : groups)
        out.append(a(g, index));
    return out;
}

// One group over a run of indexes.
QStringList run(int group, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out.append(a(group, i));
    return out;
}

QStringList afv(int chid)
{
    return at({0xE421, 0xE422, 0xE423, 0xE424, 0xE425, 0xE426, 0xE427, 0xE428, 0xE429, 0xE42A, 0xE42B}, chid);
}

QStringList autoFade(int chid)
{
    return at({0xE440, 0xE442, 0xE443, 0xE444, 0xE450, 0xE452, 0xE453, 0xE454}, chid);
}

// The read messages that flush-delimited groups make when the request count
// starts at 0: a message leaves at every 16th request and at every flush.
QStringList batched(const QList<QStringList>& groups)
{
    QStringList out;
    QStringList batch;
    int count = 0;
    const auto send = [&] {
        if (!batch.isEmpty())
            out.append(QStringLiteral("R ") + batch.join(QLatin1Char(' ')));
        batch.clear();
    };
    for (const QStringList& group : groups) {
        for (const QString& address : group) {
            batch.append(address);
            if (++count % 16 == 0)
                send();
        }
        send();
    }
    return out;
}

QStringList readMessages(const QStringList& traces)
{
    QStringList out;
    for (const QString& t : traces)
        if (t.startsWith(QLatin1String("R ")))
            out.append(t);
    return out;
}

using Groups = QList<QStringList>;
} // namespace

using BurstCall = std::function<void(WvDataManager*)>;
Q_DECLARE_METATYPE(BurstCall)

class TstBursts : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

    // Switches the shared manager to a screen count until the guard ends.
    auto useScreens(int screens)
    {
        if (manager->numScreens() != screens)
            manager->set_numScreens(screens);
        return qScopeGuard([this] {
            if (manager->numScreens() != 2)
                manager->set_numScreens(2);
        });
    }

    void start()
    {
        manager->flushReadRequests();
        WvNetApplication::resetReadRequestCount();
    }

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        g_hardsim = new ZHardSim(qApp);
        LinkLogCapture quiet;
        manager = new WvDataManager(2, nullptr);
        WvNetApplication::setAutoSubmitEnabled(false);
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete manager;
    }

    // Small bursts in full: groups between flushes, and how many reads are left
    // waiting for the next flush when the burst returns.
    void exact_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<BurstCall>("call");
        QTest::addColumn<Groups>("groups");
        QTest::addColumn<int>("pending"); // reads since the last 16th request, no flush after them

        using Call = std::function<void(WvDataManager*)>;
        QTest::newRow("Dante card, slot 1") << 2 << Call([](WvDataManager* m) { m->requestSlotDanteParams(1); })
                                            << Groups{{a(0xF241, 1), a(0xF330, 0x100)}} << 0;
        QTest::newRow("MADI card, slot 0")
            << 2 << Call([](WvDataManager* m) { m->requestSlotMadiParams(0); })
            << Groups{QStringList{a(0xF241, 0)} + at({0xF320, 0xF322, 0xF323, 0xF324, 0xF325}, 0)} << 0;
        QTest::newRow("MADI card with selector, slot 1")
            << 2 << Call([](WvDataManager* m) { m->requestSlotMadiDualInputParams(1); })
            << Groups{QStringList{a(0xF241, 1), a(0xF321, 0x100), a(0xF241, 1)}
                      + at({0xF320, 0xF322, 0xF323, 0xF324, 0xF325}, 0x100)}
            << 0;
        QStringList aes{a(0xF241, 1)};
        for (int k = 0; k < 8; ++k)
            aes << a(0xF341, 0x100 + k) << a(0xF342, 0x100 + k);
        aes << a(0xF343, 0x100) << a(0xF340, 0x100);
        QTest::newRow("AES/EBU card, slot 1") << 2 << Call([](WvDataManager* m) { m->requestSlotAesParams(1); })
                                              << Groups{aes} << 0;
        QTest::newRow("analog output card, slot 0")
            << 2 << Call([](WvDataManager* m) { m->requestSlotAnalogOutParams(0); })
            << Groups{QStringList{a(0xF241, 0)} + run(0xF350, 0, 15)} << 0;
        QTest::newRow("recorder card, slot 1")
            << 2 << Call([](WvDataManager* m) { m->requestSlotRecorderParams(1); })
            << Groups{{a(0xF241, 1), a(0xF774, 0), a(0xF75A, 0), a(0xA0D2, 0)}} << 0;
        QTest::newRow("card type 2 (reserved)") << 2 << Call([](WvDataManager* m) { m->requestSlotCardParams(0, 2); })
                                                << Groups{} << 0;
        QTest::newRow("card type 9 (unknown)") << 2 << Call([](WvDataManager* m) { m->requestSlotCardParams(1, 9); })
                                               << Groups{} << 0;
        QTest::newRow("card type 4 picks Dante") << 2 << Call([](WvDataManager* m) { m->requestSlotCardParams(1, 4); })
                                                 << Groups{{a(0xF241, 1), a(0xF330, 0x100)}} << 0;
        QTest::newRow("slot 2 asks nothing") << 2 << Call([](WvDataManager* m) { m->requestSlotAesParams(2); })
                                             << Groups{} << 0;
        QTest::newRow("slot -1 asks nothing") << 2 << Call([](WvDataManager* m) { m->requestSlotDanteParams(-1); })
                                              << Groups{} << 0;

        // Channels.
        QTest::newRow("mute group 1") << 2 << Call([](WvDataManager* m) { m->requestChannelData(7, 0); })
                                      << Groups{at({0xE1D2, 0xE2F0, 0xE2F1, 0xE2F2}, 0x700)} << 0;
        QTest::newRow("FX send 3: only follows-mute") << 2
                                                      << Call([](WvDataManager* m) { m->requestChannelData(5, 2); })
                                                      << Groups{{a(0xE272, 0x502)}} << 0;
        QTest::newRow("DCA 4") << 2 << Call([](WvDataManager* m) { m->requestChannelData(6, 3); })
                               << Groups{at({0xE1D2, 0xE1D3, 0xE1D1, 0xE2F0, 0xE2F1, 0xE2F2}, 0x603)
                                         + autoFade(0x603)}
                               << 0;
        QTest::newRow("FX return 2")
            << 2 << Call([](WvDataManager* m) { m->requestChannelData(2, 1); })
            << Groups{at({0xE1D2, 0xE1D3, 0xE1D1, 0xE3A2}, 0x201) + at({0xE2B0, 0xE2B2, 0xE2B4, 0xE2B6}, 1),
                      at({0xE2C0, 0xE2C1, 0xE2C2, 0xE2C3, 0xE2C4, 0xE2C5, 0xE2C6, 0xE2C7}, 1)
                          + QStringList{a(0xE361, 0), a(0xB150, 0x201)} + at({0xE1E2, 0xE1E3, 0xE1D4}, 0x201)
                          + QStringList{a(0xE2B3, 1)} + at({0xB1F0, 0xB1F1}, 0x201),
                      at({0xE2F0, 0xE2F1, 0xE2F2}, 0x201) + afv(0x201), autoFade(0x201)}
            << 0;
        const QList<int> chCommon = {0xE10A, 0xE10B, 0xE1C0, 0xE1C1, 0xE1D2, 0xE1D3, 0xE1D1, 0xE2E0, 0xE2E2,
                                      0xE3A2, 0xE103, 0xE105, 0xE106, 0xE107, 0xE109, 0xE104, 0xB110, 0xE112,
                                      0xE113, 0xE114, 0xE115, 0xE116, 0xB150, 0xB700};
        QTest::newRow("CH 1") << 2 << Call([](WvDataManager* m) { m->requestChannelData(0, 0); })
                              << Groups{at(chCommon, 0) + at({0xE1E2, 0xE1E3, 0xE1D4, 0xB1F0, 0xB1F1}, 0)
                                            + at({0xE2F0, 0xE2F1, 0xE2F2}, 0) + afv(0),
                                        autoFade(0)}
                              << 0;
        QTest::newRow("CH 40: no image or mono")
            << 2 << Call([](WvDataManager* m) { m->requestChannelData(0, 39); })
            << Groups{at(chCommon, 39) + at({0xE1D4, 0xB1F0, 0xB1F1}, 39) + at({0xE2F0, 0xE2F1, 0xE2F2}, 39)
                          + afv(39),
                      autoFade(39)}
            << 0;
        QTest::newRow("ST IN 2")
            << 2 << Call([](WvDataManager* m) { m->requestChannelData(1, 1); })
            << Groups{at({0xE1D2, 0xE1D3, 0xE1D1, 0xE3A2}, 0x101) + QStringList{a(0xE103, 3842), a(0xE103, 3843)}
                          + at({0xE107, 0xE10F, 0xE109, 0xE104, 0xE10E, 0xB150, 0xE1E2, 0xE1E3, 0xE1D4, 0xB1F0,
                                0xB1F1, 0xE2F0, 0xE2F1, 0xE2F2},
                               0x101)
                          + afv(0x101),
                      autoFade(0x101)}
            << 0;
        QTest::newRow("MIX 1")
            << 2 << Call([](WvDataManager* m) { m->requestChannelData(3, 0); })
            << Groups{at({0xE10B, 0xE1C0, 0xE1C1, 0xE1D2, 0xE1D3, 0xE1D1, 0xE3A2, 0xE103, 0xB150, 0xB170, 0xB700,
                          0xE1D4, 0xE272, 0xB1F0, 0xB1F1, 0xE2FA, 0xE2F0, 0xE2F1, 0xE2F2},
                         0x300)
                          + afv(0x300),
                      autoFade(0x300)}
            << 0;
        QTest::newRow("MAIN: no module location")
            << 2 << Call([](WvDataManager* m) { m->requestChannelData(4, 0); })
            << Groups{at({0xE10B, 0xE1C0, 0xE1C1, 0xE1D2, 0xE1D3, 0xE1D1}, 0x400)
                          + QStringList{a(0xE103, 1024), a(0xE103, 1025)}
                          + at({0xB150, 0xB170, 0xB700, 0xB1F0, 0xE2FA, 0xE2F0, 0xE2F1, 0xE2F2}, 0x400) + afv(0x400),
                      autoFade(0x400)}
            << 0;
        QTest::newRow("CH 46 does not exist") << 2 << Call([](WvDataManager* m) { m->requestChannelData(0, 45); })
                                              << Groups{} << 0;
        QTest::newRow("type 9 does not exist") << 2 << Call([](WvDataManager* m) { m->requestChannelData(9, 0); })
                                               << Groups{} << 0;

        // Local inputs by model.
        QStringList gains16, gains24;
        for (int i = 0; i < 24; ++i)
            (i < 16 ? gains16 : gains24) << a(0xE100, i) << a(0xE101, i);
        gains24 = gains16 + gains24;
        const QStringList routing = run(0xE2D7, 0, 39) + QStringList{a(0xE2D7, 40), a(0xE2D7, 42)};
        QTest::newRow("local inputs, 16-fader") << 2 << Call([](WvDataManager* m) { m->requestLocalInputParams(); })
                                                << Groups{run(0xE108, 0, 15),
                                                          gains16 + QStringList{a(0xE102, 0), a(0xE102, 1)}, routing}
                                                << 92 % 16;
        QTest::newRow("local inputs, 24-fader") << 3 << Call([](WvDataManager* m) { m->requestLocalInputParams(); })
                                                << Groups{run(0xE108, 0, 23),
                                                          gains24 + QStringList{a(0xE102, 2), a(0xE102, 3)}, routing}
                                                << 116 % 16;

        // ST 2110 card: port settings, 128 session entries flushed one by one, the
        // warning strings in fours and then all 16 once more.
        Groups st2110;
        QStringList head{a(0xF241, 0), a(0xF7A0, 0), a(0xF7A1, 0), a(0xF7A2, 0), a(0xF7A3, 0)};
        for (int p = 0; p < 3; ++p) {
            head += at({0xF7A4, 0xF7A5, 0xF7A6, 0xF7A7, 0xF7A8, 0xF7A9, 0xF7AA, 0xF7AB, 0xF7AC}, p);
            if (p)
                head << a(0xF7AD, p);
        }
        head << a(0xF7AD, 0) << a(0xF7AE, 0) << a(0xF7AF, 0) << a(0xF7B0, 0) << a(0xF7B0, 1);
        st2110 << head;
        for (int e = 0; e < 128; ++e)
            st2110 << at({0xF7B1, 0xF7B2, 0xF7B3, 0xF7B4, 0xF7B6}, e);
        for (int q = 0; q < 4; ++q)
            st2110 << run(0xF7B5, 4 * q, 4 * q + 3);
        st2110 << run(0xF7B5, 0, 15) << QStringList{a(0xF7B9, 0)};
        QTest::newRow("ST 2110 card, slot 0") << 2
                                              << Call([](WvDataManager* m) { m->requestSlotSt2110Params(0); })
                                              << st2110 << 0;
    }

    void exact()
    {
        QFETCH(int, screens);
        QFETCH(BurstCall, call);
        QFETCH(Groups, groups);
        QFETCH(int, pending);

        LinkLogCapture quiet;
        auto back = useScreens(screens);
        start();
        SentCapture sent(manager);
        call(manager);
        int total = 0;
        for (const QStringList& g : groups)
            total += g.size();
        QCOMPARE(sent.reads().size(), total - pending);
        manager->flushReadRequests();
        QCOMPARE(readMessages(sent.traces()), batched(groups));
    }

    void recorderDebugLine()
    {
        DebugLines lines;
        start();
        SentCapture sent(manager);
        manager->requestSlotRecorderParams(0);
        QCOMPARE(lines.count(QStringLiteral("getXRWT32 9731")), 1);
        lines.lines.clear();
        manager->requestSlotSt2110Params(1);
        QCOMPARE(lines.count(QStringLiteral("///// XR-VN21 Parameter REQUST /////")), 1);
        QCOMPARE(lines.count(QStringLiteral(" Message Request ")), 16);
    }

    // The recorder card's state: its reads, then the undo/redo status and the two
    // display requests written as 32-bit values, in this order.
    void recorderCardState()
    {
        start();
        SentCapture sent(manager);
        manager->requestRecorderCardState();
        const QStringList traces = sent.traces();
        const Groups groups = {
            run(0xF77C, 0, 31)
                + at({0xF732, 0xF767, 0xF768, 0xF769, 0xF76A, 0xF781, 0xF753, 0xF754, 0xF760, 0xF761, 0xF762,
                      0xF763, 0xF764, 0xF765, 0xF766, 0xF756, 0xF757, 0xF758},
                     0),
            at({0xF773, 0xF770, 0xF734, 0xF771}, 0)};
        QCOMPARE(readMessages(traces), batched(groups));
        const QStringList tail = {QStringLiteral("W a0d9:0000 00000000"), batched(groups).last(),
                                  QStringLiteral("W a0d1:0000 0000d4a0"), QStringLiteral("W a0d1:0000 0000d5a0")};
        QCOMPARE(traces.mid(traces.size() - 4), tail);
    }

    void operationGate()
    {
        start();
        SentCapture sent(manager);
        manager->requestReadDid(0xE1D10000);
        manager->setToDisableOperation();
        manager->setToEnableOperation();
        QCOMPARE(sent.traces(), (QStringList{"W f239:0000 00", "R e1d1:0000", "W f239:0000 01"}));
    }

    // Every channel in its order, each with its own burst, then the fader and pan
    // packets left waiting for the next flush.
    void allChannels()
    {
        QList<int> order;
        for (int i = 0; i < 40; ++i) order << i;
        for (int i = 0; i < 2; ++i) order << 0x100 + i;
        for (int i = 0; i < 4; ++i) order << 0x200 + i;
        for (int i = 0; i < 4; ++i) order << 0x500 + i;
        for (int i = 0; i < 22; ++i) order << 0x300 + i;
        order << 0x400;
        for (int i = 0; i < 8; ++i) order << 0x700 + i;
        for (int i = 0; i < 8; ++i) order << 0x600 + i;

        // The reads of each channel alone.
        QStringList expected;
        for (int chid : order) {
            start();
            SentCapture one(manager);
            manager->requestChannelData(chid >> 8, chid & 0xFF);
            manager->flushReadRequests();
            QVERIFY2(!one.reads().isEmpty(), qPrintable(QString::number(chid, 16)));
            expected += one.reads();
        }
        const QStringList tail = {a(0xB1D1, 0), a(0xB1D1, 0x100), a(0xB1D1, 0x200), a(0xB1D1, 0x300),
                                  a(0xE1D1, 0x400), a(0xB1E0, 0), a(0xB1E0, 0x100), a(0xB1E0, 0x200),
                                  a(0xB1E0, 0x300)};
        expected += tail;

        start();
        SentCapture sent(manager);
        manager->requestAllChannelData();
        const int sentBeforeFlush = sent.reads().size();
        manager->flushReadRequests();
        QCOMPARE(sent.reads(), expected);
        // No flush after the packets: those since the last 16th request wait.
        const int waiting = qMin(int(tail.size()), WvNetApplication::readRequestCount() % 16);
        QCOMPARE(sentBeforeFlush, expected.size() - waiting);
        for (const QByteArray& m : sent.messages)
            QVERIFY(m.size() <= 1 + 16 * 4);
    }

    // The system settings: whole steps as contiguous runs of reads, some of them
    // messages of their own (flushed before and after).
    void systemSettings_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<bool>("contrast3");
        QTest::addColumn<int>("pads");
        QTest::newRow("16-fader") << 2 << false << 16;
        QTest::newRow("24-fader") << 3 << true << 24;
    }

    void systemSettings()
    {
        QFETCH(int, screens);
        QFETCH(bool, contrast3);
        QFETCH(int, pads);

        LinkLogCapture quiet;
        auto back = useScreens(screens);
        start();
        SentCapture sent(manager);
        manager->requestSystemSettings();
        manager->flushReadRequests();

        // Flattened reads and where messages end.
        QStringList reads;
        QSet<int> ends; // index of the last read of each message
        for (const QString& t : readMessages(sent.traces())) {
            const QStringList part = t.mid(2).split(QLatin1Char(' '));
            QVERIFY(part.size() <= 16);
            reads += part;
            ends.insert(reads.size() - 1);
        }

        QStringList userKeys;
        for (int k = 0; k < 18; ++k)
            userKeys += at({0xF203, 0xF204, 0xF2C4}, k);
        userKeys << a(0xF205, 0);
        for (int i = 0; i < 8; ++i)
            userKeys += at({0xF206, 0xF207}, i);
        userKeys << a(0xF208, 0) << a(0xF209, 0);
        QStringList extKeys;
        for (int k = 0; k < 64; ++k)
            extKeys += at({0xF2C0, 0xF2C1, 0xF2C3}, k);
        extKeys << a(0xF2C2, 0) << a(0xF2C6, 0);
        QList<int> grouped;
        for (int i = 0; i < 40; ++i) grouped << i;
        grouped << 0x100 << 0x101 << 0x200 << 0x201 << 0x202 << 0x203;
        for (int i = 0; i < 22; ++i) grouped << 0x300 + i;
        grouped << 0x400;
        for (int i = 0; i < 8; ++i) grouped << 0x600 + i;
        QStringList gpio;
        for (int c : grouped)
            for (int g = 0; g < 8; ++g)
                gpio << a(0xF2D0 + g, c) << a(0xF2D8 + g, c);
        for (int i = 0; i < 8; ++i)
            for (int g = 0; g < 8; ++g)
                gpio << a(0xF2D0 + g, 0x700 + i);
        QStringList dcaAssign, muteAssign, mutes;
        for (int c : grouped) {
            dcaAssign << a(0xB290, c);
            muteAssign << a(0xB2A0, c);
            mutes << a(0xE1D2, c);
        }
        for (int i = 0; i < 8; ++i)
            mutes << a(0xE1D2, 0x700 + i);
        QStringList preferences = at({0xF20B, 0xF20C, 0xF200}, 0) + QStringList{a(0xF202, 0), a(0xF202, 1)};
        if (contrast3)
            preferences << a(0xF202, 2);
        preferences += at({0xE340, 0xE342, 0xF2B1}, 0);
        for (int i = 0; i < 3; ++i)
            preferences += at({0xF2B2, 0xF23F}, i);
        preferences << a(0xE166, 0);

        struct Landmark {
            const char* name;
            QStringList reads;
            bool ownMessages; // flushed right before and right after
        };
        const QList<Landmark> landmarks = {
            {"dual power", at({0xF2E0, 0xF2E1, 0xF2E2}, 0), true},
            {"user keys and GPIO inputs", userKeys, true},
            {"extension keys", extKeys, true},
            {"GPIO output groups", gpio, true},
            {"LED status", run(0xE054, 0, 81), true},
            {"LED colour", run(0xE05C, 0, 81), true},
            {"clock and slots", at({0xF300, 0xF301, 0xF302, 0xF304}, 0) + run(0xF305, 0, 4) + run(0xF307, 0, 2)
                                    + QStringList{a(0xF310, 0), a(0xF311, 0), a(0xF310, 256), a(0xF311, 256)}
                                    + run(0xE05E, 0, 6) + at({0xF106, 0xE1C2, 0xE1C3, 0xE30A}, 0),
             false},
            {"monitor select", at({0xE320, 0xE32F, 0xE380, 0xE38F}, 0) + at({0xE320, 0xE32F, 0xE380, 0xE38F}, 1),
             false},
            {"solo", at({0xE38C, 0xE391}, 0) + QStringList{a(0xE391, 1), a(0xE392, 0), a(0xE392, 1)}
                         + at({0xE330, 0xE331, 0xE332}, 0),
             false},
            {"meters", at({0xE340, 0xF011, 0xF000, 0xF001, 0xF002, 0xF003, 0xF004, 0xF010}, 0), true},
            {"DCA, mute group and mute reads", dcaAssign + muteAssign + mutes + at({0xE350}, 0), false},
            {"panel locks then local pads", run(0xF236, 0, 16) + run(0xE108, 0, pads - 1), false},
            {"external Dante 96k", QStringList{a(0xF3EC, 1)}, true},
            {"mounted devices", QStringList{a(0xF390, 0), a(0xF500, 0)}, false},
            {"mounted GPIO", QStringList{a(0xF600, 31), a(0xF601, 31), a(0xF240, 0)}, false},
            {"network and password", at({0xF213, 0xF214, 0xF215, 0xF217, 0xF218, 0xF211}, 0), false},
            {"preferences", preferences, false},
            {"brightness", run(0xF201, 0, 3), true},
            {"custom layer names", run(0xF105, 0, 6), true},
        };
        int from = 0;
        for (const Landmark& l : landmarks) {
            int found = -1;
            for (int i = from; i + l.reads.size() <= reads.size(); ++i) {
                if (reads.mid(i, l.reads.size()) == l.reads) {
                    found = i;
                    break;
                }
            }
            QVERIFY2(found >= 0, l.name);
            if (l.ownMessages) {
                QVERIFY2(found == 0 || ends.contains(found - 1), l.name);
                QVERIFY2(ends.contains(found + int(l.reads.size()) - 1), l.name);
            }
            from = found + int(l.reads.size());
        }
        QCOMPARE(reads.count(a(0xF217, 0)), 1);
        QCOMPARE(reads.contains(a(0xF202, 2)), contrast3);
        QCOMPARE(reads.filter(QStringLiteral("e108:")).size(), pads);
    }

    // Offline, the simulator answers the start bursts: read messages of at most 16
    // addresses, and every address the bank holds comes back in a read answer.
    void offlineStartAnswered()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        LinkLogCapture log;
        ZNetDataLink* link = manager->link();
        ZHardSim* sim = g_hardsim.data();
        QVERIFY(sim);
        link->setOffline(true);
        link->setNumberOfScreens(2);
        link->tcp_connect_to_host();
        QTRY_COMPARE(sim->replyQueueLength(), 0);
        start();

        WvNetApplication* app = &manager->application();
        QList<QByteArray> outbound;
        QList<QByteArray> answers;
        QVERIFY(disconnect(app, &WvNetApplication::sendToMB0, link, &ZNetDataLink::postMB0));
        const auto out = connect(app, &WvNetApplication::sendToMB0, this, [&](const QByteArray& m) {
            outbound.append(m);
            link->postMB0(m);
        });
        const auto in = connect(app, &WvNetApplication::newData, this,
                                [&](QByteArray& data, WvNetApplication::eSID sid) {
                                    if (sid == WvNetApplication::KReadDataByExIdentifierRes)
                                        answers.append(data);
                                });
        auto restore = qScopeGuard([&] {
            disconnect(out);
            disconnect(in);
            connect(app, &WvNetApplication::sendToMB0, link, &ZNetDataLink::postMB0, Qt::DirectConnection);
        });

        // The simulated console holds a network password; the system settings read it.
        const QByteArray password = "Qz83#offline";
        QByteArray value = password;
        value.resize(17, '\0');
        manager->sendBytes(0xF2170000u, value);

        manager->requestAllChannelData();
        manager->requestSystemSettings();
        manager->flushReadRequests();
        QTRY_VERIFY_WITH_TIMEOUT(sim->replyQueueLength() == 0 && !answers.isEmpty(), 30000);
        // A lone read sent behind the bursts comes back behind every earlier answer:
        // once it is in, nothing the bursts asked for is still on its way.
        const quint32 marker = 0xF2170000u;
        const auto markerAnswers = [&] {
            int count = 0;
            for (const QByteArray& d : answers)
                count += d.size() >= 4 && qFromBigEndian<quint32>(d.constData()) == marker ? 1 : 0;
            return count;
        };
        const int markersBefore = markerAnswers();
        manager->requestReadDid(marker);
        manager->flushReadRequests();
        QTRY_COMPARE_WITH_TIMEOUT(markerAnswers(), markersBefore + 1, 30000);
        QCOMPARE(sim->replyQueueLength(), 0);

        QList<quint32> requested;
        for (const QByteArray& m : outbound) {
            if (m.isEmpty() || quint8(m[0]) != 0x25)
                continue;
            QVERIFY(m.size() <= 1 + 16 * 4);
            QCOMPARE((m.size() - 1) % 4, 0);
            for (int at = 1; at < m.size(); at += 4)
                requested.append(qFromBigEndian<quint32>(m.constData() + at));
        }
        QVERIFY(requested.size() > 3000);

        QSet<quint32> answered;
        for (const QByteArray& d : answers) {
            int pos = 0;
            while (pos + 4 <= d.size()) {
                const quint32 did = qFromBigEndian<quint32>(d.constData() + pos);
                bool valid = false;
                const int size = g_loadsetting->dataSize(did, &valid);
                QVERIFY2(valid && size > 0, qPrintable(QString::number(did, 16)));
                QVERIFY2(pos + 4 + size <= d.size(), qPrintable(QString::number(did, 16)));
                answered.insert(did);
                pos += 4 + size;
            }
        }
        const KvDidBank* bank = g_didbank;
        QStringList missing;
        for (quint32 did : requested) {
            const quint16 group = quint16(did >> 16);
            // The bank answers no DCA-assignment packet of a DCA itself.
            const bool bulk = group >= 0xB000 && group <= 0xBFFF && !(group == 0xB290 && (did & 0xFF00) == 0x600);
            const bool known = bulk || bank->has1(did) || bank->has2(did) || bank->has4(did) || bank->hasBytes(did);
            if (known && !answered.contains(did))
                missing.append(QString::number(did, 16));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 40).join(QLatin1Char(' '))));

        // It came back, and no log line or list of recent writes shows it.
        bool returned = false;
        for (const QByteArray& d : answers)
            returned = returned || d.contains(password);
        QVERIFY(returned);
        BPLog::instance()->logToUI();
        QStringList places = {log.joined(), BPLog::instance()->logStr()};
        if (Zatta::instance())
            places << Zatta::instance()->didhackStrs().join(QLatin1Char('\n'));
        for (const QString& text : places) {
            QVERIFY(!text.contains(QString::fromLatin1(password)));
            QVERIFY(!text.contains(QString::fromLatin1(password.toHex(' ')), Qt::CaseInsensitive));
            QVERIFY(!text.contains(QString::fromLatin1(password.toHex()), Qt::CaseInsensitive));
        }
    }
};

AURIVOX_TEST_MAIN(TstBursts)
#include "tst_bursts.moc"
