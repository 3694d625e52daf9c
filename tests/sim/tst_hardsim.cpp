// The simulator's mailbox dispatcher, its reply queue and message builders.
#include "debuglines.h"
#include "did/wvdid.h"
#include "link/znetdatalink.h"
#include "qmlwarningguard.h"
#include "sim/consoleparm.h"
#include "simfixture.h"

#include <QtTest>

class TestHardSim : public QObject, private SimFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void routineControlQueuesOneReply()
    {
        send(hex("7000043103F020"));
        const QList<QByteArray> replies = drain();
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies.first(), hex("7000057103F02080"));
    }

    void routineControlWithMoreBytesAnswersAndLogs()
    {
        DebugLines log;
        send(hex("7000053103F02001"));
        QCOMPARE(drain(), QList<QByteArray>{hex("7000057103F02080")});
        QCOMPARE(log.count("unsupported SID:"), 1);
    }

    void otherServices_data()
    {
        QTest::addColumn<QByteArray>("msg");
        QTest::addColumn<QString>("logged");
        QTest::newRow("positive response") << message(0x72, be32(A(0xE1D2, 3))) << QString();
        QTest::newRow("negative response")
            << message(0x7F, hex("32 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00 11"))
            << QStringLiteral("SID:0x7F");
        QTest::newRow("unknown service") << message(0x10, hex("01")) << QStringLiteral("unsupported SID:");
        QTest::newRow("truncated routine control") << hex("70000231 03") << QStringLiteral("too short");
    }
    void otherServices()
    {
        QFETCH(QByteArray, msg);
        QFETCH(QString, logged);
        DebugLines log;
        const qint32 before = value(A(0xE1D2, 3));
        send(msg);
        QVERIFY(drain().isEmpty());
        QCOMPARE(value(A(0xE1D2, 3)), before);
        if (!logged.isEmpty())
            QCOMPARE(log.count(logged), 1);
    }

    // ---- writes ----

    void writeIsStoredAndAcknowledged()
    {
        send(message(0x32, be32(A(0xE1D2, 3)) + char(1)));
        const QList<QByteArray> replies = drain();
        QCOMPARE(value(A(0xE1D2, 3)), 1);
        QCOMPARE(replies.count(ack(A(0xE1D2, 3))), 1);
        QCOMPARE(replies.last(), hex("70000572E1D20003"));

        // The link drops acknowledgements on their way up.
        ZNetDataLink link;
        int delivered = 0;
        connect(&link, &ZNetDataLink::sig_newData, this, [&] { ++delivered; });
        link.splitMailboxMessage(replies.last());
        QCOMPARE(delivered, 0);
    }

    void writeRecordsOfEveryWidth()
    {
        // 4-byte fader, 1-byte mute, byte-string name, one message.
        const QByteArray name("Vox 1\0\0\0\0", 9);
        send(message(0x32, be32(A(0xE1D1, 2)) + hex("20030000") + be32(A(0xE1D2, 2)) + char(1)
                               + be32(A(0xE2F0, 2)) + name));
        const QList<QByteArray> replies = drain();
        QCOMPARE(value(A(0xE1D1, 2)), 800);
        QCOMPARE(value(A(0xE1D2, 2)), 1);
        QCOMPARE(*bank->bytesValue(A(0xE2F0, 2)), name);
        for (quint32 did : {A(0xE1D1, 2), A(0xE1D2, 2), A(0xE2F0, 2)})
            QCOMPARE(replies.count(ack(did)), 1);
    }

    void unknownWriteSkipsTheRest()
    {
        DebugLines log;
        send(message(0x32, be32(A(0xE1D2, 6)) + char(1) + be32(0x12340000) + char(1)
                               + be32(A(0xE1D2, 7)) + char(1)));
        const QList<QByteArray> replies = drain();
        QCOMPARE(value(A(0xE1D2, 6)), 1);
        QCOMPARE(value(A(0xE1D2, 7)), 0);
        QVERIFY(!replies.contains(ack(A(0xE1D2, 7))));
        QCOMPARE(log.count("unsupported EXWDID:"), 1);
        QCOMPARE(log.count("before-did: e1d2"), 1);
    }

    void cutWriteRecordsStopTheWalk_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<quint32>("did");
        QTest::newRow("4-byte value cut") << be32(A(0xE1D1, 4)) + hex("2003") << A(0xE1D1, 4);
        QTest::newRow("byte string cut") << be32(A(0xE2F0, 4)) + QByteArray("abc") << A(0xE2F0, 4);
        QTest::newRow("bulk cut") << be32(A(0xB2D0, 0)) + QByteArray(10, '\x01') << A(0xB2D0, 0);
        QTest::newRow("DID cut") << hex("E1D1 00") << quint32(0);
    }
    void cutWriteRecordsStopTheWalk()
    {
        QFETCH(QByteArray, tail);
        QFETCH(quint32, did);
        DebugLines log;
        const QByteArray nameBefore = *bank->bytesValue(A(0xE2F0, 4));
        const qint32 faderBefore = value(A(0xE1D1, 4));
        const qint32 routerBefore = value(A(0xE2D3, 0));
        send(message(0x32, be32(A(0xE1D2, 1)) + char(1) + tail));
        const QList<QByteArray> replies = drain();
        QCOMPARE(value(A(0xE1D2, 1)), 1); // the whole record before it still counts
        QCOMPARE(value(A(0xE1D1, 4)), faderBefore);
        QCOMPARE(value(A(0xE2D3, 0)), routerBefore);
        QCOMPARE(*bank->bytesValue(A(0xE2F0, 4)), nameBefore);
        if (did)
            QVERIFY(!replies.contains(ack(did)));
        QCOMPARE(log.count("runs past the end of the message"), 1);
    }

    void snapshotDirtyFlagIsAnnouncedOnce()
    {
        const quint32 dirty = A(WvDid::KDID_SnapShotDirtyFlag, 0);
        QCOMPARE(value(dirty), 0);
        send(message(0x32, be32(A(0xE1D1, 0)) + hex("30020000")));
        send(message(0x32, be32(A(0xE1D1, 1)) + hex("30020000")));
        const QList<QByteArray> replies = drain();
        QCOMPARE(value(dirty), 1);
        QCOMPARE(replies.count(notification(dirty, hex("01"))), 1);
        // The flag leads the acknowledgement of the write that set it.
        QCOMPARE(replies.indexOf(notification(dirty, hex("01"))), 0);
    }

    void linkedMixTakesTheSendLevel()
    {
        bank->setValue(WvDid::KDID_Link, 0x302, 1); // MIX 3 with MIX 4
        drain();
        send(message(0x32, be32(A(0xE1F2, 5)) + hex("BC020000"))); // SendLvl03 of channel 5 = 700
        const QList<QByteArray> replies = drain();
        QCOMPARE(value(A(0xE1F3, 5)), 700);
        QVERIFY(replies.contains(notification(A(0xE1F3, 5), hex("BC020000"))));
    }

    void linkingChannelsCentresPansAndPads_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("expected");
        QTest::newRow("gain drops by 20") << 50 << 30;
        QTest::newRow("never below 12") << 25 << 12;
    }
    void linkingChannelsCentresPansAndPads()
    {
        QFETCH(int, gain);
        QFETCH(int, expected);
        bank->setValue(WvDid::KDID_PanBal, 4, 30);
        bank->setValue(WvDid::KDID_PanBal, 5, 170);
        bank->setValue(WvDid::KDID_PAD_ON_OFF, 4, 1);
        bank->setValue(WvDid::KDID_PAD_ON_OFF, 5, 0);
        bank->setValue(WvDid::KDID_PreAmpGain, 5, gain);
        send(message(0x32, be32(A(WvDid::KDID_Link, 4)) + char(1)));
        const QList<QByteArray> replies = drain();
        QCOMPARE(value(A(WvDid::KDID_PanBal, 4)), 100);
        QCOMPARE(value(A(WvDid::KDID_PanBal, 5)), 100);
        QCOMPARE(value(A(WvDid::KDID_PAD_ON_OFF, 5)), 1);
        QCOMPARE(value(A(WvDid::KDID_PreAmpGain, 5)), expected);
        QVERIFY(replies.contains(notification(A(WvDid::KDID_PanBal, 5), hex("64"))));
        QVERIFY(replies.contains(notification(A(WvDid::KDID_PAD_ON_OFF, 5), hex("01"))));
    }

    void sampleRateSetsExternalRate_data()
    {
        QTest::addColumn<int>("fs");
        QTest::addColumn<QByteArray>("announced");
        QTest::newRow("96 kHz") << 3 << hex("00770100");
        QTest::newRow("48 kHz") << 1 << hex("80BB0000");
    }
    void sampleRateSetsExternalRate()
    {
        QFETCH(int, fs);
        QFETCH(QByteArray, announced);
        send(message(0x32, be32(A(WvDid::KDID_SystemFs, 0)) + char(fs)));
        QVERIFY(drain().contains(notification(A(WvDid::KDID_ExternalFS, 0), announced)));
    }

    void mountedDeviceGetsDanteAssigns()
    {
        send(message(0x32, be32(A(WvDid::KDID_ExDeviceUnitID, 1)) + hex("0501")));
        const QList<QByteArray> replies = drain();
        int announced = 0;
        for (const QByteArray& m : replies)
            announced += m.mid(4, 2) == hex("F607") || m.mid(4, 2) == hex("F608") ? 1 : 0;
        QCOMPARE(announced, 32);
        QCOMPARE(value(A(WvDid::KDID_MountedExDanteInputAssign, 16)), 255);
    }

    void recorderRequestReannounces()
    {
        bank->setValue(WvDid::KDID_FaderLvl, 3, 612);
        send(message(0x32, be32(A(WvDid::KDID_appMtrRequest, 0)) + hex("0300D1E1")));
        QVERIFY(drain().contains(notification(A(WvDid::KDID_FaderLvl, 3), hex("64020000"))));
    }

    void unlinkingHandsTheSoloToThePartner_data()
    {
        QTest::addColumn<int>("soloMode");
        QTest::addColumn<int>("partnerSolo");
        QTest::newRow("mode 0: follows") << 0 << 1;
        QTest::newRow("exclusive: cleared") << 1 << 0;
    }
    void unlinkingHandsTheSoloToThePartner()
    {
        QFETCH(int, soloMode);
        QFETCH(int, partnerSolo);
        bank->setValue(WvDid::KDID_Link, 8, 1);
        bank->setValue(WvDid::KDID_SoloMode, 0, soloMode);
        bank->setValue(WvDid::KDID_SoloStat, 8, 1);
        bank->setValue(WvDid::KDID_SoloStat, 9, 5);
        send(message(0x32, be32(A(WvDid::KDID_Link, 8)) + char(0)));
        const QList<QByteArray> replies = drain();
        QCOMPARE(value(A(WvDid::KDID_SoloStat, 9)), partnerSolo);
        QVERIFY(replies.contains(notification(A(WvDid::KDID_SoloStat, 9), QByteArray(1, char(partnerSolo)))));
    }

    void moduleLocationFollowsTheLink()
    {
        bank->setValue(WvDid::KDID_Link, 10, 1);
        send(message(0x32, be32(A(WvDid::KDID_ModuleLocation, 10)) + char(2)));
        send(message(0x32, be32(A(WvDid::KDID_ModuleLocation, 20)) + char(2)));
        QCOMPARE(value(A(WvDid::KDID_ModuleLocation, 11)), 2);
        QVERIFY(value(A(WvDid::KDID_ModuleLocation, 21)) != 2);
    }

    void fxTypeWriteAnnouncesTheNewParameters()
    {
        send(message(0x32, be32(A(0xE2B0, 1)) + char(5)));
        const QList<QByteArray> replies = drain();
        int params = 0;
        for (const QByteArray& m : replies)
            params += m.startsWith(hex("71000932E2")) && (quint8(m.at(5)) & 0xF8) == 0xC0
                    && m.mid(6, 2) == hex("0001")
                ? 1
                : 0;
        QCOMPARE(params, 8);
        QVERIFY(replies.contains(ack(A(0xE2B0, 1))));
    }

    void soloWriteKeepsTrueSolo()
    {
        send(message(0x32, be32(A(WvDid::KDID_SoloStat, 2)) + char(1)));
        const QList<QByteArray> replies = drain();
        QCOMPARE(value(A(WvDid::KDID_AppTrueSolo, 2)), 1);
        QVERIFY(replies.contains(notification(A(WvDid::KDID_SoloStat, 2), hex("01"))));
    }

    // ---- reads ----

    void readAnswersInStoreOrder()
    {
        bank->setValue(WvDid::KDID_FaderLvl, 5, 816);
        bank->setValue(WvDid::KDID_MuteSw, 5, 1);
        bank->setValue(WvDid::KDID_ExDeviceUnitID, 2, 0x0203);
        send(readOf({A(0xE1D1, 5), A(0xE1D2, 5), A(0xF390, 2), A(0xE2F0, 0)}));
        const QList<QByteArray> replies = drain();
        QCOMPARE(replies.size(), 1);
        const QByteArray records = be32(A(0xE1D1, 5)) + hex("30030000") + be32(A(0xE1D2, 5))
            + hex("01") + be32(A(0xF390, 2)) + hex("0302") + be32(A(0xE2F0, 0))
            + *bank->bytesValue(A(0xE2F0, 0));
        QCOMPARE(replies.first(), message(0x65, records));
    }

    void unknownReadAnswersTheRecordsBefore()
    {
        DebugLines log;
        send(readOf({A(0xE1D2, 0), 0x12340000, A(0xE1D2, 1)}));
        const QList<QByteArray> replies = drain();
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies.first(), message(0x65, be32(A(0xE1D2, 0)) + hex("00")));
        QCOMPARE(log.count("unsupported EXRDID: 12340000"), 1);
    }

    void unknownFirstReadAnswersNothing()
    {
        send(readOf({0x12340000, A(0xE1D2, 1)}));
        QVERIFY(drain().isEmpty());
    }

    void cutReadRecordStops()
    {
        DebugLines log;
        send(message(0x25, be32(A(0xE1D2, 0)) + hex("E1D2")));
        QCOMPARE(drain(), QList<QByteArray>{message(0x65, be32(A(0xE1D2, 0)) + hex("00"))});
        QCOMPARE(log.count("runs past the end of the message"), 1);
    }

    void appResultOneAnnouncesCardStatus()
    {
        send(readOf({A(WvDid::KDID_AppResultOne, 0)}));
        const QList<QByteArray> replies = drain();
        QCOMPARE(replies.size(), 2);
        QCOMPARE(replies.at(0), notification(A(WvDid::KDID_XRVN21CardStatus, 0), hex("02")));
        QCOMPARE(quint8(replies.at(1).at(3)), quint8(0x65));
        QVERIFY(replies.at(1).mid(4).startsWith(be32(A(WvDid::KDID_AppResultOne, 0))));
        QCOMPARE(value(A(WvDid::KDID_XRVN21CardStatus, 0)), 2);
    }

    void longReadRepliesSplitBetweenRecords()
    {
        QList<quint32> dids;
        for (int i = 0; i < 12; ++i)
            dids.append(A(0xB2D0, 0)); // the router block, 1712 bytes each
        send(readOf(dids));
        const QList<QByteArray> replies = drain();
        QVERIFY(replies.size() >= 2);
        int total = 0;
        for (const QByteArray& m : replies) {
            const int n = (quint8(m[1]) << 8 | quint8(m[2]));
            QVERIFY(n <= ZHardSim::kMaxMessageLength);
            QCOMPARE(int(m.size()), n + 3);
            QCOMPARE(quint8(m[3]), quint8(0x65));
            QVERIFY(m.mid(4, 4) == be32(A(0xB2D0, 0)));
            total += n - 1;
        }
        QCOMPARE(total, 12 * 1712);
    }

    // ---- readiness ----

    void notReadyRetriesInOrder()
    {
        DebugLines log;
        WvLoadSetting* dictionary = g_loadsetting;
        setGlobalLoadSetting(nullptr);
        send(hex("7000043103F020"));
        send(hex("7000043103F021"));
        QCOMPARE(sim->pendingCount(), 2);
        QCOMPARE(sim->replyQueueLength(), 0);
        QVERIFY(log.count("g_wvLoadSetting == nullptr") >= 1);
        setGlobalLoadSetting(dictionary);
        // Arriving while older ones wait, a message queues behind them.
        send(hex("7000043103F022"));
        QCOMPARE(sim->pendingCount(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(sim->pendingCount(), 0, 3000);
        QCOMPARE(drain(), (QList<QByteArray>{hex("7000057103F02080"), hex("7000057103F02180"),
                                             hex("7000057103F02280")}));
    }

    void rebuildingBankHoldsMessages()
    {
        DebugLines log;
        KvDidBank* saved = g_didbank;
        g_didbank = nullptr;
        send(hex("7000043103F020"));
        QCOMPARE(sim->pendingCount(), 1);
        QVERIFY(log.count("g_didbank == nullptr") >= 1);
        g_didbank = saved;
        QTRY_COMPARE_WITH_TIMEOUT(sim->replyQueueLength(), 1, 3000);
    }

    // ---- builders and the queue ----

    void announcementsByWidth_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("val");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("4 bytes") << 0xE1D1 << 0 << 1023 << hex("71000932E1D10000FF030000");
        QTest::newRow("2 bytes") << 0xF390 << 3 << 0x1234 << hex("71000732F39000033412");
        QTest::newRow("1 byte") << 0xE1D2 << 9 << 1 << hex("71000632E1D2000901");
    }
    void announcementsByWidth()
    {
        QFETCH(int, group);
        QFETCH(int, index);
        QFETCH(int, val);
        QFETCH(QByteArray, expected);
        QVERIFY(bank->setValue(quint16(group), quint16(index), val));
        sim->exwrite_auto_0x71(A(group, index));
        QCOMPARE(drain(), QList<QByteArray>{expected});
        sim->slot_changeValue(A(group, index));
        QCOMPARE(drain(), QList<QByteArray>{expected});
    }

    void unknownAnnouncementQueuesNothing()
    {
        DebugLines log;
        QCOMPARE(sim->exwrite_1byte_0x71(0x12340000), 0);
        QCOMPARE(sim->exwrite_custom_byte_0x71(0x12340000), 0);
        sim->slot_changeValue(0x12340000);
        QCOMPARE(sim->replyQueueLength(), 0);
        QCOMPARE(log.count("uknown data size"), 2);
    }

    void byteStringAnnouncementIsOneMessage()
    {
        const quint32 did = A(0xF723, 0); // 398 bytes
        QCOMPARE(sim->exwrite_custom_byte_0x71(did), 398);
        const QList<QByteArray> replies = drain();
        QCOMPARE(replies.size(), 1);
        QCOMPARE((quint8(replies.first()[1]) << 8 | quint8(replies.first()[2])), 403);
        QCOMPARE(replies.first().size(), 406);
    }

    void fxTypeChangeAnnouncesEightParameters()
    {
        sim->slot_FxTypeChanged(4);
        QCOMPARE(sim->replyQueueLength(), 0);
        sim->slot_FxTypeChanged(0);
        const QList<QByteArray> replies = drain();
        QCOMPARE(replies.size(), 8);
        for (int p = 0; p < 8; ++p)
            QCOMPARE(replies.at(p).mid(0, 8), hex("71000932") + be32(A(0xE2C0 + p, 0)));
    }

    void emptyQueueLeavesTheCurrentReply()
    {
        sim->queueReply(hex("7000057103F02080"));
        QCOMPARE(sim->takeNextReply(), 1);
        QCOMPARE(sim->takeNextReply(), 0);
        QCOMPARE(sim->currentReply(), hex("7000057103F02080"));
    }

    void userKeyLedByConsoleKey_data()
    {
        QTest::addColumn<int>("consoleKey");
        QTest::addColumn<int>("key");
        QTest::newRow("9 -> 12") << 9 << 12;
        QTest::newRow("14 -> 17") << 14 << 17;
        QTest::newRow("15 -> 0") << 15 << 0;
        QTest::newRow("26 -> 11") << 26 << 11;
        QTest::newRow("27 -> 18") << 27 << 18;
        QTest::newRow("90 -> 81") << 90 << 81;
        QTest::newRow("8: none") << 8 << -1;
        QTest::newRow("91: none") << 91 << -1;
    }
    void userKeyLedByConsoleKey()
    {
        QFETCH(int, consoleKey);
        QFETCH(int, key);
        QCOMPARE(hardsim_setUserKeyLed(consoleKey, 2), 1);
        const QList<QByteArray> replies = drain();
        if (key < 0) {
            QVERIFY(replies.isEmpty());
            return;
        }
        QCOMPARE(value(A(WvDid::KDID_LEDStatusUserSw, key)), 2);
        QCOMPARE(replies, QList<QByteArray>{notification(A(WvDid::KDID_LEDStatusUserSw, key), hex("02"))});
        hardsim_setUserKeyLed(consoleKey, 4); // blink 3 is stored as off
        QCOMPARE(value(A(WvDid::KDID_LEDStatusUserSw, key)), 0);
    }

    void faderSetterStoresAndAnnounces()
    {
        QCOMPARE(hardsim_setFaderLevel(768, 700), 1);
        QCOMPARE(value(A(WvDid::KDID_FaderLvl, 768)), 700);
        QCOMPARE(drain(), QList<QByteArray>{notification(A(WvDid::KDID_FaderLvl, 768), hex("BC020000"))});
        hardsim_setFaderLevel(0x1234, 700); // no such channel: nothing to announce
        QVERIFY(drain().isEmpty());
    }

    void userKeyLedStoreKeepsToTheKeyRange()
    {
        sim->storeUserKeyLed(A(WvDid::KDID_LEDStatusUserSw, 81), 3);
        sim->storeUserKeyLed(A(WvDid::KDID_LEDStatusUserSw, 82), 3);
        QCOMPARE(value(A(WvDid::KDID_LEDStatusUserSw, 81)), 3);
        QVERIFY(value(A(WvDid::KDID_LEDStatusUserSw, 82)) != 3);
        QCOMPARE(sim->replyQueueLength(), 0);
    }

    void slatesExcludeEachOther()
    {
        QSignalSpy tb(sim, &ZHardSim::tb_slateChanged);
        QSignalSpy rtb(sim, &ZHardSim::rtb_slateChanged);
        sim->setRtb_slate(true);
        sim->setTb_slate(true);
        QVERIFY(sim->tb_slate());
        QVERIFY(!sim->rtb_slate());
        QCOMPARE(tb.size(), 1);
        QCOMPARE(rtb.size(), 2);
        QSignalSpy sof(sim, &ZHardSim::sof_chidChanged);
        QVERIFY(sim->setProperty("sof_chid", 0x300));
        sim->setSof_chid(0x300);
        QCOMPARE(sof.size(), 1);
    }
};

AURIVOX_TEST_MAIN(TestHardSim)
#include "tst_hardsim.moc"
