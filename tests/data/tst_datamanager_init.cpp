// The model initialisation: object table, list contents for both consoles, the
// first reads and their batches, and the end of the initialisation.
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "debuglines.h"
#include "qmlwarningguard.h"
#include "sentcapture.h"

#include "app/processobjects.h"
#include "app/zmaincallback.h"
#include "app/zsingleinstanceguard.h"
#include "data/wvdatamanager.h"
#include "library/wvlibrarycommon.h"
#include "library/wvlibraryuserdefcon.h"
#include "names/kvautomixer.h"
#include "names/kvnames.h"
#include "recorder/kvrecplay.h"
#include "settings/wvsystemerrorinformation.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/kvmeterreceiver.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"
#include "view/wvlockedpopupmanager.h"
#include "library/wvsettings.h"
#include "model/wvblock.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "names/kvfilesave.h"
#include "recorder/kvmultitrackrecorder.h"
#include "recorder/kvstoragemount.h"
#include "surface/wvmetermanager.h"
#include "settings/kvslotsetting.h"
#include "settings/wvtalkbacksetting.h"
#include "view/wvviewmanager.h"

namespace {
QList<int> chidsOf(WvBlock* block)
{
    QList<int> chids;
    for (int i = 0; i < WvBlock::kSlots; ++i)
        chids.append(block->module(i) ? block->module(i)->chid() : -1);
    return chids;
}

// The reads of the initialisation, in order, as "dddd:iiii".
QStringList expectedReads()
{
    const auto a = [](int did, int index) {
        return QStringLiteral("%1:%2").arg(did, 4, 16, QLatin1Char('0')).arg(index, 4, 16, QLatin1Char('0'));
    };
    QStringList reads{a(0xA003, 0), a(0xB270, 0), a(0xB271, 0x0300)};
    for (int chid = 768; chid <= 788; ++chid)
        reads.append(a(0xE1E1, chid));
    for (int chid = 1280; chid <= 1283; ++chid)
        reads.append(a(0xE1E1, chid));
    reads.append(a(0xF101, 0));
    for (int out = 0; out < 427; ++out) {
        reads.append(a(0xE2D3, out));
        reads.append(a(0xE2D4, out));
    }
    for (int i = 0; i < 44; ++i)
        reads.append(a(0xE2D6, i));
    return reads;
}

// A method of the same name as signature but another parameter list, if any.
QByteArray otherSignatureOfName(const QMetaObject* meta, const QByteArray& signature)
{
    const QByteArray name = signature.left(signature.indexOf('('));
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // A default argument adds a cloned overload; it is the same member.
        const bool clone = method.attributes() & QMetaMethod::Cloned;
        if (method.name() == name && method.methodSignature() != signature && !clone)
            return method.methodSignature();
    }
    return QByteArray();
}

int linesWith(const QStringList& lines, const QString& text)
{
    return int(std::count_if(lines.cbegin(), lines.cend(), [&text](const QString& l) { return l.contains(text); }));
}

int hookRuns = 0;
void countingHook()
{
    ++hookRuns;
}
} // namespace

class TstDataManagerInit : public QObject
{
    Q_OBJECT
    WvDataManager* m_model = nullptr;
    KvStorageMount* m_storageMount = nullptr;
    QStringList m_startLog;

private Q_SLOTS:
    // A 24-fader model, the first of this process, so the start log is its own;
    // a model change repeats the initialisation without logging again.
    void initTestCase()
    {
        m_storageMount = new KvStorageMount(this);
        g_storageMount = m_storageMount;
        DebugLines lines;
        m_model = new WvDataManager(3, nullptr);
        m_model->releaseModelObjects();
        m_model->init();
        m_startLog = lines.lines;
    }

    void cleanupTestCase()
    {
        delete m_model;
        g_storageMount = nullptr;
    }

