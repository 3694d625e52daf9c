// The real main window and connection screen, run in-process through the
// application's own start-up. Each case runs a scenario inside the event loop
// and then shuts the window down the way the shell does.
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHostAddress>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "app/bplog.h"
#include "app/processobjects.h"
#include "app/zsingleinstanceguard.h"
#include "app/startup.h"
#include "app/zdatasettings.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvblock.h"
#include "did/wvdataset.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "link/udpmachinelist.h"
#include "link/wvnetapplication.h"
#include "link/zpreconnect.h"
#include "sim/zhardsim.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "settings/wvkeyassign.h"
#include "settings/kvslotsetting.h"
#include "surface/wvfaderhandler.h"
#include "qmlwarningguard.h"
#include "testconsole.h"
#include "timermarker.h"

namespace {
// A wait scaled by AURIVOX_TIMEOUT_FACTOR as it scales the tests' time limits
// (the sanitizer run sets it).
int scaledWait(int ms)
{
    return ms * qMax(1, qEnvironmentVariableIntValue("AURIVOX_TIMEOUT_FACTOR"));
}
// Longest wait for a start or a page to build.
const int kStartWait = scaledWait(30000);
// Longest wait for a menu, popup or screen that loads on demand (Qt Test's own 5 s).
const int kShowWait = scaledWait(5000);
std::function<void()> scenario;
QStringList allLines;
QtMessageHandler chained = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    allLines.append(message);
    if (chained)
        chained(type, context, message);
}

void runScenario()
{
    if (!scenario)
        return;
    QTimer::singleShot(0, [] {
        std::function<void()> body = scenario;
        scenario = nullptr;
        body();
        // Shut down as the shell does when the last window closes.
        QObject* root = g_engine && !g_engine->rootObjects().isEmpty() ? g_engine->rootObjects().first() : nullptr;
        if (root)
            QMetaObject::invokeMethod(root, "g_func_terminating");
        else
            QCoreApplication::exit(1);
    });
}
Q_COREAPP_STARTUP_FUNCTION(runScenario)

int runWindow(std::function<void()> body)
{
    static char name[] = "tst_window";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    scenario = std::move(body);
    allLines.clear();
    chained = qInstallMessageHandler(collect);
    const int rc = runApplication(argc, argv);
    qInstallMessageHandler(chained);
    return rc;
}

QQuickWindow* window()
{
    if (!g_engine || g_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(g_engine->rootObjects().first());
}

// Finds an object by name through the object tree and the item tree.
QObject* find(const QString& name, QObject* from = nullptr)
{
    if (!from) {
        QQuickWindow* win = window();
        if (!win)
            return nullptr;
        if (QObject* hit = find(name, win->contentItem()))
            return hit;
        // Popups and other non-item children of the window.
        for (QObject* child : win->children()) {
            if (child != win->contentItem()) {
                if (QObject* hit = find(name, child))
                    return hit;
            }
        }
        return nullptr;
    }
    if (from->objectName() == name)
        return from;
    for (QObject* child : from->children()) {
        if (QObject* hit = find(name, child))
            return hit;
    }
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->parent() != from) {
                if (QObject* hit = find(name, child))
                    return hit;
            }
        }
    }
    return nullptr;
}

int countNamed(const QString& name, QObject* from)
{
    int n = from->objectName() == name ? 1 : 0;
    QSet<QObject*> seen;
    for (QObject* child : from->children()) {
        seen.insert(child);
        n += countNamed(name, child);
    }
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            if (!seen.contains(child))
                n += countNamed(name, child);
        }
    }
    return n;
}

QVariant prop(const char* name)
{
    return window()->property(name);
}

bool isShown(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    return item && item->isVisible();
}

QPointF centreOf(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void click(QObject* object)
{
    if (!qobject_cast<QQuickItem*>(object)) {
        qWarning("click: no item");
        return;
    }
    QTest::qWait(50); // let a newly shown item be polished and laid out
    const QPoint at = centreOf(object).toPoint();
    QTest::mouseMove(window(), at);
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at, 20);
}

// Types into a field after giving it the keyboard focus; returns what it holds.
QString typeInto(const QString& fieldName, const QString& keys)
{
    auto* field = qobject_cast<QQuickItem*>(find(fieldName));
    if (!field)
        return QStringLiteral("<no field>");
    field->setProperty("text", QString());
    field->forceActiveFocus();
    for (const QChar c : keys)
        QTest::keyClick(window(), c.toLatin1());
    return field->property("text").toString();
}

// Runs a JavaScript expression in the window's own scope (its ids and properties).
QVariant js(const QString& code)
{
    QQuickWindow* win = window();
    QQmlExpression expression(qmlContext(win), win, code);
    QVariant value = expression.evaluate();
    if (expression.hasError())
        return QStringLiteral("<error: %1>").arg(expression.error().toString());
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

// A property of a named object; invalid when there is no such object.
QVariant propOf(const QString& name, const char* property, QObject* from = nullptr)
{
    QObject* object = find(name, from);
    return object ? object->property(property) : QVariant();
}

// The data manager's surface commands seen so far, as "name code value".
QStringList hardsimCalls(const QString& name)
{
    QStringList calls;
    const QString head = QStringLiteral("hardsim \"%1\" ").arg(name);
    for (const QString& line : std::as_const(allLines)) {
        if (line.startsWith(head))
            calls.append(name + QLatin1Char(' ') + line.mid(head.size()));
    }
    return calls;
}

// The whole file, or empty when it can't be read.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
// The offline editor of `model` from the connection screen, once the simulator
// has answered the initial load. Callers check QTest::currentTestFailed().
void startOffline(const QString& model)
{
    click(find(model));
    QVERIFY(QTest::qWaitFor([] { return g_dataManager->property("initialized").toBool(); }, kStartWait));
    QTRY_VERIFY(!find(QStringLiteral("initializing_overlay")));
    QMetaObject::invokeMethod(g_dataManager.data(), "releaseDoubleBoot");
}

// Home page `index` of the main view's repeater, or null.
QObject* homePage(int index)
{
    QObject* repeater = find(QStringLiteral("mainViewRepeater"));
    QQuickItem* host = nullptr;
    if (repeater)
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, host), Q_ARG(int, index));
    return host ? find(QStringLiteral("mainview"), host) : nullptr;
}

