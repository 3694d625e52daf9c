#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>

#include "model/wvchannels.h"
#include "surface/wvfaderhandler.h"

class QTimer;
class WvDataManager;
class WvModule;
class WvViewModelBase;
class KvDanteIODeviceViewModel;

// Switches the console screens and owns one view model per view type and screen.
class WvViewManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isFullscreen READ isFullscreen WRITE setIsFullscreen NOTIFY isFullscreenChanged)
    Q_PROPERTY(int lastTalkbackMonitorSoloOsc READ lastTalkbackMonitorSoloOsc WRITE
                   setLastTalkbackMonitorSoloOsc NOTIFY lastTalkbackMonitorSoloOscChanged)
    Q_PROPERTY(bool blinkState READ blinkState NOTIFY blinkStateChanged)
    Q_PROPERTY(bool blink125ms READ blink125ms NOTIFY blink125msChanged)
    Q_PROPERTY(bool blink1000ms READ blink1000ms NOTIFY blink1000msChanged)
    Q_PROPERTY(ViewType ulx_currentView READ ulx_currentView NOTIFY ulx_currentViewChanged)
    Q_PROPERTY(QObject* ulx_currentViewModel READ ulx_currentViewModel NOTIFY
                   ulx_currentViewModelChanged)
public:
    enum ViewType {
        KMainView = 0,
        KEditInputView = 1,
        KEditInputSourceView = 2,
        KEditSendPanView = 3,
        KEditOutputView = 4,
        KEditOutputTerminalView = 5,
        KEditGateView = 6,
        KEditCompView = 7,
        KEditEqView = 8,
        KEditGEqView = 9,
        KInsertReturnTerminalSelectView = 10,
        KDirectOutTerminalSelectView = 11,
        KInsertSendTerminalSelectView = 12,
        KKeyInSourceSelectView = 13,
        KEditOverviewView = 14,
        KMenuView = 15,
        KKvEditKeyboardView = 16,
        KKvEditFxView = 17,
        KKvSendsOnFaderView = 18,
        KKvLibraryKeyboardView = 19,
        KKvSnapshotLibImpExpView = 20,
        KKvSetupSlotView = 21,
        KKvSyncClockView = 22,
        KKvClockAdjustView = 23,
        KKvPreferencesView = 24,
        KKvRecPlayView = 25,
        KKvVersionInfoView = 26,
        KKvMediaManageView = 27,
        KKvFwUpdateView = 28,
        KKvLayerSetupView = 29,
        KKvCustomLayerView = 30,
        KKvDanteSetupView = 31,
        KKvRoutingView = 32,
        KSetupMonitorView = 33,
        KSetupTalkbackView = 34,
        KMonitorSourceAssignView = 35,
        KNetworkSetupView = 36,
        KNetworkAddressInputView = 37,
        KUserDefinedControlsView = 38,
        KMeterView = 39,
        KMeterSetupView = 40,
        KMixerConfigView = 41,
        KDcaMuteGrpSetupView = 42,
        KLockSetupView = 43,
        KSnapshotLibraryView = 44,
        KSnapshotRecallSafeView = 45,
        KModuleRecallSafeView = 46,
        KSendOverviewView = 47,
        KLibraryEQ = 48,
        KLibraryGate = 49,
        KLibraryGEQ = 50,
        KLibraryComp = 51,
        KLibraryFx = 52,
        KLibraryModule_Input = 53,
        KLibraryModule_Output = 54,
        KLibraryModule_FxRtn = 55,
        KAllSystemDataView = 56,
        KInformationView = 57,
        KOssLicenseView = 58,
        KKvDanteControllerView = 59,
        KKvDanteIODeviceView = 60,
        KKvDanteIODeviceGainView = 61,
        KKvDanteIODeviceSettingsView = 62,
        KKvDanteIODeviceGPIOView = 63,
        KKvDanteIODeviceNetworkView = 64,
        KKvDanteIODeviceControllerView = 65,
        KKvDanteKeyboardView = 66,
        KKvMultiTrackRecorderView = 67,
        KKvMultiTrackMenuView = 68,
        KKvMultiTrackModeSelectView = 69,
        KKvMultiTrackBrowseView = 70,
        KAfvSettingView = 71,
        KSetupSoloOscView = 72,
        KMonitorOutputPortSelectView = 73,
        KTalkbackOutputPortSelectView = 74,
        KSoloOutputPortSelectView = 75,
        KTalkbackInputSelectView = 76,
        KAutoMixerView = 77,
        KLockItemsSetupView = 78,
        KAfvTriggerSourceSelectView = 79,
        KSetupReturnTalkbackView = 80,
        KLabelSetupView = 81,
        KST2110SetupView = 82,
        KST2110SessionView = 83,
        KST2110SourceSettingView = 84,
        KUserDefConLibraryView = 85,
        KUserDefConLibraryRecallSafeView = 86,
        KUserKeyExtensionView = 87,
        KUserKeyKeyboardView = 88,
        KPortToPortInputSourceSelectView = 89,
        KStatusOutGrpSetupView = 90,
        KViewNum = 91, // count of view types
    };
    Q_ENUM(ViewType)

    // QML's type registration only; such an object has no view models and no timer.
    explicit WvViewManager(QObject* parent = nullptr);
    WvViewManager(WvDataManager* dataManager, QObject* parent);
    ~WvViewManager() override;

    static constexpr int kMaxScreens = 3;

    bool isFullscreen() const { return m_isFullscreen; }
    void setIsFullscreen(bool isFullscreen);
    int lastTalkbackMonitorSoloOsc() const { return m_lastTalkbackMonitorSoloOsc; }
    void setLastTalkbackMonitorSoloOsc(int viewType);
    bool blinkState() const { return m_blinkState; }
    bool blink125ms() const { return m_blink125ms; }
    bool blink1000ms() const { return m_blink1000ms; }
    ViewType ulx_currentView() const { return currentView(0); }
    QObject* ulx_currentViewModel() const;

    // Navigation. A screen id is valid below the data manager's numScreens.
    // QML sees one name per signature: an overloaded invokable is resolved on every call.
    Q_INVOKABLE int changeView(int viewType, int screenId, QList<QVariant> param, bool history);
    int changeView(int viewType, int screenId, int blockIndex, int moduleIndex, int chid,
                   QList<QVariant> param, bool history);
    int changeView(int viewType, int screenId, int chid, QList<QVariant> param, bool history);
    Q_INVOKABLE int changeViewOfModule(int viewType, int screenId, int blockIndex, int moduleIndex, int chid,
                                       QList<QVariant> param, bool history)
    {
        return changeView(viewType, screenId, blockIndex, moduleIndex, chid, param, history);
    }
    Q_INVOKABLE int changeViewOfChannel(int viewType, int screenId, int chid, QList<QVariant> param,
                                        bool history)
    {
        return changeView(viewType, screenId, chid, param, history);
    }
    Q_INVOKABLE int changePreviousView(int screenId, QList<QVariant> param);
    Q_INVOKABLE int changePreviousView(int screenId, int chid);
    Q_INVOKABLE int previousView(int screenId) const;
    Q_INVOKABLE int resetHome(int screenId);
    Q_INVOKABLE QObject* getViewModel(int viewType, int screenId) const;
    Q_INVOKABLE int prevChannel(int screenId, bool dryrun);
    Q_INVOKABLE int prevChannel(int screenId);
    Q_INVOKABLE int nextChannel(int screenId, bool dryrun);
    Q_INVOKABLE int nextChannel(int screenId);
    Q_INVOKABLE int prevModuleId(int screenId);
    Q_INVOKABLE int nextModuleId(int screenId);
    Q_INVOKABLE WvViewManager::ViewType lastEditView(WvChannels::Type channelType);
    Q_INVOKABLE WvViewManager::ViewType commonLastEditView() const;
    Q_INVOKABLE void setLastCallerInputSourceView(WvViewManager::ViewType viewType);
    Q_INVOKABLE WvViewManager::ViewType lastCallerInputSourceView() const;
    Q_INVOKABLE void setLastCallerOutputPortSelectView(WvViewManager::ViewType viewType);
    Q_INVOKABLE WvViewManager::ViewType lastCallerOutputPortSelectView() const;
    Q_INVOKABLE WvViewManager::ViewType lastEditTabView(WvChannels::Type channelType) const;
    Q_INVOKABLE int updateModuleId(int screenId, int moduleId);
    Q_INVOKABLE int moduleId(int screenId) const;
    Q_INVOKABLE static bool isEditView(WvViewManager::ViewType viewType);
    Q_INVOKABLE static bool isFullscreenTargetView(WvViewManager::ViewType viewType);
    Q_INVOKABLE WvViewManager::ViewType currentView(int screenId) const;
    Q_INVOKABLE void deleteEditViewFromHistory(int screenId);
    Q_INVOKABLE bool isSupportedType(WvViewManager::ViewType viewType, WvChannels::Type type,
                                     int screenId) const;
    Q_INVOKABLE bool isSupportedType(WvViewManager::ViewType viewType, WvChannels::Type type) const;
    Q_INVOKABLE void requestView(int screenId, WvViewManager::ViewType viewType);
    Q_INVOKABLE WvViewManager::ViewType fullscreenHistory(WvChannels::Type chType, int screenId) const;
    Q_INVOKABLE WvViewManager::ViewType fullscreenTabHistory(WvChannels::Type chType,
                                                             int screenId) const;
    Q_INVOKABLE void setFullscreenHistory(WvChannels::Type chType, int screenId,
                                          WvViewManager::ViewType viewType);
    Q_INVOKABLE void updateLastEditView(WvViewManager::ViewType viewType, int chid);

    // Fixed classifications of the view types.
    static bool isSupportedChannel(int viewType, int chid);
    static bool isEditTabView(int viewType, int channelType);
    static bool isEditTabViewByChid(int viewType, int chid);
    // Console encoder index (8 per screen) -> screen and encoder; false when
    // the screen does not exist.
    static bool routeEncoder(int index, int numScreens, int& screenId, int& encoder);

    // Used by the data manager and the view models.
    int setChannel(int screenId, quint16 chid);
    void checkChannelDcaSpill();
    int currentChannelId(int screenId) const;
    void dispatchFaderPositions(const QList<WvFaderHandler::FaderInfo>& list);
    void refreshLedEncoders();
    void redirectFromLinkedChannels();
    void fixModuleIdsAfterLink();
    void handleTemporaryPreampControlRequest(int type, int device);
    void routeLibraryPreview(int libraryType, int index, const QByteArray& data);
    // Cut the history back to its last multitrack-recorder (Dante) page; the
    // first entry always stays.
    void trimHistoryToMultiTrackRecorder(int screenId);
    void trimHistoryToDantePage(int screenId);

    QList<int> history(int screenId) const;
    int viewModelCount() const;
    KvDanteIODeviceViewModel* extraDanteViewModel() const { return m_extraDanteViewModel; }

