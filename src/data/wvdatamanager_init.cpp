// Model initialisation: runs at the end of construction and on every model
// change (after the teardown). Creates every model object in a fixed order,
// wires them, fills the lists and queues the first reads.
#include "wvdatamanager.h"

#include <QDebug>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include "app/processobjects.h"
#include "app/zmaincallback.h"
#include "copy/kvmoduledyn1copy.h"
#include "copy/kvmoduledyn2copy.h"
#include "copy/wvmoduleafvcopy.h"
#include "copy/wvmoduleeqcopy.h"
#include "copy/wvmodulefxcopy.h"
#include "copy/wvmodulegeqcopy.h"
#include "copy/wvmoduleinputcopy.h"
#include "copy/wvmoduleoverviewcopy.h"
#include "copy/wvmodulesendpancopy.h"
#include "copy/wvsendoverviewcopy.h"
#include "dante/kvexternaldante.h"
#include "dante/kvinternaldante.h"
#include "did/wvdid.h"
#include "library/wvlibrarycommon.h"
#include "library/wvlibraryeq.h"
#include "library/wvlibrarymodulefxrtn.h"
#include "library/wvlibrarymoduleinput.h"
#include "library/wvlibrarymoduleoutput.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "model/wvblock.h"
#include "model/wvchannelname.h"
#include "model/wvcustomlayer.h"
#include "model/wvgeq.h"
#include "model/wvinputsource.h"
#include "model/wvlinks.h"
#include "model/wvmodule.h"
#include "model/wvmodulerecallsafe.h"
#include "model/wvresourcepool.h"
#include "model/wvrouter.h"
#include "model/wvselected.h"
#include "names/kvautomixer.h"
#include "names/kvcustomlayername.h"
#include "names/kvfilesave.h"
#include "names/kvfxparams.h"
#include "names/kvlayersetup.h"
#include "did/wvdataset.h"
#include "names/kvnames.h"
#include "names/kvportname.h"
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
#include "surface/kvmeterreceiver.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "surface/wvmetermanager.h"
#include "data/wvdatamanager_rta.h"
#include "surface/wvrtadatamanager.h"
#include "sysdata/kvparseriff.h"
#include "view/wvlockedpopupmanager.h"
#include "view/wvviewmanager.h"
#include "viewmodels/setup/kvfirmwareversions.h"
#include "viewmodels/setup/kvfwupdate.h"
#include "did/didaddress.h"

namespace {
constexpr int kLedArraySize = 10;
constexpr int kBlocksPerScreen = 7;
constexpr int kGeqHolders = 23;
constexpr int kSends = 26;
constexpr int kLinkEntries = 60;
constexpr int kMixPanPairs = 21;
constexpr int kFxSendPans = 4;
constexpr int kModuleLocations = 68;
constexpr int kCustomLayers = 9;
constexpr int kLayerKeys = 7;
constexpr int kSnapshots = 128;
constexpr int kInputSourceTalkback = 445;
constexpr int kLastAnalogSource = 256;
constexpr int kSpillFirstChid = 30;
constexpr int kNoAssignChid = 0xFFFF;

using DidAddress::address;

} // namespace

