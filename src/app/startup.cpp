#include "startup.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqml.h>
#include <QtQml/private/qabstractanimationjob_p.h>

#include <climits>
#include <memory>

#include "app/bplog.h"
#include "app/processobjects.h"
#include "app/rootfolder.h"
#include "app/systemfonts.h"
#include "app/wvfont.h"
#include "app/zatta.h"
#include "app/zdatasettings.h"
#include "app/zmaincallback.h"
#include "copy/wvmodulecopybase.h"
#include "data/applicationfonts.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "graph/drawarc.h"
#include "graph/fpstext.h"
#include "graph/kvcdcirclepoint.h"
#include "graph/kvcompgraph.h"
#include "graph/kvdeessergraph.h"
#include "graph/kvduckergraph.h"
#include "graph/kveqcurvegraph.h"
#include "graph/kveqgraph.h"
#include "graph/kvexpandergraph.h"
#include "graph/kvgategraph.h"
#include "graph/kvgecirclepoint.h"
#include "graph/kvinputeqgraph.h"
#include "graph/kvlibraryeqgraph.h"
#include "graph/triangle.h"
#include "link/udpmachinelist.h"
#include "link/zpreconnect.h"
#include "model/wvchannels.h"
#include "model/wvdcafaderutil.h"
#include "model/wvinputsource.h"
#include "model/wvlinks.h"
#include "model/wvrouter.h"
#include "recorder/kvrecplay.h"
#include "recorder/kvrecwavenums.h"
#include "recorder/kvstoragemount.h"
#include "settings/kvslotsetting.h"
#include "settings/kvsyncclock.h"
#include "settings/wvoscillatorsetting.h"
#include "settings/wvsystemerrorinformation.h"
#include "sim/zhardsim.h"
#include "surface/kvrtareceiver.h"
#include "surface/kvtcpmeterserver.h"
#include "surface/wvrtadatamanager.h"
#include "view/wvviewmanager.h"
#include "viewmodels/channel/wvcheditoverviewviewmodel.h"

namespace {
QStringList contextOrder;

void setContext(QQmlContext* context, const char* name, const QVariant& value)
{
    const QString key = QString::fromLatin1(name);
    contextOrder.append(key);
    context->setContextProperty(key, value);
}

void setContext(QQmlContext* context, const char* name, QObject* object)
{
    const QString key = QString::fromLatin1(name);
    contextOrder.append(key);
    context->setContextProperty(key, object);
}

template <typename T>
void registerType(const char* uri, const char* qmlName)
{
    qmlRegisterType<T>(uri, 1, 0, qmlName);
}

QObject* firstRootObject()
{
    if (!g_engine)
        return nullptr;
    const QList<QObject*> roots = g_engine->rootObjects();
    return roots.isEmpty() ? nullptr : roots.first();
}

void setDefaultFont(QFont& font)
{
    font = QFont(QStringLiteral("Noto Sans"), 10, 700, false);
    QGuiApplication::setFont(font);
}

// Colour constants of the screens, in the order they are published.
struct ColourConstant {
    const char* name;
    const char* value;
};
constexpr ColourConstant kUiColours[] = {
    {"uiColorOff", "#000000"},       {"uiColorOffGray", "#5a5a5a"}, {"uiColorBlue", "#0808a4"},
    {"uiColorSkyBlue", "#09a2d1"},   {"uiColorGreen", "#037a55"},   {"uiColorLightGreen", "#4eb528"},
    {"uiColorYellow", "#ada902"},    {"uiColorOrange", "#cc5f37"},  {"uiColorRed", "#be0000"},
    {"uiColorPink", "#b7267c"},      {"uiColorViolet", "#6b1dc4"},  {"uiColorWhite", "#ffffff"},
};
constexpr ColourConstant kBarColours[] = {
    {"mixSendLevelOrangeBarColorMinus", "#FB8245"},
    {"mixSendLevelOrangeBarColorPlus", "#FBE645"},
    {"fxSendLevelGreenBarColorMinus", "#58EDAE"},
    {"fxSendLevelGreenBarColorPlus", "#E2FF81"},
    {"sendLevelGrayBarColorMinus", "#585858"},
    {"sendLevelGrayBarColorPlus", "#6E6E6E"},
    {"faderLevelBarColorPlus", "#E2FF81"},
    {"sendPanRightBottomPanelBgColor", "#363636"},
    {"wvInputSelectedFillColorBlue", "#3322A1FF"},
};
// The engine's file selector looks for "+selector" folders beside every URL it
// resolves (each image source, each component); the resources have none. The
// application engine makes it on its first load, so this runs after that too.
void dropUrlInterceptors(QQmlEngine& engine)
{
    for (QQmlAbstractUrlInterceptor* interceptor : engine.urlInterceptors())
        engine.removeUrlInterceptor(interceptor);
}
} // namespace

