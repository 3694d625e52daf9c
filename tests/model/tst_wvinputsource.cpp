#include "did/wvdataset.h"
#include "model/wvinputsource.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

using IS = WvInputSource;

class TstWvInputSource : public QObject
{
    Q_OBJECT

private:
    static WvDataSet* setOf(const WvInputSource& src) { return qobject_cast<WvDataSet*>(src.data()); }

private slots:
    void numbering_data()
    {
        QTest::addColumn<int>("routerIn");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::newRow("none") << 0 << int(IS::KTYPE_NONE) << 0;
        QTest::newRow("analog 1") << 1 << int(IS::KTYPE_ML) << 1;
        QTest::newRow("analog 24") << 24 << int(IS::KTYPE_ML) << 24;
        QTest::newRow("st in 1L") << 25 << int(IS::KTYPE_ST_IN) << 1;
        QTest::newRow("player R") << 30 << int(IS::KTYPE_MEMORY_PLAYER) << 2;
        QTest::newRow("bluetooth R") << 32 << int(IS::KTYPE_BLUETOOTH) << 2;
        QTest::newRow("usb 1") << 33 << int(IS::KTYPE_USB) << 1;
        QTest::newRow("dante 64") << 128 << int(IS::KTYPE_AOIP) << 64;
        QTest::newRow("slot1 1") << 129 << int(IS::KTYPE_SLOT1) << 1;
        QTest::newRow("slot2 64") << 256 << int(IS::KTYPE_SLOT2) << 64;
        QTest::newRow("ins send ch 1") << 257 << int(IS::KTYPE_INSSEND_CH) << 1;
        QTest::newRow("ins send gap 300") << 300 << int(IS::KTYPE_INSSEND_CH) << 44;
        QTest::newRow("ins send gap 310") << 310 << int(IS::KTYPE_INSSEND_MIX) << 54;
        QTest::newRow("ins send mix 1") << 321 << int(IS::KTYPE_INSSEND_MIX) << 1;
        QTest::newRow("ins send main R") << 344 << int(IS::KTYPE_INSSEND_MAIN) << 2;
        QTest::newRow("direct out 1") << 345 << int(IS::KTYPE_DIRECT_OUT) << 1;
        QTest::newRow("direct out gap 400") << 400 << int(IS::KTYPE_MIX) << 56;
        QTest::newRow("mix 1") << 409 << int(IS::KTYPE_MIX) << 1;
        QTest::newRow("main L") << 431 << int(IS::KTYPE_MAIN) << 1;
        QTest::newRow("solo R") << 434 << int(IS::KTYPE_SOLO) << 2;
        QTest::newRow("monitor 1 L") << 435 << int(IS::KTYPE_MONITOR1) << 1;
        QTest::newRow("mon 1 dir R") << 438 << int(IS::KTYPE_MONITOR1_DIROUT) << 2;
        QTest::newRow("monitor 2 L") << 439 << int(IS::KTYPE_MONITOR2) << 1;
        QTest::newRow("mon 2 dir R") << 442 << int(IS::KTYPE_MONITOR2_DIROUT) << 2;
        QTest::newRow("talkback ext R") << 444 << int(IS::KTYPE_TALKBACK_EXT) << 2;
        QTest::newRow("talkback mic") << 445 << int(IS::KTYPE_TALKBACK) << 1;
        QTest::newRow("talkback 2 ext") << 446 << int(IS::KTYPE_TALKBACK2_EXT) << 1;
        QTest::newRow("tie line 24") << 470 << int(IS::KTYPE_TIELINE) << 24;
        QTest::newRow("above range") << 471 << int(IS::KTYPE_NONE) << 0;
        QTest::newRow("negative") << -7 << int(IS::KTYPE_ML) << -7;
    }
    void numbering()
    {
        QFETCH(int, routerIn);
        QFETCH(int, type);
        QFETCH(int, number);
        QCOMPARE(IS::getType(routerIn), type);
        QCOMPARE(IS::getNumber(routerIn), number);
        QCOMPARE(IS::isNoAssign(routerIn), routerIn == 0);
    }

    // Every router input a console uses comes back from its kind and number.
    void roundTrip()
    {
        for (int n = 1; n <= 470; ++n) {
            if ((n >= 297 && n <= 320) || (n >= 385 && n <= 408))
                continue;
            const int back = IS::getRouterIn(IS::Type(IS::getType(n)), IS::getNumber(n));
            QVERIFY2(back == n, qPrintable(QStringLiteral("%1 -> %2").arg(n).arg(back)));
        }
    }

