// setData's multitrack recorder card rows (0xF702-0xF781) and ST 2110 card rows
// (0xF7A0-0xF7B9), with the records whose counts point past their end.
#include <QSignalSpy>
#include <QtTest>

#include "debuglines.h"
#include "sentcapture.h"
#include "setdatafixture.h"

#include "data/wvdatamanager.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/wvst2110setting.h"
#include "viewmodels/setup/kvfirmwareversions.h"

namespace {
QByteArray be16(int v)
{
    return QByteArray(1, char(v >> 8 & 0xFF)) + char(v & 0xFF);
}

QByteArray le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + char(v >> 8 & 0xFF);
}

QByteArray utf16le(const QString& text)
{
    QByteArray b;
    for (QChar c : text)
        b.append(le16(c.unicode()));
    return b;
}

// A name record: six unread bytes, the length in bytes, the UTF-16LE text.
QByteArray nameRecord(int length, const QByteArray& text)
{
    return QByteArray(6, '\x7f') + be16(length) + text;
}
} // namespace

class TstSetDataCards : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

    KvMultiTrackRecorder* recorder() const { return manager->multiTrackRecorderObject(); }
    WvST2110Setting* card() const { return manager->st2110SettingObject(); }

private Q_SLOTS:
    void initTestCase() { manager = new WvDataManager(2, nullptr); }

    void cleanupTestCase() { deleteManager(manager); }

    // ---- multitrack recorder card ----

    void markListIsSignalledClearedThenFilled_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("elements");
        QByteArray eight;
        for (int i = 0; i < 8; ++i)
            eight.append(char(i + 1));
        QTest::newRow("two marks") << be16(2) + eight << 8;
        // 512 marks would reach past the 398-byte record: the 99 inside it are kept.
        QTest::newRow("count beyond the record") << be16(0x0200) + QByteArray(396, '\x05') << 396;
        QTest::newRow("count above 99 inside the buffer") << be16(100) << 396;
    }

    void markListIsSignalledClearedThenFilled()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, elements);
        SetDataFeed set(manager);
        recorder()->setMarkPos({9, 9, 9, 9});
        QList<QList<int>> seen;
        auto c = connect(recorder(), &KvMultiTrackRecorder::markPosChanged, this,
                         [this, &seen] { seen.append(recorder()->markPos()); });
        QVERIFY(set(0xF723, 0, 0, record));
        disconnect(c);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen.first().isEmpty());
        QCOMPARE(seen.last().size(), elements);
        if (elements == 8)
            QCOMPARE(seen.last(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void countersAreSkippedWhileTheTimesAreWrong()
    {
        SetDataFeed set(manager);
        QByteArray record;
        for (int i = 0; i < 20; ++i)
            record.append(char(i));
        recorder()->setTransportStatus(16);
        QVERIFY(set(0xF734, 0, 0, record));
        QCOMPARE(recorder()->elapsedTime(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(recorder()->projectElapsedTime(), (QList<int>{4, 5, 6, 7}));
        QCOMPARE(recorder()->timeLeft(), (QList<int>{8, 9, 10, 11}));
        QCOMPARE(recorder()->projectTimeLeft(), (QList<int>{12, 13, 14, 15}));
        QCOMPARE(recorder()->remainRecTime(), (QList<int>{16, 17, 18, 19}));

        recorder()->setTransportStatus(22);
        DebugLines log;
        QVERIFY(set(0xF734, 0, 0, QByteArray(20, '\x33')));
        QCOMPARE(log.count(QStringLiteral("Skipping now. Counter date is incorrect!")), 1);
        QCOMPARE(recorder()->elapsedTime(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(recorder()->remainRecTime(), (QList<int>{16, 17, 18, 19}));
    }

    void cardInfoCarriesTwo64BitSizes()
    {
        SetDataFeed set(manager);
        recorder()->setMediaType(true);
        const QByteArray record = QByteArray(1, '\0') + QByteArray::fromHex("0000000001000000")
            + QByteArray::fromHex("0010000000000080");
        QVERIFY(set(0xF735, 0, 0, record));
        QCOMPARE(recorder()->mediaType(), false);
        QCOMPARE(recorder()->mediaCapacity(), quint64(4294967296ull));
        QCOMPARE(recorder()->mediaFree(), quint64(0x8000000000001000ull));
    }

    void namesAreUtf16WithTheirLength_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("name");
        QTest::newRow("project") << 0xF741 << nameRecord(8, utf16le("Demo")) << QStringLiteral("Demo");
        QTest::newRow("take") << 0xF751 << nameRecord(6, utf16le("Tk\u00e9x")) << QStringLiteral("Tk\u00e9");
        // A length above 256 bytes, or odd, keeps the whole code units inside the record.
        QTest::newRow("project, length past the record")
            << 0xF741 << nameRecord(0xFFFF, utf16le(QString(130, QLatin1Char('a')))) << QString(128, QLatin1Char('a'));
        QTest::newRow("take, odd length") << 0xF751 << nameRecord(5, utf16le("abc")) << QStringLiteral("ab");
    }

    void namesAreUtf16WithTheirLength()
    {
        QFETCH(int, did);
        QFETCH(QByteArray, record);
        QFETCH(QString, name);
        SetDataFeed set(manager);
        QVERIFY(set(did, 0, 0, record));
        if (did == 0xF741) {
            QCOMPARE(recorder()->projectName(), name);
            QCOMPARE(recorder()->browsingProject(), name);
        } else {
            QCOMPARE(recorder()->takeName(), name);
        }
    }

    void recordingModeSetsBothFlags_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("mtrMode");
        QTest::addColumn<bool>("virtualRouting");
        QTest::newRow("2") << 2 << false << false;
        QTest::newRow("1") << 1 << true << true;
        QTest::newRow("0") << 0 << true << false;
    }

    void recordingModeSetsBothFlags()
    {
        QFETCH(int, value);
        QFETCH(bool, mtrMode);
        QFETCH(bool, virtualRouting);
        SetDataFeed set(manager);
        QVERIFY(set(0xF756, 0, value));
        QCOMPARE(recorder()->mtrMode(), mtrMode);
        QCOMPARE(recorder()->virtualRouting(), virtualRouting);
    }

    void valueRows_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("routing 7") << 0xF757 << 7 << "selectedRouting" << QVariant(QStringLiteral("myself"));
        QTest::newRow("routing 0") << 0xF757 << 0 << "selectedRouting" << QVariant(QStringLiteral("DirectOut"));
        QTest::newRow("routing 1") << 0xF757 << 1 << "selectedRouting" << QVariant(QStringLiteral("SEND/RETURN"));
        QTest::newRow("start level") << 0xF761 << -60 << "startLevel" << QVariant(-60);
        QTest::newRow("high rate: 16 tracks") << 0xF767 << 1 << "chMode" << QVariant(16);
        QTest::newRow("high rate: meters") << 0xF767 << 1 << "meterMode" << QVariant(16);
        QTest::newRow("32 bit") << 0xF768 << 1 << "bitLength" << QVariant(32);
        QTest::newRow("24 bit") << 0xF768 << 0 << "bitLength" << QVariant(24);
        QTest::newRow("meter change") << 0xF781 << 0 << "meterMode" << QVariant(32);
        QTest::newRow("undo and redo") << 0xF780 << 0x0201 << "undoRedoStatus" << QVariant(2);
        QTest::newRow("auto punch") << 0xF770 << 3 << "autoPunch" << QVariant(true);
        QTest::newRow("format progress") << 0xF76F << 42 << "formatProgress" << QVariant(42);
    }

    void valueRows()
    {
        QFETCH(int, did);
        QFETCH(int, value);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        SetDataFeed set(manager);
        QVERIFY(set(did, 0, value));
        QCOMPARE(recorder()->property(qPrintable(property)), expected);
    }

    void idleBusyStatusAlwaysAsksForTheCardState()
    {
        SetDataFeed set(manager);
        recorder()->setIsBusy(false);
        for (int round = 0; round < 2; ++round) {
            SentCapture capture(manager);
            QVERIFY(set(0xF75A, 0, 0));
            QVERIFY2(!capture.reads().isEmpty(), "the card state is asked for");
        }
        SentCapture capture(manager);
        QVERIFY(set(0xF75A, 0, 1));
        QVERIFY(capture.reads().isEmpty());
        QCOMPARE(recorder()->isBusy(), true);
    }

    void noMediaNamesAreSetEveryTime()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF773, 0, 0));
        QCOMPARE(recorder()->takeName(), QStringLiteral("- NO MEDIA -"));
        recorder()->setTakeName(QStringLiteral("Take 1"));
        recorder()->setProjectName(QStringLiteral("Live"));
        QVERIFY(set(0xF773, 0, 0));
        QCOMPARE(recorder()->takeName(), QStringLiteral("- NO MEDIA -"));
        QCOMPARE(recorder()->projectName(), QStringLiteral("- NO MEDIA -"));
        QCOMPARE(recorder()->transportStatus(), 0);
    }

    void progressFlags_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("undo working") << 0x0301 << "undoWorking" << QVariant(true);
        QTest::newRow("mini message 32") << 0x2000 << "miniMessageNum" << QVariant(32);
        QTest::newRow("changing rate") << 0x0101 << "isChangingFs" << QVariant(true);
        QTest::newRow("all off") << 0xFF01 << "undoWorking" << QVariant(false);
    }

    void progressFlags()
    {
        QFETCH(int, value);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        SetDataFeed set(manager);
        QVERIFY(set(0xF77F, 0, value));
        QCOMPARE(recorder()->property(qPrintable(property)), expected);
    }

    void progressWithoutMeaningIsLogged()
    {
        SetDataFeed set(manager);
        DebugLines log;
        QVERIFY(set(0xF77F, 0, 0x0201));
        QCOMPARE(log.count(QStringLiteral("No Progress Info 513")), 1);
    }

    void trackFlags()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF77C, 3, 0x0101));
        QCOMPARE(recorder()->recReady().at(3), true);
        QCOMPARE(recorder()->inputMoni().at(3), true);
        QCOMPARE(recorder()->recReady().at(2), false);
        QVERIFY(set(0xF77C, 3, 0x0100));
        QCOMPARE(recorder()->recReady().at(3), false);
        QCOMPARE(recorder()->inputMoni().at(3), true);

        DebugLines log;
        QVERIFY(set(0xF77C, 32, 0x0101));
        QCOMPARE(log.count(QStringLiteral("recReady invalid")), 1);
        QCOMPARE(log.count(QStringLiteral("m_inputMoni invalid")), 1);
    }

    void errorAndCautionPopups()
    {
        SetDataFeed set(manager);
        QSignalSpy noCard(recorder(), &KvMultiTrackRecorder::caution_noCard);
        QSignalSpy unknownError(recorder(), &KvMultiTrackRecorder::error_unknown);
        recorder()->setFormatProgress(40);
        QVERIFY(set(0xF777, 0, 0, QByteArray(1, '\x02') + SetDataFeed::le32(5)));
        QCOMPARE(recorder()->cautionPopup(), 5);
        QCOMPARE(noCard.count(), 1);
        QCOMPARE(recorder()->formatProgress(), 201);
        QSignalSpy cardError(recorder(), &KvMultiTrackRecorder::error_cardError);
        QVERIFY(set(0xF777, 0, 0, QByteArray(1, '\x01') + SetDataFeed::le32(64)));
        QCOMPARE(recorder()->errorPopup(), 64);
        QCOMPARE(cardError.count(), 1);
        QCOMPARE(unknownError.count(), 0);
        QVERIFY(set(0xF777, 0, 0, QByteArray(1, '\x01') + SetDataFeed::le32(-3)));
        QCOMPARE(unknownError.count(), 1);
        QCOMPARE(unknownError.first().first().toInt(), -3);
    }

    void repeatClear()
    {
        SetDataFeed set(manager);
        recorder()->setInPoint({1, 2, 3, 4, 5, 6, 7, 8});
        recorder()->setOutPoint({1, 2, 3, 4, 5, 6, 7, 8});
        {
            SentCapture capture(manager);
            QVERIFY(set(0xF713, 0, 2));
            QVERIFY(capture.messages.isEmpty());
        }
        QCOMPARE(recorder()->outPoint(), QList<int>(8, -1));
        QCOMPARE(recorder()->inPoint().first(), 1);
        SentCapture capture(manager);
        QVERIFY(set(0xF713, 0, 0));
        QCOMPARE(recorder()->inPoint(), QList<int>(8, -1));
        QCOMPARE(recorder()->inPoint_X(), QList<int>(2, -1));
        QCOMPARE(capture.messages, QList<QByteArray>{QByteArray::fromHex("32f71200 0000")});
    }

    void formatClearsMarksAndPoints()
    {
        SetDataFeed set(manager);
        recorder()->setMarkPos({1, 2, 3, 4});
        recorder()->setInPoint({1, 2, 3, 4, 5, 6, 7, 8});
        recorder()->setFormatProgress(55);
        QVERIFY(set(0xF76E, 0, 0));
        QVERIFY(recorder()->markPos().isEmpty());
        QCOMPARE(recorder()->inPoint(), QList<int>(8, -1));
        QCOMPARE(recorder()->formatProgress(), 0);
        QCOMPARE(recorder()->flagEraseFormat(), false);
        QVERIFY(set(0xF76E, 0, 1));
        QCOMPARE(recorder()->flagEraseFormat(), true);
    }

    void stopClearsMarksOnlyAfterRecording()
    {
        SetDataFeed set(manager);
        recorder()->setTransportStatus(16);
        recorder()->setMarkPos({1, 2, 3, 4});
        QVERIFY(set(0xF702, 0, 1));
        QCOMPARE(recorder()->markPos().size(), 4);
        recorder()->setTransportStatus(129);
        QVERIFY(set(0xF702, 0, 1));
        QVERIFY(recorder()->markPos().isEmpty());
    }

    void listsAreAnnouncedClearedBeforeTheyAreParsed()
    {
        SetDataFeed set(manager);
        QSignalSpy projects(recorder(), &KvMultiTrackRecorder::notifyProjectListClear);
        QSignalSpy takes(recorder(), &KvMultiTrackRecorder::notifyTakeListClear);
        QVERIFY(set(0xF740, 0, 0));
        QVERIFY(set(0xF750, 0, 0));
        QCOMPARE(projects.count(), 1);
        QCOMPARE(takes.count(), 1);
    }

    void cardVersionText()
    {
        SetDataFeed set(manager);
        QByteArray text = "XR-WT32 MAIN  Version1.20 Build 0034, FPGA Ver 1.05 x";
        QVERIFY(set(0xF774, 0, 0, SetDataFeed::padded(text, 128)));
        QCOMPARE(manager->firmwareVersionsObject()->versionStringXrWtMain(), QStringLiteral("Version1.20 build 0034"));
        QCOMPARE(manager->firmwareVersionsObject()->versionStringXrWtFpga(), QStringLiteral("Ver 1.05"));
    }

    // Inside the range but the card's own commands coming back: the module fallback's.
    void recorderDidsNotTaken_data()
    {
        QTest::addColumn<int>("did");
        const int dids[] = {0xF705, 0xF706, 0xF707, 0xF710, 0xF711, 0xF712, 0xF720, 0xF721, 0xF722, 0xF730,
                            0xF731, 0xF733, 0xF736, 0xF742, 0xF743, 0xF744, 0xF745, 0xF752, 0xF755, 0xF759,
                            0xF75B, 0xF75C, 0xF75D, 0xF76B, 0xF76C, 0xF76D, 0xF772, 0xF775, 0xF776, 0xF778,
                            0xF779, 0xF77A, 0xF77B, 0xF77D, 0xF77E, 0xF782};
        for (int did : dids)
            QTest::addRow("%x", did) << did;
    }

    void recorderDidsNotTaken()
    {
        QFETCH(int, did);
        SetDataFeed set(manager);
        QVERIFY(!set(did, 0, 1));
    }

    // Value rows that read bytes tolerate a caller without any.
    void recorderRowsWithoutData_data()
    {
        QTest::addColumn<int>("did");
        for (int did : {0xF723, 0xF734, 0xF735, 0xF740, 0xF741, 0xF750, 0xF751, 0xF76A, 0xF774, 0xF777})
            QTest::addRow("%x", did) << did;
    }

    void recorderRowsWithoutData()
    {
        QFETCH(int, did);
        SetDataFeed set(manager);
        QVERIFY(set.withoutData(did, 0, 0));
    }

    // ---- ST 2110 card ----

    void busyState()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF7A0, 0, 0));
        QCOMPARE(card()->busyStatus(), false);
        QSignalSpy busy(card(), &WvST2110Setting::busyStatusChanged);
        DebugLines log;
        QVERIFY(set(0xF7A0, 0, 1));
        QVERIFY(set(0xF7A0, 0, 1));
        QCOMPARE(busy.count(), 1);
        QCOMPARE(log.count(QStringLiteral("ST2110 Busy Timer Start")), 1);
        QVERIFY(card()->busyStatus());
        QVERIFY(set(0xF7A0, 0, 5));
        QCOMPARE(log.count(QStringLiteral("Error")), 1);
        QVERIFY(card()->busyStatus());
        QVERIFY(set(0xF7A0, 0, 2));
        QCOMPARE(card()->busyStatus(), false);
        QCOMPARE(busy.count(), 2);
    }

    void switchSettingEvaluatesTheLastClockReportAgain()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF7B9, 0, 0, QByteArray::fromHex("020001")));
        QCOMPARE(card()->lastPort1Status(), quint8(2));
        QCOMPARE(card()->ptpMaster(), false);
        const int held = card()->switchSetting();
        QSignalSpy changed(card(), &WvST2110Setting::switchSettingChanged);
        DebugLines log;
        QVERIFY(set(0xF7A3, 0, held));
        QCOMPARE(changed.count(), 0);
        const QString call = QStringLiteral("setPortClockStatus(quint8, quint8, quint8, int) 2 0 1 %1").arg(held);
        QCOMPARE(log.count(call), 1);
    }

    void portIndexesOutsideTheirRows_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        QTest::newRow("DHCP") << 0xF7A4 << 3 << "ST2110 DHCP Error";
        QTest::newRow("IP") << 0xF7A5 << 3 << "ST2110 IP Address Error";
        QTest::newRow("IP static") << 0xF7A6 << 4 << "ST2110 IP Address Static Error";
        QTest::newRow("mask") << 0xF7A7 << 3 << "ST2110 Subnet Mask Error";
        QTest::newRow("mask static") << 0xF7A8 << 3 << "ST2110 Subnet Mask Static Error";
        QTest::newRow("gateway") << 0xF7A9 << 3 << "ST2110 Default Gateway Error";
        QTest::newRow("gateway static") << 0xF7AA << 0x100 << "ST2110 Default Gateway Static Error";
        QTest::newRow("MAC") << 0xF7AB << 3 << "ST2110 Mac Address Error";
        QTest::newRow("link") << 0xF7AC << 3 << "ST2110 Link Status Error";
        QTest::newRow("PTP lock, control port") << 0xF7AD << 0 << "ST2110 PTP Lock Status Error";
        QTest::newRow("PTP lock, index 3") << 0xF7AD << 3 << "ST2110 PTP Lock Status Error";
        QTest::newRow("session list") << 0xF7B0 << 2 << "ST2110 Session List Num Error";
    }

    void portIndexesOutsideTheirRows()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(QString, line);
        SetDataFeed set(manager);
        // Any change signal of the card would show a store.
        const QMetaObject* meta = card()->metaObject();
        const QMetaMethod count = metaObject()->method(metaObject()->indexOfSlot("countChange()"));
        QList<QMetaObject::Connection> connections;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaMethod notify = meta->property(i).notifySignal();
            QVERIFY(notify.isValid());
            connections.append(connect(card(), notify, this, count));
            QVERIFY(connections.last());
        }
        m_changes = 0;
        DebugLines log;
        QVERIFY(set(did, index, 1, QByteArray::fromHex("0a0b0c0d0e0f")));
        for (const auto& c : connections)
            disconnect(c);
        QCOMPARE(log.count(line), 1);
        QCOMPARE(m_changes, 0);
    }

    void portRows()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF7A4, 2, 1));
        QCOMPARE(card()->dhcpPort2(), 1);
        QVERIFY(set(0xF7AD, 1, 5));
        QCOMPARE(card()->lockStatusPort1(), 5);
        QVERIFY(set(0xF7AC, 0, 1));
        QCOMPARE(card()->linkStatusControl(), 1);
        QVERIFY(set(0xF7AB, 1, 0, QByteArray::fromHex("00a0de0102ff")));
        QCOMPARE(card()->macAdrsPort1(), QStringLiteral("00:A0:DE:01:02:FF"));
        QVERIFY(set(0xF7A8, 2, int(0xFFFFFF00)));
        QCOMPARE(card()->subnetMaskStaticPort2(), QStringLiteral("255.255.255.0"));
    }

    void addressesAlwaysSignal()
    {
        SetDataFeed set(manager);
        QSignalSpy changed(card(), &WvST2110Setting::ipAdrsPort1Changed);
        QVERIFY(set(0xF7A5, 1, int(0xC0A8000A)));
        QVERIFY(set(0xF7A5, 1, int(0xC0A8000A)));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(card()->ipAdrsPort1(), QStringLiteral("192.168.0.10"));
    }

    void sessionListCounts()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF7B0, 1, 5));
        QVERIFY(set(0xF7B0, 1, 0));
        QCOMPARE(card()->available_destination(), 0);
        QVERIFY(set(0xF7B0, 0, 12));
        QCOMPARE(card()->available_source(), 12);
    }

    void sessionChannelPorts_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("handedOver");
        QTest::newRow("3 channels") << le16(3) + le16(1) + le16(2) + le16(1) + QByteArray(20, '\x09') << 8;
        // More channels than the 162-byte record holds: no more than the record.
        QTest::newRow("count 0xffff") << le16(0xFFFF) + QByteArray(160, '\x02') << 162;
    }

    void sessionChannelPorts()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, handedOver);
        SetDataFeed set(manager);
        QVERIFY(set(0xF7B6, 127, 0, record));
        const QByteArray stored = card()->sessionChPort().at(127);
        QCOMPARE(stored.size(), handedOver);
        QCOMPARE(stored, record.left(handedOver));
    }

    void sessionRows()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF7B1, 4, 0, SetDataFeed::padded("Stage A", 32)));
        QCOMPARE(card()->streamName_source().at(4), QStringLiteral("Stage A"));
        QVERIFY(set(0xF7B3, 5, 0, SetDataFeed::padded("Desk", 32)));
        QCOMPARE(card()->streamName_destination().at(5), QStringLiteral("Desk"));
        QByteArray status = QByteArray::fromHex("0201") + QByteArray(20, '\x07');
        QVERIFY(set(0xF7B2, 6, 0, status));
        QCOMPARE(card()->port1Status_source().at(6), 2);
        QCOMPARE(card()->port2Status_source().at(6), 1);
        QCOMPARE(card()->portStatus_source().at(6), status);
        QVERIFY(set(0xF7B4, 7, 0, status));
        QCOMPARE(card()->portStatus_destination().at(7), status);
        QVERIFY(set(0xF7B5, 15, 0, SetDataFeed::padded("Clock unstable", 64)));
        QCOMPARE(card()->statusMessage().at(15), QStringLiteral("Clock unstable"));
    }

    // A session of 128 or more, or warning 16 or more: the lists stay as they are.
    void sessionIndexesOutsideTheLists_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::newRow("source name") << 0xF7B1 << 128;
        QTest::newRow("source status") << 0xF7B2 << 200;
        QTest::newRow("destination name") << 0xF7B3 << 0xFFFF;
        QTest::newRow("destination status") << 0xF7B4 << 128;
        QTest::newRow("warning") << 0xF7B5 << 16;
        QTest::newRow("channel ports") << 0xF7B6 << 128;
    }

    void sessionIndexesOutsideTheLists()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        SetDataFeed set(manager);
        const QStringList sources = card()->streamName_source();
        const QStringList messages = card()->statusMessage();
        const auto ports = card()->sessionChPort();
        const auto status = card()->portStatus_destination();
        QVERIFY(set(did, index, 0, le16(2) + QByteArray("zzzzzz")));
        QCOMPARE(card()->streamName_source(), sources);
        QCOMPARE(card()->statusMessage(), messages);
        QCOMPARE(card()->sessionChPort(), ports);
        QCOMPARE(card()->portStatus_destination(), status);
        QCOMPARE(card()->streamName_source().size(), 128);
    }

    void temperature_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("degrees");
        QTest::newRow("41.5") << 415000 << 41;
        QTest::newRow("top of the range, clamped") << 1279375 << 99;
        QTest::newRow("bottom of the range") << -1280000 << -128;
    }

    void temperature()
    {
        QFETCH(int, raw);
        QFETCH(int, degrees);
        SetDataFeed set(manager);
        QVERIFY(set(0xF7B7, 0, raw));
        QCOMPARE(card()->temperature(), degrees);
    }

    void plainCardRows()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF7A1, 0, 1));
        QCOMPARE(card()->samplingRate(), 1);
        QVERIFY(set(0xF7A2, 0, 250));
        QCOMPARE(card()->packetTime(), 250);
        QVERIFY(set(0xF7AE, 0, 4200));
        QCOMPARE(card()->fanRPM(), 4200);
        QVERIFY(set(0xF7AF, 0, 7));
        QCOMPARE(card()->fanStatus(), 1);
        QVERIFY(set(0xF7B8, 0, 2));
        QCOMPARE(card()->temperatureStatus(), 2);
        QVERIFY(!set(0xF7BA, 0, 1));
    }

    void cardRowsWithoutData()
    {
        SetDataFeed set(manager);
        for (int did : {0xF7AB, 0xF7B1, 0xF7B2, 0xF7B3, 0xF7B4, 0xF7B5, 0xF7B6, 0xF7B9})
            QVERIFY(set.withoutData(did, 1, 0));
    }

public Q_SLOTS:
    void countChange() { ++m_changes; }

private:
    int m_changes = 0;
};

QTEST_MAIN(TstSetDataCards)
#include "tst_setdata_cards.moc"