QStringList contextPropertyOrder()
{
    return contextOrder;
}

void func_shura_zero()
{
    qDebug() << "func_shura_zero";
    if (g_engine && g_dataManager)
        setContext(g_engine->rootContext(), "viewManager", g_dataManager->viewManager());
}

void func_shura()
{
    qDebug() << "func_shura";
    QList<QObject*> screens;
    if (QObject* root = firstRootObject()) {
        const QList<QObject*> loaders = root->findChildren<QObject*>(QStringLiteral("gamen_loader"));
        if (!loaders.isEmpty())
            screens = loaders.first()->findChildren<QObject*>(QStringLiteral("wvmain"));
    }
    if (g_dataManager) {
        // Page changes of the model go to these screens.
        g_dataManager->setMainViews(screens);
        g_dataManager->setEditModule(0, 0);
    }
    qDebug() << "num of screens on qml:" << screens.size();
    if (g_dataManager)
        Q_EMIT g_dataManager->setPropertyCompleted();
    qDebug() << "func_shura" << "return";
}

void func_terminating()
{
    qDebug() << "func_terminating";
    isTerminating = true;
    if (g_dataManager) {
        if (WvRtaDataManager* rta = g_dataManager->rta()) {
            if (KvRtaReceiver* receiver = rta->receiver())
                receiver->stopUpdateTimerIfActive();
        }
        g_dataManager->saveResumeOnTerminate();
    }
    QObject* root = firstRootObject();
    const bool invoked = root && QMetaObject::invokeMethod(root, "g_func_terminating", Qt::AutoConnection);
    qDebug() << "func_terminating" << invoked;
}

