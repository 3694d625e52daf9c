// setData's system families: metering, layers and the first synchronisation's
// custom-layer reads, panel preferences, user keys and GPIO, network, snapshot
// state, locks and status; and the routing of bulk packets to their appliers.
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include "debuglines.h"
#include "sentcapture.h"
#include "setdatafixture.h"

#include "app/zatta.h"
#include "data/bulkroutes.h"
#include "data/wvdatamanager.h"
#include "library/wvsettings.h"
#include "model/wvcustomlayer.h"
#include "model/wvmodulerecallsafe.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvnetworksetting.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/kvmeterreceiver.h"
#include "surface/kvrtareceiver.h"
#include "view/wvlockedpopupmanager.h"

namespace {
QByteArray assignment(int code, int p1 = 0, int p2 = 0, int p3 = 0)
{
    return SetDataFeed::le32(quint32(code)) + SetDataFeed::le32(quint32(p1)) + SetDataFeed::le32(quint32(p2))
        + SetDataFeed::le32(quint32(p3));
}

QByteArray customLayer(int firstChid)
{
    QByteArray b;
    for (int s = 0; s < WvCustomLayer::kSlots; ++s) {
        const int chid = firstChid + s;
        b.append(char(chid & 0xFF)).append(char(chid >> 8));
    }
    return b;
}

WvDataManager* newManager(int screens)
{
    auto* manager = new WvDataManager(screens, nullptr);
    manager->markConnectionStart();
    return manager;
}

void release(WvDataManager* manager)
{
    manager->fileSaveThread()->quit();
    manager->fileSaveThread()->wait();
    delete manager;
}
} // namespace

class TstSetDataSystem : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

    KvPreferencesSetting* prefs(WvDataManager* m) const { return m->preferencesObject(); }
    WvNetworkSetting* network() const { return manager->networkObject(); }
    WvUserDefinedControls* controls() const { return manager->userDefinedControls(); }

