// Start-up, the main callback's steps and shutdown, run in-process with small
// main QML files in place of the real window.
#include <QDir>
#include <QFontDatabase>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "app/processobjects.h"
#include "app/startup.h"
#include "app/zatta.h"
#include "app/zdatasettings.h"
#include "app/zmaincallback.h"
#include "did/kvdidbank.h"
#include "data/wvdatamanager.h"
#include "surface/wvrtadatamanager.h"
#include "qmlwarningguard.h"

namespace {
QStringList captured;
QtMessageHandler chained = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    captured.append(message);
    if (chained)
        chained(type, context, message);
}

struct Capture {
    Capture()
    {
        captured.clear();
        chained = qInstallMessageHandler(capture);
    }
    ~Capture() { qInstallMessageHandler(chained); }
    bool has(const QString& text) const { return captured.contains(text); }
    int indexOf(const QString& text) const { return int(captured.indexOf(text)); }
};

int run(const QString& qmlFile)
{
    static char name[] = "tst_startup";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    return runApplication(argc, argv, QUrl::fromLocalFile(qmlFile));
}

// Closes the first window once the event loop runs, as a user would, and
// notes what the window looked like.
bool closeWindowOnStart = false;
QString seenTitle;
QSize seenSize;
void scheduleWindowClose()
{
    if (!closeWindowOnStart)
        return;
    QTimer::singleShot(0, [] {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        if (windows.isEmpty())
            return;
        seenTitle = windows.first()->title();
        seenSize = windows.first()->size();
        windows.first()->close();
    });
}
Q_COREAPP_STARTUP_FUNCTION(scheduleWindowClose)

// Notes the run's analyser receiver once the event loop runs, and whether the
// engine was already gone when the receiver was destroyed.
bool watchReceiver = false;
QPointer<QObject> watchedReceiver;
bool receiverDestroyed = false;
bool engineGoneAtReceiverEnd = false;
void scheduleReceiverWatch()
{
    if (!watchReceiver)
        return;
    QTimer::singleShot(0, [] {
        if (!g_dataManager || !g_dataManager->rta())
            return;
        watchedReceiver = g_dataManager->rta()->receiverObject();
        QObject::connect(watchedReceiver.data(), &QObject::destroyed, [] {
            receiverDestroyed = true;
            engineGoneAtReceiverEnd = g_engine.isNull();
        });
    });
}
Q_COREAPP_STARTUP_FUNCTION(scheduleReceiverWatch)

// The real window's state when it is first shown (before any frame) and once
// start-up has run its after-first-frame steps; the window is then closed.
bool watchFirstFrame = false;
struct FrameState {
    QStringList sansStyles;
    QStringList monoStyles;
    bool firstFrameFlag = false;
    QString backgroundSource;
};
FrameState atShow;
FrameState afterFrame;
FrameState stateOf(QObject* window)
{
    FrameState state;
    state.sansStyles = QFontDatabase::styles(QStringLiteral("Noto Sans"));
    state.monoStyles = QFontDatabase::styles(QStringLiteral("Noto Sans Mono"));
    state.firstFrameFlag = window->property("g_f_first_frame_shown").toBool();
    if (QObject* background = window->findChild<QObject*>(QStringLiteral("background_main")))
        state.backgroundSource = background->property("source").toString();
    return state;
}
class ShowWatch : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->objectName() == QLatin1String("id_mainWindow")) {
            atShow = stateOf(object);
            auto* poll = new QTimer(object);
            connect(poll, &QTimer::timeout, object, [object, poll] {
                if (!object->property("g_f_first_frame_shown").toBool())
                    return;
                poll->stop();
                afterFrame = stateOf(object);
                QMetaObject::invokeMethod(object, "close", Qt::QueuedConnection);
            });
            poll->start(10);
        }
        return false;
    }
};
void scheduleFirstFrameWatch()
{
    if (!watchFirstFrame)
        return;
    static ShowWatch watch;
    qApp->installEventFilter(&watch);
}
Q_COREAPP_STARTUP_FUNCTION(scheduleFirstFrameWatch)

