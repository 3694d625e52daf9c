// Connection start, model change and disconnect, the offline editor's
// single-instance guard and the request bursts of a connection start.
#include "wvdatamanager.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QThread>
#include <QTimer>

#include "app/bplog.h"
#include "app/hooks.h"
#include "app/processobjects.h"
#include "app/zsingleinstanceguard.h"
#include "copy/wvsendoverviewcopy.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "library/wvlibrarycommon.h"
#include "library/wvlibraryeq.h"
#include "library/wvlibrarymodulefxrtn.h"
#include "library/wvlibrarymoduleinput.h"
#include "library/wvlibrarymoduleoutput.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"
#include "link/znetdatalink.h"
#include "model/wvblock.h"
#include "model/wvchannelname.h"
#include "model/wvinputsource.h"
#include "model/wvlinks.h"
#include "model/wvmodulerecallsafe.h"
#include "model/wvrouter.h"
#include "model/wvselected.h"
#include "names/kvautomixer.h"
#include "names/kvcustomlayername.h"
#include "names/kvfilesave.h"
#include "names/kvfxparams.h"
#include "names/kvlayersetup.h"
#include "names/kvnames.h"
#include "names/kvporttoport.h"
#include "recorder/kvmultitrackrecorder.h"
#include "recorder/kvrecplay.h"
#include "recorder/kvstoragemount.h"
#include "settings/kverroralert.h"
#include "settings/kvpreferencessetting.h"
#include "settings/kvslotsetting.h"
#include "settings/kvstatusoutgrpassign.h"
#include "settings/kvsyncclock.h"
#include "settings/kvsystemdata.h"
#include "settings/wvmonitorsetting.h"
#include "settings/wvnetworksetting.h"
#include "settings/wvoscillatorsetting.h"
#include "settings/wvsolosetting.h"
#include "settings/wvst2110setting.h"
#include "settings/wvsystemerrorinformation.h"
#include "settings/wvtalkbacksetting.h"
#include "settings/wvuserdefinedcontrols.h"
#include "sim/zhardsim.h"
#include "sim/consoleroutines.h"
#include "surface/kvmeterreceiver.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "surface/wvmetermanager.h"
#include "surface/wvrtadatamanager.h"
#include "sysdata/kvparseriff.h"
#include "view/wvlockedpopupmanager.h"
#include "view/wvviewmanager.h"
#include "viewmodels/setup/wvallsystemdataviewmodel.h"
#include "viewmodels/setup/kvfirmwareversions.h"
#include "viewmodels/setup/kvfwupdate.h"
#include "did/didaddress.h"

namespace {
using DidAddress::address;

constexpr int kRemoteUserKeys = 18;
constexpr unsigned long kFileSaveWaitMs = 2000;
constexpr int kSnapshots = 128;
constexpr int kVersionBlockSize = 40;
constexpr int kExDevices = 256;
constexpr int kMountedDanteAssigns = 64;
constexpr int kPortNamesIn = 447;
constexpr int kPortNamesOut = 403;
const char kClientVersionText[] = "V2.3.1 build 1937";
// The console firmware this client expects.
constexpr int kExpectedHostVersion[] = {1, 7, 0};

template <typename T>
void deleteAndClear(T*& object)
{
    delete object;
    object = nullptr;
}

void deleteAll(QList<QObject*>& list)
{
    while (!list.isEmpty())
        delete list.takeLast();
}

QByteArray versionBlock(const QList<int>& numbers)
{
    QByteArray block(kVersionBlockSize, '\0');
    for (int i = 0; i < numbers.size() && 4 * i + 4 <= kVersionBlockSize; ++i) {
        const quint32 v = quint32(numbers.at(i));
        for (int b = 0; b < 4; ++b)
            block[4 * i + b] = char(v >> (8 * b));
    }
    return block;
}

// The numbers of a version text: every non-digit separates, at most four are kept.
QList<int> versionNumbers(const QString& text)
{
    QString digits = text;
    for (QChar& c : digits) {
        if (!c.isDigit())
            c = QLatin1Char(' ');
    }
    QList<int> numbers;
    const QStringList parts = digits.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (numbers.size() == 4)
            break;
        numbers.append(part.toInt());
    }
    return numbers;
}

