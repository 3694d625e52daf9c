// The all-system-data reader: its chunk filter, its own decoders, the held-back
// function assignments with their conversions and the version steps.
#include <QtTest>

#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "link/znetdatalink.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "names/kvporttoport.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/wvmonitorsetting.h"
#include "debuglines.h"
#include "deletemanager.h"
#include "sysdata/wvparseallsysdata.h"

namespace {

class Reader : public WvParseAllSysData
{
public:
    using WvParseAllSysData::WvParseAllSysData;
    void setFileVersion(int v) { m_fileDataVersion = v; }
    void setXa24To16(bool on) { m_dataXa24ToModelXa16 = on; }
    QByteArray backup(bool older) const { return older ? m_routerBackupV200 : m_routerBackup; }
};

QByteArray words(std::initializer_list<quint32> w)
{
    QByteArray r;
    for (quint32 v : w)
        for (int i = 0; i < 4; ++i)
            r.append(char((v >> (8 * i)) & 0xFF));
    return r;
}

void put16(QByteArray& p, int at, int v)
{
    p[at] = char(v & 0xFF);
    p[at + 1] = char((v >> 8) & 0xFF);
}

} // namespace

class TestParseAllSysData : public QObject
{
    Q_OBJECT
    WvDataManager* manager = nullptr;

    int param(int chid, int did) const { return manager->moduleByChid(chid)->param(did); }
    qint32 bank(int did, int index) const
    {
        qint32 v = -12345;
        g_didbank->value(quint32(did) << 16 | quint16(index), v);
        return v;
    }
    QByteArray bankBytes(int did, int index) const
    {
        const QByteArray* b = g_didbank->bytesValue(quint32(did) << 16 | quint16(index));
        return b ? *b : QByteArray();
    }

private Q_SLOTS:
    void initTestCase()
    {
        manager = new WvDataManager(2, nullptr);
        QVERIFY(g_didbank);
        QCOMPARE(manager->paramSysVersion(), 7);
    }
    void cleanupTestCase()
    {
        deleteManager(manager);
    }

