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
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "app/bplog.h"
#include "app/processobjects.h"
#include "app/zsingleinstanceguard.h"
#include "app/startup.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "link/udpmachinelist.h"
#include "link/zpreconnect.h"
#include "qmlwarningguard.h"
#include "testconsole.h"
#include "timermarker.h"

namespace {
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
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
            QTRY_VERIFY_WITH_TIMEOUT(gamen->findChild<QObject*>(QStringLiteral("wvmain")), 30000);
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
                QTest::qWaitFor([] { return g_dataManager->property("initialized").toBool(); }, 30000);
            QMetaObject::invokeMethod(g_dataManager.data(), "releaseDoubleBoot");
            QVERIFY2(initialized, "the simulator did not answer the initial load");
            QTRY_VERIFY(!find(QStringLiteral("initializing_overlay")));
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
            QTRY_VERIFY_WITH_TIMEOUT(gamen->findChild<QObject*>(QStringLiteral("wvmain")), 30000);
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
            QTRY_VERIFY_WITH_TIMEOUT(g_dataManager && g_dataManager->property("initialized").toBool(), 30000);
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
        QCOMPARE(ids.size(), 5);
        QStringList families;
        for (int id : ids) {
            QVERIFY(id >= 0);
            families += QFontDatabase::applicationFontFamilies(id);
        }
        for (const char* family : {"Noto Sans", "Noto Sans Mono"})
            QVERIFY2(families.contains(QLatin1String(family)), family);
        const QStringList styles = QFontDatabase::styles(QStringLiteral("Noto Sans"));
        for (const char* style : {"Bold", "Condensed Bold", "ExtraCondensed Bold"})
            QVERIFY2(styles.contains(QLatin1String(style)), style);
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
        QCOMPARE(fonts.size(), 4);
        for (const char* file : {"NotoSans-Bold.ttf", "NotoSans-CondensedBold.ttf",
                                 "NotoSans-ExtraCondensedBold.ttf", "NotoSansMono-CondensedBold.ttf"})
            QVERIFY2(!fonts.filter(QLatin1String(file)).isEmpty(), file);
        QVERIFY(fonts.filter(QStringLiteral("NotoSansMono-Bold.ttf")).isEmpty());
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
            QTRY_VERIFY_WITH_TIMEOUT(g_dataManager && g_dataManager->property("initialized").toBool(), 30000);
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
};

AURIVOX_TEST_APPLESS_MAIN(TestWindow)
#include "tst_window.moc"