void WvDataManager::init()
{
    // 1. Values and the LED lists (lists already long enough keep their contents).
    m_paramSysVersion = 7;
    m_heldRemoteUserKey = -1;
    while (m_led_array.size() < kLedArraySize)
        m_led_array.append(0);
    for (QList<int>* list : {&m_remoteUserkeyLed, &m_remoteUserkeyColor, &m_internalUserKeyLeds}) {
        while (list->size() < kRemoteUserKeyCount)
            list->append(0);
    }

    // 2. The service layer and the key decoder (both survive a model change, so
    // every connection is unique).
    connect(&m_application, &WvNetApplication::newData, this, &WvDataManager::data, Qt::UniqueConnection);
    connect(&m_application, &WvNetApplication::negativeResponse, this, &WvDataManager::negative,
            Qt::UniqueConnection);
    connect(&m_application, &WvNetApplication::response, this, &WvDataManager::positive, Qt::UniqueConnection);
    connect(&m_application, &WvNetApplication::routineControlRes, this, &WvDataManager::resRC,
            Qt::UniqueConnection);
    connect(&m_application, &WvNetApplication::requestDownloadRes, this, &WvDataManager::resRD,
            Qt::UniqueConnection);
    connect(&m_application, &WvNetApplication::requestUploadRes, this, &WvDataManager::resRU,
            Qt::UniqueConnection);
    connect(&m_application, &WvNetApplication::transferDataRes, this, &WvDataManager::resTD,
            Qt::UniqueConnection);
    connect(&m_application, &WvNetApplication::requestTransferExitRes, this, &WvDataManager::resRTE,
            Qt::UniqueConnection);
    connect(&m_application, &WvNetApplication::dscResponseReceived, this, &WvDataManager::relayDscResponse,
            Qt::UniqueConnection);
    if (!m_keyHandler) {
        m_keyHandler = new WvKeyHandler(this);
        WvKeyHandler::WindowGrabLayer grabs;
        grabs.folder = [] { return g_storageMount ? g_storageMount->usbMountPoint() : QString(); };
        m_keyHandler->setWindowGrabLayer(grabs);
    }
    // A new console has none of the encoder LEDs the previous one was sent.
    m_keyHandler->resetEncoderLeds();
    connect(m_keyHandler, &WvKeyHandler::lockedKeyPressed, this, &WvDataManager::handleLockedKeyPressed,
            Qt::UniqueConnection);

    // 3. Flags of the previous model.
    if (m_initialized) {
        m_initialized = false;
        Q_EMIT initializedChanged(false);
    }
    if (m_recalling) {
        m_recalling = false;
        Q_EMIT recallingChanged();
    }

    // 4. Links, names, router, option-card slots, settings and recorders.
    createSettingsAndRecorders();

    // 5. The name-file saver on its own thread (started last), and the names.
    m_fileSaveThread = new QThread();
    m_fileSave = new KvFileSave(this, nullptr);
    connect(m_fileSaveThread, &QThread::started, m_fileSave, &KvFileSave::onStarted);
    connect(m_fileSaveThread, &QThread::finished, m_fileSave, &KvFileSave::onFinished);
    m_fileSave->moveToThread(m_fileSaveThread);
    m_names = new KvNames(this);
    connect(m_names, &KvNames::savePortNamesData, m_fileSave, &KvFileSave::saveToFileAB, Qt::QueuedConnection);
    m_names->createModuleNames([this](int chid) {
        KvNames::ModuleTexts texts;
        WvModule* module = m_resourcePool->moduleByChid(chid);
        texts.module = module;
        texts.userName = [module] {
            WvDataSet* set = module ? module->dataSet() : nullptr;
            return set ? set->string(WvDid::KDID_ChName) : QString();
        };
        // Re-read on every module change (a recall announces every module):
        // the text is made again only when the link flags moved.
        texts.fixedName = [module, chid, flags = -1, text = QString()]() mutable {
            const bool linked = module && module->param(WvDid::KDID_Link) != 0;
            const bool withPrev = module && module->param(WvDid::KDID_LinkedWithPrev) != 0;
            const int now = int(linked) | int(withPrev) << 1;
            if (now != flags) {
                flags = now;
                text = WvModule::defaultName(chid, linked, withPrev);
            }
            return text;
        };
        texts.routerNo = [module] { return module ? module->routerIn() : 0; };
        return texts;
    });
    KvPortSources portSources;
    portSources.externalDante = m_externalDante;
    portSources.internalDante = m_internalDante;
    portSources.syncClock = m_syncClock;
    for (int i = 0; i < 2; ++i)
        portSources.slot[i] = qobject_cast<KvSlotSetting*>(m_slot.value(i));
    portSources.slotChNum = [this](bool input, int slot) { return slotChannelCountOf(input, slot); };
    m_names->followPortSources(portSources);

    // 6-9. Libraries, settings mirrors, meters and the snapshot manager.
    createLibrariesAndSettings();
    createMeterObjects();

    // 10-12. First reads, the layer keys and the router.
    requestFirstReads();
    for (int k = 0; k < kLayerKeys; ++k)
        m_layerKeyAssign.append(k);
    requestRouterReads();

    // 13-19. Input sources, port-to-port, blocks, sends pages, fader handler.
    createInputSourcesAndBlocks();

    // 20-26. GEQs, links and sends, module locations, DCAs, copies, custom layers.
    createListsAndControllers();

    // 27. User-defined controls, locked-key popups, errors.
    m_userDefinedControls = new WvUserDefinedControls(this);
    m_lockedPopupManager = new WvLockedPopupManager(this);
    m_systemErrorInformation = new WvSystemErrorInformation(
        m_syncClock, static_cast<KvSlotSetting*>(m_slot.at(0)), static_cast<KvSlotSetting*>(m_slot.at(1)), this);
    delete m_errorAlert; // a second run without the teardown replaces it
    m_errorAlert = new KvErrorAlert(this);
    connect(m_lockedPopupManager, &WvLockedPopupManager::showPopupRequest, this, &WvDataManager::showLockedPopup);

    // 28. The view manager, after every model its view models read.
    // A second run without the teardown must not leave the old view manager
    // listening to the key handler.
    delete m_viewManager;
    m_viewManager = nullptr;
    m_viewManager = new WvViewManager(this, this);
    connect(m_viewManager, &WvViewManager::viewChanged, this, &WvDataManager::handleViewChanged);
    connect(m_keyHandler, &WvKeyHandler::encoderEvent, m_viewManager, &WvViewManager::handleEncoderEvent);

    // 29. The sends-area order from the mix link pairs.
    rebuildSendsIndexes();

    // 30. Sends selection, effect texts and the user-key LED followers.
    m_sendsSelected = new WvSelected(this);
    m_kvFxParams = new KvFxParams(this);
    connectRequestSide();

    // 31. Every connection to the saver is made: start its thread.
    m_fileSaveThread->start(QThread::InheritPriority);

    // 32. Timers.
    m_busyTimer = new QTimer(this);
    m_busyTimer->setSingleShot(true);
    connect(m_busyTimer, &QTimer::timeout, this, &WvDataManager::clearIsWaitingOperation);
    m_faderModeTimer = new QTimer(this);

    // 33. What is left of the first reads.
    flushReadRequests();

    // 34. The shell publishes the new view manager.
    if (g_mainCallback && g_mainCallback->zeroStep)
        g_mainCallback->zeroStep();
    else
        qDebug() << "call_func_zero" << "ERROR : function is nullptr";

    // 35.
    Q_EMIT parameterCompleted();
}

