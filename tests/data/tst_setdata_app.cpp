// setData's application rows: connection results, snapshot list and requests,
// analyser, processing window, stage box, error history, information items,
// libraries, recorder and link values, and the DIDs of the range it leaves alone.
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "debuglines.h"
#include "sentcapture.h"
#include "setdatafixture.h"

#include "app/zatta.h"
#include "dante/kvexdantedevice.h"
#include "dante/kvexternaldante.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "library/wvlibrarycommon.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsettings.h"
#include "library/wvsnapshot.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvsystemerrorinformation.h"
#include "surface/wvhomescreenmeter.h"
#include "surface/wvmeterdata.h"
#include "surface/wvmetermanager.h"
#include "view/wvviewmanager.h"
#include "viewmodels/library/wvlibraryviewmodelbase.h"
#include "viewmodels/setup/kvfirmwareversions.h"

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A 40-byte history record: error, recovered flag, console index.
QByteArray historyRecord(int index, int error, bool recovered)
{
    QByteArray r = SetDataFeed::le32(quint32(index));
    r.append(char(recovered ? 1 : 0));
    r.append(char(0xEA)).append(char(0x07)).append(char(12)).append(char(17)).append(3, '\0');
    r.append(SetDataFeed::le32(0));
    r.append(SetDataFeed::le32(quint32(error)));
    r.append(SetDataFeed::le32(0)).append(SetDataFeed::le32(0));
    r.append(12, '\0');
    return r;
}

QByteArray snapshotRequest(int number, const QByteArray& name)
{
    return SetDataFeed::le32(quint32(number)) + SetDataFeed::padded(name, 16);
}
} // namespace

class TstSetDataApp : public QObject
{
    Q_OBJECT

    Zatta* zatta = nullptr;
    WvDataManager* manager = nullptr;
    WvSettings* settings = nullptr;

    template <typename T>
    T* object(QObject* o) const
    {
        return qobject_cast<T*>(o);
    }

private Q_SLOTS:
    void initTestCase()
    {
        zatta = new Zatta;
        manager = new WvDataManager(2, nullptr);
        settings = manager->settingsObject();
        QVERIFY(settings);
        settings->setSnapshotListSize(WvSettings::kSnapshotCount);
    }

    void cleanupTestCase()
    {
        manager->fileSaveThread()->quit();
        manager->fileSaveThread()->wait();
        delete manager;
        delete zatta;
    }

    void init() { manager->appSetInOperationFlag(false, QStringLiteral("test")); }

    // --------------------------------------------------------- results and status