private Q_SLOTS:
    void initTestCase()
    {
        if (!Zatta::instance())
            new Zatta(qApp);
        QLoggingCategory::setFilterRules(QStringLiteral("data.debug=true"));
        manager = newManager(2);
    }

    void cleanupTestCase() { release(manager); }

    // ---------------------------------------------------------------- layers

    void firstSynchronisationReadsTheCustomLayers_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("layers");
        QTest::newRow("protocol 2300") << 2300 << 8;
        QTest::newRow("protocol 256") << 256 << 7;
    }

    void firstSynchronisationReadsTheCustomLayers()
    {
        QFETCH(int, protocol);
        QFETCH(int, layers);
        WvDataManager* m = newManager(2);
        Zatta::instance()->setHontaiProtocolVersion(protocol);
        SetDataFeed set(m);
        QStringList burst;
        {
            // What the channel-data and system-settings requests send, for comparison.
            SentCapture reference(m);
            m->requestAllChannelData();
            m->requestSystemSettings();
            burst = reference.reads();
        }
        QVERIFY(!burst.isEmpty());
        QVERIFY(!m->initialized());

        QStringList expected;
        for (int layer = 0; layer < layers; ++layer)
            expected << QStringLiteral("f100:%1").arg(layer, 4, 10, QLatin1Char('0'));
        {
            SentCapture sent(m);
            QVERIFY(set(0xF101, 0, 0, QByteArray::fromHex("00010203040506")));
            QCOMPARE(sent.reads(), expected);
            QCOMPARE(m->pendingCustomLayerReads(), layers);
        }
        for (int layer = 0; layer < layers; ++layer) {
            SentCapture sent(m);
            QVERIFY(set(0xF100, layer, 0, customLayer(100 + layer)));
            const int starts = sent.reads().count(burst.first());
            QCOMPARE(starts, layer == layers - 1 ? int(burst.count(burst.first())) : 0);
        }
        {
            // A late reply does not start the requests again.
            SentCapture sent(m);
            QVERIFY(set(0xF100, 0, 0, customLayer(100)));
            QCOMPARE(sent.reads().count(burst.first()), 0);
        }
        QCOMPARE(qobject_cast<WvCustomLayer*>(m->customLayerAssign().at(1))->channelAssign().at(3), 104);

        QSignalSpy initialized(m, &WvDataManager::initializedChanged);
        QVERIFY(set(0xA001, 0, 1));
        QCOMPARE(initialized.size(), 1);
        QVERIFY(m->initialized());

        // Once initialised the layer keys rebuild the layers instead of reading.
        QSignalSpy keys(m, &WvDataManager::layerKeyAssignChanged);
        {
            SentCapture sent(m);
            QVERIFY(set(0xF101, 0, 0, QByteArray::fromHex("06050403020100")));
            QCOMPARE(keys.size(), 1);
            QCOMPARE(m->layerKeyAssign(), (QList<int>{6, 5, 4, 3, 2, 1, 0}));
            QVERIFY(!sent.reads().contains(QStringLiteral("f100:0000")));
        }
        release(m);
    }

    // The reads of the construction are answered before anyone starts: no synchronisation.
    void layerKeysBeforeAnyStartReadNothing()
    {
        auto* m = new WvDataManager(2, nullptr);
        SetDataFeed set(m);
        QSignalSpy keys(m, &WvDataManager::layerKeyAssignChanged);
        {
            SentCapture sent(m);
            QVERIFY(set(0xF101, 0, 0, QByteArray::fromHex("00010203040506")));
            QCOMPARE(keys.size(), 1);
            QVERIFY(sent.reads().isEmpty());
        }
        release(m);
    }

    void layerRecordsWithoutBytesAreRefused()
    {
        WvDataManager* m = newManager(2);
        SetDataFeed set(m);
        QVERIFY(set(0xF101, 0, 0, QByteArray::fromHex("00010203040506")));
        const int pending = m->pendingCustomLayerReads();
        QSignalSpy keys(m, &WvDataManager::layerKeyAssignChanged);
        DebugLines lines;
        QVERIFY(set.withoutData(0xF101, 0, 0));
        QVERIFY(set.withoutData(0xF100, 0, 0));
        QCOMPARE(lines.count(QStringLiteral("Error (Wrong data format!) KDID_LayerKeyAssign")), 1);
        QCOMPARE(lines.count(QStringLiteral("Error (Wrong data format)")), 1);
        QCOMPARE(keys.size(), 0);
        QCOMPARE(m->pendingCustomLayerReads(), pending);
        release(m);
    }

    void customLayerOutsideTheListStillCounts()
    {
        WvDataManager* m = newManager(2);
        SetDataFeed set(m);
        QVERIFY(set(0xF101, 0, 0, QByteArray::fromHex("00010203040506")));
        const int pending = m->pendingCustomLayerReads();
        QList<QList<int>> before;
        for (QObject* o : m->customLayerAssign())
            before << qobject_cast<WvCustomLayer*>(o)->channelAssign();
        QVERIFY(set(0xF100, 9, 0, customLayer(300)));
        QCOMPARE(m->pendingCustomLayerReads(), pending - 1);
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(qobject_cast<WvCustomLayer*>(m->customLayerAssign().at(i))->channelAssign(), before.at(i));
        release(m);
    }

    void lockedLayersAndTheSelectedBlocks()
    {
        SetDataFeed set(manager);
        QSignalSpy locked(manager, &WvDataManager::lockedLayerChanged);
        QVERIFY(set(0xF103, 0, 0, QByteArray::fromHex("020000")));
        QVERIFY(set(0xF103, 0, 0, QByteArray::fromHex("020000")));
        QCOMPARE(locked.size(), 2);
        QCOMPARE(manager->lockedLayer(), (QList<int>{1, -1, -1}));
        QVERIFY(set(0xF103, 0, 0, QByteArray::fromHex("000000")));

        QSignalSpy indexes(manager, &WvDataManager::blockIndexesChanged);
        QVERIFY(set(0xF104, 0, 0, QByteArray::fromHex("000000010200030100")));
        QCOMPARE(manager->layerIndex(), 1);
        QCOMPARE(manager->blockIndex(), 5);
        QCOMPARE(manager->blockIndexes(), (QList<int>{5, 5}));
        QVERIFY(set(0xF104, 0, 0, QByteArray::fromHex("000000010200030100")));
        QCOMPARE(indexes.size(), 2); // signalled every time

        // A block outside the list is logged and changes nothing.
        DebugLines lines;
        QVERIFY(set(0xF104, 0, 0, QByteArray::fromHex("000000090000000000")));
        QCOMPARE(lines.count(QStringLiteral("KDID_SelectedLayer8chBlockIndex")), 1);
        QCOMPARE(manager->blockIndex(), 5);
        QCOMPARE(indexes.size(), 2);
    }

    void selectedBlocksOfThreeScreens()
    {
        WvDataManager* m = newManager(3);
        SetDataFeed set(m);
        QVERIFY(set(0xF104, 0, 0, QByteArray::fromHex("000000010201030102")));
        QCOMPARE(m->blockIndexes(), (QList<int>{6, 7, 5}));
        release(m);
    }

    // ---------------------------------------------------------------- metering

    void meteringPoints()
    {
        SetDataFeed set(manager);
        KvRtaReceiver* rta = manager->meterReceiver()->rtaReceiver();
        const int before = manager->meterPointSt();
        QVERIFY(set(0xF001, 0, 4));
        QCOMPARE(manager->meterPointSt(), before);
        QVERIFY(set(0xF001, 0, 2));
        QCOMPARE(manager->meterPointSt(), 2);
        QCOMPARE(rta->sharedByte(KvRtaReceiver::KMeteringPointSt), quint8(2));
        QVERIFY(set(0xF000, 0, 5));
        QCOMPARE(manager->meterPointCh(), 5);
        QCOMPARE(rta->sharedByte(KvRtaReceiver::KMeteringPointCh), quint8(5));
        QVERIFY(set(0xF000, 0, 6));
        QCOMPARE(manager->meterPointCh(), 5);
    }

    void meterHeadroomFollowsTheLevel()
    {
        SetDataFeed set(manager);
        // Start from a fixed headroom: the meter point is a random placeholder
        // until the console reports one, and may already be 3.
        QVERIFY(set(0xF011, 0, -9));
        QCOMPARE(int(manager->meterHeadroom()), 0);
        manager->setMeterPoint(3);
        QVERIFY(set(0xF011, 0, -128));
        QCOMPARE(int(manager->meterHeadroom()), 5);
        QCOMPARE(int(manager->meterHeadroomDisp()), 3);
        QVERIFY(set(0xF011, 0, -14));
        QCOMPARE(int(manager->meterHeadroom()), 1);
        QCOMPARE(int(manager->meterHeadroomDisp()), 1);
        QSignalSpy changed(manager, &WvDataManager::meterHeadroomChanged);
        QVERIFY(set(0xF011, 0, -15));
        QCOMPARE(int(manager->meterHeadroom()), 1);
        QVERIFY(set(0xF011, 0, 0xEC)); // -20 as the unsigned byte of a one-byte record
        QCOMPARE(int(manager->meterHeadroom()), 4);
        QCOMPARE(changed.size(), 1);
    }

    // ---------------------------------------------------------------- panel

    void contrastByModel_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("16-fader left") << 2 << 0 << QByteArray("chLContrast");
        QTest::newRow("16-fader index 1") << 2 << 1 << QByteArray("chRContrast");
        QTest::newRow("24-fader index 1") << 3 << 1 << QByteArray("chCContrast");
        QTest::newRow("24-fader index 2") << 3 << 2 << QByteArray("chRContrast");
    }

    void contrastByModel()
    {
        QFETCH(int, screens);
        QFETCH(int, index);
        QFETCH(QByteArray, property);
        WvDataManager* m = newManager(screens);
        SetDataFeed set(m);
        QVERIFY(set(0xF202, index, 100));
        QCOMPARE(prefs(m)->property(property.constData()).toInt(), 3);
        release(m);
    }

    void contrastIndexTwoOfSixteenFadersChangesNothing()
    {
        WvDataManager* m = newManager(2);
        SetDataFeed set(m);
        QVERIFY(set(0xF202, 2, 100));
        QCOMPARE(prefs(m)->chRContrast(), 0);
        QCOMPARE(prefs(m)->chCContrast(), 0);
        QCOMPARE(prefs(m)->chLContrast(), 0);
        release(m);
    }

    void systemErrorBlockSetsTheStatusFlags()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF251, 0, 0, QByteArray::fromHex("000000120000000000004000")));
        QVERIFY(prefs(manager)->fanStatus());
        QVERIFY(!prefs(manager)->systemStatus());
        QVERIFY(prefs(manager)->cpuStatus());
        QVERIFY(!prefs(manager)->dspStatus());
    }

    // Lists written element by element take only their own entries.
    void listRowsStayInsideTheirLists()
    {
        SetDataFeed set(manager);
        WvModuleRecallSafe* safe = manager->moduleRecallSafeObject();
        const QList<bool> fxBefore = safe->parameterSafeFxrtn();
        QVERIFY(set(0xF23D, 2, 1));
        QCOMPARE(safe->parameterSafeFxrtn(), fxBefore);
        QVERIFY(set(0xF23D, 1, 1));
        QVERIFY(safe->parameterSafeFxrtn().at(1));

        const QList<bool> inhibit = prefs(manager)->onAirInhibit();
        QVERIFY(set(0xF2B2, 8, 1));
        QCOMPARE(prefs(manager)->onAirInhibit(), inhibit);
        QVERIFY(set(0xF2B2, 7, 1));
        QVERIFY(prefs(manager)->onAirInhibit().at(7));
    }

    // ---------------------------------------------------------------- user keys

    void userKeyFunctionFromTheConsoleCode_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("function");
        QTest::newRow("screen") << 0xF204 << 4 << 4 << 5 << 21;
        QTest::newRow("beyond the table") << 0xF204 << 4 << 4 << 30 << 0;
        QTest::newRow("extension key") << 0xF2C1 << 2 << 20 << 4 << 1;
    }

    void userKeyFunctionFromTheConsoleCode()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(int, key);
        QFETCH(int, code);
        QFETCH(int, function);
        SetDataFeed set(manager);
        QVERIFY(set(did, index, 0, assignment(code, 40, 41, 42)));
        QCOMPARE(controls()->userKeyAssignAt(key)->keyFunc(), function);
        QCOMPARE(controls()->userKeyAssignAt(key)->param(), (QList<int>{40, 41, 42}));
    }

    void gpioOutputsUseTheirOwnTable()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF207, 3, 0, assignment(4)));
        QCOMPARE(controls()->gpioOutAt(3)->keyFunc(), 9);
        QVERIFY(set(0xF206, 3, 0, assignment(4)));
        QCOMPARE(controls()->gpioInAt(3)->keyFunc(), 1);
        QVERIFY(set(0xF207, 40, 0, assignment(4))); // outside the list: refused by the controls
        QVERIFY(!controls()->gpioOutAt(40));
    }

    // ---------------------------------------------------------------- network

    void networkAddressesAreDotted()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF213, 0, int(0xC0A80A02)));
        QCOMPARE(network()->staticIpAddress(), QStringLiteral("192.168.10.2"));
        QVERIFY(set(0xF214, 0, int(0xFFFFFF00)));
        QCOMPARE(network()->subNetMask(), QStringLiteral("255.255.255.0"));
        QVERIFY(set(0xF210, 0, 0, QByteArray::fromHex("001a2b3c4d5e")));
        QCOMPARE(network()->macAddress(), QStringLiteral("00:1A:2B:3C:4D:5E"));
    }

    void netPasswordIsCutAndNeverLogged()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        SetDataFeed set(manager);
        const QByteArray secret("Zq8#pW2m!Lk5vB7x@R4t");
        QSignalSpy changed(network(), &WvNetworkSetting::netPasswordChanged);
        DebugLines lines;
        QVERIFY(set(0xF217, 0, 0, secret));
        QVERIFY(set(0xF217, 0, 0, secret));
        const int signalled = int(changed.size());
        // The same record as the console sends it, then the same behind a DID the dictionary does not know.
        QByteArray message = QByteArray::fromHex("f2170000") + secret.left(17);
        manager->data(message, WvNetApplication::eSID(0x32));
        QByteArray broken = QByteArray::fromHex("f2170000") + secret.left(17) + QByteArray::fromHex("abcd000105");
        manager->data(broken, WvNetApplication::eSID(0x32));
        QLoggingCategory::setFilterRules(QStringLiteral("data.debug=true"));
        QCOMPARE(network()->netPassword(), QString::fromLatin1(secret.left(16)));
        QCOMPARE(signalled, 2); // every record, also an unchanged one
        const QString hex = QString::fromLatin1(secret.left(4).toHex());
        const QString spaced = QString::fromLatin1(secret.left(4).toHex(' '));
        for (const QString& line : lines.lines) {
            QVERIFY2(!line.contains(QString::fromLatin1(secret.left(6))), qPrintable(line));
            QVERIFY2(!line.contains(hex, Qt::CaseInsensitive), qPrintable(line));
            QVERIFY2(!line.contains(spaced, Qt::CaseInsensitive), qPrintable(line));
        }
    }

    // ---------------------------------------------------------------- snapshot state, locks

    void recallSafeItemsAreMapped()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xF233, 7, 1));
        QCOMPARE(manager->settingsObject()->parameterSafe().at(11), 1);
        QCOMPARE(manager->settingsObject()->parameterSafe().at(7), 0);
        const QList<int> before = manager->settingsObject()->parameterSafe();
        QVERIFY(set(0xF233, 12, 1));
        QCOMPARE(manager->settingsObject()->parameterSafe(), before);
    }

    void lockedPopupGetsTheLockType()
    {
        SetDataFeed set(manager);
        QSignalSpy popup(manager->lockedPopupManager(), &WvLockedPopupManager::showPopupRequest);
        QVERIFY(set(0xF237, 3, 1));
        QCOMPARE(popup.size(), 1);
        QCOMPARE(popup.first().first().value<WvLockedPopupManager::eLockType>(), WvLockedPopupManager::KMuteButton);
    }

    void keyLockSetupReachesTheKeyHandler()
    {
        SetDataFeed set(manager);
        QSignalSpy changed(manager, &WvDataManager::keyLockChanged);
        QVERIFY(set(0xF236, 5, 1));
        QVERIFY(manager->keyLock().at(5));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(manager->setKeyLock(17, true), -1);
        QVERIFY(set(0xF236, 5, 0));
        QVERIFY(!manager->keyLock().at(5));
    }

    void fullScreenModeAlwaysEnds()
    {
        SetDataFeed set(manager);
        manager->setFullscreenMode(true);
        QSignalSpy changed(manager, &WvDataManager::fullscreenModeChanged);
        QVERIFY(set(0xF238, 0, 1));
        QVERIFY(!manager->fullscreenMode());
        QCOMPARE(changed.size(), 1);
    }

    void voltageErrorsOnlyOnDualPower_data()
    {
        QTest::addColumn<bool>("dp");
        QTest::addColumn<bool>("errors");
        QTest::newRow("dp model") << true << true;
        QTest::newRow("other model") << false << false;
    }

    void voltageErrorsOnlyOnDualPower()
    {
        QFETCH(bool, dp);
        QFETCH(bool, errors);
        WvDataManager* m = newManager(2);
        SetDataFeed set(m);
        QVERIFY(set(0xF2E0, 0, dp ? 1 : 0));
        QVERIFY(set(0xF2E1, 0, 0x0101));
        QCOMPARE(m->acVoltageError(), errors);
        QCOMPARE(m->dcVoltageError(), errors);
        release(m);
    }

    void notTaken_data()
    {
        QTest::addColumn<int>("did");
        for (int did : {0xF006, 0xF10A, 0xF10F, 0xF188, 0xF212, 0xF222, 0xF223, 0xF224, 0xF230, 0xF234, 0xF235,
                        0xF239, 0xF250, 0xF253, 0xF257, 0xF258, 0xF260, 0xF268, 0xF271, 0xF2A0, 0xF2B4, 0xF2C7})
            QTest::addRow("%04x", did) << did;
    }

    void notTaken()
    {
        QFETCH(int, did);
        SetDataFeed set(manager);
        QVERIFY(!set(did, 0, 1));
    }

    // ---------------------------------------------------------------- bulk packets

    void bulkRoutes_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("applier");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QList<bool>>("flags");
        const auto row = [](int did, int index, const char* applier, int argument, QList<bool> flags = {}) {
            QTest::addRow("%04x", did) << did << index << QString::fromLatin1(applier) << argument << flags;
        };
        row(0xB107, 0, "setBulkPacketOscInput", 0);
        row(0xB10B, 0, "setBulkPacketInsertSw", 0);
        row(0xB110, 3, "setBulkPacketDyn1Param", 3, {false});
        row(0xB80E, 3, "setBulkPacketDyn1Param", 3, {true});
        row(0xB150, 3, "setBulkPacketEqParam", 3);
        row(0xB170, 768, "setBulkPacketGEqParam", 768);
        row(0xB190, 3, "setBulkPacketDyn2Param", 3, {false});
        row(0xB700, 3, "setBulkPacketDyn2Param", 3, {true});
        row(0xB1D1, 0x0300, "setBulkPacketFader", 3);
        row(0xB1D3, 0x0300, "setBulkPacketSolo", 0);
        row(0xB1E0, 0x0000, "setBulkPacketPanBal", 0);
        row(0xB1F0, 5, "setBulkPacketMixSendParam", 5);
        row(0xB1F1, 5, "setBulkPacketFxSendParam", 5);
        row(0xB1FF, 770, "setBulkPacketSendLvlXX", 770);
        row(0xB270, 0, "setBulkPacketStLink", 0);
        row(0xB271, 0, "setBulkPacketBussFixed", 0);
        row(0xB290, 0x0601, "setBulkPacketChannelDcaAssign", 0x0601);
        row(0xB2A0, 7, "setBulkPacketMuteGrp", 7);
        row(0xB2B0, 2, "setBulkPacketFxParam", 2);
        row(0xB2D0, 0, "setBulkPacketRouterAsgn", 0);
        row(0xB2E0, 0, "setBulkPacketDirOutAsgn", 0);
        row(0xB350, 0, "setBulkPacketAutoMixerParams", 0);
        row(0xB420, 9, "setBulkPacketAfvParams", 9);
        row(0xB42B, 0, "setBulkPacketAfvModuleStatus", 0);
        row(0xB800, 4, "setBulkPacket_Library_Dyn1", 4);
        row(0xB801, 4, "setBulkPacket_Library_Eq", 4);
        row(0xB802, 768, "setBulkPacket_Library_Geq", 768);
        row(0xB803, 4, "setBulkPacket_Library_Dyn2", 4);
        row(0xB804, 1, "setBulkPacket_Library_Fx", 1);
        row(0xB805, 4, "setBulkPacket_ModuleLib_Input", 4, {false, false, false});
        row(0xB701, 4, "setBulkPacket_ModuleLib_Input", 4, {true, false, false});
        row(0xB703, 4, "setBulkPacket_ModuleLib_Input", 4, {true, true, false});
        row(0xB80C, 4, "setBulkPacket_ModuleLib_Input", 4, {true, true, true});
        row(0xB807, 768, "setBulkPacket_ModuleLib_Output", 768, {false, false});
        row(0xB702, 768, "setBulkPacket_ModuleLib_Output", 768, {true, false});
        row(0xB704, 768, "setBulkPacket_ModuleLib_Output", 768, {true, true});
        row(0xB806, 512, "setBulkPacket_ModuleLib_Fx", 512, {false});
        row(0xB705, 512, "setBulkPacket_ModuleLib_Fx", 512, {true});
        row(0xB808, 4, "setBulkPacket_ModuleLib_Dyn1", 4, {false});
        row(0xB80D, 4, "setBulkPacket_ModuleLib_Dyn1", 4, {true});
        row(0xB809, 4, "setBulkPacket_ModuleLib_Eq", 4);
        row(0xB80A, 768, "setBulkPacket_ModuleLib_Geq", 768);
        row(0xB80B, 4, "setBulkPacket_ModuleLib_Dyn2", 4);
        row(0xB810, 4, "setBulkPacketCollectiveSetPanLink", 4);
        row(0xB900, 0, "setBulkPacket_UDCLib_UserKeyAsgn", 0);
        row(0xB901, 0, "setBulkPacket_UDCLib_UserKeyColor", 0);
        row(0xB902, 0, "setBulkPacket_UDCLib_UserKeyName", 0);
        row(0xB903, 0, "setBulkPacket_UDCLib_ExtUserKeyAsgn", 0);
        row(0xB904, 0, "setBulkPacket_UDCLib_ExtUserKeyColor", 0);
        row(0xB905, 0, "setBulkPacket_UDCLib_ExtUserKeyName", 0);
        row(0xB906, 0, "setBulkPacket_UDCLib_GPIOInAsgn", 0);
        row(0xB907, 0, "setBulkPacket_UDCLib_GPIOOutAsgn", 0);
        row(0xB908, 6, "setBulkPacket_GPIOGrpMute", 6);
        row(0xB909, 6, "setBulkPacket_GPIOGrpSolo", 6);
    }

    void bulkRoutes()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(QString, applier);
        QFETCH(int, argument);
        QFETCH(QList<bool>, flags);
        const BulkRoutes::Route* route = BulkRoutes::find(quint16(did));
        QVERIFY(route);
        QCOMPARE(QString::fromLatin1(route->applier), applier);
        QByteArray record(1024, '\x5a');
        const BulkRoutes::Call call = BulkRoutes::arguments(
            *route, SetDataFeed::exdid(did, index), 0, reinterpret_cast<uint8_t*>(record.data()));
        QCOMPARE(call.index, argument);
        QCOMPARE(int(route->flagCount), int(flags.size()));
        for (int i = 0; i < flags.size(); ++i)
            QCOMPARE(call.flags[size_t(i)], flags.at(i));
        QCOMPARE(call.data, reinterpret_cast<const uint8_t*>(record.constData()));
        SetDataFeed set(manager);
        QVERIFY(set(did, index, 0, QByteArray(64, '\0')));
    }

    void panPacketsOfStereoInputsComeAsAValue()
    {
        const BulkRoutes::Route* route = BulkRoutes::find(0xB1E0);
        QVERIFY(route);
        QByteArray record(64, '\x11');
        const BulkRoutes::Call call = BulkRoutes::arguments(*route, SetDataFeed::exdid(0xB1E0, 0x0100), 0x04030201,
                                                            reinterpret_cast<uint8_t*>(record.data()));
        QCOMPARE(call.bytes, QByteArray::fromHex("01020304"));
        QVERIFY(!call.data);
        const BulkRoutes::Call channels = BulkRoutes::arguments(*route, SetDataFeed::exdid(0xB1E0, 0x0000), 0x04030201,
                                                                reinterpret_cast<uint8_t*>(record.data()));
        QCOMPARE(channels.bytes, record.left(22));
    }

    void dcaAssignmentOfADcaRebuildsTheHierarchy()
    {
        SetDataFeed set(manager);
        QSignalSpy hierarchy(manager, &WvDataManager::dcaHierarchyChanged);
        QVERIFY(set(0xB290, 0, 0, QByteArray(8, '\0')));
        QCOMPARE(hierarchy.size(), 0);
        QVERIFY(set(0xB290, 0x0601, 0, QByteArray(8, '\0')));
        QCOMPARE(hierarchy.size(), 1);
    }

    void muteBulkGoesToTheModuleFallback()
    {
        SetDataFeed set(manager);
        QVERIFY(!set(0xB1D2, 0, 0, QByteArray(88, '\0')));
        QVERIFY(!BulkRoutes::find(0xB1D2));
    }

    // The library blocks come back per key through setData.
    void userDefinedControlBlocksFeedTheKeys()
    {
        SetDataFeed set(manager);
        QByteArray colours(4, '\0');
        for (int key = 0; key < 18; ++key)
            colours.append(char(key % 10 + 1));
        QVERIFY(set(0xB901, 0, 0, colours));
        for (int key = 0; key < 18; ++key)
            QCOMPARE(controls()->userKeyColor().at(key), key % 10 + 1);

        QByteArray keys(4, '\0');
        for (int key = 0; key < 18; ++key)
            keys.append(assignment(key == 2 ? 5 : 0, 7));
        QVERIFY(set(0xB900, 0, 0, keys));
        QCOMPARE(controls()->userKeyAssignAt(2)->keyFunc(), 21);

        QByteArray other(4, '\0');
        for (int key = 0; key < 18; ++key)
            other.append(char(9));
        QVERIFY(set(0xB901, 1, 0, other)); // only the whole entry, index 0, exists
        QCOMPARE(controls()->userKeyColor().at(0), 1);
    }
};

QTEST_MAIN(TstSetDataSystem)
#include "tst_setdata_system.moc"
