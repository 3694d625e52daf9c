#include <QSignalSpy>
#include <QTest>

#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "names/kvnames.h"
#include "names/kvportname.h"
#include "settings/kvslotsetting.h"

// The names model with its ports following a stand-alone external Dante.
struct PortFixture {
    KvNames names;
    KvExternalDante ex;
    KvInternalDante in;
    KvSlotSetting slot0;
    KvSlotSetting slot1;
    int slotChannels = 64;

    PortFixture()
    {
        KvPortSources sources;
        sources.externalDante = &ex;
        sources.internalDante = &in;
        sources.slot[0] = &slot0;
        sources.slot[1] = &slot1;
        sources.slotChNum = [this](bool, int) { return slotChannels; };
        names.followPortSources(sources);
    }
    KvPortName* port(bool input, int n)
    {
        return static_cast<KvPortName*>((input ? names.inputPort() : names.outputPort()).at(n));
    }
    KvExDanteDevice* device(int danteIndex) { return static_cast<KvExDanteDevice*>(ex.exDanteDevice().at(danteIndex)); }
    // Device danteIndex with unitId mounted in slot mount.
    void mount(int mount, int danteIndex, int unitId)
    {
        device(danteIndex)->setUnitId(unitId);
        ex.setMountedDeviceDanteIndex(mount, danteIndex);
    }
};

class TstPortName : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stageBoxNames_data();
    void stageBoxNames();
    void unmountFallsBack();
    void shownNameFollowsChoice();
    void virtualDeviceOnlyWhileMounted();
};

void TstPortName::stageBoxNames_data()
{
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<bool>("at96k");
    QTest::addColumn<bool>("slotCard");
    QTest::addColumn<int>("sbPortNum");
    QTest::addColumn<QString>("sbName");
    QTest::addColumn<QString>("sbShortName");

    QTest::newRow("Dante in 1, unit 17 ch 5") << true << 65 << 0 << 4 << 17 << false << false << 5 << "SB #2-2 5" << "#2-2 5";
    QTest::newRow("Dante in 64, unit 0 ch 16") << true << 128 << 63 << 15 << 0 << false << false << 16 << "SB #1-1 16" << "#1-1 16";
    QTest::newRow("Dante out 3") << false << 197 << 2 << 0 << 33 << false << false << 1 << "SB #3-2 1" << "#3-2 1";
    // At 96 kHz the console's Dante serves 32 channels: port 33 is not there.
    QTest::newRow("Dante in 33 at 96k") << true << 97 << 32 << 4 << 17 << true << false << 5 << "Dante 33" << "DA 33";
    // A Dante card in slot 1 takes entries 32-63 at 96 kHz; with its preamps
    // under control those entries route straight: entry 32 is mount 2 channel 1.
    QTest::newRow("slot 1 in 1, card at 96k") << true << 129 << 32 << 2 << 1 << true << true << 1 << "SB #1-2 1" << "#1-2 1";
    QTest::newRow("slot 1 in 1, card at 48k") << true << 129 << 32 << 2 << 1 << false << true << 0 << "SLOT1 1" << "S1 1";
    QTest::newRow("analog in 1") << true << 1 << 0 << 4 << 17 << false << false << 0 << "ANALOG 1" << "AN 1";
}

void TstPortName::stageBoxNames()
{
    QFETCH(bool, input);
    QFETCH(int, port);
    QFETCH(int, entry);
    QFETCH(int, ch);
    QFETCH(int, unitId);
    QFETCH(bool, at96k);
    QFETCH(bool, slotCard);
    QFETCH(int, sbPortNum);
    QFETCH(QString, sbName);
    QFETCH(QString, sbShortName);

    PortFixture f;
    f.in.setSamplingRate(at96k);
    if (slotCard) {
        f.slot0.setType(KvSlotSetting::XRLA64);
        f.mount(2, 6, unitId);
        f.ex.setIs96kPreampCtrlOff(0, false);
    }
    f.mount(0, 5, unitId);
    if (input)
        f.ex.setExDanteRoutingIn(entry, 0, ch);
    else
        f.ex.setExDanteRoutingOut(entry, 0, ch);
    KvPortName* p = f.port(input, port);
    QCOMPARE(p->sbPortNum(), sbPortNum);
    QCOMPARE(p->fixedSbName(), sbName);
    QCOMPARE(p->fixedSbShortName(), sbShortName);
    QCOMPARE(p->userName(), sbName);
    QCOMPARE(p->shortName(), sbShortName);
}

void TstPortName::unmountFallsBack()
{
    PortFixture f;
    f.mount(1, 7, 17);
    f.ex.setExDanteRoutingIn(0, 1, 4);
    KvPortName* p = f.port(true, 65);
    QVERIFY(p->isMounted());
    QSignalSpy sbName(p, &KvPortName::fixedSbNameChanged);
    QSignalSpy name(p, &KvPortName::nameChanged);
    f.ex.setMountedDeviceDanteIndex(1, -1);
    QVERIFY(!p->isMounted());
    QCOMPARE(p->fixedSbName(), QStringLiteral("Dante 1"));
    QCOMPARE(p->fixedSbShortName(), QStringLiteral("DA 1"));
    QVERIFY(sbName.count() >= 1);
    QVERIFY(name.count() >= 1);
    // The channel entry moves: the name follows without a new mount.
    f.mount(1, 7, 17);
    f.ex.setExDanteRoutingIn(0, 1, 8);
    QCOMPARE(p->fixedSbName(), QStringLiteral("SB #2-2 9"));
}

void TstPortName::shownNameFollowsChoice()
{
    PortFixture f;
    f.mount(0, 5, 17);
    f.ex.setExDanteRoutingIn(0, 0, 4);
    KvPortName* p = f.port(true, 65);
    f.names.setInputPortName(65, QStringLiteral("Vox"));
    QCOMPARE(p->name(), QStringLiteral("Vox"));
    QCOMPARE(p->orgUserName(), QStringLiteral("Vox"));
    f.names.setPortNameSelect(1);
    QCOMPARE(p->name(), QStringLiteral("SB #2-2 5"));
    QCOMPARE(p->userName(), QStringLiteral("Vox"));
    // Internal sources carry no user name.
    f.names.setInputPortName(300, QStringLiteral("X"));
    QVERIFY(!f.port(true, 300)->haveUserName());
    QCOMPARE(f.port(true, 300)->orgUserName(), QString());
    QVERIFY(f.port(true, 445)->haveUserName());
    QVERIFY(!f.port(false, 0)->haveUserName());
}

void TstPortName::virtualDeviceOnlyWhileMounted()
{
    PortFixture f;
    f.device(5)->setIsVirtual(true);
    f.mount(0, 5, 3);
    KvPortName* p = f.port(true, 66);
    QVERIFY(!p->isVirtual());
    f.ex.setExDanteRoutingIn(1, 0, 0);
    QVERIFY(p->isMounted());
    QVERIFY(p->isVirtual());
    // The port leaves the configuration at 96 kHz? Port 2 stays; port 34 goes.
    f.ex.setExDanteRoutingIn(33, 0, 1);
    KvPortName* high = f.port(true, 98);
    QVERIFY(high->isVirtual());
    f.in.setSamplingRate(true);
    QVERIFY(!high->enable());
    QVERIFY(!high->isMounted());
    QVERIFY(!high->isVirtual());
    QVERIFY(p->isVirtual());
}

QTEST_GUILESS_MAIN(TstPortName)
#include "tst_portname.moc"