void disconnectSignal(QObject* sender, const char* signature, QObject* receiver)
{
    if (!sender)
        return;
    const int index = sender->metaObject()->indexOfSignal(signature);
    if (index >= 0)
        QObject::disconnect(sender, sender->metaObject()->method(index), receiver, QMetaMethod());
}
} // namespace

bool WvDataManager::isConsoleLinkOffline() const
{
    // Until a console link exists the application is not connected.
    return m_link == nullptr || m_link->isOffline();
}

void WvDataManager::offline_close_request(bool arg_f_save_resume_file)
{
    m_resumeSaveRequested = arg_f_save_resume_file;
    offlineCloseRequest();
}

// ---- model change -------------------------------------------------------------------------

void WvDataManager::ulx_changeModel(int arg_number_screens, bool arg_f_offline, QString arg_ipaddr,
                                    QString arg_netPassword, bool arg_f_offline_dp)
{
    // The login is done by now: nothing here keeps or logs the password.
    Q_UNUSED(arg_netPassword)
    BPLog::instance()->logLine(
        QStringLiteral("void WvDataManager::ulx_changeModel(int, bool, QString, QString, bool) %1 %2 %3")
            .arg(arg_number_screens)
            .arg(arg_f_offline ? QStringLiteral("true") : QStringLiteral("false"), arg_ipaddr));

    if (m_firmwareVersions)
        m_firmwareVersions->setVersionStringXrWtMain(QString());
    m_f_loadingStartupData = false;
    KvParseRiff::setLoadingStartupData(false);
    m_consoleProcessingOpened = false;
    if (g_hardsim) {
        if (g_hardsim->tb_slate())
            g_hardsim->setTb_slate(false);
        if (g_hardsim->rtb_slate())
            g_hardsim->setRtb_slate(false);
    }
    for (int key = 0; key < kRemoteUserKeys; ++key)
        setRemoteUserkeyLed(key, 0);
    appSetInOperationFlag(false, QStringLiteral("ulx_changeModel"));
    clear_all_solo();

    markConnectionStart();
    qDebug() << "currentDateTime" << m_connectStartMs;
    // A new model starts a new first synchronisation; the stage boxes' external
    // values count as arrived until a device logs in again.
    m_f_got_all = false;
    m_ql16Init2.fill(1);

    if (m_link)
        m_link->setOffline(arg_f_offline);
    Q_EMIT appOfflineChanged();

    if (!g_didbank)
        g_didbank = new KvDidBank;
    // The bank is rebuilt for the model once: by the simulator's reset when the link
    // connects below, else here.
    if (!(m_link && m_link->resetsBankOnConnect()))
        g_didbank->setNScreens(arg_number_screens);
    if (arg_number_screens == 2)
        modelPathWord = QStringLiteral("/XA16");
    else if (arg_number_screens == 3)
        modelPathWord = QStringLiteral("/XA24");

    if (m_initialized)
        setInitialized(false);
    // Until the console's data are in, each module announces its changes once.
    closeModuleBatch();
    openModuleBatch();

    if (m_link) {
        m_link->setNumberOfScreens(arg_number_screens);
        m_link->setOffline(arg_f_offline);
        m_link->setConsoleAddress(arg_ipaddr);
        m_link->tcp_connect_to_host();
    }

    releaseModelObjects();

    m_meterRequestPhase = 0;
    m_keepAliveTicks = 0;
    m_radioStrength = 0;
    Q_EMIT radioStrengthChanged();

    m_numScreens = arg_number_screens;
    Q_EMIT numScreensChanged(m_numScreens);

    sendBytes(address(WvDid::KDID_AppHomeScreenModule, 0), QByteArray(16, char(0xFF)));

    BPLog::instance()->logLine(QStringLiteral("initParameters()"));
    init();

    if (m_network)
        m_network->setTcpConnected(true);

    if (arg_f_offline) {
        m_f_offlineDp = arg_f_offline_dp;
        BPLog::instance()->logLine(QStringLiteral("readDefaultRiff()"));
        m_f_loadingStartupData = true;
        KvParseRiff::setLoadingStartupData(true);
        if (!loadResumeFile())
            loadBuiltInAllSysData();
        m_f_loadingStartupData = false;
        KvParseRiff::setLoadingStartupData(false);
        if (WvAllSystemDataViewModel* model = allSystemDataViewModel())
            model->initFolderPaths();
        g_didbank->setValueAt(WvDid::KDID_DualPowerEnable, 0, arg_f_offline_dp ? 1 : 0);
        requestLinkAndRouting();
        flushReadRequests();
        requestLocalInputParams();
    } else if (m_settings) {
        // The console's snapshot list replaces these.
        for (int i = 0; i < kSnapshots; ++i) {
            if (WvSnapShot* entry = m_settings->getSnapshot(i))
                entry->set_name(QString());
        }
    }

    if (m_link)
        m_link->postLinkRequest(1);

    m_appRebuildLayer = false;
    WvBlock::layerRebuilding = false;
    m_rebuildResultsAwaited = 0;
    Q_EMIT appRebuildLayerChanged();

    BPLog::instance()->logLine(QStringLiteral("getModulesData() getSetting()"));
    requestAllChannelData();
    requestSystemSettings();
    // Sent already: the last custom layer of the first synchronisation sends them no more.
    m_firstSyncRequestsSent = true;

    if (g_hardsim) {
        if (arg_f_offline) {
            // The simulated console starts its AFV engine and user-key LEDs from the loaded data.
            afvInitialize(true);
            g_hardsim->setActive(true);
            g_hardsim->refreshUserKeyLeds();
        } else {
            g_hardsim->setActive(false);
        }
    }
    if (arg_f_offline)
        resetTalkback();
}

