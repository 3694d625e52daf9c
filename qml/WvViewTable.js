.pragma library
// View type -> screen file below "qrc:/qml/". One entry a line: the placeholder
// generator (tools/gen-placeholder-screens.py) reads this file.
// chEdit: shown inside the channel-edit frame; recorder: needs the recorder card.

var entries = [
    { type: 0, name: "KMainView", file: "WvHome.qml" },
    { type: 1, name: "KEditInputView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 2, name: "KEditInputSourceView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 3, name: "KEditSendPanView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 4, name: "KEditOutputView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 5, name: "KEditOutputTerminalView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 6, name: "KEditGateView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 7, name: "KEditCompView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 8, name: "KEditEqView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 9, name: "KEditGEqView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 10, name: "KInsertReturnTerminalSelectView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 11, name: "KDirectOutTerminalSelectView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 12, name: "KInsertSendTerminalSelectView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 13, name: "KKeyInSourceSelectView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 14, name: "KEditOverviewView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 15, name: "KMenuView", file: "Menu/WvMenu.qml" },
    { type: 16, name: "KKvEditKeyboardView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 17, name: "KKvEditFxView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 18, name: "KKvSendsOnFaderView", file: "kvQml/SendsOnFader/KvSendsOnFaderView.qml" },
    { type: 19, name: "KKvLibraryKeyboardView", file: "Library/common/KvLibraryKeyboard.qml" },
    { type: 20, name: "KKvSnapshotLibImpExpView", file: "Library/SnapshotLibrary/KvSnapshotLibImpExpView.qml" },
    { type: 21, name: "KKvSetupSlotView", file: "kvQml/Menu/KvSlot.qml" },
    { type: 22, name: "KKvSyncClockView", file: "kvQml/Menu/KvSyncClock.qml" },
    { type: 23, name: "KKvClockAdjustView", file: "kvQml/Menu/KvClockAdjust.qml" },
    { type: 24, name: "KKvPreferencesView", file: "kvQml/Menu/KvPreferences.qml" },
    { type: 25, name: "KKvRecPlayView", file: "kvQml/Menu/KvRecPlay.qml" },
    { type: 26, name: "KKvVersionInfoView", file: "kvQml/Menu/VersionInformation/KvVersionRequired.qml" },
    { type: 27, name: "KKvMediaManageView", file: "kvQml/Menu/KvMediaManageView.qml" },
    { type: 28, name: "KKvFwUpdateView", file: "kvQml/Menu/KvFwUpdate.qml" },
    { type: 29, name: "KKvLayerSetupView", file: "kvQml/Menu/KvLayerSetup.qml" },
    { type: 30, name: "KKvCustomLayerView", file: "kvQml/Menu/KvCustomLayer.qml" },
    { type: 31, name: "KKvDanteSetupView", file: "kvQml/Menu/KvDanteSetup.qml" },
    { type: 32, name: "KKvRoutingView", file: "kvQml/Menu/Routing/KvRoutingView.qml" },
    { type: 33, name: "KSetupMonitorView", file: "Menu/MonitorSetup/Monitor/WvMonitorView.qml" },
    { type: 34, name: "KSetupTalkbackView", file: "Menu/MonitorSetup/Talkback/WvTalkbackView.qml" },
    { type: 35, name: "KMonitorSourceAssignView", file: "Menu/MonitorSetup/MonitorSourceAssign/WvMonitorSourceAssignView.qml" },
    { type: 36, name: "KNetworkSetupView", file: "Menu/NetworkSetup/WvNetworkSetupView.qml" },
    { type: 37, name: "KNetworkAddressInputView", file: "Menu/NetworkSetup/NetworkAddressInput/WvNetworkAddressInputView.qml" },
    { type: 38, name: "KUserDefinedControlsView", file: "Menu/UserDefinedControls/WvUserDefinedControlsView.qml" },
    { type: 39, name: "KMeterView", file: "Menu/Meter/WvMeterView.qml", height: 440 },
    { type: 40, name: "KMeterSetupView", file: "Menu/Meter/WvMeterSetupView.qml", height: 440 },
    { type: 41, name: "KMixerConfigView", file: "Menu/MixerConfig/WvMixerConfigView.qml" },
    { type: 42, name: "KDcaMuteGrpSetupView", file: "Menu/DcaMuteGrpSetup/WvDcaMuteGrpSetupView.qml" },
    { type: 43, name: "KLockSetupView", file: "Menu/LockSetup/WvLockSetupView.qml" },
    { type: 44, name: "KSnapshotLibraryView", file: "Library/SnapshotLibrary/WvSnapshotLibraryView.qml" },
    { type: 45, name: "KSnapshotRecallSafeView", file: "Library/SnapshotRecallSafe/WvSnapshotRecallSafeView.qml" },
    { type: 46, name: "KModuleRecallSafeView", file: "ChEdit/Library/WvModuleRecallSafeView.qml" },
    { type: 47, name: "KSendOverviewView", file: "Menu/SendOverview/WvSendOverviewView.qml" },
    { type: 48, name: "KLibraryEQ", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 49, name: "KLibraryGate", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 50, name: "KLibraryGEQ", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 51, name: "KLibraryComp", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 52, name: "KLibraryFx", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 53, name: "KLibraryModule_Input", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 54, name: "KLibraryModule_Output", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 55, name: "KLibraryModule_FxRtn", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 56, name: "KAllSystemDataView", file: "Menu/AllSystemData/WvAllSystemDataView.qml" },
    { type: 57, name: "KInformationView", file: "Menu/SystemSetup/WvInformationView.qml" },
    { type: 58, name: "KOssLicenseView", file: "Menu/OssLicense/WvOssLicenseView.qml" },
    { type: 59, name: "KKvDanteControllerView", file: "kvQml/Menu/KvDanteController.qml" },
    { type: 60, name: "KKvDanteIODeviceView", file: "kvQml/Menu/KvDanteIODevice.qml" },
    { type: 61, name: "KKvDanteIODeviceGainView", file: "kvQml/Menu/KvDanteIODeviceGain.qml" },
    { type: 62, name: "KKvDanteIODeviceSettingsView", file: "kvQml/Menu/KvDanteIODeviceSettings.qml" },
    { type: 63, name: "KKvDanteIODeviceGPIOView", file: "kvQml/Menu/KvDanteIODeviceGPIO.qml" },
    { type: 64, name: "KKvDanteIODeviceNetworkView", file: "kvQml/Menu/KvDanteIODeviceNetwork.qml" },
    { type: 65, name: "KKvDanteIODeviceControllerView", file: "kvQml/Menu/KvDanteIODeviceController.qml" },
    { type: 66, name: "KKvDanteKeyboardView", file: "kvQml/Menu/KvDanteKeyboardView.qml" },
    { type: 67, name: "KKvMultiTrackRecorderView", file: "kvQml/Menu/KvMultiTrackRecorder.qml", recorder: true },
    { type: 68, name: "KKvMultiTrackMenuView", file: "kvQml/Menu/KvMultiTrackMenu.qml", recorder: true },
    { type: 69, name: "KKvMultiTrackModeSelectView", file: "kvQml/Menu/KvMultiTrackModeSelect.qml", recorder: true },
    { type: 70, name: "KKvMultiTrackBrowseView", file: "kvQml/Menu/KvMultiTrackBrowse.qml", recorder: true },
    { type: 71, name: "KAfvSettingView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 72, name: "KSetupSoloOscView", file: "Menu/MonitorSetup/SoloOsc/WvSoloOscView.qml" },
    { type: 73, name: "KMonitorOutputPortSelectView", file: "Menu/MonitorSetup/Monitor/WvMonitorOutputPortSelectView.qml" },
    { type: 74, name: "KTalkbackOutputPortSelectView", file: "Menu/MonitorSetup/Talkback/WvTalkbackOutputPortSelectView.qml" },
    { type: 75, name: "KSoloOutputPortSelectView", file: "Menu/MonitorSetup/SoloOsc/WvSoloOutputPortSelectView.qml" },
    { type: 76, name: "KTalkbackInputSelectView", file: "Menu/MonitorSetup/Talkback/WvTalkbackInputSelectView.qml" },
    { type: 77, name: "KAutoMixerView", file: "kvQml/Menu/AutoMixer/KvAutoMixerView.qml" },
    { type: 78, name: "KLockItemsSetupView", file: "Menu/LockSetup/WvLockItemsSetupView.qml" },
    { type: 79, name: "KAfvTriggerSourceSelectView", file: "ChEdit/WvChEditView.qml", chEdit: true },
    { type: 80, name: "KSetupReturnTalkbackView", file: "Menu/MonitorSetup/Talkback/WvReturnTalkbackView.qml" },
    { type: 81, name: "KLabelSetupView", file: "kvQml/Menu/LabelSetup/KvLabelSetupView.qml" },
    { type: 82, name: "KST2110SetupView", file: "Menu/ST2110Setup/WvST2110SetupView.qml" },
    { type: 83, name: "KST2110SessionView", file: "Menu/ST2110Setup/WvST2110SessionView.qml" },
    { type: 84, name: "KST2110SourceSettingView", file: "Menu/ST2110Setup/WvST2110SourceSettingView.qml" },
    { type: 85, name: "KUserDefConLibraryView", file: "kvQml/Menu/UserDefConLibrary/KvUserDefConLibraryView.qml" },
    { type: 86, name: "KUserDefConLibraryRecallSafeView", file: "kvQml/Menu/UserDefConLibrary/KvUserDefConLibraryRecallSafeView.qml" },
    { type: 87, name: "KUserKeyExtensionView", file: "kvQml/Menu/UserKeyExtension/KvUserKeyExtensionView.qml", height: 440 },
    { type: 88, name: "KUserKeyKeyboardView", file: "Menu/UserDefinedControls/KvUserKeyKeyboardView.qml" },
    { type: 89, name: "KPortToPortInputSourceSelectView", file: "kvQml/Menu/Routing/KvPortToPortInputSourceSelect.qml" },
    { type: 90, name: "KStatusOutGrpSetupView", file: "kvQml/Menu/StatusOutGrpSetup/KvStatusOutGrpSetupView.qml" }
];

var homeScreen = "WvHome.qml";
var chEditFrame = "ChEdit/WvChEditView.qml";
var dummyScreen = "WvDummy.qml";
var dummyView = 999;

var byType = {};
var byName = {};
for (var i = 0; i < entries.length; ++i) {
    byType[entries[i].type] = entries[i];
    byName[entries[i].name] = entries[i].type;
}

// The entry of a view type, or null when there is none.
function entry(viewType) {
    var e = byType[viewType];
    return e === undefined ? null : e;
}

// The number of a view type by its name (-1 when unknown).
function type(name) {
    var t = byName[name];
    return t === undefined ? -1 : t;
}

function height(viewType) {
    var e = entry(viewType);
    return (e && e.height) ? e.height : 480;
}
