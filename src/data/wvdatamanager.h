#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "link/wvnetapplication.h"

#include "data/wvdatamanagerflags.h"
#include "did/wvdid.h"

#include <QPair>
#include <QVariant>

#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "view/wvlockedpopupmanager.h"

class WvViewManager;
class WvBlock;
class WvFaderHandler;
class WvMeterManager;
class KvNames;
class KvLayerSetup;
class KvExternalDante;
class WvUserDefinedControls;
class WvKeyAssign;
class WvModule;
class WvResourcePool;
class WvRtaDataManager;
class WvLoadSetting;
class ZNetDataLink;
class WvLinks;
class WvChannelName;
class WvSelected;
class WvModuleRecallSafe;
class WvRouter;
class WvInputSource;
class KvMeterReceiver;

// The application's model: owns every model object, talks to the console
// link and is the widest interface of the screens (context object "manager").
class WvDataManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numScreens READ numScreens WRITE set_numScreens NOTIFY numScreensChanged)
    Q_PROPERTY(QList<int> blockIndexes READ blockIndexes WRITE set_blockIndexes NOTIFY blockIndexesChanged)
    Q_PROPERTY(bool meterScreenKeep READ meterScreenKeep WRITE set_meterScreenKeep NOTIFY meterScreenKeepChanged)
    Q_PROPERTY(bool fullscreenMode READ fullscreenMode WRITE set_fullscreenMode NOTIFY fullscreenModeChanged)
    Q_PROPERTY(bool isDcaSpillOverOn READ isDcaSpillOverOn NOTIFY isDcaSpillOverOnChanged)
    Q_PROPERTY(int appViewType_by_noticeView READ appViewType_by_noticeView NOTIFY appViewType_by_noticeViewChanged)
public:
    enum SelectSection {
        KSelectNone = 0,
        KSelectIndicators = 1,
        KSelectSends4X = 2,
        KSelectSendsAll = 3,
        KSelectAutoMixer = 4,
        KSelectPan = 5,
    };
    Q_ENUM(SelectSection)

    enum SendType {
        KSendsLevel = 0,
        KSendsPan = 1,
        KSendsFix = 2,
    };
    Q_ENUM(SendType)

    enum Dyn1Type {
        KGate = 0,
        KExpander = 1,
        KDeEsser = 2,
    };
    Q_ENUM(Dyn1Type)

    enum Dyn2Type {
        KComp = 0,
        KDucker = 1,
    };
    Q_ENUM(Dyn2Type)

    enum SupportedVersion {
        KVersion1_0 = 0,
        KVersion1_1 = 1,
        KVersion1_1_withDucker = 2,
        KVersion1_2 = 3,
        KVersion1_3 = 4,
        KVersion1_4 = 5,
        KVersion1_5 = 6,
        KVersion1_6 = 7,
        KVersion1_7 = 8,
        KVersion2_1 = 9,
        KVersion2_2 = 10,
        KVersion2_3 = 11,
    };
    Q_ENUM(SupportedVersion)

    // Needed by the QML type registration only; nothing creates one at run time.
    explicit WvDataManager(QObject* parent = nullptr);
    WvDataManager(int numScreens, QObject* parent);
    ~WvDataManager() override;

    int numScreens() const { return m_numScreens; }
    void set_numScreens(int numScreens);

    WvViewManager* viewManager() const { return m_viewManager; }
    WvRtaDataManager* rta() const { return m_rta; }
    // The parameter dictionary, also published as g_loadsetting.
    WvLoadSetting* loadSetting() const { return m_loadSetting; }
    QList<QObject*>& dcaList() { return m_dcaList; }
    QList<QObject*>& dcaHierarchyList() { return m_dcaHierarchyList; }

    // Adds the fonts of the folder (the built-in ":/fonts/" by default) and
    // returns the ids of those added. A font the window needs that is missing,
    // and a file the font database refuses, each get a log line.
    QList<int> loadApplicationFonts(const QString& folder = QStringLiteral(":/fonts/"));

    int setEditModule(int screen, int chid);

    static int keyFuncFromConsoleCode(int code);
    static int gpioOutFuncFromConsoleCode(int code);

    void displayMessage(const QString& text);
    void setInternalUserKeyLed(int address, int value);
    const QList<int>& internalUserKeyLeds() const { return m_internalUserKeyLeds; }

    bool isConsoleLinkOffline() const;
    void saveResumeOnTerminate();
    bool isResumeSaveRequested() const { return m_resumeSaveRequested; }

    Q_INVOKABLE void ulx_mainBooted();
    Q_INVOKABLE void offline_close_request(bool arg_f_save_resume_file);
    Q_INVOKABLE void sendDbgMsg(const QString& file, const QString& func, int line);

    // Console link (wvdatamanager_link.cpp).
    WvNetApplication& application() { return m_application; }
    ZNetDataLink* link() const { return m_link; }
    Q_INVOKABLE void uiTimer_100msec_tick(int arg);
    Q_INVOKABLE void uiTimer_50msec_tick();
    Q_INVOKABLE int sendUInt8(quint32 did, int value);
    Q_INVOKABLE int sendInt8(quint32 did, int value);
    Q_INVOKABLE int sendInt16(quint32 did, int value);
    Q_INVOKABLE int sendUInt32(quint32 did, uint value);
    Q_INVOKABLE int sendInt32(quint32 did, int value);
    Q_INVOKABLE int sendFloat(quint32 did, double value);
    Q_INVOKABLE int sendBytes(quint32 did, const QByteArray& value);
    Q_INVOKABLE int requestReadDid(uint did);
    Q_INVOKABLE int flushReadRequests();

    // Transfer services (wvdatamanager_transfer.cpp), all to mailbox 0.
    int requestSessionControl(int type);
    int requestRoutineControl(int subFunction, int routineId);
    int requestDownload(int dataFormat, int address, int size);
    int requestUpload(int dataFormat, int address, int size);
    // Both return 0 and send nothing when data is shorter than start + length.
    int requestTransferData(int counter, const QByteArray& data, int start, int length);
    int requestTransferExit(const QByteArray& data, int start, int length);
    Q_INVOKABLE void debugEraseNextAck();
    Q_INVOKABLE void debugChangeToIdleMailboxMaster();
    void appTransmitSpeed(const QByteArray& keepAlive);
    int radioStrength() const { return m_radioStrength; }
    int keepAliveTicks() const { return m_keepAliveTicks; }

public Q_SLOTS:
    void data(QByteArray& data, WvNetApplication::eSID sid);
    void negative(WvNetApplication::eSID sid, WvNetApplication::eNRC nrc);
    void positive(WvNetApplication::eSID sid, WvNetApplication::uDid did);
    void resRC(QByteArray& data);
    void resRD(QByteArray& data);
    void resRU(QByteArray& data);
    void resTD(QByteArray& data);
    void resRTE(QByteArray& data);

public:

    // The model's set-up; runs at the end of construction and again on every
    // model change.
    void init();

    // Module pool (wvdatamanager_model.cpp): built before the initialisation, kept
    // across model changes.
    WvResourcePool* resourcePool() const { return m_resourcePool; }
    // The no-assign module for an id without a module of its own.
    WvModule* moduleByChid(int chid) const;
    QVariantList moduleColors() const;
    // The same colours one property each ("mix1"-"mix22", "fx1"-"fx4", "main"), so a
    // binding on one colour re-runs only when that colour changes.
    QObject* moduleColorMap() const { return m_moduleColorMap; }
    // Module announcements of a first synchronisation, and the block announcements of
    // the layer rebuilds finished during it, wait for its end (or a disconnect).
    void openModuleBatch();
    void closeModuleBatch();

    // Raised while screens are built; model real and text writes then stay silent.
    static inline bool& initializingScreen = WvDataManagerFlags::initializingScreen;

    // View framework (wvdatamanager_view.cpp).
    WvLockedPopupManager* lockedPopupManager() const { return m_lockedPopupManager; }
    WvKeyHandler* keyHandler() const { return m_keyHandler; }
    WvFaderHandler* faderHandler() const { return m_faderHandler; }
    WvMeterManager* meterManager() const { return m_meterManager; }
    KvNames* names() const { return m_names; }
    KvLayerSetup* layerSetup() const { return m_layerSetup; }
    KvExternalDante* externalDante() const { return m_externalDante; }
    WvUserDefinedControls* userDefinedControls() const { return m_userDefinedControls; }
    QList<int> blockIndexes() const { return m_blockIndexes; }
    void set_blockIndexes(const QList<int>& blockIndexes);
    bool meterScreenKeep() const { return m_meterScreenKeep; }
    void set_meterScreenKeep(bool keep);
    bool fullscreenMode() const { return m_fullscreenMode; }
    void set_fullscreenMode(bool mode);
    bool isDcaSpillOverOn() const { return m_isDcaSpillOverOn; }
    void set_isDcaSpillOverOn(bool on);
    int appViewType_by_noticeView() const { return m_appViewType_by_noticeView; }
    bool appInOperationFlag() const { return m_appInOperationFlag; }
    bool appBusyFlag() const { return m_appBusyFlag; }
    void setAppBusyFlag(bool busy) { m_appBusyFlag = busy; }
    bool storedImageFlag() const { return m_storedImageFlag; }
    void setStoredImageFlag(bool flag) { m_storedImageFlag = flag; }
    bool homeComboFlag() const { return m_homeComboFlag; }
    void setHomeComboFlag(bool flag) { m_homeComboFlag = flag; }
    bool menuComboFlag() const { return m_menuComboFlag; }
    void setMenuComboFlag(bool flag) { m_menuComboFlag = flag; }
    // Layer blocks (7 per screen) and the DCA spill blocks (1 per screen).
    QList<WvBlock*>& blocks() { return m_blocks; }
    QList<WvBlock*>& dcaSpillBlocks() { return m_dcaSpillBlocks; }
    WvModule* moduleFromModuleIndex(int position) const;
    void noticeViewChange(int viewType, int screenId, int blockIndex);
    void pageChangeRequest(int screenId, int viewType, QList<QVariant>& param, bool history);
    void pageChangeRequest(int screenId, int viewType, int chid, QList<QVariant>& param, bool history);
public Q_SLOTS:
    void handleViewChanged(int screenId, int nextView, int previousView);
    void handleLockedKeyPressed(WvKeyHandler::eKeyLockType type);
    void showLockedPopup(WvLockedPopupManager::eLockType type);

public:

    // Screen page requests and block queries (wvdatamanager_pages.cpp). The page
    // requests call QML functions of the first main view object.
    // Held weakly: the screens' QML may unload them before the next hand-over.
    void setMainViews(const QList<QObject*>& mainViews);
    QList<QObject*> mainViews() const;
    void pageChangeRequestWithModule(int screen, int page, int moduleIndex, int chid,
                                     QList<QVariant>& params, bool history);
    void pageChangeFullscreenRequest(int screen, int chid, bool correction);
    void pageChangeFullscreenForSelKeyRequest(int screen, int chid, int moduleIndex, bool correction);
    Q_INVOKABLE void openLockSetupScreen();
    void invokeQmlResetHome();
    Q_INVOKABLE void resetHomeForDisableOperation();
    WvBlock* block(int index) const;
    Q_INVOKABLE bool isEmpty(int blockIndex);
    QList<int> lockedLayer() const { return m_lockedLayer; }
    Q_INVOKABLE int chidFromModuleIndex(int index);
    Q_INVOKABLE QObject* getModule(int chid);
    Q_INVOKABLE bool isHomePressed();
    int selectedDcaIndex(int screen) const;
    // The home page (block) of each screen; a negative entry leaves its screen alone.
    Q_INVOKABLE void updatePages(QList<int> blockIndexes);
    // Tells the console which layer and page each screen shows.
    Q_INVOKABLE void sendDisplayUpdate();
public Q_SLOTS:
    void setDca(QList<QObject*> dca);
    void setLockedLayer(QList<int> lockedLayer);
    void setBlockData();
    void setSelectedDcaIndex(int screen, int dca);