void WvDataManager::releaseModelObjects()
{
    // 1.
    m_led_array.clear();

    // 2. Connections of the initialisation; connections other objects hold stay.
    disconnect(&m_application, nullptr, this, nullptr);
    if (m_keyHandler)
        disconnect(m_keyHandler, nullptr, this, nullptr);
    disconnectSignal(this, "dcaChanged(QList<QObject*>)", this);
    disconnectSignal(this, "afvMasterEnableChanged()", this);
    if (g_storageMount && metaObject()->indexOfSlot("onChangeStateSD()") >= 0)
        disconnect(g_storageMount.data(), SIGNAL(changeStateSD()), this, SLOT(onChangeStateSD()));

    // 3.
    deleteAndClear(m_linkTable);
    deleteAndClear(m_channelName);
    deleteAndClear(m_router);
    deleteAll(m_slot);
    deleteAndClear(m_preferences);
    deleteAndClear(m_recPlay);
    deleteAndClear(m_syncClock);
    deleteAndClear(m_layerSetup);
    deleteAndClear(m_systemData);
    deleteAndClear(m_internalDante);
    deleteAndClear(m_externalDante);
    deleteAndClear(m_firmwareVersions);
    deleteAndClear(m_multiTrackRecorder);
    deleteAndClear(m_fwupdate);
    deleteAndClear(m_parseRiff);
    deleteAndClear(m_customLayerName);
    deleteAndClear(m_autoMixer);

    // 4. Saves already queued still run: the thread is asked to stop behind them.
    // A slow disk must not freeze the window, so the wait is bounded; a thread
    // still busy then finishes on its own and is deleted, with its worker, after it.
    if (m_fileSaveThread && m_fileSave && m_fileSaveThread->isRunning()) {
        QThread* thread = m_fileSaveThread;
        KvFileSave* worker = m_fileSave;
        m_fileSaveThread = nullptr;
        m_fileSave = nullptr;
        // The worker goes on its own thread as that ends, the thread later on this one.
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        QMetaObject::invokeMethod(worker, [thread] { thread->quit(); }, Qt::QueuedConnection);
        if (!thread->wait(kFileSaveWaitMs))
            qDebug() << "releaseModelObjects" << "file save still busy, left to finish";
    } else if (m_fileSaveThread) {
        m_fileSaveThread->quit();
        m_fileSaveThread->wait();
        deleteAndClear(m_fileSaveThread);
    }
    deleteAndClear(m_fileSave);
    deleteAndClear(m_names);

    // 5.
    deleteAndClear(m_libraryEq);
    deleteAndClear(m_libraryGate);
    deleteAndClear(m_libraryGEQ);
    deleteAndClear(m_libraryComp);
    deleteAndClear(m_libraryFx);
    deleteAndClear(m_libraryModule_Input);
    deleteAndClear(m_libraryModule_Output);
    deleteAndClear(m_libraryModule_FxRtn);
    deleteAndClear(m_libraryUserDefCon);
    deleteAndClear(m_moduleRecallSafe);
    deleteAndClear(m_st2110Setting);
    deleteAndClear(m_muteStatusOutGrpAsgn);
    deleteAndClear(m_soloStatusOutGrpAsgn);
    deleteAndClear(m_monitor);
    deleteAndClear(m_solo);
    deleteAndClear(m_talkBack);
    deleteAndClear(m_oscillator);
    deleteAndClear(m_network);
    deleteAndClear(m_meterManager);
    if (m_meterReceiver) {
        disconnectSignal(this, "bussFixedChanged(QList<bool>)", m_meterReceiver);
        deleteAndClear(m_meterReceiver);
    }
    deleteAndClear(m_rta);

    // 6.
    m_layerKeyAssign.clear();
    for (WvInputSource* source : std::as_const(m_inputSources))
        delete source;
    m_inputSources.clear();
    deleteAndClear(m_portToPort);
    while (!m_blocks.isEmpty())
        delete m_blocks.takeLast();
    while (!m_dcaSpillBlocks.isEmpty())
        delete m_dcaSpillBlocks.takeLast();
    m_sends4xIndex.clear();
    if (m_faderHandler) {
        disconnect(m_faderHandler, nullptr, nullptr, nullptr);
        deleteAndClear(m_faderHandler);
    }
    m_blockIndexes.clear();
    deleteAll(m_geq);
    m_linkList.clear();
    m_bussFixed.clear();
    m_sendsIndexes.clear();
    m_sendType.clear();
    m_panLink.clear();
    m_moduleLocation.clear();
    // Refilled in place: the simulator and QML hold these lists.
    while (!m_dcaList.isEmpty()) {
        delete m_dcaList.takeLast();
        if (!m_dcaHierarchyList.isEmpty())
            delete m_dcaHierarchyList.takeLast();
    }
    deleteAll(m_dcaHierarchyList);

    // 7. The edit modules belong to the pool.
    deleteAll(m_copy);
    deleteAndClear(m_sendOverviewCopy);
    deleteAll(m_customLayerAssign);
    m_editModule.clear();

    // 8.
    if (m_settings) {
        disconnectSignal(m_settings, "recallUndoRedoChanged(int)", this);
        deleteAndClear(m_settings);
    }
    deleteAndClear(m_userDefinedControls);
    if (m_lockedPopupManager) {
        disconnect(m_lockedPopupManager, nullptr, this, nullptr);
        deleteAndClear(m_lockedPopupManager);
    }
    deleteAndClear(m_systemErrorInformation);
    deleteAndClear(m_errorAlert);
    if (m_viewManager) {
        disconnect(m_viewManager, nullptr, this, nullptr);
        if (m_keyHandler)
            disconnect(m_keyHandler, nullptr, m_viewManager, nullptr);
        if (m_faderHandler)
            disconnect(m_faderHandler, nullptr, m_viewManager, nullptr);
        deleteAndClear(m_viewManager);
    }
    deleteAndClear(m_sendsSelected);
    deleteAndClear(m_kvFxParams);
    deleteAndClear(m_busyTimer);
    deleteAndClear(m_faderModeTimer);

    // 9.
    m_heldRemoteUserKey = -1;
    m_heldRemoteUserKeyTicks = 0;
    m_userKeyToggle = -1;
}

