// The data manager's method table as the screens reach it through "manager":
// every signal, slot and invokable with its exact signature, and the behaviour
// of the members the table gives this side.
#include <cstdlib>
#include <new>

#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include "sentcapture.h"

#include "data/wvdatamanager.h"
#include "surface/wvfaderhandler.h"

namespace {
// One member per line: S(ignal), L (slot) or M (invokable method); the return
// type; the normalised signature. A default-argument overload has its own line.
const char kMethodTable[] = R"(
S void mon1LocationChanged()
S void mon2LocationChanged()
S void moduleLocationChanged()
S void sendsAreaModeChanged()
S void afvMasterEnableChanged()
S void isAssignedPortToAfvChanged()
S void initializedChanged(bool)
S void blocksChanged(QList<QObject*>)
S void layerKeyAssignChanged(QList<int>)
S void linkChanged(QList<bool>)
S void panLinkChanged(QList<bool>)
S void bussFixedChanged(QList<bool>)
S void sendsIndexesChanged(QList<int>)
S void geqFaderCtrlChanged(int)
S void dcaChanged(QList<QObject*>)
S void numScreensChanged(int)
S void editModuleChanged(QList<QObject*>)
S void layerIndexChanged(int)
S void blockIndexChanged(int)
S void blockIndexesChanged(QList<int>)
S void selectedSectionChanged(WvDataManager::SelectSection)
S void sends4xIndexChanged(QList<int>)
S void selectedSends4xBlocksIndexChanged(int)
S void delayUnitChanged(int)
S void delayStatusChanged(int)
S void dirOutPointChanged(int)
S void windowedChanged(bool)
S void selectedIndexIn4XViewChanged(int)
S void lockedLayerChanged(QList<int>)
S void meterPointChanged(uchar)
S void meterHeadroomChanged(int)
S void meterHeadroomDispChanged(int)
S void meterPointChChanged(int)
S void meterPointStChanged(int)
S void meterPointFxRtnChanged(int)
S void meterPointMixAuxChanged(int)
S void meterPointMixGroupChanged(int)
S void sendTypeChanged(QList<int>)
S void fullscreenModeChanged(bool)
S void meterScreenKeepChanged(bool)
S void muteModuleUpdateChanged(bool)
S void lockUpTouchedToggleChanged(bool)
S void keyLockChanged(QList<bool>)
S void linkTableChanged(QObject*)
S void channelNameChanged(QObject*)
S void selectedIndexAllChanged(int)
S void indicatorSelectedChanged(bool)
S void sends4xSelectedChanged(bool)
S void sendAllSelectedChanged(bool)
S void panSelectedChanged(bool)
S void sendsSelectedChanged(WvSelected*)
S void selectedHeightChanged(int)
S void verticalOffsetChanged(int)
S void showSendAllChanged(bool)
S void faderModeChanged()
S void isDcaSpillOverOnChanged()
S void dcaSpillOverChanged()
S void sendsOnFaderMixChanged(int)
S void disableOperationChanged()
S void recallingChanged()
S void dcaHierarchyChanged()
S void led_arrayChanged()
S void mainLRModuleChanged()
S void appOfflineChanged()
S void userKeyToggleChanged()
S void appInitializingScreenChanged()
S void appRebuildLayerChanged()
S void appReadResultHexChanged()
S void appViewType_by_noticeViewChanged()
S void appMeterEnableChanged()
S void radioStrengthChanged()
S void appDebugModeChanged()
S void slotCardNameArrayChanged()
S void isLockedChanged(bool)
S void supportedVersionChanged()
S void remoteUserkeyLedChanged()
S void remoteUserkeyColorChanged()
S void appInternalUserkeyLedChanged()
S void faderStartedChanged()
S void isWaitingOperationChanged()
S void rtosStatusChanged()
S void isFactoryResetChanged()
S void isSnapshotRecallingChanged()
S void availableMemoryPercentChanged()
S void isAurivoxDpChanged()
S void acVoltageErrorChanged()
S void dcVoltageErrorChanged()
S void customLayerAssignChanged(QList<QObject*>)
S void geqChanged(QList<QObject*>)
S void inputSrcStaticChanged()
S void completeStereoLink()
S void slotCardIdChanged(QList<int>)
S void fsChanged(int)
S void routineControlResponseReceived(char,ushort,char)
S void downloadResponseReceived(uint)
S void uploadResponseReceived(uint,uint)
S void transferDataResponseReceived(uchar,QByteArray&)
S void transferExitResponseReceived(QByteArray&)
S void dscResponseReceived(WvNetApplication::eSessionType)
S void cannotSetQlLineLevel(int,int)
S void clearErrorCannotSetQlLineLevel(int)
S void closeFaderStartLevelMode()
S void messagePopup(int,QString)
S void startRecallProcessing()
S void openSnapshotRecallConfirmationPopup()
S void openSnapshotStoreConfirmationPopup(int,QString)
S void openSnapshotRecallAnotherModelPopup(int)
S void offline_close_completed()
S void parameterCompleted()
S void setPropertyCompleted()
S void appCloseLargeFader()
S void sig_appNetworkErrorCode(int,QString)
S void sig_appSnapshotMessage(int,int,QString)
S void sig_appSnapshotCheckSnapshotModel(int)
S void sig_slotChanged()
S void sig_closeAlertPopup()
S void sig_snapshotComfirmDialog(int,QString)
S void sig_closeCreateNewTakePopup()
S void sig_messageDisplay(QString)
S void outOfMemory()
L void data(QByteArray&,WvNetApplication::eSID)
L void setInitialized(bool)
L void setLayerKeyAssign(int,int)
L void setLayerKeyAssignNoSignal(int,int)
L void setLink(QList<bool>)
L int setPanLink(int,bool)
L void setSendsIndexes(QList<int>)
L void setSends4xIndex(QList<int>)
L void setSendType(QList<int>)
L void setSelectedSection(WvDataManager::SelectSection)
L void setDca(QList<QObject*>)
L void setLockedLayer(QList<int>)
L void setBlockData()
L void setSelectedDcaIndex(int,int)
L void setMeterPoint(char)
L int setMeterHeadroom(char)
L void setMeterHeadroomDisp(char)
L void setMeterPointFromLevel(int)
L int setMeterPointCh(int)
L int setMeterPointSt(int)
L int setMeterPointFxRtn(int)
L int setMeterPointMixAux(int)
L int setMeterPointMixGroup(int)
L int setDelayUnit(int)
L int setDelayStatus(int)
L int setDirOutPoint(int)
L void setLayerIndex(int)
L void setBlockIndex(int)
L void setSelectedSends4xBlocksIndex(int)
L void setWindowed(bool)
L void setSelectedIndexIn4XView(int)
L void setMeterScreenKeep(bool)
L void setLockUpTouchedToggle(bool)
L void setLinkTable(QObject*)
L void setChannelName(QObject*)
L void setFullscreenMode(bool)
L void setMuteModuleUpdate(bool)
L void setSelectedIndexAll(int)
L void setIndicatorSelected(bool)
L void setSends4xSelected(bool)
L void setSendAllSelected(bool)
L void setPanSelected(bool)
L void setSendsSelected(WvSelected*)
L void setSelectedHeight(int)
L void setVerticalOffset(int)
L void setShowSendAll(bool)
L void setChEditMeterSel(int,ushort,uchar)
L int getChContrastDelta(bool,int)
L void slot_checkDid_timeout()
L void updateDispDataMeterPacket1FromDspApp(QByteArray*)
L void updateDispDataMeterPacket2FromDspApp(QByteArray*)
L void updateChEditMeterFromDspApp(QByteArray*)
L void updateAutoMixerMeterFromDspApp(QByteArray*)
L void negative(WvNetApplication::eSID,WvNetApplication::eNRC)
L void positive(WvNetApplication::eSID,WvNetApplication::uDid)
L void resRC(QByteArray&)
L void resRD(QByteArray&)
L void resRU(QByteArray&)
L void resTD(QByteArray&)
L void resRTE(QByteArray&)
L void saveCustomLayerAssign()
L int setBussMode(int,bool)
L int setBussModeNoSignal(int,bool)
L void setGeqFaderCtrl(int)
L int setFaderMode(WvFaderHandler::FaderMode)
L void setFaderLevelToZero(int)
L void setSendLevelToZero(int,int,bool)
L void setSendLevelToZero(int,int)
L void handleEncoderKeyEvent(int,char)
L void handleSoloKeyEvent(int,char)
L void handleSelectKeyEvent(int,char)
L void handleMuteKeyEvent(int,char)
L void handleMiscKeyEvent(WvKeyHandler::eMiscKey,char)
L void handleUserKeyEvent(WvKeyHandler::eUserKey,char)
L void handleLayerKeyEvent(WvKeyHandler::eLayerKey,char)
L void handleGpioInEvent(int,char,bool)
L void handleExtKeyEvent(WvKeyHandler::eExtKey)
L void handleLockedKeyPressed(WvKeyHandler::eKeyLockType)
L void handleEncoderEvent(int,bool,int)
L void showLockedPopup(WvLockedPopupManager::eLockType)
L void handleViewChanged(int,int,int)
L void setAllChannelNames()
L void faderPosChanged(QList<WvFaderHandler::FaderInfo>)
L void setChLContrast(int)
L void setChCContrast(int)
L void setChRContrast(int)
L bool reachLimitContrastGang(int)
L void setLcdBrightness(int)
L void setLcdBrightnessToZero()
L void setChBrightness(int)
L void setLedBrightness(int)
L void setLampBrightness(int)
L bool reachLimitBrightnessGang(int)
L bool reachLimitBrightnessLcdCh(int)
L void handleUserKeyLedStatusChanged(int,uchar)
L void updateUserKeyLedSendsOnFader()
L void updateUserKeyLedSnapshot()
L void updateUserKeyLedAutoMixer()
L void updateUserKeyLedAFV()
L void updateUserKeyLedAll()
L void handleUserDefinedControlsEventScreen()
L void updateDispDataMeterPacket1(QByteArray&)
L void updateDispDataMeterPacket2(QByteArray&)
L void updateDispDataMeterPacket3(QByteArray&)
L void updateChEditMeter(QByteArray&)
L void updateAutoMixerMeter(QByteArray&)
L void updateRtaDataFromDspApp(int,QList<double>,qlonglong)
L void handleSelectKeyPushEvent()
L void handleSelectKeyReleaseEvent()
L void setDcaSpillsPrivate()
L void updateStereoLink(ushort,bool)
L void onChangeStateSD()
L void onUserKeyChanged(int)
L void onRecallUndoRedoChanged(int)
L void onUserKeyLibraryRecallUndoRedoChanged()
L void onRecStatusChanged()
L void onPlayStatusChanged()
L void onPlayTrackChanged()
L void onFileSkipNextButtonPressedChanged()
L void onFileSkipPrevButtonPressedChanged()
L void onWorking_rewChanged()
L void onWorking_ffChanged()
L void onMtrUndoRedoChanged()
L void onErrorCountsChanged()
L void slot_dataFromTcp(int,QByteArray)
L void sendMultiPacketToRTOS(QByteArray&)
L void slot_readRequestDid(uint)
L void clearIsWaitingOperation()
L void setAvailableMemoryPercent(int)
M bool isEmpty(int)
M QObject* getModule(int)
M int chidFromModuleIndex(int)
M bool isHomePressed()
M void resetHomeForDisableOperation()
M void openLockSetupScreen()
M void updateByte(WvDid::DID,int,char)
M void updateEncoderVal(int,int)
M void setToDisableOperation()
M void ulx_mainBooted()
M void setAppInitializingScreen(bool)
M void setAppRebuildLayer(bool)
M void setAppMeterEnable(bool)
M void setRadioStrength(int)
M void setAppDebugMode(int)
M void informErrorHistoriesChangedToApp()
M void closeAlertPopup()
M void ulx_setLayerIndex(int)
M QObject* appFaderMode()
M int currentSendsIndex()
M void feedTestData(QString,int)
M int checkSnapshotModel()
M void ulx_changeModel(int,bool,QString,QString,bool)
M void ulx_disconnect(bool)
M bool notDoubleBoot()
M void releaseDoubleBoot()
M void receiveDid(uint,int)
M void uiTimer_100msec_tick(int)
M void ulx_resetHome()
M void quitGui()
M void updatePage(int,int)
M void updatePages(QList<int>)
M void sendDisplayUpdate()
M QString name(int)
M int setStereoLink(ushort,bool,bool)
M int setStereoLink(ushort,bool)
M int getRouterInFromChid(int)
M QString slotCardName(int)
M QString slotCardSubName(int)
M int slotInputChNum(int)
M int slotOutputChNum(int)
M bool isLinkedLFromChid(ushort)
M bool isLinkedRFromChid(ushort)
M WvInputSource* getInputSource(int)
M int getKeyStatus(int,int)
M bool availableToShowBussSelectWindow(int)
M void updateUserkeyLedHome4xSend()
M void setGpioToLow()
M void setInputAB(int,bool)
M void setDcaSpills(bool,ushort,bool)
M void setDcaSpills(bool,ushort)
M void loadedHome(int)
M void setToEnableOperation()
M QString storeSnapshot(int,QString)
M QString storeSnapshot(int)
M int recallSnapshot()
M void uiTimer_50msec_tick()
M void ulx_showMenu()
M void offline_close_request(bool)
M void hardsim(QString,int,int)
M void hardsim_fx(int,int,QString)
M void appSendsOnFaderStateTransition(int)
M void appFinishSendsOnFaderState()
M void setClipboard(QString)
M QString getClipboard()
M bool getCtrlState()
M void startCheckDidBank()
M void updateEncoderValJouGeButton(int,int)
M void updateEncoderValFineCtrl(int,int)
M void faderEmu(int,int)
M bool appCtrlkeyPressed()
M void sendDbgMsg(QString,QString,int)
M void setCustomLayerNameList(QString,QString,QString,QString,QString,QString,QString)
M void appSendSnapshotMessage(int,int,QString)
M void requestToTcpServer(int)
M void deleteReport(int)
M void deleteAllReport()
M void sendItemValue(int,int)
M void openAlertPopupToApp(int,int,int,int,int,int)
M void openSnapshotComfirmDialog(QString)
M int saveSystemSettings()
M void sendCloseCreateNewTakePopup()
M void debugEraseNextAck()
M void debugChangeToIdleMailboxMaster()
M void dumpDebugMessage()
M void debugQuitQml()
)";
} // namespace