    // Every row of the initialisation's wiring, by the signatures both ends must
    // have. A row whose ends both exist must be connected; a row with a missing
    // end is named once in the start log; an end that exists by name with
    // another signature is a fault (it would never connect).
    void initConnectionsAreLive_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QByteArray>("slot");
        const auto row = [](const char* sender, const char* signal, const char* receiver, const char* slot) {
            QTest::addRow("%s %s", sender, signal) << QString::fromLatin1(sender) << QByteArray(signal)
                                                   << QString::fromLatin1(receiver) << QByteArray(slot);
        };
        row("application", "newData(QByteArray&,WvNetApplication::eSID)", "manager",
            "data(QByteArray&,WvNetApplication::eSID)");
        row("application", "negativeResponse(WvNetApplication::eSID,WvNetApplication::eNRC)", "manager",
            "negative(WvNetApplication::eSID,WvNetApplication::eNRC)");
        row("application", "response(WvNetApplication::eSID,WvNetApplication::uDid)", "manager",
            "positive(WvNetApplication::eSID,WvNetApplication::uDid)");
        row("application", "routineControlRes(QByteArray&)", "manager", "resRC(QByteArray&)");
        row("application", "requestDownloadRes(QByteArray&)", "manager", "resRD(QByteArray&)");
        row("application", "requestUploadRes(QByteArray&)", "manager", "resRU(QByteArray&)");
        row("application", "transferDataRes(QByteArray&)", "manager", "resTD(QByteArray&)");
        row("application", "requestTransferExitRes(QByteArray&)", "manager", "resRTE(QByteArray&)");
        row("keyHandler", "encoderKeyEvent(int,char)", "manager", "handleEncoderKeyEvent(int,char)");
        row("keyHandler", "soloKeyEvent(int,char)", "manager", "handleSoloKeyEvent(int,char)");
        row("keyHandler", "selectKeyEvent(int,char)", "manager", "handleSelectKeyEvent(int,char)");
        row("keyHandler", "muteKeyEvent(int,char)", "manager", "handleMuteKeyEvent(int,char)");
        row("keyHandler", "miscKeyEvent(WvKeyHandler::eMiscKey,char)", "manager",
            "handleMiscKeyEvent(WvKeyHandler::eMiscKey,char)");
        row("keyHandler", "userKeyEvent(WvKeyHandler::eUserKey,char)", "manager",
            "handleUserKeyEvent(WvKeyHandler::eUserKey,char)");
        row("keyHandler", "layerKeyEvent(WvKeyHandler::eLayerKey,char)", "manager",
            "handleLayerKeyEvent(WvKeyHandler::eLayerKey,char)");
        row("keyHandler", "gpioInEvent(int,char,bool)", "manager", "handleGpioInEvent(int,char,bool)");
        row("keyHandler", "extKeyEvent(WvKeyHandler::eExtKey)", "manager", "handleExtKeyEvent(WvKeyHandler::eExtKey)");
        row("keyHandler", "lockedKeyPressed(WvKeyHandler::eKeyLockType)", "manager",
            "handleLockedKeyPressed(WvKeyHandler::eKeyLockType)");
        row("keyHandler", "userKeyLedStatusChanged(int,uchar)", "manager",
            "handleUserKeyLedStatusChanged(int,uchar)");
        row("recPlay", "playStatusChanged(int)", "manager", "onPlayStatusChanged()");
        row("recPlay", "playTrackChanged()", "manager", "onPlayTrackChanged()");
        row("recPlay", "isFileSkipPrevButtonPressedChanged()", "manager", "onFileSkipPrevButtonPressedChanged()");
        row("recPlay", "isFileSkipNextButtonPressedChanged()", "manager", "onFileSkipNextButtonPressedChanged()");
        row("recPlay", "working_ffChanged()", "manager", "onWorking_ffChanged()");
        row("recPlay", "working_rewChanged()", "manager", "onWorking_rewChanged()");
        row("multiTrackRecorder", "undoRedoStatusChanged()", "manager", "onMtrUndoRedoChanged()");
        row("multiTrackRecorder", "mtrModeChanged()", "manager", "onMtrUndoRedoChanged()");
        row("multiTrackRecorder", "virtualRoutingChanged()", "manager", "onMtrUndoRedoChanged()");
        row("fileSaveThread", "started()", "fileSave", "onStarted()");
        row("fileSaveThread", "finished()", "fileSave", "onFinished()");
        row("names", "savePortNamesData(QString,QString,QString,QByteArray)", "fileSave",
            "saveToFileAB(QString,QString,QString,QByteArray)");
        row("storageMount", "changeStateSD()", "manager", "onChangeStateSD()");
        row("libraryUserDefCon", "lastUndoRedoParameterChanged()", "manager",
            "onUserKeyLibraryRecallUndoRedoChanged()");
        row("libraryUserDefCon", "undoOrRedoChanged()", "manager", "onUserKeyLibraryRecallUndoRedoChanged()");
        row("manager", "bussFixedChanged(QList<bool>)", "meterReceiver", "setMixMode(QList<bool>)");
        row("settings", "recallUndoRedoChanged(int)", "manager", "onRecallUndoRedoChanged(int)");
        row("faderHandler", "faderPosChanged(QList<WvFaderHandler::FaderInfo>)", "manager",
            "faderPosChanged(QList<WvFaderHandler::FaderInfo>)");
        row("userDefinedControls", "userKeyChanged(int)", "manager", "onUserKeyChanged(int)");
        row("systemErrorInformation", "errorCountsChanged()", "manager", "onErrorCountsChanged()");
        row("lockedPopupManager", "showPopupRequest(WvLockedPopupManager::eLockType)", "manager",
            "showLockedPopup(WvLockedPopupManager::eLockType)");
        row("viewManager", "viewChanged(int,int,int)", "manager", "handleViewChanged(int,int,int)");
        row("keyHandler", "encoderEvent(int,bool,int)", "viewManager", "handleEncoderEvent(int,bool,int)");
        row("keyHandler", "encoderEvent(int,bool,int)", "manager", "handleEncoderEvent(int,bool,int)");
        row("manager", "afvMasterEnableChanged()", "manager", "updateUserKeyLedAFV()");
        row("autoMixer", "isTopPriorityOnChanged()", "manager", "updateUserKeyLedAutoMixer()");
        row("autoMixer", "isGroupPriorityOnChanged()", "manager", "updateUserKeyLedAutoMixer()");
        row("busyTimer", "timeout()", "manager", "clearIsWaitingOperation()");
    }

    void initConnectionsAreLive()
    {
        QFETCH(QString, sender);
        QFETCH(QByteArray, signal);
        QFETCH(QString, receiver);
        QFETCH(QByteArray, slot);
        QVERIFY(m_model);
        QHash<QString, QObject*> objects;
        objects.insert(QStringLiteral("manager"), m_model);
        objects.insert(QStringLiteral("application"), &m_model->application());
        objects.insert(QStringLiteral("keyHandler"), m_model->keyHandler());
        objects.insert(QStringLiteral("recPlay"), m_model->recPlayObject());
        objects.insert(QStringLiteral("multiTrackRecorder"), m_model->multiTrackRecorderObject());
        objects.insert(QStringLiteral("fileSaveThread"), m_model->fileSaveThread());
        objects.insert(QStringLiteral("fileSave"), m_model->fileSave());
        objects.insert(QStringLiteral("names"), m_model->names());
        objects.insert(QStringLiteral("storageMount"), m_storageMount);
        objects.insert(QStringLiteral("libraryUserDefCon"), m_model->libraryUserDefConObject());
        objects.insert(QStringLiteral("meterReceiver"), m_model->meterReceiver());
        objects.insert(QStringLiteral("settings"), m_model->settingsObject());
        objects.insert(QStringLiteral("faderHandler"), m_model->faderHandler());
        objects.insert(QStringLiteral("userDefinedControls"), m_model->userDefinedControls());
        objects.insert(QStringLiteral("systemErrorInformation"), m_model->systemErrorInformationObject());
        objects.insert(QStringLiteral("lockedPopupManager"), m_model->lockedPopupManager());
        objects.insert(QStringLiteral("viewManager"), m_model->viewManager());
        objects.insert(QStringLiteral("autoMixer"), m_model->autoMixerObject());
        objects.insert(QStringLiteral("busyTimer"), m_model->busyTimer());
        QObject* from = objects.value(sender);
        QObject* to = objects.value(receiver);
        QVERIFY2(from && to, "the initialisation creates both objects");

        const QMetaObject* fromMeta = from->metaObject();
        const QMetaObject* toMeta = to->metaObject();
        const QByteArray otherSignal = otherSignatureOfName(fromMeta, signal);
        QVERIFY2(otherSignal.isEmpty(), qPrintable("the signal is " + otherSignal + ", the row needs " + signal));
        const QByteArray otherSlot = otherSignatureOfName(toMeta, slot);
        QVERIFY2(otherSlot.isEmpty(), qPrintable("the slot is " + otherSlot + ", the row needs " + slot));

        const int signalIndex = fromMeta->indexOfSignal(signal.constData());
        const bool bothEnds = signalIndex >= 0 && toMeta->indexOfMethod(slot.constData()) >= 0;
        const QString pending = QStringLiteral("Connection not made yet: %1 %2 -> %3::%4")
                                    .arg(QLatin1String(fromMeta->className()), QLatin1String(signal),
                                         QLatin1String(toMeta->className()), QLatin1String(slot));
        if (bothEnds) {
            // Disconnecting with any slot matches member-function connections too.
            QVERIFY2(QObject::disconnect(from, fromMeta->method(signalIndex), to, QMetaMethod()),
                     "both ends exist but the initialisation leaves them apart");
            QCOMPARE(linesWith(m_startLog, pending), 0);
        } else {
            QCOMPARE(linesWith(m_startLog, pending), 1);
        }
    }

    void listSizesFollowTheModel_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("blocks");
        QTest::newRow("16-fader") << 2 << 15;
        QTest::newRow("24-fader") << 3 << 22;
    }

    void listSizesFollowTheModel()
    {
        QFETCH(int, screens);
        QFETCH(int, blocks);
        WvDataManager manager(screens, nullptr);

        QCOMPARE(manager.blocks().size(), blocks);
        QCOMPARE(manager.dcaSpillBlocks().size(), screens);
        QCOMPARE(manager.blockIndexes().size(), screens);
        QCOMPARE(manager.geqList().size(), 23);
        QCOMPARE(manager.dcaList().size(), 8);
        QCOMPARE(manager.dcaHierarchyList().size(), 8);
        QCOMPARE(manager.copyList().size(), 9);
        QCOMPARE(manager.customLayerAssignList().size(), 9);
        QCOMPARE(manager.slotList().size(), 2);
        QCOMPARE(manager.editModuleList().size(), 1);
        QCOMPARE(manager.layerKeyAssignList(), QList<int>({0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(manager.linkList(), QList<bool>(60, false));
        QCOMPARE(manager.bussFixedList(), QList<bool>(26, false));
        QCOMPARE(manager.sendTypeList(), QList<int>(26, 0));
        QCOMPARE(manager.sendsIndexesList().size(), 26);
        QCOMPARE(manager.sendsIndexesList().last(), 25);
        QCOMPARE(manager.ledArray().size(), 10);
        QCOMPARE(manager.remoteUserkeyLed().size(), 82);
        QCOMPARE(manager.remoteUserkeyColor().size(), 82);
        QCOMPARE(manager.appInternalUserkeyLed().size(), 82);
        QCOMPARE(manager.paramSysVersion(), 7);
        QCOMPARE(manager.meterParam(), 100);

        QList<bool> panLink(21, false);
        panLink.append(QList<bool>(4, true));
        QCOMPARE(manager.panLinkList(), panLink);

        const QList<int>& locations = manager.moduleLocationList();
        QCOMPARE(locations.size(), 68);
        QCOMPARE(locations.mid(0, 7), QList<int>({0, 2, 2, 1, 2, 2, 0}));

        // Router inputs 0-256 and the talkback microphone; nothing in between.
        QCOMPARE(manager.inputSources().size(), 258);
        QVERIFY(manager.inputSources().contains(445));
        QVERIFY(!manager.inputSources().contains(257));
        QCOMPARE(manager.inputSources().value(445)->routerIn(), 445);
    }

    void blocksStartOnPlaceholders()
    {
        WvDataManager manager(3, nullptr);
        for (WvBlock* block : manager.blocks())
            QCOMPARE(chidsOf(block), QList<int>(8, 0xFFFF));
        QCOMPARE(chidsOf(manager.dcaSpillBlocks().at(0)), QList<int>({30, 29, 28, 27, 26, 25, 24, 23}));
        QCOMPARE(chidsOf(manager.dcaSpillBlocks().at(1)), QList<int>({22, 21, 20, 19, 18, 17, 16, 15}));
        QCOMPARE(chidsOf(manager.dcaSpillBlocks().at(2)), QList<int>({14, 13, 12, 11, 10, 9, 8, 7}));
        QCOMPARE(manager.blockIndexes(), QList<int>({0, 1, 2}));
    }

    void objectsAreWiredAsTheirTableSays()
    {
        WvDataManager manager(2, nullptr);
        const QStringList copyClasses{"WvModuleOverviewCopy", "WvModuleInputCopy", "WvModuleSendPanCopy",
                                      "KvModuleDyn1Copy",     "KvModuleDyn2Copy",  "WvModuleEqCopy",
                                      "WvModuleFxCopy",       "WvModuleGeqCopy",   "WvModuleAfvCopy"};
        for (int i = 0; i < copyClasses.size(); ++i)
            QCOMPARE(QString::fromLatin1(manager.copyList().at(i)->metaObject()->className()), copyClasses.at(i));

        QCOMPARE(manager.libraryGateObject()->kind(), 4);
        QCOMPARE(manager.libraryGEQObject()->kind(), 5);
        QCOMPARE(manager.libraryCompObject()->kind(), 1);
        QCOMPARE(manager.libraryFxObject()->kind(), 2);
        QCOMPARE(manager.settingsObject()->snapshotList().size(), 128);
        QVERIFY(manager.settingsObject()->getSnapshot(127));
        QVERIFY(!manager.settingsObject()->getSnapshot(128));

        // Everything starts on "no source".
        WvInputSource* none = manager.inputSources().value(0);
        QCOMPARE(manager.talkBackObject()->inputSrc(), none);
        QCOMPARE(manager.talkBackObject()->tb2InputSrc(), none);
        QCOMPARE(manager.moduleByChid(5)->inputSrc(), static_cast<QObject*>(none));

        for (QObject* slot : manager.slotList())
            QCOMPARE(static_cast<KvSlotSetting*>(slot)->type(), KvSlotSetting::None);

        QVERIFY(manager.viewManager());
        QVERIFY(manager.fileSaveThread()->isRunning());
        QVERIFY(manager.busyTimer()->isSingleShot());
        QVERIFY(manager.faderModeTimer());
        // Objects the initialisation keeps without a parent.
        QVERIFY(!manager.multiTrackRecorderObject()->parent());
        QVERIFY(!manager.meterManager()->parent());
        QCOMPARE(manager.fileSave()->thread(), manager.fileSaveThread());
        QCOMPARE(manager.editModuleList().first(), static_cast<QObject*>(manager.moduleByChid(0)));

        manager.fileSaveThread()->quit();
        manager.fileSaveThread()->wait();
    }

    // The reads of a second run, in order, batched: none past 77 bytes or 16
    // requests, and a batch ends at every explicit flush.
    void firstReadsGoOutInOrderAndBatched()
    {
        WvDataManager manager(2, nullptr);
        SentCapture sent(&manager);
        manager.init();

        QCOMPARE(sent.reads(), expectedReads());
        QStringList batchEnds;
        int writesOfRtaSwitch = 0;
        for (const QByteArray& m : sent.messages) {
            const QString line = SentCapture::trace(m);
            if (line == QLatin1String("W a030:0000 00"))
                ++writesOfRtaSwitch;
            if (!line.startsWith(QLatin1String("R ")))
                continue;
            QVERIFY2(m.size() <= WvNetApplication::kReadBatchLimit, qPrintable(line));
            QVERIFY2((m.size() - 1) / 4 <= WvNetApplication::kReadsPerBatch, qPrintable(line));
            batchEnds.append(line.section(QLatin1Char(' '), -1));
        }
        QCOMPARE(writesOfRtaSwitch, 1);
        QVERIFY(batchEnds.contains(QStringLiteral("b270:0000")));
        QVERIFY(batchEnds.contains(QStringLiteral("b271:0300")));
        QVERIFY(batchEnds.contains(QStringLiteral("e1e1:0503")));
        QCOMPARE(batchEnds.last(), QStringLiteral("e2d6:002b"));

        manager.fileSaveThread()->quit();
        manager.fileSaveThread()->wait();
    }

    void secondRunWithoutTeardownAppends()
    {
        WvDataManager manager(2, nullptr);
        manager.init();
        QCOMPARE(manager.blocks().size(), 30);
        QCOMPARE(manager.geqList().size(), 46);
        QCOMPARE(manager.layerKeyAssignList().size(), 14);
        // The lists the LED mirrors keep never grow past one entry per key.
        QCOMPARE(manager.remoteUserkeyLed().size(), 82);
    }

    // The objects kept without a parent go with the data manager, also those a
    // second run without the teardown replaced; so does the single-editor lock.
    void destructionFreesWhatHasNoParent()
    {
        QPointer<WvMeterManager> firstMeters, meters;
        QPointer<KvMultiTrackRecorder> firstRecorder, recorder;
        {
            WvDataManager manager(2, nullptr);
            firstMeters = manager.meterManager();
            firstRecorder = manager.multiTrackRecorderObject();
            manager.init();
            QVERIFY(firstMeters.isNull());
            QVERIFY(firstRecorder.isNull());
            meters = manager.meterManager();
            recorder = manager.multiTrackRecorderObject();
            QVERIFY(meters);
            QVERIFY(recorder);
            QVERIFY(manager.notDoubleBoot());
        }
        QVERIFY(meters.isNull());
        QVERIFY(recorder.isNull());
        ZSingleInstanceGuard next;
        QCOMPARE(next.tryAcquire(), ZSingleInstanceGuard::KAcquired);
    }

    void endsWithParameterCompletedWithOrWithoutHook()
    {
        WvDataManager manager(2, nullptr);
        QSignalSpy completed(&manager, &WvDataManager::parameterCompleted);
        {
            DebugLines lines;
            manager.init();
            QCOMPARE(lines.count(QStringLiteral("ERROR : function is nullptr")), 1);
        }
        QCOMPARE(completed.count(), 1);

        ZMainCallback callback;
        callback.zeroStep = &countingHook;
        QPointer<ZMainCallback> previous = g_mainCallback;
        g_mainCallback = &callback;
        hookRuns = 0;
        manager.init();
        g_mainCallback = previous;
        QCOMPARE(hookRuns, 1);
        QCOMPARE(completed.count(), 2);
    }
};

AURIVOX_TEST_MAIN(TstDataManagerInit)
#include "tst_datamanager_init.moc"