void WvDataManager::ulx_disconnect(bool arg_f_save_resume_file)
{
    closeModuleBatch();
    releaseDoubleBoot();
    if (m_network)
        m_network->setTcpConnected(false);
    if (m_link)
        m_link->tcp_disconnect();
    if (g_hardsim)
        g_hardsim->setActive(false);
    m_resumeSaveRequested = arg_f_save_resume_file;
    saveResumeFile();
}

// ---- single-instance guard ----------------------------------------------------------------

bool WvDataManager::notDoubleBoot()
{
    // Held already by this manager: this process is the one editor.
    if (m_singleInstanceGuard && m_singleInstanceGuard->isHeld())
        return true;
    if (!m_singleInstanceGuard)
        m_singleInstanceGuard = new ZSingleInstanceGuard;
    const ZSingleInstanceGuard::Result result = m_singleInstanceGuard->tryAcquire();
    if (result == ZSingleInstanceGuard::KFailed) {
        // Nothing shows that another editor runs: say what went wrong and start anyway.
        const QString path = m_singleInstanceGuard->lockFilePath();
        const QString text = path.isEmpty()
            ? QStringLiteral("The lock file could not be created: there is no runtime folder.")
            : QStringLiteral("The lock file could not be created in %1.")
                  .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        BPLog::instance()->logLine(text);
        Q_EMIT sig_messageDisplay(text);
        return true;
    }
    return result == ZSingleInstanceGuard::KAcquired;
}