Q_SIGNALS:
    void dcaChanged(QList<QObject*> dca);
    void lockedLayerChanged(QList<int> lockedLayer);
    void blockIndexesChanged(QList<int> blockIndexes);
    void meterScreenKeepChanged(bool keep);
    void fullscreenModeChanged(bool fullscreenMode);
    void isDcaSpillOverOnChanged();
    void appViewType_by_noticeViewChanged();
    void numScreensChanged(int numScreens);
    void parameterCompleted();
    void setPropertyCompleted();
    void editModuleChanged(const QList<QObject*>& modules);
    void sig_messageDisplay(const QString& text);
    void appInternalUserkeyLedChanged();
    void radioStrengthChanged();
    void sig_appNetworkErrorCode(int code, const QString& text);
    void routineControlResponseReceived(char type, ushort routineId, char routineStatus);
    void downloadResponseReceived(uint blockLength);
    void uploadResponseReceived(uint blockLength, uint totalDataSize);
    void transferDataResponseReceived(uchar blockSeqCounter, QByteArray& data);
    void transferExitResponseReceived(QByteArray& data);
    void dscResponseReceived(WvNetApplication::eSessionType type);

private:
    void construct();
    void saveOfflineResume();
    void connectLink();
    void connectTransferResponses();
    void relayDscResponse(QByteArray& data);
    void applyDidRecords(const QByteArray& data, int didBytes);

    int m_numScreens = 0;
    WvViewManager* m_viewManager = nullptr;
    WvRtaDataManager* m_rta = nullptr;
    WvLoadSetting* m_loadSetting = nullptr;
    ZNetDataLink* m_link = nullptr;
    WvNetApplication m_application;
    int m_radioStrength = 1;
    int m_keepAliveTicks = 0;
    int m_ticksSinceKeepAlive = 0;
    int m_meterRequestPhase = 0;
    int m_ticksSinceMeter = 0;
    int m_tcpTimeoutTicks = 600;
    bool m_appInitializingScreen = true;
    bool m_appMeterEnable = true;
    QList<QObject*> m_dcaList;
    QList<QObject*> m_dcaHierarchyList;
    QList<QObject*> m_editModule;
    QList<int> m_internalUserKeyLeds;
    bool m_messageDisplayEnabled = false;
    bool m_resumeSaveRequested = false;
    bool m_moduleBatchOpen = false;
    // A layer rebuild finished while the batch was open: its announcements wait for the end.
    bool m_layerRebuildPending = false;
    // Rebuild results asked for and not yet answered, and whether a rebuild ran since
    // the blocks were last announced: answers to rebuilds already shown announce nothing.
    int m_rebuildResultsAwaited = 0;
    bool m_rebuildUnannounced = false;
    WvResourcePool* createResourcePool();
    QObject* m_moduleColorMap = nullptr; // a QQmlPropertyMap, filled by createResourcePool
    WvResourcePool* m_resourcePool = createResourcePool();

    // View framework (wvdatamanager_view.cpp).
    WvLockedPopupManager* m_lockedPopupManager = nullptr;
    WvKeyHandler* m_keyHandler = nullptr;
    WvFaderHandler* m_faderHandler = nullptr;
    WvMeterManager* m_meterManager = nullptr;
    KvNames* m_names = nullptr;
    KvLayerSetup* m_layerSetup = nullptr;
    KvExternalDante* m_externalDante = nullptr;
    WvUserDefinedControls* m_userDefinedControls = nullptr;
    QList<int> m_blockIndexes;
    QList<WvBlock*> m_blocks;
    QList<WvBlock*> m_dcaSpillBlocks;
    int m_appViewType_by_noticeView = 0;
    bool m_meterScreenKeep = false;
    bool m_fullscreenMode = false;
    bool m_isDcaSpillOverOn = false;
    bool m_appInOperationFlag = false;
    bool m_appBusyFlag = false;
    bool m_storedImageFlag = false;
    bool m_homeComboFlag = false;
    bool m_menuComboFlag = false;

    // Screen page requests and block queries (wvdatamanager_pages.cpp).
    WvBlock* screenMeterBlock(int screen) const;
    QList<QPointer<QObject>> m_mainViews;
    QList<int> m_lockedLayer{-1, -1, -1};
    int m_selectedDcaIndex[3] = {-1, -1, -1};

    // ==== inbound frame, value buffer and setData (wvdatamanager_inbound*.cpp, wvdatamanager_set*.cpp) ====
