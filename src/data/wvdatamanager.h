#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "link/wvnetapplication.h"

#include "data/wvdatamanagerflags.h"

#include <QPair>
#include <QVariant>

#include "view/wvlockedpopupmanager.h"

class WvViewManager;
class WvBlock;
class WvKeyHandler;
class WvFaderHandler;
class WvMeterManager;
class KvNames;
class KvLayerSetup;
class KvExternalDante;
class WvUserDefinedControls;
class WvModule;
class WvResourcePool;
class WvRtaDataManager;
class WvLoadSetting;
class ZNetDataLink;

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

    // Adds the built-in fonts of ":/fonts/".
    void loadApplicationFonts();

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
    void appSetInOperationFlag(bool inOperation);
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
    int getModuleValue(int screenId, int chid, int did, int& out) const;
    int setModuleValue(int screenId, int chid, int did, int value);
    void setEncoderLed(int index, int status, int colour, bool force);
    void setEncoderLedBlock(int screenId, const QList<QPair<int, int>>& leds, bool force);
    void noticeViewChange(int viewType, int screenId, int blockIndex);
    void pageChangeRequest(int screenId, int viewType, QList<QVariant>& param, bool history);
    void pageChangeRequest(int screenId, int viewType, int chid, QList<QVariant>& param, bool history);
    void handleViewChanged(int screenId, int nextView, int previousView);
    void handleLockedKeyPressed(int item);
    void showLockedPopup(WvLockedPopupManager::eLockType type);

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
    void setDca(QList<QObject*> dca);
    QList<int> lockedLayer() const { return m_lockedLayer; }
    void setLockedLayer(QList<int> lockedLayer);
    Q_INVOKABLE int chidFromModuleIndex(int index);
    Q_INVOKABLE QObject* getModule(int chid);
    Q_INVOKABLE bool isHomePressed();
    int selectedDcaIndex(int screen) const;
public Q_SLOTS:
    void setBlockData();
    void setSelectedDcaIndex(int screen, int dca);

Q_SIGNALS:
    void dcaChanged(QList<QObject*> dca);
    void lockedLayerChanged(QList<int> lockedLayer);
    void blockIndexesChanged();
    void meterScreenKeepChanged();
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
    WvResourcePool* createResourcePool();
    WvResourcePool* m_resourcePool = createResourcePool();

    // View framework (wvdatamanager_view.cpp).
    void initViewFramework();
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
    QList<QPair<int, int>> m_encoderLeds;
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
    QList<int> m_lockedLayer;
    int m_selectedDcaIndex[3] = {-1, -1, -1};

    // ==== inbound frame, value buffer and setData (wvdatamanager_inbound*.cpp, wvdatamanager_set*.cpp) ====
    // ==== end of inbound frame, value buffer and setData ====

    // ==== properties, router, DCA groups and sends-area selection (wvdatamanager_properties.cpp, wvdatamanager_selection.cpp) ====
    // ==== end of properties, router, DCA groups and sends-area selection ====

    // ==== model initialisation and the home, solo, user-key, bulk and recorder-list routines (wvdatamanager_init.cpp, wvdatamanager_routines.cpp) ====
    // ==== end of model initialisation and the home, solo, user-key, bulk and recorder-list routines ====

    // ==== meters, ticks, local echo, offline files and connection start (wvdatamanager_meter.cpp, wvdatamanager_tick.cpp, wvdatamanager_files.cpp, wvdatamanager_connection.cpp) ====
    // ==== end of meters, ticks, local echo, offline files and connection start ====

    // ==== outbound requests and request bursts (wvdatamanager_send.cpp, wvdatamanager_bursts.cpp) ====
    // ==== end of outbound requests and request bursts ====

    // ==== window services (wvdatamanager_window.cpp) ====
    // ==== end of window services ====

    // ==== screen names and screen calls (wvdatamanager_screens.cpp) ====
    // ==== end of screen names and screen calls ====
};