void WvDataManager::releaseDoubleBoot()
{
    qDebug() << "releaseDoubleBoot";
    if (m_singleInstanceGuard)
        m_singleInstanceGuard->release();
}

// ---- request bursts of a connection start -----------------------------------------------

void WvDataManager::exchangeVersionsAndRequestStatus()
{
    const bool online = !isConsoleLinkOffline();
    m_snapshotListRequested = false;
    m_consoleDataReady = false;
    m_lastLoginStateExDevice = -1;
    if (online)
        requestReadDid(address(WvDid::KDID_AppHontaiProcessingOpened, 0));

    const QList<int> expected(std::begin(kExpectedHostVersion), std::end(kExpectedHostVersion));
    sendBytes(address(WvDid::KDID_AppExpectHostVersion, 0), versionBlock(expected));
    const QList<int> client = versionNumbers(QString::fromLatin1(kClientVersionText));
    sendBytes(address(WvDid::KDID_AppClientVersion, 0), versionBlock(client));
    if (m_firmwareVersions) {
        m_firmwareVersions->expectedHostVersion = expected;
        m_firmwareVersions->clientVersion = client;
    }

    requestReadDid(address(WvDid::KDID_AutoMixerPriorityInhibitEnable, 0));
    flushReadRequests();
    for (int slot = 0; slot < 2; ++slot)
        requestReadDid(address(WvDid::KDID_SlotCardSampleRate, slot));
    flushReadRequests();
    for (int key = 0; key < kRemoteUserKeys; ++key)
        requestReadDid(address(WvDid::KDID_appsend_KDID_KeyUser, key));
    flushReadRequests();
    for (int i = 0; i <= 10; ++i)
        requestReadDid(address(WvDid::KDID_AppVersionInfomation, i));
    flushReadRequests();
    requestReadDid(address(WvDid::KDID_AppSavingState, 0));
    requestReadDid(address(WvDid::KDID_DanteModelName, 0));
    flushReadRequests();
    for (int i = 0; i < 2; ++i)
        requestReadDid(address(WvDid::KDID_AppPreferncesGangSw, i));
    flushReadRequests();

    sendInt32(address(WvDid::KDID_AppChangeTcpTimeout, 0), m_appDebugMode != 0 ? 1 : 0);

    for (int i = 0; i < 4; ++i)
        requestReadDid(address(WvDid::KDID_ExDeviceUnitID, i));
    flushReadRequests();
    for (WvDid::DID did : {WvDid::KDID_ExDeviceMountState, WvDid::KDID_ExDeviceLoginState}) {
        for (int i = 0; i < kExDevices; ++i) {
            requestReadDid(address(did, i));
            if (i % 8 == 7)
                flushReadRequests();
        }
    }
    for (int i = 0; i < kMountedDanteAssigns; ++i) {
        requestReadDid(address(WvDid::KDID_MountedExDanteInputAssign, i));
        requestReadDid(address(WvDid::KDID_MountedExDanteOutputAssign, i));
        if (i % 8 == 7)
            flushReadRequests();
    }

    for (int dca = 1536; dca <= 1543; ++dca) {
        for (int n = 0; n < 8; ++n)
            requestReadDid(address(WvDid::DID(WvDid::KDID_DcaAsgn01 + n), dca));
        flushReadRequests();
        for (int n = 7; n >= 0; --n)
            requestReadDid(address(WvDid::DID(WvDid::KDID_MuteGrpAsgn01 + n), dca));
        flushReadRequests();
    }
}