    void acceptChunk_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("logged");
        for (const char* tag : {"F211", "F213", "F214", "F215", "F216", "F218", "F219", "F222", "F223", "F224"}) {
            QTest::addRow("%s without network", tag) << QByteArray(tag) << false << false << false;
            QTest::addRow("%s with network", tag) << QByteArray(tag) << true << true << false;
        }
        QTest::newRow("current IP is no network group") << QByteArray("F212") << false << true << false;
        QTest::newRow("password is no network group") << QByteArray("F217") << false << true << false;
        QTest::newRow("V009") << QByteArray("V009") << true << false << true;
        QTest::newRow("V00E") << QByteArray("V00E") << false << false << true;
        QTest::newRow("E104") << QByteArray("E104") << false << true << false;
    }
    void acceptChunk()
    {
        QFETCH(QByteArray, tag);
        QFETCH(bool, network);
        QFETCH(bool, accepted);
        QFETCH(bool, logged);
        WvParseAllSysData reader(manager, network, nullptr);
        DebugLines log;
        QCOMPARE(reader.acceptChunk(tag), accepted);
        QCOMPARE(log.count(QStringLiteral("ignore did: ")), logged ? 1 : 0);
        QCOMPARE(log.lines.size(), logged ? 1 : 0);
        if (logged)
            QVERIFY(log.lines.first().contains(QString::fromLatin1(tag)));
    }

    // Groups the built-in images carry without an applier of their own are taken back
    // in the parameter table's layout, so a load and a later save keep them; a device's
    // network address only with network settings.
    void carriedGroupsComeBack_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("network");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected"); // -1: unchanged
        QTest::newRow("recorder auto punch") << 0xF770 << QByteArray(1, '\1') << false << 0 << 1;
        QByteArray keys(18, '\0');
        keys[17] = 1;
        QTest::newRow("recorder user keys, last entry") << 0xF782 << keys << false << 17 << 1;
        const QByteArray address = words({0x0A000001, 0x0A000002, 0x0A000003});
        QTest::newRow("card address, network included") << 0xF7A6 << address << true << 2 << 0x0A000003;
        QTest::newRow("card address, network excluded") << 0xF7A6 << address << false << 2 << -1;
        QTest::newRow("short payload stops before the entry") << 0xF7A6 << address.left(9) << true << 2 << -1;
    }
    void carriedGroupsComeBack()
    {
        QFETCH(int, group);
        QFETCH(QByteArray, payload);
        QFETCH(bool, network);
        QFETCH(int, index);
        QFETCH(int, expected);
        const qint32 before = bank(group, index);
        QVERIFY2(before != -12345, "the bank holds the entry");
        QVERIFY(before != expected);
        WvParseAllSysData reader(manager, network, nullptr);
        DebugLines log;
        reader.makeDidParameter(group, payload);
        QCOMPARE(log.count(QStringLiteral("not registered")), 0);
        QCOMPARE(bank(group, index), expected == -1 ? before : expected);
    }

    void groupsWithoutARowAreNamed_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("NTP server") << 0xF222;
        QTest::newRow("password") << 0xF217;
        QTest::newRow("DNS address") << 0xF216;
    }
    void groupsWithoutARowAreNamed()
    {
        QFETCH(int, group);
        WvParseAllSysData reader(manager, true, nullptr);
        const qint32 before = bank(group, 0);
        const QByteArray before2 = bankBytes(group, 0);
        DebugLines log;
        reader.makeDidParameter(group, QByteArrayLiteral("s3cr3t-pw\0\0\0"));
        QCOMPARE(log.lines.size(), 1);
        QVERIFY(log.lines.first().contains(QStringLiteral("not registered")));
        QVERIFY(log.lines.first().contains(QString::number(group, 16)));
        QVERIFY(!log.lines.first().contains(QStringLiteral("s3cr3t")));
        QCOMPARE(bank(group, 0), before);
        QCOMPARE(bankBytes(group, 0), before2);
    }

    void plainDecoders_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("DTrim 140 stays 140") << 0xE104 << QByteArray(1, char(140)) << 0 << 140;
        QTest::newRow("start level 4") << 0xF761 << QByteArray(1, 4) << 0 << -42;
        QTest::newRow("start level 0") << 0xF761 << QByteArray(1, 0) << 0 << -128;
        QTest::newRow("end level 10") << 0xF762 << QByteArray(1, 10) << 0 << -128;
        QTest::newRow("JB16 clock slot 1") << 0xF340 << QByteArray("\x01\x02", 2) << 0 << 1;
        QTest::newRow("JB16 clock slot 2") << 0xF340 << QByteArray("\x01\x02", 2) << 256 << 2;
        QTest::newRow("JB16 SRC bit 9") << 0xF341 << QByteArray("\x00\x02", 2) << 257 << 1;
        QTest::newRow("MADI 56 slot 2") << 0xF320 << QByteArray(1, 2) << 256 << 1;
        QTest::newRow("static IP") << 0xF213 << QByteArray("\x01\x02\x03\x04", 4) << 0 << 0x04030201;
        QTest::newRow("DHCP") << 0xF211 << QByteArray(1, 1) << 0 << 1;
        QTest::newRow("talkback to monitor 2") << 0xE308 << QByteArray("\x00\x00\x00\x10", 4) << 3857 << 1;
        QTest::newRow("talkback key ext") << 0xE309 << QByteArray("\x10\x00", 2) << 3856 << 1;
        QTest::newRow("rec ready entry 1") << 0xF77C << QByteArray("\x0C\x00\x00\x00\x00\x00\x00\x00", 8) << 1
                                           << 257;
        QTest::newRow("stage box gain slot 3") << 0xF512 << QByteArray("\x01\x02\xC8\x04", 4) << 2 << 200;
        QTest::newRow("FX type signed") << 0xE2B0 << QByteArray("\x01\xFF\x03\x04", 4) << 1 << -1;
    }
    void plainDecoders()
    {
        QFETCH(int, group);
        QFETCH(QByteArray, payload);
        QFETCH(int, index);
        QFETCH(int, expected);
        WvParseAllSysData reader(manager, true, nullptr);
        reader.setDest32(group, quint16(index), 77);
        reader.makeDidParameter(group, payload);
        QCOMPARE(bank(group, index), expected);
    }

    void keyLocksFollowTheSetupChunk()
    {
        WvParseAllSysData reader(manager, true, nullptr);
        QVERIFY(manager->supportedVersion() >= WvDataManager::KVersion1_6);
        reader.makeDidParameter(WvDid::KDID_KeyLockSetup, QByteArray(3, '\xFF'));
        reader.makeDidParameter(0xF235, QByteArray(1, '\xFF'));
        for (int k : {0, 8, 16})
            QCOMPARE(bank(WvDid::KDID_KeyLockSetup, k), 0);
        reader.makeDidParameter(WvDid::KDID_KeyLockSetup, QByteArray("\x05\x00\x01", 3));
        QCOMPARE(bank(WvDid::KDID_KeyLockSetup, 0), 1);
        QCOMPARE(bank(WvDid::KDID_KeyLockSetup, 1), 0);
        QCOMPARE(bank(WvDid::KDID_KeyLockSetup, 16), 1);
    }

    void wordStringsReachTheRecorder()
    {
        WvParseAllSysData reader(manager, true, nullptr);
        QSignalSpy spy(manager->multiTrackRecorderObject(), &KvMultiTrackRecorder::editedFileNameChanged);
        reader.makeDidParameter(0xF76A, QByteArrayLiteral("Take\0One\0"));
        QCOMPARE(manager->multiTrackRecorderObject()->editedFileName(), QStringLiteral("TakeOne"));
        QCOMPARE(spy.count(), 1);
        reader.makeDidParameter(0xF76A, QByteArrayLiteral("Take\0One\0"));
        QCOMPARE(spy.count(), 1);
    }

    void dcaAssignEmitsOnce()
    {
        WvParseAllSysData reader(manager, true, nullptr);
        QSignalSpy spy(manager, &WvDataManager::dcaChanged);
        reader.makeDidParameter(WvDid::KDID_DcaAsgn01, QByteArray(11, '\x01'));
        QCOMPARE(spy.count(), 1);
    }

    void records_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("fileVersion");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("applied");
        const QByteArray mute = words({2, 3, 0, 0});
        QTest::newRow("mute group at 2") << 0xF204 << 2 << mute << words({2, 1795, 0, 0});
        QTest::newRow("mute group at 3") << 0xF204 << 3 << mute << mute;
        QTest::newRow("GPI 9/1 at 3") << 0xF206 << 3 << words({9, 1, 0, 0}) << words({17, 0, 2, 0});
        QTest::newRow("GPI 8/6 at 3") << 0xF206 << 3 << words({8, 6, 0, 0}) << words({8, 6, 0, 0});
        QTest::newRow("GPI 7 at 3") << 0xF206 << 3 << words({7, 4, 4, 4}) << words({18, 0, 0, 0});
        QTest::newRow("GPO at 4") << 0xF207 << 4 << words({2, 5, 0, 7}) << words({2, 5, 3, 7});
        QTest::newRow("GPO at 5") << 0xF207 << 5 << words({2, 5, 0, 7}) << words({2, 5, 0, 7});
        // a short record is completed with zero bytes for its conversion
        QTest::newRow("short GPI 7") << 0xF206 << 3 << QByteArray("\x07\x00", 2) << words({18, 0, 0, 0});
    }
    void records()
    {
        QFETCH(int, group);
        QFETCH(int, fileVersion);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, applied);
        Reader reader(manager, true, nullptr);
        reader.resetState();
        reader.setFileVersion(fileVersion);
        reader.makeDidParameter(group, record);
        // held back until the walk ends
        QCOMPARE(reader.inputAssignRecords().size() + reader.outputAssignRecords().size(), 1);
        reader.upgradeDataVersion();
        QCOMPARE(bankBytes(group, 0).left(16), applied);
    }

    void monitorPairs()
    {
        WvMonitorSetting* monitor = manager->monitorObject();
        const int values[] = {0, 25, 70, 409};
        for (int i = 0; i < 4; ++i) {
            monitor->setAssignAt(i, values[i]);
            monitor->setAssignRAt(i, 1);
        }
        manager->moduleByChid(768)->setParamQuiet(WvDid::KDID_Link, 0);
        Reader reader(manager, true, nullptr);
        reader.resetState();
        reader.setFileVersion(3);
        reader.upgradeDataVersion();
        QCOMPARE(monitor->assignR().mid(0, 4), (QList<int>{0, 26, 70, 409}));
        QCOMPARE(monitor->assign().mid(0, 4), (QList<int>{0, 25, 69, 409}));
    }

    void routerBlock()
    {
        Reader reader(manager, true, nullptr);
        reader.setXa24To16(true);
        WvRouter* router = manager->routerObject();
        router->setRouterQuiet(100, 20);
        router->setRouterQuiet(101, 3);
        QByteArray p(2 * 427, '\0');
        for (int o = 0; o < 427; ++o)
            put16(p, 2 * o, manager->routerAssign(o));
        put16(p, 200, 20);
        put16(p, 202, 5);
        reader.makeDidParameter(WvDid::KDID_RouterAsgn, p);
        QCOMPARE(manager->routerAssign(100), 20);
        QCOMPARE(manager->routerAssign(101), 5);
        QCOMPARE(bank(WvDid::KDID_RouterAsgn, 101), 5);
        auto* source = qobject_cast<WvInputSource*>(manager->moduleByChid(12)->inputSrc());
        QVERIFY(source);
        QCOMPARE(source->routerIn(), 5);
        // input B is applied as stored, also a source the 16-fader model lacks
        QByteArray b(88, '\0');
        put16(b, 8, 20);
        reader.makeDidParameter(WvDid::KDID_InputRouter_B, b);
        QCOMPARE(bank(WvDid::KDID_InputRouter_B, 4), 20);
    }

    void olderRouterBlockClearsTieLines()
    {
        Reader reader(manager, true, nullptr);
        for (int o = 403; o < 427; ++o)
            manager->routerObject()->setRouterQuiet(o, 9);
        reader.makeDidParameter(0xE2D0, QByteArray(2 * 403, '\0'));
        for (int o : {403, 414, 426}) {
            QCOMPARE(manager->routerAssign(o), 0);
            QCOMPARE(bank(WvDid::KDID_RouterAsgn, o), 0);
        }
        QCOMPARE(manager->portToPortObject()->sources().at(23), manager->getInputSource(0));
    }

    // An image saved during a recorder sound check keeps the normal routing in its
    // backup chunk: offline it ends with that routing and the sound check off.
    void soundCheckRestoresTheBackupRouting()
    {
        manager->link()->setOffline(true);
        QByteArray body;
        auto chunk = [&body](const char* tag, const QByteArray& payload) {
            body.append(tag, 4);
            body.append(char(payload.size() & 0xFF)).append(char(payload.size() >> 8));
            body.append(payload);
            if (payload.size() % 2)
                body.append('\0');
        };
        chunk("MDLN", QByteArray(4, '\0'));
        chunk("F754", QByteArray(1, 1));
        chunk("E2D3", QByteArray(2 * 427, '\0'));
        QByteArray backup(2 * 427, '\0');
        put16(backup, 200, 7);
        chunk("E2D5", backup);
        QByteArray image("RIFF", 4);
        image.append(char(body.size() & 0xFF)).append(char(body.size() >> 8)).append("ALL ", 4);
        image += body;
        WvParseAllSysData reader(manager, true, nullptr);
        DebugLines quiet;
        reader.execParseRiff(image);
        QCOMPARE(manager->routerAssign(100), 7);
        QCOMPARE(bank(0xF754, 0), 0);
    }

    void badPayloads()
    {
        // Short records, a 10-byte router block and empty chunks of every own row.
        Reader reader(manager, true, nullptr);
        reader.resetState();
        reader.makeDidParameter(WvDid::KDID_RouterAsgn, QByteArray(10, '\x01'));
        for (int group = 0xA2F0; group <= 0xF77C; ++group) {
            if (group == 0xA2F2)
                group = 0xE100;
            for (const QByteArray& p : {QByteArray(), QByteArray(1, '\xFF'), QByteArray(15, '\x07')})
                reader.makeDidParameter(group, p);
        }
        reader.setFileVersion(0);
        reader.upgradeDataVersion();
        QVERIFY(!reader.inputAssignRecords().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestParseAllSysData)
#include "tst_parseallsysdata.moc"
