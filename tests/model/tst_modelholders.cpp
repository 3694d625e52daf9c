#include "model/wvcustomlayer.h"
#include "model/wvgeq.h"
#include "model/wvmodulerecallsafe.h"
#include "qmlwarningguard.h"

#include <QSignalSpy>
#include <QtTest>

class TstModelHolders : public QObject
{
    Q_OBJECT

private:
    static QByteArray record(const QList<int>& ids)
    {
        QByteArray bytes;
        for (int id : ids)
            bytes.append(char(id & 0xFF)).append(char(id >> 8 & 0xFF));
        return bytes;
    }

private Q_SLOTS:
    void customLayerStart()
    {
        WvCustomLayer layer;
        QCOMPARE(layer.channelAssign(), QList<int>(24, 65535));
        QCOMPARE(layer.property("channelAssign").value<QList<int>>(), QList<int>(24, 65535));
    }

    void customLayerLoad()
    {
        WvCustomLayer layer;
        QSignalSpy changed(&layer, &WvCustomLayer::channelAssignChanged);
        QByteArray bytes(48, char(0xFF));
        bytes[0] = 0x00;
        bytes[1] = 0x03;
        layer.loadChannelAssign(bytes);
        QCOMPARE(changed.count(), 1);
        QList<int> expected(24, 65535);
        expected[0] = 768;
        QCOMPARE(layer.channelAssign(), expected);
        layer.loadChannelAssign(bytes);
        QCOMPARE(changed.count(), 1);
    }

    void customLayerSignalsPerSlot()
    {
        WvCustomLayer layer;
        QList<int> ids(24, 65535);
        ids[0] = 1;
        ids[5] = 2;
        ids[23] = 1024;
        // What a reader sees at each signal.
        QList<QList<int>> seen;
        connect(&layer, &WvCustomLayer::channelAssignChanged, this,
                [&] { seen.append(layer.channelAssign()); });
        layer.loadChannelAssign(record(ids));
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.at(0).at(0), 1);
        QCOMPARE(seen.at(0).at(5), 65535);
        QCOMPARE(seen.at(1).at(5), 2);
        QCOMPARE(seen.at(1).at(23), 65535);
        QCOMPARE(seen.at(2), ids);
    }

    void customLayerShortRecord()
    {
        WvCustomLayer layer;
        // Three bytes: one whole slot, the odd byte is not read.
        layer.loadChannelAssign(QByteArray("\x05\x00\x07", 3));
        QCOMPARE(layer.channelAt(0), 5);
        QCOMPARE(layer.channelAt(1), 65535);
        layer.loadChannelAssign(QByteArray());
        QCOMPARE(layer.channelAt(0), 5);
        // Longer arrays: only the first 48 bytes count.
        QByteArray longer = record(QList<int>(30, 9));
        layer.loadChannelAssign(longer);
        QCOMPARE(layer.channelAssign(), QList<int>(24, 9));
        QCOMPARE(layer.channelAt(24), 65535);
        QCOMPARE(layer.channelAt(-1), 65535);
    }

    void geqStart()
    {
        WvGEQ geq;
        QCOMPARE(geq.geqCh().size(), 31);
        for (int gain : geq.geqCh()) {
            QVERIFY(gain >= -150);
            QVERIFY(gain <= 149);
        }
    }

    void geqWrites()
    {
        WvGEQ geq;
        QSignalSpy changed(&geq, &WvGEQ::geqChChanged);
        QList<int> list = geq.geqCh();
        geq.setGeqCh(list);
        QCOMPARE(changed.count(), 0);
        list[7] = list[7] == 180 ? 179 : 180;
        geq.setGeqCh(list);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QList<int>>(), list);
        QCOMPARE(geq.geqCh(), list);

        QList<int> shorter(30, 0);
        geq.setProperty("geqCh", QVariant::fromValue(shorter));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(geq.geqCh(), shorter);
    }

    void geqBandWrites()
    {
        WvGEQ geq;
        QSignalSpy changed(&geq, &WvGEQ::geqChChanged);
        QVERIFY(geq.setBand(30, 12));
        QVERIFY(geq.setBand(30, 12)); // always signalled
        QCOMPARE(changed.count(), 2);
        QCOMPARE(geq.geqCh().at(30), 12);
        QCOMPARE(changed.last().at(0).value<QList<int>>().size(), 31);
        QVERIFY(!geq.setBand(31, 1));
        QVERIFY(!geq.setBand(-1, 1));
        QCOMPARE(changed.count(), 2);
    }

    void recallSafe()
    {
        WvModuleRecallSafe safe;
        QCOMPARE(safe.parameterSafeIn(), QList<bool>(3, false));
        QCOMPARE(safe.parameterSafeFxrtn(), QList<bool>(3, false));
        QCOMPARE(safe.parameterSafeOut(), QList<bool>(3, false));

        QSignalSpy out(&safe, &WvModuleRecallSafe::parameterSafeOutChanged);
        QSignalSpy in(&safe, &WvModuleRecallSafe::parameterSafeInChanged);
        QSignalSpy fx(&safe, &WvModuleRecallSafe::parameterSafeFxrtnChanged);
        QVERIFY(safe.applyRecord(0xF23E, 0, 1));
        QCOMPARE(safe.parameterSafeOut(), (QList<bool>{true, false, false}));
        QCOMPARE(out.count(), 1);
        QVERIFY(safe.applyRecord(0xF23E, 0, 1));
        QCOMPARE(out.count(), 2);
        QVERIFY(safe.applyRecord(0xF23C, 2, 2));
        QCOMPARE(safe.parameterSafeIn(), (QList<bool>{false, false, true}));
        QVERIFY(safe.applyRecord(0xF23D, 1, 1));
        QCOMPARE(safe.parameterSafeFxrtn(), (QList<bool>{false, true, false}));
        QCOMPARE(in.count(), 1);
        QCOMPARE(fx.count(), 1);

        // Entry 2 of the effect-return list is not used; bad indexes and DIDs change nothing.
        QVERIFY(!safe.applyRecord(0xF23D, 2, 1));
        QVERIFY(!safe.applyRecord(0xF23C, 3, 1));
        QVERIFY(!safe.applyRecord(0xF23C, -1, 1));
        QVERIFY(!safe.applyRecord(0xF23F, 0, 1));
        QCOMPARE(safe.parameterSafeFxrtn().at(2), false);
        QCOMPARE(in.count(), 1);
        QCOMPARE(fx.count(), 1);
        QCOMPARE(out.count(), 2);

        // The view model's local toggle.
        QVERIFY(safe.writeEntry(WvModuleRecallSafe::KOutput, 0, false));
        QCOMPARE(safe.property("parameterSafeOut").value<QList<bool>>(), QList<bool>(3, false));
        QCOMPARE(out.count(), 3);
    }
};

AURIVOX_TEST_APPLESS_MAIN(TstModelHolders)
#include "tst_modelholders.moc"