public:
    static constexpr int kValueBufferSize = 65536;
    // Placeholder block: eight slots of the no-assign module, isEmpty true.
    WvBlock* empty_blocks() const { return m_empty_blocks; }
    // Stand-alone input source for the numbering calls of QML.
    QObject* inputSrcStatic() const { return m_inputSrcStatic; }
    QStringList slotCardNameArray() const { return m_slotCardNameArray; }
    QList<bool> faderStarted() const { return m_faderStarted; }
    // The record value bytes that setData receives from the inbound walk.
    const uint8_t* valueBuffer() const { return m_valueBuffer; }
    // Replays a recorded file: type 1 hands the bytes after the first to data()
    // under the first byte as service id; other types only read the file.
    Q_INVOKABLE void feedTestData(QString url, int type);
    // Injects one console write of a DID address (a bare DID means index 0).
    Q_INVOKABLE void receiveDid(uint did, int value);
    // Applies one DID value; false when the DID is not taken (a module parameter).
    bool setData(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    // Applies a value that setData did not take to the module of the index, when
    // the DID is a module parameter; any other DID is logged once and dropped.
    void applyModuleDid(quint32 address, int value);
    // The DIDs a module's data set holds: the channel module range and the AFV module values.
    static bool isModuleDid(quint16 did);
    void appReadResult(QByteArray& data);

private:
    void buildEmptyBlock();
    void walkDidRecords(const QByteArray& data, int addressWidth);
    void clearValueBuffer();
    void reportInvalidDid(const QByteArray& message, int addressWidth, quint32 address);
    void reportWrongSize(const QByteArray& message, int addressWidth, int kind, quint16 group,
                         qsizetype left, int size);
    // One handler per DID family (wvdatamanager_set<family>.cpp).
    bool setDataAppResult(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    void finishFirstSynchronisation();
    void finishLayerRebuild();
    bool setDataAppSnapshot(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataAppStatus(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataAppLibrary(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataAppRecorder(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataAppLink(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataSurface(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataChannel(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    void applyFxParam(WvDid::sEXDID exdid, int32_t value);
    void applyRouterAssignment(int routerOut, int routerIn);
    void applyChannelName(int chid, const QString& text);
    bool setDataMonitor(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    void applyTalkback(WvDid::sEXDID exdid, int32_t value);
    void applyAutoMixer(WvDid::sEXDID exdid, int32_t value);
    void applyModuleLocation(int chid, int location);
    bool setDataAfv(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataMeter(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataLayer(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataSystem(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataSyncClock(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataConsoleDante(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataExDante(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataMountedDante(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataRecorderCard(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    bool setDataSt2110(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    // The process-wide state of the inbound walk: the last address that passed the
    // dictionary, for the invalid-DID report.
    quint16 m_lastDidGroup = 0;
    quint32 m_lastDidAddress = 0;
    QObject* m_inputSrcStatic = nullptr; // a WvInputSource
    class QTimer* m_tapTempoTimers[3] = {};
    // Zero except for the first m_valueBufferDirty bytes (the last raw value copied).
    uint8_t* m_valueBuffer = nullptr;
    int m_valueBufferDirty = 0;
    QStringList m_slotCardNameArray;
    QList<bool> m_faderStarted;
    WvBlock* m_empty_blocks = nullptr;
    // ==== end of inbound frame, value buffer and setData ====

    // ==== properties, router, DCA groups and sends-area selection (wvdatamanager_properties.cpp, wvdatamanager_selection.cpp) ====
    // Properties with the plain store rule: (type, name, setter suffix, start value);
    // their change signals carry the new value. The members are declared below or,
    // for the lists and values the initialisation builds, with the initialisation.
#define WV_DM_VALUE_PROPERTIES(X) \
    X(bool, initialized, Initialized, false) \
    X(int, layerIndex, LayerIndex, 0) \
    X(bool, indicatorSelected, IndicatorSelected, false) \
    X(bool, sends4xSelected, Sends4xSelected, false) \
    X(bool, sendAllSelected, SendAllSelected, false) \
    X(bool, panSelected, PanSelected, false) \
    X(QList<int>, sendsIndexes, SendsIndexes, {}) \
    X(QList<int>, sends4xIndex, Sends4xIndex, {}) \
    X(int, selectedSends4xBlocksIndex, SelectedSends4xBlocksIndex, 0) \
    X(int, selectedIndexIn4XView, SelectedIndexIn4XView, 0) \
    X(QList<int>, sendType, SendType, {}) \
    X(bool, showSendAll, ShowSendAll, false) \
    X(int, selectedHeight, SelectedHeight, 0) \
    X(int, verticalOffset, VerticalOffset, 0) \
    X(bool, windowed, Windowed, false) \
    X(bool, isLocked, IsLocked, true)
    // The same with bare change signals.
#define WV_DM_BARE_PROPERTIES(X) \
    X(int, mon1Location, Mon1Location, 0) \
    X(int, mon2Location, Mon2Location, 0) \
    X(QList<int>, moduleLocation, ModuleLocation, {}) \
    X(bool, afvMasterEnable, AfvMasterEnable, true) \
    X(bool, disableOperation, DisableOperation, true) \
    X(bool, isSnapshotRecalling, IsSnapshotRecalling, false)
    // Read-only state with bare change signals, written by the inbound side and
    // the request side through the plain setter (set_<name>), which signals on change.
#define WV_DM_STATE_PROPERTIES(X) \
    X(QString, appReadResultHex, {}) \
    X(bool, isWaitingOperation, false) \
    X(bool, isFactoryReset, false) \
    X(int, availableMemoryPercent, -1) \
    X(bool, isAurivoxDp, false) \
    X(bool, acVoltageError, false) \
    X(bool, dcVoltageError, false) \
    X(int, dcaSpillOver, -1)

    Q_MOC_INCLUDE("model/wvselected.h")
    Q_MOC_INCLUDE("model/wvinputsource.h")
#define WV_DM_VALUE_PROPERTY(T, n, N, s) Q_PROPERTY(T n READ n WRITE set##N NOTIFY n##Changed)
#define WV_DM_STATE_PROPERTY(T, n, s) Q_PROPERTY(T n READ n NOTIFY n##Changed)
#define WV_DM_GETTER(T, n, N, s) T n() const { return m_##n; }
#define WV_DM_STATE_GETTER(T, n, s) T n() const { return m_##n; } void set_##n(const T& value);
#define WV_DM_SETTER(T, n, N, s) void set##N(T n);
#define WV_DM_VALUE_SIGNAL(T, n, N, s) void n##Changed(T n);
#define WV_DM_BARE_SIGNAL(T, n, N, s) void n##Changed();
#define WV_DM_STATE_SIGNAL(T, n, s) void n##Changed();
#define WV_DM_STATE_MEMBER(T, n, s) T m_##n = s;
    WV_DM_VALUE_PROPERTIES(WV_DM_VALUE_PROPERTY)
    WV_DM_BARE_PROPERTIES(WV_DM_VALUE_PROPERTY)
    WV_DM_STATE_PROPERTIES(WV_DM_STATE_PROPERTY)
    Q_PROPERTY(QList<QObject*> blocks READ blockObjects NOTIFY blocksChanged)
    Q_PROPERTY(int blockIndex READ blockIndex WRITE setBlockIndex NOTIFY blockIndexChanged)
    Q_PROPERTY(QList<int> layerKeyAssign READ layerKeyAssign NOTIFY layerKeyAssignChanged)
    Q_PROPERTY(QList<int> lockedLayer READ lockedLayer WRITE setLockedLayer NOTIFY lockedLayerChanged)
    Q_PROPERTY(QList<QObject*> editModule READ editModule NOTIFY editModuleChanged)
    Q_PROPERTY(QList<QObject*> dca READ dca WRITE setDca NOTIFY dcaChanged)
    Q_PROPERTY(QList<QObject*> dcaHierarchy READ dcaHierarchy WRITE setDcaHierarchy NOTIFY dcaHierarchyChanged)
    Q_PROPERTY(QObject* mainLRModule READ mainLRModule NOTIFY mainLRModuleChanged)
    Q_PROPERTY(uint faderMode READ faderMode NOTIFY faderModeChanged)
    Q_PROPERTY(QList<bool> faderStarted READ faderStarted NOTIFY faderStartedChanged)
    Q_PROPERTY(int sendsAreaMode READ sendsAreaMode WRITE setSendsAreaMode NOTIFY sendsAreaModeChanged)
    Q_PROPERTY(SelectSection selectedSection READ selectedSection WRITE setSelectedSection NOTIFY selectedSectionChanged)
    Q_PROPERTY(int selectedIndexAll READ selectedIndexAll WRITE setSelectedIndexAll NOTIFY selectedIndexAllChanged)
    Q_PROPERTY(WvSelected* sendsSelected READ sendsSelected WRITE setSendsSelected NOTIFY sendsSelectedChanged)
    Q_PROPERTY(QList<bool> link READ linkFlags WRITE setLink NOTIFY linkChanged)
    Q_PROPERTY(QObject* linkTable READ linkTable WRITE setLinkTable NOTIFY linkTableChanged)
    Q_PROPERTY(QList<bool> panLink READ panLink NOTIFY panLinkChanged)
    Q_PROPERTY(QList<bool> bussFixed READ bussFixed NOTIFY bussFixedChanged)
    Q_PROPERTY(QObject* channelName READ channelName WRITE setChannelName NOTIFY channelNameChanged)
    Q_PROPERTY(uchar meterPoint READ meterPoint WRITE setMeterPoint NOTIFY meterPointChanged)
    Q_PROPERTY(char meterHeadroom READ meterHeadroom WRITE writeMeterHeadroom NOTIFY meterHeadroomChanged)
    Q_PROPERTY(char meterHeadroomDisp READ meterHeadroomDisp WRITE setMeterHeadroomDisp NOTIFY meterHeadroomDispChanged)
    Q_PROPERTY(int meterPointCh READ meterPointCh WRITE writeMeterPointCh NOTIFY meterPointChChanged)
    Q_PROPERTY(int meterPointSt READ meterPointSt WRITE writeMeterPointSt NOTIFY meterPointStChanged)
    Q_PROPERTY(int meterPointFxRtn READ meterPointFxRtn WRITE writeMeterPointFxRtn NOTIFY meterPointFxRtnChanged)
    Q_PROPERTY(int meterPointMixAux READ meterPointMixAux WRITE writeMeterPointMixAux NOTIFY meterPointMixAuxChanged)
    Q_PROPERTY(int meterPointMixGroup READ meterPointMixGroup WRITE writeMeterPointMixGroup NOTIFY meterPointMixGroupChanged)
    Q_PROPERTY(int delayUnit READ delayUnit WRITE writeDelayUnit NOTIFY delayUnitChanged)
    Q_PROPERTY(int delayStatus READ delayStatus WRITE writeDelayStatus NOTIFY delayStatusChanged)
    Q_PROPERTY(int dirOutPoint READ dirOutPoint WRITE writeDirOutPoint NOTIFY dirOutPointChanged)
    Q_PROPERTY(bool muteModuleUpdate READ muteModuleUpdate WRITE setMuteModuleUpdate NOTIFY muteModuleUpdateChanged)
    Q_PROPERTY(bool lockUpTouchedToggle READ lockUpTouchedToggle WRITE setLockUpTouchedToggle NOTIFY lockUpTouchedToggleChanged)
    Q_PROPERTY(bool appOffline READ appOffline NOTIFY appOfflineChanged)
    Q_PROPERTY(SupportedVersion supportedVersion READ supportedVersion NOTIFY supportedVersionChanged)
    Q_PROPERTY(int rtosStatus READ rtosStatus NOTIFY rtosStatusChanged)
    Q_PROPERTY(int errorMemoryPercent READ errorMemoryPercent CONSTANT)
    // Model objects as QML sees them (read-only, fixed until the next initialisation).
#define WV_DM_OBJECT_PROPERTIES(X) X(meterManager) X(sendOverviewCopy) X(portToPort) X(recPlay) \
    X(preferences) X(syncClock) X(layerSetup) X(systemData) X(internalDante) X(externalDante) \
    X(multiTrackRecorder) X(firmwareVersions) X(fwupdate) X(autoMixer) X(st2110Setting) X(names) \
    X(libraryEq) X(libraryGate) X(libraryGEQ) X(libraryComp) X(libraryFx) X(libraryModule_Input) \
    X(libraryModule_Output) X(libraryModule_FxRtn) X(libraryUserDefCon) X(monitor) X(solo) \
    X(talkBack) X(oscillator) X(network) X(rta) X(userDefinedControls) X(systemErrorInformation) \
    X(customLayerName) X(muteStatusOutGrpAsgn) X(soloStatusOutGrpAsgn) X(inputSrcStatic)
#define WV_DM_OBJECT_PROPERTY(n) Q_PROPERTY(QObject* n READ n##Ref CONSTANT)
#define WV_DM_OBJECT_GETTER(n) QObject* n##Ref() const;
    WV_DM_OBJECT_PROPERTIES(WV_DM_OBJECT_PROPERTY)
    Q_MOC_INCLUDE("library/wvsettings.h")
    Q_MOC_INCLUDE("names/kvfxparams.h")
    Q_MOC_INCLUDE("model/wvblock.h")
    Q_PROPERTY(QObject* storageMount READ storageMountRef CONSTANT)
    Q_PROPERTY(WvSettings* settings READ settingsObject CONSTANT)
    Q_PROPERTY(KvFxParams* kvFxParams READ kvFxParamsObject CONSTANT)
    Q_PROPERTY(WvBlock* empty_blocks READ empty_blocks CONSTANT)
    Q_PROPERTY(QList<QObject*> copy READ copyObjects CONSTANT)
    Q_PROPERTY(QList<QObject*> slot READ slotObjects CONSTANT)
    Q_PROPERTY(QObject* router READ router CONSTANT)
    Q_PROPERTY(QList<int> led_array READ ledArray NOTIFY led_arrayChanged)
    Q_PROPERTY(QStringList slotCardNameArray READ slotCardNameArray NOTIFY slotCardNameArrayChanged)
    Q_PROPERTY(bool appInitializingScreen READ appInitializingScreen NOTIFY appInitializingScreenChanged)
    Q_PROPERTY(bool appRebuildLayer READ appRebuildLayer NOTIFY appRebuildLayerChanged)
    Q_PROPERTY(bool appMeterEnable READ appMeterEnable NOTIFY appMeterEnableChanged)
    Q_PROPERTY(int radioStrength READ radioStrength NOTIFY radioStrengthChanged)
    Q_PROPERTY(int appDebugMode READ appDebugMode NOTIFY appDebugModeChanged)
    Q_PROPERTY(bool recalling READ recalling NOTIFY recallingChanged)
    // KDID_ChColor of MIX 1-22, FX RTN 1-4 and MAIN L/R, in that order; changes only
    // when one of those colours does.
    Q_PROPERTY(QVariantList moduleColors READ moduleColors NOTIFY moduleColorsChanged)
    Q_PROPERTY(QObject* moduleColorMap READ moduleColorMap CONSTANT)
    Q_PROPERTY(QList<int> remoteUserkeyLed READ remoteUserkeyLed NOTIFY remoteUserkeyLedChanged)
    Q_PROPERTY(QList<int> remoteUserkeyColor READ remoteUserkeyColor NOTIFY remoteUserkeyColorChanged)
    Q_PROPERTY(QList<int> appInternalUserkeyLed READ appInternalUserkeyLed NOTIFY appInternalUserkeyLedChanged)
    Q_PROPERTY(QObject* moduleRecallSafe READ moduleRecallSafe CONSTANT)
    Q_PROPERTY(QList<QObject*> geq READ geq CONSTANT)
    Q_PROPERTY(QList<QObject*> customLayerAssign READ customLayerAssign CONSTANT)
    Q_PROPERTY(QList<QObject*> dcaBlocks READ dcaBlocks CONSTANT)

public:
    WV_DM_VALUE_PROPERTIES(WV_DM_GETTER)
    WV_DM_BARE_PROPERTIES(WV_DM_GETTER)
    WV_DM_STATE_PROPERTIES(WV_DM_STATE_GETTER)

    // Model objects of the sends area, links, names, GEQs and custom layers; the
    // initialisation creates them (the lists are refilled in place).
    WvLinks* linkTableObject() const { return m_linkTable; }
    WvChannelName* channelNameObject() const { return m_channelName; }
    WvSelected* sendsSelected() const { return m_sendsSelected; }
    WvModuleRecallSafe* moduleRecallSafeObject() const { return m_moduleRecallSafe; }
    WvRouter* routerObject() const { return m_router; }
    KvMeterReceiver* meterReceiver() const { return m_meterReceiver; }
    QList<QObject*>& geqList() { return m_geq; }
    QList<QObject*>& customLayerAssignList() { return m_customLayerAssign; }

    WV_DM_OBJECT_PROPERTIES(WV_DM_OBJECT_GETTER)
    QObject* storageMountRef() const;
    QList<QObject*> copyObjects() const { return m_copy; }
    QList<QObject*> slotObjects() const { return m_slot; }
    QObject* router() const;
    QObject* moduleRecallSafe() const;
    QObject* linkTable() const;
    QObject* channelName() const;
    QList<QObject*> geq() const { return m_geq; }
    QList<QObject*> customLayerAssign() const { return m_customLayerAssign; }
    QList<QObject*> dcaBlocks() const;
    QList<QObject*> blockObjects() const;
    QList<QObject*> editModule() const { return m_editModule; }
    QList<QObject*> dca() const { return m_dcaList; }
    QList<QObject*> dcaHierarchy() const { return m_dcaHierarchyList; }
    QObject* mainLRModule() const;
    uint faderMode() const;
    int blockIndex() const { return m_blockIndex; }
    QList<int> layerKeyAssign() const { return m_layerKeyAssign; }
    int sendsAreaMode() const { return m_sendsAreaMode; }
    SelectSection selectedSection() const { return m_selectedSection; }
    int selectedIndexAll() const { return m_selectedIndexAll; }
    QList<bool> linkFlags() const { return m_linkList; }
    QList<bool> panLink() const { return m_panLink; }
    QList<bool> bussFixed() const { return m_bussFixed; }
    uchar meterPoint() const { return m_meterPoint; }
    char meterHeadroom() const { return m_meterHeadroom; }
    char meterHeadroomDisp() const { return m_meterHeadroomDisp; }
    int meterPointCh() const { return m_meterPointCh; }
    int meterPointSt() const { return m_meterPointSt; }
    int meterPointFxRtn() const { return m_meterPointFxRtn; }
    int meterPointMixAux() const { return m_meterPointMixAux; }
    int meterPointMixGroup() const { return m_meterPointMixGroup; }
    int delayUnit() const { return m_delayUnit; }
    int delayStatus() const { return m_delayStatus; }
    int dirOutPoint() const { return m_dirOutPoint; }
    bool muteModuleUpdate() const { return m_muteModuleUpdate; }
    bool lockUpTouchedToggle() const { return m_lockUpTouchedToggle; }
    bool appOffline() const { return isConsoleLinkOffline(); }
    SupportedVersion supportedVersion() const { return KVersion2_3; }
    int rtosStatus() const { return 0; }
    int errorMemoryPercent() const { return 5; }
    bool recalling() const { return m_recalling; }
    void set_recalling(bool recalling);

    // Router and DCA groups (wvdatamanager_properties.cpp). The initialisation
    // calls createRouter() with its first objects and createDcas() where it
    // creates the DCA groups.
    void createRouter();
    void createDcas();
    // Inbound KDID_RouterAsgn, KDID_RouterAsgnLock and KDID_InputRouter_B values;
    // -1 for an index outside the router's tables (or without a router).
    int applyRouterAssign(int routerOut, int routerIn);
    int applyRouterAssignLock(int routerOut, int lock);
    int applyInputRouterB(int index, int routerIn);
    // DCA number 1-8; -1 with nothing changed for another number.
    int setDcaAssign(int dca, int chid, bool status);
    void rebuildDcaHierarchy();

    // Sends area (wvdatamanager_selection.cpp).
    Q_INVOKABLE WvDid::DID didSelectedIn4X();
    void initSendTypes();
    Q_INVOKABLE void ulx_setLayerIndex(int arg_index) { setLayerIndex(arg_index); }

public Q_SLOTS:
    WV_DM_VALUE_PROPERTIES(WV_DM_SETTER)
    WV_DM_BARE_PROPERTIES(WV_DM_SETTER)
    void setBlockIndex(int blockIndex);
    void setLayerKeyAssign(int index, int value);
    void setLayerKeyAssignNoSignal(int index, int value);
    void setDcaHierarchy(QList<QObject*> dcaHierarchy);
    void setSendsAreaMode(int sendsAreaMode);
    void setSelectedSection(WvDataManager::SelectSection selectedSection);
    void setSelectedIndexAll(int selectedIndexAll);
    void setSendsSelected(WvSelected* sendsSelected);
    void setLink(QList<bool> link);
    int setPanLink(int index, bool link);
    void setLinkTable(QObject* linkTable);
    void setChannelName(QObject* channelName);
    void setMeterPoint(char point);
    int setMeterHeadroom(char point);
    void setMeterHeadroomDisp(char point);
    void setMeterPointFromLevel(int value);
    int setMeterPointCh(int point);
    int setMeterPointSt(int point);
    int setMeterPointFxRtn(int point);
    int setMeterPointMixAux(int point);
    int setMeterPointMixGroup(int point);
    int setDelayUnit(int unit);
    int setDelayStatus(int status);
    int setDirOutPoint(int point);
    void setMuteModuleUpdate(bool);
    void setLockUpTouchedToggle(bool toggle);
    void setChEditMeterSel(int screenId, ushort chid, uchar meterType);

Q_SIGNALS:
    WV_DM_VALUE_PROPERTIES(WV_DM_VALUE_SIGNAL)
    WV_DM_BARE_PROPERTIES(WV_DM_BARE_SIGNAL)
    WV_DM_STATE_PROPERTIES(WV_DM_STATE_SIGNAL)
    void blocksChanged(QList<QObject*> blocks);
    void blockIndexChanged(int blockIndex);
    void layerKeyAssignChanged(QList<int> layerKeyAssign);
    void dcaHierarchyChanged();
    void mainLRModuleChanged();
    void faderModeChanged();
    void faderStartedChanged();
    void sendsAreaModeChanged();
    void selectedSectionChanged(WvDataManager::SelectSection selectedSection);
    void selectedIndexAllChanged(int selectedIndexAll);
    void sendsSelectedChanged(WvSelected* sendsSelected);
    void linkChanged(QList<bool> panLink);
    void linkTableChanged(QObject* linkTable);
    void panLinkChanged(QList<bool> panLink);
    void bussFixedChanged(QList<bool> bussFixed);
    void channelNameChanged(QObject* channelName);
    void meterPointChanged(uchar point);
    void meterHeadroomChanged(int point);
    void meterHeadroomDispChanged(int point);
    void meterPointChChanged(int point);
    void meterPointStChanged(int point);
    void meterPointFxRtnChanged(int point);
    void meterPointMixAuxChanged(int point);
    void meterPointMixGroupChanged(int point);
    void delayUnitChanged(int unit);
    void delayStatusChanged(int status);
    void dirOutPointChanged(int point);
    void muteModuleUpdateChanged(bool status);
    void lockUpTouchedToggleChanged(bool toggle);
    void appOfflineChanged();
    void supportedVersionChanged();
    void rtosStatusChanged();
    void led_arrayChanged();
    void recallingChanged();
    void moduleColorsChanged();
    void slotCardNameArrayChanged();
    void customLayerAssignChanged(QList<QObject*> customLayerAssign);
    void geqChanged(QList<QObject*> geq);

private:
    // Property writes; the slots of the same names report refusals.
    void writeMeterHeadroom(char point) { setMeterHeadroom(point); }
    void writeMeterPointCh(int point) { setMeterPointCh(point); }
    void writeMeterPointSt(int point) { setMeterPointSt(point); }
    void writeMeterPointFxRtn(int point) { setMeterPointFxRtn(point); }
    void writeMeterPointMixAux(int point) { setMeterPointMixAux(point); }
    void writeMeterPointMixGroup(int point) { setMeterPointMixGroup(point); }
    void writeDelayUnit(int unit) { setDelayUnit(unit); }
    void writeDelayStatus(int status) { setDelayStatus(status); }
    void writeDirOutPoint(int point) { setDirOutPoint(point); }
    int setMeterPointOf(int& member, int point, int maximum, int sharedByte,
                        void (WvDataManager::*changed)(int));
    int setRangedValue(int& member, int value, int maximum, void (WvDataManager::*changed)(int));

    WV_DM_STATE_PROPERTIES(WV_DM_STATE_MEMBER)
    bool m_initialized = false;
    int m_layerIndex = 0;
    bool m_indicatorSelected = false;
    bool m_sends4xSelected = false;
    bool m_sendAllSelected = false;
    bool m_panSelected = false;
    int m_selectedIndexIn4XView = 0;
    int m_sendsOnFaderMix = 0xFFFF;
    bool m_showSendAll = false;
    int m_selectedHeight = 0;
    int m_verticalOffset = 0;
    bool m_windowed = false;
    int m_mon1Location = 0;
    int m_mon2Location = 0;
    bool m_afvMasterEnable = true;
    bool m_disableOperation = true;
    bool m_isSnapshotRecalling = false;
    WvLinks* m_linkTable = nullptr;
    WvChannelName* m_channelName = nullptr;
    WvSelected* m_sendsSelected = nullptr;
    WvModuleRecallSafe* m_moduleRecallSafe = nullptr;
    WvRouter* m_router = nullptr;
    KvMeterReceiver* m_meterReceiver = nullptr;
    QList<QObject*> m_geq;
    QList<QObject*> m_customLayerAssign;
    int m_blockIndex = 0;
    int m_sendsAreaMode = 0;
    SelectSection m_selectedSection = KSelectNone;
    int m_selectedIndexAll = -1;
    bool m_muteModuleUpdate = false;
    bool m_lockUpTouchedToggle = false;
public:
    // Panel locks as the key handler holds them; the request side signals a change.
    Q_PROPERTY(QList<bool> keyLock READ keyLock NOTIFY keyLockChanged)
    QList<bool> keyLock() const;
Q_SIGNALS:
    void keyLockChanged(QList<bool> keyLock);
    // ==== end of properties, router, DCA groups and sends-area selection ====

    // ==== model initialisation and the home, solo, user-key, bulk and recorder-list routines (wvdatamanager_init.cpp, wvdatamanager_routines.cpp) ====
public:
    static constexpr int kRemoteUserKeyCount = 82;

    // Objects of the initialisation (typed access; QObject* properties read these).
    QList<QObject*>& slotList() { return m_slot; }
    class KvPreferencesSetting* preferencesObject() const { return m_preferences; }
    class KvSyncClock* syncClockObject() const { return m_syncClock; }
    class KvRecPlay* recPlayObject() const { return m_recPlay; }
    class KvSystemData* systemDataObject() const { return m_systemData; }
    class KvInternalDante* internalDanteObject() const { return m_internalDante; }
    class KvFirmwareVersions* firmwareVersionsObject() const { return m_firmwareVersions; }
    class KvMultiTrackRecorder* multiTrackRecorderObject() const { return m_multiTrackRecorder; }
    class KvFwupdate* fwupdateObject() const { return m_fwupdate; }
    class KvParseRiff* parseRiff() const { return m_parseRiff; }
    class KvCustomLayerName* customLayerNameObject() const { return m_customLayerName; }
    class KvAutoMixer* autoMixerObject() const { return m_autoMixer; }
    class KvFileSave* fileSave() const { return m_fileSave; }
    class QThread* fileSaveThread() const { return m_fileSaveThread; }
    class WvLibraryEq* libraryEqObject() const { return m_libraryEq; }
    class WvLibraryCommon* libraryGateObject() const { return m_libraryGate; }
    class WvLibraryCommon* libraryGEQObject() const { return m_libraryGEQ; }
    class WvLibraryCommon* libraryCompObject() const { return m_libraryComp; }
    class WvLibraryCommon* libraryFxObject() const { return m_libraryFx; }
    class WvLibraryModuleInput* libraryModule_InputObject() const { return m_libraryModule_Input; }
    class WvLibraryModuleOutput* libraryModule_OutputObject() const { return m_libraryModule_Output; }
    class WvLibraryModuleFxRtn* libraryModule_FxRtnObject() const { return m_libraryModule_FxRtn; }
    class WvLibraryUserDefCon* libraryUserDefConObject() const { return m_libraryUserDefCon; }
    class WvST2110Setting* st2110SettingObject() const { return m_st2110Setting; }
    class KvStatusOutGrpAssign* muteStatusOutGrpAsgnObject() const { return m_muteStatusOutGrpAsgn; }
    class KvStatusOutGrpAssign* soloStatusOutGrpAsgnObject() const { return m_soloStatusOutGrpAsgn; }
    class WvMonitorSetting* monitorObject() const { return m_monitor; }
    class WvSoloSetting* soloObject() const { return m_solo; }
    class WvTalkBackSetting* talkBackObject() const { return m_talkBack; }
    class WvOscillatorSetting* oscillatorObject() const { return m_oscillator; }
    class WvNetworkSetting* networkObject() const { return m_network; }
    class WvSettings* settingsObject() const { return m_settings; }
    const QHash<int, class WvInputSource*>& inputSources() const { return m_inputSources; }
    class KvPortToPort* portToPortObject() const { return m_portToPort; }
    QList<QObject*>& copyList() { return m_copy; }
    class WvSendOverviewCopy* sendOverviewCopyObject() const { return m_sendOverviewCopy; }
    class WvSystemErrorInformation* systemErrorInformationObject() const { return m_systemErrorInformation; }
    class KvErrorAlert* errorAlert() const { return m_errorAlert; }
    class KvFxParams* kvFxParamsObject() const { return m_kvFxParams; }
    class QTimer* busyTimer() const { return m_busyTimer; }
    class QTimer* faderModeTimer() const { return m_faderModeTimer; }

    // Values the initialisation builds.
    int paramSysVersion() const { return m_paramSysVersion; }
    const QList<int>& ledArray() const { return m_led_array; }
    const QList<int>& layerKeyAssignList() const { return m_layerKeyAssign; }
    const QList<bool>& linkList() const { return m_linkList; }
    const QList<bool>& panLinkList() const { return m_panLink; }
    const QList<bool>& bussFixedList() const { return m_bussFixed; }
    const QList<int>& sendsIndexesList() const { return m_sendsIndexes; }
    const QList<int>& sends4xIndexList() const { return m_sends4xIndex; }
    const QList<int>& sendTypeList() const { return m_sendType; }
    const QList<int>& moduleLocationList() const { return m_moduleLocation; }
    const QList<QObject*>& editModuleList() const { return m_editModule; }

    // Home screen (wvdatamanager_routines.cpp).
    Q_INVOKABLE void ulx_resetHome();
    void send_home_module_for_meter();
    // Solo: clears every solo of the local model; nothing is sent.
    Q_INVOKABLE void clear_all_solo();

    // User-key LED mirrors of keys 0-81 (18-81 the extension keys); keys outside are ignored.
    const QList<int>& remoteUserkeyLed() const { return m_remoteUserkeyLed; }
    const QList<int>& remoteUserkeyColor() const { return m_remoteUserkeyColor; }
    const QList<int>& appInternalUserkeyLed() const { return m_internalUserKeyLeds; }
    void setRemoteUserkeyColor(int key, int value);
    void setRemoteUserkeyLed(int key, int value);
    void setAppInternalUserkeyLed(int key, int value);
    // Local echo of a one-byte LED or colour write of the remote.
    void echoUserKeyLed(uint address, int value);

    // Bulk packets of sends and pans, and of the GPIO-output groups.
    void setBulkPacketPanBal(int index, const QByteArray& bytes);
    int setBulkPacketMixSendParam(int chid, const QByteArray& bytes);
    int setBulkPacketFxSendParam(int chid, const QByteArray& bytes);
    int setBulkPacketCollectiveSetPanLink(int chid, const QByteArray& bytes);
    Q_INVOKABLE void sendCollectiveSetPanBal(int chid);
    void setBulkPacket_GPIOGrpMute(int output, const QByteArray& bytes);
    void setBulkPacket_GPIOGrpSolo(int output, const QByteArray& bytes);

    // Take and project lists of the recorder card.
    void parseTakeList(const QByteArray& bytes);
    void parseProjectList(const QByteArray& bytes);

Q_SIGNALS:
    void remoteUserkeyColorChanged();
    void remoteUserkeyLedChanged();

private:
    void createSettingsAndRecorders();
    void createLibrariesAndSettings();
    void createMeterObjects();
    void createInputSourcesAndBlocks();
    void createListsAndControllers();
    void requestFirstReads();
    void requestRouterReads();
    void requestLinkReads();
    void connectRequestSide();
    void applyGpioGroupPacket(int output, const QByteArray& bytes, bool solo);

    QList<QObject*> m_slot;
    class KvPreferencesSetting* m_preferences = nullptr;
    class KvSyncClock* m_syncClock = nullptr;
    class KvRecPlay* m_recPlay = nullptr;
    class KvSystemData* m_systemData = nullptr;
    class KvInternalDante* m_internalDante = nullptr;
    class KvFirmwareVersions* m_firmwareVersions = nullptr;
    class KvMultiTrackRecorder* m_multiTrackRecorder = nullptr;
    class KvFwupdate* m_fwupdate = nullptr;
    class KvParseRiff* m_parseRiff = nullptr;
    class KvCustomLayerName* m_customLayerName = nullptr;
    class KvAutoMixer* m_autoMixer = nullptr;
    class QThread* m_fileSaveThread = nullptr;
    class KvFileSave* m_fileSave = nullptr;
    class WvLibraryEq* m_libraryEq = nullptr;
    class WvLibraryCommon* m_libraryGate = nullptr;
    class WvLibraryCommon* m_libraryGEQ = nullptr;
    class WvLibraryCommon* m_libraryComp = nullptr;
    class WvLibraryCommon* m_libraryFx = nullptr;
    class WvLibraryModuleInput* m_libraryModule_Input = nullptr;
    class WvLibraryModuleOutput* m_libraryModule_Output = nullptr;
    class WvLibraryModuleFxRtn* m_libraryModule_FxRtn = nullptr;
    class WvLibraryUserDefCon* m_libraryUserDefCon = nullptr;
    class WvST2110Setting* m_st2110Setting = nullptr;
    class KvStatusOutGrpAssign* m_muteStatusOutGrpAsgn = nullptr;
    class KvStatusOutGrpAssign* m_soloStatusOutGrpAsgn = nullptr;
    class WvMonitorSetting* m_monitor = nullptr;
    class WvSoloSetting* m_solo = nullptr;
    class WvTalkBackSetting* m_talkBack = nullptr;
    class WvOscillatorSetting* m_oscillator = nullptr;
    class WvNetworkSetting* m_network = nullptr;
    class WvSettings* m_settings = nullptr;
    QHash<int, class WvInputSource*> m_inputSources;
    class KvPortToPort* m_portToPort = nullptr;
    QList<QObject*> m_copy;
    class WvSendOverviewCopy* m_sendOverviewCopy = nullptr;
    class WvSystemErrorInformation* m_systemErrorInformation = nullptr;
    class KvErrorAlert* m_errorAlert = nullptr;
    class KvFxParams* m_kvFxParams = nullptr;
    class QTimer* m_busyTimer = nullptr;
    class QTimer* m_faderModeTimer = nullptr;

    int m_paramSysVersion = 0;
    QList<int> m_led_array;
    QList<int> m_remoteUserkeyLed;
    QList<int> m_remoteUserkeyColor;
    QList<int> m_layerKeyAssign;
    QList<bool> m_linkList;
    QList<bool> m_panLink;
    QList<bool> m_bussFixed;
    QList<int> m_sendsIndexes;
    QList<int> m_sends4xIndex;
    int m_selectedSends4xBlocksIndex = 0;
    QList<int> m_sendType;
    QList<int> m_moduleLocation;
    uchar m_meterPoint = 0;
    char m_meterHeadroom = 0;
    char m_meterHeadroomDisp = 0;
    int m_meterPointCh = 0;
    int m_meterPointSt = 0;
    int m_meterPointFxRtn = 0;
    int m_meterPointMixAux = 0;
    int m_meterPointMixGroup = 0;
    int m_delayUnit = 0;
    int m_delayStatus = 0;
    int m_dirOutPoint = 0;
    int m_geqFaderCtrl = 0;
    bool m_isLocked = false;
    // ==== end of model initialisation and the home, solo, user-key, bulk and recorder-list routines ====

    // ==== meters, ticks, local echo, offline files and connection start (wvdatamanager_meter.cpp, wvdatamanager_tick.cpp, wvdatamanager_files.cpp, wvdatamanager_connection.cpp) ====
public:
    // One meter packet (service 0xA5) or the meter manager's standby packet.
    void decodeMeterPacket(const QByteArray& packet);
    // Bookkeeping of an arriving meter packet; data() runs it before the decode.
    void noteMeterPacketArrived();
    // Mirror of KDID_AppHontaiProcessingOpened: meters stand still while it is set.
    bool consoleProcessingOpened() const { return m_consoleProcessingOpened; }
    void setConsoleProcessingOpened(bool on) { m_consoleProcessingOpened = on; }
    void setLastModuleMeterChannel(int chid) { m_lastModuleMeterChannel = chid; }
    int meterParam() const { return m_meterParam; }
    void setMeterParam(int ms) { m_meterParam = ms; }
    void uiTimer_100msec_tick_forUserKey();
    // A remote user key 0-18 held down (-1: none); the tick repeats it.
    void setHeldRemoteUserKey(int key);
    int heldRemoteUserKey() const { return m_heldRemoteUserKey; }

    // Local echo of the remote window's encoders and keys.
    Q_INVOKABLE void updateByte(WvDid::DID did, int channel, char value);
    Q_INVOKABLE void updateEncoderVal(int channel, int value);
    // Flags and small commands.
    bool appInitializingScreen() const { return m_appInitializingScreen; }
    Q_INVOKABLE void setAppInitializingScreen(bool on);
    bool appRebuildLayer() const { return m_appRebuildLayer; }
    Q_INVOKABLE void setAppRebuildLayer(bool on);
    bool appMeterEnable() const { return m_appMeterEnable; }
    Q_INVOKABLE void setAppMeterEnable(bool on);
    Q_INVOKABLE void setRadioStrength(int v);
    int appDebugMode() const { return m_appDebugMode; }
    Q_INVOKABLE void setAppDebugMode(int mode);
    Q_INVOKABLE void closeAlertPopup();
    Q_INVOKABLE void informErrorHistoriesChangedToApp();
    // The snapshot dialog's answer to the console: first byte 1 only for "ok".
    Q_INVOKABLE void openSnapshotComfirmDialog(QString message);
    // Reports the screens make that the console does not need: kept as no-ops.
    Q_INVOKABLE void sendItemValue(int index, int value);
    Q_INVOKABLE void openAlertPopupToApp(int viewType, int type, int error, int info1, int info2, int info3);
    // Trigger ports 0-40; others are ignored.
    void setAfvEmulation(int port, bool on);
    const QList<int>& afvEmulationCount() const { return m_afvEmulationCount; }
    void messagePopupForward(int screen, QString text);
    bool mainBooted() const { return m_messageDisplayEnabled; }

    // Talkback reset, reload follow-up and the console state reads.
    static const QList<int>& talkbackTargets();
    void resetTalkback();
    void reloadFollowUp();
    void requestConsoleStateLists();

    // The all-system-data load applies its image and drives the busy flag.
    friend class WvAllSystemDataViewModel;

    // Resume files of the offline editor, the built-in all-system data, RIFF
    // replies and the snapshot model check.
    QString resumeFileName() const;
    QString resumeFilePath() const;
    void saveResumeFile();
    class WvAllSystemDataViewModel* allSystemDataViewModel() const;
    void saveResumeFileIfRequested();
    bool loadResumeFile();
    void deleteResumeFile();
    void loadBuiltInAllSysData();
    void appRiffDecode(QByteArray* data);
    Q_INVOKABLE int checkSnapshotModel();
    void recallCompleteHook();
    // The snapshot-file part of the check: 0, or -1 ... -7 as the invokable.
    static int checkSnapshotFile(const QString& folder, const QString& fileName, int numScreens);
    static QString snapshotFolder(bool preset);
    // Model number of a RIFF image of the form ("ALL " or "snp "), -1 when it is none.
    static int riffImageModel(const QByteArray& image, const char* form);
    // What the offline start applied last (a resource path or the resume file).
    QString lastAppliedAllSysDataSource() const { return m_lastAppliedAllSysDataSource; }
    bool offlineDp() const { return m_f_offlineDp; }

    // Connection start, model change and disconnect.
    Q_INVOKABLE void ulx_changeModel(int arg_number_screens, bool arg_f_offline, QString arg_ipaddr,
                                     QString arg_netPassword, bool arg_f_offline_dp);
    Q_INVOKABLE void ulx_disconnect(bool arg_f_save_resume_file);
    // The offline editor's single-instance guard: true when this process holds it.
    Q_INVOKABLE bool notDoubleBoot();
    Q_INVOKABLE void releaseDoubleBoot();
    void releaseModelObjects();
    void requestLinkAndRouting();
    void exchangeVersionsAndRequestStatus();
    qint64 connectStartMs() const { return m_connectStartMs; }

public Q_SLOTS:
    int getChContrastDelta(bool pressed, int value);

Q_SIGNALS:
    void appInitializingScreenChanged();
    void appRebuildLayerChanged();
    void appMeterEnableChanged();
    void appDebugModeChanged();
    void messagePopup(int screen, QString text);

private:
    // Applies an all-system-data image file through the all-system-data reader;
    // false when the file is no such image.
    bool applyAllSysDataFile(const QString& path, bool withNetwork);

    bool m_f_offlineDp = false;
    class ZSingleInstanceGuard* m_singleInstanceGuard = nullptr;
    qint64 m_connectStartMs = 0;
    bool m_snapshotListRequested = false;
    bool m_consoleDataReady = false;
    int m_lastLoginStateExDevice = -1;
    bool m_f_loadingStartupData = false;
    QString m_lastAppliedAllSysDataSource;

    bool m_consoleProcessingOpened = false;
    bool m_appRebuildLayer = false;
    bool m_recalling = false;
    int m_appDebugMode = 0;
    int m_meterParam = 100;
    int m_lastModuleMeterChannel = -1;
    int m_busyPollTicks = 0;
    int m_heldRemoteUserKey = -1;
    int m_heldRemoteUserKeyTicks = 0;
    QList<int> m_afvEmulationCount = QList<int>(41, 0);
    // ==== end of meters, ticks, local echo, offline files and connection start ====

    // ==== outbound requests and request bursts (wvdatamanager_send.cpp, wvdatamanager_bursts.cpp) ====
public:
    // Read bursts, each a generated table of reads and flush points.
    Q_INVOKABLE void requestAllChannelData();
    Q_INVOKABLE void requestChannelData(int type, int index);
    Q_INVOKABLE void requestSystemSettings();
    Q_INVOKABLE void requestLocalInputParams();
    // Option cards: slot 0 or 1; other slots ask nothing.
    void requestSlotMadiParams(int slot);
    void requestSlotMadiDualInputParams(int slot);
    void requestSlotDanteParams(int slot);
    void requestSlotAesParams(int slot);
    void requestSlotAnalogOutParams(int slot);
    void requestSlotRecorderParams(int slot);
    void requestSlotSt2110Params(int slot);
    // The card request for a KvSlotSetting::SlotType; none for other types.
    void requestSlotCardParams(int slot, int cardType);
    void requestRecorderCardState();
    Q_INVOKABLE void setToEnableOperation();
    Q_INVOKABLE void setToDisableOperation();

private:
    bool burstConditionHolds(int cond) const;
    void runBurst(int first, int count, int slot = 0);
    void runBurstHook(int hook);
    // ==== end of outbound requests and request bursts ====

    // ==== window services (wvdatamanager_window.cpp) ====
    Q_PROPERTY(QList<bool> isAssignedPortToAfv READ isAssignedPortToAfv NOTIFY isAssignedPortToAfvChanged)
    Q_PROPERTY(int userKeyToggle READ userKeyToggle WRITE setUserKeyToggle NOTIFY userKeyToggleChanged)
public:
    Q_INVOKABLE bool getCtrlState();
    Q_INVOKABLE bool appCtrlkeyPressed();
    Q_INVOKABLE void startCheckDidBank();
    bool isDidExcludedFromCheck(quint32 didHL) const;
    // The DID-bank check's 16 ms step timer; fires didCheckTimerFired().
    void startDidCheckTimer();
    bool isDidCheckTimerActive() const;
    int userKeyToggle() const { return m_userKeyToggle; }
    void setUserKeyToggle(int toggle);
    // 1 left half of a linked pair, -1 right half, 0 otherwise; link is the
    // 60-entry stereo link list (channel pairs 0-38, mix pairs 39-59).
    static int linkSideOf(const QList<bool>& link, int chid);
    void requestCheckMonitorMute();
    void requestScanFaderStarted();
    QList<bool> isAssignedPortToAfv() const;
    QList<quint16> afvPortChannels(int list) const;
    void updateAfvPortAssignment(int port, quint16 chid, bool add);
public Q_SLOTS:
    void slot_readRequestDid(uint didHL);
Q_SIGNALS:
    void isAssignedPortToAfvChanged();
    void userKeyToggleChanged();
    void didCheckTimerFired();
private:
    void refreshAfvPortEntry(int list);
    QList<bool> m_isAssignedPortToAfv;
    QList<QList<quint16>> m_afvPortChannels;
    int m_userKeyToggle = -1;
    class QTimer* m_didCheckTimer = nullptr;
    // ==== end of window services ====

    // ==== snapshot, stage-box and waiting requests that the inbound rows call (wvdatamanager_snapshots.cpp, wvdatamanager_controls.cpp) ====
public:
    // Stores into entry `index`; a returned name must first be confirmed by the user.
    Q_INVOKABLE QString storeSnapshot(int index, QString newName = QString());
    // Recalls snapshot `index` (outside the list: nothing).
    int recallSnapshotAt(int index);
    // Recalls the snapshot selected in the snapshot manager.
    Q_INVOKABLE int recallSnapshot();
    // Reads entries 0 to size - 1 of the console's snapshot list.
    void getAppSnapshotSetting(int size);
    void offlineInitSnapshot() {}
    // Writes the text, UTF-8 and zero-padded to 512 bytes, as an internal message.
    void sendInternalMessage(const QString& text);
    // Raises isWaitingOperation for `ms` milliseconds.
    void startWaitingOperation(int ms, bool write);
    // Stage-box entries 0-255: which initial values arrived.
    void setQl16Init1(int index, int value);
    void setQl16Init2(int index, int value);
    const QList<int>& ql16Init1() const { return m_ql16Init1; }
    const QList<int>& ql16Init2() const { return m_ql16Init2; }
    void appSendKeyUser(int key, int value) { Q_UNUSED(key) Q_UNUSED(value) }
    // Set while the console's processing window is open.
    bool processingOpened() const { return m_consoleProcessingOpened; }
public Q_SLOTS:
    void clearIsWaitingOperation();
Q_SIGNALS:
    void sig_appSnapshotMessage(int did, int number, const QString& name);
    void sig_appSnapshotCheckSnapshotModel(int value);
    void sig_snapshotComfirmDialog(int arg_open, QString arg_msg);
    void sig_closeAlertPopup();
    void sig_closeCreateNewTakePopup();
    void startRecallProcessing();
private:
    void openProcessingWindow(bool open);
    void applyInfoScreenItem(int item, int32_t value);
    bool refuseWhileBusy(WvDid::sEXDID exdid);
    QList<int> m_ql16Init1 = QList<int>(256, 0);
    QList<int> m_ql16Init2 = QList<int>(256, 0);
    // Channel-side operations of the console's channel rows (wvdatamanager_channelrequests.cpp).
public:
    // Position 0-67 of moduleLocation (wvdatamanager_setmonitor.cpp); signalled on change.
    void setModuleLocation(int position, int location);
    void applyInstSwitch(int input, bool on);
    void applyPhaseSwitch(int channel, bool on);
    // Unless a RIFF image is applied, shifts the source's analog gain for a pad change.
    void adjustGainForPad(class WvInputSource* source, bool oldPad, bool newPad);
    Q_INVOKABLE int setStereoLink(ushort chid, bool link, bool from_setData = false);
    // Channel 0-39 or stereo half 3840-3843 takes the router input when that side
    // (A or B) is the active one; -1 for any other channel (no router output).
    int applyModuleInputSource(int chid, int routerIn, bool aSide);
    // Channel 0-39 (with its linked right partner) or stereo input 256/257 to input A or B.
    Q_INVOKABLE void setInputAB(int chid, bool isA);
    // ==== input A/B sources, pads and instrument inputs (wvdatamanager_inputab.cpp) ====
    // Channel 0-39 or stereo half 3840-3843 on input A: the module and the router output 89+ / 153+.
    Q_INVOKABLE int setInputSourceA(int chid, int routerIn);
    // Input-B entry 0-43: the module when it shows input B, and the router's input-B list.
    Q_INVOKABLE int setInputSourceB(int index, int routerIn);
    Q_INVOKABLE int setInputSourcePad(WvInputSource* source, int value);
    // Marks the model's two instrument-capable analog inputs.
    void validateInstInput(WvInputSource* source);
    // ==== end of input A/B sources ====

    // ==== stereo link of channel and mix pairs (wvdatamanager_stereolink.cpp) ====
    // Copies the left module's settings into its right partner (module and bank).
    void updateSettings(ushort chid);
    // Module bookkeeping of a split or linked pair; -1 when a module is missing.
    int setModuleUnlinked(ushort chid, bool quiet = false);
    int setModulePairLinked(ushort chid, bool quiet = false);
    // KDID_Link | chid as one byte; not sent back when the console reported it.
    void sendLinkValue(ushort chid, int value, bool fromSetData);
    // Phase of the left or right half; the right half of a pair is its partner module.
    Q_INVOKABLE int setPhaseSwitch(int chid, bool left, int value);
private:
    // The module of exactly this id (no no-assign stand-in).
    WvModule* pairModule(int chid) const;
    void updateMixPartner(WvModule* left, WvModule* right);
    bool m_stereoLinkRunning = false;
    // chid | link << 16 | fromSetData << 17 of links asked for while one runs.
    QList<quint32> m_deferredStereoLinks;
public:
    // ==== end of stereo link ====

    // ==== layer blocks rebuild (wvdatamanager_layerrebuild.cpp) ====
    void emitAllBlocksChanged();
    // dcaChanged with the DCA list and the router's routersChanged.
    void emitDcaAndRoutersChanged();
    // Channel id of slot 8 x page + strip of a layer (fixed 0-5, custom 6-12); 0xFFFF for none.
    int layerSlotChid(int layer, int slot) const;
    // ==== end of layer blocks rebuild ====
    // Fader blocks of 25 positions (16-bit, or 32-bit for the second form).
    void applyFaderPosAll(const uint8_t* data);
    void applyFaderPosAllV2(const uint8_t* data);
    // No user-key function with a locally kept LED exists yet: nothing to refresh.
    void refreshExtUserKeyLed(int extKey);
    // ==== end of snapshot, stage-box and waiting requests ====

    // ==== screen names and screen calls (wvdatamanager_screens.cpp) ====
public:
    // "CH5: Vocal", "CH5-6: Vocal" when linked; empty without a module.
    Q_INVOKABLE QString name(int chid);
    Q_INVOKABLE QString slotCardName(int slotIndex);
    Q_INVOKABLE QString slotCardSubName(int slotIndex);
    // Channel counts of the card in a slot at the current rate; -1 when not applicable.
    Q_INVOKABLE int slotInputChNum(int slotIndex);
    Q_INVOKABLE int slotOutputChNum(int slotIndex);
    // Bus names 0-21 MIX 1-22, 22-25 FX 1-4 when the bus has no name of its own.
    QString defaultBusName(int index) const;
    // The count rule alone: type of the card in the slot and in slot 0, system
    // rate in kHz, the slot's measured rate in Hz.
    static int slotChannelCount(bool input, int slot, int type, int slot0Type, int systemFs, int measuredHz,
                                bool offline);
    // Shows the menu on screen 0 (nothing when it is up already).
    Q_INVOKABLE void ulx_showMenu();
    Q_INVOKABLE void debugQuitQml();
    // Slot mainIndex % 8 of the block shown on screen mainIndex / 8.
    WvModule* moduleFromIndex(int mainIndex) const;
    Q_INVOKABLE bool availableToShowBussSelectWindow(int screen);
public Q_SLOTS:
    void setAllChannelNames();
private:
    int slotCardType(int slot) const;
    int slotChannelCountOf(bool input, int slot) const;
    // ==== end of screen names and screen calls ====

    // ==== external Dante devices: reads and line-level requests (wvdatamanager_danterequests.cpp) ====
public:
    // Reads the data of device 0-255 or of mount slot 0-3 in flushed batches.
    void appGetExternalDanteDeviceData(int device);
    void appGetMountedDanteDeviceData(int slot);
    // Routing entry 0-63 fed to an insert return: the stage box goes to line level.
    void setDanteInputToLineLevelIfRouted(int routingIndex, int deviceIndex);
    // Every routed entry of the mount slot (its 16 entries at 96 kHz for slots 2 and 3).
    void setDanteDeviceInputsToLineLevel(int mountSlot, int deviceIndex);
    void setToLineLevel(int routerIn, qint32 deviceIndex);
Q_SIGNALS:
    // The card type of an option slot changed.
private:
    bool danteAt96k() const;
    // Inbound Dante steps (wvdatamanager_setexdante.cpp, wvdatamanager_setmounteddante.cpp).
    void mountDeviceByUnitId(int slot, int32_t value);
    void applyDeviceLoginState(int device, int32_t value);
    void applyDevicePreampControl(int device, int32_t value);
    void applyPreampControlRequester(int device, const uint8_t* data);
    void followMountedInputAssign(int entry);
    // ==== end of external Dante devices ====

    // ==== special-DID processors (wvdatamanager_dataprocs.cpp) ====
public:
    // Creates the processors that resend the DIDs a module does not hold as one
    // plain integer, in the order they are offered each DID; both constructors.
    void createDataProcessors();
    const QList<class WvDataProc*>& dataProcs() const { return m_dataProcs; }
private:
    QList<class WvDataProc*> m_dataProcs;
    // ==== end of special-DID processors ====

    // ==== module access, status flags, fader pages, DCA spill and bus modes
    // (wvdatamanager_moduleaccess.cpp, _status.cpp, _spill.cpp, _busmodes.cpp) ====
    Q_MOC_INCLUDE("model/wvinputsource.h")
    Q_PROPERTY(int sendsOnFaderMix READ sendsOnFaderMix WRITE setSendsOnFaderMix NOTIFY sendsOnFaderMixChanged)
public:
    // Module values by channel id: the edit module when it shows the channel, else
    // the pool's module. 0 done, -1 no module; an empty edit list gives 0 and does nothing.
    int getModuleValue(int chid, int did, int& out);
    int getModuleDoubleValue(int chid, int did, double& out);
    int getModuleString(int chid, int did, QString& out);
    int getModuleRouterIn(int chid, int& out);
    int setModuleValue(int chid, int did, int value);
    int setModuleDoubleValue(int chid, int did, double value);
    int setModuleString(int chid, int did, const QString& value);
    int setModuleInputSourceValue(int chid, int did, int value);
    Q_INVOKABLE WvInputSource* getInputSource(int routerIn);
    int setRouterAssign(int routerOut, int routerIn, bool stereo);
    int routerAssign(int routerOut);
    int getDcaValue(int dcaNumber, int chid, uchar& out);
    int getGEqGain(int chid, int band, int& out);
    int stepPanValue(int chid, int did, int delta, bool localOnly, bool passCentre);
    int sendModuleDidValues(const QList<int>& dids, int chid);
    // Encoder 0-23; -1 outside.
    int setEncoderLed(int index, int status, int colour, bool force);
    // Eight status/colour pairs of screen's encoders; -1 for a bad screen or list.
    int setEncoderLedBlock(int screen, const QList<QPair<int, int>>& leds, bool force);
    int faderPosition(int index);
    void resetAllCopies();

    void updateAvailableMemoryPercent(int percent);
    int sendsOnFaderMix() const { return m_sendsOnFaderMix; }
    int previousSendsOnFaderMix() const { return m_previousSendsOnFaderMix; }
    void setSendsOnFaderMix(int chid);
    int sendsChidAt(int index) const;
    void refreshCurrentViewLeds();
    void redirectViewsFromLinkedChannels();
    void setDidBankFxParam(int n, const QList<float>& params);
    void invokeQmlMethodWithText(QObject* object, const char* method, const QString& text);
    void machineNameSent() {}
    void notifyLongOperation(int percent) { Q_UNUSED(percent) }

    void updateKeyInSource(ushort chid);
    void appSetInOperationFlag(bool on, QString caller);
    void sendLibrary(int libraryType);

    Q_INVOKABLE void setDcaSpills(bool state, ushort dcaIndex, bool toRtos);
    Q_INVOKABLE void setDcaSpills(bool state, ushort dcaIndex);

    void setPanLinkLocal(int position, bool link);
    void rebuildSendsIndexes();
    void propagatePanLink(int chid, int did, int delta, bool passCentre);
    void setLinkedPartnerSolo(int chid, int state);
    int setGEqGain(int chid, int band, int gain, bool moveFaders);

public Q_SLOTS:
    void setSendLevelToZero(int chid, int sendsIndex, bool useMapping);
    void setSendLevelToZero(int chid, int sendsIndex);

Q_SIGNALS:
    void sendsOnFaderMixChanged(int sendsOnFaderMix);

private:
    void respillOnDcaChange();
    void fillDcaSpillIds(int dcaIndex, QList<int>& ids) const;
    void resetScreensShowingChannel(int chid);
    void stepLinkedSendPans(int chid, int delta, bool passCentre, int skipPosition);
    // Source modules of the send matrix: CH 1-40, ST IN 1-2, FX RTN 1-4, MIX 1-22, MAIN.
    static const QList<int>& sendSourceChids();
    int m_previousSendsOnFaderMix = 0xFFFF;
    struct PendingSpill {
        bool state = false;
        int index = 0;
        bool toRtos = true;
    } m_pendingSpill;
    // ==== end of module access, status flags, pages, spill and bus modes ====

    // ==== the rest of the method table the screens reach through "manager" ====
public:
    // The fader handler, whose mode property is the fader mode.
    Q_INVOKABLE QObject* appFaderMode();
    // Position of sendsOnFaderMix in the sends order MIX 1-22, FX 1-4; -1 when absent.
    Q_INVOKABLE int currentSendsIndex();
    int sendsIndexFromChid(int chid) const;
    Q_INVOKABLE void quitGui();
    Q_INVOKABLE void updatePage(int screenIndex, int blockIndex);
    Q_INVOKABLE int getRouterInFromChid(int chid);
    Q_INVOKABLE bool isLinkedLFromChid(ushort chid);
    Q_INVOKABLE bool isLinkedRFromChid(ushort chid);
    Q_INVOKABLE int getKeyStatus(int did, int index);
    Q_INVOKABLE void updateUserkeyLedHome4xSend();
    Q_INVOKABLE void setGpioToLow();
    Q_INVOKABLE void loadedHome(int blockIndex);
    Q_INVOKABLE void hardsim(QString arg_name, int arg_code, int arg_value);
    Q_INVOKABLE void hardsim_fx(int chid, int param_index, QString arg_value);
    Q_INVOKABLE void appSendsOnFaderStateTransition(int arg_bus);
    Q_INVOKABLE void appFinishSendsOnFaderState();
    Q_INVOKABLE void setClipboard(QString arg);
    Q_INVOKABLE QString getClipboard();
    Q_INVOKABLE void updateEncoderValJouGeButton(int channel, int value);
    Q_INVOKABLE void updateEncoderValFineCtrl(int channel, int value);
    Q_INVOKABLE void faderEmu(int channel, int value);
    Q_INVOKABLE void setCustomLayerNameList(QString str1, QString str2, QString str3, QString str4, QString str5,
                                            QString str6, QString str7);
    Q_INVOKABLE void appSendSnapshotMessage(int didH, int index, QString snapshotName);
    Q_INVOKABLE void requestToTcpServer(int arg_code);
    Q_INVOKABLE void deleteReport(int deleteIndex);
    Q_INVOKABLE void deleteAllReport();
    Q_INVOKABLE int saveSystemSettings();
    Q_INVOKABLE void sendCloseCreateNewTakePopup();
    Q_INVOKABLE void dumpDebugMessage();

    // Request-side members the inbound rows call (plain members).
    // Assigns key-function `function` with its three parameters to user key `key`.
    void assignUserKey(int key, int function, QList<int> params);
    // Entry `index` of the key-lock list; -1 for an index outside it.
    int setKeyLock(int index, bool lock);
    void setAcDcVoltageError(bool acError, bool dcError);
    void setDcaSpillOver(ushort dcaIndex);
    void refreshUserkeyLedHome4xSend();
    void updateUserKeyLedSnapshotKey(int key);
    void updateUserKeyLedSnapshotUndo(int key);
    void updateUserKeyLedSendsOnFaderKey(int key);
    void updateUserKeyLedFileSkipPrev(int key);
    void updateUserKeyLedFileSkipNext(int key);
    void updateUserKeyLedFastForward(int key);
    void updateUserKeyLedRewind(int key);
    void updateUserKeyLedMtrUndo(int key);
    void updateUserKeyLedInputSourceKey(int key);
    void updateUserKeyLedInformationKey(int key);
    void updateUserKeyLedLibraryKey(int key);
    void updateUserKeyLedLibraryUndo(int key);

    // Bulk-packet appliers of the request side, called by the inbound routing:
    // 0 applied, -1 not applied.
    int setBulkPacketOscInput(const uchar* data);
    int setBulkPacketInsertSw(const uchar* data);
    int setBulkPacketDyn1Param(ushort chid, const uchar* data, bool extended);
    int setBulkPacketEqParam(ushort chid, const uchar* data);
    int setBulkPacketGEqParam(ushort chid, const uchar* data);
    int setBulkPacketDyn2Param(ushort chid, const uchar* data, bool extended);
    int setBulkPacketFader(int type, const uchar* data);
    int setBulkPacketSolo(int type, const uchar* data);
    int setBulkPacketSendLvlXX(ushort bus, const uchar* data);
    int setBulkPacketStLink(const uchar* data);
    int setBulkPacketBussFixed(const uchar* data);
    int setBulkPacketChannelDcaAssign(ushort chid, const uchar* data);
    int setBulkPacketMuteGrp(ushort chid, const uchar* data);
    int setBulkPacketFxParam(ushort unit, const uchar* data);
    int setBulkPacketRouterAsgn(const uchar* data);
    int setBulkPacketDirOutAsgn(const uchar* data);
    int setBulkPacketAutoMixerParams(const uchar* data);
    int setBulkPacketAfvParams(ushort chid, const uchar* data);
    int setBulkPacketAfvModuleStatus(const uchar* data);
    int setBulkPacket_Library_Dyn1(ushort chid, const uchar* data);
    int setBulkPacket_Library_Eq(ushort chid, const uchar* data);
    int setBulkPacket_Library_Geq(ushort chid, const uchar* data);
    int setBulkPacket_Library_Dyn2(ushort chid, const uchar* data);
    int setBulkPacket_Library_Fx(ushort unit, const uchar* data);
    int setBulkPacket_ModuleLib_Input(ushort chid, const uchar* data, bool third, bool fourth, bool fifth);
    int setBulkPacket_ModuleLib_Output(ushort chid, const uchar* data, bool third, bool fourth);
    int setBulkPacket_ModuleLib_Fx(ushort unit, const uchar* data, bool extended);
    int setBulkPacket_ModuleLib_Dyn1(ushort chid, const uchar* data, bool extended);
    int setBulkPacket_ModuleLib_Eq(ushort chid, const uchar* data);
    int setBulkPacket_ModuleLib_Geq(ushort chid, const uchar* data);
    int setBulkPacket_ModuleLib_Dyn2(ushort chid, const uchar* data);
    int setBulkPacket_UDCLib_UserKeyAsgn(ushort index, const uchar* data);
    int setBulkPacket_UDCLib_UserKeyColor(ushort index, const uchar* data);
    int setBulkPacket_UDCLib_UserKeyName(ushort index, const uchar* data);
    int setBulkPacket_UDCLib_ExtUserKeyAsgn(ushort index, const uchar* data);
    int setBulkPacket_UDCLib_ExtUserKeyColor(ushort index, const uchar* data);
    int setBulkPacket_UDCLib_ExtUserKeyName(ushort index, const uchar* data);
    int setBulkPacket_UDCLib_GPIOInAsgn(ushort index, const uchar* data);
    int setBulkPacket_UDCLib_GPIOOutAsgn(ushort index, const uchar* data);

    // The pending-read count of the custom-layer reads of a first synchronisation.
    int pendingCustomLayerReads() const { return m_pendingCustomLayerReads; }
    // The layer in use when the console last fixed a layer (read by the layer rebuild).
    int layerAtLock() const { return m_layerAtLock; }
    int sdInsertions() const { return m_sdInsertions; }
    // Marks the start of a login or offline start (ulx_changeModel does it): only
    // then do the layer keys run a first synchronisation.
    void markConnectionStart();
    // Held set by the RIFF reader around its chunk loop; lets 0xF231 set the current snapshot.
    bool riffChunksApplying() const { return m_riffChunksApplying; }
    void setRiffChunksApplying(bool on) { m_riffChunksApplying = on; }

public Q_SLOTS:
    void setMeterScreenKeep(bool keep) { set_meterScreenKeep(keep); }
    void setFullscreenMode(bool b) { set_fullscreenMode(b); }
    void slot_checkDid_timeout();
    // The sender hands the array over; the handler runs, then the array is deleted.
    void updateDispDataMeterPacket1FromDspApp(QByteArray* data);
    void updateDispDataMeterPacket2FromDspApp(QByteArray* data);
    void updateChEditMeterFromDspApp(QByteArray* data);
    void updateAutoMixerMeterFromDspApp(QByteArray* data);

    void saveCustomLayerAssign();
    int setBussMode(int index, bool fixed);
    int setBussModeNoSignal(int index, bool fixed);
    int setFaderMode(WvFaderHandler::FaderMode mode);
    void setFaderLevelToZero(int chid);
    void handleEncoderKeyEvent(int index, char value);
    void handleSoloKeyEvent(int index, char value);
    void handleSelectKeyEvent(int index, char value);
    void handleMuteKeyEvent(int index, char value);
    void handleMiscKeyEvent(WvKeyHandler::eMiscKey type, char value);
    void handleUserKeyEvent(WvKeyHandler::eUserKey type, char value);
    void handleLayerKeyEvent(WvKeyHandler::eLayerKey type, char value);
    void handleGpioInEvent(int index, char value, bool isEmber);
    void handleExtKeyEvent(WvKeyHandler::eExtKey type);
    void handleEncoderEvent(int index, bool isFine, int value);
    void faderPosChanged(QList<WvFaderHandler::FaderInfo> list);
    void setChLContrast(int delta);
    void setChCContrast(int delta);
    void setChRContrast(int delta);
    bool reachLimitContrastGang(int delta);
    void setLcdBrightness(int delta);
    void setLcdBrightnessToZero();
    void setChBrightness(int delta);
    void setLedBrightness(int delta);
    void setLampBrightness(int delta);
    bool reachLimitBrightnessGang(int delta);
    bool reachLimitBrightnessLcdCh(int delta);
    void handleUserKeyLedStatusChanged(int index, uchar status);
    void updateUserKeyLedSendsOnFader();
    void updateUserKeyLedSnapshot();
    void updateUserKeyLedAutoMixer();
    void updateUserKeyLedAFV();
    void updateUserKeyLedAll();
    void handleUserDefinedControlsEventScreen();
    void updateDispDataMeterPacket1(QByteArray& data);
    void updateDispDataMeterPacket2(QByteArray& data);
    void updateDispDataMeterPacket3(QByteArray& data);
    void updateChEditMeter(QByteArray& data);
    void updateAutoMixerMeter(QByteArray& data);
    void updateRtaDataFromDspApp(int ch, QList<double> newBandData, qlonglong elapsedTimeForRtaMeter);
    void handleSelectKeyPushEvent();
    void handleSelectKeyReleaseEvent();
    void setDcaSpillsPrivate();
    void updateStereoLink(ushort chid, bool link);
    void onChangeStateSD();
    void onUserKeyChanged(int index);
    void onRecallUndoRedoChanged(int status);
    void onUserKeyLibraryRecallUndoRedoChanged();
    void onRecStatusChanged();
    void onPlayStatusChanged();
    void onPlayTrackChanged();
    void onFileSkipNextButtonPressedChanged();
    void onFileSkipPrevButtonPressedChanged();
    void onWorking_rewChanged();
    void onWorking_ffChanged();
    void onMtrUndoRedoChanged();
    void onErrorCountsChanged();
    void slot_dataFromTcp(int sid, QByteArray bytes);
    void sendMultiPacketToRTOS(QByteArray& arg);
    void setAvailableMemoryPercent(int i);

Q_SIGNALS:
    void inputSrcStaticChanged();
    void completeStereoLink();
    void slotCardIdChanged(QList<int> id);
    void fsChanged(int fs);
    void closeFaderStartLevelMode();
    void openSnapshotRecallConfirmationPopup();
    void openSnapshotStoreConfirmationPopup(int snapshotIndex, QString storeName);
    void openSnapshotRecallAnotherModelPopup(int type);
    void offline_close_completed();
    void appCloseLargeFader();
    void sig_slotChanged();
    void outOfMemory();

private:
    // Bulk packets to their appliers, by the table of bulkroutes.cpp.
    bool routeBulkPacket(WvDid::sEXDID exdid, int32_t value, uint8_t* data);
    // Steps of the first synchronisation's layer reads (wvdatamanager_setlayer.cpp).
    void applyLayerKeyAssign(const uint8_t* data);
    void applyCustomLayerAssign(int layer, const uint8_t* data);
    void applySelectedBlocks(const uint8_t* data);
    void applyUserKeyAssign(int key, const uint8_t* data);
    void refreshScreenKeyLeds(int key, const QList<int>& params);
    int m_pendingCustomLayerReads = 0;
    bool m_firstSyncRequestsSent = false;
    int m_layerAtLock = -1;
    int m_sdInsertions = 0;
    bool m_riffChunksApplying = false;
    // ==== end of the rest of the method table ====
    // ==== console keys, select keys, fader modes, meter relays and surface
    // emulation (wvdatamanager_keys.cpp, _selectkeys.cpp, _fadermodes.cpp,
    // _meterrelays.cpp, _hardsim.cpp) ====
    Q_PROPERTY(int geqFaderCtrl READ geqFaderCtrl WRITE setGeqFaderCtrl NOTIFY geqFaderCtrlChanged)
public:
    // Opens a view on screen 0 through the main view; without force nothing
    // happens while screen 0 already shows it.
    void showMenuChild(int viewType, int param, bool force, bool history);
    void enterSendsOnFader(bool doNotShow);
    void toggleSendsOnFader(bool sameBus, bool fromExtKey);
    int geqFaderCtrl() const { return m_geqFaderCtrl; }
    void handleSelectKeyPushEvent(int strip);
    void handleSelectKeyReleaseEvent(int strip);
    void updateSelectKeyLeds();
    bool menuKeyComboUsed() const { return m_menuKeyComboUsed; }
    // Meter packet kinds, each with the time of its last packet.
    enum MeterKind { KMeterPacket1, KMeterPacket2, KMeterPacket3, KMeterChEdit, KMeterAutoMixer, KMeterKinds };
    qint64 meterInterval(int kind) const;
    using MsClock = qint64 (*)();
    // Tests step the relays' clock; nullptr restores the wall clock.
    void setMeterClock(MsClock clock) { m_meterClock = clock; }
public Q_SLOTS:
    void setGeqFaderCtrl(int value);
Q_SIGNALS:
    void geqFaderCtrlChanged(int value);
private:
    bool refusedWhileBusy(const char* signature, char tag);
    void handleMasterSelect(char value);
    WvModule* selectStripModule(int strip) const;
    bool userKeyExists(int key) const;
    bool openUserKeyMenu(int key);
    void runUserKey(int key, char value);
    void runFootSwitch(char value);
    void runGpioInput(int index, char value);
    bool miscKeyHeld(int key) const;
    void relayMeterTime(int kind);
    void selectEditView(int screen, int slot, int chid, int type, bool masterSelect);
    void toggleDcaAssignPage(int screen, int slot, int dca, bool masterSelect);
    void resetGeqBand(int strip);
    void feedSurfaceRecord(quint32 address, const QByteArray& value);
    void wheelStep(quint32 did, int chid, int delta, bool faderLevel);
    QString didBankLine(quint32 did) const;
    void hardsimVirtualSlot(int slot, int type);
    void runRemoteUserKey(int key, int value, bool remote);
    bool m_menuKeyComboUsed = false;
    QList<int> m_selectPushQueue;
    QList<int> m_selectReleaseQueue;
    bool m_spillOnAtPush = false;
    int m_spillDcaAtPush = -1;
    QList<int> m_selectLedChids;
    qint64 m_meterStamp[KMeterKinds] = {};
    qint64 m_meterIntervalMs[KMeterKinds] = {};
    int m_chEditMeterChid[3] = {-1, -1, -1};
    MsClock m_meterClock = nullptr;
    // ==== end of console keys and surface emulation ====

    // ==== user-defined-control functions, screen queue and remote user keys ====
public:
    // Runs the function of a user key, the foot switch or a GPIO input;
    // `value` is the key state byte.
    void handleUserDefinedControlsEvent(const WvKeyAssign* keyAssign, char value, bool fromUserKey,
                                        bool isExtensionKey);
    // MENU held with a user key: opens the screen the key's function belongs to.
    void handleMenuUserDefinedControlsEvent(const WvKeyAssign* keyAssign, int keyIndex);
    // Queues a screen jump for the next event-loop pass (newest wins).
    void enqueueScreen(const WvKeyAssign* keyAssign);
    // The remote window's user keys 0-17: offline run locally, online sent to the console.
    void hardsim_userkey_offline(int key, int value);
    void hardsim_userkey_remote(int key, int value);

    // Snapshot commands (wvdatamanager_snapshots.cpp); names and comments go out
    // as Latin-1, cut to their field.
    int undoSnapshotRecall();
    int redoSnapshotRecall();
    void requestSnapshotDelete(int index);
    void requestSnapshotLock(int index, int lock);
    void requestSnapshotRename(int index, const QString& name);
    void requestSnapshotChangeComment(int index, const QString& comment);
    void requestSnapshotPaste(int source, int destination, const QString& name);
    // Entry a Target key points at, -1 for none.
    int handleRecallSnapshotEvent(const WvKeyAssign* target);
    int handleRecallUserKeyLibraryEvent(const WvKeyAssign* target);
    // Entry to store into (-1 for none) and the name (empty: default naming).
    QPair<int, QString> handleStoreSnapshotEvent(const WvKeyAssign* target);
    QPair<int, QString> handleStoreUserKeyLibraryEvent(const WvKeyAssign* target);
    // User keys 0-81 held on the key handler, in index order.
    QList<int> heldUserKeys() const;
    const WvKeyAssign* findHeldSnapshotKeyWithTarget() const;
    const WvKeyAssign* findHeldLibraryKeyWithTarget() const;
    const WvKeyAssign* findHeldSnapshotTargetKey() const;
    const WvKeyAssign* findHeldLibraryTargetKey() const;

    // User-key LED rules (wvdatamanager_userkeyleds.cpp).
    void refreshUserKeyLedSnapshot();
    void refreshUserKeyLedLibrary();
    void updateUserKeyLedAfvKey(int key);
    void updateUserKeyLedAutoMixerKey(int key);
    void updateUserkeyLedHome4xSendKey(int key);
    void updateUserKeyLedScreenKey(int key);
public Q_SLOTS:
    // The AFV rule for all keys, also while a RIFF image is applied.
    void refreshUserKeyLedAfv();

private:
    void writeUserKeyLed(int key, int colour, int status, int wireStatus, bool extColour);
    void writeUserKeyLedStatus(int key, int status);
    void forEachUserKey(void (WvDataManager::*rule)(int));
    void updatePlayerKeyLed(int key, int button);
    int openErrorCount() const;
    QList<bool> m_loadedHomeBlocks;

    // Key functions (wvdatamanager_udc.cpp, wvdatamanager_udcsnapshot.cpp).
    void handleUserDefinedControlsEventScreen(const WvKeyAssign* keyAssign);
    void handleSnapshotKey(const WvKeyAssign* keyAssign);
    void handleUserKeyLibraryKey(const WvKeyAssign* keyAssign);
    void recallOrConfirmSnapshot(int index, bool checkModel);
    void storeOrConfirmSnapshot(int index, const QString& name);
    void recallLibraryInView(int screen, int index);
    bool storeLibraryInView(int screen, int index, const QString& name);
    void handleSendsOnFaderPress(const WvKeyAssign* keyAssign, bool isExtensionKey);
    void handleAfvKey(const WvKeyAssign* keyAssign, bool press, bool fromUserKey);
    void handleMtrKey(const WvKeyAssign* keyAssign, bool press);
    int sendIndexOfBus(int bus) const;
    int firstModuleIndexOf(int chid) const;
    void pageChangeToLastScreen(int view, const QList<int>& params, int chid);
    QObject* mainViewObject() const;
    // Copies waiting for the next event-loop pass; a copy whose parent died is skipped.
    QList<QPointer<WvKeyAssign>> m_screenQueue;
    // A "+Target Key" key that fired while no Target key was held.
    QPointer<const WvKeyAssign> m_pendingSnapshotKey;
    QPointer<const WvKeyAssign> m_pendingLibraryKey;

    // Remote user keys (wvdatamanager_remotekeys.cpp).
    bool runRemoteKeyOffline(int key, const WvKeyAssign* assign, int value);
    void pairTargetKey(int key, int func);
    void feedUserKeyToHandler(int key);
    void sendKeyFunctionRecord(const WvKeyAssign* assign);
    // Monitor key through the monitor setup page; false when the console must run it.
    bool runMonitorKey(int monitorKey, int action);
    void runTalkbackTarget(int target, bool on);
    void runReturnTalkbackTarget(int target, bool on);
    qint64 m_lastRemoteKeyMs = -1;
    int m_lastRemoteKeyFunc = 0;
    QList<int> m_lastRemoteKeyParams;
    int m_lastRemoteKeyValue = 0;
    int m_lastRemoteKeyStatus = 0;
    // ==== end of user-defined-control functions ====

    // ==== tap tempo (wvdatamanager_taptempo.cpp) ====
public:
    // Tap 1-3 of the delay effect on FX-return channel `chid`: the first tap starts
    // the measurement, the second stores the interval as a fraction of the longest.
    void tapTempoPressed(int tap, int chid);
    // ==== end of tap tempo ====

    // ==== power alerts, error reports and SD insertions (wvdatamanager_power.cpp) ====
public:
    // Power state 1 (DC failed), 2 (AC failed) or 3 (both) into the error history.
    void raisePowerAlert(int state);
    // The redundancy check was switched off during a single supply fault.
    void raiseRedundancyOffMessage();
    // 2 x AC failed + DC failed.
    int powerState() const { return 2 * int(m_acVoltageError) + int(m_dcVoltageError); }
    // The preferences' redundancy check switched: off ends a single-fault alert, on raises it again.
    void onDpRedundancyCheckChanged(bool on);
private:
    bool redundancyCheckOn() const;
    void recordPowerRecovery(int error, int slot, int reason);
    void setPowerStatus(int status);
    void writeUncleared();
    bool m_sdWasPresent = false;
    // ==== end of power alerts ====

    // ==== library actions and small invokables (wvdatamanager_invokables.cpp) ====
public:
    // Library type 0-8 (EQ ... user-defined controls); action 0 recall, 1 store,
    // 4 lock, 5 rename, 6 delete, 9 undo/redo. Another type sends nothing.
    void appRequestLibAction(int libraryType, int action, int number, int second, int third,
                             const QString& name);
    // ==== end of library actions and small invokables ====

    // ==== stage-box preamps over Dante (wvdatamanager_stagebox.cpp) ====
    // Input sources fed by a stage-box channel through the internal Dante module or
    // a Dante option card; the ByChid forms take the source of a channel id.
public:
    // Device and device channel behind the source; false when there is none.
    bool ql16api_getInfo(bool input, const WvInputSource* source, int& routingIndex, int& deviceIndex,
                         bool& valid, bool& validCopy, int& deviceChannel, class KvExDanteDevice*& device);
    bool ql16api_getGain(const WvInputSource* source, int& gain);
    bool ql16api_getPad(const WvInputSource* source, uchar& pad);
    bool ql16api_getPhantom(const WvInputSource* source, uchar& phantom);
    // Gain in dB, limited to 12..66.
    bool ql16api_setGain(const WvInputSource* source, qint32 gain);
    bool ql16api_setGainDelta(const WvInputSource* source, qint32 delta);
    bool ql16api_setPad(const WvInputSource* source, bool on);
    bool ql16api_setPhantom(const WvInputSource* source, bool on);
    Q_INVOKABLE bool ql16api_setGainDelta(quint16 chid, qint32 delta);
    bool ql16api_getGainByChid(int chid, int& gain);
    bool ql16api_getPadByChid(int chid, uchar& pad);
    bool ql16api_getPhantomByChid(int chid, uchar& phantom);
    Q_INVOKABLE bool ql16api_setGainByChid(int chid, qint32 gain);
    Q_INVOKABLE bool ql16api_setPadByChid(int chid, bool on);
    Q_INVOKABLE bool ql16api_setPhantomByChid(int chid, bool on);
    // Whether device 0-255's values arrived as a mounted device (1) or as an external device (2).
    bool getQl16Init1(int index);
    bool getQl16Init2(int index);
    // Set when the console has sent everything of the first synchronisation.
    bool gotAll() const { return m_f_got_all; }
Q_SIGNALS:
    void cannotSetQlLineLevel(int unitId, int ch);
    void clearErrorCannotSetQlLineLevel(int unitId);
private:
    // The input source of a channel id (the stereo-input halves included).
    const WvInputSource* stageBoxSourceOfChid(int chid);
    void compensateStageBoxPadGain(class KvExDanteDevice* device, int deviceIndex, int mountSlot, int channel,
                                   bool oldPad, bool newPad);
    void setToLineLevelOffline(int routerIn);
    bool m_f_got_all = false;
    // ==== end of stage-box preamps ====
};