void WvDataManager::createSettingsAndRecorders()
{
    m_linkTable = new WvLinks(this);
    m_channelName = new WvChannelName(this);
    createRouter();

    for (int i = 0; i < 2; ++i) {
        auto* slot = new KvSlotSetting(this);
        slot->setType(KvSlotSetting::None);
        m_slot.append(slot);
    }

    m_preferences = new KvPreferencesSetting(this);
    connect(m_preferences, &KvPreferencesSetting::dpRedundancyCheckChanged, this,
            &WvDataManager::onDpRedundancyCheckChanged);
    m_syncClock = new KvSyncClock(this);
    m_recPlay = new KvRecPlay(this, this);

    m_layerSetup = new KvLayerSetup(this);
    m_systemData = new KvSystemData(this);
    m_internalDante = new KvInternalDante(this);
    m_externalDante = new KvExternalDante(this, this);
    m_firmwareVersions = new KvFirmwareVersions(this);
    // Kept without a parent: a second run without the teardown replaces it.
    delete m_multiTrackRecorder;
    m_multiTrackRecorder = new KvMultiTrackRecorder(this, nullptr);

    m_fwupdate = new KvFwupdate(this);
    m_parseRiff = new KvParseRiff(this, this);
    m_customLayerName = new KvCustomLayerName(this);
    m_autoMixer = new KvAutoMixer(this);
    m_autoMixer->setWeightWriter([this](int chid, int weight) {
        sendInt8(address(WvDid::KDID_AutoMixerChWeight, chid), weight);
    });
    m_autoMixer->setLinkReader([this] { return m_linkList; });
}

