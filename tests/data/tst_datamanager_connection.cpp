// Model change and disconnect, the requests of a connection start, the talkback
// reset, local echo and the flags, with the outbound messages caught before the link.
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <atomic>

#include "app/processobjects.h"
#include "app/zsingleinstanceguard.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "link/znetdatalink.h"
#include "names/kvfilesave.h"
#include "model/wvblock.h"
#include "qmlwarningguard.h"
#include "sim/consoleroutines.h"
#include "sim/zhardsim.h"

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

quint32 addressOf(const QByteArray& message)
{
    return qFromBigEndian<quint32>(message.constData() + 1);
}

constexpr quint32 address(WvDid::DID did, int index)
{
    return quint32(did) << 16 | quint32(index);
}
} // namespace

class TstDataManagerConnection : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    QList<QByteArray> sent;
    QMetaObject::Connection capture;

    void catchOutbound()
    {
        sent.clear();
        WvNetApplication* app = &manager->application();
        disconnect(app, &WvNetApplication::sendToMB0, manager->link(), &ZNetDataLink::postMB0);
        capture = connect(app, &WvNetApplication::sendToMB0, this, [this](const QByteArray& m) {
            sent.append(m);
        });
    }

    void releaseOutbound()
    {
        disconnect(capture);
        connect(&manager->application(), &WvNetApplication::sendToMB0, manager->link(), &ZNetDataLink::postMB0,
                Qt::DirectConnection);
    }

    QList<QByteArray> writesOf(WvDid::DID did) const
    {
        QList<QByteArray> writes;
        for (const QByteArray& m : sent) {
            if (m.size() >= 5 && quint8(m[0]) == 0x32 && addressOf(m) >> 16 == quint32(did))
                writes.append(m);
        }
        return writes;
    }

    // Every read address of the 0x25 batches, in order.
    QList<quint32> reads() const
    {
        QList<quint32> addresses;
        for (const QByteArray& m : sent) {
            if (quint8(m[0]) != 0x25)
                continue;
            for (int i = 1; i + 4 <= m.size(); i += 4)
                addresses.append(qFromBigEndian<quint32>(m.constData() + i));
        }
        return addresses;
    }

    int readsOf(WvDid::DID did) const
    {
        int n = 0;
        for (quint32 a : reads())
            n += a >> 16 == quint32(did);
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_hardsim = new ZHardSim(qApp);
        DebugLines quiet;
        manager = new WvDataManager(2, nullptr);
    }

    void cleanupTestCase()
    {
        DebugLines quiet;
        delete manager;
    }

    void twoModelChangesLeaveOneInitialisation()
    {
        DebugLines quiet;
        manager->ulx_changeModel(2, true, QString(), QString(), false);
        manager->ulx_changeModel(3, true, QString(), QString(), false);
        QCOMPARE(manager->numScreens(), 3);
        QCOMPARE(manager->blocks().size(), 22);
        QCOMPARE(manager->dcaSpillBlocks().size(), 3);
        QCOMPARE(manager->geqList().size(), 23);
        QCOMPARE(manager->dcaList().size(), 8);
        QCOMPARE(manager->dcaHierarchyList().size(), 8);
        QCOMPARE(manager->inputSources().size(), 258);
        QCOMPARE(manager->copyList().size(), 9);
        QCOMPARE(manager->blockIndexes().size(), 3);

        // The service layer reaches the data manager once.
        QSignalSpy strength(manager, &WvDataManager::radioStrengthChanged);
        QByteArray reply(24, '\0');
        Q_EMIT manager->application().newData(reply, WvNetApplication::eSID(0xAF));
        QCOMPARE(strength.size(), 1);
    }

    // A model change rebuilds the parameter bank once, for the new model: a value
    // written before is back at its default, the model type follows.
    void modelChangeRebuildsTheBankOnce_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<bool>("offline");
        QTest::newRow("16-fader offline") << 2 << true;
        QTest::newRow("24-fader offline") << 3 << true;
        QTest::newRow("24-fader online") << 3 << false;
    }
    void modelChangeRebuildsTheBankOnce()
    {
        QFETCH(int, screens);
        QFETCH(bool, offline);
        const quint32 gain = quint32(0xE1E0) << 16; // default 100
        QVERIFY(g_didbank && g_didbank->setValueAt(0xE1E0, 0, 5));
        DebugLines lines;
        manager->ulx_changeModel(screens, offline, QStringLiteral("127.0.0.1"), QString(), false);
        if (!offline) {
            manager->ulx_disconnect(false);
            manager->link()->setOffline(true);
        }
        QCOMPARE(lines.count(QStringLiteral("void KvDidBank::setNScreens(int)")), 1);
        qint32 value = -1;
        QVERIFY(g_didbank->value(quint32(0xF250) << 16, value));
        QCOMPARE(value, screens - 2);
        if (!offline) { // offline, the built-in data are loaded on top
            QVERIFY(g_didbank->value(gain, value));
            QCOMPARE(value, 100);
        }
    }

    void thePasswordNeverReachesALogLine()
    {
        DebugLines lines;
        manager->ulx_changeModel(2, false, QStringLiteral("127.0.0.1"), QStringLiteral("pw-Xy9!q"), false);
        manager->ulx_disconnect(false);
        manager->link()->setOffline(true);
        QVERIFY(lines.count(QStringLiteral("ulx_changeModel")) > 0);
        QCOMPARE(lines.count(QStringLiteral("pw-Xy9!q")), 0);
    }

    void versionRecords_data()
    {
        QTest::addColumn<int>("debugMode");
        QTest::addColumn<QByteArray>("timeout");
        QTest::newRow("debug mode 0") << 0 << hex("32 a0040000 00000000");
        QTest::newRow("debug mode 2") << 2 << hex("32 a0040000 01000000");
    }

    void versionRecords()
    {
        QFETCH(int, debugMode);
        QFETCH(QByteArray, timeout);
        DebugLines quiet;
        manager->setAppDebugMode(debugMode);
        catchOutbound();
        manager->exchangeVersionsAndRequestStatus();
        releaseOutbound();
        manager->setAppDebugMode(0);
        const QByteArray expected = hex("32 a0f20000 01000000 07000000 00000000") + QByteArray(28, '\0');
        const QByteArray client = hex("32 a0f30000 02000000 03000000 01000000 91070000") + QByteArray(24, '\0');
        QCOMPARE(writesOf(WvDid::KDID_AppExpectHostVersion), QList<QByteArray>{expected});
        QCOMPARE(writesOf(WvDid::KDID_AppClientVersion), QList<QByteArray>{client});
        QCOMPARE(writesOf(WvDid::KDID_AppChangeTcpTimeout), QList<QByteArray>{timeout});
        // Offline the processing state is not read; the device and DCA reads are.
        QCOMPARE(readsOf(WvDid::KDID_AppHontaiProcessingOpened), 0);
        QCOMPARE(readsOf(WvDid::KDID_ExDeviceLoginState), 256);
        QCOMPARE(readsOf(WvDid::KDID_MountedExDanteOutputAssign), 64);
        QCOMPARE(readsOf(WvDid::KDID_DcaAsgn08), 8);
        QCOMPARE(readsOf(WvDid::KDID_MuteGrpAsgn01), 8);
    }

    void talkbackResetWritesTargetsThenTheSwitch()
    {
        DebugLines quiet;
        catchOutbound();
        manager->resetTalkback();
        releaseOutbound();
        QList<QByteArray> tb;
        for (const QByteArray& m : std::as_const(sent)) {
            const quint32 did = addressOf(m) >> 16;
            if (quint8(m[0]) == 0x32 && (did == WvDid::KDID_TBTargetAsgn || did == WvDid::KDID_TBSw))
                tb.append(m);
        }
        QCOMPARE(tb.size(), 42);
        QList<int> targets;
        for (int i = 0; i < 41; ++i) {
            QCOMPARE(addressOf(tb.at(i)) >> 16, quint32(WvDid::KDID_TBTargetAsgn));
            QCOMPARE(tb.at(i).mid(5), QByteArray(1, '\0'));
            targets.append(int(addressOf(tb.at(i)) & 0xFFFF));
        }
        QVERIFY(!targets.contains(1025));
        QCOMPARE(targets.first(), 768);
        QCOMPARE(targets.last(), 7984);
        QCOMPARE(tb.last(), hex("32 e3010000 00"));
    }

    void consoleStateReadsOffline()
    {
        DebugLines quiet;
        catchOutbound();
        manager->requestConsoleStateLists();
        releaseOutbound();
        QCOMPARE(readsOf(WvDid::KDID_PortName_IN), 447);
        QCOMPARE(readsOf(WvDid::KDID_PortName_OUT), 403);
        QCOMPARE(readsOf(WvDid::KDID_TBTargetAsgn), 41);
        QCOMPARE(readsOf(WvDid::KDID_AppInfoScreenItemValue), 0);
        QCOMPARE(writesOf(WvDid::KDID_AppNumErrorHistories), QList<QByteArray>{hex("32 a0400000 ffffffff")});
        QCOMPARE(reads().last(), address(WvDid::KDID_AppInOperation, 0));
    }

    void localEchoSendsTheWrite()
    {
        DebugLines quiet;
        catchOutbound();
        manager->updateByte(WvDid::KDID_KeyEncoder, 3, 1);
        const QList<QByteArray> afterByte = sent;
        sent.clear();
        manager->updateEncoderVal(5, -2);
        releaseOutbound();
        QCOMPARE(afterByte.count(hex("32 e0040003 01")), 1);
        QVERIFY(writesOf(WvDid::KDID_EncoderVal).isEmpty());
    }

    void flagsAndSmallCommands()
    {
        QSignalSpy initialising(manager, &WvDataManager::appInitializingScreenChanged);
        manager->setAppInitializingScreen(true);
        manager->setAppInitializingScreen(true);
        QCOMPARE(initialising.size(), 2);
        QVERIFY(WvDataManager::initializingScreen);
        manager->setAppInitializingScreen(false);
        QVERIFY(!WvDataManager::initializingScreen);

        QSignalSpy rebuild(manager, &WvDataManager::appRebuildLayerChanged);
        manager->setAppRebuildLayer(true);
        QVERIFY(WvBlock::layerRebuilding);
        manager->setAppRebuildLayer(false);
        QCOMPARE(rebuild.size(), 2);

        QSignalSpy strength(manager, &WvDataManager::radioStrengthChanged);
        manager->setRadioStrength(manager->radioStrength());
        QCOMPARE(strength.size(), 1);

        QSignalSpy debug(manager, &WvDataManager::appDebugModeChanged);
        manager->setAppDebugMode(0);
        QCOMPARE(debug.size(), 0);

        manager->setAfvEmulation(41, true);
        manager->setAfvEmulation(-1, true);
        manager->setAfvEmulation(3, false);
        QCOMPARE(manager->afvEmulationCount().at(3), 0);
        manager->setAfvEmulation(3, true);
        manager->setAfvEmulation(3, true);
        manager->setAfvEmulation(3, false);
        QCOMPARE(manager->afvEmulationCount().at(3), 1);
        QCOMPARE(manager->afvEmulationCount().count(0), 40);

        QCOMPARE(manager->getChContrastDelta(true, -3), -12);
        QCOMPARE(manager->getChContrastDelta(false, -3), -3);

        DebugLines quiet;
        catchOutbound();
        manager->closeAlertPopup();
        releaseOutbound();
        QCOMPARE(writesOf(WvDid::KDID_AppCloseAlertPopup), QList<QByteArray>{hex("32 a00e0000 ffffffff")});
    }

    // A slow name-file save holds neither the window nor the save itself: the model
    // change comes back within its bound and the save still completes afterwards.
    void modelChangeDoesNotWaitForASlowSave()
    {
        DebugLines quiet;
        manager->ulx_changeModel(2, true, QString(), QString(), false);
        KvFileSave* saver = manager->fileSave();
        QPointer<QThread> thread = manager->fileSaveThread();
        QVERIFY(saver && thread && thread->isRunning());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::atomic<bool> slowDone {false};
        QMetaObject::invokeMethod(saver, [&slowDone] {
            QThread::msleep(4500);
            slowDone = true;
        }, Qt::QueuedConnection);
        const QByteArray bytes(200000, 'n');
        QMetaObject::invokeMethod(saver, [saver, path = folder.path(), bytes] {
            saver->saveToFileAB(path, QStringLiteral("names.a"), QStringLiteral("names.b"), bytes);
        }, Qt::QueuedConnection);

        manager->releaseModelObjects();
        QVERIFY(!slowDone); // back while the slow save still runs
        QVERIFY(!manager->fileSaveThread());
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 20000); // finished, then deleted
        QVERIFY(slowDone);
        for (const char* name : {"names.a", "names.b"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            QCOMPARE(file.readAll(), bytes);
        }
        manager->ulx_changeModel(2, true, QString(), QString(), false);
        QVERIFY(manager->fileSaveThread() && manager->fileSaveThread()->isRunning());
    }

    // The offline start hands the simulator's AFV engine its channel table: a status
    // report after the start names channel id 3, not the zeroed table's id 0.
    void offlineStartInitialisesTheAfvEngine()
    {
        DebugLines quiet;
        manager->ulx_changeModel(2, true, QString(), QString(), false);
        QVERIFY(g_hardsim->isActive());
        QVERIFY(g_didbank->setValue(WvDid::KDID_AFVMasterEnable, 0, 1));
        QVERIFY(g_didbank->setValue(WvDid::KDID_AFVModuleTest, 3, 1));
        QVERIFY(g_didbank->setValue(WvDid::KDID_AFVModulestatus, 0, 0));
        AFV_SetModuleEnable_stab(3, true); // test switch on: straight to status 3
        QVERIFY(g_didbank->setValue(WvDid::KDID_AFVModulestatus, 3, 0));
        g_hardsim->runAfvCycle();
        qint32 v = -1;
        QVERIFY(g_didbank->value(address(WvDid::KDID_AFVModulestatus, 3), v));
        QCOMPARE(v, 3);
        QVERIFY(g_didbank->value(address(WvDid::KDID_AFVModulestatus, 0), v));
        QCOMPARE(v, 0);
        QVERIFY(g_didbank->setValue(WvDid::KDID_AFVMasterEnable, 0, 0));
        g_hardsim->runAfvCycle();
        manager->ulx_disconnect(false);
        QVERIFY(!g_hardsim->isActive());
    }

    void singleInstanceGuard()
    {
        DebugLines quiet;
        ZSingleInstanceGuard other;
        QVERIFY(manager->notDoubleBoot());
        QVERIFY(manager->notDoubleBoot()); // this process holds it already
        QCOMPARE(other.tryAcquire(), ZSingleInstanceGuard::KHeldElsewhere);
        manager->releaseDoubleBoot();
        QCOMPARE(other.tryAcquire(), ZSingleInstanceGuard::KAcquired);
        QVERIFY(!manager->notDoubleBoot());
        other.release();
        QVERIFY(manager->notDoubleBoot());
        manager->ulx_disconnect(false);
        QCOMPARE(other.tryAcquire(), ZSingleInstanceGuard::KAcquired);
        other.release();
    }

    // A lock file that cannot be made at all is no sign of a second editor: the
    // start goes on, and the message names the real cause and the folder.
    void lockFileThatCannotBeMade()
    {
        DebugLines quiet;
        const QString path = ZSingleInstanceGuard().lockFilePath();
        QVERIFY(!path.isEmpty());
        QVERIFY(!QFileInfo::exists(path) || QFile::remove(path));
        QVERIFY(QDir().mkpath(path)); // a folder where the file belongs: it cannot be opened
        QSignalSpy shown(manager, &WvDataManager::sig_messageDisplay);
        const bool started = manager->notDoubleBoot();
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(started);
        QCOMPARE(shown.size(), 1);
        const QString text = shown.first().first().toString();
        QVERIFY2(text.contains(QStringLiteral("lock file could not be created")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(QFileInfo(path).absolutePath())), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("already running")));

        // Another process holding it still refuses the start.
        ZSingleInstanceGuard other;
        QCOMPARE(other.tryAcquire(), ZSingleInstanceGuard::KAcquired);
        QVERIFY(!manager->notDoubleBoot());
        other.release();
        manager->releaseDoubleBoot();
    }
};

AURIVOX_TEST_MAIN(TstDataManagerConnection)
#include "tst_datamanager_connection.moc"