void WvDataManager::requestConsoleStateLists()
{
    const bool online = !isConsoleLinkOffline();
    requestReadDid(address(WvDid::KDID_BulkPacket_RouterAsgn, 0));
    flushReadRequests();
    if (online) {
        for (int i = 0; i <= 10; ++i)
            requestReadDid(address(WvDid::KDID_AppInfoScreenItemValue, i));
        flushReadRequests();
        requestReadDid(address(WvDid::KDID_FanRPM, 0));
        for (int i = 0; i < 3; ++i)
            requestReadDid(address(WvDid::KDID_TemperatureInfo, i));
        requestReadDid(address(WvDid::KDID_AppSnapshotListSize, 0));
        flushReadRequests();
        // Eight library kinds, each three DIDs 0x10 above the previous kind's.
        for (int kind = 0; kind < 8; ++kind) {
            const int step = 0x10 * kind;
            sendInt32(address(WvDid::DID(WvDid::KDID_AppEqListSize + step), 0), 0);
            sendInt32(address(WvDid::DID(WvDid::KDID_AppEqUndoRedoStatus + step), 0), 0);
            sendInt32(address(WvDid::DID(WvDid::KDID_AppEqUndoRedoChid + step), 0), 0);
        }
        sendInt32(address(WvDid::KDID_AppUDCListSize, 0), 0);
        requestReadDid(address(WvDid::KDID_AppUDCUndoRedoStatus, 0));
        requestReadDid(address(WvDid::KDID_AppUDCLastUndoRedoParameter, 0));
        flushReadRequests();
    }
    sendUInt32(address(WvDid::KDID_AppNumErrorHistories, 0), 0xFFFFFFFFu);
    flushReadRequests();
    for (int chid : talkbackTargets()) {
        if (chid != 1025)
            requestReadDid(address(WvDid::KDID_TBTargetAsgn, chid));
    }
    flushReadRequests();
    requestReadDid(address(WvDid::KDID_MonitorExclusiveSelect, 0));
    requestReadDid(address(WvDid::KDID_MonitorMuteByLocation, 0));
    requestReadDid(address(WvDid::KDID_MonitorMuteByLocation, 1));
    flushReadRequests();
    for (int i = 0; i < kPortNamesIn; ++i) {
        requestReadDid(address(WvDid::KDID_PortName_IN, i));
        if ((i & 0xF) == 0xF)
            flushReadRequests();
    }
    for (int i = 0; i < kPortNamesOut; ++i) {
        requestReadDid(address(WvDid::KDID_PortName_OUT, i));
        if ((i & 0xF) == 0xF)
            flushReadRequests();
    }
    requestReadDid(address(WvDid::KDID_AppResultOne, 0));
    requestReadDid(address(WvDid::KDID_AppHontaiProcessingOpened, 0));
    requestReadDid(address(WvDid::KDID_AppInOperation, 0));
    flushReadRequests();
}