// The bank's value of `did` at `index`; -1 when the bank has no such address.
int banked(int did, int index)
{
    qint32 v = -1;
    g_didbank->value(quint32(did) << 16 | quint32(index), v);
    return int(v);
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scalingFollowsTheWindowSize_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("yokonaga");
        QTest::addColumn<double>("homePt");
        QTest::addColumn<double>("leftWidth");
        QTest::addColumn<double>("bottomHeight");
        QTest::addColumn<double>("fullPt");
        QTest::newRow("design") << 1024 << 748 << false << 1.0 << 119.0 << 268.0 << 1.26;
        QTest::newRow("wide") << 1280 << 748 << true << 1.0 << 375.0 << 268.0 << 1.58;
        QTest::newRow("tall") << 1024 << 1000 << false << 1.0 << 119.0 << 520.0 << 1.26;
        QTest::newRow("full hd") << 1920 << 1080 << true << 1080.0 / 748 << 1920 - 905 * 1080.0 / 748
                                 << 1080 - 480 * 1080.0 / 748 << 2.29703;
        QTest::newRow("double") << 2048 << 1496 << false << 2.0 << 238.0 << 536.0 << 2.52;
        QTest::newRow("vertical unit smaller") << 1400 << 748 << true << 1.0 << 495.0 << 268.0
                                               << (748.0 - 48) / 440;
        QTest::newRow("minimum") << 716 << 523 << true << 523.0 / 748 << 716 - 905 * 523.0 / 748
                                 << 523 - 480 * 523.0 / 748
                                 << std::min((523 - 48 * 523.0 / 748) / 440, (716 - 16 * 523.0 / 748) / 800);
    }

    void scalingFollowsTheWindowSize()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, yokonaga);
        QFETCH(double, homePt);
        QFETCH(double, leftWidth);
        QFETCH(double, bottomHeight);
        QFETCH(double, fullPt);
        runWindow([=] {
            QQuickWindow* win = window();
            QVERIFY(win);
            QCOMPARE(win->title(), QStringLiteral("Vantrel Aurivox Control"));
            QCOMPARE(win->size(), QSize(1024, 748));
            QCOMPARE(win->minimumSize(), QSize(716, 523));
            win->resize(w, h);
            // The bindings follow once the window has announced its new size.
            QTRY_COMPARE(prop("g_width").toInt(), w);
            QTRY_COMPARE(prop("g_height").toInt(), h);
            QVERIFY2(prop("g_f_yokonaga").toBool() == yokonaga,
                     qPrintable(QStringLiteral("%1x%2 area %3").arg(prop("width").toString(), prop("height").toString(),
                                                                   prop("g_area_height").toString())));
            QVERIFY(qAbs(prop("g_home_pt").toDouble() - homePt) < 1e-4);
            QVERIFY(qAbs(prop("g_pt").toDouble() - homePt) < 1e-4);
            QVERIFY2(qAbs(prop("g_left_width").toDouble() - leftWidth) < 1e-2,
                     qPrintable(prop("g_left_width").toString()));
            QVERIFY(qAbs(prop("g_bottom_height").toDouble() - bottomHeight) < 1e-2);
            QVERIFY(win->setProperty("g_f_fulldisplay_mode", true));
            QVERIFY2(qAbs(prop("g_pt").toDouble() - fullPt) < 1e-4, qPrintable(prop("g_pt").toString()));
            QCOMPARE(win->color(), QColor("black"));
            // The area geometry keeps the normal unit in full display.
            QVERIFY(qAbs(prop("g_left_width").toDouble() - leftWidth) < 1e-2);
            QVERIFY(win->setProperty("g_f_fulldisplay_mode", false));
            QCOMPARE(win->color(), QColor("#2c2c2c"));
        });
    }

    // Every image source and component URL resolved through the engine's file
    // selector costs a dozen file-system checks, on each screen switch; the
    // resources have no selector folders, so the running window has none.
    void urlsResolveWithoutAnInterceptor()
    {
        runWindow([] {
            QVERIFY(window());
            QVERIFY(g_engine->urlInterceptors().isEmpty());
            const QUrl picture(QStringLiteral("qrc:/images/Edit/Overview/sends.png"));
            QCOMPARE(g_engine->rootContext()->resolvedUrl(picture), picture);
        });
    }

    void designSizeKeyWidthsAndFullDisplayPosition()
    {
        runWindow([] {
            QCOMPARE(prop("g_home_pt").toDouble(), 1.0);
            QCOMPARE(prop("g_left_width").toDouble(), 119.0);
            QCOMPARE(prop("g_left_3rds").toDouble(), 38.0);
            QCOMPARE(prop("g_left_half").toDouble(), 58.0);
            QVERIFY(qAbs(prop("g_left_faderlayer_button_height").toDouble() - 48.3846) < 1e-3);
            QVERIFY(qAbs(prop("g_left_userkey_button_height").toDouble() - 52.3846) < 1e-3);
            QCOMPARE(prop("_fontFamilyName").toString(), QStringLiteral("Noto Sans"));
            QCOMPARE(prop("_condFontStyleName").toString(), QStringLiteral("Condensed Bold"));
            QCOMPARE(prop("_extCondFontStyleName").toString(), QStringLiteral("ExtraCondensed Bold"));
            auto* gamen = qobject_cast<QQuickItem*>(find(QStringLiteral("gamen_loader")));
            QVERIFY(gamen);
            QCOMPARE(gamen->x(), 119.0);
            window()->setProperty("g_f_fulldisplay_mode", true);
            QVERIFY(qAbs(gamen->x() - 8.0) < 1e-6);
            QVERIFY(qAbs(gamen->y() - 86.72) < 1e-6);
        });
    }

    void keyLockFlags_data()
    {
        QTest::addColumn<QVariantList>("keyLock");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("faders");
        QTest::addColumn<bool>("userKeys");
        QVariantList none;
        for (int i = 0; i < 17; ++i)
            none.append(false);
        QVariantList notSelected = none;
        notSelected[6] = true;
        notSelected[10] = true;
        QVariantList systemAll = none;
        systemAll[0] = true;
        QVariantList fadersOnly = none;
        fadersOnly[1] = true;
        fadersOnly[6] = true;
        QTest::newRow("nothing") << none << false << false << false << false;
        QTest::newRow("items without the switch") << notSelected << false << false << false << false;
        QTest::newRow("system all") << systemAll << true << false << true << true;
        QTest::newRow("faders selected") << fadersOnly << false << true << true << false;
    }

    void keyLockFlags()
    {
        QFETCH(QVariantList, keyLock);
        QFETCH(bool, all);
        QFETCH(bool, selected);
        QFETCH(bool, faders);
        QFETCH(bool, userKeys);
        runWindow([=] {
            window()->setProperty("g_f_masterfader_kbinput", true);
            QVERIFY(window()->setProperty("g_keylock", QVariant(keyLock)));
            QCOMPARE(prop("g_f_keylock_SystemALL").toBool(), all);
            QCOMPARE(prop("g_f_keylock_SelectedLock").toBool(), selected);
            QCOMPARE(prop("g_f_keylock_Faders").toBool(), faders);
            QCOMPARE(prop("g_f_keylock_UserKeys").toBool(), userKeys);
            // A fader lock closes the master keypad panel.
            QCOMPARE(prop("g_f_masterfader_kbinput").toBool(), !faders);
        });
    }

    // Every flag from element 2 on: (element and the switch) or the system-wide lock.
    void keyLockRule_data()
    {
        QTest::addColumn<QVariantList>("keyLock");
        QTest::addColumn<bool>("locked");
        auto list = [](std::initializer_list<int> on) {
            QVariantList l;
            for (int i = 0; i < 17; ++i)
                l.append(false);
            for (int i : on)
                l[i] = true;
            return l;
        };
        const auto items = {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15};
        QVariantList itemsWithSwitch = list(items);
        itemsWithSwitch[1] = true;
        QTest::newRow("system-wide alone") << list({0}) << true;
        QTest::newRow("items without the switch") << list(items) << false;
        QTest::newRow("items with the switch") << itemsWithSwitch << true;
        QTest::newRow("switch alone") << list({1}) << false;
        QTest::newRow("empty list") << QVariantList() << false;
        QTest::newRow("short list") << QVariantList{false} << false;
    }

    void keyLockRule()
    {
        QFETCH(QVariantList, keyLock);
        QFETCH(bool, locked);
        runWindow([=] {
            QVERIFY(window()->setProperty("g_keylock", QVariant(keyLock)));
            for (const char* flag : {"g_f_keylock_LCDSection", "g_f_keylock_MuteKeys", "g_f_keylock_SoloKeys",
                                     "g_f_keylock_SelKeys", "g_f_keylock_Faders", "g_f_keylock_HomeKey",
                                     "g_f_keylock_MenuKey", "g_f_keylock_UserKeys", "g_f_keylock_SendsOnFaderKey",
                                     "g_f_keylock_LayerKeys", "g_f_keylock_ContrastBrightness"})
                QVERIFY2(prop(flag).toBool() == locked, flag);
        });
    }

    // A fader lock closes the middle faders and master panels; its release
    // reopens nothing. The LCD entry alone closes the middle fader.
    void faderAndScreenLocksCloseTheMiddleFaders()
    {
        runWindow([] {
            auto lock = [](std::initializer_list<int> on) {
                QVariantList l;
                for (int i = 0; i < 17; ++i)
                    l.append(false);
                for (int i : on)
                    l[i] = true;
                return QVariant(l);
            };
            const QString open = QStringLiteral("id_middlefader_loader.active || g_f_middle_sendsonfader"
                                                " || g_f_masterfader_kbinput || g_f_sendsonfader_kbinput");
            js(QStringLiteral("id_middlefader_loader.active = true"));
            js(QStringLiteral("g_f_middle_sendsonfader = true"));
            js(QStringLiteral("g_f_masterfader_kbinput = true"));
            QVERIFY(js(open).toBool());
            window()->setProperty("g_keylock", lock({1, 6}));
            QCOMPARE(js(open).toBool(), false);
            window()->setProperty("g_keylock", lock({1}));
            QCOMPARE(js(open).toBool(), false);

            js(QStringLiteral("id_middlefader_loader.active = true"));
            js(QStringLiteral("g_f_masterfader_kbinput = true"));
            window()->setProperty("g_keylock", lock({2}));
            QVERIFY(!prop("g_f_keylock_LCDSection").toBool());
            QVERIFY(!js(QStringLiteral("id_middlefader_loader.active")).toBool());
            QVERIFY(js(QStringLiteral("g_f_masterfader_kbinput")).toBool());
        });
    }

    void simulatorSendsOnFaderChannelFollowsTheMode()
    {
        runWindow([] {
            QVERIFY(g_hardsim);
            js(QStringLiteral("g_sendsOnFaderMix_chid = 770"));
            js(QStringLiteral("g_fader_mode = 1"));
            QCOMPARE(g_hardsim->sof_chid(), 770);
            js(QStringLiteral("g_sendsOnFaderMix_chid = 0x201"));
            QCOMPARE(g_hardsim->sof_chid(), 0x201);
            js(QStringLiteral("g_fader_mode = 0"));
            QCOMPARE(g_hardsim->sof_chid(), 0xFFFF);
            js(QStringLiteral("g_fader_mode = 3"));
            QCOMPARE(g_hardsim->sof_chid(), 0xFFFF);
        });
    }

    void leavingTheLabelSetupSavesThePortNames()
    {
        runWindow([] {
            g_dataManager->noticeViewChange(WvViewManager::KLabelSetupView, 0, -1);
            QCOMPARE(hardsimCalls(QStringLiteral("hsim_saveportname")).size(), 0);
            g_dataManager->noticeViewChange(WvViewManager::KMainView, 0, -1);
            QCOMPARE(hardsimCalls(QStringLiteral("hsim_saveportname")),
                     QStringList{QStringLiteral("hsim_saveportname 0 0")});
            g_dataManager->noticeViewChange(WvViewManager::KMenuView, 0, -1);
            QCOMPARE(hardsimCalls(QStringLiteral("hsim_saveportname")).size(), 1);
        });
    }

    void overviewKnobOrder()
    {
        runWindow([] {
            js(QStringLiteral("g_func_overviewOrder([1, 5, 3, 4, 0, 6, 7, 8])"));
            QList<int> positions;
            for (int item = 0; item < 8; ++item)
                positions << js(QStringLiteral("g_overviewOrderList.get(%1).mPos").arg(item)).toInt();
            QCOMPARE(positions, (QList<int>{-1, 0, -1, 2, 3, 1, 5, 6}));
            QVERIFY(js(QStringLiteral("g_func_sel(WvViewManager.KEditEqView)")).toBool());
            QVERIFY(!js(QStringLiteral("g_func_sel(WvViewManager.KMainView)")).toBool());
            QVERIFY(!js(QStringLiteral("g_func_sel(null)")).toBool());
        });
    }

    // Requests, keypad and focus calls: the window state they leave.
    void windowRequests_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expect");
        const QString allOpen = QStringLiteral(
            "g_fader_mode = 0; g_f_largefader = true; id_middlefader_loader.active = true;"
            " g_f_middle_sendsonfader = true; g_middlefader_index = 3; g_f_masterfader_kbinput = true;"
            " g_f_keypad_in_kbinput = false");
        const QString request = QStringLiteral("g_func_request_fader_kbinput('%1')");
        QTest::newRow("home") << allOpen << request.arg("home")
            << "!g_f_largefader && !id_largefader_loader.active && !id_middlefader_loader.active"
               " && !g_f_middle_sendsonfader && g_middlefader_index === null && !g_f_masterfader_kbinput"
               " && g_f_keypad_in_kbinput && !id_cover_bar.visible";
        QTest::newRow("menu") << allOpen << request.arg("menu")
            << "!g_f_largefader && !id_middlefader_loader.active && g_f_keypad_in_kbinput";
        QTest::newRow("large fader once") << "g_fader_mode = 0; id_middlefader_loader.active = true"
            << request.arg("large_fader")
            << "g_f_largefader && id_largefader_loader.active && !id_large_sends_on_fader_loader.active"
               " && !id_middlefader_loader.active && id_cover_bar.visible";
        QTest::newRow("large fader twice") << "g_fader_mode = 0; g_func_request_fader_kbinput('large_fader')"
            << request.arg("large_fader")
            << "!g_f_largefader && !id_largefader_loader.active && !id_cover_bar.visible";
        QTest::newRow("large fader in sends on fader") << "g_fader_mode = 1" << request.arg("large_fader")
            << "id_large_sends_on_fader_loader.active && !id_largefader_loader.active";
        QTest::newRow("large fader in fader start level") << "g_fader_mode = 3" << request.arg("large_fader")
            << "g_f_largefader && !id_largefader_loader.active && !id_large_sends_on_fader_loader.active";
        QTest::newRow("master panel with the pin on")
            << "g_f_faderpin = true; g_fader_mode = 0; g_f_largefader = true; id_middlefader_loader.active = true;"
               " g_f_middle_sendsonfader = true; manager.selectedSection = 2"
            << request.arg("master_fader_kbinput")
            << "!g_f_masterfader_kbinput && !g_f_largefader && !id_middlefader_loader.active"
               " && !g_f_middle_sendsonfader && manager.selectedSection === 0";
        QTest::newRow("master panel") << "g_f_sendsonfader_kbinput = true; g_YF_chedit_index_from_left = 2;"
                                         " g_f_keypad_in_kbinput = false"
            << request.arg("master_fader_kbinput")
            << "g_f_masterfader_kbinput && !g_f_sendsonfader_kbinput && g_YF_chedit_index_from_left === null"
               " && g_f_keypad_in_kbinput";
        QTest::newRow("sends-on-fader master panel") << "g_f_masterfader_kbinput = true"
            << request.arg("sends_on_master_fader_kbinput")
            << "g_f_sendsonfader_kbinput && !g_f_masterfader_kbinput";
        QTest::newRow("middle fader") << "g_middlefader_index = 3" << request.arg("middle_fader")
            << "id_middlefader_loader.active && id_cover_bar.visible && g_middlefader_index === 3";
        QTest::newRow("sends on fader") << allOpen << request.arg("sends_on_fader")
            << "!g_f_largefader && !id_middlefader_loader.active && !g_f_middle_sendsonfader"
               " && !g_f_masterfader_kbinput";
        QTest::newRow("fader pin") << "g_f_masterfader_kbinput = true" << request.arg("fader_pin")
            << "g_f_faderpin && !g_f_masterfader_kbinput";
        QTest::newRow("fader pin twice") << "g_f_faderpin = true" << request.arg("fader_pin") << "!g_f_faderpin";
        for (const char* closing : {"close_large_fader", "large_fader_to_chedit", "chicon_nameedit"})
            QTest::newRow(closing) << allOpen << request.arg(closing)
                << "!g_f_largefader && !id_middlefader_loader.active && !g_f_middle_sendsonfader"
                   " && g_f_masterfader_kbinput";
        QTest::newRow("unknown request") << allOpen << request.arg("open_everything")
            << "g_f_largefader && id_middlefader_loader.active && g_f_middle_sendsonfader && g_f_masterfader_kbinput";
        QTest::newRow("keypad hidden") << "g_YF_chedit_index_from_left = 1" << "g_func_request_keypad(false)"
            << "!g_f_keypad_in_kbinput && g_YF_chedit_index_from_left === null";
        QTest::newRow("keypad with the pin on the home screen") << "g_f_faderpin = true; g_f_keypad_in_kbinput = false"
            << "g_func_request_keypad(true)" << "g_f_keypad_in_kbinput";
        QTest::newRow("keypad with the pin on, quietly") << "g_f_faderpin = true; g_f_keypad_in_kbinput = false"
            << "g_func_request_keypad(true, true)" << "g_f_keypad_in_kbinput";
        QTest::newRow("home focus") << "g_f_masterfader_kbinput = true" << "g_func_request_focus(2, 1, 5)"
            << "!g_f_masterfader_kbinput && g_YF_home_module_index === 2 && g_YF_home_selectedSection === 1"
               " && g_YF_home_send_index === 5";
        QTest::newRow("home focus cleared") << "g_func_request_focus(2, 3, 4); g_f_masterfader_kbinput = true"
            << "g_func_request_focus(null, null, null)"
            << "g_f_masterfader_kbinput && g_YF_home_selectedSection === null"
               " && g_YF_home_prev_selectedSection === 3 && g_YF_home_prev_send_index === 4";
        QTest::newRow("a field takes the keypad") << "g_f_sendsonfader_kbinput = true"
            << "g_YF_chedit_index_from_left = 0" << "!g_f_sendsonfader_kbinput";
        QTest::newRow("no field leaves the panel") << "g_YF_chedit_index_from_left = 0; g_f_masterfader_kbinput = true"
            << "g_YF_chedit_index_from_left = null" << "g_f_masterfader_kbinput";
    }

    void windowRequests()
    {
        QFETCH(QString, setup);
        QFETCH(QString, action);
        QFETCH(QString, expect);
        runWindow([=] {
            for (const QString& statement : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                QVERIFY2(!js(statement).toString().startsWith(QLatin1String("<error")), qPrintable(statement));
            QVERIFY2(!js(action).toString().startsWith(QLatin1String("<error")), qPrintable(action));
            const QVariant result = js(expect);
            QVERIFY2(result.toBool(), qPrintable(result.toString()));
        });
    }

    // The master requests name themselves; a new text-input target is announced.
    void windowSignals()
    {
        runWindow([] {
            QSignalSpy master(window(), SIGNAL(sig_select_master_fader_kbinput(QString)));
            QSignalSpy textInput(window(), SIGNAL(sig_notifyTextInput()));
            js(QStringLiteral("g_func_request_fader_kbinput('sends_on_master_fader_kbinput')"));
            QCOMPARE(master.count(), 1);
            QCOMPARE(master.at(0).at(0).toString(), QStringLiteral("sends_on_master_fader_kbinput"));
            js(QStringLiteral("g_selected_textinput = id_select_screen"));
            QCOMPARE(textInput.count(), 1);
            js(QStringLiteral("g_f_largefader = true"));
            Q_EMIT g_dataManager->appCloseLargeFader();
            QVERIFY(!prop("g_f_largefader").toBool());
        });
    }

    void connectionScreenShowsItsWaysIn()
    {
        runWindow([] {
            QObject* select = find(QStringLiteral("zsselect"));
            QVERIFY(isShown(select));
            QVERIFY(isShown(find(QStringLiteral("offline_label"))));
            QCOMPARE(find(QStringLiteral("offline_label"))->property("text").toString(),
                     QStringLiteral("Offline Editor"));
            for (const char* name : {"offline16", "offline16dp", "offline24", "offline24dp"})
                QVERIFY2(isShown(find(QString::fromLatin1(name))), name);
            QVERIFY(isShown(find(QStringLiteral("manual_ip"))));
            QVERIFY(isShown(find(QStringLiteral("manual_ip_address"))));
            QVERIFY(isShown(find(QStringLiteral("manual_login"))));
            // No console on the network: four placeholder cards.
            QObject* list = find(QStringLiteral("machinelist"));
            QVERIFY(list);
            QCOMPARE(list->property("count").toInt(), 0);
            QTRY_COMPARE(countNamed(QStringLiteral("placeholder_card"), list), 4);
            QVERIFY(!isShown(find(QStringLiteral("debug_mode_label"))));
            QVERIFY(!isShown(find(QStringLiteral("no_host"))));
            // The data manager starts with its initializing flag raised; the
            // connection screen stays usable all the same.
            QVERIFY(!find(QStringLiteral("initializing_overlay")));
            // Left column look-alike only: no areas of a connection exist yet.
            QVERIFY(!find(QStringLiteral("gamen_loader"))->property("active").toBool());
            QVERIFY(!find(QStringLiteral("left_area")));
            QVERIFY(!find(QStringLiteral("right_area")));
        });
    }

    void fieldsRefuseWhatTheyMustNot()
    {
        runWindow([] {
            window()->requestActivate();
            QTRY_VERIFY(window()->isActive());
            QCOMPARE(typeInto(QStringLiteral("manual_ip_address"), QStringLiteral("1a9b2.168.0.1")),
                     QStringLiteral("192.168.0.1"));
            QCOMPARE(typeInto(QStringLiteral("manual_ip_address"), QStringLiteral("1234567890.12345")),
                     QStringLiteral("1234567890.1234"));
            QCOMPARE(typeInto(QStringLiteral("manual_ip_passwd"), QStringLiteral("abcdefghijklmnopq")),
                     QStringLiteral("abcdefghijklmnop"));
            QCOMPARE(typeInto(QStringLiteral("manual_ip_passwd"), QStringLiteral("a\"b<c")),
                     QStringLiteral("abc"));
            QObject* pw = find(QStringLiteral("manual_ip_passwd"));
            QCOMPARE(pw->property("echoMode").toInt(), 2); // TextInput.Password
            QCOMPARE(pw->property("passwordMaskDelay").toInt(), 0);
            // A discovered console's card: any text, but never a double quote.
            QVERIFY(g_machineList);
            QVERIFY(g_machineList->addReply("HTTP/1.1 200 OK\r\nUSN: uuid:1\r\nvantrel.com:model=\"Brelkatum73\","
                                            "version=\"V2.31\",name=\"Card\"\r\n\r\n",
                                            QHostAddress(QStringLiteral("127.0.0.1"))));
            Q_EMIT g_machineList->machineListChanged();
            QTRY_VERIFY(find(QStringLiteral("passwd_in_list")));
            QCOMPARE(typeInto(QStringLiteral("passwd_in_list"), QStringLiteral("a\"b<c")), QStringLiteral("ab<c"));
            // Enter only ends the editing; no login test starts.
            QSignalSpy results(g_preConnect.data(), &ZPreConnect::sig_result);
            QSignalSpy attempts(&g_preConnect->socket(), &QAbstractSocket::stateChanged);
            typeInto(QStringLiteral("manual_ip_address"), QStringLiteral("127.0.0.1"));
            QTest::keyClick(window(), Qt::Key_Return);
            QVERIFY(!qobject_cast<QQuickItem*>(find(QStringLiteral("manual_ip_address")))->hasActiveFocus());
            // A login starts its connect from a 100 ms timer.
            QVERIFY(waitPastTimersDueWithin(300));
            QCOMPARE(attempts.count(), 0);
            QCOMPARE(results.count(), 0);
            QVERIFY(!find(QStringLiteral("initializing_overlay")));
        });
    }

    void loginResultTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const char* texts[] = {"Success", "Wrong Password", "Timeout", "Unexpected Error (1)",
                               "Unexpected Error (2)", "Unexpected Error (3)", "Unexpected Error (4)",
                               "Cannot Connect Host", "Another User Already Connected", "Connection Closed",
                               "Testing Phase Now... handshake failure", "Device busy. Try again."};
        for (int code = 0; code < 12; ++code)
            QTest::addRow("%d", code) << code << QString::fromLatin1(texts[code]);
        QTest::newRow("12") << 12 << QStringLiteral("12");
        QTest::newRow("-1") << -1 << QStringLiteral("-1");
    }

    void loginResultTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        runWindow([=] {
            QObject* select = find(QStringLiteral("zsselect"));
            QVERIFY(select);
            QVariant shown;
            QVERIFY(QMetaObject::invokeMethod(select, "func_result_text", Q_RETURN_ARG(QVariant, shown),
                                              Q_ARG(QVariant, code)));
            QCOMPARE(shown.toString(), text);
        });
    }

    void failedLoginShowsTheErrorBoxWithoutThePassword()
    {
        runWindow([] {
            const QString secret = QStringLiteral("s3cr3t-pw");
            QObject* manual = find(QStringLiteral("manual_ip"));
            manual->setProperty("m_f_selected", true);
            Q_EMIT g_preConnect->sig_result(1, 0, QStringLiteral("127.0.0.1"), secret);
            QObject* box = find(QStringLiteral("no_host"));
            QVERIFY(isShown(box));
            QCOMPARE(find(QStringLiteral("text_message"))->property("text").toString(),
                     QStringLiteral("ERROR: Wrong Password : 127.0.0.1"));
            QVERIFY(!manual->property("m_f_selected").toBool());
            // Out of the table: the number, never "undefined".
            Q_EMIT g_preConnect->sig_result(42, 0, QStringLiteral("127.0.0.2"), secret);
            QCOMPARE(find(QStringLiteral("text_message"))->property("text").toString(),
                     QStringLiteral("ERROR: 42 : 127.0.0.2"));
            BPLog::instance()->logToUI();
            const QString log = BPLog::instance()->logStr();
            QVERIFY(log.contains(QStringLiteral("onSig_result 1 0 127.0.0.1")));
            QVERIFY(log.contains(QStringLiteral("ERROR: Wrong Password : 127.0.0.1")));
            QVERIFY(!log.contains(secret));
            auto* ok = qobject_cast<QQuickItem*>(find(QStringLiteral("no_host_ok")));
            QVERIFY2(ok && ok->width() > 0, "OK button");
            click(ok);
            QVERIFY2(!isShown(box), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(centreOf(ok).x()).arg(centreOf(ok).y()).arg(ok->width()).arg(ok->height())));
        });
        for (const QString& line : std::as_const(allLines))
            QVERIFY2(!line.contains(QStringLiteral("s3cr3t-pw")), qPrintable(line));
    }

    void messageWindowShowsTheFirstMessageOnly()
    {
        runWindow([] {
            Q_EMIT g_dataManager->sig_messageDisplay(QStringLiteral("<b>first</b>"));
            Q_EMIT g_dataManager->sig_messageDisplay(QStringLiteral("second"));
            QObject* text = find(QStringLiteral("message_text"));
            QVERIFY(isShown(text));
            QCOMPARE(text->property("text").toString(), QStringLiteral("<b>first</b>"));
            QCOMPARE(text->property("textFormat").toInt(), 0); // Text.PlainText
            click(find(QStringLiteral("message_close")));
            QTRY_VERIFY(!find(QStringLiteral("message_text")));
        });
    }

    void logScreenOpensOverTheWindow()
    {
        runWindow([] {
            BPLog::instance()->logLine(QStringLiteral("<i>plain</i> line"));
            BPLog::instance()->logToUI();
            QVERIFY(QMetaObject::invokeMethod(window(), "open_log"));
            QObject* popup = find(QStringLiteral("popup_logscreen"));
            QVERIFY(popup);
            QTRY_VERIFY(popup->property("opened").toBool());
            auto* screen = qobject_cast<QQuickItem*>(find(QStringLiteral("logscreen")));
            QVERIFY(screen);
            QCOMPARE(screen->width(), 1024.0);
            QCOMPARE(screen->height(), 748.0);
        });
    }

    void secondOfflineEditorIsRefused_data()
    {
        QTest::addColumn<bool>("otherProcess");
        QTest::newRow("held in this process") << false;
        QTest::newRow("held by another process") << true;
    }

    void secondOfflineEditorIsRefused()
    {
        QFETCH(bool, otherProcess);
        runWindow([otherProcess] {
            ZSingleInstanceGuard other;
            QProcess holder;
            if (otherProcess) {
                // Another editor as the system sees it: a process holding the lock.
                // -o: only flock itself holds the lock, so killing it releases it.
                holder.start(QStringLiteral("flock"), {QStringLiteral("-n"), QStringLiteral("-o"),
                                                       other.lockFilePath(), QStringLiteral("-c"),
                                                       QStringLiteral("echo held; exec sleep 60")});
                QVERIFY(holder.waitForReadyRead(10000));
                QCOMPARE(holder.readAll().trimmed(), QByteArray("held"));
            } else {
                QCOMPARE(other.tryAcquire(), ZSingleInstanceGuard::KAcquired);
            }
            click(find(QStringLiteral("offline24")));
            QTRY_VERIFY(isShown(find(QStringLiteral("message_text"))));
            QCOMPARE(find(QStringLiteral("message_text"))->property("text").toString(),
                     QStringLiteral("Offline editor is already running."));
            QVERIFY(isShown(find(QStringLiteral("zsselect"))));
            QVERIFY(!find(QStringLiteral("gamen_loader"))->property("active").toBool());
            QTRY_VERIFY(!find(QStringLiteral("initializing_overlay")));
            other.release();
            holder.kill();
            holder.waitForFinished();
        });
    }

    // Pressing the 16-fader button: the initializing overlay, one "wvmain"
    // under "gamen_loader", the overlay gone once the simulator has answered;
    // then the close confirmation and its "Cancel".
    void offlineStartReachesTheConsoleFrame_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("screens");
        // One model per process: Qt's animation timer does not survive a second
        // application object once animations have run. ctest runs each model.
        const QString model = qEnvironmentVariable("AURIVOX_OFFLINE_MODEL", QStringLiteral("offline16"));
        const int screens = model.startsWith(QLatin1String("offline24")) ? 3 : 2;
        QTest::newRow(qPrintable(model)) << model << screens;
    }

    void offlineStartReachesTheConsoleFrame()
    {
        QFETCH(QString, button);
        QFETCH(int, screens);
        runWindow([button, screens] {
            click(find(button));
            QTRY_VERIFY(find(QStringLiteral("initializing_overlay")));
            QObject* gamen = find(QStringLiteral("gamen_loader"));
            QTRY_VERIFY_WITH_TIMEOUT(gamen->findChild<QObject*>(QStringLiteral("wvmain")), kStartWait);
            QCOMPARE(gamen->findChildren<QObject*>(QStringLiteral("wvmain")).size(), 1);
            QVERIFY(!find(QStringLiteral("zsselect")));
            QCOMPARE(g_dataManager->numScreens(), screens);
            QVERIFY(prop("g_f_offline_mode").toBool());
            QTRY_VERIFY(find(QStringLiteral("left_area")));
            QVERIFY(find(QStringLiteral("right_area")));
            QVERIFY(find(QStringLiteral("kbinput")));

            // The offline editor asks before it closes; "Cancel" keeps everything.
            window()->close();
            QTRY_VERIFY(find(QStringLiteral("terminate_dialog")));
            QVERIFY(window()->isVisible());
            click(find(QStringLiteral("cancel")));
            QTRY_VERIFY(!find(QStringLiteral("terminate_dialog")));
            QVERIFY(gamen->findChild<QObject*>(QStringLiteral("wvmain")));
            QVERIFY(find(QStringLiteral("left_area")));

            // The overlay goes once the simulator has answered the initial load.
            const bool initialized =
                QTest::qWaitFor([] { return g_dataManager->property("initialized").toBool(); }, kStartWait);
            QMetaObject::invokeMethod(g_dataManager.data(), "releaseDoubleBoot");
            QVERIFY2(initialized, "the simulator did not answer the initial load");
            QTRY_VERIFY(!find(QStringLiteral("initializing_overlay")));
        });
    }

    // The areas around the console screen in the offline editor, one model per
    // process (ctest sets AURIVOX_AREAS_MODEL).
    void offlineAreasWork()
    {
        const QString model = qEnvironmentVariable("AURIVOX_AREAS_MODEL");
        if (model.isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([model] {
            const bool big = model.startsWith(QLatin1String("offline24"));
            const int columns = big ? 3 : 2;
            click(find(model));
            QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("left_area")) && find(QStringLiteral("right_area")), kStartWait);
            QVERIFY(QTest::qWaitFor([] { return g_dataManager->property("initialized").toBool(); }, kStartWait));
            QTRY_VERIFY(!find(QStringLiteral("initializing_overlay")));
            QTRY_COMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 0);
            auto item = [](const QString& name) { return qobject_cast<QQuickItem*>(find(name)); };
            auto text = [](const QString& name) { return propOf(name, "text").toString(); };

            // ---- fader-layer keys ----
            QCOMPARE(countNamed(QStringLiteral("layer_key_text"), find(QStringLiteral("layer_grid"))), 7 * columns);
            QQuickItem* key0 = item(QStringLiteral("layer_key_0"));
            QVERIFY(key0);
            QCOMPARE(key0->width(), big ? 38.0 : 58.0);
            QVERIFY(qAbs(key0->height() - 48.3846) < 1e-3);
            auto keyText = [](int index) {
                QObject* key = find(QStringLiteral("layer_key_%1").arg(index));
                return key ? propOf(QStringLiteral("layer_key_text"), "text", key).toString() : QString();
            };
            auto assignRow = [](int row, int value) {
                g_dataManager->setLayerKeyAssignNoSignal(row, value);
                Q_EMIT g_dataManager->layerKeyAssignChanged(g_dataManager->layerKeyAssign());
            };
            if (big) {
                assignRow(0, 1);
                QCOMPARE(keyText(0), QStringLiteral("CH\n25-32"));
                QCOMPARE(keyText(1), QStringLiteral("CH\n33-40"));
                QCOMPARE(keyText(2), QStringLiteral("ST IN\nFX RTN"));
                assignRow(0, 0);
            }
            assignRow(2, 8); // custom layer 3, unnamed
            QCOMPARE(keyText(2 * columns), QStringLiteral("Custom\n3"));
            QCOMPARE(keyText(2 * columns + 1), QStringLiteral("Custom\n3"));
            assignRow(6, 13);
            QCOMPARE(keyText(6 * columns), QStringLiteral("None"));
            click(item(QStringLiteral("layer_key_%1").arg(6 * columns)));
            QVERIFY(waitPastTimersDueWithin(300));
            QCOMPARE(prop("g_blkIndexes").toList().value(0).toInt(), 0);

            // The key of block 1 brings block 1 to the console screen and its modules to the strips.
            click(item(QStringLiteral("layer_key_1")));
            QTRY_COMPARE(prop("g_blkIndexes").toList().value(0).toInt(), 1);
            QTRY_COMPARE(js(QStringLiteral("m_dispBlockIndex")).toInt(), 1);
            const QVariant firstChid = js(QStringLiteral("manager.blocks[1].block[0].chid"));
            QTRY_COMPARE(propOf(QStringLiteral("strip_0"), "m_chid"), firstChid);
            QCOMPARE(propOf(QStringLiteral("layer_key_light"), "opacity", find(QStringLiteral("layer_key_1"))).toDouble(), 1.0);
            QCOMPARE(propOf(QStringLiteral("layer_key_light"), "opacity", find(QStringLiteral("layer_key_0"))).toDouble(), 0.2);

            if (big) {
                // Locked on block 4: only the blocks of its row (3-5) react.
                click(item(QStringLiteral("layer_key_4")));
                QTRY_COMPARE(prop("g_blkIndexes").toList().value(0).toInt(), 4);
                QVariantList lock;
                for (int i = 0; i < 17; ++i)
                    lock.append(i == 1 || i == 12);
                window()->setProperty("g_keylock", lock);
                click(item(QStringLiteral("layer_key_6")));
                QVERIFY(waitPastTimersDueWithin(300));
                QCOMPARE(prop("g_blkIndexes").toList().value(0).toInt(), 4);
                click(item(QStringLiteral("layer_key_3")));
                QTRY_COMPARE(prop("g_blkIndexes").toList().value(0).toInt(), 3);
                click(item(QStringLiteral("layer_key_5")));
                QTRY_COMPARE(prop("g_blkIndexes").toList().value(0).toInt(), 5);
                window()->setProperty("g_keylock", QVariantList());
            }

            // ---- user keys ----
            QObject* keyFive = find(QStringLiteral("userkey_5"));
            QObject* keyA = find(QStringLiteral("userkey_A"));
            QVERIFY(keyFive && keyA);
            g_dataManager->setRemoteUserkeyLed(4, 1);
            g_dataManager->setRemoteUserkeyLed(12, 4);
            QCOMPARE(keyFive->property("m_ledstatus_from_rtos").toInt(), 1);
            QCOMPARE(keyA->property("m_ledstatus_from_rtos").toInt(), 4);
            QCOMPARE(keyFive->property("m_numOfItem").toInt(), 10);
            click(keyFive);
            click(keyA);
            QCOMPARE(hardsimCalls(QStringLiteral("hsim_userkeysw")),
                     (QStringList{QStringLiteral("hsim_userkeysw 10 1"), QStringLiteral("hsim_userkeysw 10 0"),
                                  QStringLiteral("hsim_userkeysw 0 1"), QStringLiteral("hsim_userkeysw 0 0")}));
            window()->setProperty("g_keylock", QVariantList{true});
            click(keyFive);
            QCOMPARE(hardsimCalls(QStringLiteral("hsim_userkeysw")).size(), 4);
            window()->setProperty("g_keylock", QVariantList());

            QMetaObject::invokeMethod(window(), "func_userkey_flash", Q_ARG(QVariant, 2), Q_ARG(QVariant, 1));
            for (const char* name : {"A", "F", "1", "5", "12"}) {
                QObject* key = find(QStringLiteral("userkey_%1").arg(QLatin1String(name)));
                QVERIFY2(key, name);
                QCOMPARE(key->property("m_flash_chid").toInt(), 0x202);
                QCOMPARE(key->property("m_flash_index").toInt(), 1);
            }
            g_dataManager->userDefinedControls()->userKeyAt(6)->assign()->setFuncParamString(QStringLiteral("A|B|C"));
            QObject* keyOne = find(QStringLiteral("userkey_1"));
            QVERIFY(keyOne);
            QCOMPARE(keyOne->property("m_label").toString(), QStringLiteral("A|\nB|\nC"));

            // ---- snapshot indicator ----
            WvSettings* settings = g_dataManager->settingsObject();
            settings->setCurrentSnapshotIndex(11);
            QCOMPARE(text(QStringLiteral("snapshot_number")), QStringLiteral("012"));
            settings->setLastSnapshotIndex(3);
            window()->setProperty("g_f_snapshot_blink", true);
            QCOMPARE(propOf(QStringLiteral("snapshot_number"), "color").value<QColor>(), QColor("#818181"));
            window()->setProperty("g_f_snapshot_blink", false);
            QCOMPARE(propOf(QStringLiteral("snapshot_number"), "color").value<QColor>(), QColor("#000000"));
            settings->setLastSnapshotIndex(11);
            window()->setProperty("g_f_snapshot_blink", true);
            QCOMPARE(propOf(QStringLiteral("snapshot_number"), "color").value<QColor>(), QColor("#000000"));
            // Preset 12 follows the 128 user entries.
            settings->setSnapshotListSize(128 + 12);
            settings->getSnapshot(128 + 11)->setPreset(true);
            settings->setCurrentSnapshotIndex(128 + 11);
            QCOMPARE(text(QStringLiteral("snapshot_number")), QStringLiteral("P012"));
            QCOMPARE(propOf(QStringLiteral("snapshot_number"), "color").value<QColor>(), QColor("#818181"));
            settings->setLastSnapshotIndex(128 + 11);
            QCOMPARE(propOf(QStringLiteral("snapshot_number"), "color").value<QColor>(), QColor("#000000"));

            // ---- right column ----
            QCOMPARE(text(QStringLiteral("mode_text")), QStringLiteral("OFFLINE EDITOR"));
            window()->setProperty("g_keylock", QVariantList{true});
            js(QStringLiteral("g_f_largefader = true"));
            click(find(QStringLiteral("home_button")));
            click(find(QStringLiteral("menu_button")));
            QVERIFY(prop("g_f_largefader").toBool());
            click(find(QStringLiteral("large_fader_button")));
            QVERIFY(!prop("g_f_largefader").toBool());
            click(find(QStringLiteral("fader_pin_button")));
            QVERIFY(prop("g_f_faderpin").toBool());
            click(find(QStringLiteral("fader_pin_button")));
            window()->setProperty("g_keylock", QVariantList());
            js(QStringLiteral("g_f_largefader = true"));
            click(find(QStringLiteral("home_button")));
            QVERIFY(!prop("g_f_largefader").toBool());

            // Master strip, name plate, folding.
            QObject* layerSetup = g_dataManager->property("layerSetup").value<QObject*>();
            const int master = layerSetup->property("master").toInt();
            QVERIFY(master != 0xFFFF);
            QTRY_VERIFY(isShown(find(QStringLiteral("master_strip"))));
            click(find(QStringLiteral("master_name_touch")));
            QCOMPARE(hardsimCalls(QStringLiteral("hsim_sel_key")).last(),
                     QStringLiteral("hsim_sel_key %1 24").arg(master));
            layerSetup->setProperty("master", 0xFFFF);
            QVERIFY(!isShown(find(QStringLiteral("master_strip"))));
            const int selCalls = hardsimCalls(QStringLiteral("hsim_sel_key")).size();
            click(find(QStringLiteral("master_name_touch")));
            QCOMPARE(hardsimCalls(QStringLiteral("hsim_sel_key")).size(), selCalls);
            layerSetup->setProperty("master", master);
            click(find(QStringLiteral("master_close_button")));
            QVERIFY(prop("m_f_master_close").toBool());
            QVERIFY(!isShown(find(QStringLiteral("master_strip"))));
            QVERIFY(!isShown(find(QStringLiteral("master_close_button"))));
            QCOMPARE(propOf(QStringLiteral("master_open_button"), "y").toDouble(), 644.0);
            QCOMPARE(propOf(QStringLiteral("master_name_plate"), "y").toDouble(), 694.0);
            click(find(QStringLiteral("master_name_touch")));
            QTRY_VERIFY(propOf(QStringLiteral("master_open_highlight"), "opacity").toDouble() > 0);
            QCOMPARE(hardsimCalls(QStringLiteral("hsim_sel_key")).size(), selCalls);
            click(find(QStringLiteral("master_open_button")));
            QVERIFY(!prop("m_f_master_close").toBool());

            // ---- bottom area ----
            // Strip 3's value text opens the middle fader with strip 3.
            QMetaObject::invokeMethod(find(QStringLiteral("strip_3")), "sig_display_middlefader");
            QCOMPARE(prop("g_middlefader_index").toInt(), 3);
            QVERIFY(find(QStringLiteral("middle_fader_area")));
            QVERIFY(isShown(find(QStringLiteral("cover_bar"))));
            js(QStringLiteral("g_func_request_fader_kbinput('home')"));
            QVERIFY(!isShown(find(QStringLiteral("cover_bar"))));

            // With the fader pin on no panel shows; outside home a keypad request flashes FADER PIN.
            js(QStringLiteral("g_func_request_fader_kbinput('master_fader_kbinput')"));
            QVERIFY(isShown(find(QStringLiteral("kbinput_loader"))));
            QCOMPARE(propOf(QStringLiteral("kbinput_loader"), "m_panel").toString(),
                     QStringLiteral("ZKbinputMasterFader"));
            QVERIFY(!isShown(find(QStringLiteral("small_fader_loader"))));
            js(QStringLiteral("g_func_request_fader_kbinput('fader_pin')"));
            QVERIFY(!isShown(find(QStringLiteral("kbinput_loader"))));
            QVERIFY(isShown(find(QStringLiteral("small_fader_loader"))));
            g_dataManager->ulx_showMenu();
            QTRY_VERIFY(js(QStringLiteral("viewManager.ulx_currentView === WvViewManager.KMenuView")).toBool());
            js(QStringLiteral("g_f_keypad_in_kbinput = false"));
            js(QStringLiteral("g_func_request_keypad(true)"));
            QTRY_VERIFY(propOf(QStringLiteral("faderpin_highlight"), "opacity").toDouble() > 0);
            QVERIFY(!prop("g_f_keypad_in_kbinput").toBool());
            js(QStringLiteral("g_func_request_fader_kbinput('fader_pin')"));

            // Under the LCD lock only master panels show.
            g_dataManager->ulx_resetHome();
            QTRY_VERIFY(js(QStringLiteral("viewManager.ulx_currentView === WvViewManager.KMainView")).toBool());
            js(QStringLiteral("g_func_request_keypad(true)"));
            g_dataManager->setSelectedSection(WvDataManager::SelectSection(2));
            QTRY_COMPARE(propOf(QStringLiteral("kbinput_loader"), "m_panel").toString(),
                         QStringLiteral("ZKbinputHome"));
            QVERIFY(isShown(find(QStringLiteral("kbinput_loader"))));
            window()->setProperty("g_keylock", QVariantList{false, true, true});
            QVERIFY(!isShown(find(QStringLiteral("kbinput_loader"))));
            js(QStringLiteral("g_func_request_fader_kbinput('master_fader_kbinput')"));
            QVERIFY(isShown(find(QStringLiteral("kbinput_loader"))));
            window()->setProperty("g_keylock", QVariantList());
            js(QStringLiteral("g_func_request_fader_kbinput('home')"));

            // SENDS ON FADER closes the overlays and master panels, then enters the mode.
            js(QStringLiteral("id_middlefader_loader.active = true"));
            js(QStringLiteral("g_f_masterfader_kbinput = true"));
            const int virtualKeys = hardsimCalls(QStringLiteral("hsim_virtualkey")).size();
            click(find(QStringLiteral("sends_on_fader_button")));
            QVERIFY(!js(QStringLiteral("id_middlefader_loader.active || g_f_masterfader_kbinput")).toBool());
            QCOMPARE(hardsimCalls(QStringLiteral("hsim_virtualkey")).size(), virtualKeys + 1);
            QTRY_COMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 1);
            QVERIFY(isShown(find(QStringLiteral("small_sendsonfader_loader"))));
            QVERIFY(!isShown(find(QStringLiteral("small_fader_loader"))));
            for (const auto& [bus, command] : {std::pair{0x201, "hsim_fxinput_level"}, std::pair{0x304, "hsim_faderlvl"}}) {
                g_dataManager->setSendsOnFaderMix(bus);
                QTRY_COMPARE(g_hardsim->sof_chid(), bus);
                QObject* strip = find(QStringLiteral("sendsonfader_master_strip"));
                QTRY_VERIFY(isShown(strip));
                QMetaObject::invokeMethod(strip, "sig_fader_moved", Q_ARG(int, 500));
                QCOMPARE(hardsimCalls(QString::fromLatin1(command)).last(),
                         QStringLiteral("%1 %2 500").arg(QLatin1String(command)).arg(bus));
            }
            auto* handler = qobject_cast<WvFaderHandler*>(g_dataManager->appFaderMode());
            QVERIFY(handler);
            handler->setMode(WvFaderHandler::KNormal);
            QTRY_COMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 0);
            QCOMPARE(g_hardsim->sof_chid(), 0xFFFF);

            // Fader start level takes the stored level each time it shows.
            g_dataManager->userDefinedControls()->setFaderStartLevel(600);
            handler->setMode(WvFaderHandler::KFaderStartLevel);
            QTRY_VERIFY(isShown(find(QStringLiteral("small_faderstartlevel_loader"))));
            QCOMPARE(js(QStringLiteral("viewManager.getViewModel(WvViewManager.KUserDefinedControlsView, 0).faderPos"))
                         .toInt(), 600);
            QMetaObject::invokeMethod(find(QStringLiteral("faderstartlevel_fader")), "sig_fader_moved", Q_ARG(int, 300));
            QCOMPARE(js(QStringLiteral("viewManager.getViewModel(WvViewManager.KUserDefinedControlsView, 0).faderPos"))
                         .toInt(), 300);
            handler->setMode(WvFaderHandler::KNormal);
            handler->setMode(WvFaderHandler::KFaderStartLevel);
            QTRY_COMPARE(js(QStringLiteral("viewManager.getViewModel(WvViewManager.KUserDefinedControlsView, 0).faderPos"))
                             .toInt(), 600);
            handler->setMode(WvFaderHandler::KNormal);

            // ---- a wider window widens only the left column; wide user keys break less ----
            window()->resize(1920, 1080);
            QTRY_COMPARE(prop("g_width").toInt(), 1920);
            const double pt = 1080.0 / 748;
            QVERIFY(qAbs(propOf(QStringLiteral("left_area_loader"), "width").toDouble() - (1920 - 905 * pt)) < 1e-3);
            QVERIFY(qAbs(propOf(QStringLiteral("right_area_loader"), "width").toDouble() - 100 * pt) < 1e-3);
            QVERIFY(qAbs(propOf(QStringLiteral("kbinput_loader"), "width").toDouble() - 800 * pt) < 1e-3);
            QVERIFY(qAbs(propOf(QStringLiteral("gamen_loader"), "x").toDouble() - (1920 - 905 * pt)) < 1e-3);
            QCOMPARE(keyOne->property("m_label").toString(), QStringLiteral("A|B|\nC"));
        });
    }

    // The manual card against a console on loopback: a wrong password shows
    // the error box with the address, the right one reaches the console frame.
    // Runs in a process of its own (ctest sets AURIVOX_ONLINE_LOGIN).
    void loginThroughTheManualCard()
    {
        if (qEnvironmentVariableIsEmpty("AURIVOX_ONLINE_LOGIN"))
            QSKIP("run by its own ctest entry");
        runWindow([] {
            TestConsole console;
            QVERIFY(console.listen());
            console.modelType = 0; // 16-fader
            g_preConnect->setPort(console.port());
            window()->requestActivate();
            QTRY_VERIFY(window()->isActive());

            QCOMPARE(typeInto(QStringLiteral("manual_ip_address"), QStringLiteral("127.0.0.1")),
                     QStringLiteral("127.0.0.1"));
            typeInto(QStringLiteral("manual_ip_passwd"), QStringLiteral("wrong"));
            click(find(QStringLiteral("manual_login")));
            QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("no_host"))), 15000);
            QCOMPARE(find(QStringLiteral("text_message"))->property("text").toString(),
                     QStringLiteral("ERROR: Wrong Password : 127.0.0.1"));
            QVERIFY(isShown(find(QStringLiteral("zsselect"))));
            click(find(QStringLiteral("no_host_ok")));
            QTRY_VERIFY(!isShown(find(QStringLiteral("no_host"))));

            typeInto(QStringLiteral("manual_ip_passwd"), QString::fromLatin1(console.expectedPassword));
            click(find(QStringLiteral("manual_login")));
            QObject* gamen = find(QStringLiteral("gamen_loader"));
            QTRY_VERIFY_WITH_TIMEOUT(gamen->findChild<QObject*>(QStringLiteral("wvmain")), kStartWait);
            QCOMPARE(gamen->findChildren<QObject*>(QStringLiteral("wvmain")).size(), 1);
            QVERIFY(!find(QStringLiteral("zsselect")));
            QVERIFY(!prop("g_f_offline_mode").toBool());
            QCOMPARE(g_dataManager->numScreens(), 2);
            QCOMPARE(console.stage(), TestConsole::Stage::Packets);
            // The console hears the first reads over the logged-in socket.
            QTRY_VERIFY_WITH_TIMEOUT(!console.packets().isEmpty(), 10000);
        });
        for (const QString& line : std::as_const(allLines)) {
            QVERIFY2(!line.contains(QLatin1String("secret")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("wrong")) || line.contains(QLatin1String("Wrong")), qPrintable(line));
        }
    }

    // "Save and Close" writes the resume file, "Close without Save" does not.
    // Each choice runs in a process of its own (ctest sets AURIVOX_CLOSE_CHOICE).
    void closingTheOfflineEditor()
    {
        const QString choice = qEnvironmentVariable("AURIVOX_CLOSE_CHOICE");
        if (choice.isEmpty())
            QSKIP("run by its own ctest entries");
        static QString resumePath;
        resumePath.clear();
        runWindow([choice] {
            click(find(QStringLiteral("offline16")));
            QTRY_VERIFY_WITH_TIMEOUT(g_dataManager && g_dataManager->property("initialized").toBool(), kStartWait);
            resumePath = g_dataManager->resumeFilePath();
            QFile::remove(resumePath);
            window()->close();
            QTRY_VERIFY(find(QStringLiteral("terminate_dialog")));
            click(find(choice));
        });
        QVERIFY(!resumePath.isEmpty());
        QCOMPARE(QFile::exists(resumePath), choice == QLatin1String("save_and_close"));
        if (choice == QLatin1String("save_and_close")) {
            // An all-system-data package: the library tree, the image and the stamp.
            QFile file(resumePath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(bytes.startsWith("PK\x03\x04"));
            QVERIFY(bytes.contains("media/emmc/all_sys_data.bin"));
            QVERIFY(bytes.contains("media/emmc/dt"));
        }
    }

    // Every picture the QML names by a fixed qrc path exists, and so do the
    // composed card pictures and the fonts the window names.
    void picturesAndFontsExist()
    {
        static char name[] = "tst_window";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        QGuiApplication app(argc, argv);
        const QRegularExpression pathPattern(
            QStringLiteral("\"(qrc:/[^\"]+\\.(?:png|svg|jpg|ttf|otf))\""));
        QStringList named;
        for (const QString& folder : {QStringLiteral(":/remoteqml"), QStringLiteral(":/qml")}) {
            QDirIterator it(folder, {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                auto matches = pathPattern.globalMatch(text);
                while (matches.hasNext())
                    named.append(matches.next().captured(1));
            }
        }
        for (const char* shade : {"black", "gray"})
            for (const char* model : {"16-16dp", "24-24dp"})
                named.append(QStringLiteral("qrc:/remoteimage/zsselect-%1%2.svg")
                                 .arg(QLatin1String(shade), QLatin1String(model)));
        QVERIFY(named.contains(QStringLiteral("qrc:/remoteimage/back0_sawedoff.png")));
        for (const QString& url : std::as_const(named))
            QVERIFY2(QFile::exists(url.mid(3)), qPrintable(url));

        // The built-in files themselves were added, not some system font of the same family.
        WvDataManager manager(2, nullptr);
        const QList<int> ids = manager.loadApplicationFonts();
        QCOMPARE(ids.size(), 7);
        QStringList families;
        for (int id : ids) {
            QVERIFY(id >= 0);
            families += QFontDatabase::applicationFontFamilies(id);
        }
        for (const char* family : {"Noto Sans", "Noto Sans Mono"})
            QVERIFY2(families.contains(QLatin1String(family)), family);
        const QStringList styles = QFontDatabase::styles(QStringLiteral("Noto Sans"));
        for (const char* style : {"Bold", "Condensed Bold", "ExtraCondensed Bold", "Medium"})
            QVERIFY2(styles.contains(QLatin1String(style)), style);
        // The name keyboards' field.
        QVERIFY(QFontDatabase::styles(QStringLiteral("Noto Sans Mono")).contains(QStringLiteral("Regular")));
    }

    // A missing or unreadable font file is named in the log, never silent.
    void fontFailuresAreLogged()
    {
        static char name[] = "tst_window";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        QGuiApplication app(argc, argv);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile broken(folder.filePath(QStringLiteral("NotoSans-Bold.ttf")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a font at all");
        broken.close();
        QVERIFY(QFile::copy(QStringLiteral(":/fonts/NotoSansMono-Bold.ttf"),
                            folder.filePath(QStringLiteral("NotoSansMono-Bold.ttf"))));

        BPLog* log = BPLog::instance();
        while (log->lineCount() > 0)
            log->dequeue();
        WvDataManager manager(2, nullptr);
        const QList<int> ids = manager.loadApplicationFonts(folder.path());
        QCOMPARE(ids.size(), 1);
        QVERIFY(QFontDatabase::applicationFontFamilies(ids.first()).contains(QStringLiteral("Noto Sans Mono")));
        QStringList lines;
        while (log->lineCount() > 0)
            lines.append(log->dequeue());
        const QStringList fonts = lines.filter(QStringLiteral("loadApplicationFonts"));
        QCOMPARE(fonts.size(), 6);
        for (const char* file : {"NotoSans-Bold.ttf", "NotoSans-CondensedBold.ttf",
                                 "NotoSans-ExtraCondensedBold.ttf", "NotoSansMono-CondensedBold.ttf",
                                 "NotoSans-Medium.ttf", "NotoSansMono-Regular.ttf"})
            QVERIFY2(!fonts.filter(QLatin1String(file)).isEmpty(), file);
        QVERIFY(fonts.filter(QStringLiteral("NotoSansMono-Bold.ttf")).isEmpty());
    }

    // ---- fader strips: the eight strips and the sends-on-fader row as a user
    // works them in the 16-fader offline editor (its own ctest entries).
    void offlineStripsWork()
    {
        if (qEnvironmentVariable("AURIVOX_STRIPS").isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([] {
            click(find(QStringLiteral("offline16")));
            QVERIFY(QTest::qWaitFor([] { return g_dataManager->property("initialized").toBool(); }, kStartWait));
            QTRY_VERIFY(!find(QStringLiteral("initializing_overlay")));
            QTRY_COMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 0);
            QMetaObject::invokeMethod(g_dataManager.data(), "releaseDoubleBoot");
            QQuickWindow* win = window();
            QObject* row = find(QStringLiteral("small_fader_loader"));
            QVERIFY(isShown(row));
            QObject* strip = find(QStringLiteral("strip_0"), row);
            QVERIFY(isShown(strip));
            auto* ch1 = qobject_cast<WvModule*>(g_dataManager->getModule(0));
            QVERIFY(ch1);
            auto part = [strip](const char* name) { return qobject_cast<QQuickItem*>(find(QLatin1String(name), strip)); };
            auto readout = [&] { return part("readout")->property("text").toString(); };
            QCOMPARE(find(QStringLiteral("moduleNameText"), strip)->property("text").toString(),
                     QStringLiteral("CH\n1"));
            for (int i = 1; i < 8; ++i)
                QVERIFY(isShown(find(QStringLiteral("strip_%1").arg(i), row)));

            auto wheel = [win](QQuickItem* over, int delta) {
                const QPointF at = centreOf(over);
                QWheelEvent event(at, win->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(win, &event);
            };
            auto dragKnob = [win, part](int dy) {
                const QPoint at = centreOf(part("knobDragArea")).toPoint();
                QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, at);
                for (int i = 1; i <= 20; ++i)
                    QTest::mouseMove(win, at + QPoint(0, dy * i / 20));
                QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, dy));
            };
            auto doubleClickKnob = [win, part] {
                const QPoint at = centreOf(part("knobDragArea")).toPoint();
                QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, at);
            };

            // Fader: drag to the top, double-click to 0 dB, wheel in large and small steps.
            dragKnob(-400);
            QCOMPARE(ch1->faderLevel(), 1023);
            QCOMPARE(readout(), QStringLiteral("+10.0"));
            doubleClickKnob();
            QCOMPARE(ch1->faderLevel(), 816);
            QCOMPARE(readout(), QStringLiteral("0.00"));
            wheel(part("wheelArea"), 120);
            QCOMPARE(ch1->faderLevel(), 836);
            doubleClickKnob();
            ZDataSettings::instance()->set_dragFineCoarse(1);
            wheel(part("wheelArea"), 120);
            ZDataSettings::instance()->set_dragFineCoarse(0);
            QCOMPARE(ch1->faderLevel(), 818);

            // Mute at the press when off, at the release when on; solo on and off.
            QQuickItem* mute = part("muteButton");
            const QPoint muteAt = centreOf(mute).toPoint();
            QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, muteAt);
            QCOMPARE(ch1->param(WvDid::KDID_MuteSw), 1);
            QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, muteAt);
            QTRY_COMPARE(mute->property("m_state").toInt(), 1);
            QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, muteAt, 300);
            QCOMPARE(ch1->param(WvDid::KDID_MuteSw), 1);
            QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, muteAt);
            QCOMPARE(ch1->param(WvDid::KDID_MuteSw), 0);
            click(part("soloButton"));
            QCOMPARE(ch1->param(WvDid::KDID_SoloStat), 1);
            click(part("soloButton"));
            QCOMPARE(ch1->param(WvDid::KDID_SoloStat), 0);

            // A read-out click opens the middle fader at this strip.
            click(part("readoutClick"));
            QTRY_VERIFY(js(QStringLiteral("id_middlefader_loader.active")).toBool());
            QCOMPARE(js(QStringLiteral("g_middlefader_index")).toInt(), 0);
            js(QStringLiteral("g_func_request_fader_kbinput('home')"));

            // Under the fader lock nothing moves the level, while the knob follows the model.
            g_dataManager->setKeyLock(0, true);
            QTRY_VERIFY(prop("g_f_keylock_Faders").toBool());
            const int locked = ch1->faderLevel();
            dragKnob(-200);
            wheel(part("wheelArea"), 120);
            click(part("stepUp"));
            QCOMPARE(ch1->faderLevel(), locked);
            const qreal knobY = part("knob")->y();
            g_dataManager->hardsim(QStringLiteral("hsim_faderlvl"), 0, 0);
            QVERIFY(part("knob")->y() > knobY);
            g_dataManager->setKeyLock(0, false);
            QTRY_VERIFY(!prop("g_f_keylock_Faders").toBool());

            // The icon opens the name keyboard; SEL opens CH 1's edit screen and lights
            // (the entry panel then covers the row, so it comes last).
            WvViewManager* views = g_dataManager->viewManager();
            click(part("chIconClick"));
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KKvEditKeyboardView));

            // Typed on the frame's name keyboard, with its own view model: a fast
            // burst is one name write 200 ms after the last key, and BACK within the
            // 200 ms sends the name before it leaves. The burst's clicks go in with
            // no event loop turn between them, so that however slowly each click is
            // handled the quiet time cannot pass before the last key.
            QList<QByteArray> nameWrites;
            const QMetaObject::Connection watch = QObject::connect(
                &g_dataManager->application(), &WvNetApplication::sendToMB0, [&nameWrites](const QByteArray& m) {
                    // "W" message: 0x32, the DID and the index big-endian, then the value.
                    if (m.size() > 5 && quint8(m[0]) == 0x32
                        && (quint8(m[1]) << 8 | quint8(m[2])) == int(WvDid::KDID_ChName)
                        && (quint8(m[3]) << 8 | quint8(m[4])) == 0)
                        nameWrites.append(m.mid(5));
                });
            auto dropWatch = qScopeGuard([&watch] { QObject::disconnect(watch); });
            auto key = [](const char* name) { click(find(QLatin1String(name))); };
            auto burstKey = [win](const char* name) {
                const QPointF at = centreOf(find(QLatin1String(name)));
                for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    const bool press = type == QEvent::MouseButtonPress;
                    QMouseEvent event(type, at, win->mapToGlobal(at), Qt::LeftButton,
                                      press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(win, &event);
                }
            };
            QTRY_VERIFY(isShown(find(QStringLiteral("key_backspace"))));
            QTest::qWait(50); // laid out, as click() lets it be
            for (int i = 0; i < 10; ++i)
                burstKey("key_backspace");
            burstKey("key_caps");
            for (const char* k : {"key_v", "key_o", "key_x"})
                burstKey(k);
            QVERIFY(nameWrites.isEmpty());
            QTRY_COMPARE(nameWrites.size(), 1);
            QCOMPARE(nameWrites.at(0).toHex(' '), QByteArray("56 4f 58 00 00 00 00 00 00"));
            QCOMPARE(ch1->dataSet()->string(WvDid::KDID_ChName), QStringLiteral("VOX"));
            key("key_a");
            click(find(QStringLiteral("backButton")));
            QCOMPARE(nameWrites.size(), 2);
            QCOMPARE(nameWrites.at(1).toHex(' '), QByteArray("56 4f 58 41 00 00 00 00 00"));
            QTRY_VERIFY(views->ulx_currentView() != WvViewManager::KKvEditKeyboardView);
            QObject::disconnect(watch);
            views->resetHome(0);
            js(QStringLiteral("g_func_request_fader_kbinput('home')"));
            QTRY_VERIFY(isShown(row));
            click(part("selButton"));
            QTRY_VERIFY(views->ulx_currentView() >= WvViewManager::KEditInputView
                        && views->ulx_currentView() <= WvViewManager::KEditGEqView);
            QTRY_VERIFY(part("selButton")->property("m_f_state").toBool());
            views->resetHome(0);
            js(QStringLiteral("g_func_request_fader_kbinput('home')"));

            // Sends on fader to MIX 3: the row turns into send strips that set CH 1's send.
            g_dataManager->appSendsOnFaderStateTransition(2);
            QTRY_COMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 1);
            QObject* sof = find(QStringLiteral("small_sendsonfader_loader"));
            QTRY_VERIFY(isShown(sof));
            QVERIFY(!isShown(row));
            QObject* sofStrip = find(QStringLiteral("sendsOnFaderStrip0"), sof);
            QVERIFY(isShown(sofStrip));
            auto sofPart = [sofStrip](const char* name) {
                return qobject_cast<QQuickItem*>(find(QLatin1String(name), sofStrip));
            };
            const QPoint knobAt = centreOf(sofPart("knobDragArea")).toPoint();
            QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, knobAt);
            for (int i = 1; i <= 20; ++i)
                QTest::mouseMove(win, knobAt + QPoint(0, -20 * i));
            QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, knobAt + QPoint(0, -400));
            QCOMPARE(ch1->sendLvl03(), 1023);
            const bool sendOn = ch1->sendSwMix03();
            click(sofPart("muteButton"));
            QCOMPARE(ch1->sendSwMix03(), !sendOn);
            QCOMPARE(sofPart("muteButton")->property("m_state").toInt(), sendOn ? 1 : 0);
            g_dataManager->appSendsOnFaderStateTransition(2);
            QTRY_COMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 0);
        });
    }
    // ---- end of the fader strips

    // ---- the home screen in the offline editor (AURIVOX_HOME_MODEL: offline16 or offline24)
    void offlineHomeWorks()
    {
        const QString model = qEnvironmentVariable("AURIVOX_HOME_MODEL");
        if (model.isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([model] {
            const bool big = model == QLatin1String("offline24");
            startOffline(model);
            if (QTest::currentTestFailed())
                return;
            QQuickWindow* win = window();
            QObject* repeater = find(QStringLiteral("mainViewRepeater"));
            QVERIFY(repeater);
            const int pages = big ? 21 : 14;
            QCOMPARE(repeater->property("count").toInt(), pages);
            auto page = homePage;
            auto rowOf = [](QObject* home) {
                QObject* loader = find(QStringLiteral("homeBlockLoader"), home);
                return loader ? loader->property("item").value<QObject*>() : nullptr;
            };
            const QVariantList blocks = g_dataManager->property("blocks").toList();
            QVERIFY(blocks.size() >= pages);
            // Every page loads its row; page b shows block b.
            for (int b = 0; b < pages; ++b)
                QTRY_VERIFY(rowOf(page(b)));
            for (int b = 0; b < pages; ++b)
                QCOMPARE(rowOf(page(b))->property("payload").value<QObject*>(), blocks.at(b).value<QObject*>());
            if (big)
                QCOMPARE(page(10)->property("m_layerKeyIndex").toInt(), 3);

            // Screen 0 shows CH 1-8 with their names and colours.
            QObject* home = page(0);
            QVERIFY(isShown(home));
            auto strip = [home](int i) { return find(QStringLiteral("homeStrip%1").arg(i), home); };
            for (int i = 0; i < 8; ++i) {
                auto* module = qobject_cast<WvModule*>(g_dataManager->getModule(i));
                QVERIFY(module);
                const QString user = module->dataSet()->string(WvDid::KDID_ChName);
                QObject* name = find(QStringLiteral("name_plate_name"), strip(i));
                QVERIFY(isShown(name));
                QCOMPARE(name->property("text").toString(),
                         user.isEmpty() ? WvModule::defaultName(i, false, false) : user);
            }

            // The simulator announces CH 2 red: its plate follows without a page change.
            QObject* plate2 = find(QStringLiteral("name_plate"), strip(1));
            g_didbank->setValue(WvDid::KDID_ChColor, 1, 7);
            g_dataManager->requestReadDid(quint32(WvDid::KDID_ChColor) << 16 | 1);
            g_dataManager->flushReadRequests();
            QTRY_COMPARE(plate2->property("color").value<QColor>(), QColor(QStringLiteral("#be0000")));

            // First touch on CH 1's indicator with the pan row selected: the indicator
            // row and the focus, no screen; a second plain touch opens the input screen.
            WvViewManager* views = g_dataManager->viewManager();
            js(QStringLiteral("manager.selectedSection = 5"));
            QObject* touch = find(QStringLiteral("indicatorTouch"), strip(0));
            QVERIFY(isShown(touch));
            click(touch);
            QCOMPARE(g_dataManager->property("selectedSection").toInt(), int(WvDataManager::KSelectIndicators));
            QCOMPARE(g_dataManager->property("selectedHeight").toInt(), 73);
            QCOMPARE(js(QStringLiteral("g_YF_home_module_index")).toInt(), 0);
            QCOMPARE(int(views->ulx_currentView()), int(WvViewManager::KMainView));
            QVERIFY(isShown(find(QStringLiteral("homeYellowFrame"), home)));
            click(touch);
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KEditInputView));
            QMetaObject::invokeMethod(find(QStringLiteral("wvmain")), "resetHome");
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KMainView));
            // The screen loader is a popup over the home pages: it must be gone.
            QTRY_VERIFY(!find(QStringLiteral("view1"))->property("visible").toBool());

            // A 7-pixel drag turns CH 1's analog gain one coarse notch (2 dB): 30 -> 32.
            auto* ch1 = qobject_cast<WvModule*>(g_dataManager->getModule(0));
            auto* source = qobject_cast<WvInputSource*>(ch1->inputSrc());
            if (!source || source->routerIn() < 1 || source->routerIn() > 24) {
                // Patch CH 1 to analog input 1 for this case.
                source = g_dataManager->getInputSource(1);
                ch1->setInputSrc(source);
            }
            QVERIFY(source);
            const int r = source->routerIn();
            QVERIFY2(r >= 1 && r <= 24, "CH 1 is fed by a local analog input");
            source->setParam(WvDid::KDID_AnalogGain, 1);
            source->setParam(WvDid::KDID_PreAmpGain, 30);
            g_dataManager->sendInt32(quint32(WvDid::KDID_PreAmpGain) << 16 | quint32(r - 1), 30);
            const QPoint at = centreOf(touch).toPoint();
            auto drag = [win, at](Qt::KeyboardModifiers mods) {
                QTest::mousePress(win, Qt::LeftButton, mods, at);
                QTest::mouseMove(win, at + QPoint(3, 0));
                QTest::mouseMove(win, at + QPoint(7, 0));
                QTest::mouseRelease(win, Qt::LeftButton, mods, at + QPoint(7, 0));
            };
            drag(Qt::NoModifier);
            auto bankGain = [r] {
                qint32 v = -1;
                g_didbank->value(quint32(WvDid::KDID_PreAmpGain) << 16 | quint32(r - 1), v);
                return int(v);
            };
            QTRY_COMPARE(bankGain(), 32);
            QCOMPARE(qobject_cast<WvDataSet*>(source->data())->value(WvDid::KDID_PreAmpGain), 32);
            QCOMPARE(int(views->ulx_currentView()), int(WvViewManager::KMainView));
            // With the drag setting swapped (Ctrl's role) the same drag is one fine notch (1 dB).
            ZDataSettings::instance()->set_dragFineCoarse(1);
            drag(Qt::NoModifier);
            ZDataSettings::instance()->set_dragFineCoarse(0);
            QTRY_COMPARE(bankGain(), 33);
            drag(Qt::NoModifier);
            QTRY_COMPARE(bankGain(), 35);
            // A read answered by the simulator brings the same value back to the strip.
            source->setParam(WvDid::KDID_PreAmpGain, 12);
            QTRY_COMPARE(qobject_cast<WvDataSet*>(source->data())->value(WvDid::KDID_PreAmpGain), 12);
            g_dataManager->requestReadDid(quint32(WvDid::KDID_PreAmpGain) << 16 | quint32(r - 1));
            g_dataManager->flushReadRequests();
            QTRY_COMPARE(qobject_cast<WvDataSet*>(source->data())->value(WvDid::KDID_PreAmpGain), 35);
            // The head amp's gain reaches the strip's digit pictures.
            QObject* gainText = find(QStringLiteral("gainText"), strip(0));
            QVERIFY(gainText);
            QVERIFY(gainText->property("isAnalog").toBool());
            QVERIFY(gainText->property("text").toString().startsWith(QLatin1Char('+')));

            // The home entry panel as a user works it: a touch on CH 1's pan selects the pan
            // row and edits slot 0; +/-, +/-, 3, 0 and Enter on the keypad pan it to R30.
            g_dataManager->setModuleValue(0, WvDid::KDID_PanBal, 100);
            js(QStringLiteral("g_func_request_focus(null, null, null); manager.selectedSection = 0"));
            click(find(QStringLiteral("panTouch"), strip(0)));
            QTRY_VERIFY(find(QStringLiteral("ZKbinputHome")));
            QObject* homePanel = find(QStringLiteral("ZKbinputHome"));
            QObject* panField = find(QStringLiteral("panField"), find(QStringLiteral("slot0"), homePanel));
            QTRY_VERIFY(panField->property("m_f_selected").toBool());
            QCOMPARE(panField->property("m_bind_text").toString(), QStringLiteral("C"));
            for (const char* key : {"key_sign", "key_sign", "key_3", "key_0", "key_enter"})
                click(find(QLatin1String(key), homePanel));
            QTRY_COMPARE(banked(WvDid::KDID_PanBal, 0), 130);
            QCOMPARE(panField->property("m_bind_text").toString(), QStringLiteral("R30"));
            QCOMPARE(find(QStringLiteral("WvHomePan"), strip(0))->property("panlevel").toInt(), 130);
            QVERIFY(!panField->property("m_f_selected").toBool());
            // The master strip's value opens its own field: -10 and Enter set the master
            // strip's channel (MAIN L/R unless the layer setup assigns another) to 615.
            js(QStringLiteral("manager.selectedSection = 0"));
            QMetaObject::invokeMethod(find(QStringLiteral("master_strip")), "sig_display_middlefader");
            QTRY_VERIFY(find(QStringLiteral("ZKbinputMasterFader")));
            QObject* masterPanel = find(QStringLiteral("ZKbinputMasterFader"));
            QTRY_VERIFY(find(QStringLiteral("masterField"), masterPanel)->property("m_f_selected").toBool());
            for (const char* key : {"key_1", "key_0", "key_sign", "key_enter"})
                click(find(QLatin1String(key), masterPanel));
            auto* masterModule = qobject_cast<WvModule*>(g_dataManager->property("mainLRModule").value<QObject*>());
            QVERIFY(masterModule);
            QTRY_COMPARE(banked(WvDid::KDID_FaderLvl, masterModule->chid()), 615);
            QCOMPARE(find(QStringLiteral("masterField"), masterPanel)->property("m_bind_text").toString(),
                     QStringLiteral("-10.0"));
            js(QStringLiteral("g_f_masterfader_kbinput = false"));

            // A layer key assigned to nothing shows eight empty strips.
            g_dataManager->setLayerKeyAssign(2, 13);
            const int emptyPage = 2 * (big ? 3 : 2);
            QTRY_COMPARE(rowOf(page(emptyPage))->property("payload").value<QObject*>(),
                         g_dataManager->property("empty_blocks").value<QObject*>());
            for (int i = 0; i < 8; ++i)
                QVERIFY(!isShown(find(QStringLiteral("homeIndicatorArea"),
                                      find(QStringLiteral("homeStrip%1").arg(i), page(emptyPage)))));

            // A recall keeps every page's row (built once per start); a hidden page
            // shows what the recall wrote when it is shown.
            QList<QObject*> rows;
            for (int b = 0; b < pages; ++b)
                rows.append(rowOf(page(b)));
            auto* hiddenModule = qobject_cast<WvModule*>(
                rowOf(page(1))->property("payload").value<QObject*>()->property("block").value<QList<QObject*>>().value(0));
            QVERIFY(hiddenModule);
            const int pan = hiddenModule->panBal() == 70 ? 130 : 70;
            g_dataManager->set_recalling(true);
            for (int b = 0; b < pages; ++b)
                QCOMPARE(rowOf(page(b)), rows.at(b));
            hiddenModule->setParam(WvDid::KDID_PanBal, pan);
            g_dataManager->set_recalling(false);
            for (int b = 0; b < pages; ++b)
                QCOMPARE(rowOf(page(b)), rows.at(b));
            QVERIFY(!isShown(page(1)));
            QCOMPARE(find(QStringLiteral("WvHomePan"), find(QStringLiteral("homeStrip0"), page(1)))
                         ->property("panlevel").toInt(), pan);
        });
    }
    // ---- fader overlays and the sends-on-fader page as a user works them in the
    // 16-fader offline editor (its own ctest entries).
    void offlineOverlaysWork()
    {
        if (qEnvironmentVariable("AURIVOX_OVERLAYS").isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([] {
            click(find(QStringLiteral("offline16")));
            QVERIFY(QTest::qWaitFor([] { return g_dataManager->property("initialized").toBool(); }, kStartWait));
            QTRY_VERIFY(!find(QStringLiteral("initializing_overlay")));
            QTRY_COMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 0);
            QMetaObject::invokeMethod(g_dataManager.data(), "releaseDoubleBoot");
            QQuickWindow* win = window();
            auto* ch1 = qobject_cast<WvModule*>(g_dataManager->getModule(0));
            auto* ch6 = qobject_cast<WvModule*>(g_dataManager->getModule(5));
            QVERIFY(ch1 && ch6);
            auto typeAndEnter = [win](const QString& text) {
                for (const QChar c : text)
                    QTest::keyClick(win, c.toLatin1());
                QTest::keyClick(win, Qt::Key_Return);
            };

            // Strip 5's dB text opens the middle overlay with field 5 selected and framed.
            QObject* row = find(QStringLiteral("small_fader_loader"));
            click(find(QStringLiteral("readout"), find(QStringLiteral("strip_5"), row)));
            QTRY_VERIFY(js(QStringLiteral("id_middlefader_loader.active")).toBool());
            QObject* middle = find(QStringLiteral("middle_fader_area"));
            QVERIFY(isShown(middle));
            QObject* field5 = find(QStringLiteral("field5"), middle);
            QObject* strip5 = find(QStringLiteral("largeStrip5"), middle);
            QVERIFY(field5->property("m_f_selected").toBool());
            QVERIFY(isShown(find(QStringLiteral("fieldFrame"), field5)));
            QVERIFY(isShown(find(QStringLiteral("dbFrame"), strip5)));
            QTRY_VERIFY(qobject_cast<QQuickItem*>(find(QStringLiteral("fieldEditor"), field5))
                        && qobject_cast<QQuickItem*>(find(QStringLiteral("fieldEditor"), field5))->hasActiveFocus());
            typeAndEnter(QStringLiteral("-10"));
            QTRY_COMPARE(ch6->faderLevel(), 615);
            QVERIFY(!isShown(find(QStringLiteral("fieldFrame"), field5)));
            QVERIFY(!isShown(find(QStringLiteral("dbFrame"), strip5)));
            QVERIFY(js(QStringLiteral("id_middlefader_loader.active")).toBool());
            g_dataManager->hardsim(QStringLiteral("hsim_faderlvl"), 5, 816);
            click(find(QStringLiteral("fieldUp"), field5));
            QCOMPARE(ch6->faderLevel(), 818);
            click(find(QStringLiteral("keypadOff"), middle));
            QTRY_VERIFY(!js(QStringLiteral("id_middlefader_loader.active")).toBool());
            // The fader lock closes it too.
            click(find(QStringLiteral("readout"), find(QStringLiteral("strip_5"), row)));
            QTRY_VERIFY(js(QStringLiteral("id_middlefader_loader.active")).toBool());
            js(QStringLiteral("g_f_keylock_Faders = true"));
            QTRY_VERIFY(!js(QStringLiteral("id_middlefader_loader.active")).toBool());
            js(QStringLiteral("g_f_keylock_Faders = false"));

            // The LARGE FADER request: eight tall strips with name plates.
            js(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));
            QTRY_VERIFY(isShown(find(QStringLiteral("large_fader_area"))));
            QObject* large = find(QStringLiteral("large_fader_area"));
            for (int i = 0; i < 8; ++i) {
                QObject* strip = find(QStringLiteral("largeStrip%1").arg(i), large);
                QVERIFY(isShown(find(QStringLiteral("sukimaKeeper"), strip)));
                QVERIFY(isShown(find(QStringLiteral("name_plate"), strip)));
            }
            QObject* strip2 = find(QStringLiteral("largeStrip2"), large);
            QObject* kbinput = find(QStringLiteral("largefaderKbinput"), large);
            QVERIFY(!isShown(kbinput));
            click(find(QStringLiteral("readout"), strip2));
            QTRY_VERIFY(isShown(kbinput));
            click(find(QStringLiteral("keypadOff"), large));
            QTRY_VERIFY(!isShown(kbinput));
            QCOMPARE(qobject_cast<QQuickItem*>(find(QStringLiteral("largefaderFader"), large))->height(),
                     qobject_cast<QQuickItem*>(large)->height());
            QVERIFY(isShown(find(QStringLiteral("dbFrame"), strip2)));
            // A name-plate click closes the overlay and selects that channel.
            click(find(QStringLiteral("namePlateClick"), find(QStringLiteral("largeStrip3"), large)));
            QTRY_VERIFY(!js(QStringLiteral("g_f_largefader")).toBool());
            QTRY_COMPARE(js(QStringLiteral("m_g_currentViewChId")).toInt(), 3);
            WvViewManager* views = g_dataManager->viewManager();
            views->resetHome(0);
            js(QStringLiteral("g_func_request_fader_kbinput('home')"));

            // The SENDS ON FADER key: the page on screen 0 picks the bus.
            g_dataManager->appSendsOnFaderStateTransition(-1);
            QTRY_COMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 1);
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KKvSendsOnFaderView));
            QObject* mix5 = nullptr;
            QTRY_VERIFY((mix5 = find(QStringLiteral("mixButton4"))) && isShown(mix5));
            click(mix5);
            QTRY_COMPARE(g_dataManager->property("sendsOnFaderMix").toInt(), 772);
            QCOMPARE(qobject_cast<QQuickItem*>(find(QStringLiteral("selectionOverlay"), mix5))->width(), 102.0);
            click(find(QStringLiteral("backArea")));
            QTRY_VERIFY(int(views->ulx_currentView()) != int(WvViewManager::KKvSendsOnFaderView));
            QCOMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 1);

            // Bus FX 2 on the large overlay: a field commit sets CH 1's send to FX 2.
            g_dataManager->setProperty("sendsOnFaderMix", 513);
            js(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));
            QTRY_VERIFY(isShown(find(QStringLiteral("large_sendsonfader_area"))));
            QObject* sof = find(QStringLiteral("large_sendsonfader_area"));
            click(find(QStringLiteral("readout"), find(QStringLiteral("largeStrip0"), sof)));
            QObject* field0 = find(QStringLiteral("field0"), sof);
            QTRY_VERIFY(qobject_cast<QQuickItem*>(find(QStringLiteral("fieldEditor"), field0))
                        && qobject_cast<QQuickItem*>(find(QStringLiteral("fieldEditor"), field0))->hasActiveFocus());
            typeAndEnter(QStringLiteral("-10"));
            QTRY_COMPARE(ch1->sendLvlFx2(), 615);
            js(QStringLiteral("g_func_request_fader_kbinput('large_fader')"));
            // The key shows the page again, and a second press leaves the mode.
            g_dataManager->appSendsOnFaderStateTransition(-1);
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KKvSendsOnFaderView));
            g_dataManager->appSendsOnFaderStateTransition(-1);
            QTRY_COMPARE(js(QStringLiteral("g_fader_mode")).toInt(), 0);
        });
    }
    // ---- end of the fader overlays

    // ---- home sends and pan in the offline editor ----------------------------------------
    // CH 1's pan and MIX 1 send turned by drags reach the simulator's bank and the
    // strip; the bus select page and the all-sends switch change every strip.
    void offlineHomeSendsPanWork()
    {
        const QString model = qEnvironmentVariable("AURIVOX_SENDS_MODEL");
        if (model.isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([model] {
            startOffline(model);
            if (QTest::currentTestFailed())
                return;
            QQuickWindow* win = window();
            QObject* home = homePage(0);
            QVERIFY(home);
            QObject* strip0 = nullptr;
            QTRY_VERIFY((strip0 = find(QStringLiteral("homeStrip0"), home)));
            auto* ch1 = qobject_cast<WvModule*>(g_dataManager->getModule(0));
            QVERIFY(ch1);
            auto bank = [](quint32 did) {
                qint32 v = -1;
                g_didbank->value(did << 16, v);
                return int(v);
            };
            auto drag = [win](QObject* item, int dx) {
                const QPoint at = centreOf(item).toPoint();
                QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseMove(win, at + QPoint(dx / 2, 0));
                QTest::mouseMove(win, at + QPoint(dx, 0));
                QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, at + QPoint(dx, 0));
            };

            // Pan: centre, touched, then dragged 25 px right: one coarse notch.
            ch1->setParam(WvDid::KDID_PanBal, 100);
            ch1->announceChange();
            g_dataManager->sendUInt8(quint32(WvDid::KDID_PanBal) << 16, 100);
            QObject* panTouch = find(QStringLiteral("panTouch"), strip0);
            QVERIFY(isShown(panTouch));
            click(panTouch);
            QCOMPARE(g_dataManager->property("selectedSection").toInt(), int(WvDataManager::KSelectPan));
            drag(panTouch, 25);
            QTRY_COMPARE(bank(WvDid::KDID_PanBal), 110);
            QObject* panText = find(QStringLiteral("panText"), strip0);
            QTRY_COMPARE(panText->property("view_level_string").toString(), QStringLiteral("R10"));

            // MIX 1 row of CH 1: selected by a touch, raised by a drag.
            ch1->setParam(WvDid::KDID_SendLvl01, 400);
            ch1->announceChange();
            g_dataManager->sendUInt32(quint32(WvDid::KDID_SendLvl01) << 16, 400);
            QObject* row = find(QStringLiteral("send4xTouch0"), strip0);
            QVERIFY(isShown(row));
            click(row);
            QCOMPARE(g_dataManager->property("selectedSection").toInt(), int(WvDataManager::KSelectSends4X));
            drag(row, 8);
            QTRY_COMPARE(bank(WvDid::KDID_SendLvl01), 440);
            QObject* cell = find(QStringLiteral("WvLevelPanFixed"), strip0);
            QTRY_COMPARE(cell->property("level").toInt(), 440);

            // The bus select window as a user works it: box b of the window shows
            // its four sends on every strip; linked mixes take one position.
            auto choosePage = [home](int b) {
                click(find(QStringLiteral("homeOpenSelect"), home));
                QObject* box = nullptr;
                QTRY_VERIFY((box = find(QStringLiteral("homeSelectBox%1").arg(b), home)) && isShown(box));
                click(box);
                QTRY_COMPARE(g_dataManager->property("selectedSends4xBlocksIndex").toInt(), b);
            };
            struct PageCase {
                const char* tag;
                QList<ushort> linkedMixes; // left mix of each linked pair
                int positions;
                int page;
                QList<int> sends; // send index of rows 0-3
            };
            const PageCase pageCases[] = {
                {"no links, page 1", {}, 26, 1, {4, 5, 6, 7}},
                {"no links, page 5", {}, 26, 5, {20, 21, 22, 23}},
                {"no links, page 6", {}, 26, 6, {22, 23, 24, 25}},
                {"MIX 1/2 and 3/4 linked, page 0", {768, 770}, 24, 0, {0, 2, 4, 5}},
                {"MIX 1/2 and 3/4 linked, page 5", {768, 770}, 24, 5, {22, 23, 24, 25}},
            };
            for (const PageCase& c : pageCases) {
                for (ushort mix : c.linkedMixes)
                    g_dataManager->setStereoLink(mix, true);
                QTRY_COMPARE(g_dataManager->property("sendsIndexes").toList().size(), c.positions);
                choosePage(c.page);
                for (int i = 0; i < 8; ++i) {
                    QObject* strip = find(QStringLiteral("homeStrip%1").arg(i), home);
                    for (int r = 0; r < 4; ++r) {
                        QObject* sendRow = find(QStringLiteral("send4xRow%1").arg(r), strip);
                        QVERIFY2(sendRow, c.tag);
                        QVERIFY2(sendRow->property("ix").toInt() == c.sends.at(r),
                                 qPrintable(QStringLiteral("%1: strip %2 row %3 shows send %4")
                                                .arg(QLatin1String(c.tag))
                                                .arg(i)
                                                .arg(r)
                                                .arg(sendRow->property("ix").toInt())));
                    }
                }
                for (ushort mix : c.linkedMixes)
                    g_dataManager->setStereoLink(mix, false);
            }
            choosePage(0);

            // The all-sends switch shows and hides the icons.
            QObject* all = find(QStringLiteral("WvSendsAll2"), strip0);
            QVERIFY(!isShown(all));
            QObject* allSwitch = find(QStringLiteral("homeAllSendSwitch"), home);
            QVERIFY(isShown(allSwitch));
            click(allSwitch);
            QTRY_VERIFY(isShown(all));
            QVERIFY(g_dataManager->property("showSendAll").toBool());
            QVERIFY(!isShown(find(QStringLiteral("sends4x"), strip0)));
            click(allSwitch);
            QTRY_VERIFY(!isShown(all));
            QVERIFY(!g_dataManager->property("showSendAll").toBool());
        });
    }

    // ---- the channel-edit entry panels as a new user finds them in the offline
    // editor (own ctest entries per model, also on the virtual X server): CH 1's
    // EQ graph opens the EQ and its panel, a typed band gain and an up triangle
    // reach the bank; CH 1's name plate opens the overview, whose pan field takes L30.
    void offlineChEditPanelsWork()
    {
        const QString model = qEnvironmentVariable("AURIVOX_CHEDIT_PANELS_MODEL");
        if (model.isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([model] {
            startOffline(model);
            if (QTest::currentTestFailed())
                return;
            QObject* home = homePage(0);
            QVERIFY(home);
            QObject* strip0 = nullptr;
            QTRY_VERIFY((strip0 = find(QStringLiteral("homeStrip0"), home)));
            WvViewManager* views = g_dataManager->viewManager();

            // A tap on CH 1's EQ graph: the EQ screen, and below it the EQ panel with CH 1 marked.
            g_dataManager->setModuleValue(0, WvDid::KDID_EqGainLO, 0);
            QObject* eqTap = nullptr;
            for (int i = 0; i < 3 && !eqTap; ++i) {
                QObject* cell = find(QStringLiteral("graphCell%1").arg(i), strip0);
                auto* graph = cell ? cell->property("graph").value<QObject*>() : nullptr;
                if (graph && graph->objectName() == QLatin1String("WvEQ"))
                    eqTap = find(QStringLiteral("graphTap"), cell);
            }
            QVERIFY2(eqTap, "CH 1 shows an EQ graph");
            click(eqTap);
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KEditEqView));
            QObject* panel = nullptr;
            QTRY_VERIFY((panel = find(QStringLiteral("ZKbinputChEditEQ"))));
            QCOMPARE(countNamed(QStringLiteral("keypadOff"), find(QStringLiteral("kbinput"))), 1);
            QObject* cell0 = find(QStringLiteral("cell0"), find(QStringLiteral("channelBar"), panel));
            QTRY_VERIFY(cell0 && cell0->property("m_f_selected").toBool());
            QVERIFY(!find(QStringLiteral("cell1"), panel)->property("m_f_selected").toBool());

            // LO gain on the EQ's first page: 2, ".", 3 and Enter on the keypad.
            QObject* gain = find(QStringLiteral("bandLOGain"), panel);
            QVERIFY(isShown(gain));
            QCOMPARE(gain->property("m_bind_text").toString(), QStringLiteral("0.0"));
            click(find(QStringLiteral("fieldClick"), gain));
            QTRY_VERIFY(gain->property("m_f_selected").toBool());
            QVERIFY(isShown(find(QStringLiteral("keypad"), panel)));
            for (const char* key : {"key_2", "key_.", "key_3", "key_enter"})
                click(find(QLatin1String(key), panel));
            QTRY_COMPARE(banked(WvDid::KDID_EqGainLO, 0), 23);
            QTRY_COMPARE(gain->property("m_bind_text").toString(), QStringLiteral("2.3"));
            QVERIFY(!gain->property("m_f_selected").toBool());
            // One up triangle is one notch of the encoder under the slot.
            QObject* up = find(QStringLiteral("up"), gain);
            QTRY_VERIFY(isShown(up));
            click(up);
            QTRY_COMPARE(banked(WvDid::KDID_EqGainLO, 0), 24);
            QTRY_COMPARE(gain->property("m_bind_text").toString(), QStringLiteral("2.4"));

            // Back home, CH 1's name plate opens the overview; "L30" in its pan field.
            QMetaObject::invokeMethod(find(QStringLiteral("wvmain")), "resetHome");
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KMainView));
            g_dataManager->setModuleValue(0, WvDid::KDID_PanBal, 100);
            click(find(QStringLiteral("namePlateClick"), strip0));
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KEditOverviewView));
            QTRY_VERIFY((panel = find(QStringLiteral("ZKbinputChEditOverview"))));
            QVERIFY(!find(QStringLiteral("ZKbinputChEditEQ")));
            QObject* pan = find(QStringLiteral("pan"), panel);
            QVERIFY(isShown(pan));
            QCOMPARE(pan->property("m_bind_text").toString(), QStringLiteral("C"));
            click(find(QStringLiteral("fieldClick"), pan));
            QTRY_VERIFY(pan->property("m_f_selected").toBool());
            for (const char* key : {"key_sign", "key_3", "key_0", "key_enter"})
                click(find(QLatin1String(key), panel));
            QTRY_COMPARE(banked(WvDid::KDID_PanBal, 0), 70);
            QTRY_COMPARE(pan->property("m_bind_text").toString(), QStringLiteral("L30"));

            // Every channel-edit screen of this issue brings its own panel, and only it.
            QObject* frame = find(QStringLiteral("WvChEditView"));
            QVERIFY(frame);
            const struct { int view; int chid; const char* panel; } screens[] = {
                {WvViewManager::KEditInputView, 0, "ZKbinputChEditInput"},
                {WvViewManager::KEditGateView, 0, "ZKbinputChEditGate"},
                {WvViewManager::KEditCompView, 0, "ZKbinputChEditComp"},
                {WvViewManager::KEditEqView, 0, "ZKbinputChEditEQ"},
                {WvViewManager::KEditGEqView, 0x300, "ZKbinputChEditGEQ"},
                {WvViewManager::KEditOutputView, 0, "ZKbinputChEditOutput"},
                {WvViewManager::KEditOverviewView, 0, "ZKbinputChEditOverview"},
            };
            const QStringList names = {"ZKbinputChEditInput", "ZKbinputChEditGate", "ZKbinputChEditComp",
                                       "ZKbinputChEditEQ", "ZKbinputChEditGEQ", "ZKbinputChEditOutput",
                                       "ZKbinputChEditOverview"};
            for (const auto& screen : screens) {
                QQmlExpression change(qmlContext(frame), frame,
                                      QStringLiteral("changeEditViewWithCh(%1, %2, false)").arg(screen.view).arg(screen.chid));
                change.evaluate();
                QVERIFY2(!change.hasError(), qPrintable(change.error().toString()));
                QTRY_COMPARE(int(views->ulx_currentView()), screen.view);
                QTRY_VERIFY2(find(QLatin1String(screen.panel)), screen.panel);
                QObject* area = find(QStringLiteral("kbinput"));
                // The panel shown before goes at the next deferred delete.
                for (const QString& name : names)
                    QTRY_COMPARE(countNamed(name, area), name == QLatin1String(screen.panel) ? 1 : 0);
                QVERIFY(isShown(find(QStringLiteral("kbinput_loader"))));
            }
            QMetaObject::invokeMethod(find(QStringLiteral("wvmain")), "resetHome");
        });
    }

    // The screen panels as a new user reaches them, a process per model
    // (AURIVOX_PANELS_MODEL): CH 1's SEND/PAN button brings the send/pan panel, whose
    // MIX 1 field takes -10; the monitor setup's panel takes -50 for the monitor 1
    // dimmer. The screens above are placeholders, so the selection global stands in
    // for a touch on their values.
    void offlineScreenPanelsWork()
    {
        const QString model = qEnvironmentVariable("AURIVOX_PANELS_MODEL");
        if (model.isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([model] {
            startOffline(model);
            if (QTest::currentTestFailed())
                return;
            QObject* home = homePage(0);
            QVERIFY(home);
            QObject* strip0 = nullptr;
            QTRY_VERIFY((strip0 = find(QStringLiteral("homeStrip0"), home)));
            WvViewManager* views = g_dataManager->viewManager();

            QObject* sendPan = find(QStringLiteral("sendPanTouch"), strip0);
            QVERIFY(isShown(sendPan));
            click(sendPan);
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KEditSendPanView));
            QTRY_VERIFY(find(QStringLiteral("ZKbinputChEditSendPan")));
            QObject* panel = find(QStringLiteral("ZKbinputChEditSendPan"));
            QVERIFY(isShown(panel));
            js(QStringLiteral("g_YF_chedit_index_from_left = 0"));
            QObject* slot0 = find(QStringLiteral("sendpan0"), panel);
            QObject* level = find(QStringLiteral("sendLevel"), slot0);
            QTRY_VERIFY(level->property("m_f_selected").toBool());
            for (const char* key : {"key_1", "key_0", "key_sign", "key_enter"})
                click(find(QLatin1String(key), panel));
            QTRY_COMPARE(banked(WvDid::KDID_SendLvl01, 0), 615);
            QTRY_COMPARE(level->property("m_bind_text").toString(), QStringLiteral("-10.0"));
            QVERIFY(!level->property("m_f_selected").toBool());

            g_dataManager->ulx_showMenu();
            QTRY_COMPARE(int(views->ulx_currentView()), int(WvViewManager::KMenuView));
            views->changeView(WvViewManager::KSetupMonitorView, 0, {}, true);
            QTRY_VERIFY(find(QStringLiteral("ZKbinputMenuMonitor")));
            panel = find(QStringLiteral("ZKbinputMenuMonitor"));
            js(QStringLiteral("g_YF_chedit_index_from_left = 2"));
            QObject* dimmer = find(QStringLiteral("dimmer1"), panel);
            QTRY_VERIFY(dimmer->property("m_f_selected").toBool());
            for (const char* key : {"key_5", "key_0", "key_sign", "key_enter"})
                click(find(QLatin1String(key), panel));
            QTRY_COMPARE(qint8(banked(WvDid::KDID_MonitorDimmerLevel, 0)), qint8(-40));
            QTRY_COMPARE(dimmer->property("m_bind_text").toString(), QStringLiteral("-40"));

            // Every other screen panel loads under its view type, without a QML warning.
            const struct {
                int view;
                int chid;
                const char* panel;
            } screens[] = {
                {WvViewManager::KKvEditFxView, 512, "ZKbinputChEditFx"},
                {WvViewManager::KAfvSettingView, 0, "ZKbinputChEditAFV"},
                {WvViewManager::KAutoMixerView, 0, "ZKbinputChEditAutomixer"},
                {WvViewManager::KSetupTalkbackView, 0, "ZKbinputMenuTalkback"},
                {WvViewManager::KSetupReturnTalkbackView, 0, "ZKbinputMenuReturnTalkback"},
                {WvViewManager::KSetupSoloOscView, 0, "ZKbinputMenuSoloOsc"},
                {WvViewManager::KSendOverviewView, 0, "ZKbinputMenuSendOverview"},
                {WvViewManager::KKvPreferencesView, 0, "ZKbinputMenuPreferences"},
                {WvViewManager::KKvSetupSlotView, 0, "ZKbinputMenuSlotSetup"},
                {WvViewManager::KKvRecPlayView, 0, "ZKbinputMenuRecplay"},
                {WvViewManager::KKvMultiTrackMenuView, 0, "ZKbinputMtrMenu"},
                {WvViewManager::KKvDanteIODeviceGainView, 0, "ZKbinputDanteIODeviceGain"},
                {WvViewManager::KKvDanteIODeviceSettingsView, 0, "ZKbinputDanteIODeviceSettings"},
                {WvViewManager::KKvRoutingView, 0, "ZKbinputPtoPGain"},
            };
            // No card formatting: the recorder's menu panel shows.
            js(QStringLiteral("manager.multiTrackRecorder.formatProgress = -1"));
            for (const auto& screen : screens) {
                views->changeView(screen.view, 0, screen.chid, {}, true);
                // The port-to-port panel serves tab 4 of the routing page only.
                if (screen.view == WvViewManager::KKvRoutingView)
                    js(QStringLiteral("viewManager.getViewModel(WvViewManager.KKvRoutingView, 0).tabIndex = 4"));
                QTRY_VERIFY2(find(QLatin1String(screen.panel)), screen.panel);
                QVERIFY2(isShown(find(QLatin1String(screen.panel))), screen.panel);
            }
        });
    }

    // ---- the offline state across restarts --------------------------------------------
    // One step per process, all in one HOME (tests/qml/resume-roundtrip.sh):
    // "save" sets CH 1 to 600 and "Vocal" and saves on close; "discard" finds
    // them, sets 300 and closes without saving; "check" finds 600 again.
    void resumeRoundTrip()
    {
        const QString step = qEnvironmentVariable("AURIVOX_RESUME_STEP");
        if (step.isEmpty())
            QSKIP("run by tests/qml/resume-roundtrip.sh");
        static QByteArray before;
        static QByteArray after;
        static QString resumePath;
        const QString model = qEnvironmentVariable("AURIVOX_OFFLINE_MODEL", QStringLiteral("offline24"));
        runWindow([step, model] {
            click(find(model));
            QTRY_VERIFY_WITH_TIMEOUT(g_dataManager && g_dataManager->property("initialized").toBool(), kStartWait);
            WvDataManager* m = g_dataManager.data();
            resumePath = m->resumeFilePath();
            before = QFile::exists(resumePath) ? readFile(resumePath) : QByteArray();
            QCOMPARE(m->numScreens(), model.startsWith(QLatin1String("offline24")) ? 3 : 2);
            int level = -1;
            QString name;
            if (step != QLatin1String("save")) {
                // The network values of the model: what the simulator answered at start.
                QCOMPARE(m->getModuleValue(0, WvDid::KDID_FaderLvl, level), 0);
                QCOMPARE(level, 600);
                QCOMPARE(m->getModuleString(0, WvDid::KDID_ChName, name), 0);
                QCOMPARE(name, QStringLiteral("Vocal"));
                qint32 banked = -1;
                QVERIFY(g_didbank->value(quint32(WvDid::KDID_FaderLvl) << 16, banked));
                QCOMPARE(banked, 600);
            }
            if (step != QLatin1String("check")) {
                const int target = step == QLatin1String("save") ? 600 : 300;
                m->hardsim(QStringLiteral("hsim_faderlvl"), 0, target);
                if (step == QLatin1String("save")) {
                    QByteArray text("Vocal");
                    text.append(QByteArray(9 - text.size(), '\0'));
                    m->sendBytes(quint32(WvDid::KDID_ChName) << 16, text);
                    m->setModuleString(0, WvDid::KDID_ChName, QStringLiteral("Vocal"));
                }
                qint32 banked = -1;
                QTRY_VERIFY(g_didbank->value(quint32(WvDid::KDID_FaderLvl) << 16, banked) && banked == target);
            }
            window()->close();
            QTRY_VERIFY(find(QStringLiteral("terminate_dialog")));
            click(find(step == QLatin1String("save") ? QStringLiteral("save_and_close")
                                                     : QStringLiteral("close_without_save")));
        });
        after = QFile::exists(resumePath) ? readFile(resumePath) : QByteArray();
        QVERIFY(after.startsWith("PK\x03\x04"));
        if (step != QLatin1String("save"))
            QCOMPARE(after, before); // not saved: byte-identical
    }

    // ---- application menu, debug tools, network-error and message screens ----------------
    // The menu as a user walks it in the offline editor, one model per process
    // (ctest sets AURIVOX_APPMENU_MODEL and AURIVOX_APPMENU_CLOSE).
    void appMenuOffline()
    {
        const QString model = qEnvironmentVariable("AURIVOX_APPMENU_MODEL");
        const QString close = qEnvironmentVariable("AURIVOX_APPMENU_CLOSE");
        if (model.isEmpty())
            QSKIP("run by its own ctest entries");
        static QString resumePath;
        static bool resumeBefore = false;
        runWindow([model, close] {
            click(find(model));
            QVERIFY(QTest::qWaitFor([] { return g_dataManager->property("initialized").toBool(); }, kStartWait));
            QTRY_VERIFY(!find(QStringLiteral("initializing_overlay")));
            QTRY_VERIFY(find(QStringLiteral("right_area")));
            auto text = [](const QString& name) { return propOf(name, "text").toString(); };
            auto openMenu = [] {
                click(find(QStringLiteral("appmenu_button")));
                QTRY_VERIFY(isShown(find(QStringLiteral("appmenu"))));
            };

            // ---- identity, slots, drag step ----
            openMenu();
            const bool big = model.startsWith(QLatin1String("offline24"));
            const bool dp = model.endsWith(QLatin1String("dp"));
            QCOMPARE(text(QStringLiteral("appmenu_model")),
                     QString(big ? QStringLiteral("Aurivox 24") : QStringLiteral("Aurivox 16"))
                         + (dp ? QStringLiteral("dp") : QString()));
            QCOMPARE(text(QStringLiteral("appmenu_mode")), QStringLiteral("OFFLINE EDITOR"));
            QVERIFY(text(QStringLiteral("appmenu_version")).startsWith(QStringLiteral("Vantrel Aurivox Control \nV")));
            QVERIFY(text(QStringLiteral("appmenu_hint")).contains(QStringLiteral("holding down the control key")));
            QVERIFY(isShown(find(QStringLiteral("appmenu_slot_row"))));
            QObject* slot2 = find(QStringLiteral("appmenu_slot_1"));
            slot2->setProperty("currentIndex", 3);
            QVERIFY(hardsimCalls(QStringLiteral("hsim_virtual_slot_setting"))
                        .contains(QStringLiteral("hsim_virtual_slot_setting 1 4")));
            auto* slot1Setting = qobject_cast<KvSlotSetting*>(g_dataManager->slotObjects().at(0));
            QVERIFY(slot1Setting);
            slot1Setting->setType(KvSlotSetting::XRKE64F);
            QTRY_COMPARE(propOf(QStringLiteral("appmenu_slot_0"), "currentIndex").toInt(), 5);

            QObject* step = find(QStringLiteral("appmenu_drag_step"));
            QCOMPARE(step->property("currentIndex").toInt(), 0);
            QMetaObject::invokeMethod(step, "activated", Q_ARG(int, 1));
            QCOMPARE(ZDataSettings::instance()->dragFineCoarse(), 1);
            click(find(QStringLiteral("appmenu_close")));
            QTRY_VERIFY(!find(QStringLiteral("appmenu")));
            openMenu();
            QCOMPARE(propOf(QStringLiteral("appmenu_drag_step"), "displayText").toString(), QStringLiteral("Small step"));

            // ---- full display modes; leaving the view ends them ----
            const QList<std::pair<QString, int>> fullModes{{QStringLiteral("appmenu_full_meter"), 39},
                                                          {QStringLiteral("appmenu_full_userkey"), 87}};
            for (const auto& [button, view] : fullModes) {
                if (!find(QStringLiteral("appmenu")))
                    openMenu();
                click(find(button));
                QTRY_VERIFY(!find(QStringLiteral("appmenu")));
                QVERIFY(prop("g_f_fulldisplay_mode").toBool());
                QTRY_COMPARE(js(QStringLiteral("viewManager.ulx_currentView")).toInt(), view);
                g_dataManager->ulx_resetHome();
                QTRY_VERIFY(!prop("g_f_fulldisplay_mode").toBool());
            }

            // ---- lock setup ----
            openMenu();
            click(find(QStringLiteral("appmenu_lock_setup")));
            QTRY_VERIFY(!find(QStringLiteral("appmenu")));
            QTRY_COMPARE(js(QStringLiteral("viewManager.ulx_currentView")).toInt(), 43);
            g_dataManager->ulx_resetHome();

            // ---- custom layer names ----
            openMenu();
            click(find(QStringLiteral("appmenu_custom_layer_name")));
            QTRY_VERIFY(find(QStringLiteral("customlayer_dialog")));
            QCOMPARE(typeInto(QStringLiteral("customlayer_field_2"), QStringLiteral("#A")), QStringLiteral("A"));
            QCOMPARE(typeInto(QStringLiteral("customlayer_field_2"), QStringLiteral("abcdefghijklmnopq")),
                     QStringLiteral("abcdefghijklmnop"));
            QCOMPARE(typeInto(QStringLiteral("customlayer_field_2"), QStringLiteral("Drums")), QStringLiteral("Drums"));
            // While a field is edited the focus catcher is up and "Apply" waits.
            QVERIFY(isShown(find(QStringLiteral("focusRobber"))));
            QVERIFY(!propOf(QStringLiteral("customlayer_apply"), "enabled").toBool());
            click(find(QStringLiteral("customlayer_apply")));
            QTRY_VERIFY(!isShown(find(QStringLiteral("focusRobber"))));
            QVERIFY(!find(QStringLiteral("customlayer_field_2"))->property("activeFocus").toBool());
            QVERIFY(find(QStringLiteral("customlayer_dialog")));
            click(find(QStringLiteral("customlayer_apply")));
            QTRY_VERIFY(!find(QStringLiteral("customlayer_dialog")));
            QVERIFY(isShown(find(QStringLiteral("appmenu"))));
            const QByteArray* record = g_didbank->findBytes((quint32(WvDid::KDID_CustomLayerName) << 16) | 2);
            QTRY_VERIFY(record && record->startsWith("Drums"));
            g_dataManager->setLayerKeyAssignNoSignal(2, 8); // row 3 shows custom layer 3
            Q_EMIT g_dataManager->layerKeyAssignChanged(g_dataManager->layerKeyAssign());
            const int columns = big ? 3 : 2;
            QObject* layerKey = find(QStringLiteral("layer_key_%1").arg(2 * columns));
            QTRY_VERIFY(propOf(QStringLiteral("layer_key_text"), "text", layerKey).toString().contains(QStringLiteral("Drums")));

            click(find(QStringLiteral("appmenu_custom_layer_name")));
            QTRY_VERIFY(find(QStringLiteral("customlayer_dialog")));
            QCOMPARE(propOf(QStringLiteral("customlayer_field_2"), "text").toString(), QStringLiteral("Drums"));
            typeInto(QStringLiteral("customlayer_field_2"), QStringLiteral("Keys"));
            click(find(QStringLiteral("focusRobber")));
            click(find(QStringLiteral("customlayer_cancel")));
            QTRY_VERIFY(!find(QStringLiteral("customlayer_dialog")));
            QCOMPARE(js(QStringLiteral("manager.customLayerName.customLayerName3")).toString(), QStringLiteral("Drums"));

            // ---- debug tools: absent in mode 0 ----
            QVERIFY(!isShown(find(QStringLiteral("appmenu_debug_tools"))));
            QVERIFY(!isShown(find(QStringLiteral("debug_button"))));
            g_dataManager->setAppDebugMode(2);
            QTRY_VERIFY(isShown(find(QStringLiteral("appmenu_debug_tools"))));
            QVERIFY(isShown(find(QStringLiteral("debug_button"))));
            QCOMPARE(propOf(QStringLiteral("debug_meter_rta"), "m_text").toString(), QStringLiteral("meter/rta:0"));
            click(find(QStringLiteral("debug_meter_rta")));
            QTRY_COMPARE(propOf(QStringLiteral("debug_meter_rta"), "m_text").toString(), QStringLiteral("meter/rta:1"));
            QTRY_VERIFY(find(QStringLiteral("debug_info")));
            QVERIFY(js(QStringLiteral("id_info_loader.item.m_list === manager.meterManager.meterStrs")).toBool());
            QCOMPARE(text(QStringLiteral("debug_info_scale")), QStringLiteral("g_home_pt:1"));

            const bool meter = g_dataManager->appMeterEnable();
            click(find(QStringLiteral("debug_meter")));
            QCOMPARE(g_dataManager->appMeterEnable(), !meter);
            QCOMPARE(propOf(QStringLiteral("debug_meter"), "m_text").toString(),
                     meter ? QStringLiteral("MeterOFF") : QStringLiteral("MeterON"));
            click(find(QStringLiteral("debug_meter")));

            // The encoder dial lies over the bottom area, usable once the menu is closed.
            click(find(QStringLiteral("debug_encoder")));
            QTRY_VERIFY(isShown(find(QStringLiteral("encoder_dial"))));
            click(find(QStringLiteral("appmenu_close")));
            QTRY_VERIFY(!find(QStringLiteral("appmenu")));
            QObject* fine = find(QStringLiteral("encoder_fine_2"));
            click(fine);
            QTRY_VERIFY(fine->property("checked").toBool());
            click(fine);
            QTRY_VERIFY(!fine->property("checked").toBool());
            openMenu();
            click(find(QStringLiteral("debug_encoder")));
            QTRY_VERIFY(!find(QStringLiteral("encoder_dial")));

            // Read request: a hexadecimal DID is asked for; junk and the password are not.
            click(find(QStringLiteral("debug_read_request")));
            QTRY_VERIFY(isShown(find(QStringLiteral("readrequest_window"))));
            const struct { const char* text; bool sent; } requests[] = {
                {"zz", false}, {"f217", false}, {"f2170000", false}, {"e1000000", true}};
            for (const auto& request : requests) {
                const int before = hardsimCalls(QStringLiteral("hsim_readrequest")).size();
                find(QStringLiteral("readrequest_did"))->setProperty("text", QLatin1String(request.text));
                click(find(QStringLiteral("readrequest_send")));
                QCOMPARE(hardsimCalls(QStringLiteral("hsim_readrequest")).size(), before + (request.sent ? 1 : 0));
            }
            click(find(QStringLiteral("readrequest_close")));
            QTRY_VERIFY(!find(QStringLiteral("readrequest_window")));

            // Parameter bank: opens centred, moves, centred again on the next opening.
            click(find(QStringLiteral("debug_didbank")));
            QTRY_VERIFY(!find(QStringLiteral("appmenu")));
            QTRY_VERIFY(isShown(find(QStringLiteral("didbank_box"))));
            QVERIFY(find(QStringLiteral("debug_info")));
            auto boxAt = [] {
                auto* box = qobject_cast<QQuickItem*>(find(QStringLiteral("didbank_box")));
                return box ? box->position() : QPointF(-1, -1);
            };
            const QPointF centred((1024 - 256) / 2.0, (748 - 182) / 2.0);
            QCOMPARE(boxAt(), centred);
            click(find(QStringLiteral("didbank_top_right")));
            QCOMPARE(boxAt(), QPointF(1024 - 256, 0));
            click(find(QStringLiteral("didbank_bottom_left")));
            QCOMPARE(boxAt(), QPointF(0, 748 - 182));
            click(find(QStringLiteral("didbank_close")));
            QTRY_VERIFY(!find(QStringLiteral("didbank_box")));
            js(QStringLiteral("id_didbank_value_loader.active = true"));
            QTRY_COMPARE(boxAt(), centred);
            QCOMPARE(propOf(QStringLiteral("didbank_did"), "text").toString(), QStringLiteral("e1000000"));
            QCOMPARE(propOf(QStringLiteral("didbank_data"), "text").toString(), QStringLiteral("12"));

            // "check" reads the bank into the debug lines; "write" feeds a value in.
            const quint32 gain = quint32(WvDid::KDID_FaderLvl) << 16;
            find(QStringLiteral("didbank_did"))->setProperty("text", QString::number(gain, 16));
            click(find(QStringLiteral("didbank_check")));
            QTRY_VERIFY(!js(QStringLiteral("zatta.didhackStrs")).toStringList()
                             .filter(QStringLiteral("didbank(%1)").arg(gain, 8, 16, QLatin1Char('0'))).isEmpty());
            QCOMPARE(prop("g_str_did").toString(), QString::number(gain, 16));
            // CH 1's fader level as the model holds it.
            auto level = [] {
                int value = -1;
                g_dataManager->getModuleValue(0, WvDid::KDID_FaderLvl, value);
                return value;
            };
            const int original = level();
            const int target = original == 0x1f ? 0x20 : 0x1f;
            find(QStringLiteral("didbank_data"))->setProperty("text", QStringLiteral("zz"));
            click(find(QStringLiteral("didbank_write")));
            QCOMPARE(prop("g_str_data").toString(), QStringLiteral("zz"));
            QCOMPARE(level(), original);
            find(QStringLiteral("didbank_data"))->setProperty("text", QString::number(target, 16));
            click(find(QStringLiteral("didbank_write")));
            QTRY_COMPARE(level(), target);
            // The network password never shows: nothing asked, nothing fed in.
            const int lines = js(QStringLiteral("zatta.didhackStrs")).toStringList().size();
            find(QStringLiteral("didbank_did"))->setProperty("text", QStringLiteral("f2170000"));
            click(find(QStringLiteral("didbank_check")));
            click(find(QStringLiteral("didbank_write")));
            QCOMPARE(js(QStringLiteral("zatta.didhackStrs")).toStringList().size(), lines);
            click(find(QStringLiteral("didbank_close")));

            // "debug Info" hides the information; "log" opens the log screen and closes the menu.
            openMenu();
            click(find(QStringLiteral("debug_info_button")));
            QTRY_VERIFY(!js(QStringLiteral("id_info_loader.active")).toBool());
            click(find(QStringLiteral("debug_log")));
            QTRY_VERIFY(!find(QStringLiteral("appmenu")));
            QTRY_VERIFY(find(QStringLiteral("popup_logscreen"))->property("opened").toBool());
            QMetaObject::invokeMethod(find(QStringLiteral("popup_logscreen")), "close");
            QTRY_VERIFY(!find(QStringLiteral("popup_logscreen"))->property("visible").toBool());

            // ---- disconnect ----
            openMenu();
            click(find(QStringLiteral("appmenu_disconnect")));
            QTRY_VERIFY(isShown(find(QStringLiteral("appmenu_disconnect_popup"))));
            QVERIFY(text(QStringLiteral("appmenu_disconnect_text")).startsWith(QStringLiteral("Do you want to save")));
            click(find(QStringLiteral("appmenu_disconnect_cancel_offline")));
            QTRY_VERIFY(!isShown(find(QStringLiteral("appmenu_disconnect_popup"))));
            QVERIFY(find(QStringLiteral("gamen_loader"))->property("active").toBool());

            resumePath = g_dataManager->resumeFilePath();
            resumeBefore = QFile::exists(resumePath);
            QFile::remove(resumePath);
            click(find(QStringLiteral("appmenu_disconnect")));
            QTRY_VERIFY(isShown(find(QStringLiteral("appmenu_disconnect_popup"))));
            click(find(close));
            QTRY_VERIFY(isShown(find(QStringLiteral("zsselect"))));
            QVERIFY(!find(QStringLiteral("appmenu")));
            QVERIFY(!find(QStringLiteral("gamen_loader"))->property("active").toBool());
            QCOMPARE(g_dataManager->selectedSection(), WvDataManager::KSelectNone);
            QMetaObject::invokeMethod(g_dataManager.data(), "releaseDoubleBoot");
        });
        const bool big = model.startsWith(QLatin1String("offline24"));
        const QString expected = QStringLiteral("/resume/resume_xa%1%2.asd5")
                                     .arg(big ? 24 : 16).arg(model.endsWith(QLatin1String("dp")) ? "dp" : "");
        QVERIFY2(resumePath.endsWith(expected), qPrintable(resumePath));
        QVERIFY(resumePath.contains(QStringLiteral("/Vantrel/AurivoxControl/root/")));
        QCOMPARE(QFile::exists(resumePath), close == QLatin1String("appmenu_save_and_disconnect"));
        Q_UNUSED(resumeBefore);
    }

    // Against the loopback test console, one way out per process (ctest sets
    // AURIVOX_APPMENU_ONLINE): "confirm" leaves through the disconnect
    // confirmation, "error" through the network-error screen.
    void appMenuOnline()
    {
        const QString way = qEnvironmentVariable("AURIVOX_APPMENU_ONLINE");
        if (way.isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([way] {
            // Building the console frame can hold the event loop for more than 9 s in
            // a sanitized build on a loaded machine; the discovery object's sleep check
            // takes such a gap for a computer that slept and puts the network-error
            // screen over the window, which then takes every click. Here each check
            // sees one second pass.
            QVERIFY(g_machineList);
            g_machineList->setClock([t = qint64(0)]() mutable { return t += 1000; });
            TestConsole console;
            QVERIFY(console.listen());
            console.modelType = 0;
            g_preConnect->setPort(console.port());
            window()->requestActivate();
            QTRY_VERIFY(window()->isActive());
            typeInto(QStringLiteral("manual_ip_address"), QStringLiteral("127.0.0.1"));
            typeInto(QStringLiteral("manual_ip_passwd"), QString::fromLatin1(console.expectedPassword));
            click(find(QStringLiteral("manual_login")));
            QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("right_area")), kStartWait);
            // The test console never finishes the first synchronisation.
            g_dataManager->setAppInitializingScreen(false);
            g_dataManager->setAppRebuildLayer(false);
            QTRY_VERIFY(!find(QStringLiteral("initializing_overlay")));
            QVERIFY(!isShown(find(QStringLiteral("networkerror_screen"))));
            auto disconnects = [] {
                return int(std::count(allLines.cbegin(), allLines.cend(), QStringLiteral("releaseDoubleBoot")));
            };
            auto text = [](const QString& name) { return propOf(name, "text").toString(); };
            auto openConfirmation = [] {
                click(find(QStringLiteral("appmenu_button")));
                QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("appmenu"))), kShowWait);
                click(find(QStringLiteral("appmenu_disconnect")));
                QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("appmenu_disconnect_popup"))), kShowWait);
            };

            click(find(QStringLiteral("appmenu_button")));
            QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("appmenu"))), kShowWait);
            QCOMPARE(text(QStringLiteral("appmenu_mode")), QStringLiteral("REMOTE MODE"));
            QVERIFY(!isShown(find(QStringLiteral("appmenu_slot_row"))));
            QVERIFY(!isShown(find(QStringLiteral("appmenu_slot_heading"))));
            QVERIFY(!find(QStringLiteral("appmenu_slot_0")));
            click(find(QStringLiteral("appmenu_close")));
            QTRY_VERIFY(!find(QStringLiteral("appmenu")));

            // "Cancel" keeps the connection.
            openConfirmation();
            QCOMPARE(text(QStringLiteral("appmenu_disconnect_text")), QStringLiteral("Disconnecting..."));
            QVERIFY(isShown(find(QStringLiteral("appmenu_disconnect_ok"))));
            QVERIFY(!isShown(find(QStringLiteral("appmenu_save_and_disconnect"))));
            const int before = disconnects();
            click(find(QStringLiteral("appmenu_disconnect_cancel")));
            QTRY_VERIFY(!isShown(find(QStringLiteral("appmenu_disconnect_popup"))));
            QCOMPARE(disconnects(), before);
            QVERIFY(find(QStringLiteral("gamen_loader"))->property("active").toBool());

            if (way == QLatin1String("confirm")) {
                // The confirmation's "OK" ends the connection once.
                click(find(QStringLiteral("appmenu_disconnect")));
                QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("appmenu_disconnect_popup"))), kShowWait);
                click(find(QStringLiteral("appmenu_disconnect_ok")));
                QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("zsselect"))), kShowWait);
                QCOMPARE(disconnects(), before + 1);
                QVERIFY(!js(QStringLiteral("id_appmenu_loader.active")).toBool());
                // A stall found by the discovery object.
                Q_EMIT g_machineList->closeNetworkRequestToUI();
                QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("networkerror_screen"))), kShowWait);
                QCOMPARE(text(QStringLiteral("networkerror_text")), QStringLiteral("Disconnected."));
                QCOMPARE(prop("g_int_error_code").toInt(), -1);
                return;
            }

            // A message, then network errors from the data manager: the error closes the
            // message, a second error only replaces the text.
            openConfirmation();
            js(QStringLiteral("readrequest_loader.active = true"));
            Q_EMIT g_dataManager->sig_messageDisplay(QStringLiteral("first"));
            QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("message_text"))), kShowWait);
            const quint32 errorDid = 0xAF01;
            g_dataManager->receiveDid(errorDid, 1);
            QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("networkerror_screen"))), kShowWait);
            QCOMPARE(text(QStringLiteral("networkerror_text")), QStringLiteral("RemoteHostClosed"));
            QTRY_VERIFY(!find(QStringLiteral("message_text")));
            g_dataManager->receiveDid(errorDid, 99);
            QCOMPARE(text(QStringLiteral("networkerror_text")), QStringLiteral("Unkown code:99"));
            QCOMPARE(prop("g_int_error_code").toInt(), 99);
            // "OK" with the read-request window, the menu and its confirmation open
            // closes them all and disconnects once.
            QVERIFY(isShown(find(QStringLiteral("appmenu_disconnect_popup"))));
            click(find(QStringLiteral("networkerror_ok")));
            QTRY_VERIFY_WITH_TIMEOUT(isShown(find(QStringLiteral("zsselect"))), kShowWait);
            QCOMPARE(disconnects(), before + 1);
            QVERIFY(!js(QStringLiteral("id_appmenu_loader.active")).toBool());
            QVERIFY(!js(QStringLiteral("readrequest_loader.active")).toBool());
            QVERIFY(!js(QStringLiteral("id_networkErrorScreen_loader.active")).toBool());
        });
    }
    // ---- end of the application menu

    // ---- the overview tab in the offline editor (its own ctest entries): reached
    // from CH 1's home strip, its layouts for each channel type and point, its
    // touches, metering point, return gain and module menu.
    void offlineOverviewWorks()
    {
        const QString model = qEnvironmentVariable("AURIVOX_OVERVIEW_MODEL");
        if (model.isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([model] {
            using VM = WvChEditOverviewViewModel;
            startOffline(model);
            if (QTest::currentTestFailed())
                return;
            WvViewManager* views = g_dataManager->viewManager();
            auto* vm = qobject_cast<VM*>(views->getViewModel(WvViewManager::KEditOverviewView, 0));
            QVERIFY(vm);
            auto view = [views] { return int(views->ulx_currentView()); };
            auto list = [](const QVariant& v) {
                return v.canConvert<QJSValue>() ? v.value<QJSValue>().toVariant().toList() : v.toList();
            };

            // CH 1 from its home strip: a touch selects the strip, a second opens it; then OVERVIEW.
            QObject* home = homePage(0);
            QVERIFY(home);
            QObject* touch = find(QStringLiteral("indicatorTouch"), find(QStringLiteral("homeStrip0"), home));
            js(QStringLiteral("manager.selectedSection = 5"));
            click(touch);
            click(touch);
            QTRY_COMPARE(view(), int(WvViewManager::KEditInputView));
            QObject* frame = find(QStringLiteral("WvChEditView"));
            click(find(QStringLiteral("tab0"), find(QStringLiteral("chEditTab"), frame)));
            QTRY_COMPARE(view(), int(WvViewManager::KEditOverviewView));
            QTRY_VERIFY(find(QStringLiteral("WvChEditOverviewView"), frame));
            // The frame's current screen (a page left behind may still wait for deletion).
            auto page = [&frame]() -> QObject* {
                QObject* screen = propOf(QStringLiteral("editView"), "item", frame).value<QObject*>();
                return screen && screen->objectName() == QLatin1String("WvChEditOverviewView") ? screen : nullptr;
            };
            auto inPage = [page](const char* name) { return find(QLatin1String(name), page()); };
            QCOMPARE(propOf(QStringLiteral("titleBar"), "title", frame).toString(), QStringLiteral("MODULE (OVERVIEW)"));
            auto openOn = [&frame, page](int chid) {
                QMetaObject::invokeMethod(frame, "changeEditViewWithCh", Q_ARG(QVariant, 14), Q_ARG(QVariant, chid),
                                          Q_ARG(QVariant, false), Q_ARG(QVariant, true));
                QTRY_VERIFY(page() && page()->property("chid").toInt() == chid);
            };
            auto order = [](int target) {
                return js(QStringLiteral("g_overviewOrderList.get(%1).mPos").arg(target)).toInt();
            };
            auto setPoints = [](int delay, int dirOut) {
                // As the console announces them: the simulator's bank, read back.
                g_didbank->setValue(WvDid::KDID_DelayStatus, 0, delay);
                g_didbank->setValue(WvDid::KDID_DirOutPoint, 0, dirOut);
                g_dataManager->requestReadDid(quint32(WvDid::KDID_DelayStatus) << 16);
                g_dataManager->requestReadDid(quint32(WvDid::KDID_DirOutPoint) << 16);
                g_dataManager->flushReadRequests();
            };
            QObject* returnItem = inPage("returnGainItem");
            QVERIFY(returnItem);

            // ---- layouts of an input channel by DELAY POINT and DIRECT OUT POINT ----
            struct Layout {
                int delay, dirOut, code;
                const char* kinds;
                QList<int> targets;
            };
            const Layout layouts[] = {
                {1, 0, 0, "input directOut dtrim hpf insert delay fader", {1, 2, 3, 4, 5, 6, 7, 8}},
                {1, 1, 1, "input dtrim hpf directOut insert delay fader", {1, 3, 4, 2, 5, 6, 7, 8}},
                {1, 2, 2, "input dtrim hpf insert delay fader directOut", {1, 3, 4, 5, 6, 7, 2, 8}},
                {0, 0, 3, "input directOut delay dtrim hpf insert fader", {1, 2, 6, 3, 4, 5, 7, 8}},
                {0, 1, 4, "input delay dtrim hpf directOut insert fader", {1, 6, 3, 4, 2, 5, 7, 8}},
                {0, 2, 5, "input delay dtrim hpf insert fader directOut", {1, 6, 3, 4, 5, 7, 2, 8}},
            };
            for (const Layout& l : layouts) {
                const QByteArray tag = QByteArray::number(l.delay) + "/" + QByteArray::number(l.dirOut);
                setPoints(l.delay, l.dirOut);
                QTRY_VERIFY2(vm->lcdKnobPosition() == l.targets, tag);
                QCOMPARE(page()->property("componentType").toInt(), l.code);
                QStringList kinds;
                for (const QVariant& k : list(page()->property("slotKinds")))
                    kinds << k.toString();
                QCOMPARE(kinds.join(QLatin1Char(' ')), QLatin1String(l.kinds));
                for (int t = 1; t < 8; ++t)
                    QVERIFY2(order(t) == l.targets.indexOf(t), tag);
                QCOMPARE(returnItem->property("x").toInt(), l.targets.indexOf(VM::KInsertSendReturn) * 100 + 2);
                QVERIFY(isShown(returnItem));
                QCOMPARE(view(), int(WvViewManager::KEditOverviewView));
            }

            // An unknown point: seven empty slots, nothing driven, the code kept, the page usable.
            QMetaObject::invokeMethod(page(), "chTypeSelector", Q_ARG(QVariant, 0), Q_ARG(QVariant, 3), Q_ARG(QVariant, 1));
            QCOMPARE(vm->lcdKnobPosition(), QList<int>(8, VM::KNone));
            QCOMPARE(page()->property("componentType").toInt(), 5);
            QCOMPARE(list(page()->property("slotKinds")).size(), 7);
            for (const QVariant& k : list(page()->property("slotKinds")))
                QCOMPARE(k.toString(), QStringLiteral("empty"));
            for (int t = 1; t < 8; ++t)
                QCOMPARE(order(t), -1);
            QVERIFY(!isShown(returnItem));
            // An unknown channel type keeps the columns and drives nothing.
            setPoints(1, 0);
            QTRY_COMPARE(page()->property("componentType").toInt(), 0);
            QMetaObject::invokeMethod(page(), "chTypeSelector", Q_ARG(QVariant, 6), Q_ARG(QVariant, 0), Q_ARG(QVariant, 1));
            QCOMPARE(vm->lcdKnobPosition(), QList<int>(8, VM::KNone));
            QCOMPARE(list(page()->property("slotKinds")).value(0).toString(), QStringLiteral("input"));
            QMetaObject::invokeMethod(page(), "chTypeSelector", Q_ARG(QVariant, 0), Q_ARG(QVariant, 0), Q_ARG(QVariant, 1));

            // ---- the other channel types ----
            struct TypeCase {
                int chid, code;
                QList<int> targets;
                bool pan;
            };
            const TypeCase types[] = {
                {256, 6, {1, 0, 3, 0, 0, 0, 7, 8}, true},
                {513, 7, {0, 0, 0, 0, 0, 0, 7, 8}, true},
                {770, 8, {0, 5, 0, 6, 7, 0, 0, 8}, true},
                {1024, 8, {0, 5, 0, 6, 7, 0, 0, 0}, false},
            };
            for (const TypeCase& t : types) {
                openOn(t.chid);
                QTRY_VERIFY2(vm->lcdKnobPosition() == t.targets, QByteArray::number(t.chid));
                QCOMPARE(page()->property("componentType").toInt(), t.code);
                QCOMPARE(isShown(inPage("overviewPan")), t.pan);
                QCOMPARE(isShown(inPage("overviewInsertPointButton")), false);
            }
            // FX RTN 2: the background follows the bypass.
            openOn(513);
            auto* fx2 = qobject_cast<WvModule*>(g_dataManager->getModule(513));
            for (int bypass : {1, 0}) {
                fx2->setParam(WvDid::KDID_FxBypassSw, bypass);
                fx2->announceChange();
                QTRY_VERIFY(propOf(QStringLiteral("fxSendMuteImage"), "source", page()).toString().endsWith(
                    bypass ? QStringLiteral("FX-SEND-MUTE_ON.png") : QStringLiteral("FX-SEND-MUTE_OFF.png")));
            }

            // ---- touches on CH 1 ----
            openOn(0);
            QTRY_VERIFY(isShown(inPage("overviewInsertPointButton")));
            js(QStringLiteral("g_YF_chedit_index_from_left = null"));
            click(inPage("overviewPanTouch"));
            QCOMPARE(js(QStringLiteral("g_YF_chedit_index_from_left")).toInt(), 7);
            QVERIFY(isShown(inPage("overviewPanFrame")));
            QCOMPARE(view(), int(WvViewManager::KEditOverviewView));
            click(inPage("overviewPanTouch"));
            QTRY_COMPARE(view(), int(WvViewManager::KEditSendPanView));
            // SEND/PAN with item 29, the pan: the eighth item of the last row.
            QObject* sendPan = views->getViewModel(WvViewManager::KEditSendPanView, 0);
            QCOMPARE(sendPan->property("selectedItemIndex").toInt(), 7);
            QCOMPARE(sendPan->property("selectedSection").toInt(), 3);
            openOn(0);
            click(inPage("sendsButton"));
            QTRY_COMPARE(view(), int(WvViewManager::KEditSendPanView));
            openOn(0);
            views->setLastCallerInputSourceView(WvViewManager::KEditInputView);
            views->setLastCallerOutputPortSelectView(WvViewManager::KEditInputView);
            QMetaObject::invokeMethod(page(), "openInputPort");
            QTRY_COMPARE(view(), int(WvViewManager::KEditInputSourceView));
            QCOMPARE(int(views->lastCallerInputSourceView()), int(WvViewManager::KEditOverviewView));
            QCOMPARE(int(views->lastCallerOutputPortSelectView()), int(WvViewManager::KEditOverviewView));
            // The recall-safe switch flips the module's state.
            openOn(0);
            auto* ch1 = qobject_cast<WvModule*>(g_dataManager->getModule(0));
            const int safe = ch1->dataSet()->value(WvDid::KDID_ModuleRecallSafeStatus);
            click(inPage("recallSafeButton"));
            QTRY_COMPARE(ch1->dataSet()->value(WvDid::KDID_ModuleRecallSafeStatus), safe ? 0 : 1);
            click(inPage("recallSafeButton"));
            QTRY_COMPARE(ch1->dataSet()->value(WvDid::KDID_ModuleRecallSafeStatus), safe);
            // The mute-group and DCA pictures open the group setup on their page.
            auto reopen = [&frame, openOn] {
                QObject* wvmain = find(QStringLiteral("wvmain"));
                QQmlExpression open(qmlContext(wvmain), wvmain,
                                    QStringLiteral("pageChangeWithChModuleIndexParam(0, 14, 0, 0, 0, [], true)"));
                open.evaluate();
                QVERIFY(!open.hasError());
                QTRY_VERIFY(find(QStringLiteral("WvChEditView")));
                frame = find(QStringLiteral("WvChEditView"));
                openOn(0);
            };
            QObject* groups = views->getViewModel(WvViewManager::KDcaMuteGrpSetupView, 0);
            for (int tab : {1, 0}) {
                reopen();
                click(inPage(tab ? "muteGroupButton" : "dcaButton"));
                QTRY_COMPARE(view(), int(WvViewManager::KDcaMuteGrpSetupView));
                QCOMPARE(groups->property("pageTabIndex").toInt(), tab);
            }
            reopen();
            frame = find(QStringLiteral("WvChEditView"));

            // ---- module menu ----
            QObject* titleBar = find(QStringLiteral("titleBar"), frame);
            QObject* copy = g_dataManager->property("copy").value<QList<QObject*>>().value(0);
            QVERIFY(copy);
            auto menuRows = [page] {
                QStringList names;
                QObject* menuList = find(QStringLiteral("menuList"), page());
                for (int i = 0; i < 10; ++i) {
                    if (QObject* row = find(QStringLiteral("menuRow%1").arg(i), menuList))
                        names << row->property("name").toString();
                }
                return names;
            };
            QMetaObject::invokeMethod(titleBar, "menuClicked");
            QTRY_VERIFY(propOf(QStringLiteral("menuPanel"), "opened", page()).toBool());
            // Five entries without Reset; UNDO and REDO share a row.
            QTRY_COMPARE(menuRows(), (QStringList{QStringLiteral("Copy MODULE"), QStringLiteral("Paste MODULE"),
                                              QStringLiteral("UNDO Paste MODULE"), QStringLiteral("MODULE Library")}));
            QCOMPARE(propOf(QStringLiteral("menuPanel"), "height", page()).toDouble(),
                     245 * js(QStringLiteral("g_pt")).toDouble());
            // A module of another family copied: Paste is refused, the popup shows, nothing changes.
            QMetaObject::invokeMethod(copy, "copy", Q_ARG(int, 768));
            const int faderBefore = ch1->dataSet()->value(WvDid::KDID_FaderLvl);
            auto rowNamed = [page](const QString& name) -> QObject* {
                QObject* menuList = find(QStringLiteral("menuList"), page());
                for (int i = 0; i < 10; ++i) {
                    QObject* row = find(QStringLiteral("menuRow%1").arg(i), menuList);
                    if (row && row->property("name").toString() == name)
                        return row;
                }
                return nullptr;
            };
            QTRY_VERIFY(rowNamed(QStringLiteral("Paste MODULE"))->property("enable").toBool());
            click(rowNamed(QStringLiteral("Paste MODULE")));
            QTRY_VERIFY(propOf(QStringLiteral("modulePasteErrorPopup"), "active", frame).toBool());
            QCOMPARE(ch1->dataSet()->value(WvDid::KDID_FaderLvl), faderBefore);
            QCOMPARE(copy->property("pastedChId").toInt() == 0, false);
            find(QStringLiteral("modulePasteErrorPopup"), frame)->setProperty("active", false);
            // MODULE Library opens the library of the channel's family.
            click(rowNamed(QStringLiteral("MODULE Library")));
            QTRY_COMPARE(view(), int(WvViewManager::KLibraryModule_Input));
            struct Library { int chid, view; };
            for (const Library& l : {Library{513, WvViewManager::KLibraryModule_FxRtn},
                                     Library{770, WvViewManager::KLibraryModule_Output}}) {
                openOn(l.chid);
                QMetaObject::invokeMethod(titleBar, "menuClicked");
                QTRY_VERIFY(rowNamed(QStringLiteral("MODULE Library")));
                click(rowNamed(QStringLiteral("MODULE Library")));
                QTRY_COMPARE(view(), l.view);
            }
            // With the reset switch on: Reset listed, a taller menu, CANCEL leaves all as it was.
            g_engine->rootContext()->setContextProperty(QStringLiteral("MODULE_RESET"), true);
            openOn(0);
            QMetaObject::invokeMethod(titleBar, "menuClicked");
            QTRY_VERIFY(rowNamed(QStringLiteral("Reset MODULE")));
            QCOMPARE(propOf(QStringLiteral("menuPanel"), "height", page()).toDouble(),
                     300 * js(QStringLiteral("g_pt")).toDouble());
            QObject* resetRow = rowNamed(QStringLiteral("Reset MODULE"));
            click(resetRow);
            QObject* confirm = find(QStringLiteral("menuConfirm"), page());
            QTRY_VERIFY(isShown(confirm));
            QCOMPARE(qobject_cast<QQuickItem*>(confirm)->size(), QSizeF(223, 90));
            click(find(QStringLiteral("confirmCancel"), confirm));
            QTRY_VERIFY(!isShown(confirm));
            QVERIFY(!resetRow->property("selected").toBool());
            QCOMPARE(ch1->dataSet()->value(WvDid::KDID_FaderLvl), faderBefore);
            QMetaObject::invokeMethod(titleBar, "menuClicked");
            g_engine->rootContext()->setContextProperty(QStringLiteral("MODULE_RESET"), false);
            openOn(256);
            openOn(0);

            // ---- metering point ----
            auto label = [page] { return propOf(QStringLiteral("meteringPointLabel"), "text", page()).toString(); };
            auto popupOf = [page] { return find(QStringLiteral("WvOverviewMeteringPointPopup"), page()); };
            QObject* meteringButton = nullptr;
            openOn(256);
            vm->setMeteringPointSt(2);
            QTRY_COMPARE(label(), QStringLiteral("PRE FADER"));
            QCOMPARE(propOf(QStringLiteral("meteringPointLabel"), "y", page()).toInt(), 6);
            meteringButton = inPage("meteringPointTouch");
            click(meteringButton);
            QObject* popup = popupOf();
            QTRY_VERIFY(popup && popup->property("opened").toBool());
            QVERIFY(propOf(QStringLiteral("meteringPopupBackground"), "source", popup).toString().endsWith(
                QStringLiteral("meteringPointPopup_4.png")));
            QVERIFY(find(QStringLiteral("meteringPoint3"), popup));
            QVERIFY(!find(QStringLiteral("meteringPoint4"), popup));
            QVERIFY(propOf(QStringLiteral("meteringPoint2"), "source", popup).toString().endsWith(QStringLiteral("PRE FADER_ON.png")));
            QVERIFY(propOf(QStringLiteral("meteringPoint1"), "source", popup).toString().endsWith(QStringLiteral("PRE EQ.png")));
            // A touch on the round button while open closes it for good.
            click(meteringButton);
            QTRY_VERIFY(!popup->property("opened").toBool());
            QTest::qWait(100);
            QVERIFY(!popup->property("opened").toBool());
            // Point 1 lights only the EQ column's pre-EQ mark.
            vm->setMeteringPointSt(1);
            QTRY_COMPARE(page()->property("meterMarker").toString(), QStringLiteral("eqPre"));
            auto column = [page](int slot) {
                return propOf(QStringLiteral("overviewSlot%1").arg(slot), "item", page()).value<QObject*>();
            };
            QVERIFY(column(4)->property("preEqMeteringOn").toBool());
            QVERIFY(!column(0)->property("meteringOn").toBool());
            QVERIFY(!column(6)->property("preFaderMeteringOn").toBool());
            QVERIFY(!column(6)->property("postFaderMeteringOn").toBool());
            // MIX 5 in fixed mode: the group register.
            g_dataManager->setBussMode(4, true);
            openOn(772);
            vm->setMeteringPointMixAux(1);
            vm->setMeteringPointMixGroup(2);
            QTRY_COMPARE(label(), QStringLiteral("POST GEQ"));
            click(inPage("meteringPointTouch"));
            popup = popupOf();
            QTRY_VERIFY(popup->property("opened").toBool());
            click(find(QStringLiteral("meteringPoint5"), popup));
            QTRY_VERIFY(!popup->property("opened").toBool());
            QCOMPARE(g_dataManager->property("meterPointMixGroup").toInt(), 5);
            QCOMPARE(g_dataManager->property("meterPointMixAux").toInt(), 1);
            qint32 banked = -1;
            QTRY_VERIFY(g_didbank->value(quint32(WvDid::KDID_MeteringPoint_MIX_GroupMode) << 16, banked) && banked == 5);
            QCOMPARE(page()->property("meterMarker").toString(), QStringLiteral("output"));
            QVERIFY(column(6)->property("meteringOn").toBool());
            QVERIFY(!column(4)->property("postFaderMeteringOn").toBool());
            // The current point chosen again closes the popup and is set again.
            click(inPage("meteringPointTouch"));
            QTRY_VERIFY(popup->property("opened").toBool());
            click(find(QStringLiteral("meteringPoint5"), popup));
            QTRY_VERIFY(!popup->property("opened").toBool());
            QCOMPARE(g_dataManager->property("meterPointMixGroup").toInt(), 5);
            // Back to aux: the aux point shows at once.
            g_dataManager->setBussMode(4, false);
            QTRY_COMPARE(label(), QStringLiteral("POST EQ"));
            openOn(1024);
            QTRY_COMPARE(label(), QStringLiteral("POST EQ"));
            // Out of a type's range: refused by the view model, the label stays.
            QCOMPARE(vm->setMeteringPointSt(-1), -1);
            QCOMPARE(vm->setMeteringPointFxRtn(6), -1);

            // ---- insert return gain ----
            // CH 1-2 linked, layout 3 (insert in slot 5), returns from analog inputs 3 and 4.
            auto* ch2 = qobject_cast<WvModule*>(g_dataManager->getModule(1));
            auto localReturn = [](int routerIn, int gain, bool pad) {
                WvInputSource* source = g_dataManager->getInputSource(routerIn);
                source->setParam(WvDid::KDID_AnalogGain, 1);
                source->setParam(WvDid::KDID_PAD_ON_OFF, pad ? 1 : 0);
                source->setParam(WvDid::KDID_PreAmpGain, gain);
                return source;
            };
            g_dataManager->property("preferences").value<QObject*>()->setProperty("analogReferenceLevel", 4);
            g_dataManager->property("preferences").value<QObject*>()->setProperty("digitalReferenceLevel", -20);
            localReturn(3, 30, false);
            localReturn(4, 40, true);
            g_dataManager->setRouterAssign(1, 3, false);
            g_dataManager->setRouterAssign(2, 4, false);
            for (WvModule* m : {ch1, ch2}) {
                m->setParam(WvDid::KDID_Link, 1);
                m->announceChange();
            }
            setPoints(0, 0);
            openOn(0);
            QTRY_COMPARE(page()->property("componentType").toInt(), 3);
            returnItem = inPage("returnGainItem");
            QObject* openButton = inPage("returnGainPopupOpenButton");
            QTRY_VERIFY(openButton->property("enabled").toBool());
            QCOMPARE(propOf(QStringLiteral("returnGainText"), "text", page()).toString(), QStringLiteral("+30 / +20"));
            click(openButton);
            QTRY_VERIFY(vm->showReturnGainPopup());
            QObject* gainPopup = inPage("returnGainPopup");
            QVERIFY(isShown(gainPopup));
            QCOMPARE(qobject_cast<QQuickItem*>(gainPopup)->mapToItem(qobject_cast<QQuickItem*>(frame), QPointF(0, 0)).x(), 302.0);
            QVERIFY(propOf(QStringLiteral("returnGainPopup"), "source", page()).toString().endsWith(QStringLiteral("_R_stereo.png")));
            QCOMPARE(js(QStringLiteral("snpChEditOverviewReturnAnalogGainL_left_index")).toInt(), 3);
            QCOMPARE(js(QStringLiteral("snpChEditOverviewReturnAnalogGainR_left_index")).toInt(), 4);
            QCOMPARE(js(QStringLiteral("snpChEditOverviewReturnAnalogGainR_text")).toString(), QStringLiteral("+20"));
            // Encoders 3 and 4 step the two returns (a fine notch: 1 dB).
            ZDataSettings::instance()->set_dragFineCoarse(1);
            g_dataManager->updateEncoderValFineCtrl(3, 1);
            g_dataManager->updateEncoderValFineCtrl(4, -1);
            ZDataSettings::instance()->set_dragFineCoarse(0);
            auto gainOf = [](int routerIn) {
                return qobject_cast<WvDataSet*>(g_dataManager->getInputSource(routerIn)->data())->value(WvDid::KDID_PreAmpGain);
            };
            QTRY_COMPARE(gainOf(3), 31);
            QTRY_COMPARE(gainOf(4), 39);
            // A DIRECT OUT POINT change moves popup and encoders with the insert column (slot 4).
            setPoints(1, 0);
            QTRY_COMPARE(returnItem->property("x").toInt(), 402);
            QVERIFY(vm->showReturnGainPopup());
            QTRY_COMPARE(js(QStringLiteral("snpChEditOverviewReturnAnalogGainL_left_index")).toInt(), 2);
            // Shown gains with the pad: 30 reads +10, 4 reads -16.
            struct Shown { int gain; bool pad; const char* text; };
            for (const Shown& g : {Shown{30, true, "+10"}, Shown{4, true, "-16"}, Shown{12, false, "+12"}}) {
                localReturn(3, g.gain, g.pad);
                QTRY_COMPARE(js(QStringLiteral("snpChEditOverviewReturnAnalogGainL_text")).toString(), QLatin1String(g.text));
            }
            // Set to LINE LEVEL: pad on for the returns' inputs.
            localReturn(3, 30, false);
            click(inPage("setToLineButton"));
            QTRY_COMPARE(qobject_cast<WvDataSet*>(g_dataManager->getInputSource(3)->data())->value(WvDid::KDID_PAD_ON_OFF), 1);
            // The right return from Dante 40, channel 4 of a stage box in mount slot 1 whose
            // reference levels (+4 dBu / -18 dBFS) show its gain 2 dB lower than the console's.
            KvExternalDante* ext = g_dataManager->externalDante();
            KvExDanteDevice* box = ext->device(12);
            ext->setMountedDeviceDanteIndex(1, 12);
            ext->setExDanteRoutingIn(39, 1, 3);
            box->setIsVirtual(false);
            box->setLoginFailed(0);
            box->setAnalogRefLevel(4);
            box->setDigitalRefLevel(-18);
            box->setGain(3, 40);
            box->setPad(3, false);
            g_dataManager->internalDanteObject()->setSamplingRate(false);
            g_dataManager->setRouterAssign(2, 65 + 39, false);
            auto rightShown = [] { return js(QStringLiteral("snpChEditOverviewReturnAnalogGainR_visible")).toBool(); };
            QTRY_VERIFY(rightShown());
            QCOMPARE(js(QStringLiteral("snpChEditOverviewReturnAnalogGainR_text")).toString(), QStringLiteral("+38"));
            // At 96 kHz Dante 40 lies past the 32 channels a box can take; a failed login unmounts it.
            g_dataManager->internalDanteObject()->setSamplingRate(true);
            QTRY_VERIFY(!rightShown());
            g_dataManager->internalDanteObject()->setSamplingRate(false);
            QTRY_VERIFY(rightShown());
            box->setLoginFailed(1);
            QTRY_VERIFY(!rightShown());
            box->setLoginFailed(0);
            QTRY_VERIFY(rightShown());
            // A USB return disables the button and closes the popup.
            g_dataManager->setRouterAssign(1, 33, false);
            g_dataManager->setRouterAssign(2, 34, false);
            QTRY_VERIFY(!openButton->property("enabled").toBool());
            QVERIFY(!vm->showReturnGainPopup());
            for (WvModule* m : {ch1, ch2}) {
                m->setParam(WvDid::KDID_Link, 0);
                m->announceChange();
            }
            // MIX 1 mono with an analog return: the popup right of the insert, encoder 2.
            g_dataManager->setRouterAssign(65, 5, false);
            localReturn(5, 30, false);
            openOn(768);
            openButton = inPage("returnGainPopupOpenButton");
            QTRY_VERIFY(openButton->property("enabled").toBool());
            click(openButton);
            QTRY_VERIFY(vm->showReturnGainPopup());
            gainPopup = inPage("returnGainPopup");
            QCOMPARE(qobject_cast<QQuickItem*>(gainPopup)->mapToItem(qobject_cast<QQuickItem*>(frame), QPointF(0, 0)).x(), 202.0);
            QCOMPARE(js(QStringLiteral("snpChEditOverviewReturnAnalogGainL_left_index")).toInt(), 2);
            QVERIFY(!js(QStringLiteral("snpChEditOverviewReturnAnalogGainR_visible")).toBool());
            // A channel change closes it.
            openOn(0);
            QTRY_VERIFY(!vm->showReturnGainPopup());
        });
    }
    // ---- every strip after the offline start, and one later console change
    // (AURIVOX_STRIPS_MODEL: its own ctest entries)
    void offlineStartShowsEveryStrip()
    {
        const QString model = qEnvironmentVariable("AURIVOX_STRIPS_MODEL");
        if (model.isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([model] {
            startOffline(model);
            if (QTest::currentTestFailed())
                return;
            const int screens = model.startsWith(QLatin1String("offline24")) ? 3 : 2;
            const int pages = 7 * screens;
            auto rowOf = [](int b) {
                QObject* home = homePage(b);
                QObject* loader = home ? find(QStringLiteral("homeBlockLoader"), home) : nullptr;
                return loader ? loader->property("item").value<QObject*>() : nullptr;
            };
            auto moduleOf = [&rowOf](int b, int s) {
                QObject* row = rowOf(b);
                QObject* strip = row ? find(QStringLiteral("homeStrip%1").arg(s), row) : nullptr;
                return strip ? find(QStringLiteral("homeModule"), strip) : nullptr;
            };
            // The colour the strip's name plate shows, -1 without a plate.
            auto plateColour = [&moduleOf](int b, int s) {
                QObject* homeModule = moduleOf(b, s);
                QObject* plate = homeModule ? find(QStringLiteral("name_plate"), homeModule) : nullptr;
                return plate && plate->parent() ? plate->parent()->property("chcolor").toInt() : -1;
            };
            for (int b = 0; b < pages; ++b)
                QTRY_VERIFY(rowOf(b));

            // Every strip of every page holds the module of its block's slot; the
            // shown ones wear its colour.
            for (int b = 0; b < pages; ++b) {
                WvBlock* block = g_dataManager->block(b);
                QVERIFY(block);
                for (int s = 0; s < WvBlock::kSlots; ++s) {
                    QObject* homeModule = moduleOf(b, s);
                    QVERIFY2(homeModule, qPrintable(QStringLiteral("page %1 strip %2").arg(b).arg(s)));
                    QCOMPARE(homeModule->property("payload").value<QObject*>(), block->block().at(s));
                    if (b < screens && block->module(s) && isShown(homeModule))
                        QCOMPARE(plateColour(b, s), block->module(s)->chColor());
                }
            }

            // The console puts layer key 1 on the MIX layer: one rebuild, each page
            // announced once, screen 1 shows MIX 1-8.
            QList<QSignalSpy*> spies;
            for (int b = 0; b < pages; ++b)
                spies.append(new QSignalSpy(g_dataManager->block(b), &WvBlock::blockChanged));
            QList<int> keys = g_dataManager->layerKeyAssign();
            QVERIFY(keys.size() >= 4);
            std::swap(keys[0], keys[3]);
            QByteArray bytes(64, '\0');
            for (int k = 0; k < keys.size(); ++k)
                bytes[k] = char(keys.at(k));
            g_dataManager->setData(WvDid::sEXDID{0xF101, 0}, 0, reinterpret_cast<uint8_t*>(bytes.data()));
            QTRY_VERIFY(!g_dataManager->appRebuildLayer());
            QTRY_COMPARE(moduleOf(0, 0)->property("payload").value<QObject*>(), g_dataManager->getModule(768));
            for (int b = 0; b < pages; ++b)
                QCOMPARE(spies.at(b)->count(), 1);
            for (int s = 0; s < WvBlock::kSlots; ++s)
                QCOMPARE(moduleOf(0, s)->property("payload").value<QObject*>(), g_dataManager->getModule(768 + s));
            qDeleteAll(spies);

            // One colour change of MIX 2 from the console reaches its plate once.
            auto* mix2 = qobject_cast<WvModule*>(g_dataManager->getModule(769));
            QVERIFY(mix2);
            const int colour = (mix2->chColor() + 1) % 11;
            QObject* plate = find(QStringLiteral("name_plate"), moduleOf(0, 1));
            QVERIFY(plate);
            QSignalSpy plateSpy(plate, SIGNAL(colorChanged()));
            g_didbank->setValue(WvDid::KDID_ChColor, 769, colour);
            g_dataManager->requestReadDid(quint32(WvDid::KDID_ChColor) << 16 | 769);
            g_dataManager->flushReadRequests();
            QTRY_COMPARE(plateColour(0, 1), colour);
            QCOMPARE(plateSpy.count(), 1);
        });
    }

    // The start builds the shown home page; the hidden ones follow afterwards
    // with the values of the session, and a page shown before its turn is
    // complete at once. One model per process (AURIVOX_PAGES_MODEL).
    void hiddenHomePagesFollowTheStart()
    {
        const QString model = qEnvironmentVariable("AURIVOX_PAGES_MODEL");
        if (model.isEmpty())
            QSKIP("run by its own ctest entries");
        runWindow([model] {
            const int screens = model.startsWith(QLatin1String("offline24")) ? 3 : 2;
            const int pages = 7 * screens;
            auto rowOf = [](int b) {
                QObject* home = homePage(b);
                QObject* loader = home ? find(QStringLiteral("homeBlockLoader"), home) : nullptr;
                return loader ? loader->property("item").value<QObject*>() : nullptr;
            };
            // Every strip of page b holds its block's module and wears its colour.
            auto pageShowsItsBlock = [&rowOf](int b) {
                QObject* row = rowOf(b);
                WvBlock* block = g_dataManager->block(b);
                if (!row || !block)
                    return QStringLiteral("page %1: no row").arg(b);
                for (int s = 0; s < WvBlock::kSlots; ++s) {
                    QObject* strip = find(QStringLiteral("homeStrip%1").arg(s), row);
                    QObject* homeModule = strip ? find(QStringLiteral("homeModule"), strip) : nullptr;
                    if (!homeModule || homeModule->property("payload").value<QObject*>() != block->block().at(s))
                        return QStringLiteral("page %1 strip %2: wrong module").arg(b).arg(s);
                    QObject* plate = find(QStringLiteral("name_plate"), homeModule);
                    if (block->module(s) && plate && plate->parent()->property("chcolor").toInt()
                                                         != block->module(s)->chColor())
                        return QStringLiteral("page %1 strip %2: wrong colour").arg(b).arg(s);
                }
                return QString();
            };
            const QString ledRefresh = QStringLiteral("一回だけ。");
            auto ledRefreshes = [&ledRefresh] {
                int n = 0;
                for (const QString& line : std::as_const(allLines))
                    n += line.contains(ledRefresh) ? 1 : 0;
                return n;
            };

            // At the moment the start ends: the shown page is there, the others wait.
            int shownAtStart = -1;
            QList<int> builtAtStart;
            auto atStart = QObject::connect(g_dataManager.data(), &WvDataManager::initializedChanged, [&] {
                if (!g_dataManager->initialized())
                    return;
                shownAtStart = g_dataManager->blockIndexes().value(0, -1);
                for (int b = 0; b < pages; ++b) {
                    if (rowOf(b))
                        builtAtStart.append(b);
                }
            });
            // Also when the wait fails: the handler writes to this frame's locals.
            auto dropAtStart = qScopeGuard([&atStart] { QObject::disconnect(atStart); });
            click(find(model));
            QVERIFY(QTest::qWaitFor([] { return g_dataManager->property("initialized").toBool(); }, kStartWait));
            QObject::disconnect(atStart);
            QVERIFY(shownAtStart >= 0 && shownAtStart < pages);
            QVERIFY(builtAtStart.contains(shownAtStart));
            QCOMPARE(pageShowsItsBlock(shownAtStart), QString());
            QVERIFY2(builtAtStart.size() < pages, "every hidden page was built during the start");

            // A page not built yet, shown now: complete at once.
            int late = -1;
            for (int b = pages - 1; b >= 0 && late < 0; --b) {
                if (!rowOf(b))
                    late = b;
            }
            QVERIFY2(late >= 0, "no page left to build right after the start");
            QMetaObject::invokeMethod(find(QStringLiteral("wvmain")), "changeScreen", Q_ARG(QVariant, late));
            QCOMPARE(g_dataManager->blockIndexes().value(0), late);
            QVERIFY(isShown(homePage(late)));
            QCOMPARE(pageShowsItsBlock(late), QString());

            // A value written to a page that is not built yet shows once it is.
            int waiting = -1;
            for (int b = 0; b < pages && waiting < 0; ++b) {
                WvBlock* block = rowOf(b) ? nullptr : g_dataManager->block(b);
                if (block && block->module(0))
                    waiting = b;
            }
            if (waiting >= 0) {
                const int chid = g_dataManager->block(waiting)->module(0)->chid();
                const int colour = (g_dataManager->block(waiting)->module(0)->chColor() + 1) % 11;
                g_didbank->setValue(WvDid::KDID_ChColor, chid, colour);
                g_dataManager->requestReadDid(quint32(WvDid::KDID_ChColor) << 16 | quint32(chid));
                g_dataManager->flushReadRequests();
                QTRY_COMPARE(g_dataManager->block(waiting)->module(0)->chColor(), colour);
            }

            // Every page is built in the end, each showing its block, and the
            // user-key LEDs are refreshed once when the last one is.
            for (int b = 0; b < pages; ++b)
                QTRY_VERIFY_WITH_TIMEOUT(rowOf(b), kStartWait);
            for (int b = 0; b < pages; ++b)
                QCOMPARE(pageShowsItsBlock(b), QString());
            QTRY_COMPARE(ledRefreshes(), 1);
            QMetaObject::invokeMethod(g_dataManager.data(), "releaseDoubleBoot");
        });
    }
};

AURIVOX_TEST_APPLESS_MAIN(TestWindow)
#include "tst_window.moc"
