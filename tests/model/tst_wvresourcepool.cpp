#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvchannels.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using D = WvDid;

class TstWvResourcePool : public QObject
{
    Q_OBJECT

private:
    WvResourcePool* m_pool = nullptr;

private slots:
    void initTestCase() { m_pool = new WvResourcePool(this); }

    void creation()
    {
        QCOMPARE(m_pool->count(), 90);
        const QList<int>& ids = WvResourcePool::creationList();
        QCOMPARE(ids.size(), 90);
        QCOMPARE(ids.first(), 0);
        QCOMPARE(ids.at(39), 39);
        QCOMPARE(ids.at(40), 256);
        QCOMPARE(ids.at(88), 1799);
        QCOMPARE(ids.last(), 65535);
        QSet<WvModule*> distinct;
        for (int chid : ids) {
            WvModule* m = m_pool->moduleByChid(chid);
            QVERIFY(m);
            QCOMPARE(m->chid(), chid);
            QCOMPARE(m->parent(), m_pool);
            QCOMPARE(QQmlEngine::objectOwnership(m), QQmlEngine::CppOwnership);
            QCOMPARE(m->param(D::KDID_LinkedWithPrev), 0);
            distinct.insert(m);
        }
        QCOMPARE(distinct.size(), 90);
    }

    void identity_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("name");
        QTest::newRow("CH 1") << 0 << 0 << 0 << 0 << "CH 1";
        QTest::newRow("CH 40") << 39 << 0 << 39 << 0 << "CH 40";
        QTest::newRow("ST IN 1") << 256 << 1 << 0 << 1 << "ST IN 1";
        QTest::newRow("FX RTN 1") << 512 << 2 << 0 << 1 << "FX RTN 1";
        QTest::newRow("MIX 3") << 770 << 3 << 2 << 0 << "MIX 3";
        QTest::newRow("MIX 22") << 789 << 3 << 21 << 0 << "MIX 22";
        QTest::newRow("main") << 1024 << 4 << 0 << 1 << "MAIN L/R";
        QTest::newRow("FX send 1") << 1280 << 5 << 0 << 0 << "";
        QTest::newRow("DCA 8") << 1543 << 6 << 7 << 0 << "DCA 8";
        QTest::newRow("Mute Grp 8") << 1799 << 7 << 7 << 0 << "Mute Grp 8";
        QTest::newRow("no-assign") << 65535 << 255 << 255 << 0 << "";
    }
    void identity()
    {
        QFETCH(int, chid);
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(int, link);
        QFETCH(QString, name);
        WvModule* m = m_pool->moduleByChid(chid);
        QCOMPARE(m->chid(), chid);
        QCOMPARE(m->channelType(), type);
        QCOMPARE(m->param(D::KDID_ChannelType), type);
        QCOMPARE(m->param(D::KDID_ChannelId), id);
        QCOMPARE(m->param(D::KDID_Link), link);
        QCOMPARE(m->dataSet()->string(D::KDID_ModuleName), name);
    }

    void noAssignFallback_data()
    {
        QTest::addColumn<int>("chid");
        for (int chid : {1025, 3840, 3843, -1, 65535, 40, 258, 790, 2048, 65534, 65536, INT_MIN, INT_MAX})
            QTest::addRow("%d", chid) << chid;
    }
    void noAssignFallback()
    {
        QFETCH(int, chid);
        WvModule* m = m_pool->moduleByChid(chid);
        QVERIFY(m);
        QCOMPARE(m, m_pool->moduleByChid(WvChannels::KCHID_NoAsgn));
        QCOMPARE(m->chid(), 65535);
        QCOMPARE(m->channelType(), 255);
        QCOMPARE(m->dataSet()->string(D::KDID_ChName), QStringLiteral("NoAssign"));
        QCOMPARE(m->param(D::KDID_ChColor), 0);
        QCOMPARE(m->param(D::KDID_ChIcon), 0);
        QCOMPARE(m->param(D::KDID_MuteSw), 0);
    }

    void inputSourcesForAll()
    {
        QObject a;
        QObject b;
        QList<QSignalSpy*> spies;
        for (int chid : WvResourcePool::creationList())
            spies << new QSignalSpy(m_pool->moduleByChid(chid), &WvModule::inputSrcChanged);
        m_pool->setInputSrcAll(&a);
        m_pool->setInputSrcAll(&a);
        m_pool->setInputSrcRAll(&b);
        for (int i = 0; i < spies.size(); ++i) {
            WvModule* m = m_pool->moduleByChid(WvResourcePool::creationList().at(i));
            QCOMPARE(m->inputSrc(), &a);
            QCOMPARE(m->inputSrcR(), &b);
            QCOMPARE(spies.at(i)->count(), 1);
        }
        qDeleteAll(spies);
        m_pool->setInputSrcAll(nullptr);
        m_pool->setInputSrcRAll(nullptr);
    }

    void resetKeepsEverything()
    {
        WvModule* ch1 = m_pool->moduleByChid(0);
        ch1->setParam(D::KDID_EqGainHM, 77);
        ch1->setParam(D::KDID_MuteSw, 1);
        m_pool->reset();
        QCOMPARE(m_pool->moduleByChid(0), ch1);
        QCOMPARE(ch1->eqGainHM(), 77);
        QCOMPARE(ch1->param(D::KDID_MuteSw), 1);
        QCOMPARE(m_pool->count(), 90);
    }
};

AURIVOX_TEST_MAIN(TstWvResourcePool)
#include "tst_wvresourcepool.moc"