// Freed blocks while armed, to see that a slot deletes the array it was given.
namespace {
bool g_trackFrees = false;
QList<const void*>* g_freed = nullptr;
} // namespace

// Paired with the delete below, so that both sides use malloc and free (a
// sanitizer's own operator new would not match a plain free).
void* operator new(std::size_t size)
{
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    if (g_trackFrees && g_freed && p) {
        g_trackFrees = false; // the append may allocate and free itself
        g_freed->append(p);
        g_trackFrees = true;
    }
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    ::operator delete(p);
}

class TstMethodTable : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

private Q_SLOTS:
    void initTestCase() { manager = new WvDataManager(2, nullptr); }

    void cleanupTestCase()
    {
        manager->fileSaveThread()->quit();
        manager->fileSaveThread()->wait();
        delete manager;
    }

    void everyMemberIsReachable_data()
    {
        QTest::addColumn<QChar>("kind");
        QTest::addColumn<QByteArray>("returnType");
        QTest::addColumn<QByteArray>("signature");
        int signals_ = 0, slots_ = 0, methods = 0;
        for (const QByteArray& line : QByteArray(kMethodTable).trimmed().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            QCOMPARE(parts.size(), 3);
            const QChar kind = QLatin1Char(parts.at(0).at(0));
            signals_ += kind == QLatin1Char('S');
            slots_ += kind == QLatin1Char('L');
            methods += kind == QLatin1Char('M');
            QTest::addRow("%s", parts.at(2).constData()) << kind << parts.at(1) << parts.at(2);
        }
        // The table's own count: the members the screens may call.
        QCOMPARE(signals_, 120);
        QCOMPARE(slots_, 129);
        QCOMPARE(methods, 86);
    }

    void everyMemberIsReachable()
    {
        QFETCH(QChar, kind);
        QFETCH(QByteArray, returnType);
        QFETCH(QByteArray, signature);
        const QMetaObject& meta = WvDataManager::staticMetaObject;
        const int index = meta.indexOfMethod(QMetaObject::normalizedSignature(signature.constData()).constData());
        QVERIFY2(index >= 0, "not in the meta-object");
        const QMetaMethod method = meta.method(index);
        const QMetaMethod::MethodType expected = kind == QLatin1Char('S')   ? QMetaMethod::Signal
                                                 : kind == QLatin1Char('L') ? QMetaMethod::Slot
                                                                            : QMetaMethod::Method;
        QCOMPARE(method.methodType(), expected);
        QCOMPARE(QByteArray(method.typeName()), returnType);
        QCOMPARE(method.access(), QMetaMethod::Public);
    }

    void layerKeyAssignSignalsAndReadsOnlyOnAChange()
    {
        const int held = manager->layerKeyAssign().at(2);
        QSignalSpy changed(manager, &WvDataManager::layerKeyAssignChanged);
        {
            SentCapture sent(manager);
            manager->setLayerKeyAssign(2, held);
            manager->flushReadRequests();
            QCOMPARE(changed.size(), 0);
            QCOMPARE(sent.reads().count(QStringLiteral("f101:0000")), 0);
        }
        {
            SentCapture sent(manager);
            manager->setLayerKeyAssign(2, held + 5);
            QCOMPARE(changed.size(), 1);
            QCOMPARE(changed.first().first().value<QList<int>>().at(2), held + 5);
            QCOMPARE(sent.reads(), QStringList{QStringLiteral("f101:0000")});
        }
        {
            SentCapture sent(manager);
            manager->setLayerKeyAssignNoSignal(2, held);
            manager->setLayerKeyAssign(99, 1);
            QCOMPARE(manager->layerKeyAssign().at(2), held);
            QCOMPARE(changed.size(), 1);
            QVERIFY(sent.messages.isEmpty());
        }
    }

    void rangedSettersReportRefusals_data()
    {
        QTest::addColumn<QByteArray>("setter");
        QTest::addColumn<int>("highest");
        QTest::newRow("delay unit") << QByteArray("setDelayUnit") << 2;
        QTest::newRow("delay status") << QByteArray("setDelayStatus") << 1;
        QTest::newRow("direct-out point") << QByteArray("setDirOutPoint") << 2;
    }

    void rangedSettersReportRefusals()
    {
        QFETCH(QByteArray, setter);
        QFETCH(int, highest);
        const QByteArray property = setter.mid(3, 1).toLower() + setter.mid(4);
        const int before = manager->property(property.constData()).toInt();
        int result = 0;
        QVERIFY(QMetaObject::invokeMethod(manager, setter.constData(), Q_RETURN_ARG(int, result), Q_ARG(int, highest + 1)));
        QCOMPARE(result, -1);
        QCOMPARE(manager->property(property.constData()).toInt(), before);
        const QMetaProperty meta = manager->metaObject()->property(manager->metaObject()->indexOfProperty(property));
        QSignalSpy changed(manager, meta.notifySignal());
        QVERIFY(QMetaObject::invokeMethod(manager, setter.constData(), Q_RETURN_ARG(int, result), Q_ARG(int, before)));
        QCOMPARE(result, 0);
        QCOMPARE(changed.size(), 0);
    }

    void muteModuleUpdateTogglesWhateverItIsGiven()
    {
        const bool before = manager->muteModuleUpdate();
        QSignalSpy changed(manager, &WvDataManager::muteModuleUpdateChanged);
        manager->setMuteModuleUpdate(true);
        manager->setMuteModuleUpdate(true);
        QCOMPARE(manager->muteModuleUpdate(), before);
        QCOMPARE(changed.size(), 2);
    }

    void layerIndexInvokableIsTheSlot()
    {
        manager->setLayerIndex(0);
        QSignalSpy changed(manager, &WvDataManager::layerIndexChanged);
        manager->ulx_setLayerIndex(2);
        QCOMPARE(manager->layerIndex(), 2);
        QCOMPARE(changed.size(), 1);
        manager->setLayerIndex(2);
        QCOMPARE(changed.size(), 1);
        manager->setLayerIndex(0);
    }

    void faderModeIsTheFaderHandler()
    {
        QObject* handler = nullptr;
        QVERIFY(QMetaObject::invokeMethod(manager, "appFaderMode", Q_RETURN_ARG(QObject*, handler)));
        QCOMPARE(handler, static_cast<QObject*>(manager->faderHandler()));
    }

    void currentSendsIndexFollowsTheSendsOrder_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("position");
        QTest::newRow("MIX 1") << 768 << 0;
        QTest::newRow("MIX 22") << 789 << 21;
        QTest::newRow("FX 1") << 512 << 22;
        QTest::newRow("FX 4") << 515 << 25;
        QTest::newRow("none") << 0xFFFF << -1;
        QTest::newRow("input channel") << 3 << -1;
    }

    void currentSendsIndexFollowsTheSendsOrder()
    {
        QFETCH(int, chid);
        QFETCH(int, position);
        manager->setSendsOnFaderMix(chid);
        QCOMPARE(manager->currentSendsIndex(), position);
        manager->setSendsOnFaderMix(0xFFFF);
    }

    // The sender hands the array over: the slot frees it once the handler is done;
    // a null pointer does nothing.
    void meterArraysFromTheDspAppAreDeleted_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("packet 1") << QByteArray("updateDispDataMeterPacket1FromDspApp");
        QTest::newRow("packet 2") << QByteArray("updateDispDataMeterPacket2FromDspApp");
        QTest::newRow("channel edit") << QByteArray("updateChEditMeterFromDspApp");
        QTest::newRow("automatic mixer") << QByteArray("updateAutoMixerMeterFromDspApp");
    }

    void meterArraysFromTheDspAppAreDeleted()
    {
        QFETCH(QByteArray, slot);
        QList<const void*> freed;
        auto* array = new QByteArray(64, '\0');
        g_freed = &freed;
        g_trackFrees = true;
        const bool called = QMetaObject::invokeMethod(manager, slot.constData(), Q_ARG(QByteArray*, array));
        g_trackFrees = false;
        g_freed = nullptr;
        QVERIFY(called);
        QVERIFY(freed.contains(array));
        QVERIFY(QMetaObject::invokeMethod(manager, slot.constData(), Q_ARG(QByteArray*, nullptr)));
    }
};

QTEST_MAIN(TstMethodTable)
#include "tst_methodtable.moc"