void WvDataManager::createLibrariesAndSettings()
{
    m_libraryEq = new WvLibraryEq(this);
    m_libraryGate = new WvLibraryCommon(4, this);
    m_libraryGEQ = new WvLibraryCommon(5, this);
    m_libraryComp = new WvLibraryCommon(1, this);
    m_libraryFx = new WvLibraryCommon(2, this);
    m_libraryModule_Input = new WvLibraryModuleInput(this);
    m_libraryModule_Output = new WvLibraryModuleOutput(this);
    m_libraryModule_FxRtn = new WvLibraryModuleFxRtn(this);
    m_libraryUserDefCon = new WvLibraryUserDefCon(this);

    m_moduleRecallSafe = new WvModuleRecallSafe(this);
    m_st2110Setting = new WvST2110Setting(this);
    m_muteStatusOutGrpAsgn = new KvStatusOutGrpAssign(this);
    m_soloStatusOutGrpAsgn = new KvStatusOutGrpAssign(this);
    m_monitor = new WvMonitorSetting(this);
    m_solo = new WvSoloSetting(this);
    m_talkBack = new WvTalkBackSetting(this);
    m_oscillator = new WvOscillatorSetting(this);
    m_network = new WvNetworkSetting(this);
}

void WvDataManager::createMeterObjects()
{
    // 7. Meters and the analyser; the meter receiver writes into the analyser's block.
    delete m_meterManager; // no parent; see the recorder
    m_meterManager = new WvMeterManager(this, nullptr);
    m_meterParam = 100;
    if (!m_rta)
        m_rta = createRtaDataManager(this, nullptr);
    m_meterReceiver = new KvMeterReceiver(m_rta->receiver(), this);
    m_meterReceiver->setModuleLookup([this](int chid) { return moduleByChid(chid); });
    connect(this, &WvDataManager::bussFixedChanged, m_meterReceiver, &KvMeterReceiver::setMixMode);

    // 8. Metering and page defaults, without signals.
    m_meterPointCh = 0;
    m_meterPointSt = 0;
    m_meterPointFxRtn = 0;
    m_meterPointMixAux = 0;
    m_meterPointMixGroup = 0;
    m_meterPoint = 4;
    m_meterHeadroom = 5;
    m_meterHeadroomDisp = 4;
    m_delayUnit = 0;
    m_delayStatus = 1;
    m_dirOutPoint = 0;
    m_geqFaderCtrl = 0;
    m_meterScreenKeep = false;
    m_isLocked = true;

    // 9. The snapshot manager and its 128 empty entries.
    m_settings = new WvSettings(this);
    m_settings->setDataManager(this);
    m_settings->setSnapshotListSize(kSnapshots);
}

void WvDataManager::requestFirstReads()
{
    requestReadDid(address(WvDid::KDID_AppProtocolVersion, 0));
    sendUInt8(address(WvDid::KDID_AppRtaSw, 0), 0);
    requestLinkReads();
}

// Stereo links, fixed buses, pan links and the layer keys, in the batches the
// console expects.
void WvDataManager::requestLinkReads()
{
    requestReadDid(address(WvDid::KDID_BulkPacket_STLink_CHMix, 0));
    flushReadRequests();
    requestReadDid(address(WvDid::KDID_BulkPacket_BussFixed_MixFxSend, 0x0300));
    flushReadRequests();
    for (int chid = 768; chid <= 788; ++chid) // MIX 1-21
        requestReadDid(address(WvDid::KDID_PanLink, chid));
    for (int chid = 1280; chid <= 1283; ++chid) // FX sends 1-4
        requestReadDid(address(WvDid::KDID_PanLink, chid));
    flushReadRequests();
    requestReadDid(address(WvDid::KDID_LayerKeyAssign, 0));
}

void WvDataManager::requestRouterReads()
{
    for (int out = 0; out < WvRouter::kRouterOutCount; ++out) {
        requestReadDid(address(WvDid::KDID_RouterAsgn, out));
        requestReadDid(address(WvDid::KDID_RouterAsgnLock, out));
    }
    for (int i = 0; i < WvRouter::kInputBCount; ++i)
        requestReadDid(address(WvDid::KDID_InputRouter_B, i));
}

void WvDataManager::requestLinkAndRouting()
{
    requestLinkReads();
    requestRouterReads();
}

