// setData's sync-clock, option-card, console Dante, external Dante device and
// mounted-device rows, with the indexes and records from outside that they refuse.
#include <QSignalSpy>
#include <QtTest>

#include "debuglines.h"
#include "readbatches.h"
#include "sentcapture.h"
#include "setdatafixture.h"

#include "app/processobjects.h"
#include "app/zatta.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexdanterouting.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "link/znetdatalink.h"
#include "model/wvrouter.h"
#include "settings/kvslotsetting.h"
#include "settings/kvsyncclock.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/wvkeyhandler.h"

namespace {
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}
} // namespace

class TstSetDataDante : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    Zatta zatta; // the process-wide utility object an output assignment reports to

    KvSyncClock* clock() const { return manager->syncClockObject(); }
    KvSlotSetting* card(int slot) const { return qobject_cast<KvSlotSetting*>(manager->slotList().at(slot)); }
    KvInternalDante* dante() const { return manager->internalDanteObject(); }
    KvExternalDante* ext() const { return manager->externalDante(); }
    KvExDanteDevice* device(int index) const { return ext()->device(index); }

    // A device online with a unit id, listed in the network.
    void bringOnline(int d, int unitId)
    {
        device(d)->setMountState(-1);
        device(d)->setUnitId(unitId);
        device(d)->setOnlineState(1);
        ext()->setDeviceInNetwork(d, true);
    }
    // Empties every slot and the network; devices go offline and unmounted.
    void resetNetwork()
    {
        for (int slot = 0; slot < KvExternalDante::kMountSlots; ++slot) {
            ext()->setMountedDeviceDanteIndex(slot, -1);
            ext()->clearManualMountFlugForDevice(slot);
        }
        for (int d = 0; d < KvExternalDante::kRealDevices; ++d) {
            device(d)->setOnlineState(0);
            device(d)->setMountState(-1);
            device(d)->setPreampControl(0);
            ext()->setDeviceInNetwork(d, false);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        manager = new WvDataManager(2, nullptr);
        QVERIFY(clock() && card(0) && card(1) && dante() && ext());
    }

    void cleanupTestCase() { deleteManager(manager); }

    void init()
    {
        manager->link()->setOffline(true);
        resetNetwork();
    }

    // ------------------------------------------------------------ sync clock

    void syncClockRows_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("rate 2 is 48") << 0xF302 << 0 << 2 << QByteArray("systemFs") << QVariant(48);
        QTest::newRow("rate 3 is 96") << 0xF302 << 0 << 3 << QByteArray("systemFs") << QVariant(96);
        QTest::newRow("clock master") << 0xF301 << 0 << 4 << QByteArray("clockMaster") << QVariant(4);
        QTest::newRow("word out") << 0xF304 << 0 << 1 << QByteArray("wordOutMode") << QVariant(1);
        QTest::newRow("slot rate 5 stores -1") << 0xF306 << 1 << 5 << QByteArray("slotCardSampleRate")
                                               << QVariant::fromValue(QList<int>{-1, -1});
        QTest::newRow("slot rate 1") << 0xF306 << 0 << 1 << QByteArray("slotCardSampleRate")
                                     << QVariant::fromValue(QList<int>{1, -1});
        QTest::newRow("external rate of slot 2") << 0xF305 << 4 << 96000 << QByteArray("externalFsTbl")
                                                 << QVariant::fromValue(QList<int>{0, 0, 0, 0, 96000});
        QTest::newRow("clock sync type 2") << 0xF307 << 2 << 1 << QByteArray("clockSyncType")
                                           << QVariant::fromValue(QList<bool>{false, false, true});
        QTest::newRow("AES clock line, slot 2") << 0xF340 << 0x0100 << 6 << QByteArray("aesClockMaster")
                                                << QVariant::fromValue(QList<int>{0, 6});
        QTest::newRow("Dante rate changing") << 0xF372 << 0 << 1 << QByteArray("danteSampleRateChanging")
                                             << QVariant(1);
    }

    void syncClockRows()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        SetDataFeed set(manager);
        QVERIFY(set(did, index, value));
        QCOMPARE(clock()->property(property.constData()), expected);
    }

    // A slot's measured rate reports a move between the 48 kHz and 96 kHz bands.
    void slotRateBands()
    {
        SetDataFeed set(manager);
        QSignalSpy bands(clock(), &KvSyncClock::slotFsChanged);
        QSignalSpy slotRates(clock(), &KvSyncClock::externalFsTblSlotChanged);
        QVERIFY(set(0xF305, 3, 0));
        QVERIFY(set(0xF305, 3, 48000)); // from 0: outside both bands
        QCOMPARE(bands.count(), 0);
        QVERIFY(set(0xF305, 3, 95100));
        QCOMPARE(bands.count(), 1);
        QCOMPARE(bands.at(0).at(0).toInt(), 3);
        QVERIFY(set(0xF305, 3, 96900)); // within the band
        QVERIFY(set(0xF305, 3, 44100)); // out of both
        QCOMPARE(bands.count(), 1);
        QVERIFY(set(0xF305, 1, 96000)); // not a slot
        QCOMPARE(bands.count(), 1);
        QCOMPARE(slotRates.count(), 4);
    }

    void lockStatusEmitsAfterEveryByte()
    {
        QSignalSpy spy(clock(), &KvSyncClock::lockStatusTblChanged);
        SetDataFeed set(manager);
        QVERIFY(set(0xF300, 0, 0, bytes({7, 1, 7, 0, 6})));
        QCOMPARE(spy.count(), 5);
        QCOMPARE(clock()->lockStatusTbl(), (QList<int>{7, 1, 7, 0, 6}));
        QVERIFY(set.withoutData(0xF300, 0, 0));
        QCOMPARE(spy.count(), 5);
    }

    void madiAndCardRows_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("input select 1 is optical") << 0xF321 << 0 << 1 << QByteArray("madiIn") << QVariant(false);
        QTest::newRow("input select 0 is coaxial") << 0xF321 << 0 << 0 << QByteArray("madiIn") << QVariant(true);
        QTest::newRow("output frame inverted") << 0xF322 << 0 << 1 << QByteArray("madiOutFr") << QVariant(false);
        QTest::newRow("equalizer off not inverted") << 0xF323 << 0 << 1 << QByteArray("madiEq") << QVariant(true);
        QTest::newRow("56 channel mode") << 0xF320 << 0 << 1 << QByteArray("madiOutCh") << QVariant(true);
        QTest::newRow("96k frame") << 0xF324 << 0 << 1 << QByteArray("madiFrame") << QVariant("96 KFrame");
        QTest::newRow("48k frame") << 0xF324 << 0 << 0 << QByteArray("madiFrame") << QVariant("48 KFrame");
        QTest::newRow("64 channels") << 0xF325 << 0 << 64 << QByteArray("status") << QVariant("64ch/32ch ");
        QTest::newRow("33 channels") << 0xF325 << 0 << 33 << QByteArray("status") << QVariant("33ch/16ch ");
        QTest::newRow("32 channels") << 0xF325 << 0 << 32 << QByteArray("status") << QVariant("32ch ");
        QTest::newRow("Dante available") << 0xF330 << 0 << 1 << QByteArray("danteAvailable") << QVariant(true);
        QTest::newRow("last card type") << 0xF311 << 0 << 5 << QByteArray("lastType") << QVariant(5);
    }

    void madiAndCardRows()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        SetDataFeed set(manager);
        QVERIFY(set(did, index, value));
        QCOMPARE(card(0)->property(property.constData()), expected);
    }

    void cardListRowsAddressSlotAndLine()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF350, 0x0105, -125));
        QCOMPARE(card(1)->analogOutputAttenuator().at(5), -12.5);
        QCOMPARE(card(0)->analogOutputAttenuator().at(5), 0.0);
        QVERIFY(set(0xF341, 0x0103, 1));
        QVERIFY(card(1)->jb16Src().at(3));
        QVERIFY(set(0xF341, 0x0103, 2));
        QVERIFY(!card(1)->jb16Src().at(3));
        QVERIFY(set(0xF342, 0x0007, 5));
        QCOMPARE(card(0)->jb16LockStatus().at(7), 5);
        QByteArray freq;
        for (int i = 0; i < 8; ++i)
            freq += SetDataFeed::le32(quint32(44100 + i));
        QSignalSpy spy(card(1), &KvSlotSetting::jb16OperatingFrequencyChanged);
        QVERIFY(set(0xF343, 0x0100, 0, freq));
        QCOMPARE(spy.count(), 8);
        QCOMPARE(card(1)->jb16OperatingFrequency(), (QList<int>{44100, 44101, 44102, 44103, 44104, 44105, 44106, 44107}));
    }

    void cardTypeWithoutRequests()
    {
        SentCapture sent(manager);
        DebugLines log;
        QSignalSpy types(card(1), &KvSlotSetting::typeChanged);
        QSignalSpy changed(manager, &WvDataManager::sig_slotChanged);
        SetDataFeed set(manager);
        QVERIFY(set(0xF310, 0x0100, 2));
        QCOMPARE(card(1)->typeInt(), 2);
        QCOMPARE(manager->slotCardNameArray().at(1), QStringLiteral("None"));
        QCOMPARE(types.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(sent.messages.isEmpty());
        QCOMPARE(log.count(QStringLiteral("not implemented")), 1);
    }

    void cardTypeRepeatsItsReads()
    {
        WvNetApplication::resetReadRequestCount(); // the link also cuts every 16th read
        SentCapture sent(manager);
        QSignalSpy types(card(0), &KvSlotSetting::typeChanged);
        QSignalSpy changed(manager, &WvDataManager::sig_slotChanged);
        SetDataFeed set(manager);
        QVERIFY(set(0xF310, 0, 1));
        QCOMPARE(manager->slotCardNameArray().at(0), QStringLiteral("XR-KE64/C"));
        const QStringList first = sent.traces();
        QVERIFY2(first.size() == 1, qPrintable(first.join(QLatin1Char('\n'))));
        QCOMPARE(first.at(0).split(QLatin1Char(' ')).mid(1),
                 QStringList({at(0xF241, 0)}) + readsOf({0xF320, 0xF322, 0xF323, 0xF324, 0xF325}, 0));
        QVERIFY(set(0xF310, 0, 1));
        QCOMPARE(types.count(), 2);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(sent.traces(), first + first);
    }

    // ------------------------------------------------------------ console Dante

    void redundantIsTheOppositeOfSwitched()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF365, 0, 1));
        QVERIFY(!dante()->isSwitched());
        QVERIFY(!dante()->enableApply());
        QVERIFY(set(0xF365, 0, 0));
        QVERIFY(dante()->isSwitched());
        QVERIFY(!dante()->enableApply()); // both copies moved together
        dante()->setIsSwitched(false);    // an edit only
        QVERIFY(dante()->enableApply());
        QVERIFY(set(0xF365, 0, 1));
        QVERIFY(!dante()->enableApply());
    }

    void consoleDanteRows()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF367, 0, 2));
        QCOMPARE(dante()->bitDepth(), 32);
        QVERIFY(set(0xF367, 0, 0));
        QCOMPARE(dante()->bitDepth(), 16);
        QVERIFY(set(0xF366, 0, 1));
        QVERIFY(dante()->samplingRate());
        QVERIFY(set(0xF366, 0, 2));
        QVERIFY(!dante()->samplingRate());
        QVERIFY(set(0xF36C, 0, 0, bytes({1, 3, 0})));
        QVERIFY(dante()->moduleStatus());
        QCOMPARE(dante()->clockSyncStatus(), 3);
        QVERIFY(!dante()->isAes67());
        QVERIFY(set(0xF369, 0, 0, bytes({1, 2, 5, 0})));
        QCOMPARE(dante()->softwareVersion(), QStringLiteral("1.2.5"));
        QVERIFY(set(0xF369, 1, 0, bytes({2, 0, 10, 2, 0, 0})));
        QCOMPARE(dante()->firmwareVersion(), QStringLiteral("2.0.210.0"));
        QVERIFY(set(0xF369, 5, 0, bytes({4, 1, 44, 1, 7, 0})));
        QCOMPARE(dante()->firmwareVersion(), QStringLiteral("4.1.144.7"));
        QVERIFY(set(0xF36A, 1, 0, bytes({0x00, 0x1D, 0xC1, 0x0A, 0x0B, 0x0C})));
        QCOMPARE(dante()->macAddress().at(1), QStringLiteral("00:1D:C1:0A:0B:0C"));
        QVERIFY(set(0xF361, 0, int(0xC0A80001)));
        QCOMPARE(dante()->ipAddressCurrent(), (QStringList{QStringLiteral("192.168.0.1"), QString()}));
        QVERIFY(set(0xF362, 1, int(0x0A000002)));
        QCOMPARE(dante()->ipAddressStatic().at(1), QStringLiteral("10.0.0.2"));
        QVERIFY(!dante()->enableApply());
        QVERIFY(set(0xF368, 0, 0, QByteArray("Console\0\0Dante", 14)));
        QCOMPARE(dante()->deviceName(), QStringLiteral("Console"));
        QVERIFY(set(0xF36B, 1, 3));
        QCOMPARE(dante()->linkStatus(), (QList<int>{0, 3}));
    }

    void externalNetworkRows()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF386, 0, 1));
        QVERIFY(ext()->exDantePrimaryConsole());
        QVERIFY(set(0xF386, 0, 2));
        QVERIFY(!ext()->exDantePrimaryConsole());
        QVERIFY(set(0xF385, 0, 0, bytes({0x00, 0x1D, 0xC1, 0x0A, 0x0B, 0x0C})));
        QCOMPARE(ext()->exDanteMacAddress(), QStringLiteral("00:1D:C1:0A:0B:0C"));
        QVERIFY(set(0xF382, 0, int(0xC0A80001)));
        QCOMPARE(ext()->exDanteIpAddressStatic(), QStringLiteral("192.168.0.1"));
        QVERIFY(set(0xF387, 0, 2));
        QCOMPARE(ext()->exDanteRouting(), 2);
    }

    // ------------------------------------------------------------ external devices

    void mountByUnitId()
    {
        bringOnline(9, 5);
        SetDataFeed set(manager);
        QVERIFY(set(0xF390, 2, 0x0501));
        QCOMPARE(device(258)->unitId(), 5);
        QCOMPARE(ext()->mountedDanteIndexAt(2), 9);
        QCOMPARE(ext()->mountIndexOfDanteIndex(9), 2);
        QVERIFY(set(0xF390, 2, 0x0500));
        QCOMPARE(ext()->mountedDanteIndexAt(2), -1);
        QCOMPARE(device(258)->unitId(), 5);
        QVERIFY(set(0xF390, 2, 0x0701)); // no device has unit id 7
        QCOMPARE(ext()->mountedDanteIndexAt(2), 258);
        QCOMPARE(device(258)->unitId(), 7);
    }

    void mountedDeviceLoginReads()
    {
        device(12)->setMountState(1);
        SentCapture sent(manager);
        SetDataFeed set(manager);
        QVERIFY(set(0xF392, 12, 1));
        QCOMPARE(device(12)->onlineState(), 1);
        // Six flushed batches and the initial-value result; the link may cut a batch
        // further at every 16th read of the process, so the batch ends are what counts.
        const QList<QStringList> batches = {
            readsOf({0xF393, 0xF396, 0xF604, 0xF605, 0xF609}, 12),
            readsOf({0xF39E, 0xF391, 0xF3A1, 0xF399, 0xF39A, 0xF39B, 0xF39C, 0xF39D}, 12),
            readsOf({0xF394}, 12),
            readsOf({0xF3E7, 0xF3E8, 0xF3E5, 0xF3EA}, 12),
            readsOf({0xF3B1, 0xF3B6, 0xF3B2, 0xF3B3, 0xF3B4, 0xF3B5}, 12),
            readRun(0xF3C1, 0xF3CD, 12),
            readsOf({0xA006}, 12),
        };
        const QString mismatch = batchMismatch(sent, batches);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QVERIFY(ext()->danteInNetworkList().contains(12));
        QCOMPARE(manager->ql16Init1().at(12), 0);
    }

    void unmountedDeviceLoginReads()
    {
        SentCapture sent(manager);
        SetDataFeed set(manager);
        QVERIFY(set(0xF392, 40, 2));
        QCOMPARE(device(40)->onlineState(), 0);
        QCOMPARE(device(40)->unitId(), -1);
        const QStringList reads = sent.reads();
        QVERIFY(reads.contains(at(0xF400, 40)));
        QVERIFY(reads.contains(at(0xF609, 40)));
        QCOMPARE(reads.last(), at(0xA007, 40));
        QVERIFY(!ext()->danteInNetworkList().contains(40)); // only login state 1 lists it
    }

    void loggingOutReadsNothing()
    {
        bringOnline(20, 3);
        device(20)->setMountState(0);
        SentCapture sent(manager);
        SetDataFeed set(manager);
        QVERIFY(set(0xF392, 20, 0));
        QCOMPARE(device(20)->onlineState(), 0);
        QCOMPARE(device(20)->unitId(), -1);
        QVERIFY(sent.messages.isEmpty());
        QVERIFY(!ext()->danteInNetworkList().contains(20));
    }

    void networkKeepsUnitIdOrder()
    {
        SetDataFeed set(manager);
        const int devices[] = {1, 2, 3, 4};
        const int unitIds[] = {5, 3, 5, 1};
        SentCapture sent(manager); // keeps the login reads off the link
        for (int i = 0; i < 4; ++i) {
            QVERIFY(set(0xF392, devices[i], 1));
            QVERIFY(set(0xF3A1, devices[i], unitIds[i]));
        }
        QCOMPARE(ext()->danteInNetworkList(), (QList<int>{4, 2, 1, 3}));
        QCOMPARE(ext()->deviceIndexOfUnitId(5), 1);
    }

    void unitIdFollowsIntoTheVirtualDevice()
    {
        bringOnline(30, 8);
        ext()->setMountedDeviceDanteIndex(3, 30);
        SetDataFeed set(manager);
        QVERIFY(set(0xF3A1, 30, 17));
        QCOMPARE(device(30)->unitId(), 17);
        QCOMPARE(device(259)->unitId(), 17);
    }

    void mountStateSetsLoginResult_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("loginFailed");
        QTest::addColumn<bool>("slotReads");
        QTest::newRow("232") << 232 << 2 << false;
        QTest::newRow("233") << 233 << 3 << false;
        QTest::newRow("slot 2") << 2 << 0 << true;
        QTest::newRow("7") << 7 << 0 << false;
    }

    void mountStateSetsLoginResult()
    {
        QFETCH(int, value);
        QFETCH(int, loginFailed);
        QFETCH(bool, slotReads);
        device(50)->setLoginFailed(1);
        SentCapture sent(manager);
        SetDataFeed set(manager);
        QVERIFY(set(0xF396, 50, value));
        QCOMPARE(device(50)->mountState(), value);
        QCOMPARE(device(50)->loginFailed(), loginFailed);
        const QStringList reads = sent.reads();
        QCOMPARE(!reads.isEmpty(), slotReads);
        if (slotReads) {
            QCOMPARE(reads.first(), at(0xF5EA, 2));
            QCOMPARE(reads.last(), at(0xF601, 2 * 8 + 7));
        }
    }

    void remountFillsUsedSlots()
    {
        bringOnline(60, 4);
        ext()->setMountedDeviceDanteIndex(1, 257); // slot 1 in use by its virtual device
        SetDataFeed set(manager);
        SentCapture sent(manager);
        QSignalSpy real(ext(), &KvExternalDante::realMountFromVirtual);
        QVERIFY(set(0xF396, 60, 1));
        QCOMPARE(ext()->mountedDanteIndexAt(1), 60);
        QCOMPARE(real.count(), 1);
        QCOMPARE(real.at(0).at(0).toInt(), 4);
        QVERIFY(set(0xF396, 60, 0)); // slot 0 is not in use: stays empty
        QCOMPARE(ext()->mountedDanteIndexAt(0), -1);
        QCOMPARE(ext()->mountedDanteIndexAt(1), 257);
    }

    void preampControlLineLevelSteps()
    {
        // Slot 0 holds device 70; routing entry 3 (router input 68) is fed by it and
        // reaches channel 1's insert return.
        bringOnline(70, 2);
        ext()->setMountedDeviceDanteIndex(0, 70);
        ext()->setExDanteRoutingIn(3, 0, 5);
        WvRouter* router = manager->routerObject();
        const int previous = router->routerIn(1);
        router->setRouterQuiet(1, 68);
        manager->link()->setOffline(false);
        const QString lineLevel = QStringLiteral("W a110:0044 44000000");
        SetDataFeed set(manager);
        // The request waits for the console's data and the device's own values.
        QVERIFY(set(0xA001, 1, 1));
        manager->setQl16Init1(70, 1);
        manager->setQl16Init2(70, 1);
        device(70)->setPreampControl(3);
        {
            SentCapture sent(manager);
            QVERIFY(set(0xF393, 70, 0)); // 3 -> 0 without the manual-mount flag
            QCOMPARE(device(70)->preampControl(), 0);
            QVERIFY(sent.messages.isEmpty());
        }
        {
            SentCapture sent(manager);
            QVERIFY(set(0xF393, 70, 1)); // 0 -> 1: the slot's routed inputs go to line level
            QCOMPARE(sent.traces(), QStringList{lineLevel});
        }
        {
            SentCapture sent(manager);
            QVERIFY(set(0xF393, 70, 1)); // 1 -> 1: nothing
            QVERIFY(sent.messages.isEmpty());
        }
        device(70)->setPreampControl(3);
        ext()->setManualMountFlugForDevice(0, true);
        {
            SentCapture sent(manager);
            QVERIFY(set(0xF393, 70, 2)); // 3 -> 2 with the flag: line level, flag cleared
            QCOMPARE(sent.traces(), QStringList{lineLevel});
            QVERIFY(!ext()->manualMountFlugForDevice().at(0));
        }
        {
            SentCapture sent(manager);
            QVERIFY(set(0xF393, 71, 1)); // a device in no slot
            QVERIFY(sent.messages.isEmpty());
        }
        router->setRouterQuiet(1, previous);
    }

    void requestStatusSignalsOnlyBelow128()
    {
        bringOnline(80, 1);
        ext()->setMountedDeviceDanteIndex(2, 80);
        QSignalSpy spy(ext(), &KvExternalDante::preAmpControlRequestIsToNone);
        SetDataFeed set(manager);
        QVERIFY(set(0xF398, 80, 200));
        QCOMPARE(spy.count(), 0);
        QVERIFY(set(0xF398, 80, 5));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(0).at(1).toInt(), 5);
        QVERIFY(set(0xF398, 81, 0)); // not mounted: slot -1
        QCOMPARE(spy.at(1).at(0).toInt(), -1);
    }

    void deviceRows()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF399, 90, 1));
        QVERIFY(!device(90)->samplingRateIs96());
        QVERIFY(set(0xF399, 90, 3));
        QVERIFY(device(90)->samplingRateIs96());
        QVERIFY(set(0xF440, 90, 5));
        const QVariantList mute = device(90)->gpioIn1Mute();
        QCOMPARE(mute.size(), 32);
        for (int i = 0; i < 32; ++i)
            QCOMPARE(mute.at(i).toBool(), i == 0 || i == 2);
        QSignalSpy always(device(90), &KvExDanteDevice::gpioOut8MuteChanged);
        QVERIFY(set(0xF44F, 90, 1));
        QVERIFY(set(0xF44F, 90, 1));
        QCOMPARE(always.count(), 2);
        QVERIFY(set(0xF604, 90, 0x80F0));
        QVERIFY(device(90)->enableAlertVoltage());
        QCOMPARE(device(90)->alertVoltage(), 240);
        QVERIFY(set(0xF604, 90, 0x00F0));
        QVERIFY(!device(90)->enableAlertVoltage());
        QCOMPARE(device(90)->alertVoltage(), 240);
        QVERIFY(set(0xF605, 90, 0x8010));
        QCOMPARE(device(90)->stopVoltage(), 16);
        QVERIFY(set(0xF412, 90, 44));
        QCOMPARE(device(90)->gain().at(2), 44);
        QVERIFY(set(0xF481, 90, 0, QByteArray("Vox\0\0", 5)));
        QCOMPARE(device(90)->danteChLabel().at(1), QStringLiteral("Vox"));
        QVERIFY(set(0xF3C5, 90, int(0xC0A80A02)));
        QCOMPARE(device(90)->ipAddressCurrent().at(1), QStringLiteral("192.168.10.2"));
        QVERIFY(set(0xF3B6, 90, 0, bytes({1, 2, 3, 0xAB, 0xCD, 0xEF})));
        QCOMPARE(device(90)->macAddressExtControl(), QStringLiteral("01:02:03:AB:CD:EF"));
        QVERIFY(set(0xF3B3, 90, int(0x0A000001)));
        QCOMPARE(device(90)->ipAddressStaticExtControl(), QStringLiteral("10.0.0.1"));
        QVERIFY(!device(90)->enableApplyExtControl());
    }

    void versionTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fpga");
        QTest::newRow("one-digit major") << QByteArray("QL16N 1.23b4567 xxxxx0038") << "1.23 build4567" << "0038";
        QTest::newRow("two-digit major") << QByteArray("QL16N 10.23b4567 xxxxx0039") << "10.23 build4567"
                                         << "0039";
        // Shorter texts cut into the padding blanks, which the results lose at their end.
        QTest::newRow("short text") << QByteArray("QL16N 1.2") << "1.2   uild" << QString();
        QTest::newRow("empty") << QByteArray() << "       uild" << QString();
    }

    void versionTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, firmware);
        QFETCH(QString, fpga);
        SetDataFeed set(manager);
        QVERIFY(set(0xF39D, 91, 0, SetDataFeed::padded(text, 32)));
        QCOMPARE(device(91)->firmwareVersion(), firmware);
        QCOMPARE(device(91)->fpgaVersion(), fpga);
    }

    void takeControlRequest()
    {
        bringOnline(100, 1);
        ext()->setMountedDeviceDanteIndex(1, 100);
        ext()->setIsLaterState(1, true);
        SetDataFeed set(manager);
        QByteArray record(33, '\0');
        record.replace(1, 7, "Stage A");
        QVERIFY(set(0xF3A2, 100, 0, record));
        QCOMPARE(ext()->nameOfDeviceRequestingPreampControl().at(1), QStringLiteral("Stage A"));
        QVERIFY(ext()->isLaterState().at(1));
        record[0] = 1;
        QVERIFY(set(0xF3A2, 100, 0, record));
        QCOMPARE(ext()->nameOfDeviceRequestingPreampControl().at(1), QString());
        QVERIFY(!ext()->isLaterState().at(1));
        // A name that fills all 30 bytes stops there; byte 31 belongs to nobody.
        record = QByteArray(1, '\0') + QByteArray(32, 'n');
        QVERIFY(set(0xF3A2, 100, 0, record));
        QCOMPARE(ext()->nameOfDeviceRequestingPreampControl().at(1), QString(30, QLatin1Char('n')));
        const QStringList names = ext()->nameOfDeviceRequestingPreampControl();
        QVERIFY(set(0xF3A2, 101, 0, record)); // a device in no slot changes nothing
        QCOMPARE(ext()->nameOfDeviceRequestingPreampControl(), names);
    }

    void ninetySixKiloHertzMode()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF3EC, 1, 0));
        QCOMPARE(ext()->is96kPreampCtrlOff(), (QList<bool>{true, false}));
        QVERIFY(ext()->isStraightRouting().at(3));
        const QList<bool> before = ext()->is96kPreampCtrlOff();
        QVERIFY(set(0xF3EC, 2, 0)); // not an index of this DID
        QCOMPARE(ext()->is96kPreampCtrlOff(), before);
        QVERIFY(set(0xF3EC, 1, 255));
        QVERIFY(!ext()->isStraightRouting().at(3));
    }

    void namesLoseNuls()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF391, 110, 0, QByteArray(32, '\0')));
        QCOMPARE(device(110)->deviceName(), QString());
        QVERIFY(set(0xF391, 110, 0, SetDataFeed::padded("Box 1", 32)));
        QCOMPARE(device(110)->deviceName(), QStringLiteral("Box 1"));
        device(110)->setChName(0, QStringLiteral("A\0B").append(QChar(0)));
        QCOMPARE(device(110)->chName().at(0), QStringLiteral("AB"));
    }

    // ------------------------------------------------------------ mounted slots

    void slotValueOnEmptySlotChangesOnlyTheVirtualDevice()
    {
        QVERIFY(g_didbank);
        qint32 banked = 0;
        const bool hadValue = g_didbank->value(0xF4100001u, banked);
        SetDataFeed set(manager);
        QVERIFY(set(0xF510, 1, 40));
        QCOMPARE(device(257)->gain().at(0), 40);
        qint32 after = 0;
        QCOMPARE(g_didbank->value(0xF4100001u, after), hadValue);
        QCOMPARE(after, banked);
    }

    void slotValueOnOccupiedSlotWritesDeviceAndBank()
    {
        QVERIFY(g_didbank);
        bringOnline(120, 9);
        ext()->setMountedDeviceDanteIndex(2, 120);
        SetDataFeed set(manager);
        QVERIFY(set(0xF520, 2, 2));
        QVERIFY(device(258)->pad().at(0));
        QVERIFY(device(120)->pad().at(0));
        qint32 banked = 0;
        QVERIFY(g_didbank->value(quint32(0xF420) << 16 | 120, banked));
        QCOMPARE(banked, 2);
        QByteArray name = SetDataFeed::padded("Kick", 32);
        QVERIFY(set(0xF503, 2, 0, name));
        QCOMPARE(device(120)->chName().at(3), QStringLiteral("Kick"));
        QCOMPARE(device(258)->chName().at(3), QStringLiteral("Kick"));
        const QByteArray* bytesInBank = g_didbank->bytesValue(quint32(0xF403) << 16 | 120);
        QVERIFY(bytesInBank);
        QCOMPARE(*bytesInBank, name);
        QVERIFY(set(0xF5EA, 2, 3));
        QCOMPARE(device(120)->gpioControlType(), 3);
        QVERIFY(g_didbank->value(quint32(0xF3EA) << 16 | 120, banked));
        QCOMPARE(banked, 3);
    }

    void gpioAssignmentsUseTheCodeTables_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("function");
        QTest::newRow("input code 30") << 0xF600 << 30 << 0;
        QTest::newRow("input code 1") << 0xF600 << 1 << 20;
        QTest::newRow("input code 26") << 0xF600 << 26 << 12;
        QTest::newRow("input code -1") << 0xF600 << -1 << 0;
        QTest::newRow("output code 4") << 0xF601 << 4 << 9;
        QTest::newRow("output code 13") << 0xF601 << 13 << 0;
    }

    void gpioAssignmentsUseTheCodeTables()
    {
        QFETCH(int, did);
        QFETCH(int, code);
        QFETCH(int, function);
        WvUserDefinedControls* controls = manager->userDefinedControls();
        QSignalSpy outs(&zatta, &Zatta::gpioOutAssignChanged);
        SetDataFeed set(manager);
        const QByteArray record = SetDataFeed::le32(quint32(code)) + SetDataFeed::le32(7)
            + SetDataFeed::le32(8) + SetDataFeed::le32(9);
        QVERIFY(set(did, 31, 0, record));
        const WvKeyAssign* a = did == 0xF600 ? controls->gpioInAt(39) : controls->gpioOutAt(39);
        QVERIFY(a);
        QCOMPARE(a->keyFunc(), function);
        QCOMPARE(a->param(), (QList<int>{7, 8, 9}));
        QCOMPARE(outs.count(), did == 0xF601 ? 1 : 0);
    }

    void gpioStateOnlyOffline()
    {
        QSignalSpy keys(manager->keyHandler(), &WvKeyHandler::keyEvent);
        SetDataFeed set(manager);
        manager->link()->setOffline(false);
        QVERIFY(set(0xF602, 1, 1));
        manager->link()->setOffline(true);
        QVERIFY(set(0xF602, 2, 1)); // proves the online record was processed first
        QCOMPARE(keys.count(), 1);
        QCOMPARE(keys.at(0).at(1).toInt(), 2);
    }

    void inputRoutingEntries()
    {
        SetDataFeed set(manager);
        auto* entry = static_cast<KvExDanteRouting*>(ext()->exDanteRoutingIn().at(10));
        QVERIFY(set(0xF607, 10, 0x3F));
        QCOMPARE(entry->mountIndex(), 3);
        QCOMPARE(entry->ch(), 15);
        QCOMPARE(ext()->danteRoutingChangeCount().at(10), 1);
        QVERIFY(set(0xF607, 10, 0x40));
        QCOMPARE(entry->mountIndex(), -1);
        QCOMPARE(entry->ch(), -1);
        QCOMPARE(ext()->danteRoutingChangeCount().at(10), 1);

        manager->link()->setOffline(false);
        DebugLines log;
        QVERIFY(set(0xF607, 10, 0x12));
        QCOMPARE(entry->mountIndex(), 1);
        QCOMPARE(entry->ch(), 2);
        QCOMPARE(log.count(QStringLiteral("KDID_MountedExDanteInputAssign DOES NOT PROCESS BECAUSE REMOTE MODE.")), 1);
        QCOMPARE(ext()->danteRoutingChangeCount().at(10), 1);

        manager->link()->setOffline(true);
        ext()->setManualMountFlugForRouting(11, true);
        QVERIFY(set(0xF607, 11, 0x01));
        QVERIFY(!ext()->manualMountFlugForRouting().at(11));
        QVERIFY(set(0xF608, 63, 0x21));
        auto* out = static_cast<KvExDanteRouting*>(ext()->exDanteRoutingOut().at(63));
        QCOMPARE(out->mountIndex(), 2);
        QCOMPARE(out->ch(), 1);
    }

    void realMountResetsTheSlotCounts()
    {
        SetDataFeed set(manager);
        ext()->setMountedDeviceDanteIndex(1, 257);
        QVERIFY(set(0xF607, 17, 0x11));
        QCOMPARE(ext()->danteRoutingChangeCount().at(17), 1);
        bringOnline(130, 6);
        QSignalSpy back(ext(), &KvExternalDante::virtualMountFromReal);
        ext()->setMountedDeviceDanteIndex(1, 130);
        QCOMPARE(ext()->danteRoutingChangeCount().at(17), 0);
        ext()->setMountedDeviceDanteIndex(1, 257);
        QCOMPARE(back.count(), 1);
    }

    // ------------------------------------------------------------ not taken, bad input

    void notTaken_data()
    {
        QTest::addColumn<int>("did");
        const int dids[] = {0xF303, 0xF36D, 0xF370, 0xF37F, 0xF395, 0xF397, 0xF39F, 0xF3A0, 0xF3A3, 0xF3A4,
                            0xF3B0, 0xF3C0, 0xF3E0, 0xF3E2, 0xF3E3, 0xF3E4, 0xF3E6, 0xF3E8, 0xF3E9, 0xF3EB,
                            0xF470, 0xF570, 0xF5E9, 0xF603, 0xF606, 0xF610, 0xF614};
        for (int did : dids)
            QTest::addRow("%04x", did) << did;
    }

    void notTaken()
    {
        QFETCH(int, did);
        SetDataFeed set(manager);
        QVERIFY(!set(did, 0, 1));
    }

    // Each index is one past what its row addresses: taken, and nothing changes.
    void outOfRangeIndexes_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::newRow("external rate, input 5") << 0xF305 << 5;
        QTest::newRow("slot rate, slot 2") << 0xF306 << 2;
        QTest::newRow("clock sync type 3") << 0xF307 << 3;
        QTest::newRow("AES SRC line 8") << 0xF341 << 0x0108;
        QTest::newRow("AES lock line 8") << 0xF342 << 0x0008;
        QTest::newRow("analog output 16") << 0xF350 << 0x0110;
        QTest::newRow("Dante DHCP port 2") << 0xF360 << 2;
        QTest::newRow("Dante MAC port 2") << 0xF36A << 2;
        QTest::newRow("Dante link port 2") << 0xF36B << 2;
        QTest::newRow("device 256 name") << 0xF391 << 256;
        QTest::newRow("device 256 login") << 0xF392 << 256;
        QTest::newRow("device 256 mount state") << 0xF396 << 256;
        QTest::newRow("device 300 gain") << 0xF410 << 300;
        QTest::newRow("device 65535 voltage") << 0xF604 << 65535;
        QTest::newRow("mount slot 4") << 0xF390 << 4;
        QTest::newRow("slot 4 gain") << 0xF510 << 4;
        QTest::newRow("slot 4 control type") << 0xF5EA << 4;
        QTest::newRow("GPIO 32") << 0xF600 << 32;
        QTest::newRow("GPIO out 32") << 0xF601 << 32;
        QTest::newRow("input entry 64") << 0xF607 << 64;
        QTest::newRow("output entry 64") << 0xF608 << 64;
    }

    void outOfRangeIndexes()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        const auto snapshot = [this] {
            QStringList s;
            for (QObject* o : {static_cast<QObject*>(clock()), static_cast<QObject*>(card(0)),
                               static_cast<QObject*>(card(1)), static_cast<QObject*>(dante()),
                               static_cast<QObject*>(ext()), static_cast<QObject*>(device(255)),
                               static_cast<QObject*>(device(256)), static_cast<QObject*>(device(44)),
                               static_cast<QObject*>(device(259))}) {
                const QMetaObject* mo = o->metaObject();
                for (int p = 0; p < mo->propertyCount(); ++p) {
                    const QVariant v = mo->property(p).read(o);
                    QString text = v.toString();
                    if (v.canConvert<QVariantList>() && v.metaType().id() != QMetaType::QString) {
                        const QSequentialIterable list = v.value<QSequentialIterable>();
                        for (const QVariant& e : list)
                            text += e.toString() + QLatin1Char(',');
                    }
                    s.append(QString::fromLatin1(mo->property(p).name()) + QLatin1Char('=') + text);
                }
            }
            return s;
        };
        const QStringList before = snapshot();
        SentCapture sent(manager);
        SetDataFeed set(manager);
        QVERIFY(set(did, index, 0x0101, QByteArray(16, '\x01')));
        QCOMPARE(snapshot(), before);
        QVERIFY(sent.messages.isEmpty());
    }

    // Records shorter than their size never reach the rows.
    void shortRecordsThroughTheWalk_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("module status, one byte") << QByteArray::fromHex("F36C0000 01");
        QTest::newRow("MAC cut short") << QByteArray::fromHex("F36A0000 001DC1");
        QTest::newRow("operating frequency, 20 bytes") << QByteArray::fromHex("F3430100") + QByteArray(20, '\x07');
        QTest::newRow("take control, 20 bytes") << QByteArray::fromHex("F3A20064") + QByteArray(20, 'x');
    }

    void shortRecordsThroughTheWalk()
    {
        QFETCH(QByteArray, message);
        const QStringList mac = dante()->macAddress();
        const bool status = dante()->moduleStatus();
        const QList<int> frequencies = card(1)->jb16OperatingFrequency();
        const QStringList names = ext()->nameOfDeviceRequestingPreampControl();
        manager->data(message, WvNetApplication::eSID(0x32));
        QCOMPARE(dante()->macAddress(), mac);
        QCOMPARE(dante()->moduleStatus(), status);
        QCOMPARE(card(1)->jb16OperatingFrequency(), frequencies);
        QCOMPARE(ext()->nameOfDeviceRequestingPreampControl(), names);
    }

    void nullDataChangesNothing()
    {
        SetDataFeed set(manager);
        const QString name = device(0)->deviceName();
        const QString version = dante()->softwareVersion();
        const QList<int> frequencies = card(0)->jb16OperatingFrequency();
        for (int did : {0xF391, 0xF39D, 0xF3A2, 0xF400, 0xF3CC, 0xF368, 0xF369, 0xF36C, 0xF343, 0xF600, 0xF500})
            QVERIFY(set.withoutData(did, 0, 0));
        QCOMPARE(device(0)->deviceName(), name);
        QCOMPARE(dante()->softwareVersion(), version);
        QCOMPARE(card(0)->jb16OperatingFrequency(), frequencies);
    }
};

QTEST_MAIN(TstSetDataDante)
#include "tst_setdata_dante.moc"
