// Power-supply alerts of the dual-power console, error-report deletes, SD
// insertions, library actions, custom-layer names and tap tempo, checked on the
// history entries, the power status and the messages sent.
#include <QSignalSpy>
#include <cstring>
#include <QtTest>

#include "../link/linklogcapture.h"
#include "debuglines.h"
#include "sentcapture.h"
#include "setdatafixture.h"

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "link/znetdatalink.h"
#include "names/kvcustomlayername.h"
#include "recorder/kvstoragemount.h"
#include "settings/kverroralert.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvsystemerrorinformation.h"
#include "sim/zhardsim.h"
#include "surface/wvrtadata.h"
#include "surface/wvrtadatamanager.h"

namespace {
constexpr int kFxReturn1 = 512;

// "115:-1" per history entry, "r" appended when it is marked recovered.
QStringList entries(const WvSystemErrorInformation* info)
{
    QStringList out;
    for (QObject* o : info->errorHistories()) {
        const auto* item = static_cast<const WvSystemErrorInformationItem*>(o);
        QString line = QStringLiteral("%1:%2").arg(item->error).arg(item->additionalInfo1);
        if (item->isRecoverd)
            line += QLatin1Char('r');
        out.append(line);
    }
    return out;
}
// The effect-parameter writes among the messages (the tick sends its own while a test waits).
QList<QByteArray> fxParamWrites(const SentCapture& capture)
{
    QList<QByteArray> out;
    for (const QByteArray& m : capture.messages) {
        if (SentCapture::trace(m).startsWith(QLatin1String("W e2c")))
            out.append(m);
    }
    return out;
}
} // namespace