void WvDataManager::createInputSourcesAndBlocks()
{
    // 13. One source per router input 0-256 and the talkback microphone 445.
    auto addSource = [this](int n) {
        auto* source = new WvInputSource(this);
        QQmlEngine::setObjectOwnership(source, QQmlEngine::CppOwnership);
        source->assignRouterIn(n);
        m_inputSources.insert(n, source);
    };
    for (int n = 0; n <= kLastAnalogSource; ++n)
        addSource(n);
    addSource(kInputSourceTalkback);
    for (WvInputSource* source : std::as_const(m_inputSources))
        validateInstInput(source);

    // 14. Everything points at "no source" until the console reports its routing.
    WvInputSource* none = m_inputSources.value(0);
    m_resourcePool->setInputSrcAll(none);
    m_resourcePool->setInputSrcRAll(none);
    m_talkBack->setInputSrc(none);
    m_talkBack->setTb2InputSrc(none);

    // 15.
    m_portToPort = new KvPortToPort(this);

    // 16. Layer blocks, all slots on the no-assign module.
    QObject* noAssign = moduleByChid(kNoAssignChid);
    for (int k = 0; k <= m_numScreens * kBlocksPerScreen; ++k) {
        auto* block = new WvBlock(this);
        block->setBlock(QList<QObject*>(WvBlock::kSlots, noAssign));
        m_blocks.append(block);
    }

    // 17. DCA spill blocks: placeholders until a DCA is spilled.
    for (int m = 0; m < m_numScreens; ++m) {
        auto* block = new WvBlock(this);
        QList<QObject*> modules;
        for (int i = 0; i < WvBlock::kSlots; ++i)
            modules.append(moduleByChid(kSpillFirstChid - WvBlock::kSlots * m - i));
        block->setBlock(modules);
        m_dcaSpillBlocks.append(block);
    }

    // 18. Pages of the 4x sends view; the metering point is a placeholder until reported.
    for (int first : {0, 4, 8, 12, 16, 20, 22})
        m_sends4xIndex.append(first);
    m_selectedSends4xBlocksIndex = 0;
    m_meterPoint = uchar(QRandomGenerator::global()->bounded(5));

    // 19. Fader handler; the reads so far go out; one block index per screen.
    m_faderHandler = new WvFaderHandler(this);
    flushReadRequests();
    for (int screen = 0; screen < m_numScreens; ++screen)
        m_blockIndexes.append(screen);
}

void WvDataManager::createListsAndControllers()
{
    // 20.
    for (int i = 0; i < kGeqHolders; ++i)
        m_geq.append(new WvGEQ(this));

    // 21. Every mix unlinked; sends in their natural order; send pans of the FX
    // sends follow the channel pan.
    for (int i = 0; i < kLinkEntries; ++i)
        m_linkList.append(false);
    m_linkTable->updateAllList(m_linkList);
    for (int i = 0; i < kSends; ++i) {
        m_bussFixed.append(false);
        m_sendsIndexes.append(i);
        m_sendType.append(0);
    }
    for (int i = 0; i < kMixPanPairs + kFxSendPans; ++i)
        m_panLink.append(i >= kMixPanPairs);

    // 22. Send types from the fixed buses, bus names into the channel-name list.
    initSendTypes();
    setAllChannelNames();

    // 23. Placeholders until the console reports the module locations.
    for (int i = 0; i < kModuleLocations; ++i)
        m_moduleLocation.append(i % 3 != 0 ? 2 : (i % 2 != 0 ? 1 : 0));

    // 24. DCAs and their hierarchy objects; a spill follows every assignment change.
    createDcas();
    connect(this, &WvDataManager::dcaChanged, this, &WvDataManager::respillOnDcaChange, Qt::UniqueConnection);

    // 25. Copy controllers, in the order of WvModuleCopyBase::Type.
    m_copy.append(new WvModuleOverviewCopy(this, this));
    m_copy.append(new WvModuleInputCopy(this, this));
    m_copy.append(new WvModuleSendPanCopy(this, this));
    m_copy.append(new KvModuleDyn1Copy(this, this));
    m_copy.append(new KvModuleDyn2Copy(this, this));
    m_copy.append(new WvModuleEqCopy(this, this));
    m_copy.append(new WvModuleFxCopy(this, this));
    m_copy.append(new WvModuleGeqCopy(this, this));
    m_copy.append(new WvModuleAfvCopy(this, this));
    m_sendOverviewCopy = new WvSendOverviewCopy(this);

    // 26.
    for (int i = 0; i < kCustomLayers; ++i)
        m_customLayerAssign.append(new WvCustomLayer(this));
    m_editModule.append(moduleByChid(0));
}