public Q_SLOTS:
    void handleEncoderEvent(int index, bool pressed, int value);
    void onTimeout();

Q_SIGNALS:
    void viewChanged(int screenId, int nextView, int previousView);
    void viewRequested(int screenId, WvViewManager::ViewType viewType);
    void isFullscreenChanged(bool isFullscreen);
    void fullscreenHistoryChanged();
    void lastTalkbackMonitorSoloOscChanged();
    void blinkStateChanged();
    void blink125msChanged();
    void blink1000msChanged();
    void ulx_currentViewChanged();
    void ulx_currentViewModelChanged();

private:
    WvViewModelBase* createViewModel(int viewType);
    int numScreens() const;
    bool isValidScreen(int screenId) const;
    bool isSpillRestricting() const;
    bool isSpillChannel(int chid) const;
    int masterPosition() const;
    WvModule* moduleAt(int position) const;
    int stepModule(int screenId, int direction);
    int stepChannel(int screenId, int direction, bool dryrun);
    int spillStart(int screenId) const;
    bool qualifiesForChannel(int screenId, WvModule* module) const;
    void updateHistory(int screenId, int viewType, bool history);
    void switchTo(int screenId, int viewType);
    void announce(int screenId, int previousType, int nextType);
    void trimHistoryTo(int screenId, const QList<int>& stops);

    WvDataManager* m_dataManager = nullptr;
    QList<WvViewModelBase*> m_viewModels[kMaxScreens];
    WvViewModelBase* m_current[kMaxScreens] = {nullptr, nullptr, nullptr};
    QList<int> m_moduleIndex;
    int m_commonLastEditView = KEditOverviewView;
    QList<int> m_lastEditView;
    QList<int> m_lastEditTabView;
    QList<int> m_history[kMaxScreens];
    int m_lastCallerInputSourceView = KEditOverviewView;
    int m_lastCallerOutputPortSelectView = KEditOverviewView;
    bool m_isFullscreen = false;
    int m_fullscreenHistory[12];
    int m_fullscreenTabHistory[12];
    int m_lastTalkbackMonitorSoloOsc = 0;
    QTimer* m_blinkTimer = nullptr;
    bool m_blinkState = false;
    bool m_blink125ms = false;
    bool m_blink1000ms = false;
    KvDanteIODeviceViewModel* m_extraDanteViewModel = nullptr;
};