bool zeroStepRan = false;
bool zeroStepRanBeforeSignal = false;
void recordingZeroStep()
{
    zeroStepRan = true;
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The connection screen's first frame waits only for what it shows: one font
    // face, no background under the screen. The rest follows that frame. First of
    // all: fonts once added stay with the process.
    void firstFrameGetsOnlyWhatItShows()
    {
        static char name[] = "tst_startup";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        atShow = afterFrame = FrameState();
        watchFirstFrame = true;
        const int rc = runApplication(argc, argv);
        watchFirstFrame = false;
        QCOMPARE(rc, 666);

        QCOMPARE(atShow.sansStyles, QStringList{QStringLiteral("Bold")});
        QVERIFY(atShow.monoStyles.isEmpty());
        QVERIFY(!atShow.firstFrameFlag);
        QVERIFY(atShow.backgroundSource.isEmpty());

        QVERIFY(afterFrame.firstFrameFlag);
        for (const char* style : {"Bold", "Condensed Bold", "ExtraCondensed Bold", "Medium"})
            QVERIFY2(afterFrame.sansStyles.contains(QLatin1String(style)), style);
        for (const char* style : {"Bold", "Condensed Bold", "Regular"})
            QVERIFY2(afterFrame.monoStyles.contains(QLatin1String(style)), style);
        QCOMPARE(afterFrame.backgroundSource, QStringLiteral("qrc:/remoteimage/main_bg.png"));
    }

    void startsHandsOverScreensAndClosesCleanly()
    {
        Capture log;
        const int rc = run(QFINDTESTDATA("data/twoScreens.qml"));
        QCOMPARE(rc, 0);

        QVERIFY(log.has(QStringLiteral("func_shura_zero")));
        QVERIFY(log.has(QStringLiteral("viewManager set: true")));
        QVERIFY(log.has(QStringLiteral("num of screens on qml: 2")));
        QVERIFY(log.has(QStringLiteral("seen setPropertyCompleted")));
        QVERIFY(log.has(QStringLiteral("func_terminating true")));
        QVERIFY(log.indexOf(QStringLiteral("g_func_terminating called"))
                < log.indexOf(QStringLiteral("func_terminating true")));
        QVERIFY(std::any_of(captured.cbegin(), captured.cend(), [](const QString& line) {
            return line.contains(QLatin1String(" launched "));
        }));

        const QString root = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             + QStringLiteral("/Vantrel/AurivoxControl/root/");
        QVERIFY(QFileInfo::exists(root + QStringLiteral("library.zip")));
        QVERIFY(QFileInfo::exists(root + QStringLiteral("../ATTENTION_root_is_a_System_Folder.txt")));
    }

    void realMainWindowClosesWithStatus666()
    {
        Capture log;
        static char name[] = "tst_startup";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        closeWindowOnStart = true;
        const int rc = runApplication(argc, argv);
        closeWindowOnStart = false;
        // The window's terminate function asks the engine to exit with 666.
        QCOMPARE(rc, 666);
        QCOMPARE(seenTitle, QStringLiteral("Vantrel Aurivox Control"));
        QCOMPARE(seenSize, QSize(1024, 748));
        QVERIFY(log.has(QStringLiteral("func_terminating true")));
    }

    void publishesContextPropertiesInOrder()
    {
        run(QFINDTESTDATA("data/twoScreens.qml"));
        const QStringList expected = {
            "isDebugMode", "isReleaseMode", "did", "channels", "MODULE_RESET",
            "uiColorOff", "uiColorOffGray", "uiColorBlue", "uiColorSkyBlue", "uiColorGreen",
            "uiColorLightGreen", "uiColorYellow", "uiColorOrange", "uiColorRed", "uiColorPink",
            "uiColorViolet", "uiColorWhite",
            "mixSendLevelOrangeBarColorMinus", "mixSendLevelOrangeBarColorPlus",
            "fxSendLevelGreenBarColorMinus", "fxSendLevelGreenBarColorPlus",
            "sendLevelGrayBarColorMinus", "sendLevelGrayBarColorPlus", "faderLevelBarColorPlus",
            "sendPanRightBottomPanelBgColor", "wvInputSelectedFillColorBlue", "appMode",
            "datasettings", "g_c_shura", "g_precone", "viewManager", "hardsim", "manager",
            "zatta", "bplog", "zupnp",
        };
        QCOMPARE(contextPropertyOrder(), expected);
    }

    void closeRequestTerminates()
    {
        Capture log;
        QCOMPARE(run(QFINDTESTDATA("data/closeRequest.qml")), 7);
        QVERIFY(log.has(QStringLiteral("func_terminating true")));
    }

    void mainFileWithoutRootObjectExitsWithMinusOne()
    {
        const QString missing = QDir::temp().filePath(QStringLiteral("no-such-main.qml"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("failed to load component")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no-such-main\\.qml")));
        QCOMPARE(run(missing), -1);
    }

    // A QML Timer runs on Qt's per-thread animation timers, which outlive the
    // application object; one still running when a run ends must not break the
    // timers of a later run in this thread.
    void timerRunningAtTheEndLeavesLaterRunsTicking()
    {
        for (int i = 0; i < 3; ++i)
            QCOMPARE(run(QFINDTESTDATA("data/runningTimer.qml")), 3);
    }

    void processReferencesClearAfterTeardown()
    {
        run(QFINDTESTDATA("data/twoScreens.qml"));
        QVERIFY(g_dataManager.isNull());
        QVERIFY(g_mainCallback.isNull());
        QVERIFY(g_engine.isNull());
        // Deleted with the run, not left behind for the process.
        QVERIFY(g_storageMount.isNull());
        QVERIFY(g_preConnect.isNull());
        QVERIFY(!Zatta::instance());
        QCOMPARE(ZMainCallback::userKeyFunctionKind(1), 0);
    }

    void secondRunReplacesTheFirstRunsSettings()
    {
        run(QFINDTESTDATA("data/twoScreens.qml"));
        QPointer<ZDataSettings> first = ZDataSettings::instance();
        QVERIFY(first);
        run(QFINDTESTDATA("data/twoScreens.qml"));
        QVERIFY(first.isNull());
        QVERIFY(ZDataSettings::instance());
        QVERIFY(g_didbank);
    }

    void analyserReceiverOutlivesTheEngineThenGoes()
    {
        receiverDestroyed = engineGoneAtReceiverEnd = false;
        watchReceiver = true;
        Capture log;
        run(QFINDTESTDATA("data/twoScreens.qml"));
        watchReceiver = false;
        QVERIFY(log.has(QStringLiteral("func_terminating true")));
        // QML may read the receiver until the engine is gone; then it goes too.
        QVERIFY(receiverDestroyed);
        QVERIFY(engineGoneAtReceiverEnd);
    }

    void dataManagerAfterARunFreesItsReceiver()
    {
        run(QFINDTESTDATA("data/twoScreens.qml"));
        QPointer<QObject> receiver;
        {
            WvDataManager manager(2, nullptr);
            receiver = manager.rta()->receiverObject();
            QVERIFY(receiver);
        }
        QVERIFY(receiver.isNull());
    }

    void zeroStepRunsBeforeParameterCompleted()
    {
        ZMainCallback callback;
        g_mainCallback = &callback;
        callback.zeroStep = recordingZeroStep;
        WvDataManager manager(2, nullptr);
        QSignalSpy completed(&manager, &WvDataManager::parameterCompleted);
        zeroStepRan = false;
        zeroStepRanBeforeSignal = false;
        connect(&manager, &WvDataManager::parameterCompleted, this,
                [] { zeroStepRanBeforeSignal = zeroStepRan; });
        manager.init();
        QCOMPARE(completed.count(), 1);
        QVERIFY(zeroStepRanBeforeSignal);

        callback.zeroStep = nullptr;
        Capture log;
        manager.init();
        QCOMPARE(completed.count(), 2);
        QVERIFY(log.has(QStringLiteral("call_func_zero ERROR : function is nullptr")));
    }

    void callbackWithoutStepsOnlyReports()
    {
        ZMainCallback callback;
        Capture log;
        callback.completed_wvmain();
        callback.slot_terminating();
        QVERIFY(log.has(QStringLiteral("completed_wvmain ERROR")));
        QVERIFY(log.has(QStringLiteral("call_terminating ERROR : function is nullptr")));
    }

    void consoleCodeTables_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("userKey");
        QTest::addColumn<int>("gpioOut");
        QTest::newRow("first") << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 20 << 1;
        QTest::newRow("4") << 4 << 1 << 9;
        QTest::newRow("last gpio") << 12 << 14 << 12;
        QTest::newRow("past gpio") << 13 << 3 << 0;
        QTest::newRow("last user key") << 26 << 12 << 0;
        QTest::newRow("past user key") << 27 << 0 << 0;
        QTest::newRow("negative") << -1 << 0 << 0;
    }

    void consoleCodeTables()
    {
        QFETCH(int, code);
        QFETCH(int, userKey);
        QFETCH(int, gpioOut);
        QCOMPARE(WvDataManager::keyFuncFromConsoleCode(code), userKey);
        QCOMPARE(WvDataManager::gpioOutFuncFromConsoleCode(code), gpioOut);
    }
};

AURIVOX_TEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
