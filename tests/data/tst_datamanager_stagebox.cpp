// Stage-box preamps behind Dante inputs: which device channel a source reaches,
// gain, pad and phantom changes with their writes to the mounted-device DIDs, the
// init flags that hold pad changes back, the line-level request online and
// offline, and the read bursts for a device and a mount slot.
#include <QSignalSpy>
#include <QtTest>

#include "../link/linklogcapture.h"
#include "debuglines.h"
#include "readbatches.h"
#include "sentcapture.h"
#include "setdatafixture.h"

#include "app/processobjects.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdataset.h"
#include "did/wvloadsetting.h"
#include "link/znetdatalink.h"
#include "model/wvinputsource.h"
#include "settings/kvpreferencessetting.h"
#include "sim/zhardsim.h"

namespace {
// Device 12 sits in mount slot 1; routing entry 5 (internal Dante input 6,
// router input 70) takes its channel 4. Slot 2 holds its virtual device 258,
// routed straight: entry 35 (router input 100) is its channel 4.
constexpr int kReal = 12;
constexpr int kRealSlot = 1;
constexpr int kRealRouterIn = 70;
constexpr int kVirtual = 258;
constexpr int kVirtualSlot = 2;
constexpr int kVirtualRouterIn = 100;
constexpr int kChannel = 3;
} // namespace