// The request side's slots. Senders that survive a model change (the key
// handler, the storage media, the data manager itself) connect uniquely, so a
// second initialisation leaves each connection once; the others are new objects.
void WvDataManager::connectRequestSide()
{
    connect(m_keyHandler, &WvKeyHandler::userKeyLedStatusChanged, this,
            &WvDataManager::handleUserKeyLedStatusChanged, Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::encoderEvent, this, &WvDataManager::handleEncoderEvent,
            Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::encoderKeyEvent, this, &WvDataManager::handleEncoderKeyEvent,
            Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::soloKeyEvent, this, &WvDataManager::handleSoloKeyEvent,
            Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::selectKeyEvent, this, &WvDataManager::handleSelectKeyEvent,
            Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::muteKeyEvent, this, &WvDataManager::handleMuteKeyEvent,
            Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::miscKeyEvent, this, &WvDataManager::handleMiscKeyEvent,
            Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::userKeyEvent, this, &WvDataManager::handleUserKeyEvent,
            Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::layerKeyEvent, this, &WvDataManager::handleLayerKeyEvent,
            Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::gpioInEvent, this, &WvDataManager::handleGpioInEvent,
            Qt::UniqueConnection);
    connect(m_keyHandler, &WvKeyHandler::extKeyEvent, this, &WvDataManager::handleExtKeyEvent,
            Qt::UniqueConnection);
    connect(this, &WvDataManager::afvMasterEnableChanged, this, &WvDataManager::updateUserKeyLedAFV,
            Qt::UniqueConnection);
    if (g_storageMount)
        connect(g_storageMount.data(), &KvStorageMount::changeStateSD, this, &WvDataManager::onChangeStateSD,
                Qt::UniqueConnection);

    connect(m_recPlay, &KvRecPlay::playStatusChanged, this, &WvDataManager::onPlayStatusChanged);
    connect(m_recPlay, &KvRecPlay::playTrackChanged, this, &WvDataManager::onPlayTrackChanged);
    connect(m_recPlay, &KvRecPlay::isFileSkipPrevButtonPressedChanged, this,
            &WvDataManager::onFileSkipPrevButtonPressedChanged);
    connect(m_recPlay, &KvRecPlay::isFileSkipNextButtonPressedChanged, this,
            &WvDataManager::onFileSkipNextButtonPressedChanged);
    connect(m_recPlay, &KvRecPlay::working_ffChanged, this, &WvDataManager::onWorking_ffChanged);
    connect(m_recPlay, &KvRecPlay::working_rewChanged, this, &WvDataManager::onWorking_rewChanged);
    connect(m_multiTrackRecorder, &KvMultiTrackRecorder::undoRedoStatusChanged, this,
            &WvDataManager::onMtrUndoRedoChanged);
    connect(m_multiTrackRecorder, &KvMultiTrackRecorder::mtrModeChanged, this,
            &WvDataManager::onMtrUndoRedoChanged);
    connect(m_multiTrackRecorder, &KvMultiTrackRecorder::virtualRoutingChanged, this,
            &WvDataManager::onMtrUndoRedoChanged);
    connect(m_libraryUserDefCon, &WvLibraryUserDefCon::lastUndoRedoParameterChanged, this,
            &WvDataManager::onUserKeyLibraryRecallUndoRedoChanged);
    connect(m_libraryUserDefCon, &WvLibraryUserDefCon::undoOrRedoChanged, this,
            &WvDataManager::onUserKeyLibraryRecallUndoRedoChanged);
    connect(m_settings, &WvSettings::recallUndoRedoChanged, this, &WvDataManager::onRecallUndoRedoChanged);
    connect(m_faderHandler, &WvFaderHandler::faderPosChanged, this, &WvDataManager::faderPosChanged);
    connect(m_userDefinedControls, &WvUserDefinedControls::userKeyChanged, this, &WvDataManager::onUserKeyChanged);
    connect(m_systemErrorInformation, &WvSystemErrorInformation::errorCountsChanged, this,
            &WvDataManager::onErrorCountsChanged);
    connect(m_autoMixer, &KvAutoMixer::isTopPriorityOnChanged, this, &WvDataManager::updateUserKeyLedAutoMixer);
    connect(m_autoMixer, &KvAutoMixer::isGroupPriorityOnChanged, this, &WvDataManager::updateUserKeyLedAutoMixer);
}
