// Module and router access, pan steps, encoder LEDs, status flags, the
// multi-record write, fader pages, the DCA spill and bus modes. Writes are
// compared as the offline simulator receives them: 70, length, service, DID
// big-endian, value little-endian.
#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QtTest>

#include "debuglines.h"

#include "app/processobjects.h"
#include "app/zatta.h"
#include "copy/wvmodulecopybase.h"
#include "copy/wvsendoverviewcopy.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvloadsetting.h"
#include "model/wvblock.h"
#include "model/wvgeq.h"
#include "model/wvmodule.h"
#include "names/kvdcahierarchy.h"
#include "sentcapture.h"
#include "settings/wvsolosetting.h"
#include "sim/zhardsim.h"
#include "surface/wvkeyhandler.h"

namespace {
QByteArray hex(const QString& text)
{
    return QByteArray::fromHex(text.toLatin1().replace(' ', ""));
}

// A mailbox message with the frame head the simulator's dispatcher receives.
QByteArray framed(const QByteArray& message)
{
    const int n = int(message.size());
    return QByteArray() + char(0x70) + char(n >> 8) + char(n) + message;
}

QStringList framedHex(const SentCapture& sent)
{
    QStringList out;
    for (const QByteArray& m : sent.messages)
        out.append(QString::fromLatin1(framed(m).toHex(' ').toUpper()));
    return out;
}

// The simulator's answers to one framed message.
QStringList simAnswers(const QByteArray& frame)
{
    while (g_hardsim->takeNextReply() > 0) {
        // answers to the manager's own start-up requests
    }
    g_hardsim->dispatcher(reinterpret_cast<const uchar*>(frame.constData()), int(frame.size()));
    QStringList out;
    while (g_hardsim->takeNextReply() > 0)
        out.append(QString::fromLatin1(g_hardsim->currentReply().toHex(' ').toUpper()));
    return out;
}

// Runs every call queued so far on this thread.
void drainQueuedCalls()
{
    bool done = false;
    QObject marker;
    QMetaObject::invokeMethod(&marker, [&done] { done = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(done, 2000);
}

WvModule* module(WvDataManager& data, int chid)
{
    return data.moduleByChid(chid);
}
} // namespace

class TstModuleAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!Zatta::instance())
            new Zatta(qApp);
        g_hardsim = new ZHardSim(qApp);
    }

    // ---- Module values, router and DCA access

    void routerInOfBusIds_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("routerIn");
        QTest::newRow("MIX 1") << 768 << 409;
        QTest::newRow("MIX 22") << 789 << 430;
        QTest::newRow("MAIN L") << 1024 << 431;
        QTest::newRow("MAIN R") << 1025 << 432;
        QTest::newRow("FX return") << 512 << 0;
        QTest::newRow("CH 1") << 0 << 0;
        QTest::newRow("past MIX 22") << 790 << 0;
    }

    void routerInOfBusIds()
    {
        QFETCH(int, chid);
        QFETCH(int, routerIn);
        WvDataManager data(2, nullptr);
        QCOMPARE(data.getRouterInFromChid(chid), routerIn);
    }

    void moduleValues()
    {
        WvDataManager data(2, nullptr);
        int value = -7;
        QCOMPARE(data.setModuleValue(768, 0x9005, 42), 0);
        auto* geq = qobject_cast<WvGEQ*>(data.geq().at(0));
        QCOMPARE(geq->geqCh().at(5), 42);
        QCOMPARE(data.getModuleValue(768, 0x9005, value), 0);
        QCOMPARE(value, 42);

        QCOMPARE(data.setModuleString(3, WvDid::KDID_ChName, QStringLiteral("Vox")), 0);
        QString text;
        QCOMPARE(data.getModuleString(3, WvDid::KDID_ChName, text), 0);
        QCOMPARE(text, QStringLiteral("Vox"));
        double real = 0;
        QCOMPARE(data.setModuleDoubleValue(3, 0x9100, 1.5), 0);
        QCOMPARE(data.getModuleDoubleValue(3, 0x9100, real), 0);
        QCOMPARE(real, 1.5);

        // An id without a module of its own: -1, and the stand-in keeps its values.
        const int before = module(data, 0xFFFF)->param(WvDid::KDID_FaderLvl);
        QCOMPARE(data.setModuleValue(5000, WvDid::KDID_FaderLvl, 3), -1);
        QCOMPARE(data.getModuleValue(5000, WvDid::KDID_FaderLvl, value), -1);
        QCOMPARE(module(data, 0xFFFF)->param(WvDid::KDID_FaderLvl), before);
        int routerIn = 0;
        QCOMPARE(data.getModuleRouterIn(5000, routerIn), -1);
    }

    void dcaValues()
    {
        WvDataManager data(2, nullptr);
        uchar out = 9;
        QCOMPARE(data.getDcaValue(0, 5, out), -1);
        QCOMPARE(data.getDcaValue(9, 5, out), -1);
        QCOMPARE(out, uchar(9));
        QCOMPARE(data.setDcaAssign(3, 5, true), 0);
        QCOMPARE(data.getDcaValue(3, 5, out), 0);
        QCOMPARE(out, uchar(1));
        QCOMPARE(data.getDcaValue(2, 5, out), 0);
        QCOMPARE(out, uchar(0));
    }

    void geqGains_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("result");
        QTest::newRow("MIX 1 band 1") << 768 << 0 << -180 << 0;
        QTest::newRow("MAIN band 31") << 1024 << 30 << 180 << 0;
        QTest::newRow("gain 181") << 768 << 0 << 181 << -1;
        QTest::newRow("gain -181") << 768 << 0 << -181 << -1;
        QTest::newRow("band 31") << 768 << 31 << 0 << -1;
        QTest::newRow("band -1") << 768 << -1 << 0 << -1;
        QTest::newRow("input channel") << 5 << 0 << 0 << -1;
        QTest::newRow("past MIX 22") << 790 << 0 << 0 << -1;
    }

    void geqGains()
    {
        QFETCH(int, chid);
        QFETCH(int, band);
        QFETCH(int, gain);
        QFETCH(int, result);
        WvDataManager data(2, nullptr);
        DebugLines lines;
        QCOMPARE(data.setGEqGain(chid, band, gain, true), result);
        if (result != 0) {
            QCOMPARE(lines.count(QStringLiteral("setGEqGain")), 1);
            return;
        }
        int out = 12345;
        QCOMPARE(data.getGEqGain(chid, band, out), 0);
        QCOMPARE(out, gain);
    }

    // ---- Writes

    void panSteps_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("passCentre");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("stops at the centre") << 0 << int(WvDid::KDID_PanBal) << 90 << 20 << false << 100
                                             << QStringList{QStringLiteral("70 00 06 32 E1 E0 00 00 64")};
        QTest::newRow("passes the centre") << 0 << int(WvDid::KDID_PanBal) << 90 << 20 << true << 110
                                           << QStringList{QStringLiteral("70 00 06 32 E1 E0 00 00 6E")};
        QTest::newRow("from the centre") << 0 << int(WvDid::KDID_PanBal) << 100 << 20 << false << 120
                                         << QStringList{QStringLiteral("70 00 06 32 E1 E0 00 00 78")};
        QTest::newRow("down, stops") << 4 << int(WvDid::KDID_PanBal) << 110 << -30 << false << 100
                                     << QStringList{QStringLiteral("70 00 06 32 E1 E0 00 04 64")};
        QTest::newRow("at the right end") << 0 << int(WvDid::KDID_PanBal) << 200 << 5 << true << 200 << QStringList{};
        QTest::newRow("limited at 0") << 0 << int(WvDid::KDID_PanBal) << 3 << -10 << true << 0
                                      << QStringList{QStringLiteral("70 00 06 32 E1 E0 00 00 00")};
        QTest::newRow("FX return to FX send") << 512 << int(WvDid::KDID_SendPanFX1) << 50 << 10 << true << 50
                                              << QStringList{};
    }

    void panSteps()
    {
        QFETCH(int, chid);
        QFETCH(int, did);
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(bool, passCentre);
        QFETCH(int, expected);
        QFETCH(QStringList, messages);
        WvDataManager data(2, nullptr);
        module(data, chid)->setParamQuiet(did, start);
        SentCapture sent(&data);
        QCOMPARE(data.stepPanValue(chid, did, delta, false, passCentre), 0);
        QCOMPARE(module(data, chid)->param(did), expected);
        QCOMPARE(framedHex(sent), messages);
        QCOMPARE(data.stepPanValue(5000, did, delta, false, passCentre), -1);
    }

    void zeroDbResets()
    {
        WvDataManager data(2, nullptr);
        SentCapture sent(&data);
        module(data, 0)->setParam(WvDid::KDID_SendLvl01 + 3, 816);
        data.setSendLevelToZero(0, 3);
        QVERIFY(sent.messages.isEmpty());
        module(data, 0)->setParam(WvDid::KDID_SendLvl01 + 3, 400);
        data.setSendLevelToZero(0, 3);
        QCOMPARE(module(data, 0)->param(WvDid::KDID_SendLvl01 + 3), 816);
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 09 32 E1 F3 00 00 30 03 00 00")});
        sent.messages.clear();
        module(data, 2)->setParam(WvDid::KDID_FaderLvl, 0);
        data.setFaderLevelToZero(2);
        QCOMPARE(module(data, 2)->param(WvDid::KDID_FaderLvl), 816);
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 09 32 E1 D1 00 02 30 03 00 00")});
    }

    void routerAssign_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("stereo") << 7
                                << QStringList{QStringLiteral("70 00 09 32 E2 D3 00 99 07 00 00 00"),
                                               QStringLiteral("70 00 09 32 E2 D3 00 9A 08 00 00 00")};
        QTest::newRow("no input") << 0
                                  << QStringList{QStringLiteral("70 00 09 32 E2 D3 00 99 00 00 00 00"),
                                                 QStringLiteral("70 00 09 32 E2 D3 00 9A 00 00 00 00")};
    }

    void routerAssign()
    {
        QFETCH(int, input);
        QFETCH(QStringList, messages);
        WvDataManager data(2, nullptr);
        SentCapture sent(&data);
        QCOMPARE(data.setRouterAssign(153, input, true), 0);
        QCOMPARE(framedHex(sent), messages);
        QCOMPARE(data.routerAssign(153), input);
        QCOMPARE(data.routerAssign(154), input == 0 ? 0 : input + 1);
        QCOMPARE(data.routerAssign(100000), -1);
        QVERIFY(simAnswers(framed(sent.messages.first())).contains(QStringLiteral("70 00 05 72 E2 D3 00 99")));
    }

    void encoderLeds()
    {
        WvDataManager data(2, nullptr);
        SentCapture sent(&data);
        const QList<QPair<int, int>> pairs{{1, 2}, {0, 3}, {2, 4}, {1, 5}, {4, 6}, {0, 7}, {1, 1}, {3, 0}};
        QCOMPARE(data.setEncoderLedBlock(1, pairs, false), 0);
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral(
                                      "70 00 15 32 E0 70 00 01 01 02 00 03 02 04 01 05 04 06 00 07 01 01 03 00")});
        QCOMPARE(data.keyHandler()->encoderLedColor(8 + 2), 4);
        sent.messages.clear();
        QCOMPARE(data.setEncoderLedBlock(1, pairs, false), 0);
        QVERIFY(sent.messages.isEmpty());
        QCOMPARE(data.setEncoderLedBlock(1, pairs, true), 0);
        QCOMPARE(sent.messages.size(), 1);

        // Refused: a screen the model lacks, a list not of 8, an encoder past 23.
        sent.messages.clear();
        QCOMPARE(data.setEncoderLedBlock(2, pairs, true), -1);
        QCOMPARE(data.setEncoderLedBlock(-1, pairs, true), -1);
        QCOMPARE(data.setEncoderLedBlock(0, pairs.mid(1), true), -1);
        QCOMPARE(data.setEncoderLed(24, 1, 1, true), -1);
        QCOMPARE(data.setEncoderLed(-1, 1, 1, true), -1);
        QVERIFY(sent.messages.isEmpty());

        // Single encoders: only what changed, colour before status; force sends both.
        QCOMPARE(data.setEncoderLed(3, 1, 2, false), 0);
        QCOMPARE(framedHex(sent), (QStringList{QStringLiteral("70 00 06 32 E0 5B 00 03 02"),
                                               QStringLiteral("70 00 06 32 E0 53 00 03 01")}));
        sent.messages.clear();
        QCOMPARE(data.setEncoderLed(3, 4, 2, false), 0);
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 06 32 E0 53 00 03 04")});
        sent.messages.clear();
        QCOMPARE(data.setEncoderLed(3, 4, 2, false), 0);
        QVERIFY(sent.messages.isEmpty());
        QCOMPARE(data.setEncoderLed(3, 4, 2, true), 0);
        QCOMPARE(framedHex(sent), (QStringList{QStringLiteral("70 00 06 32 E0 5B 00 03 02"),
                                               QStringLiteral("70 00 06 32 E0 53 00 03 04")}));
    }

    void moduleValuesToTheConsole()
    {
        WvDataManager data(2, nullptr);
        module(data, 4)->setParam(WvDid::KDID_FaderLvl, 500);
        module(data, 4)->setParam(WvDid::KDID_PanBal, 30);
        SentCapture sent(&data);
        QCOMPARE(data.sendModuleDidValues({WvDid::KDID_FaderLvl, 0xFFF0, WvDid::KDID_PanBal}, 4), 1);
        QCOMPARE(framedHex(sent), (QStringList{QStringLiteral("70 00 09 32 E1 D1 00 04 F4 01 00 00"),
                                               QStringLiteral("70 00 06 32 E1 E0 00 04 1E")}));
        QCOMPARE(data.sendModuleDidValues({WvDid::KDID_FaderLvl}, 5000), 0);

        // A name is not one integer: its processor writes it, padded to the DID's nine bytes.
        sent.messages.clear();
        module(data, 0)->setStringValue(WvDid::KDID_ChName, QStringLiteral("ABC"));
        QCOMPARE(data.sendModuleDidValues({WvDid::KDID_ChName}, 0), 1);
        QCOMPARE(framedHex(sent),
                 QStringList{QStringLiteral("70 00 0E 32 E2 F0 00 00 41 42 43 00 00 00 00 00 00")});
    }

    void copiesReset()
    {
        WvDataManager data(2, nullptr);
        QSignalSpy copyState(data.sendOverviewCopyObject(), &WvSendOverviewCopy::copyStateChanged);
        data.sendOverviewCopyObject()->setBusCopyState(4, 1, 772);
        data.resetAllCopies();
        QCOMPARE(data.sendOverviewCopyObject()->busCopyState(4, 772), 0);
        QCOMPARE(copyState.count(), 2);
        for (QObject* object : data.copyObjects()) {
            auto* copy = qobject_cast<WvModuleCopyBase*>(object);
            QVERIFY(copy);
            QCOMPARE(copy->state(), int(WvModuleCopyBase::KStateNone));
            QCOMPARE(copy->pastedChId(), 0xFFFF);
        }
    }

    // ---- Status flags

    void sendsOnFader()
    {
        WvDataManager data(2, nullptr);
        QCOMPARE(data.currentSendsIndex(), -1);
        SentCapture sent(&data);
        data.setSendsOnFaderMix(769);
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 07 32 E3 70 00 00 01 03")});
        QCOMPARE(data.currentSendsIndex(), 1);

        sent.messages.clear();
        data.setBussModeNoSignal(20, true);
        data.setBussModeNoSignal(21, true);
        data.setSendsOnFaderMix(788);
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 07 32 E3 70 00 00 00 02")});
        QCOMPARE(data.sendsOnFaderMix(), 512);
        QCOMPARE(data.currentSendsIndex(), 22);
        QCOMPARE(data.previousSendsOnFaderMix(), 769);

        // The bus already shown: nothing written, but it becomes the previous bus.
        sent.messages.clear();
        data.setSendsOnFaderMix(512);
        QVERIFY(sent.messages.isEmpty());
        QCOMPARE(data.previousSendsOnFaderMix(), 512);
        QCOMPARE(data.sendsChidAt(25), 515);
        QCOMPARE(data.sendsChidAt(26), -1);
        QCOMPARE(data.sendsIndexFromChid(1024), -1);
    }

    void keyStatus_data()
    {
        QTest::addColumn<uint>("record");   // key record the console reports, state 2
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("MAIN select by id") << 0xE0010400u << 0xE001 << 1024 << 2;
        QTest::newRow("entry numbers past 39 are ids") << 0xE0010400u << 0xE001 << 68 << -1;
        QTest::newRow("unknown id") << 0xE0010400u << 0xE001 << 2000 << -1;
        QTest::newRow("user key 82") << 0xE0050051u << 0xE005 << 82 << -1;
        QTest::newRow("user key 81") << 0xE0050051u << 0xE005 << 81 << 2;
        QTest::newRow("surface strip") << 0xE003F017u << 0xE003 << 0xF017 << 2;
        // The console's inputs arrive as one active-low bit field: bit 0 clear is input 0 active.
        QTest::newRow("GPIO 0") << 0xE0090000u << 0xE009 << 0 << 1;
        QTest::newRow("GPIO 1") << 0xE0090000u << 0xE009 << 1 << 0;
        QTest::newRow("GPIO 40") << 0xE0090000u << 0xE009 << 40 << -1;
        QTest::newRow("not a key table") << 0xE0080000u << 0xE008 << 0 << -1;
        QTest::newRow("negative index") << 0xE0040000u << 0xE004 << -1 << -1;
    }

    void keyStatus()
    {
        QFETCH(uint, record);
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(int, expected);
        WvDataManager data(2, nullptr);
        data.keyHandler()->updateStatus(record, 2);
        QCOMPARE(data.getKeyStatus(did, index), expected);
    }

    void lockedPopups()
    {
        QQmlApplicationEngine engine;
        engine.loadData(QByteArrayLiteral("import QtQuick\n"
                                          "Item { Item { objectName: \"wvmain\"; property var calls: []\n"
                                          "  function lockUpPopupTrigger(t) { calls.push(t) } } }"));
        QCOMPARE(engine.rootObjects().size(), 1);
        g_engine = &engine;
        WvDataManager data(3, nullptr);
        QObject* host = engine.rootObjects().first()->findChild<QObject*>(QStringLiteral("wvmain"));
        QVERIFY(host);
        data.handleLockedKeyPressed(WvKeyHandler::eKeyLockType(3));
        QCOMPARE(host->property("calls").toList().size(), 0);
        data.handleLockedKeyPressed(WvKeyHandler::KLockSolo);
        QCOMPARE(host->property("calls").toList(), (QVariantList{11, 11, 11}));
        g_engine = nullptr;

        // Without the host each try is reported.
        DebugLines lines;
        data.showLockedPopup(WvLockedPopupManager::eLockType(1));
        QCOMPARE(lines.count(QStringLiteral("mainview object can't be found")), 3);
    }

    void waitingOperation()
    {
        WvDataManager data(2, nullptr);
        SentCapture sent(&data);
        QSignalSpy changed(&data, &WvDataManager::isWaitingOperationChanged);
        data.startWaitingOperation(5000, true);
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 09 32 A0 08 00 00 88 13 00 00")});
        QVERIFY(data.isWaitingOperation());
        QCOMPARE(changed.count(), 1);
        // A shorter wait keeps the longer one running.
        data.startWaitingOperation(3000, false);
        QVERIFY(data.busyTimer()->remainingTime() > 3000);
        QCOMPARE(data.busyTimer()->interval(), 5000);
        QCOMPARE(sent.messages.size(), 1);
        QCOMPARE(changed.count(), 1);
        // Its expiry clears the flag.
        QMetaObject::invokeMethod(data.busyTimer(), "timeout", Qt::DirectConnection);
        QVERIFY(!data.isWaitingOperation());
        QCOMPARE(changed.count(), 2);
    }

    void memoryAndLock()
    {
        WvDataManager data(2, nullptr);
        QSignalSpy percent(&data, &WvDataManager::availableMemoryPercentChanged);
        QSignalSpy outOfMemory(&data, &WvDataManager::outOfMemory);
        data.setAvailableMemoryPercent(40);
        data.setAvailableMemoryPercent(40);
        QCOMPARE(percent.count(), 1);
        data.setAvailableMemoryPercent(5);
        QCOMPARE(outOfMemory.count(), 1);
        data.updateAvailableMemoryPercent(5);
        QCOMPARE(percent.count(), 3);
        QCOMPARE(outOfMemory.count(), 2);
        QSignalSpy locked(&data, &WvDataManager::isLockedChanged);
        data.setIsLocked(!data.isLocked());
        data.setIsLocked(data.isLocked());
        QCOMPARE(locked.count(), 1);
    }

    void internalMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("value");
        const QByteArray twenty("twenty bytes of text");
        QTest::newRow("20 bytes") << QString::fromLatin1(twenty) << twenty + QByteArray(492, '\0');
        // 1 + 300 two-byte characters: the character across byte 512 is left out.
        QString accents = QStringLiteral("a") + QString(300, QChar(0xE9));
        QTest::newRow("cut at a character") << accents << accents.toUtf8().left(511) + QByteArray(1, '\0');
        QTest::newRow("exactly 512") << QString(512, QLatin1Char('x')) << QByteArray(512, 'x');
    }

    void internalMessage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, value);
        WvDataManager data(2, nullptr);
        SentCapture sent(&data);
        data.sendInternalMessage(text);
        QCOMPARE(sent.messages.size(), 1);
        QCOMPARE(framed(sent.messages.first()), hex(QStringLiteral("70 02 05 32 AF 03 00 00")) + value);
    }

    void multiRecordWrite_data()
    {
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("errors");
        QTest::newRow("stops at an app request")
            << "E1 D1 00 00 30 03 00 00 A0 35 00 00 01"
            << QStringList{QStringLiteral("70 00 09 32 E1 D1 00 00 30 03 00 00")} << 0;
        QTest::newRow("two records") << "E1 D1 00 00 30 03 00 00 E1 E0 00 01 64"
                                     << QStringList{QStringLiteral("70 00 09 32 E1 D1 00 00 30 03 00 00"),
                                                    QStringLiteral("70 00 06 32 E1 E0 00 01 64")}
                                     << 0;
        QTest::newRow("cut short") << "E1 E0 00 01 64 E1 D1 00 00 30 03"
                                   << QStringList{QStringLiteral("70 00 06 32 E1 E0 00 01 64"),
                                                  QStringLiteral("70 00 07 32 E1 D1 00 00 30 03")}
                                   << 0;
        QTest::newRow("fewer than 4 bytes") << "E1 D1 00" << QStringList{} << 0;
        QTest::newRow("unknown DID") << "E1 E0 00 01 64 FF FE 00 00 01 E1 E0 00 02 64"
                                     << QStringList{QStringLiteral("70 00 06 32 E1 E0 00 01 64")} << 1;
    }

    void multiRecordWrite()
    {
        QFETCH(QString, buffer);
        QFETCH(QStringList, messages);
        QFETCH(int, errors);
        WvDataManager data(2, nullptr);
        SentCapture sent(&data);
        DebugLines lines;
        QByteArray bytes = hex(buffer);
        data.sendMultiPacketToRTOS(bytes);
        QCOMPARE(framedHex(sent), messages);
        QCOMPARE(lines.count(QStringLiteral("Error (invalid DID)")), errors);
    }

    void meterIntervalRecordLeaves()
    {
        WvDataManager data(2, nullptr);
        SentCapture sent(&data);
        const int size = g_loadsetting->dataSize(0xA2F00000u);
        QByteArray bytes = hex(QStringLiteral("A2 F0 00 00")) + QByteArray(size, '\x05');
        data.sendMultiPacketToRTOS(bytes);
        QCOMPARE(sent.messages.size(), 1);
        QVERIFY(sent.messages.first().startsWith(hex(QStringLiteral("32 A2 F0 00 00"))));
    }

    void keyInSourcesFollowALink()
    {
        WvDataManager data(2, nullptr);
        module(data, 0)->setParam(WvDid::KDID_Dyn2TriggerSel, 5);
        module(data, 1)->setParam(WvDid::KDID_Dyn1TriggerSel, 5);
        module(data, 768)->setParam(WvDid::KDID_Dyn2TriggerSel, 5);
        module(data, 769)->setParam(WvDid::KDID_Dyn1TriggerSel, 5);
        module(data, 2)->setParam(WvDid::KDID_Dyn2TriggerSel, 6);
        data.setStereoLink(4, true, false);
        QCOMPARE(module(data, 0)->param(WvDid::KDID_Dyn2TriggerSel), 4);
        QCOMPARE(module(data, 1)->param(WvDid::KDID_Dyn1TriggerSel), 4);
        QCOMPARE(module(data, 768)->param(WvDid::KDID_Dyn2TriggerSel), 4);
        QCOMPARE(module(data, 769)->param(WvDid::KDID_Dyn1TriggerSel), 5); // buses: compressor key-in only
        QCOMPARE(module(data, 2)->param(WvDid::KDID_Dyn2TriggerSel), 6);
    }

    void inOperationFlag()
    {
        WvDataManager data(2, nullptr);
        DebugLines lines;
        data.appSetInOperationFlag(true, QStringLiteral("storeSnapshot"));
        data.appSetInOperationFlag(true, QStringLiteral("recallSnapshot"));
        QVERIFY(data.appInOperationFlag());
        QCOMPARE(lines.count(QStringLiteral("flag state mismatch.")), 1);
        QCOMPARE(lines.count(QStringLiteral("recallSnapshot")), 2);
    }

    // ---- Fader pages and the display update

    void displayUpdate_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<QList<int>>("layerKeys");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<QString>("message");
        QTest::newRow("16 faders") << 2 << QList<int>{} << QList<int>{5, 2}
                                   << "70 00 0E 32 F1 04 00 00 05 02 24 02 01 00 01 00 00";
        QTest::newRow("24 faders") << 3 << QList<int>{0, 6, 2, 3, 4, 5, 6} << QList<int>{4, 0, 2}
                                   << "70 00 0E 32 F1 04 00 00 0D 00 02 01 00 00 01 00 02";
    }

    void displayUpdate()
    {
        QFETCH(int, screens);
        QFETCH(QList<int>, layerKeys);
        QFETCH(QList<int>, blocks);
        QFETCH(QString, message);
        WvDataManager data(screens, nullptr);
        for (int k = 0; k < layerKeys.size(); ++k)
            data.setLayerKeyAssignNoSignal(k, layerKeys.at(k));
        for (int s = 0; s < blocks.size(); ++s)
            data.updatePage(s, blocks.at(s));
        QCOMPARE(data.blockIndexes().mid(0, screens), blocks);
        SentCapture sent(&data);
        data.sendDisplayUpdate();
        QCOMPARE(framedHex(sent), QStringList{message});
        QVERIFY(simAnswers(framed(sent.messages.first())).contains(QStringLiteral("70 00 05 72 F1 04 00 00")));
    }

    void updatePageRefusesAScreenOutside()
    {
        WvDataManager data(2, nullptr);
        const QList<int> before = data.blockIndexes();
        QSignalSpy changed(&data, &WvDataManager::blockIndexesChanged);
        DebugLines quiet;
        data.updatePage(2, 3);
        data.updatePage(-1, 3);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(data.blockIndexes(), before);
        data.updatePage(1, 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(data.blockIndexes().at(1), 3);
    }

    // ---- DCA spill

    void spillFillsTheDcaBlocks()
    {
        WvDataManager data(2, nullptr);
        // Eleven members of DCA 1; CH 3/CH 4 linked and both members (one slot, as CH 3).
        QList<int> members{0, 1, 2, 3, 5, 7, 9, 11, 13, 256, 768, 1024};
        // The simulator's answers to the start-up reads (the link list among them) come first.
        drainQueuedCalls();
        data.setStereoLink(2, true, false);
        for (int chid : members)
            data.setDcaAssign(1, chid, true);
        DebugLines lines;
        data.setDcaSpillOver(0);
        QCOMPARE(lines.count(QStringLiteral("void WvDataManager::setDcaSpillOver(quint16) start")), 1);
        QCOMPARE(lines.count(QStringLiteral("void WvDataManager::setDcaSpillOver(quint16) end")), 1);
        const QList<int> expected{0, 1, 2, 5, 7, 9, 11, 13, 256, 768, 1024, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        QList<int> shown;
        for (WvBlock* block : data.dcaSpillBlocks())
            for (int j = 0; j < WvBlock::kSlots; ++j)
                shown.append(block->module(j)->chid());
        QCOMPARE(shown, expected);
        QCOMPARE(data.dcaSpillOver(), 0);
    }

    void spillRequests()
    {
        WvDataManager data(2, nullptr);
        data.setDcaAssign(2, 6, true);
        drainQueuedCalls(); // start-up's own queued writes
        SentCapture sent(&data);
        QSignalSpy on(&data, &WvDataManager::isDcaSpillOverOnChanged);
        // Twice in one pass: applied once.
        data.setDcaSpills(true, 1);
        data.setDcaSpills(true, 1);
        drainQueuedCalls();
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 06 32 F1 07 00 00 01")});
        QVERIFY(data.isDcaSpillOverOn());
        QCOMPARE(on.count(), 1);
        QCOMPARE(data.dcaSpillBlocks().at(0)->module(0)->chid(), 6);

        // Follows assignment changes while spilled.
        data.setDcaAssign(2, 4, true);
        QCOMPARE(data.dcaSpillBlocks().at(0)->module(0)->chid(), 4);
        QCOMPARE(data.dcaSpillBlocks().at(0)->module(1)->chid(), 6);

        // Off, then off again: 255 only while the index differs.
        sent.messages.clear();
        data.setDcaSpills(false, 1);
        drainQueuedCalls();
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 06 32 F1 07 00 00 FF")});
        QVERIFY(!data.isDcaSpillOverOn());
        sent.messages.clear();
        data.setDcaSpills(false, 1);
        drainQueuedCalls();
        QVERIFY(sent.messages.isEmpty());
        data.setDcaSpills(false, 5);
        drainQueuedCalls();
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 06 32 F1 07 00 00 FF")});

        // The last of several requests wins; without the console flag nothing is written.
        sent.messages.clear();
        data.setDcaSpills(true, 3, false);
        data.setDcaSpills(true, 1, false);
        drainQueuedCalls();
        QVERIFY(sent.messages.isEmpty());
        QCOMPARE(data.dcaSpillOver(), 1);
        QVERIFY(data.isDcaSpillOverOn());
    }

    void dcaHierarchyCycle()
    {
        WvDataManager data(2, nullptr);
        data.setDcaAssign(2, 1536, true); // DCA 1 under DCA 2
        data.setDcaAssign(1, 1537, true); // DCA 2 under DCA 1
        const QList<bool> both{true, true, false, false, false, false, false, false};
        QCOMPARE(qobject_cast<KvDcaHierarchy*>(data.dcaHierarchy().at(0))->dcaParent(), both);
        QCOMPARE(qobject_cast<KvDcaHierarchy*>(data.dcaHierarchy().at(1))->dcaParent(), both);
        QCOMPARE(qobject_cast<KvDcaHierarchy*>(data.dcaHierarchy().at(2))->dcaParent(), QList<bool>(8, false));
    }

    // ---- Bus modes and links

    void sendsIndexes_data()
    {
        QTest::addColumn<QList<int>>("linkedMixPairs"); // left mix index of each linked pair
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QList<int>>("groups");
        QList<int> all;
        for (int i = 0; i < 26; ++i)
            all.append(i);
        QList<int> pair = all;
        pair.removeAt(1);
        QTest::newRow("no links") << QList<int>{} << all << QList<int>{0, 4, 8, 12, 16, 20, 22};
        QTest::newRow("MIX 1/2") << QList<int>{0} << pair << QList<int>{0, 3, 7, 11, 15, 19, 21};
        QList<int> late = all;
        late.removeAt(4);
        QTest::newRow("MIX 4/5 across a group") << QList<int>{3} << late << QList<int>{0, 3, 7, 11, 15, 19, 21};
    }

    void sendsIndexes()
    {
        QFETCH(QList<int>, linkedMixPairs);
        QFETCH(QList<int>, indexes);
        QFETCH(QList<int>, groups);
        WvDataManager data(3, nullptr);
        QList<bool> link = data.linkFlags();
        for (int m : linkedMixPairs)
            link[39 + m] = true;
        data.setLink(link);
        data.rebuildSendsIndexes();
        QCOMPARE(data.sendsIndexes(), indexes);
        QCOMPARE(data.sends4xIndex(), groups);
    }

    void selectedSendKeepsItsPosition()
    {
        WvDataManager data(2, nullptr);
        data.setSelectedIndexAll(1);
        QList<bool> link = data.linkFlags();
        link[39] = true;
        data.setLink(link);
        data.rebuildSendsIndexes();
        QCOMPARE(data.selectedIndexIn4XView(), 0);
        data.setSelectedIndexAll(23);
        link[39] = false;
        data.setLink(link);
        data.rebuildSendsIndexes();
        QCOMPARE(data.selectedIndexIn4XView(), 23);
    }

    void overlappingLinksAreCleared()
    {
        WvDataManager data(2, nullptr);
        QList<bool> link = data.linkFlags();
        link[2] = link[3] = true;
        link[41] = link[42] = true;
        data.setLink(link);
        data.rebuildSendsIndexes();
        QVERIFY(data.linkFlags().at(2));
        QVERIFY(!data.linkFlags().at(3));
        QCOMPARE(module(data, 2)->param(WvDid::KDID_Link), 1);
        QCOMPARE(module(data, 3)->param(WvDid::KDID_Link), 0);
        // Mix entries start at 39: a pair at an odd entry is valid, the overlapping one is not.
        QVERIFY(data.linkFlags().at(41));
        QVERIFY(!data.linkFlags().at(42));
        QCOMPARE(module(data, 770)->param(WvDid::KDID_Link), 1);
    }

    void fixedBus()
    {
        WvDataManager data(2, nullptr);
        if (!g_didbank)
            QSKIP("no parameter bank");
        const int level = WvDid::KDID_SendLvl01 + 2;
        const int pre = WvDid::KDID_SendPreMix01 + 2;
        const QList<int> sources{0, 39, 256, 512, 515, 768, 789, 1024};
        for (int chid : sources) {
            module(data, chid)->setParam(level, 100);
            module(data, chid)->setParam(pre, 1);
        }
        QSignalSpy types(&data, &WvDataManager::sendTypeChanged);
        QSignalSpy fixed(&data, &WvDataManager::bussFixedChanged);
        SentCapture sent(&data);
        QCOMPARE(data.setBussMode(2, true), 0);
        QVERIFY(sent.messages.isEmpty());
        QCOMPARE(types.count(), 1);
        QCOMPARE(fixed.count(), 1);
        QCOMPARE(data.sendType().at(2), 2);
        QVERIFY(data.bussFixed().at(2));
        QCOMPARE(module(data, 770)->param(WvDid::KDID_BussFixed), 1);
        for (int chid : sources) {
            QCOMPARE(module(data, chid)->param(level), 816);
            QCOMPARE(module(data, chid)->param(pre), 0);
            qint32 banked = -1;
            QVERIFY(g_didbank->value(quint32(WvDid::fxReturnSendDid(quint16(level), chid)) << 16 | quint32(chid),
                                     banked));
            QCOMPARE(banked, 816);
        }
        // Back to variable without signals: the sends stay as they are.
        module(data, 0)->setParam(level, 300);
        QCOMPARE(data.setBussModeNoSignal(2, false), 0);
        QCOMPARE(module(data, 0)->param(level), 300);
        QCOMPARE(data.sendType().at(2), 0);
        QCOMPARE(types.count(), 1);
        // With signals: 0 dB and post again.
        QCOMPARE(data.setBussMode(2, false), 0);
        QCOMPARE(module(data, 0)->param(level), 816);
        QCOMPARE(data.setBussMode(26, true), -1);
        QCOMPARE(data.setBussModeNoSignal(-1, true), -1);
    }

    void fixedBusMovesSendsOnFader()
    {
        WvDataManager data(2, nullptr);
        data.setSendsOnFaderMix(770);
        SentCapture sent(&data);
        data.setBussMode(2, true);
        QCOMPARE(data.sendsOnFaderMix(), 771);
        QCOMPARE(framedHex(sent), QStringList{QStringLiteral("70 00 07 32 E3 70 00 00 03 03")});
    }

    void linkedPans_data()
    {
        QTest::addColumn<int>("stepped");     // group stepped by the caller
        QTest::addColumn<int>("sendPanStart"); // of MIX 1/2 (position 0)
        QTest::addColumn<bool>("panLinked");
        QTest::addColumn<int>("sendPanAfter");
        QTest::addColumn<int>("channelPanAfter");
        QTest::addColumn<int>("fxPanAfter");   // FX 1 send pan, linked, starts at 50
        QTest::newRow("channel pan, stops at centre") << int(WvDid::KDID_PanBal) << 95 << true << 100 << 50 << 60;
        QTest::newRow("channel pan") << int(WvDid::KDID_PanBal) << 50 << true << 60 << 50 << 60;
        QTest::newRow("pan not linked") << int(WvDid::KDID_PanBal) << 50 << false << 50 << 50 << 60;
        QTest::newRow("send pan") << int(WvDid::KDID_SendPanMix0102) << 50 << true << 50 << 60 << 60;
        QTest::newRow("send pan, not linked") << int(WvDid::KDID_SendPanMix0102) << 50 << false << 50 << 50 << 50;
        QTest::newRow("FX send pan") << int(WvDid::KDID_SendPanFX1) << 50 << true << 50 << 50 << 50;
    }

    void linkedPans()
    {
        QFETCH(int, stepped);
        QFETCH(int, sendPanStart);
        QFETCH(bool, panLinked);
        QFETCH(int, sendPanAfter);
        QFETCH(int, channelPanAfter);
        QFETCH(int, fxPanAfter);
        WvDataManager data(2, nullptr);
        QList<bool> link = data.linkFlags();
        link[39] = true;
        data.setLink(link);
        data.setPanLinkLocal(0, panLinked);
        data.setPanLinkLocal(21, true);
        WvModule* ch = module(data, 0);
        ch->setParamQuiet(WvDid::KDID_SendPanMix0102, sendPanStart);
        ch->setParamQuiet(WvDid::KDID_PanBal, 50);
        ch->setParamQuiet(WvDid::KDID_SendPanFX1, 50);
        data.propagatePanLink(0, stepped, 10, false);
        QCOMPARE(ch->param(WvDid::KDID_SendPanMix0102), sendPanAfter);
        QCOMPARE(ch->param(WvDid::KDID_PanBal), channelPanAfter);
        QCOMPARE(ch->param(WvDid::KDID_SendPanFX1), fxPanAfter);
    }

    void linkedPartnerSolo()
    {
        WvDataManager data(2, nullptr);
        QList<bool> link = data.linkFlags();
        link[4] = true;
        link[39 + 2] = true;
        data.setLink(link);
        data.soloObject()->setChannelSolo(5, true);
        data.soloObject()->setChannelSolo(7, true);
        data.setLinkedPartnerSolo(4, 0);   // CH 5/6: the right half records the state
        data.setLinkedPartnerSolo(6, 0);   // CH 7 is not linked
        data.setLinkedPartnerSolo(770, 1); // MIX 3/4
        data.setLinkedPartnerSolo(-3, 1);
        data.setLinkedPartnerSolo(789, 1);
        const QHash<int, bool> solo = data.soloObject()->soloStates();
        QVERIFY(!solo.value(5, false));
        QCOMPARE(solo.value(7), true);
        QCOMPARE(solo.value(771), true);
        QVERIFY(!solo.contains(-2));
        QVERIFY(!solo.contains(790));
    }
};

QTEST_MAIN(TstModuleAccess)
#include "tst_moduleaccess.moc"
