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
#include "library/wvsettings.h"
#include "model/wvblock.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "names/kvfilesave.h"
#include "recorder/kvmultitrackrecorder.h"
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

int hookRuns = 0;
void countingHook()
{
    ++hookRuns;
}
} // namespace

class TstDataManagerInit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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