    void protocolVersion_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<int>("messages");
        QTest::newRow("expected") << 2300 << QStringList{QStringLiteral("32 a0 03 00 00 fc 08 00 00")} << 0;
        QTest::newRow("other") << 2200 << QStringList() << 1;
    }

    void protocolVersion()
    {
        QFETCH(int, version);
        QFETCH(QStringList, written);
        QFETCH(int, messages);
        SentCapture sent(manager);
        SetDataFeed set(manager);
        QSignalSpy changed(zatta, &Zatta::hontaiProtocolVersionChanged);
        QSignalSpy shown(manager, &WvDataManager::sig_messageDisplay);
        for (int round = 0; round < 2; ++round)
            QVERIFY(set(0xA003, 0, version));
        QCOMPARE(zatta->hontaiProtocolVersion(), version);
        QCOMPARE(changed.size(), 2); // every time
        QStringList bytes;
        for (const QByteArray& m : sent.messages)
            bytes.append(QString::fromLatin1(m.toHex(' ')));
        QCOMPARE(bytes.mid(0, written.size()), written);
        QCOMPARE(bytes.size(), written.size() * 2);
        QCOMPARE(shown.size(), messages * 2);
        if (messages)
            QCOMPARE(shown.first().first().toString(),
                     QStringLiteral("protocol version mismatch.\n\nIt may not work properly."));
    }

    void resultOneOtherIndexChangesNothing()
    {
        SetDataFeed set(manager);
        QSignalSpy initialized(manager, &WvDataManager::initializedChanged);
        const bool initialising = manager->appInitializingScreen();
        QVERIFY(set(0xA001, 1, 0));
        QCOMPARE(initialized.size(), 0);
        QCOMPARE(manager->appInitializingScreen(), initialising);
    }

    // The end of the first synchronisation: the home strips skip their next
    // packets, and every meter (the master strip too) starts from silence.
    void resultOneResetsTheMeters()
    {
        SetDataFeed set(manager);
        WvMeterManager* meters = manager->meterManager();
        meters->homeStrip(8)->setLevels(-6, -6, 100);
        meters->channelMeter(74)->setLevel(-6, 100);
        meters->setOverLoadState(true);
        QVERIFY(set(0xA001, 0, 1));
        QCOMPARE(meters->skipHomePackets(), 3);
        QCOMPARE(meters->homeStrip(8)->meterL()->level(), -100.0);
        QCOMPARE(meters->channelMeter(74)->level(), -100.0);
        QVERIFY(!meters->overLoadState());
    }

    void stageBoxInitialValues()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xA006, 200, 0));
        QVERIFY(set(0xA007, 255, 0));
        QCOMPARE(manager->ql16Init1().at(200), 1);
        QCOMPARE(manager->ql16Init2().at(255), 1);
        QVERIFY(set(0xA006, 300, 0)); // outside the 256 entries: nothing
    }

    void operationBusyClosesTheProcessingWindowFirst()
    {
        SetDataFeed set(manager);
        QSignalSpy closed(settings, &WvSettings::sig_completeCloseProcessing);
        QVERIFY(set(0xA00F, 0, int(0xA01C0000)));
        QCOMPARE(closed.size(), 1);
    }

    // ---------------------------------------------------------------- snapshots

    void busyRefusesTheConsolesSnapshotRequests_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("written");
        QTest::newRow("store") << 0xA01C << 0 << snapshotRequest(5, "Verse") << QStringLiteral("32 a0 0f 00 00 00 00 1c a0");
        QTest::newRow("recall") << 0xA01D << 5 << QByteArray() << QStringLiteral("32 a0 0f 00 00 00 00 1d a0");
        QTest::newRow("paste") << 0xA01E << 0 << QByteArray("\x05\0\0\0\x06\0\0\0Copy", 12)
                               << QStringLiteral("32 a0 0f 00 00 00 00 1e a0");
        QTest::newRow("delete") << 0xA01F << 5 << QByteArray() << QStringLiteral("32 a0 0f 00 00 00 00 1f a0");
        QTest::newRow("rename") << 0xA020 << 0 << snapshotRequest(5, "New") << QStringLiteral("32 a0 0f 00 00 00 00 20 a0");
        QTest::newRow("comment") << 0xA02B << 0 << snapshotRequest(5, "Note") << QStringLiteral("32 a0 0f 00 00 00 00 2b a0");
    }

    void busyRefusesTheConsolesSnapshotRequests()
    {
        QFETCH(int, did);
        QFETCH(int, value);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, written);
        WvSnapShot* entry = settings->getSnapshot(5);
        entry->set_name(QStringLiteral("Intro"));
        const int current = settings->currentSnapshotIndex();
        manager->appSetInOperationFlag(true, QStringLiteral("test"));
        SentCapture sent(manager);
        SetDataFeed set(manager);
        QVERIFY(set(did, 0, value, bytes));
        QCOMPARE(sent.messages.size(), 1);
        QCOMPARE(QString::fromLatin1(sent.messages.first().toHex(' ')), written);
        QCOMPARE(settings->currentSnapshotIndex(), current);
        QCOMPARE(entry->name(), QStringLiteral("Intro"));
    }

    void consoleSnapshotRequests()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xA01C, 0, 0, snapshotRequest(7, "Chorus")));
        // The store runs under the requested name; the entry takes it when the image is saved.
        QCOMPARE(settings->pendingStoreName(), QStringLiteral("Chorus"));
        QCOMPARE(settings->storeSnapshotIndex(), 7);
        QCOMPARE(settings->lastSnapshotIndex(), 7);
        QCOMPARE(settings->currentSnapshotIndex(), 7);

        QTRY_COMPARE(settings->procType(), 0); // a recall waits for the store
        QSignalSpy recall(manager, &WvDataManager::startRecallProcessing);
        QVERIFY(set(0xA01D, 0, 9));
        QCOMPARE(recall.size(), 1);
        QCOMPARE(settings->recallSnapshotIndex(), 9);
        QCOMPARE(settings->currentSnapshotIndex(), 9);
        QTRY_COMPARE(settings->procType(), 0); // the recall completes

        // The paste target becomes the current entry before the paste.
        QVERIFY(set(0xA01E, 0, 0, QByteArray("\x07\0\0\0\x0b\0\0\0Bridge", 14)));
        QCOMPARE(settings->currentSnapshotIndex(), 11);
        QCOMPARE(settings->getSnapshot(11)->name(), QStringLiteral("Bridge"));

        QVERIFY(set(0xA020, 0, 0, snapshotRequest(11, QByteArray("Outro\0\0", 7))));
        QCOMPARE(settings->getSnapshot(11)->name(), QStringLiteral("Outro"));

        QVERIFY(set(0xA01F, 0, 11));
        QVERIFY(settings->getSnapshot(11)->empty());
    }

    void snapshotNumberOutsideTheList_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("store") << 0xA01C << 0 << snapshotRequest(500, "X");
        QTest::newRow("store negative") << 0xA01C << 0 << snapshotRequest(quint32(-3), "X");
        QTest::newRow("recall") << 0xA01D << 4000 << QByteArray();
        QTest::newRow("delete") << 0xA01F << -2 << QByteArray();
        QTest::newRow("rename") << 0xA020 << 0 << snapshotRequest(200, "X");
        QTest::newRow("paste target") << 0xA01E << 0 << QByteArray("\x01\0\0\0\xc8\0\0\0X", 9);
    }

    void snapshotNumberOutsideTheList()
    {
        QFETCH(int, did);
        QFETCH(int, value);
        QFETCH(QByteArray, bytes);
        SentCapture sent(manager);
        SetDataFeed set(manager);
        QSignalSpy list(settings, &WvSettings::snapshotListChanged);
        QSignalSpy recall(manager, &WvDataManager::startRecallProcessing);
        const int current = settings->currentSnapshotIndex();
        QVERIFY(set(did, 0, value, bytes));
        QCOMPARE(settings->currentSnapshotIndex(), current);
        QCOMPARE(recall.size(), 0);
        QVERIFY(sent.messages.isEmpty());
    }

    void snapshotListItemAndEntryRows()
    {
        SetDataFeed set(manager);
        QByteArray item;
        item.append(char(1)).append(char(0)).append(char(3));
        item.append(SetDataFeed::padded("Scene", 16)).append(SetDataFeed::padded("Comment", 32));
        item.append(SetDataFeed::padded("Attr", 16));
        WvSnapShot* entry = settings->getSnapshot(20);
        QSignalSpy preset(entry, &WvSnapShot::presetChanged);
        QVERIFY(set(0xA026, 20, 0, item));
        QVERIFY(entry->lock());
        QVERIFY(!entry->empty());
        QVERIFY(entry->preset());
        QVERIFY(entry->future());
        QCOMPARE(entry->name(), QStringLiteral("Scene") + QString(11, QChar(0)));
        QVERIFY(set(0xA016, 20, 1)); // unchanged, announced again
        QCOMPARE(preset.size(), 2);
        QVERIFY(set(0xA011, 999, 0, "Far")); // no such entry
        QVERIFY(set(0xA011, 20, 0, SetDataFeed::padded("Verse", 16)));
        QCOMPARE(entry->name().left(5), QStringLiteral("Verse"));
    }

    void snapshotListSizeGrowsAndReadsOnline()
    {
        SetDataFeed set(manager);
        SentCapture sent(manager);
        QVERIFY(set(0xA010, 0, 130));
        QCOMPARE(settings->snapshotList().size(), 130);
        QCOMPARE(settings->snapshotPresetNum(), 2);
        QVERIFY(sent.reads().isEmpty()); // offline
        manager->link()->setOffline(false);
        QVERIFY(set(0xA010, 0, 130));
        manager->link()->setOffline(true);
        QCOMPARE(sent.reads().size(), 131); // the entries, then the undo/redo status
        QCOMPARE(sent.reads().first(), QStringLiteral("a026:0000"));
        QVERIFY(set(0xA010, 0, 0x7FFFFFFF)); // bounded
        QVERIFY(settings->snapshotList().size() <= WvSettings::kMaxSnapshots);
    }

    // ------------------------------------------- processing window and error history

    void processingWindowCloses_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }

    void processingWindowCloses()
    {
        QFETCH(bool, online);
        SetDataFeed set(manager);
        QSignalSpy closed(settings, &WvSettings::sig_completeCloseProcessing);
        QSignalSpy opened(settings, &WvSettings::sig_openProcessing);
        QVERIFY(set(0xA034, 0, 1));
        QVERIFY(manager->processingOpened());
        QCOMPARE(opened.size(), 1);
        SentCapture sent(manager);
        manager->link()->setOffline(!online);
        QVERIFY(set(0xA034, 0, 0));
        manager->link()->setOffline(true);
        QVERIFY(!manager->processingOpened());
        QCOMPARE(closed.size(), 1);
        if (!online) {
            QVERIFY(sent.messages.isEmpty());
            return;
        }
        QStringList expected;
        for (int key = 0; key < 82; ++key) {
            expected.append(QStringLiteral("e054:%1").arg(key, 4, 16, QChar('0')));
            expected.append(QStringLiteral("e05c:%1").arg(key, 4, 16, QChar('0')));
        }
        QCOMPARE(sent.reads(), expected);
        for (const QString& line : sent.traces()) {
            if (line.startsWith(QLatin1String("R ")))
                QVERIFY2(line.count(QLatin1Char(' ')) <= 16, qPrintable(line));
        }
        QCOMPARE(QString::fromLatin1(sent.messages.last().toHex(' ')), QStringLiteral("32 a0 40 00 00 ff ff ff ff"));
    }

    void errorHistoryRestartItemsAndEndMark()
    {
        auto* info = object<WvSystemErrorInformation>(manager->systemErrorInformationRef());
        auto* prefs = object<KvPreferencesSetting>(manager->preferencesRef());
        SetDataFeed set(manager);
        QVERIFY(set(0xA041, 1, 0, historyRecord(1, 41, false)));
        QVERIFY(set(0xA041, 0, 0, historyRecord(0, 12, true)));
        QVERIFY(set(0xA041, 2, 0, historyRecord(2, 14, false)));
        QVERIFY(set(0xA042, 0, 0));
        QCOMPARE(info->errorHistories().size(), 3);
        QCOMPARE(object<WvSystemErrorInformationItem>(info->errorHistories().first())->error, 12);
        QVERIFY(prefs->fanStatus());
        QVERIFY(prefs->systemStatus());
        QVERIFY(!prefs->cpuStatus()); // recovered
        QVERIFY(!prefs->dspStatus());

        SentCapture sent(manager);
        QSignalSpy closeAlert(info, &WvSystemErrorInformation::sig_requestCloseAlert);
        QVERIFY(set(0xA040, 0, 0));
        QCOMPARE(closeAlert.size(), 1);
        QVERIFY(info->errorHistories().isEmpty());
        QCOMPARE(sent.messages.size(), 1);
        QCOMPARE(QString::fromLatin1(sent.messages.first().toHex(' ')), QStringLiteral("32 a0 40 00 00 ff ff ff ff"));
        QVERIFY(set(0xA041, 0, 0)); // null bytes would be a zero record; the buffer has them
        QVERIFY(set(0xA040, 0, 0));
        QVERIFY(!manager->setData(SetDataFeed::exdid(0xA043, 0), 0, nullptr));
    }

    // ------------------------------------------------------------------ stage box

    void stageBoxGainEcho_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("gain");
        QTest::addColumn<quint32>("bankAddress");
        // value = [slot][channel][gain]; bankAddress 0: the bank must not change at
        // the address the packed bytes would otherwise give.
        QTest::newRow("device 200, not mounted") << 200 << 0xFF020A << 2 << 10 << 0xF41200C8u;
        QTest::newRow("mounted in slot 1") << 7 << 0x0103F6 << 3 << -10 << 0xF5130001u;
        QTest::newRow("device 300") << 300 << 0xFF020A << -1 << 0 << 0u;
        QTest::newRow("channel 0xF0") << 5 << 0x00F00A << -1 << 0 << 0u;
        QTest::newRow("slot 9") << 5 << 0x09020A << 2 << 10 << 0u;
    }

    void stageBoxGainEcho()
    {
        QFETCH(int, device);
        QFETCH(int, value);
        QFETCH(int, channel);
        QFETCH(int, gain);
        QFETCH(quint32, bankAddress);
        auto* external = object<KvExternalDante>(manager->externalDanteRef());
        QCOMPARE(external->exDanteDevice().size(), 260);
        QVERIFY(g_didbank);
        // The addresses the packed bytes would reach without the bounds.
        const QList<quint32> strays{0xF6000005u, 0xF5120009u, 0xF412012Cu};
        QList<qint32> before;
        for (quint32 a : strays) {
            qint32 v = 0;
            g_didbank->value(a, v);
            before.append(v);
        }
        QSignalSpy gains(external->device(qMin(device, 255)), &KvExDanteDevice::gainChanged);
        SetDataFeed set(manager);
        QVERIFY(set(0xA03E, device, value));
        if (channel < 0)
            QCOMPARE(gains.size(), 0);
        else
            QCOMPARE(external->device(device)->gain().at(channel), gain);
        if (bankAddress) {
            qint32 stored = 0;
            QVERIFY(g_didbank->value(bankAddress, stored));
            QCOMPARE(stored, gain);
        }
        for (int i = 0; i < strays.size(); ++i) {
            qint32 v = 0;
            g_didbank->value(strays.at(i), v);
            QCOMPARE(v, before.at(i));
        }
    }

    void takeControlAnswer()
    {
        auto* external = object<KvExternalDante>(manager->externalDanteRef());
        external->setIsLaterState(2, true);
        external->setNameOfDeviceRequestingPreampControl(2, QStringLiteral("FOH"));
        SetDataFeed set(manager);
        QVERIFY(set(0xA03F, 2, 0));
        QVERIFY(!external->isLaterState().at(2));
        QVERIFY(external->nameOfDeviceRequestingPreampControl().at(2).isEmpty());
        QVERIFY(set(0xA03F, 4, 0)); // slots 0-3 only
    }

    // ------------------------------------------------------ info items and libraries

    void informationItems()
    {
        auto* udc = object<WvLibraryUserDefCon>(manager->libraryUserDefConRef());
        SetDataFeed set(manager);
        QVERIFY(set(0xA04F, 12, 1));
        QCOMPARE(udc->lastUndoRedoParameter(), (QList<bool>{false, true, false}));
        QVERIFY(set(0xA04F, 10, 42));
        QCOMPARE(manager->availableMemoryPercent(), 42);
        QVERIFY(set(0xA04F, 14, 1)); // no such item
        QVERIFY(set(0xA04F, 0xFFFF, 1));
        QCOMPARE(udc->lastUndoRedoParameter(), (QList<bool>{false, true, false}));
    }

    void udcLastUndoRedoParameter_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<bool>>("flags");
        QTest::newRow("bits 8-15 unread") << 256 << QList<bool>{false, false, false};
        QTest::newRow("low byte") << 1 << QList<bool>{true, false, false};
        QTest::newRow("third byte") << 0x10000 << QList<bool>{false, true, true};
    }

    void udcLastUndoRedoParameter()
    {
        QFETCH(int, value);
        QFETCH(QList<bool>, flags);
        auto* udc = object<WvLibraryUserDefCon>(manager->libraryUserDefConRef());
        udc->setLastUndoRedoParameter({true, true, true});
        SetDataFeed set(manager);
        QVERIFY(set(0xA139, 0, value));
        QCOMPARE(udc->lastUndoRedoParameter(), flags);
    }

    void libraryRows()
    {
        auto* gate = object<WvLibraryCommon>(manager->libraryGateRef());
        SetDataFeed set(manager);
        QVERIFY(set(0xA064, 0, 4));
        QCOMPARE(gate->entries().size(), 4);
        QByteArray item;
        item.append(char(0)).append(char(0)).append(char(0)).append(SetDataFeed::padded("Kick", 16));
        item.append(QByteArray(48, '\0'));
        QVERIFY(set(0xA065, 2, 0, item));
        QCOMPARE(gate->entry(2)->name().left(4), QStringLiteral("Kick"));
        QVERIFY(set(0xA065, 9, 0, item)); // no such entry
        QVERIFY(set(0xA067, 0, 2));
        QCOMPARE(gate->undoOrRedo(), 1);
        QVERIFY(set(0xA068, 0, 0x12345));
        QCOMPARE(gate->undoRedoChannelId(), 0x2345);
        QVERIFY(set(0xA064, 0, 0x7FFFFFFF));
        QVERIFY(gate->entries().size() <= WvLibraryCommon::kMaxEntries);
    }

    void inputModulePreviewGoesToTheLibraryView()
    {
        auto* view = object<WvLibraryViewModelBase>(
            manager->viewManager()->getViewModel(WvViewManager::KLibraryModule_Input, 0));
        QVERIFY(view);
        view->setPreviewIndex(3);
        QByteArray riff(4000, 'r');
        SetDataFeed set(manager);
        QVERIFY(set(0xA0A6, 3, 0, riff));
        QCOMPARE(view->previewData().size(), 1882);
        QVERIFY(set(0xA0A6, 4, 0, QByteArray(10, 'x'))); // another entry: not shown
        QCOMPARE(view->previewData().size(), 1882);
    }

    // ------------------------------------------------------ versions and link rows

    void versionTextIsCut()
    {
        auto* versions = object<KvFirmwareVersions>(manager->firmwareVersionsRef());
        SetDataFeed set(manager);
        const QByteArray text(60, 'v');
        QVERIFY(set(0xA0F1, 4, 0, text));
        QCOMPARE(versions->versionText(4), QString(40, QLatin1Char('v')));
        QVERIFY(set(0xA0F1, 12, 0, "x")); // lines 0-11
        QCOMPARE(versions->versionText(11), QString());
    }

    void networkErrorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("timeout") << 5 << QStringLiteral("SocketTimeout");
        QTest::newRow("unknown") << -1 << QStringLiteral("UnknownSocket");
        QTest::newRow("refused") << 0 << QStringLiteral("ConnectionRefused");
        QTest::newRow("other") << 99 << QStringLiteral("Unkown code:99");
    }

    void networkErrorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QSignalSpy errors(manager, &WvDataManager::sig_appNetworkErrorCode);
        SetDataFeed set(manager);
        QVERIFY(set(0xAF01, 0, code));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(1).toString(), text);
    }

    void faderStartedBoundsItsIndex()
    {
        QSignalSpy changed(manager, &WvDataManager::faderStartedChanged);
        SetDataFeed set(manager);
        QVERIFY(set(0xAF08, 39, 1));
        QVERIFY(manager->faderStarted().at(39));
        QVERIFY(set(0xAF08, 39, 1));
        QCOMPARE(changed.size(), 2); // every time
        QVERIFY(set(0xAF08, 40, 1));
        QCOMPARE(changed.size(), 2);
    }

    // -------------------------------------------------------- null data for blocks

    void nullDataChangesNothing_data()
    {
        QTest::addColumn<int>("did");
        for (int did : {0xA011, 0xA012, 0xA013, 0xA01C, 0xA01E, 0xA020, 0xA021, 0xA022, 0xA026, 0xA02B,
                        0xA02D, 0xA033, 0xA041, 0xA044, 0xA051, 0xA055, 0xA056, 0xA0D4, 0xA0D5, 0xA0F1, 0xAF03})
            QTest::addRow("%04x", did) << did;
    }

    void nullDataChangesNothing()
    {
        QFETCH(int, did);
        SentCapture sent(manager);
        QSignalSpy shown(manager, &WvDataManager::sig_messageDisplay);
        QSignalSpy messages(manager, &WvDataManager::sig_appSnapshotMessage);
        SetDataFeed set(manager);
        QVERIFY(set.withoutData(did, 0, 0));
        QCOMPARE(shown.size(), 0);
        QCOMPARE(messages.size(), 0);
        QVERIFY(sent.messages.isEmpty());
    }
};

QTEST_MAIN(TstSetDataApp)
#include "tst_setdata_app.moc"
