// Contrast and brightness steps: clamping, the one-byte writes (contrast with
// its wire offset, the 16-fader model's right display on the centre index),
// nothing sent when the value stays, and the ganged limit tests.
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "../link/linklogcapture.h"
#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "qmlwarningguard.h"
#include "sentcapture.h"
#include "settings/kvpreferencessetting.h"
#include "sim/zhardsim.h"

using Step = std::function<void(WvDataManager*)>;
using Limit = std::function<bool(WvDataManager*)>;
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Limit)

namespace {
// ch L/C/R contrast, then LCD, channel, LED and lamp brightness.
using Panel = QList<int>;

void setPanel(KvPreferencesSetting* p, const Panel& v)
{
    p->setChLContrast(v[0]);
    p->setChCContrast(v[1]);
    p->setChRContrast(v[2]);
    p->setLcdBrightness(v[3]);
    p->setChBrightness(v[4]);
    p->setLedBrightness(v[5]);
    p->setLampBrightness(v[6]);
}

Panel panel(const KvPreferencesSetting* p)
{
    return {p->chLContrast(), p->chCContrast(), p->chRContrast(), p->lcdBrightness(),
            p->chBrightness(), p->ledBrightness(), p->lampBrightness()};
}
} // namespace

class TstDataManagerPanel : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        g_hardsim = new ZHardSim(qApp);
        LinkLogCapture quiet;
        manager = new WvDataManager(3, nullptr);
        WvNetApplication::setAutoSubmitEnabled(false);
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete manager;
    }

    void steps_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<Panel>("before");
        QTest::addColumn<Step>("step");
        QTest::addColumn<Panel>("after");
        QTest::addColumn<QStringList>("sent");

        const Panel mid{30, 30, 30, 3, 3, 3, 3};
        QTest::newRow("left contrast clamps at 60")
            << 3 << Panel{58, 30, 30, 3, 3, 3, 3} << Step([](WvDataManager* m) { m->setChLContrast(5); })
            << Panel{60, 30, 30, 3, 3, 3, 3} << QStringList{"W f202:0000 9d"};
        QTest::newRow("left contrast at 60, +1") << 3 << Panel{60, 30, 30, 3, 3, 3, 3}
                                                 << Step([](WvDataManager* m) { m->setChLContrast(1); })
                                                 << Panel{60, 30, 30, 3, 3, 3, 3} << QStringList{};
        QTest::newRow("centre contrast down to 0") << 3 << mid << Step([](WvDataManager* m) { m->setChCContrast(-40); })
                                                   << Panel{30, 0, 30, 3, 3, 3, 3} << QStringList{"W f202:0001 61"};
        QTest::newRow("right contrast, three displays") << 3 << mid
                                                        << Step([](WvDataManager* m) { m->setChRContrast(1); })
                                                        << Panel{30, 30, 31, 3, 3, 3, 3} << QStringList{"W f202:0002 80"};
        QTest::newRow("right contrast, two displays") << 2 << mid
                                                      << Step([](WvDataManager* m) { m->setChRContrast(-1); })
                                                      << Panel{30, 30, 29, 3, 3, 3, 3} << QStringList{"W f202:0001 7e"};
        QTest::newRow("lcd brightness 0 - 1") << 3 << Panel{30, 30, 30, 0, 3, 3, 3}
                                              << Step([](WvDataManager* m) { m->setLcdBrightness(-1); })
                                              << Panel{30, 30, 30, 0, 3, 3, 3} << QStringList{};
        QTest::newRow("lcd brightness +1") << 3 << mid << Step([](WvDataManager* m) { m->setLcdBrightness(1); })
                                           << Panel{30, 30, 30, 4, 3, 3, 3} << QStringList{"W f201:0000 04"};
        QTest::newRow("channel brightness clamps at 7")
            << 3 << mid << Step([](WvDataManager* m) { m->setChBrightness(9); }) << Panel{30, 30, 30, 3, 7, 3, 3}
            << QStringList{"W f201:0001 07"};
        QTest::newRow("led brightness -2") << 3 << mid << Step([](WvDataManager* m) { m->setLedBrightness(-2); })
                                           << Panel{30, 30, 30, 3, 3, 1, 3} << QStringList{"W f201:0002 01"};
        QTest::newRow("lamp brightness +4") << 3 << mid << Step([](WvDataManager* m) { m->setLampBrightness(4); })
                                            << Panel{30, 30, 30, 3, 3, 3, 7} << QStringList{"W f201:0003 07"};
        QTest::newRow("lamp brightness at 7, +1") << 3 << Panel{30, 30, 30, 3, 3, 3, 7}
                                                  << Step([](WvDataManager* m) { m->setLampBrightness(1); })
                                                  << Panel{30, 30, 30, 3, 3, 3, 7} << QStringList{};
    }

    void steps()
    {
        QFETCH(int, screens);
        QFETCH(Panel, before);
        QFETCH(Step, step);
        QFETCH(Panel, after);
        QFETCH(QStringList, sent);

        manager->set_numScreens(screens);
        auto back = qScopeGuard([this] { manager->set_numScreens(3); });
        KvPreferencesSetting* prefs = manager->preferencesObject();
        QVERIFY(prefs);
        setPanel(prefs, before);
        SentCapture capture(manager);
        step(manager);
        QCOMPARE(panel(prefs), after);
        QCOMPARE(capture.traces(), sent);
    }

    void limits_data()
    {
        QTest::addColumn<Panel>("values");
        QTest::addColumn<Limit>("test");
        QTest::addColumn<bool>("reached");

        const Panel mid{30, 30, 30, 3, 3, 3, 3};
        const auto contrast = [](int d) { return Limit([d](WvDataManager* m) { return m->reachLimitContrastGang(d); }); };
        const auto gang = [](int d) { return Limit([d](WvDataManager* m) { return m->reachLimitBrightnessGang(d); }); };
        const auto lcdCh = [](int d) { return Limit([d](WvDataManager* m) { return m->reachLimitBrightnessLcdCh(d); }); };
        QTest::newRow("contrast free") << mid << contrast(1) << false;
        QTest::newRow("contrast right at 60, up") << Panel{30, 30, 60, 3, 3, 3, 3} << contrast(1) << true;
        QTest::newRow("contrast right at 60, down") << Panel{30, 30, 60, 3, 3, 3, 3} << contrast(-1) << false;
        QTest::newRow("contrast centre at 0, down") << Panel{30, 0, 30, 3, 3, 3, 3} << contrast(-1) << true;
        QTest::newRow("brightness free") << mid << gang(1) << false;
        QTest::newRow("brightness lamp alone at 7, up") << Panel{30, 30, 30, 3, 3, 3, 7} << gang(1) << true;
        QTest::newRow("brightness led at 0, down") << Panel{30, 30, 30, 3, 3, 0, 3} << gang(-1) << true;
        QTest::newRow("brightness led at 0, up") << Panel{30, 30, 30, 3, 3, 0, 3} << gang(1) << false;
        QTest::newRow("lcd/ch ignore the lamp") << Panel{30, 30, 30, 3, 3, 3, 7} << lcdCh(1) << false;
        QTest::newRow("lcd/ch channel at 7") << Panel{30, 30, 30, 3, 7, 3, 3} << lcdCh(1) << true;
        QTest::newRow("lcd/ch lcd at 0, down") << Panel{30, 30, 30, 0, 3, 3, 3} << lcdCh(-1) << true;
    }

    void limits()
    {
        QFETCH(Panel, values);
        QFETCH(Limit, test);
        QFETCH(bool, reached);
        setPanel(manager->preferencesObject(), values);
        QCOMPARE(test(manager), reached);
    }
};

AURIVOX_TEST_MAIN(TstDataManagerPanel)
#include "tst_datamanager_panel.moc"
