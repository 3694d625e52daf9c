// Module colours of the console-screen host: a first synchronisation with the
// simulator announces each module's changes once, the host then shows the
// console's colours, and one later colour change reaches the host once.
#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "app/processobjects.h"
#include "app/wvfont.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvmodule.h"
#include "qmlwarningguard.h"
#include "sim/zhardsim.h"
#include "view/wvviewmanager.h"

namespace {
const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
Window {
    width: 800
    height: 480
    property real g_pt: 1
    property real g_home_pt: 1
    property real g_left_width: 0
    property bool g_f_fulldisplay_mode: false
    Loader {
        objectName: "gamen_loader"
        width: 800
        height: 480
        source: "qrc:/qml/WvMain.qml"
    }
}
)";

const char* const kColours[] = {"uiColorOff",    "uiColorOffGray", "uiColorBlue",   "uiColorSkyBlue",
                                "uiColorGreen",  "uiColorLightGreen", "uiColorYellow", "uiColorOrange",
                                "uiColorRed",    "uiColorPink",    "uiColorViolet", "uiColorWhite"};

struct Shown {
    int chid;
    QByteArray property;
};

// Every host property that shows a module colour.
QList<Shown> shownColours()
{
    QList<Shown> list;
    for (int i = 0; i < 22; ++i)
        list.append({WvChannels::KCHID_MIX01 + i, "mix" + QByteArray::number(i + 1) + "ModuleColor"});
    for (int i = 0; i < 4; ++i)
        list.append({WvChannels::KCHID_FXRTN1 + i, "fx" + QByteArray::number(i + 1) + "ModuleColor"});
    list.append({WvChannels::KCHID_MainLR, "mainModuleColor"});
    return list;
}

quint32 colourAddress(int chid)
{
    return quint32(WvDid::KDID_ChColor) << 16 | quint32(chid);
}

// The data manager with the host loaded over it; the window's 50 ms tick drives the simulator.
struct Host {
    explicit Host(int numScreens)
    {
        if (!g_hardsim)
            g_hardsim = new ZHardSim(qApp);
        manager = std::make_unique<WvDataManager>(numScreens, nullptr);
        manager->ulx_mainBooted();
        QQmlContext* ctx = engine.rootContext();
        ctx->setContextProperty(QStringLiteral("manager"), manager.get());
        ctx->setContextProperty(QStringLiteral("viewManager"), manager->viewManager());
        ctx->setContextProperty(QStringLiteral("isDebugMode"), false);
        for (const char* c : kColours)
            ctx->setContextProperty(QString::fromLatin1(c), QColor(Qt::gray));
        QQmlComponent component(&engine);
        component.setData(kWindow, QUrl(QStringLiteral("qrc:/tests/window.qml")));
        root.reset(component.create());
        if (!root)
            qWarning() << component.errors();
        wvmain = root ? root->findChild<QObject*>(QStringLiteral("wvmain")) : nullptr;
        QObject::connect(&tick, &QTimer::timeout, manager.get(), &WvDataManager::uiTimer_50msec_tick);
        tick.start(5);
    }
    ~Host()
    {
        tick.stop();
        root.reset();
    }

    void startOffline(int numScreens)
    {
        manager->ulx_changeModel(numScreens, true, QString(), QString(), false);
    }
    int shown(const QByteArray& property) const { return wvmain->property(property.constData()).toInt(); }
    // A colour record from the console, through the inbound road.
    void consoleSetsColour(int chid, int colour)
    {
        manager->receiveDid(colourAddress(chid), colour);
    }

    QTimer tick;
    std::unique_ptr<WvDataManager> manager;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QObject* wvmain = nullptr;
};
} // namespace

class TestModuleColours : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qmlRegisterType<WvFont>("WvFont", 1, 0, "WvFont");
    }

    void firstSynchronisationShowsTheConsoleColours()
    {
        DebugLines quiet;
        Host host(3);
        QVERIFY(host.wvmain);
        WvModule* mix1 = host.manager->moduleByChid(WvChannels::KCHID_MIX01);
        QSignalSpy mix1Changes(mix1, &WvModule::moduleChanged);

        host.startOffline(3);
        QVERIFY(WvModule::batchOpen());
        QTRY_VERIFY_WITH_TIMEOUT(host.manager->initialized(), 30000);
        QVERIFY(!WvModule::batchOpen());
        // The many records of MIX 1 (colour, GEQ bands, sends...) came as one announcement.
        QCOMPARE(mix1Changes.size(), 1);

        QVERIFY(g_didbank);
        for (const Shown& s : shownColours()) {
            qint32 console = -1;
            QVERIFY(g_didbank->value(colourAddress(s.chid), console));
            QCOMPARE(host.shown(s.property), int(console));
            QCOMPARE(host.manager->moduleByChid(s.chid)->chColor(), int(console));
        }

        // One console change afterwards reaches the host at once, exactly once.
        for (const Shown& s : {shownColours().at(4), shownColours().last()}) {
            const int next = (host.shown(s.property) + 3) % 11;
            QSignalSpy changes(host.wvmain, QQmlProperty(host.wvmain, QString::fromLatin1(s.property))
                                                .property().notifySignal());
            host.consoleSetsColour(s.chid, next);
            QCOMPARE(changes.size(), 1);
            QCOMPARE(host.shown(s.property), next);
            // The same value again changes nothing.
            host.consoleSetsColour(s.chid, next);
            QCOMPARE(changes.size(), 1);
        }
    }

    // Changes that arrive before a connection ends mid-synchronisation are shown
    // when it ends; a manager that goes away mid-synchronisation leaves no batch open.
    void interruptedSynchronisationLeavesTheModelConsistent()
    {
        DebugLines quiet;
        {
            Host host(2);
            QVERIFY(host.wvmain);
            host.startOffline(2);
            QVERIFY(WvModule::batchOpen());
            QVERIFY(!host.manager->initialized());
            const int before = host.shown("mix2ModuleColor");
            const int next = (before + 5) % 11;
            QSignalSpy changes(host.wvmain, QQmlProperty(host.wvmain, QStringLiteral("mix2ModuleColor"))
                                                .property().notifySignal());
            host.consoleSetsColour(WvChannels::KCHID_MIX01 + 1, next);
            QCOMPARE(changes.size(), 0);

            host.manager->ulx_disconnect(false);
            QVERIFY(!WvModule::batchOpen());
            QCOMPARE(changes.size(), 1);
            QCOMPARE(host.shown("mix2ModuleColor"), next);
            for (const Shown& s : shownColours())
                QCOMPARE(host.shown(s.property), host.manager->moduleByChid(s.chid)->chColor());

            host.consoleSetsColour(WvChannels::KCHID_MIX01 + 1, (next + 1) % 11);
            QCOMPARE(changes.size(), 2);
            QCOMPARE(host.shown("mix2ModuleColor"), (next + 1) % 11);
        }
        {
            Host host(2);
            host.startOffline(2);
            host.consoleSetsColour(WvChannels::KCHID_FXRTN1, 4);
            QVERIFY(WvModule::batchOpen());
        }
        QVERIFY(!WvModule::batchOpen());
        WvModule loose;
        QSignalSpy announced(&loose, &WvModule::moduleChanged);
        loose.setParam(WvDid::KDID_ChColor, 6);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(loose.chColor(), 6);
    }
};

AURIVOX_TEST_MAIN(TestModuleColours)
#include "tst_modulecolours.moc"
