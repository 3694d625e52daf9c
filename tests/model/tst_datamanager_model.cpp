// The data manager's module pool: lookups by channel id and the pool's life across
// a re-initialisation.
#include "../did/logcapture.h"
#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "did/wvdid.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QtTest>

class TstDataManagerModel : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

private slots:
    void initTestCase()
    {
        LogCapture quiet;
        manager = new WvDataManager(2, nullptr);
    }

    void cleanupTestCase()
    {
        LogCapture quiet;
        delete manager;
    }

    void lookups_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("expectedChid");
        QTest::addColumn<QString>("name");
        QTest::newRow("MIX 3") << 770 << 770 << "MIX 3";
        QTest::newRow("main") << 1024 << 1024 << "MAIN L/R";
        QTest::newRow("MainR") << 1025 << 65535 << "";
        QTest::newRow("ST IN half") << 3840 << 65535 << "";
        QTest::newRow("minus one") << -1 << 65535 << "";
        QTest::newRow("no-assign") << 65535 << 65535 << "";
    }
    void lookups()
    {
        QFETCH(int, chid);
        QFETCH(int, expectedChid);
        QFETCH(QString, name);
        WvModule* m = manager->moduleByChid(chid);
        QVERIFY(m);
        QCOMPARE(m->chid(), expectedChid);
        QCOMPARE(m->dataSet()->string(WvDid::KDID_ModuleName), name);
        if (expectedChid == 65535) {
            QCOMPARE(m->channelType(), 255);
            QCOMPARE(m->dataSet()->string(WvDid::KDID_ChName), QStringLiteral("NoAssign"));
        }
    }

    void poolSurvivesInit()
    {
        WvResourcePool* pool = manager->resourcePool();
        QVERIFY(pool);
        QCOMPARE(pool->parent(), manager);
        QCOMPARE(pool->count(), 90);
        WvModule* ch1 = manager->moduleByChid(0);
        ch1->setParam(WvDid::KDID_EqGainLM, 55);
        {
            LogCapture quiet;
            manager->init();
        }
        QCOMPARE(manager->resourcePool(), pool);
        QCOMPARE(manager->moduleByChid(0), ch1);
        QCOMPARE(ch1->eqGainLM(), 55);
    }
};

AURIVOX_TEST_MAIN(TstDataManagerModel)
#include "tst_datamanager_model.moc"