class TstDataManagerStageBox : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

    KvExternalDante* ext() const { return manager->externalDante(); }
    KvExDanteDevice* device(int index) const { return ext()->device(index); }
    WvInputSource* source(int routerIn) const { return manager->getInputSource(routerIn); }

    // Channel kChannel of both devices at a known state, both flags of device 12 set.
    void resetDevices(int gain = 40, bool pad = false)
    {
        manager->internalDanteObject()->setSamplingRate(false);
        ext()->setMountedDeviceDanteIndex(kRealSlot, kReal);
        ext()->setMountedDeviceDanteIndex(kVirtualSlot, kVirtual);
        ext()->setExDanteRoutingIn(kRealRouterIn - 65, kRealSlot, kChannel);
        for (int d : {kReal, kVirtual, 256 + kRealSlot}) {
            device(d)->setPreampControl(0);
            device(d)->setGain(kChannel, gain);
            device(d)->setPad(kChannel, pad);
            device(d)->setPhantom(kChannel, true);
        }
        manager->setQl16Init1(kReal, 1);
        manager->setQl16Init2(kReal, 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        g_hardsim = new ZHardSim(qApp);
        LinkLogCapture quiet;
        manager = new WvDataManager(3, nullptr);
        WvNetApplication::setAutoSubmitEnabled(false);
        QVERIFY(ext() && manager->internalDanteObject() && source(kRealRouterIn) && source(kVirtualRouterIn));
        resetDevices();
        QVERIFY(ext()->isStraightRouting().at(kVirtualSlot));
        QVERIFY(!ext()->isStraightRouting().at(kRealSlot));
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        deleteManager(manager);
    }

    void resolving_data()
    {
        QTest::addColumn<bool>("at96k");
        QTest::addColumn<int>("routerIn");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("routingIndex");
        QTest::addColumn<int>("deviceIndex");
        QTest::addColumn<int>("channel");

        QTest::newRow("internal Dante 6") << false << kRealRouterIn << true << 5 << kReal << kChannel;
        QTest::newRow("internal Dante 40 at 48 kHz") << false << 104 << true << 39 << kVirtual << 7;
        QTest::newRow("internal Dante 40 at 96 kHz") << true << 104 << false << -1 << -1 << -1;
        QTest::newRow("straight routing of a virtual device")
            << false << kVirtualRouterIn << true << 35 << kVirtual << kChannel;
        QTest::newRow("local input") << false << 5 << false << -1 << -1 << -1;
        QTest::newRow("option card at 48 kHz") << false << 130 << false << -1 << -1 << -1;
        QTest::newRow("routing entry without a mount slot") << false << 80 << false << 15 << -1 << -1;
    }

    void resolving()
    {
        QFETCH(bool, at96k);
        QFETCH(int, routerIn);
        QFETCH(bool, valid);
        QFETCH(int, routingIndex);
        QFETCH(int, deviceIndex);
        QFETCH(int, channel);

        resetDevices();
        ext()->setExDanteRoutingIn(15, -1, -1);
        manager->internalDanteObject()->setSamplingRate(at96k);
        int b = 0;
        int d = 0;
        bool ok = false;
        bool okCopy = false;
        int ch = 0;
        KvExDanteDevice* dev = nullptr;
        QCOMPARE(manager->ql16api_getInfo(true, source(routerIn), b, d, ok, okCopy, ch, dev), valid);
        manager->internalDanteObject()->setSamplingRate(false);
        QCOMPARE(ok, valid);
        QCOMPARE(okCopy, valid);
        QCOMPARE(b, routingIndex);
        QCOMPARE(d, deviceIndex);
        QCOMPARE(dev, valid ? device(deviceIndex) : nullptr);
        QCOMPARE(ch, channel);
    }

    void gainDelta_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("gain");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("60 + 10") << 60 << 10 << 66 << QStringList{"W f513:0001 42000000"};
        QTest::newRow("40 - 100") << 40 << -100 << 12 << QStringList{"W f513:0001 0c000000"};
        QTest::newRow("66 + 3 stays") << 66 << 3 << 66 << QStringList{};
        QTest::newRow("30 + 0") << 30 << 0 << 30 << QStringList{};
    }

    void gainDelta()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, gain);
        QFETCH(QStringList, sent);

        resetDevices(start);
        SentCapture capture(manager);
        QVERIFY(manager->ql16api_setGainDelta(source(kRealRouterIn), delta));
        QCOMPARE(capture.traces(), sent);
        QCOMPARE(device(kReal)->gain().at(kChannel), gain);
        // The slot's virtual device shows the real one.
        QCOMPARE(device(256 + kRealSlot)->gain().at(kChannel), gain);
        int read = 0;
        QVERIFY(manager->ql16api_getGain(source(kRealRouterIn), read));
        QCOMPARE(read, gain);
    }

    void pad_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("flags");
        QTest::addColumn<int>("gainBefore");
        QTest::addColumn<bool>("padBefore");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("gainAfter");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("on at 40") << kReal << true << 40 << false << true << true << 60 << QStringList{"W f523:0001 01"};
        QTest::newRow("off at 60") << kReal << true << 60 << true << false << true << 40 << QStringList{"W f523:0001 00"};
        QTest::newRow("on at 50") << kReal << true << 50 << false << true << true << 66 << QStringList{"W f523:0001 01"};
        QTest::newRow("device 12 without its values")
            << kReal << false << 40 << false << true << false << 40 << QStringList{};
        QTest::newRow("virtual device, never held back")
            << kVirtual << false << 40 << false << true << true << 60 << QStringList{"W f523:0002 01"};
    }

    void pad()
    {
        QFETCH(int, device);
        QFETCH(bool, flags);
        QFETCH(int, gainBefore);
        QFETCH(bool, padBefore);
        QFETCH(bool, on);
        QFETCH(bool, result);
        QFETCH(int, gainAfter);
        QFETCH(QStringList, sent);

        resetDevices(gainBefore, padBefore);
        if (!flags)
            manager->setQl16Init2(kReal, 0);
        const int routerIn = device == kReal ? kRealRouterIn : kVirtualRouterIn;
        const int slot = device == kReal ? kRealSlot : kVirtualSlot;
        SentCapture capture(manager);
        QCOMPARE(manager->ql16api_setPad(source(routerIn), on), result);
        QCOMPARE(capture.traces(), sent);
        QCOMPARE(this->device(device)->gain().at(kChannel), gainAfter);
        QCOMPARE(this->device(device)->pad().at(kChannel), result ? on : padBefore);
        // The console moves its gain itself: only the bank follows.
        QVERIFY(g_didbank);
        if (result) {
            qint32 banked = 0;
            QVERIFY(g_didbank->value(quint32(0xF510 + kChannel) << 16 | quint32(slot), banked));
            QCOMPARE(banked, gainAfter);
        }
    }

    void phantomAndControlledDevices()
    {
        resetDevices();
        {
            SentCapture capture(manager);
            QVERIFY(manager->ql16api_setPhantom(source(kRealRouterIn), false));
            QCOMPARE(capture.traces(), QStringList{"W f533:0001 00"});
            QVERIFY(!device(kReal)->phantom().at(kChannel));
            QVERIFY(!device(256 + kRealSlot)->phantom().at(kChannel));
        }
        // Controlled by another console: nothing changes, nothing is written.
        device(kReal)->setPreampControl(2);
        SentCapture capture(manager);
        QVERIFY(manager->ql16api_setGain(source(kRealRouterIn), 50));
        QVERIFY(manager->ql16api_setPad(source(kRealRouterIn), true));
        QVERIFY(manager->ql16api_setPhantom(source(kRealRouterIn), true));
        QVERIFY(capture.messages.isEmpty());
        QCOMPARE(device(kReal)->gain().at(kChannel), 40);
    }

    void unresolvedSources_data()
    {
        QTest::addColumn<int>("routerIn");
        QTest::newRow("local input") << 3;
        QTest::newRow("no source") << 0;
    }

    void unresolvedSources()
    {
        QFETCH(int, routerIn);
        resetDevices();
        DebugLines log;
        SentCapture capture(manager);
        const WvInputSource* s = routerIn ? source(routerIn) : nullptr;
        int gain = 0;
        uchar flag = 0;
        QVERIFY(!manager->ql16api_setGain(s, 50));
        QVERIFY(!manager->ql16api_setGainDelta(s, 5));
        QVERIFY(!manager->ql16api_setPad(s, true));
        QVERIFY(!manager->ql16api_setPhantom(s, true));
        QVERIFY(!manager->ql16api_getGain(s, gain));
        QVERIFY(!manager->ql16api_getPad(s, flag));
        QVERIFY(!manager->ql16api_getPhantom(s, flag));
        QVERIFY(capture.messages.isEmpty());
        QCOMPARE(log.count(QStringLiteral("ql16api_getInfo false")), 2);
        QCOMPARE(log.count(QStringLiteral("bool WvDataManager::ql16api_setGain(const WvInputSource*, qint32)")), 1);
        QCOMPARE(log.count(QStringLiteral("bool WvDataManager::ql16api_setGainDelta(const WvInputSource*, qint32)")), 1);
    }

    void initFlags()
    {
        DebugLines log;
        manager->setQl16Init2(256, 1);
        QCOMPARE(log.count(QStringLiteral("out of range.")), 1);
        QVERIFY(!manager->getQl16Init1(-1));
        QVERIFY(!manager->getQl16Init2(300));
        manager->setQl16Init1(200, 1);
        QVERIFY(manager->getQl16Init1(200));
        manager->setQl16Init1(200, 0);
        QVERIFY(!manager->getQl16Init1(200));
    }

    void lineLevelOnline_data()
    {
        QTest::addColumn<bool>("gotAll");
        QTest::addColumn<bool>("flags");
        QTest::addColumn<int>("deviceIndex");
        QTest::addColumn<QStringList>("sent");

        const QStringList request{"W a110:0046 46000000"};
        QTest::newRow("before the first synchronisation ends") << false << true << kReal << QStringList{};
        QTest::newRow("device values in") << true << true << kReal << request;
        QTest::newRow("device values missing") << true << false << kReal << QStringList{};
        QTest::newRow("forced request") << true << false << 983246 << request;
        QTest::newRow("no device named") << true << false << -1 << request;
    }

    // The rows run in order: the first one before the console has sent everything.
    void lineLevelOnline()
    {
        QFETCH(bool, gotAll);
        QFETCH(bool, flags);
        QFETCH(int, deviceIndex);
        QFETCH(QStringList, sent);

        SetDataFeed set(manager);
        if (gotAll)
            set(0xA001, 1, 1);
        QCOMPARE(manager->gotAll(), gotAll);
        manager->setQl16Init1(kReal, flags);
        manager->setQl16Init2(kReal, flags);
        manager->link()->setOffline(false);
        SentCapture capture(manager);
        manager->setToLineLevel(kRealRouterIn, deviceIndex);
        QCOMPARE(capture.traces(), sent);
    }

    void lineLevelOffline_data()
    {
        QTest::addColumn<int>("digital");
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("gain");
        QTest::newRow("-18 dBFS, analog 6") << -18 << 6 << 26;
        QTest::newRow("-18 dBFS, analog 4") << -18 << 4 << 22;
        QTest::newRow("-20 dBFS, analog 6") << -20 << 6 << 24;
        QTest::newRow("-9 dBFS") << -9 << 4 << 28;
        QTest::newRow("unknown level") << -3 << 4 << 20;
    }

    // A virtual device follows the console's reference levels.
    void lineLevelOffline()
    {
        QFETCH(int, digital);
        QFETCH(int, analog);
        QFETCH(int, gain);

        resetDevices(30, false);
        device(kVirtual)->setUnitId(9);
        KvPreferencesSetting* prefs = manager->preferencesObject();
        prefs->setDigitalReferenceLevel(digital);
        prefs->setAnalogReferenceLevel(analog);
        QSignalSpy cleared(manager, &WvDataManager::clearErrorCannotSetQlLineLevel);
        manager->link()->setOffline(true);
        SentCapture capture(manager);
        manager->setToLineLevel(kVirtualRouterIn, -1);
        QCOMPARE(device(kVirtual)->gain().at(kChannel), gain);
        QVERIFY(device(kVirtual)->pad().at(kChannel));
        QVERIFY(!device(kVirtual)->phantom().at(kChannel));
        QCOMPARE(capture.traces().last(), QStringLiteral("W f513:0002 ") + QString::number(gain, 16).rightJustified(2, QLatin1Char('0'))
                     + QStringLiteral("000000"));
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(cleared.first().first().toInt(), 9);
    }

    // A real device uses its own reference levels; one controlled elsewhere is reported.
    void lineLevelOfflineRealDevice()
    {
        resetDevices(30, false);
        device(kReal)->setDigitalRefLevel(-14);
        device(kReal)->setUnitId(4);
        manager->link()->setOffline(true);
        manager->setToLineLevel(kRealRouterIn, kReal);
        QCOMPARE(device(kReal)->gain().at(kChannel), 26);

        resetDevices(30, false);
        device(kReal)->setPreampControl(2);
        QSignalSpy cannot(manager, &WvDataManager::cannotSetQlLineLevel);
        manager->setToLineLevel(kRealRouterIn, kReal);
        QCOMPARE(cannot.size(), 1);
        QCOMPARE(cannot.first().at(0).toInt(), 4);
        QCOMPARE(cannot.first().at(1).toInt(), kChannel + 1);
        QCOMPARE(device(kReal)->gain().at(kChannel), 30);
        device(kReal)->setPreampControl(3);
        manager->setToLineLevel(kRealRouterIn, kReal);
        QCOMPARE(cannot.size(), 1);
    }

    void lineLevelOfflineLocalInput()
    {
        WvInputSource* local = source(5);
        QVERIFY(local);
        local->setParam(WvDid::KDID_PAD_ON_OFF, 0);
        local->setParam(WvDid::KDID_PhantomSw, 1);
        KvPreferencesSetting* prefs = manager->preferencesObject();
        prefs->setDigitalReferenceLevel(-16);
        manager->link()->setOffline(true);
        SentCapture capture(manager);
        manager->setToLineLevel(5, -1);
        const QStringList traces = capture.traces();
        QVERIFY2(traces.contains(QStringLiteral("W e108:0004 01")), qPrintable(traces.join('\n')));
        QVERIFY(traces.contains(QStringLiteral("W e101:0004 00")));
        QCOMPARE(traces.last(), QStringLiteral("W e100:0004 18000000"));
        const auto* set = qobject_cast<const WvDataSet*>(local->data());
        QVERIFY(set);
        QCOMPARE(set->value(WvDid::KDID_PreAmpGain), 24);
        QCOMPARE(set->value(WvDid::KDID_PhantomSw), 0);
        QCOMPARE(set->value(WvDid::KDID_PAD_ON_OFF), 1);
    }

    // Each slash of the read tables is a batch end; the link may cut a batch further.
    void mountedDeviceReadBurst()
    {
        SentCapture sent(manager);
        manager->appGetMountedDanteDeviceData(2);
        QList<QStringList> batches = {
            {at(0xF5EA, 2)},
            readRun(0xF500, 0xF50F, 2),
            readRun(0xF580, 0xF58F, 2),
            readRun(0xF510, 0xF51F, 2),
            readRun(0xF520, 0xF52F, 2),
            readRun(0xF530, 0xF53F, 2),
            readRun(0xF540, 0xF54F, 2),
            readRun(0xF550, 0xF55F, 2),
            readRun(0xF560, 0xF56F, 2),
            {at(0xF5EA, 2)},
        };
        for (int k = 0; k < 8; ++k)
            batches.append({at(0xF600, 16 + k), at(0xF601, 16 + k)});
        const QString mismatch = batchMismatch(sent, batches);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void externalDeviceReadBurst()
    {
        SentCapture sent(manager);
        manager->appGetExternalDanteDeviceData(7);
        const QList<QStringList> batches = {
            {at(0xF393, 7), at(0xF394, 7)},
            QStringList{at(0xF39E, 7), at(0xF391, 7), at(0xF3A1, 7)} + readRun(0xF399, 0xF39D, 7)
                + QStringList{at(0xF3E7, 7), at(0xF3E8, 7), at(0xF3E5, 7), at(0xF3EA, 7)},
            readRun(0xF400, 0xF40F, 7),
            readRun(0xF410, 0xF41F, 7),
            readRun(0xF420, 0xF42F, 7),
            readRun(0xF430, 0xF43F, 7),
            readRun(0xF440, 0xF447, 7),
            readRun(0xF448, 0xF44F, 7),
            readRun(0xF450, 0xF457, 7),
            readRun(0xF458, 0xF467, 7),
            readRun(0xF468, 0xF46F, 7) + QStringList{at(0xF3B1, 7), at(0xF3B6, 7)} + readRun(0xF3B2, 0xF3B5, 7),
            readRun(0xF3C1, 0xF3CD, 7) + QStringList{at(0xF396, 7)},
            readRun(0xF3E0, 0xF3E4, 7) + QStringList{at(0xF3E6, 7)},
            {at(0xF604, 7), at(0xF605, 7), at(0xF609, 7)},
        };
        const QString mismatch = batchMismatch(sent, batches);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void readBurstsRefuseIndexes_data()
    {
        QTest::addColumn<bool>("mounted");
        QTest::addColumn<int>("index");
        QTest::newRow("slot 4") << true << 4;
        QTest::newRow("slot -1") << true << -1;
        QTest::newRow("device 256") << false << 256;
        QTest::newRow("device -1") << false << -1;
    }

    void readBurstsRefuseIndexes()
    {
        QFETCH(bool, mounted);
        QFETCH(int, index);
        SentCapture sent(manager);
        if (mounted)
            manager->appGetMountedDanteDeviceData(index);
        else
            manager->appGetExternalDanteDeviceData(index);
        QVERIFY(sent.messages.isEmpty());
    }

    // An answer to another device's preamp-control request clears the slot's
    // request and put-off flag, then tells the console per device and per slot.
    void preampRequestAnswers_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("allow, real device") << kRealSlot << true
                                            << QStringList{"W f3a3:000c 01", "W a03f:0001 01000000"};
        QTest::newRow("deny, virtual device") << kVirtualSlot << false
                                              << QStringList{"W f3a3:0102 00", "W a03f:0002 00000000"};
        QTest::newRow("slot past the list") << 4 << true << QStringList{};
        QTest::newRow("negative slot") << -1 << false << QStringList{};
    }

    void preampRequestAnswers()
    {
        QFETCH(int, slot);
        QFETCH(bool, allow);
        QFETCH(QStringList, sent);

        resetDevices();
        for (int s = 0; s < KvExternalDante::kMountSlots; ++s) {
            ext()->setNameOfDeviceRequestingPreampControl(s, QStringLiteral("Desk %1").arg(s));
            ext()->setIsLaterState(s, true);
        }
        QSignalSpy names(ext(), &KvExternalDante::nameOfDeviceRequestingPreampControlChanged);
        QSignalSpy later(ext(), &KvExternalDante::isLaterStateChanged);
        SentCapture capture(manager);
        if (allow)
            ext()->responseAllow(slot);
        else
            ext()->responseDeny(slot);
        QCOMPARE(capture.traces(), sent);
        const bool inRange = !sent.isEmpty();
        QCOMPARE(names.size(), inRange ? 1 : 0);
        QCOMPARE(later.size(), inRange ? 1 : 0);
        for (int s = 0; s < KvExternalDante::kMountSlots; ++s) {
            const bool answered = inRange && s == slot;
            QCOMPARE(ext()->nameOfDeviceRequestingPreampControl().at(s),
                     answered ? QString() : QStringLiteral("Desk %1").arg(s));
            QCOMPARE(ext()->isLaterState().at(s), !answered);
        }
    }
};

QTEST_MAIN(TstDataManagerStageBox)
#include "tst_datamanager_stagebox.moc"
