#include "../did/logcapture.h"
#include "model/wvblock.h"
#include "model/wvmodule.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Raises the process-wide layer-rebuild gate for one scope.
struct LayerRebuild {
    LayerRebuild() { WvBlock::layerRebuilding = true; }
    ~LayerRebuild() { WvBlock::layerRebuilding = false; }
};

} // namespace

class TstWvBlock : public QObject
{
    Q_OBJECT

private:
    WvModule m_a;
    WvModule m_b;

    QList<QObject*> row(QObject* first) const
    {
        QList<QObject*> list(8, const_cast<WvModule*>(&m_b));
        list[0] = first;
        return list;
    }

private slots:
    void fresh()
    {
        WvBlock block;
        QCOMPARE(block.block(), QList<QObject*>(8, nullptr));
        QVERIFY(block.isEmpty());
        QCOMPARE(block.layerKey(), -1);
        QCOMPARE(block.meters(), QList<bool>(8, false));
        QCOMPARE(block.sendsVisible(), QList<bool>(8, false));
        QVERIFY(!WvBlock::layerRebuilding);
    }

    // Screens and the data manager connect by these names; the order is the declared one.
    void metaObjectLayout()
    {
        const QMetaObject& mo = WvBlock::staticMetaObject;
        QByteArrayList names;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            names << mo.method(i).name();
        QCOMPARE(names, (QByteArrayList{"blockChanged", "isEmptyChanged", "metersChanged", "sendsVisibleChanged",
                                        "setBlock", "setIsEmpty", "setMeters", "setLayerKey", "updateBlock",
                                        "setSendsVisible"}));
        QVERIFY(!mo.property(mo.indexOfProperty("sendsVisible")).isWritable());
    }

    void setBlock()
    {
        WvBlock block;
        QSignalSpy spy(&block, &WvBlock::blockChanged);
        block.setBlock(row(&m_a));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QList<QObject*>>(), row(&m_a));
        block.setBlock(row(&m_a));
        QCOMPARE(spy.count(), 1);
        block.setBlock(row(&m_b));
        QCOMPARE(spy.count(), 2);
        // Same objects in another length is another list.
        block.setBlock(QList<QObject*>(7, &m_b));
        QCOMPARE(spy.count(), 3);
    }

    void layerRebuildGate()
    {
        WvBlock block;
        block.setBlock(row(&m_b));
        QSignalSpy spy(&block, &WvBlock::blockChanged);
        {
            LayerRebuild raised;
            block.setBlock(row(&m_a));
            block.updateBlock();
            QCOMPARE(spy.count(), 0);
            QCOMPARE(block.block(), row(&m_a));
            QCOMPARE(block.module(0), &m_a);
        }
        block.updateBlock();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QList<QObject*>>(), row(&m_a));
    }

    void isEmptyAndLayerKey()
    {
        WvBlock block;
        QSignalSpy emptySpy(&block, &WvBlock::isEmptyChanged);
        QVERIFY(!block.setIsEmpty(true));
        QVERIFY(block.setIsEmpty(false));
        QVERIFY(block.setProperty("isEmpty", false));
        QCOMPARE(emptySpy.count(), 1);
        QCOMPARE(emptySpy.at(0).at(0).toBool(), false);

        QSignalSpy blockSpy(&block, &WvBlock::blockChanged);
        QVERIFY(block.setLayerKey(3));
        QVERIFY(!block.setLayerKey(3));
        QCOMPARE(block.layerKey(), 3);
        QCOMPARE(blockSpy.count(), 0);
        QCOMPARE(emptySpy.count(), 1);
    }

    void meters()
    {
        WvBlock block;
        QSignalSpy spy(&block, &WvBlock::metersChanged);
        block.setMeters(QList<bool>(8, false));
        QCOMPARE(spy.count(), 0);
        QList<bool> on(8, false);
        on[2] = true;
        block.setMeters(on);
        block.setMeters(on);
        QCOMPARE(spy.count(), 1);
        // Another length is stored as it is, and the rebuild gate does not apply.
        LayerRebuild raised;
        block.setMeters(QList<bool>{true, true, true});
        QCOMPARE(spy.count(), 2);
        QCOMPARE(block.meters(), (QList<bool>{true, true, true}));
    }

    void sendsVisible_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("valid");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 7 << true;
        QTest::newRow("past the end") << 8 << false;
        QTest::newRow("negative") << -1 << false;
        QTest::newRow("far") << INT_MAX << false;
    }
    void sendsVisible()
    {
        QFETCH(int, index);
        QFETCH(bool, valid);
        WvBlock block;
        QSignalSpy spy(&block, &WvBlock::sendsVisibleChanged);
        block.setSendsVisible(index, false);
        QCOMPARE(spy.count(), 0);
        block.setSendsVisible(index, true);
        block.setSendsVisible(index, true);
        QCOMPARE(spy.count(), valid ? 1 : 0);
        QList<bool> expected(8, false);
        if (valid)
            expected[index] = true;
        QCOMPARE(block.sendsVisible(), expected);
    }

    void module_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("valid");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("7") << 7 << true;
        QTest::newRow("8") << 8 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("INT_MIN") << INT_MIN << false;
    }
    void module()
    {
        QFETCH(int, n);
        QFETCH(bool, valid);
        WvBlock block;
        block.setBlock(row(&m_a));
        LogCapture log;
        WvModule* m = block.module(n);
        const QStringList lines = log.take();
        if (valid) {
            QCOMPARE(m, n == 0 ? &m_a : &m_b);
            QVERIFY(lines.isEmpty());
        } else {
            QCOMPARE(m, nullptr);
            QCOMPARE(lines.size(), 1);
            QVERIFY(lines.at(0).contains(QStringLiteral("WvModule* WvBlock::module(int) const")));
            QVERIFY(lines.at(0).contains(QStringLiteral("Index invalid")));
            QVERIFY(lines.at(0).contains(QString::number(n)));
        }
    }

    // A slot that holds no module gives null without a log line.
    void moduleOfOtherObject()
    {
        WvBlock block;
        QObject other;
        block.setBlock(row(&other));
        LogCapture log;
        QCOMPARE(block.module(0), nullptr);
        QCOMPARE(block.module(1), &m_b);
        block.setBlock({});
        QCOMPARE(block.module(0), nullptr);
        QCOMPARE(log.take().size(), 1);
    }
};

AURIVOX_TEST_MAIN(TstWvBlock)
#include "tst_wvblock.moc"
