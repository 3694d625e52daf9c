#include "data/wvdatamanagerflags.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"
#include "model/wvrouter.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <type_traits>

using D = WvDid;
using R = WvRouter;

// QML and callers pass any int; without a fixed base, OutputType(-1) or (99) is
// undefined before the range check sees it (the "negative type" rows below).
static_assert(std::is_same_v<std::underlying_type_t<R::OutputType>, int>);

class TstWvRouter : public QObject
{
    Q_OBJECT

private slots:
    void startValues()
    {
        WvRouter qmlRouter;
        QCOMPARE(qmlRouter.routers().size(), 427);
        QVERIFY(std::all_of(qmlRouter.routers().begin(), qmlRouter.routers().end(),
                            [](int v) { return v == 0; }));
        QVERIFY(qmlRouter.inputB().isEmpty());
        QCOMPARE(qmlRouter.lock().size(), 427);
        for (int i = 0; i < 427; ++i)
            QCOMPARE(qmlRouter.lock().at(i), i & 1);

        WvRouter managerRouter(2, nullptr);
        QCOMPARE(managerRouter.inputB().size(), 44);
        for (int i = 0; i < 44; ++i)
            QCOMPARE(managerRouter.inputB().at(i), i);
    }

    void routerOut_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("out");
        QTest::newRow("slot1 1") << int(R::KOUT_TYPE_SLOT1) << 1 << 259;
        QTest::newRow("insrtn ch 7") << int(R::KOUT_TYPE_INSRTN_CH) << 7 << 7;
        QTest::newRow("none") << int(R::KOUT_TYPE_NONE) << 1 << 0;
        QTest::newRow("usb 32") << int(R::KOUT_TYPE_USB) << 32 << 192;
        QTest::newRow("aoip 1") << int(R::KOUT_TYPE_AOIP) << 1 << 195;
        QTest::newRow("slot2 64") << int(R::KOUT_TYPE_SLOT2) << 64 << 386;
        QTest::newRow("analog 16") << int(R::KOUT_TYPE_ANAOUT) << 16 << 402;
        QTest::newRow("mix 1") << int(R::KOUT_TYPE_INSRTN_MIX) << 1 << 65;
        QTest::newRow("main 2") << int(R::KOUT_TYPE_INSRTN_MAIN) << 2 << 88;
        QTest::newRow("ch inp 40") << int(R::KOUT_TYPE_CH_INP) << 40 << 128;
        QTest::newRow("stin2 1") << int(R::KOUT_TYPE_STIN2LR_IN) << 1 << 155;
        QTest::newRow("tieline 24") << int(R::KOUT_TYPE_TIELINE) << 24 << 426;
        QTest::newRow("recorder 2") << int(R::KOUT_TYPE_RECORDER) << 2 << 160;
        QTest::newRow("no channel bound") << int(R::KOUT_TYPE_USB) << 40 << 200;
        QTest::newRow("negative type") << -1 << 1 << 0;
        QTest::newRow("type 99") << 99 << 1 << 0;
    }

    void routerOut()
    {
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(int, out);
        WvRouter r;
        QCOMPARE(r.routerOut(R::OutputType(type), channel), out);
    }

    void routerOutType_data()
    {
        QTest::addColumn<int>("out");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::newRow("1") << 1 << int(R::KOUT_TYPE_INSRTN_CH) << 1;
        QTest::newRow("50") << 50 << int(R::KOUT_TYPE_INSRTN_CH) << 50;
        QTest::newRow("64") << 64 << int(R::KOUT_TYPE_INSRTN_CH) << 64;
        QTest::newRow("65") << 65 << int(R::KOUT_TYPE_INSRTN_MIX) << 1;
        QTest::newRow("86") << 86 << int(R::KOUT_TYPE_INSRTN_MIX) << 22;
        QTest::newRow("87") << 87 << int(R::KOUT_TYPE_INSRTN_MAIN) << 1;
        QTest::newRow("89") << 89 << int(R::KOUT_TYPE_CH_INP) << 1;
        QTest::newRow("128") << 128 << int(R::KOUT_TYPE_CH_INP) << 40;
        QTest::newRow("129") << 129 << int(R::KOUT_TYPE_NONE) << 0;
        QTest::newRow("152") << 152 << int(R::KOUT_TYPE_NONE) << 0;
        QTest::newRow("154") << 154 << int(R::KOUT_TYPE_STIN1LR_IN) << 2;
        QTest::newRow("155") << 155 << int(R::KOUT_TYPE_STIN2LR_IN) << 1;
        QTest::newRow("157") << 157 << int(R::KOUT_TYPE_NONE) << 0;
        QTest::newRow("160") << 160 << int(R::KOUT_TYPE_RECORDER) << 2;
        QTest::newRow("161") << 161 << int(R::KOUT_TYPE_USB) << 1;
        QTest::newRow("193") << 193 << int(R::KOUT_TYPE_NONE) << 0;
        QTest::newRow("258") << 258 << int(R::KOUT_TYPE_AOIP) << 64;
        QTest::newRow("259") << 259 << int(R::KOUT_TYPE_SLOT1) << 1;
        QTest::newRow("323") << 323 << int(R::KOUT_TYPE_SLOT2) << 1;
        QTest::newRow("402") << 402 << int(R::KOUT_TYPE_ANAOUT) << 16;
        QTest::newRow("403") << 403 << int(R::KOUT_TYPE_TIELINE) << 1;
        QTest::newRow("426") << 426 << int(R::KOUT_TYPE_TIELINE) << 24;
        QTest::newRow("0") << 0 << int(R::KOUT_TYPE_NONE) << 0;
        QTest::newRow("427") << 427 << int(R::KOUT_TYPE_NONE) << 0;
        QTest::newRow("-5") << -5 << int(R::KOUT_TYPE_NONE) << 0;
    }

    void routerOutType()
    {
        QFETCH(int, out);
        QFETCH(int, type);
        QFETCH(int, channel);
        WvRouter r;
        QCOMPARE(int(r.routerOutType(out)), type);
        QCOMPARE(r.routerOutChannel(out), channel);
    }

    // Every output of a block decodes back to its own type and channel.
    void numberingRoundTrip()
    {
        WvRouter r;
        for (int t = R::KOUT_TYPE_USB; t <= R::KOUT_TYPE_RECORDER; ++t) {
            const auto type = R::OutputType(t);
            for (int ch = 1; ch <= r.routerOutNum(type); ++ch) {
                const int out = r.routerOut(type, ch);
                QCOMPARE(int(r.routerOutType(out)), t);
                QCOMPARE(r.routerOutChannel(out), ch);
            }
        }
    }

    // Outputs fed by one input: kinds in the asked order, channels ascending, at most max.
    void outputsFedBy_data()
    {
        QTest::addColumn<int>("in");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<int>("max");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> homeOrder = {R::KOUT_TYPE_ANAOUT, R::KOUT_TYPE_RECORDER, R::KOUT_TYPE_AOIP,
                                      R::KOUT_TYPE_SLOT1, R::KOUT_TYPE_SLOT2, R::KOUT_TYPE_USB};
        // Fixture: input 409 feeds USB 1 (161), Dante 2 (196), analog 3 (389), analog 1 (387), recorder 1 (159).
        QTest::newRow("kind order, then channel") << 409 << homeOrder << 4 << QList<int>{387, 389, 159, 196};
        QTest::newRow("all five") << 409 << homeOrder << 8 << QList<int>{387, 389, 159, 196, 161};
        QTest::newRow("only USB") << 409 << QList<int>{R::KOUT_TYPE_USB} << 4 << QList<int>{161};
        QTest::newRow("other input") << 300 << homeOrder << 4 << QList<int>{};
        // Unassigned outputs hold 0: input 0 must not match them.
        QTest::newRow("input 0 finds none") << 0 << homeOrder << 4 << QList<int>{};
        QTest::newRow("max 0") << 409 << homeOrder << 0 << QList<int>{};
    }

    void outputsFedBy()
    {
        QFETCH(int, in);
        QFETCH(QList<int>, kinds);
        QFETCH(int, max);
        QFETCH(QList<int>, expected);
        WvRouter r;
        for (int out : {161, 196, 389, 387, 159})
            r.setRouterQuiet(out, 409);
        QCOMPARE(r.outputsFedBy(in, kinds, max), expected);
    }

    void texts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("num");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortText");
        QTest::newRow("usb") << int(R::KOUT_TYPE_USB) << 32 << "USB OUT" << "US ";
        QTest::newRow("aoip") << int(R::KOUT_TYPE_AOIP) << 64 << "Dante" << "DA ";
        QTest::newRow("slot1") << int(R::KOUT_TYPE_SLOT1) << 64 << "SLOT1" << "S1 ";
        QTest::newRow("slot2") << int(R::KOUT_TYPE_SLOT2) << 64 << "SLOT2" << "S2 ";
        QTest::newRow("analog") << int(R::KOUT_TYPE_ANAOUT) << 16 << "ANALOG" << "AN ";
        QTest::newRow("ch inp") << int(R::KOUT_TYPE_CH_INP) << 40 << "DEBUG_C" << "DEBUG_D";
        QTest::newRow("tieline") << int(R::KOUT_TYPE_TIELINE) << 24 << "DEBUG_C" << "DEBUG_D";
        QTest::newRow("recorder") << int(R::KOUT_TYPE_RECORDER) << 2 << "RECORDER" << "RE ";
        QTest::newRow("none") << int(R::KOUT_TYPE_NONE) << 0 << "" << "";
        QTest::newRow("20") << 20 << 0 << "DEBUG_C" << "DEBUG_D";
        QTest::newRow("-1") << -1 << 0 << "DEBUG_C" << "DEBUG_D";
    }

    void texts()
    {
        QFETCH(int, type);
        QFETCH(int, num);
        QFETCH(QString, text);
        QFETCH(QString, shortText);
        WvRouter r;
        QCOMPARE(r.routerOutNum(R::OutputType(type)), num);
        QCOMPARE(r.routerOutTypeStr(R::OutputType(type)), text);
        QCOMPARE(r.routerOutTypeShortStr(R::OutputType(type)), shortText);
    }

    void chids_data()
    {
        QTest::addColumn<bool>("fromOut");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("chid");
        QTest::newRow("out 89") << true << 89 << 0;
        QTest::newRow("out 128") << true << 128 << 39;
        QTest::newRow("out 153") << true << 153 << 3840;
        QTest::newRow("out 156") << true << 156 << 3843;
        QTest::newRow("out 157") << true << 157 << 65535;
        QTest::newRow("out 88") << true << 88 << 65535;
        QTest::newRow("out -1") << true << -1 << 65535;
        QTest::newRow("in 25") << false << 25 << 256;
        QTest::newRow("in 28") << false << 28 << 257;
        QTest::newRow("in 257") << false << 257 << 0;
        QTest::newRow("in 296") << false << 296 << 39;
        QTest::newRow("in 300") << false << 300 << 65535;
        QTest::newRow("in 321") << false << 321 << 768;
        QTest::newRow("in 342") << false << 342 << 789;
        QTest::newRow("in 344") << false << 344 << 1024;
        QTest::newRow("in 345") << false << 345 << 0;
        QTest::newRow("in 384") << false << 384 << 39;
        QTest::newRow("in 409") << false << 409 << 768;
        QTest::newRow("in 430") << false << 430 << 789;
        QTest::newRow("in 431") << false << 431 << 1024;
        QTest::newRow("in 433") << false << 433 << 65535;
        QTest::newRow("in 0") << false << 0 << 65535;
    }

    void chids()
    {
        QFETCH(bool, fromOut);
        QFETCH(int, number);
        QFETCH(int, chid);
        WvRouter r;
        QCOMPARE(fromOut ? r.getChidFromRouterOut(number) : r.getChidFromRouterIn(number), chid);
    }

    void tableOperations()
    {
        WvRouter r(1, nullptr);
        QSignalSpy routers(&r, &WvRouter::routersChanged);
        QSignalSpy inputB(&r, &WvRouter::inputBChanged);
        QSignalSpy lock(&r, &WvRouter::lockChanged);

        QCOMPARE(r.setRouter(426, 17), 0);
        QCOMPARE(r.routerIn(426), 17);
        QCOMPARE(routers.size(), 1);
        QCOMPARE(routers.takeFirst().at(0).value<QList<int>>(), r.routers());
        QCOMPARE(r.setRouter(426, 17), 0);
        QCOMPARE(routers.size(), 0);

        QCOMPARE(r.setRouterQuiet(5, 99), 0);
        QCOMPARE(r.routerIn(5), 99);
        QCOMPARE(routers.size(), 0);

        QCOMPARE(r.setInputB(43, 7), 0);
        QCOMPARE(r.setInputB(43, 7), 0);
        QCOMPARE(inputB.size(), 1);
        QCOMPARE(r.inputB().at(43), 7);

        // Lock always signals, also with the held value.
        QCOMPARE(r.setLock(1, 1), 0);
        QCOMPARE(r.setLock(1, 1), 0);
        QCOMPARE(lock.size(), 2);

        // Outside the lists: -1 and nothing touched, negative indexes included.
        const QList<int> routersBefore = r.routers();
        const QList<int> inputBBefore = r.inputB();
        const QList<int> lockBefore = r.lock();
        for (int bad : {427, 1000, -1, -427, INT_MIN}) {
            QCOMPARE(r.setRouter(bad, 1), -1);
            QCOMPARE(r.setRouterQuiet(bad, 1), -1);
            QCOMPARE(r.setLock(bad, 0), -1);
            QCOMPARE(r.routerIn(bad), -1);
        }
        for (int bad : {44, -1, INT_MAX})
            QCOMPARE(r.setInputB(bad, 1), -1);
        QCOMPARE(r.routers(), routersBefore);
        QCOMPARE(r.inputB(), inputBBefore);
        QCOMPARE(r.lock(), lockBefore);
        QCOMPARE(routers.size() + inputB.size(), 1);
        QCOMPARE(lock.size(), 2);

        // The QML instance has no input B entries.
        WvRouter empty;
        QCOMPARE(empty.setInputB(0, 1), -1);
    }

    void initializingScreenSilencesRouters()
    {
        WvRouter r;
        QSignalSpy routers(&r, &WvRouter::routersChanged);
        WvDataManagerFlags::initializingScreen = true;
        QCOMPARE(r.setRouter(10, 3), 0);
        WvDataManagerFlags::initializingScreen = false;
        QCOMPARE(r.routerIn(10), 3);
        QCOMPARE(routers.size(), 0);
        QCOMPARE(r.setRouter(10, 4), 0);
        QCOMPARE(routers.size(), 1);
    }

    void routerAssigned()
    {
        WvRouter r;
        QVERIFY(!r.routerAssigned(R::KOUT_TYPE_ANAOUT, 400));
        r.setRouterQuiet(402, 400);
        QVERIFY(r.routerAssigned(R::KOUT_TYPE_ANAOUT, 400));
        QVERIFY(!r.routerAssigned(R::KOUT_TYPE_TIELINE, 400));
        r.setRouterQuiet(426, 401);
        QVERIFY(r.routerAssigned(R::KOUT_TYPE_TIELINE, 401));
        QVERIFY(!r.routerAssigned(R::KOUT_TYPE_NONE, 0));
        QVERIFY(!r.routerAssigned(R::OutputType(-3), 0));
    }

    // The label port of a bus follows its router output.
    void labelPort_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("oldIn");
        QTest::addColumn<int>("newIn");
        QTest::addColumn<int>("checkedChid");
        QTest::addColumn<int>("expected");
        // MIX 3 (411, chid 770) and MIX 4 (412, chid 771) linked; the pair's label in MIX 3.
        QTest::newRow("linked R -> L keeps") << true << 412 << 411 << 770 << 200;
        QTest::newRow("linked R -> other clears") << true << 412 << 5 << 770 << 65535;
        QTest::newRow("linked L -> R keeps") << true << 411 << 412 << 770 << 200;
        QTest::newRow("linked L -> other clears") << true << 411 << 413 << 770 << 65535;
        QTest::newRow("unlinked L -> next clears") << false << 411 << 412 << 770 << 65535;
        QTest::newRow("main L -> R keeps") << false << 431 << 432 << 1024 << 200;
        QTest::newRow("main -> other clears") << false << 432 << 1 << 1024 << 65535;
        QTest::newRow("other source untouched") << false << 5 << 6 << 770 << 200;
    }

    void labelPort()
    {
        QFETCH(bool, linked);
        QFETCH(int, oldIn);
        QFETCH(int, newIn);
        QFETCH(int, checkedChid);
        QFETCH(int, expected);

        QObject owner;
        auto* pool = new WvResourcePool(&owner);
        auto* r = new WvRouter(1, &owner);
        WvModule* mix3 = pool->moduleByChid(770);
        WvModule* mix4 = pool->moduleByChid(771);
        mix3->setParam(D::KDID_Link, linked ? 1 : 0);
        mix4->setParam(D::KDID_LinkedWithPrev, linked ? 1 : 0);
        mix3->setParam(D::KDID_SelectPortForLabel, 200);
        pool->moduleByChid(1024)->setParam(D::KDID_SelectPortForLabel, 200);

        r->setRouterQuiet(200, oldIn);
        QCOMPARE(r->setRouter(200, newIn), 0);
        QCOMPARE(pool->moduleByChid(checkedChid)->param(D::KDID_SelectPortForLabel), expected);
        // A label port on another output is never touched.
        if (checkedChid != 1024)
            QCOMPARE(pool->moduleByChid(1024)->param(D::KDID_SelectPortForLabel), 200);
    }

    void labelPortNotCheckedForHeldValue()
    {
        QObject owner;
        auto* pool = new WvResourcePool(&owner);
        auto* r = new WvRouter(1, &owner);
        WvModule* main = pool->moduleByChid(1024);
        main->setParam(D::KDID_SelectPortForLabel, 300);
        r->setRouterQuiet(300, 431);
        QCOMPARE(r->setRouter(300, 431), 0);
        QCOMPARE(main->param(D::KDID_SelectPortForLabel), 300);
        // Quiet writes skip the check.
        QCOMPARE(r->setRouterQuiet(300, 1), 0);
        QCOMPARE(main->param(D::KDID_SelectPortForLabel), 300);
    }

    void qmlType()
    {
        qmlRegisterType<WvRouter>("WvRouter", 1, 0, "ROUTER");
        QQmlEngine engine;
        QQmlComponent c(&engine);
        c.setData("import QtQml\nimport WvRouter 1.0\nROUTER {\n"
                  "  property int slot: routerOut(ROUTER.KOUT_TYPE_SLOT1, 1)\n"
                  "  property string usb: routerOutTypeStr(ROUTER.KOUT_TYPE_USB)\n}\n",
                  QUrl());
        QScopedPointer<QObject> obj(c.create());
        QVERIFY2(obj, qPrintable(c.errorString()));
        QCOMPARE(obj->property("slot").toInt(), 259);
        QCOMPARE(obj->property("usb").toString(), QStringLiteral("USB OUT"));
        QCOMPARE(obj->property("routers").value<QList<int>>().size(), 427);
    }
};

AURIVOX_TEST_MAIN(TstWvRouter)
#include "tst_wvrouter.moc"
