// Key records to key signals: channel-id mapping, panel locks, change
// detection, the HOME+MENU hold and the three GPIO sources; and the fader
// handler's batching of fader positions.
#include <QImage>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/rootpath.h"
#include "surface/wvfaderhandler.h"
#include "surface/wvkeyhandler.h"

namespace {
quint32 record(int did, int index)
{
    return quint32(did) << 16 | quint32(index);
}
} // namespace


class TstKeyHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectRecordsMapChannelIds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("key");
        QTest::newRow("MAIN") << 1024 << 68;
        QTest::newRow("strip 5") << 0xF005 << 86;
        QTest::newRow("CH 4") << 3 << 3;
        QTest::newRow("no key") << 300 << -1;
    }
    void selectRecordsMapChannelIds()
    {
        QFETCH(int, index);
        QFETCH(int, key);
        WvKeyHandler keys;
        QSignalSpy events(&keys, &WvKeyHandler::selectKeyEvent);
        keys.updateStatus(record(0xE001, index), 1);
        QCOMPARE(events.size(), key < 0 ? 0 : 1);
        if (key >= 0)
            QCOMPARE(events.first().at(0).toInt(), key);
        QCOMPARE(keys.isKeyPressed(0xE001, index), key >= 0);
    }

    void repeatedRecords()
    {
        WvKeyHandler keys;
        QSignalSpy selects(&keys, &WvKeyHandler::selectKeyEvent);
        QSignalSpy layers(&keys, &WvKeyHandler::layerKeyEvent);
        for (int i = 0; i < 2; ++i) {
            keys.updateStatus(record(0xE001, 2), 1);
            keys.updateStatus(record(0xE007, 3), 1);
        }
        QCOMPARE(selects.size(), 1);
        QCOMPARE(layers.size(), 2);
    }

    void soloLock()
    {
        WvKeyHandler keys;
        QSignalSpy solos(&keys, &WvKeyHandler::soloKeyEvent);
        QSignalSpy locked(&keys, &WvKeyHandler::lockedKeyPressed);
        QCOMPARE(keys.setKeyLock(4, true), 0);
        keys.updateStatus(record(0xE002, 1), 1);
        QCOMPARE(solos.size(), 1); // item set, selected lock off
        keys.updateStatus(record(0xE002, 1), 0);
        QCOMPARE(keys.setKeyLock(1, true), 0);
        keys.updateStatus(record(0xE002, 1), 1);
        keys.updateStatus(record(0xE002, 1), 0);
        QCOMPARE(solos.size(), 2);
        QCOMPARE(locked.size(), 1);
        QCOMPARE(locked.first().first().value<WvKeyHandler::eKeyLockType>(), WvKeyHandler::KLockSolo);
        QCOMPARE(keys.setKeyLock(17, true), -1);
    }

    void homeMenuHold()
    {
        WvKeyHandler keys;
        QSignalSpy misc(&keys, &WvKeyHandler::miscKeyEvent);
        QSignalSpy ext(&keys, &WvKeyHandler::extKeyEvent);
        keys.updateStatus(record(0xE006, 0), 1);
        QCOMPARE(misc.size(), 1);
        keys.updateStatus(record(0xE006, 1), 1); // MENU with HOME held: nothing, the hold starts
        QCOMPARE(misc.size(), 1);
        keys.homeMenuKeyPressed();
        QCOMPARE(ext.size(), 1);
        keys.updateStatus(record(0xE006, 1), 0);
        keys.updateStatus(record(0xE006, 0), 0);
        QCOMPARE(misc.size(), 1);
        // Released before the hold ends: the HOME release is a key event again.
        keys.updateStatus(record(0xE006, 0), 1);
        keys.updateStatus(record(0xE006, 1), 1);
        keys.updateStatus(record(0xE006, 1), 0);
        keys.updateStatus(record(0xE006, 0), 0);
        QCOMPARE(misc.size(), 3);
        QCOMPARE(misc.last().at(1).value<char>(), char(0));
    }

    void gpioSources_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("input");
        QTest::newRow("console input 0, active low") << 0xE009 << 0 << 0xFE << 0;
        QTest::newRow("Dante device 2") << 0xF602 << 2 << 0x01 << 24;
        QTest::newRow("external control") << 0xE011 << 0x141 << 1 << 9;
    }
    void gpioSources()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(int, input);
        WvKeyHandler keys;
        QSignalSpy gpio(&keys, &WvKeyHandler::gpioInEvent);
        keys.updateStatus(record(did, index), quint8(value));
        QCOMPARE(gpio.size(), 1);
        QCOMPARE(gpio.first().at(0).toInt(), input);
        QCOMPARE(gpio.first().at(1).value<char>(), char(1));
    }

    // One turn (index, delta) after the encoder's key state and the LCD lock are set.
    void encoderTurns_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("keyState");
        QTest::addColumn<bool>("lcdLocked");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("events");  // encoderEvent
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<int>("refused"); // lockedKeyPressed(2)
        QTest::newRow("plain turn") << 3 << 2 << 0 << false << 0 << 1 << false << 0;
        QTest::newRow("key held") << 3 << -1 << 3 << false << 0 << 1 << true << 0;
        QTest::newRow("no delta") << 3 << 0 << 0 << false << 0 << 0 << false << 0;
        QTest::newRow("locked") << 3 << 1 << 0 << true << 0 << 0 << false << 1;
        QTest::newRow("past encoder 23") << 24 << 1 << 0 << false << -1 << 0 << false << 0;
    }
    void encoderTurns()
    {
        QFETCH(int, index);
        QFETCH(int, delta);
        QFETCH(int, keyState);
        QFETCH(bool, lcdLocked);
        QFETCH(int, result);
        QFETCH(int, events);
        QFETCH(bool, pressed);
        QFETCH(int, refused);
        WvKeyHandler keys;
        keys.updateStatus(record(0xE004, 3), quint8(keyState));
        keys.setKeyLock(WvKeyHandler::KLockSystem, lcdLocked);
        QSignalSpy turns(&keys, &WvKeyHandler::encoderEvent);
        QSignalSpy locked(&keys, &WvKeyHandler::lockedKeyPressed);
        QCOMPARE(keys.updateEncoderValue(index, delta), result);
        QCOMPARE(turns.size(), events);
        QCOMPARE(locked.size(), refused);
        if (events) {
            QCOMPARE(turns.first().at(1).toBool(), pressed);
            QCOMPARE(turns.first().at(2).toInt(), delta);
        }
    }

    void ledsStartOffWithoutColour()
    {
        WvKeyHandler keys;
        QCOMPARE(encoderLedsOff, QList<quint16>(8, 0));
        QCOMPARE(keys.encoderLedStatus(0), 0);
        QCOMPARE(keys.encoderLedColor(23), 255);
        QVERIFY(!keys.setEncoderLedStatus(0, 0));
        QVERIFY(keys.setEncoderLedColor(0, 0));
        QVERIFY(!keys.setEncoderLedColor(24, 1));
        QSignalSpy leds(&keys, &WvKeyHandler::userKeyLedStatusChanged);
        QCOMPARE(keys.setUserKeyLedStatus(81, 4), 1);
        QCOMPARE(keys.setUserKeyLedStatus(81, 4), 0);
        keys.emitUserKeyLedStatus(81);
        QCOMPARE(leds.size(), 2);
        QCOMPARE(leds.last().at(1).value<uchar>(), uchar(4));
    }

    void footSwitchThroughExternalControl()
    {
        WvKeyHandler keys;
        QSignalSpy misc(&keys, &WvKeyHandler::miscKeyEvent);
        keys.updateStatus(record(0xE011, 288), 1);
        QCOMPARE(misc.size(), 1);
        QCOMPARE(misc.first().at(0).value<WvKeyHandler::eMiscKey>(), WvKeyHandler::KMiscKeyFootSw);
    }

    // ---- fader handler ----

    // Encoder key records (key, state); 0x80 | key locks the LCD section first.
    void windowGrabOfFourKeys_data()
    {
        using Records = QList<QPair<int, int>>;
        QTest::addColumn<Records>("records");
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<int>("grabs");
        const Records four{{0, 1}, {7, 1}, {11, 3}, {15, 2}};
        QTest::newRow("four held") << four << true << 1;
        QTest::newRow("three held") << Records{{0, 1}, {7, 1}, {11, 1}} << true << 0;
        QTest::newRow("held on, other records") << four + Records{{20, 1}, {20, 0}, {15, 3}} << true << 1;
        QTest::newRow("extra key held") << Records{{3, 1}} + four << true << 0;
        QTest::newRow("extra key 4 is released") << Records{{3, 4}} + four << true << 1;
        QTest::newRow("released and held again") << four + Records{{7, 0}, {7, 1}} << true << 2;
        QTest::newRow("extra key breaks, then frees") << four + Records{{5, 1}, {5, 0}} << true << 2;
        QTest::newRow("LCD locked") << Records{{0x80, 0}} + four << true << 1;
        QTest::newRow("no medium: the root folder") << four << false << 1;
    }
    void windowGrabOfFourKeys()
    {
        using Records = QList<QPair<int, int>>;
        QFETCH(Records, records);
        QFETCH(bool, withFolder);
        QFETCH(int, grabs);
        QTemporaryDir usb;
        QQuickWindow window;
        int grabbed = 0;
        screenshotTaken = false;
        WvKeyHandler keys;
        WvKeyHandler::WindowGrabLayer layer;
        layer.window = [&] { return &window; };
        layer.grab = [&](QQuickWindow* w) {
            ++grabbed;
            QImage image(4, 3, QImage::Format_RGB32);
            image.fill(w == &window ? Qt::green : Qt::red);
            return image;
        };
        layer.folder = [&] { return withFolder ? usb.path() : QString(); };
        keys.setWindowGrabLayer(layer);
        for (const auto& r : records) {
            if (r.first & 0x80) {
                keys.setKeyLock(WvKeyHandler::KLockSystem, true);
                continue;
            }
            keys.updateStatus(record(0xE004, r.first), quint8(r.second));
        }
        QCOMPARE(grabbed, grabs);
        // Without a medium: the user's root folder (beside log.txt), never "/".
        const QString folder = withFolder ? usb.path() : QDir::cleanPath(aurivoxRootFolder());
        const QStringList files = QDir(folder).entryList({"sc*.png"}, QDir::Files);
        QCOMPARE(files.size(), grabs);
        if (grabs > 0) {
            for (const QString& file : files)
                QVERIFY(QRegularExpression("^sc\\d{8}-\\d{6}(-\\d+)?\\.png$").match(file).hasMatch());
            const QFileInfo last(keys.lastScreenshotFile());
            QCOMPARE(last.absolutePath(), folder);
            QVERIFY(files.contains(last.fileName()));
            const QImage saved(keys.lastScreenshotFile());
            QCOMPARE(saved.size(), QSize(4, 3));
            QCOMPARE(saved.pixelColor(0, 0), QColor(Qt::green));
        }
    }

    void fadersBatchWithinSixteenMs()
    {
        WvFaderHandler faders;
        QSignalSpy changed(&faders, &WvFaderHandler::faderPosChanged);
        faders.mergeFaderInfo({{7, true, 700}});
        faders.mergeFaderInfo({{3, true, 300}, {7, false, 1}});
        QVERIFY(faders.isBatchPending());
        QVERIFY(changed.wait(1000));
        QCOMPARE(changed.size(), 1);
        const auto list = changed.first().first().value<QList<WvFaderHandler::FaderInfo>>();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).index, 3);
        QCOMPARE(list.at(1).index, 7);
        QCOMPARE(list.at(1).position, quint16(700));
        faders.mergeFaderInfo({{4, false, 5}});
        QVERIFY(!faders.isBatchPending());
        QCOMPARE(faders.faderPosition(25), 0);
        QCOMPARE(faders.faderPosition(-1), 0);
    }

    void geqGainToPosition_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("position");
        const int rows[][2] = {{-181, 0}, {-180, 12}, {-179, 15}, {-1, 511}, {0, 514},
                               {1, 517}, {179, 1013}, {180, 1016}, {181, 1023}};
        for (const auto& r : rows)
            QTest::addRow("%d", r[0]) << r[0] << r[1];
    }
    void geqGainToPosition()
    {
        QFETCH(int, gain);
        QFETCH(int, position);
        QCOMPARE(WvFaderHandler::geqGainToFaderPos(gain), position);
    }

    void positionToGeqGain_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("gain");
        const int rows[][2] = {{0, -180},  {10, -180},  {11, -180},  {13, -180}, {14, -179},
                               {512, -1},  {513, 0},    {514, 0},    {515, 1},   {1011, 179},
                               {1013, 179}, {1014, 180}, {1023, 180}};
        for (const auto& r : rows)
            QTest::addRow("%d", r[0]) << r[0] << r[1];
    }
    void positionToGeqGain()
    {
        QFETCH(int, position);
        QFETCH(int, gain);
        QCOMPARE(WvFaderHandler::faderPosToGeqGain(position), gain);
    }

    void geqGainsSurviveTheFader()
    {
        for (int gain = -180; gain <= 180; ++gain)
            QCOMPARE(WvFaderHandler::faderPosToGeqGain(WvFaderHandler::geqGainToFaderPos(gain)), gain);
    }

    void modeAlwaysSignals()
    {
        WvFaderHandler faders;
        QSignalSpy mode(&faders, &WvFaderHandler::modeChanged);
        faders.setMode(WvFaderHandler::KGeq);
        faders.setMode(WvFaderHandler::KGeq);
        QCOMPARE(mode.size(), 2);
    }
};

QTEST_MAIN(TstKeyHandler)
#include "tst_keyhandler.moc"