class TstDataManagerServices : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    KvStorageMount* storage = nullptr;

    WvSystemErrorInformation* info() const { return manager->systemErrorInformationObject(); }
    KvPreferencesSetting* prefs() const { return manager->preferencesObject(); }

    // Both supplies good, nothing in the history, status normal, check as given.
    void resetPower(bool dp, bool check)
    {
        manager->set_isAurivoxDp(false);
        prefs()->setDpRedundancyCheck(check);
        manager->setAcDcVoltageError(false, false);
        info()->clearHistories();
        manager->set_isAurivoxDp(true);
        manager->errorAlert()->setPowerStatus(KvErrorAlert::Normal);
        manager->set_isAurivoxDp(dp);
    }

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        g_hardsim = new ZHardSim(qApp);
        storage = new KvStorageMount(qApp);
        g_storageMount = storage;
        LinkLogCapture quiet;
        manager = new WvDataManager(3, nullptr);
        WvNetApplication::setAutoSubmitEnabled(false);
        QVERIFY(info() && prefs() && manager->errorAlert());
        manager->errorAlert()->refreshAll();
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        deleteManager(manager);
    }

    // Steps: "on"/"off" switch the redundancy check, "AD" sets the AC and DC
    // failure flags (1 = failed).
    void powerAlerts_data()
    {
        QTest::addColumn<bool>("dp");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<int>("status");

        QTest::newRow("check on, AC fails") << true << true << QStringList{"10"} << QStringList{"115:-1"} << 1;
        QTest::newRow("check on, AC fails and returns")
            << true << true << QStringList{"10", "00"} << QStringList{"115:-1r", "118:1"} << 2;
        QTest::newRow("check off, DC fails") << true << false << QStringList{"01"} << QStringList{} << 2;
        QTest::newRow("check off, DC then AC fails")
            << true << false << QStringList{"01", "11"} << QStringList{"116:-1"} << 0;
        QTest::newRow("check on, DC then AC fails")
            << true << true << QStringList{"01", "11"} << QStringList{"114:-1r", "117:2", "116:-1"} << 0;
        QTest::newRow("check on, both fail, DC returns")
            << true << true << QStringList{"11", "10"} << QStringList{"116:-1r", "119:2", "115:-1"} << 1;
        QTest::newRow("both fail, both return")
            << true << false << QStringList{"11", "00"} << QStringList{"116:-1r", "119:0"} << 2;
        QTest::newRow("check switched off with DC failed")
            << true << true << QStringList{"01", "off"} << QStringList{"114:-1r", "117:0"} << 2;
        QTest::newRow("check off and on again with DC failed")
            << true << true << QStringList{"01", "off", "on"} << QStringList{"114:-1r", "117:0", "114:-1"} << 1;
        QTest::newRow("check on with both failed raises nothing")
            << true << false << QStringList{"11", "on"} << QStringList{"116:-1"} << 0;
        QTest::newRow("not a dp console") << false << true << QStringList{"10", "11"} << QStringList{} << 2;
    }

    void powerAlerts()
    {
        QFETCH(bool, dp);
        QFETCH(bool, check);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, history);
        QFETCH(int, status);

        resetPower(dp, check);
        for (const QString& step : steps) {
            if (step == QLatin1String("on") || step == QLatin1String("off"))
                prefs()->setDpRedundancyCheck(step == QLatin1String("on"));
            else
                manager->setAcDcVoltageError(step.at(0) == QLatin1Char('1'), step.at(1) == QLatin1Char('1'));
        }
        QCOMPARE(entries(info()), history);
        QCOMPARE(int(manager->errorAlert()->powerStatus()), status);
        const QString last = steps.last();
        if (last.size() == 2 && last.at(0).isDigit()) {
            QCOMPARE(manager->acVoltageError(), last.at(0) == QLatin1Char('1'));
            QCOMPARE(manager->dcVoltageError(), last.at(1) == QLatin1Char('1'));
        }
        for (QObject* o : info()->errorHistories()) {
            const auto* item = static_cast<const WvSystemErrorInformationItem*>(o);
            QCOMPARE(item->viewType, 24);
            QCOMPARE(item->additionalInfo2, -1);
            QCOMPARE(item->additionalInfo3, -1);
        }
    }

    // The console's voltage record only counts on a dual-power console.
    void voltageRecordNeedsDp()
    {
        resetPower(false, true);
        SetDataFeed set(manager);
        set(0xF2E1, 0, 0x0100);
        QVERIFY(!manager->dcVoltageError());
        manager->set_isAurivoxDp(true);
        set(0xF2E1, 0, 0x0100);
        QVERIFY(manager->dcVoltageError());
        QVERIFY(!manager->acVoltageError());
        QCOMPARE(entries(info()), QStringList{"114:-1"});
        resetPower(false, false);
    }

    void deleteReports_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QStringList>("sent");

        // History: a raised power fault (kept while it lasts), its recovery
        // message, an alert report.
        const QStringList all{"115:-1r", "118:1", "114:-1"};
        QTest::newRow("online, one") << false << 1 << all << QStringList{"W a043:0000 01000000"};
        QTest::newRow("online, all") << false << -1 << all << QStringList{"W a043:0000 ffffffff"};
        QTest::newRow("offline, one") << true << 1 << QStringList{"115:-1r", "114:-1"}
                                      << QStringList{"W a040:0000 01000000"};
        QTest::newRow("offline, the active fault stays")
            << true << 2 << all << QStringList{"W a040:0000 02000000"};
        QTest::newRow("offline, all") << true << -1 << QStringList{"114:-1"} << QStringList{"W a040:0000 01000000"};
        QTest::newRow("offline, outside the history") << true << 7 << all << QStringList{"W a040:0000 02000000"};
    }

    void deleteReports()
    {
        QFETCH(bool, offline);
        QFETCH(int, index);
        QFETCH(QStringList, history);
        QFETCH(QStringList, sent);

        resetPower(true, true);
        manager->setAcDcVoltageError(true, false);
        manager->setAcDcVoltageError(false, false);
        manager->setAcDcVoltageError(false, true);
        QCOMPARE(entries(info()).size(), 3);
        const bool wasOffline = manager->appOffline();
        manager->link()->setOffline(offline);
        {
            SentCapture capture(manager);
            if (index < 0)
                manager->deleteAllReport();
            else
                manager->deleteReport(index);
            QCOMPARE(capture.traces(), sent);
        }
        manager->link()->setOffline(wasOffline);
        QCOMPARE(entries(info()), history);
        resetPower(false, false);
    }

    void sdInsertions()
    {
        manager->setDisableOperation(false);
        SentCapture capture(manager);
        storage->setMediaState(0, true);
        storage->setMediaState(0, false);
        storage->setMediaState(0, true);
        QCOMPARE(capture.traces(), (QStringList{"W f254:0000 01000000", "W f254:0000 02000000"}));
        // Inserted while operation is disabled: remembered as present, not counted.
        storage->setMediaState(0, false);
        manager->setDisableOperation(true);
        storage->setMediaState(0, true);
        manager->setDisableOperation(false);
        storage->setMediaState(1, true); // mounted: the card was there already
        QCOMPARE(capture.traces().size(), 2);
        QCOMPARE(manager->sdInsertions(), 2);
    }

    void libraryActions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("sent");

        const QString zeros17 = QString(34, QLatin1Char('0'));
        QTest::newRow("gate store, entry 12, channel 3")
            << 1 << 1 << 12 << 3 << 0 << QStringLiteral("Vox")
            << QStringList{"W a063:0001 0c00000003000000" + QStringLiteral("566f78") + QString(28, QLatin1Char('0'))};
        QTest::newRow("input-module recall with its argument type")
            << 5 << 0 << 300 << 7 << 2 << QString() << QStringList{"W a0a3:0000 2c01000007000200" + zeros17};
        QTest::newRow("user-defined controls, name cut at 17, non-Latin-1 as ?")
            << 8 << 5 << 1 << 0 << 0 << QStringLiteral("ABCDEFGHIJKLMNOP\u65e5XYZ")
            << QStringList{"W a133:0005 0100000000000000" + QStringLiteral("4142434445464748494a4b4c4d4e4f503f")};
        QTest::newRow("type 9") << 9 << 1 << 1 << 0 << 0 << QString() << QStringList{};
        QTest::newRow("type -1") << -1 << 1 << 1 << 0 << 0 << QString() << QStringList{};
    }

    void libraryActions()
    {
        QFETCH(int, type);
        QFETCH(int, action);
        QFETCH(int, number);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(QString, name);
        QFETCH(QStringList, sent);

        DebugLines log;
        SentCapture capture(manager);
        manager->appRequestLibAction(type, action, number, second, third, name);
        QCOMPARE(capture.traces(), sent);
        QCOMPARE(log.count(QStringLiteral("OoR:arg_libtype")), sent.isEmpty() ? 1 : 0);
    }

    void customLayerNames()
    {
        KvCustomLayerName* names = manager->customLayerNameObject();
        QVERIFY(names);
        QSignalSpy first(names, &KvCustomLayerName::customLayerName1Changed);
        QSignalSpy seventh(names, &KvCustomLayerName::customLayerName7Changed);
        SentCapture capture(manager);
        manager->setCustomLayerNameList(QStringLiteral("Drums"), QStringLiteral("Caf\u00e9"),
                                        QStringLiteral("ABCDEFGHIJKLMNOPQR"), QStringLiteral("\u65e5"), QString(),
                                        QString(), QStringLiteral("Seven"));
        QCOMPARE(names->customLayerName1(), QStringLiteral("Drums"));
        QCOMPARE(names->customLayerName7(), QStringLiteral("Seven"));
        QCOMPARE(first.size(), 1);
        QCOMPARE(seventh.size(), 1);
        const QString pad = QStringLiteral("00");
        const QStringList expected{
            "W f105:0000 4472756d73" + pad.repeated(12),
            "W f105:0001 436166e9" + pad.repeated(13),
            "W f105:0002 4142434445464748494a4b4c4d4e4f50" + pad,
            "W f105:0003 3f" + pad.repeated(16),
            "W f105:0004 " + pad.repeated(17),
            "W f105:0005 " + pad.repeated(17),
            "W f105:0006 536576656e" + pad.repeated(12),
        };
        QCOMPARE(capture.traces(), expected);
        // The record read back gives the name as sent.
        names->setNameFromData(1, QByteArray::fromHex("436166e9") + QByteArray(13, '\0'));
        QCOMPARE(names->customLayerName2(), QStringLiteral("Caf\u00e9"));
    }

    void routineControlReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<int>("ready");
        QTest::newRow("data ready") << QByteArray::fromHex("71010102") << 1 << 1;
        QTest::newRow("another routine") << QByteArray::fromHex("71010202") << 1 << 0;
        QTest::newRow("three bytes") << QByteArray::fromHex("710101") << 0 << 0;
    }

    void routineControlReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, emitted);
        QFETCH(int, ready);
        QVERIFY(!manager->initialized());
        QSignalSpy spy(manager, &WvDataManager::routineControlResponseReceived);
        DebugLines log;
        manager->resRC(reply);
        QCOMPARE(spy.size(), emitted);
        QCOMPARE(log.count(QStringLiteral("Data is ready.")), ready);
        if (emitted)
            QCOMPARE(spy.first().at(1).value<ushort>(), ushort(quint8(reply[1]) << 8 | quint8(reply[2])));
    }

    void keyLockOutsideTheList()
    {
        QSignalSpy changed(manager, &WvDataManager::keyLockChanged);
        QCOMPARE(manager->setKeyLock(17, true), -1);
        QCOMPARE(manager->setKeyLock(-1, true), -1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(manager->setKeyLock(15, true), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(manager->keyLock().at(15), true);
        manager->setKeyLock(15, false);
    }

    void rtaBands()
    {
        WvRtaDataManager* rta = manager->rta();
        QVERIFY(rta && !rta->rtaData().isEmpty());
        auto* first = qobject_cast<WvRtaData*>(rta->rtaData().first());
        manager->updateRtaDataFromDspApp(0, QList<double>(WvRtaData::kBands, -20.0), 10);
        QCOMPARE(first->band(30), -20.0);
        manager->updateRtaDataFromDspApp(-1, QList<double>(WvRtaData::kBands, 1.0), 10);
        manager->updateRtaDataFromDspApp(int(rta->rtaData().size()), QList<double>(WvRtaData::kBands, 1.0), 10);
        QCOMPARE(first->band(30), -20.0);
    }

    // Two taps 750 ms apart on a mono delay: FxParam2 gets the interval as a
    // fraction of 3000 ms. The wait may run long on a busy machine, never short.
    void tapTempoMonoDelay()
    {
        QCOMPARE(manager->setModuleValue(kFxReturn1, WvDid::KDID_FxType, 4), 0);
        SentCapture capture(manager);
        manager->tapTempoPressed(1, kFxReturn1);
        QTest::qWait(750);
        manager->tapTempoPressed(1, kFxReturn1);
        double stored = 0;
        QCOMPARE(manager->getModuleDoubleValue(kFxReturn1, WvDid::KDID_FxParam2, stored), 0);
        QVERIFY2(stored >= 0.25 && stored < 0.35, qPrintable(QString::number(stored)));
        const QList<QByteArray> writes = fxParamWrites(capture);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(SentCapture::trace(writes.first()).left(12), QStringLiteral("W e2c1:0000 "));
        float sent = 0;
        std::memcpy(&sent, writes.first().constData() + 5, sizeof sent);
        QCOMPARE(double(sent), double(float(stored)));
    }

    // The timer runs out unattended: the next tap starts a new measurement, and
    // only the tap after it stores a value.
    void tapTempoAfterTheLongestInterval()
    {
        QCOMPARE(manager->setModuleValue(kFxReturn1 + 1, WvDid::KDID_FxType, 5), 0); // stereo delay, 1500 ms
        SentCapture capture(manager);
        manager->tapTempoPressed(2, kFxReturn1 + 1);
        QTest::qWait(1600);
        manager->tapTempoPressed(2, kFxReturn1 + 1);
        QTest::qWait(150);
        manager->tapTempoPressed(2, kFxReturn1 + 1);
        const QList<QByteArray> writes = fxParamWrites(capture);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(SentCapture::trace(writes.first()).left(12), QStringLiteral("W e2c2:0001 "));
        double stored = 0;
        manager->getModuleDoubleValue(kFxReturn1 + 1, WvDid::KDID_FxParam3, stored);
        QVERIFY2(stored >= 0.1 && stored < 0.5, qPrintable(QString::number(stored)));
    }

    void tapTempoIgnored_data()
    {
        QTest::addColumn<int>("fxType");
        QTest::addColumn<int>("tap");
        QTest::addColumn<int>("chid");
        QTest::newRow("reverb") << 1 << 1 << kFxReturn1 + 2;
        QTest::newRow("tap 0") << 4 << 0 << kFxReturn1 + 2;
        QTest::newRow("tap 4") << 4 << 4 << kFxReturn1 + 2;
        QTest::newRow("no module") << 4 << 1 << 5000;
    }

    void tapTempoIgnored()
    {
        QFETCH(int, fxType);
        QFETCH(int, tap);
        QFETCH(int, chid);
        manager->setModuleValue(kFxReturn1 + 2, WvDid::KDID_FxType, fxType);
        SentCapture capture(manager);
        manager->tapTempoPressed(tap, chid);
        manager->tapTempoPressed(tap, chid);
        QVERIFY(fxParamWrites(capture).isEmpty());
    }
};

QTEST_MAIN(TstDataManagerServices)
#include "tst_datamanager_services.moc"
