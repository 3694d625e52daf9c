// Display names, option-card counts and the data manager's screen calls and
// strip-position lookups.
#include <QtTest>

#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "did/wvdid.h"
#include "model/wvblock.h"
#include "model/wvlinks.h"
#include "model/wvmodule.h"
#include "qmlwarningguard.h"
#include "view/wvviewmanager.h"

namespace {
// Records the host functions the data manager calls.
class FakeHost : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    Q_INVOKABLE void showMenu() { calls.append(QStringLiteral("showMenu")); }
};

// Block b slot n holds chids[b * 8 + n]; types and visibility as given.
void fillBlock(WvDataManager& data, int block, const QList<int>& chids, bool spill = false)
{
    QList<WvBlock*>& blocks = spill ? data.dcaSpillBlocks() : data.blocks();
    QList<QObject*> entries;
    for (int chid : chids) {
        WvModule* module = data.moduleByChid(chid);
        module->setParam(WvDid::KDID_ChannelType, chid == 0xFFFF ? 255 : chid >> 8);
        module->setParam(WvDid::KDID_Visible, chid == 0xFFFF ? 0 : 1);
        entries.append(module);
    }
    blocks[block]->setBlock(entries);
}
} // namespace

class TestScreenNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayNames_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CH 5") << 4 << false << "CH5: Vocal";
        QTest::newRow("CH 5-6") << 4 << true << "CH5-6: Vocal";
        QTest::newRow("ST IN 2") << 0x101 << false << "ST2: Vocal";
        QTest::newRow("FX RTN 3") << 0x202 << false << "FX3: Vocal";
        QTest::newRow("MIX 3-4") << 0x302 << true << "MIX3-4: Vocal";
        QTest::newRow("MAIN") << 0x400 << false << "MAIN L/R: Vocal";
        QTest::newRow("DCA 8") << 0x607 << false << "DCA8: Vocal";
    }
    void displayNames()
    {
        QFETCH(int, chid);
        QFETCH(bool, linked);
        QFETCH(QString, expected);
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(chid);
        QVERIFY(module);
        QCOMPARE(module->chid(), chid);
        module->setStringValue(WvDid::KDID_ChName, QStringLiteral("Vocal"));
        module->setParam(WvDid::KDID_Link, linked ? 1 : 0);
        QCOMPARE(data.name(chid), expected);
    }

    void namesOfIdsWithoutAModule()
    {
        WvDataManager data(2, nullptr);
        QCOMPARE(data.name(0x0FFF), QString());
        QCOMPARE(data.name(-1), QString());
        QCOMPARE(data.name(0xFFFF), QString());
        // An FX send has neither prefix nor number.
        WvModule* send = data.moduleByChid(0x500);
        QVERIFY(send && send->chid() == 0x500);
        QVERIFY(data.name(0x500).startsWith(QStringLiteral(": ")));
    }

    void defaultBusNames()
    {
        WvDataManager data(2, nullptr);
        QCOMPARE(data.defaultBusName(21), QStringLiteral("22"));
        QCOMPARE(data.defaultBusName(22), QStringLiteral("1"));
        QCOMPARE(data.defaultBusName(25), QStringLiteral("4"));
        QCOMPARE(data.defaultBusName(26), QString());
        QCOMPARE(data.defaultBusName(-1), QString());
        QObject* links = static_cast<QObject*>(data.linkTableObject());
        QVERIFY(links);
        QCOMPARE(data.defaultBusName(0), QStringLiteral("1"));
        int stored = 0;
        QVERIFY(QMetaObject::invokeMethod(links, "setLink", Q_RETURN_ARG(int, stored), Q_ARG(int, 0), Q_ARG(int, 1)));
        QCOMPARE(data.defaultBusName(0), QStringLiteral("1-2"));
        QCOMPARE(data.defaultBusName(1), QStringLiteral("2"));
    }

    void slotChannelCounts_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("slot0Type");
        QTest::addColumn<int>("systemFs");
        QTest::addColumn<int>("measuredHz");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("expected");
        QTest::newRow("MADI 48k") << true << 0 << 1 << 1 << 48 << 0 << false << 64;
        QTest::newRow("MADI 96k out") << false << 0 << 3 << 3 << 96 << 0 << false << 32;
        QTest::newRow("Dante measured 96k, system 48k") << true << 0 << 4 << 4 << 48 << 96000 << false << 32;
        QTest::newRow("Dante measured 96k out") << false << 0 << 4 << 4 << 48 << 96000 << false << 32;
        QTest::newRow("Dante off rate") << true << 1 << 4 << 0 << 48 << 44100 << false << -1;
        QTest::newRow("Dante offline input follows system") << true << 0 << 4 << 4 << 48 << 0 << true << 64;
        QTest::newRow("Dante offline output measured") << false << 0 << 4 << 4 << 48 << 0 << true << -1;
        QTest::newRow("Dante rate edge") << true << 0 << 4 << 4 << 48 << 47521 << false << 64;
        QTest::newRow("analog out inputs") << true << 0 << 6 << 6 << 48 << 0 << false << 0;
        QTest::newRow("analog out outputs") << false << 0 << 6 << 6 << 96 << 0 << false << 16;
        QTest::newRow("recorder slot 0") << true << 0 << 7 << 7 << 48 << 0 << false << 32;
        QTest::newRow("second recorder") << true << 1 << 7 << 7 << 48 << 0 << false << -1;
        QTest::newRow("second ST 2110") << false << 1 << 8 << 8 << 48 << 0 << false << -1;
        QTest::newRow("ST 2110 behind MADI") << false << 1 << 8 << 1 << 96 << 0 << false << 32;
        QTest::newRow("no card") << true << 0 << 0 << 0 << 48 << 0 << false << 0;
        QTest::newRow("unknown rate") << true << 0 << 5 << 5 << 44 << 0 << false << -1;
        QTest::newRow("type past the enum") << true << 0 << 10 << 10 << 48 << 0 << false << -1;
        QTest::newRow("no slot") << true << -1 << 1 << 1 << 48 << 0 << false << -1;
    }
    void slotChannelCounts()
    {
        QFETCH(bool, input);
        QFETCH(int, slot);
        QFETCH(int, type);
        QFETCH(int, slot0Type);
        QFETCH(int, systemFs);
        QFETCH(int, measuredHz);
        QFETCH(bool, offline);
        QFETCH(int, expected);
        QCOMPARE(WvDataManager::slotChannelCount(input, slot, type, slot0Type, systemFs, measuredHz, offline),
                 expected);
    }

    void slotOutOfRange()
    {
        WvDataManager data(2, nullptr);
        QCOMPARE(data.slotCardName(5), QString());
        QCOMPARE(data.slotCardSubName(-1), QString());
        QCOMPARE(data.slotInputChNum(2), -1);
        QCOMPARE(data.slotOutputChNum(-1), -1);
    }

    void showMenuCallsTheHost()
    {
        WvDataManager data(2, nullptr);
        {
            DebugLines log;
            data.ulx_showMenu();
            QCOMPARE(log.count(QStringLiteral("mainview object can't be found")), 1);
        }
        FakeHost host;
        data.setMainViews({&host});
        data.ulx_showMenu();
        QCOMPARE(host.calls, QStringList{QStringLiteral("showMenu")});
        // Nothing while the menu is up already.
        QList<QVariant> none;
        data.viewManager()->changeView(WvViewManager::KMenuView, 0, none, true);
        data.ulx_showMenu();
        QCOMPARE(host.calls.size(), 1);
    }

    void quitWithoutAnEngineIsLogged()
    {
        WvDataManager data(2, nullptr);
        DebugLines log;
        data.debugQuitQml();
        QCOMPARE(log.count(QStringLiteral("void WvDataManager::debugQuitQml()")), 1);
        QCOMPARE(log.count(QStringLiteral("root object can't be found")), 1);
    }

    void moduleFromIndexFollowsTheShownBlocks()
    {
        WvDataManager data(2, nullptr);
        fillBlock(data, 9, {8, 9, 10, 11, 12, 13, 14, 15});
        data.set_blockIndexes({0, 9});
        QCOMPARE(data.moduleFromIndex(9)->chid(), 9);
        {
            DebugLines log;
            QCOMPARE(data.moduleFromIndex(16)->chid(), 0xFFFF);
            QCOMPARE(log.count(QStringLiteral("mainindex invalid")), 1);
        }
        fillBlock(data, 0, {0x600, 0x601, 0x602, 0x603, 0x604, 0x605, 0x606, 0x607}, true);
        data.set_isDcaSpillOverOn(true);
        QCOMPARE(data.moduleFromIndex(3)->chid(), 0x603);
        QCOMPARE(data.moduleFromIndex(2 * 8)->chid(), 0xFFFF);
        QCOMPARE(data.moduleFromIndex(-1)->chid(), 0xFFFF);
    }

    void bussSelectWindowNeedsASendingModule()
    {
        WvDataManager data(2, nullptr);
        data.set_blockIndexes({0, 1});
        fillBlock(data, 0, {0x600, 0x601, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF});
        fillBlock(data, 1, {0x600, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x203});
        QVERIFY(!data.availableToShowBussSelectWindow(0));
        QVERIFY(data.availableToShowBussSelectWindow(1));
        QVERIFY(!data.availableToShowBussSelectWindow(2));
        QVERIFY(!data.availableToShowBussSelectWindow(-1));
        data.moduleByChid(0x203)->setParam(WvDid::KDID_Visible, 0);
        QVERIFY(!data.availableToShowBussSelectWindow(1));
    }
};

AURIVOX_TEST_MAIN(TestScreenNames)
#include "tst_screennames.moc"