int runApplication(int& argc, char** argv, const QUrl& mainUrl)
{
    qDebug() << "Qt" << "6.9.1";
    qDebug() << "CHAR_MIN=" << CHAR_MIN << ", CHAR_MAX=" << CHAR_MAX;
    qDebug() << "INT_MIN=" << INT_MIN << ", INT_MAX=" << INT_MAX;
    nulCharString = QString();
    nulCharString.append(QChar(0));
    isTerminating = false;
    contextOrder.clear();

    refreshRootFolder();

#ifdef Q_OS_WIN
    qputenv("QSG_INFO", "1");
    qputenv("QSG_RHI", "1");
    qputenv("QSG_RHI_BACKEND", "d3d11");
#endif

    // Heap objects live until the process ends; a second run in one process
    // replaces the first run's instead of leaking them.
    delete ZDataSettings::instance();
    new ZDataSettings;
    BPLog::instance();
    delete g_didbank;
    g_didbank = new KvDidBank;

    // The termination flag belongs to this run: cleared when everything below
    // is gone, so objects made after the run are torn down as usual.
    struct TerminationReset
    {
        ~TerminationReset() { isTerminating = false; }
    } terminationReset;

    // Locals are destroyed in reverse order of declaration: discovery first,
    // the simulator last.
    ZHardSim hardsim;
    g_hardsim = &hardsim;

    // Before any font is looked up: the system's fonts join after the first frame.
    deferSystemFonts();
    QFont appFont;
    setDefaultFont(appFont);
    // High-DPI scaling is always on in Qt 6; no attribute to set.

    QGuiApplication app(argc, argv);
    // Qt 6.4 keeps the thread's unified animation timer beyond the application
    // object but deletes the QML animation timer (which QML Timers run on too)
    // with it, and that timer leaves the unified timer's list only through a
    // queued call once its last animation has stopped. Here, after everything
    // QML is gone, it leaves at once: a later application object in this thread
    // (tests, benchmarks) would otherwise tick the deleted timer.
    struct QmlAnimationTimerRelease
    {
        ~QmlAnimationTimerRelease()
        {
            if (QQmlAnimationTimer* timer = QQmlAnimationTimer::instance(false))
                timer->stopTimer();
        }
    } qmlAnimationTimerRelease;
    // One style everywhere, so the controls look and behave alike on every platform.
    if (QQuickStyle::name() != QLatin1String("Basic"))
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    qDebug() << QDateTime::currentMSecsSinceEpoch();

    // Objects QML and the data manager use until the end: declared before the
    // engine so they outlive it, and deleted when the run ends (a second run in
    // one process would otherwise leak the first run's).
    std::unique_ptr<KvStorageMount> storageMount;
    std::unique_ptr<ZPreConnect> preConnect;
    std::unique_ptr<Zatta> zatta;

    QQmlApplicationEngine engine;
    g_engine = &engine;
    dropUrlInterceptors(engine);
    QQmlContext* context = engine.rootContext();

    storageMount = std::make_unique<KvStorageMount>();
    g_storageMount = storageMount.get();
    modelPathWord = QStringLiteral("/XA24");

    registerType<Zatta>("Zatta", "Zatta");
    registerType<Triangle>("Triangle", "Triangle");
    registerType<FPSText>("FPSText", "FPSText");

    qDebug() << "Running a release build";
    setContext(context, "isDebugMode", false);
    setContext(context, "isReleaseMode", true);

    // One call: each call replaces the rules of the one before.
    QLoggingCategory::setFilterRules(QStringLiteral("net.debug=true\ndata.debug=true\nkey.debug=true"));

    WvDid did;
    WvChannels channels;
    engine.addImportPath(QStringLiteral("qrc:/qml/kvQml/Menu/"));
    setContext(context, "did", &did);
    setContext(context, "channels", &channels);

    qRegisterMetaType<WvDid::DID>("WvDid::DID");
    registerType<WvDid>("WvDid", "DID");
    qRegisterMetaType<WvRouter::OutputType>("WvRouter::OutputType");
    registerType<WvRouter>("WvRouter", "ROUTER");
    qRegisterMetaType<WvChannels::Type>("WvChannels::Type");
    registerType<WvChannels>("WvChannel", "CHANNEL");
    qRegisterMetaType<WvInputSource::Type>("WvInputSource::Type");
    registerType<WvInputSource>("WvInputSource", "InputSource");
    qRegisterMetaType<WvOscillatorSetting::SignalType>("WvOscillatorSetting::SignalType");
    registerType<WvOscillatorSetting>("WvOscillatorSetting", "OSCILLATOR");
    qRegisterMetaType<WvDataManager::SelectSection>("WvDataManager::SelectSection");
    registerType<WvDataManager>("WvDataManager", "WvDataManager");
    qRegisterMetaType<WvViewManager::ViewType>("WvViewManager::ViewType");
    registerType<WvViewManager>("WvViewManager", "WvViewManager");
    // The overview's encoder targets (OpTarget), for its columns' drag areas.
    qmlRegisterUncreatableType<WvChEditOverviewViewModel>("WvChEditOverviewViewModel", 1, 0,
                                                          "WvChEditOverviewViewModel",
                                                          QStringLiteral("enums only"));
    registerType<WvModuleCopyBase>("WvModuleCopyBase", "COPY");
    qRegisterMetaType<WvModuleCopyBase::State>("WvModuleCopyBase::State");
    // Known by type only: the application never starts the meter server.
    qRegisterMetaType<KvTcpMeterServer*>("KvTcpMeterServer*");
    registerType<WvFont>("WvFont", "WvFont");
    registerType<WvLinks>("WvLinks", "WvLinks");
    qRegisterMetaType<WvLinks::LinkStatus>("WvLinks::LinkStatus");
    registerType<KvSyncClock>("KvSyncClock", "KvSyncClock");
    registerType<KvSlotSetting>("KvSlotSetting", "KvSlotSetting");
    registerType<KvRecPlay>("KvRecPlay", "KvRecPlay");
    qRegisterMetaType<KvRecPlay::BrowseModeEnum>("KvRecPlay::BrowseModeEnum");
    qRegisterMetaType<KvRecPlay::CurrentMedia>("KvRecPlay::CurrentMedia");
    qRegisterMetaType<KvRecPlay::PlayMode>("KvRecPlay::PlayMode");
    qRegisterMetaType<KvRecPlay::MediaSelect>("KvRecPlay::MediaSelect");
    registerType<KvRecWavEnums>("KvRecWavEnums", "KvRecWavEnums");
    registerType<KvEqGraph>("KvEqGraph", "KvEqGraph");
    registerType<KvEqCurveGraph>("KvEqCurveGraph", "KvEqCurveGraph");
    registerType<KvInputEqGraph>("KvInputEqGraph", "KvInputEqGraph");
    registerType<KvLibraryEqGraph>("KvLibraryEqGraph", "KvLibraryEqGraph");
    registerType<KvGateGraph>("KvGateGraph", "KvGateGraph");
    registerType<KvCompGraph>("KvCompGraph", "KvCompGraph");
    registerType<KvExpanderGraph>("KvExpanderGraph", "KvExpanderGraph");
    registerType<KvDuckerGraph>("KvDuckerGraph", "KvDuckerGraph");
    registerType<KvDeEsserGraph>("KvDeEsserGraph", "KvDeEsserGraph");
    registerType<KvCDCirclePoint>("KvCDCirclePoint", "KvCDCirclePoint");
    registerType<KvGECirclePoint>("KvGECirclePoint", "KvGECirclePoint");
    registerType<DrawArc>("DrawArc", "DrawArc");
    registerType<WvSystemErrorInformation>("WvSystemErrorInformation", "WvSystemErrorInformation");
    registerType<WvDcaFaderUtil>("WvDcaFaderUtil", "WvDcaFaderUtil");

    setContext(context, "MODULE_RESET", false);
    qDebug() << "AURIVOX_APP";
    for (const ColourConstant& c : kUiColours)
        setContext(context, c.name, QColor(QLatin1String(c.value)));
    for (const ColourConstant& c : kBarColours)
        setContext(context, c.name, QString::fromLatin1(c.value));
    setContext(context, "appMode", QStringLiteral("APP"));

    setContext(context, "datasettings", ZDataSettings::instance());

    ZMainCallback mainCallback;
    g_mainCallback = &mainCallback;
    mainCallback.terminateStep = func_terminating;
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &mainCallback,
                     &ZMainCallback::slot_terminating);
    mainCallback.zeroStep = func_shura_zero;
    mainCallback.completionStep = func_shura;
    setContext(context, "g_c_shura", &mainCallback);

    preConnect = std::make_unique<ZPreConnect>();
    g_preConnect = preConnect.get();
    setContext(context, "g_precone", preConnect.get());

    WvDataManager manager(2, nullptr);
    g_dataManager = &manager;
    // The fonts the connection screen draws with; the others follow its first frame.
    if (addApplicationFonts(QStringLiteral(":/fonts/"), AppFontSet::FirstFrame).isEmpty())
        addSystemFonts(QString()); // nothing of our own to draw with: the system's fonts now
    hardsim.setDcaLists(&manager.dcaList(), &manager.dcaHierarchyList());

    setContext(context, "hardsim", &hardsim);
    qDebug() << __FILE__ << "qMain" << 599;
    setContext(context, "manager", &manager);

    zatta = std::make_unique<Zatta>();
    setContext(context, "zatta", zatta.get());
    setContext(context, "bplog", BPLog::instance());

    BPLog* log = BPLog::instance();
    log->logLine(QStringLiteral("launched"));

    QObject::connect(zatta.get(), &Zatta::afvOfflineTriggerChanged, &hardsim,
                     &ZHardSim::slot_afvOfflineTriggerChanged);

    const QUrl url = mainUrl;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [url](QObject* object, const QUrl& objectUrl) {
            if (!object && url == objectUrl)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);

    UdpMachineList machineList;
    g_machineList = &machineList;
    machineList.enableMulticastSearch();
    setContext(context, "zupnp", &machineList);

    engine.load(url);
    // What the connection screen's first frame does without, while the user looks
    // at it: the other fonts, the system's fonts (fallbacks for texts ours lack)
    // and the pictures that screen covers. A window that never draws gets them
    // soon after, a start chosen at once.
    // Its connections end with it, before the data manager goes.
    struct FirstFrameSteps : QObject
    {
        bool done = false;
    } firstFrameSteps;
    const auto afterFirstFrame = [&firstFrameSteps] {
        if (firstFrameSteps.done)
            return;
        firstFrameSteps.done = true;
        addApplicationFonts(QStringLiteral(":/fonts/"), AppFontSet::Rest);
        if (systemFontsDeferred())
            addSystemFonts(QStringLiteral(":/fonts/NotoSans-Bold.ttf"));
        if (QObject* root = firstRootObject())
            root->setProperty("g_f_first_frame_shown", true);
    };
    if (auto* window = qobject_cast<QQuickWindow*>(firstRootObject()))
        QObject::connect(window, &QQuickWindow::frameSwapped, &firstFrameSteps, afterFirstFrame,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(1000, &firstFrameSteps, afterFirstFrame);
    QObject::connect(&manager, &WvDataManager::appOfflineChanged, &firstFrameSteps, afterFirstFrame);
    dropUrlInterceptors(engine);
    QObject::connect(&engine, &QQmlApplicationEngine::quit, &app, &QCoreApplication::quit);
    QObject::connect(&engine, &QQmlApplicationEngine::exit, &app, &QCoreApplication::exit);

    return app.exec();
}