    void routerIn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("routerIn");
        QTest::newRow("mix 1") << int(IS::KTYPE_MIX) << 1 << 409;
        QTest::newRow("talkback any number") << int(IS::KTYPE_TALKBACK) << 7 << 445;
        QTest::newRow("bluetooth 2") << int(IS::KTYPE_BLUETOOTH) << 2 << 32;
        QTest::newRow("none") << int(IS::KTYPE_NONE) << 5 << 0;
        QTest::newRow("past the enum") << 24 << 1 << 0;
        QTest::newRow("negative type") << -1 << 1 << 0;
        QTest::newRow("unbounded number") << int(IS::KTYPE_USB) << 100 << 132;
        QTest::newRow("huge number wraps") << int(IS::KTYPE_TIELINE) << INT_MAX << int(uint(446) + uint(INT_MAX));
    }
    void routerIn()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, routerIn);
        QCOMPARE(IS::getRouterIn(IS::Type(type), number), routerIn);
    }

    void typeStr()
    {
        const char* texts[] = {"", "ANALOG", "ST IN", "PLAYER", "USB IN", "Dante", "SLOT1", "SLOT2",
                               "Bluetooth", "INS SEND", "INS SEND", "INS SEND", "DIRECT OUT", "MIX", "MAIN",
                               "SOLO", "MONITOR 1", "MON 1 Direct Out", "MONITOR 2", "MON 2 Direct Out",
                               "TALKBACK EXT", "TALKBACK", "RtnTB EXT", "PORT TO PORT"};
        for (int t = 0; t < 24; ++t)
            QCOMPARE(IS::getTypeStr(IS::Type(t)), QString::fromLatin1(texts[t]));
        QCOMPARE(IS::getTypeStr(IS::Type(24)), QString());
        QCOMPARE(IS::getTypeStr(IS::Type(-1)), QString());
    }

    void construction()
    {
        WvInputSource src;
        WvDataSet* set = setOf(src);
        QVERIFY(set);
        QCOMPARE(set->parent(), &src);
        QCOMPARE(src.routerIn(), 0);
        QVERIFY(!src.instValid());
        QCOMPARE(set->value(WvDid::KDID_AnalogGain), 0);
        const int gain = set->value(WvDid::KDID_PreAmpGain);
        QVERIFY(gain >= 12 && gain <= 61);
        for (auto did : {WvDid::KDID_PhantomSw, WvDid::KDID_InstSw, WvDid::KDID_PAD_ON_OFF}) {
            QVERIFY(set->hasValue(did));
            QVERIFY(set->value(did) == 0 || set->value(did) == 1);
        }
    }

    void assign_data()
    {
        QTest::addColumn<int>("routerIn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("none") << 0 << "" << 0 << 0 << 0;
        QTest::newRow("analog 5") << 5 << "ANALOG 5" << 1 << 1 << 5;
        QTest::newRow("analog 24") << 24 << "ANALOG 24" << 1 << 1 << 24;
        QTest::newRow("st in 1L") << 25 << "ST IN 1L" << 0 << 2 << 1;
        QTest::newRow("st in 2R") << 28 << "ST IN 2R" << 0 << 2 << 4;
        QTest::newRow("player L") << 29 << "PLAYER L" << 0 << 3 << 1;
        QTest::newRow("player R") << 30 << "PLAYER R" << 0 << 3 << 2;
        QTest::newRow("bluetooth") << 31 << "Bluetooth" << 0 << 8 << 1;
        QTest::newRow("usb 8") << 40 << "USB 8" << 0 << 4 << 8;
        QTest::newRow("dante 36") << 100 << "Dante 36" << 0 << 5 << 36;
        QTest::newRow("slot1 22") << 150 << "SLOT1 22" << 0 << 6 << 22;
        QTest::newRow("slot2 64") << 256 << "SLOT2 64" << 0 << 7 << 64;
        QTest::newRow("talkback mic") << 445 << "TBMic" << 0 << 21 << 1;
    }
    void assign()
    {
        QFETCH(int, routerIn);
        QFETCH(QString, name);
        QFETCH(int, analog);
        QFETCH(int, kind);
        QFETCH(int, number);
        WvInputSource src;
        QSignalSpy routerSpy(&src, &WvInputSource::routerInChanged);
        QSignalSpy dataSpy(&src, &WvInputSource::dataChanged);
        src.assignRouterIn(routerIn);
        WvDataSet* set = setOf(src);
        QCOMPARE(src.routerIn(), routerIn);
        QCOMPARE(set->string(WvDid::KDID_InputSource), name);
        QCOMPARE(set->value(WvDid::KDID_AnalogGain), analog);
        QCOMPARE(set->value(WvDid::KDID_InputSourceType), kind);
        QCOMPARE(set->value(WvDid::KDID_InputSourceNumber), number);
        QCOMPARE(routerSpy.count(), 0);
        QCOMPARE(dataSpy.count(), 0);
    }

    void properties()
    {
        WvInputSource src;
        QSignalSpy routerSpy(&src, &WvInputSource::routerInChanged);
        QSignalSpy instSpy(&src, &WvInputSource::instValidChanged);
        QSignalSpy dataSpy(&src, &WvInputSource::dataChanged);
        for (int i = 0; i < 2; ++i) {
            src.setProperty("routerIn", 12);
            src.setProperty("instValid", true);
        }
        QCOMPARE(routerSpy.count(), 1);
        QCOMPARE(instSpy.count(), 1);

        // A foreign set is used but not owned; operations on a non-set object do nothing.
        WvDataSet other;
        src.setData(&other);
        src.setData(&other);
        QCOMPARE(dataSpy.count(), 1);
        QCOMPARE(other.parent(), nullptr);
        QObject plain;
        src.setData(&plain);
        src.setParam(WvDid::KDID_PhantomSw, 1);
        src.compensateGainForPad(false, true);
        src.assignRouterIn(3);
        QCOMPARE(dataSpy.count(), 2);
    }

    void signalOrder()
    {
        const QMetaObject& mo = WvInputSource::staticMetaObject;
        QCOMPARE(mo.method(mo.methodOffset()).name(), QByteArray("dataChanged"));
        QCOMPARE(mo.method(mo.methodOffset() + 1).name(), QByteArray("routerInChanged"));
        QCOMPARE(mo.method(mo.methodOffset() + 2).name(), QByteArray("instValidChanged"));
    }

    void setParamAlwaysSignals()
    {
        WvInputSource src;
        QSignalSpy spy(&src, &WvInputSource::dataChanged);
        src.setParam(WvDid::KDID_PhantomSw, 1);
        src.setParam(WvDid::KDID_PhantomSw, 1);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(setOf(src)->value(WvDid::KDID_PhantomSw), 1);
        QCOMPARE(spy.at(0).at(0).value<QObject*>(), src.data());
    }

    void padCompensation_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<bool>("oldPad");
        QTest::addColumn<bool>("newPad");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("emits");
        QTest::newRow("pad on, clamped") << 60 << false << true << 66 << 1;
        QTest::newRow("pad on") << 30 << false << true << 50 << 1;
        QTest::newRow("pad off, clamped") << 20 << true << false << 12 << 1;
        QTest::newRow("pad off") << 50 << true << false << 30 << 1;
        QTest::newRow("stays off") << 30 << false << false << 30 << 0;
        QTest::newRow("stays on") << 30 << true << true << 30 << 0;
    }
    void padCompensation()
    {
        QFETCH(int, gain);
        QFETCH(bool, oldPad);
        QFETCH(bool, newPad);
        QFETCH(int, result);
        QFETCH(int, emits);
        WvInputSource src;
        setOf(src)->setValue(WvDid::KDID_PreAmpGain, gain);
        QSignalSpy spy(&src, &WvInputSource::dataChanged);
        src.compensateGainForPad(oldPad, newPad);
        QCOMPARE(setOf(src)->value(WvDid::KDID_PreAmpGain), result);
        QCOMPARE(spy.count(), emits);
    }

    void bankIndex()
    {
        WvInputSource src;
        src.assignRouterIn(3);
        QCOMPARE(src.preAmpBankIndex(), quint16(2));
        src.assignRouterIn(0);
        QCOMPARE(src.preAmpBankIndex(), quint16(65535));
        src.assignRouterIn(445);
        QCOMPARE(src.preAmpBankIndex(), quint16(0));
    }
};

AURIVOX_TEST_MAIN(TstWvInputSource)
#include "tst_wvinputsource.moc"
