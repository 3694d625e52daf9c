#include "model/wvdca.h"
#include "model/wvdcafaderutil.h"
#include "model/wvmodule.h"
#include "model/wvresourcepool.h"
#include "qmlwarningguard.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

// Stands in for the data manager's DCA hierarchy objects.
class HierarchyStub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<bool> dcaParent MEMBER dcaParent)
public:
    using QObject::QObject;
    QList<bool> dcaParent = QList<bool>(8, false);
};

class TstWvDca : public QObject
{
    Q_OBJECT

private:
    // Owner with a module pool, the eight DCAs and the eight hierarchy objects.
    struct Fixture
    {
        QObject owner;
        WvResourcePool* pool = new WvResourcePool(&owner);
        QList<QObject*> dcas;
        QList<QObject*> hierarchy;
        Fixture()
        {
            for (int i = 0; i < 8; ++i) {
                dcas.append(new WvDca(i, &owner));
                hierarchy.append(new HierarchyStub(&owner));
            }
        }
        WvDca* dca(int n) { return static_cast<WvDca*>(dcas.at(n - 1)); }
        HierarchyStub* node(int n) { return static_cast<HierarchyStub*>(hierarchy.at(n - 1)); }
    };

    static void bind(WvDcaFaderUtil& u, Fixture& f, int ch)
    {
        u.setDca(f.dcas);
        u.setDcaHierarchy(f.hierarchy);
        u.setCh(WvChannels::Channel(ch));
    }

private slots:
    void membership()
    {
        Fixture f;
        WvDca* dca = f.dca(3);
        QVERIFY(!dca->value(5));
        QVERIFY(dca->list().isEmpty());
        QVERIFY(!dca->hasChild());

        QSignalSpy hasChild(dca, &WvDca::hasChildChanged);
        QSignalSpy module5(f.pool->moduleByChid(5), &WvModule::dcaAsgn03Changed);
        dca->insert(5, true);
        dca->insert(3, true);
        QCOMPARE(dca->list(), (QList<int>{3, 5}));
        QVERIFY(dca->hasChild());
        QCOMPARE(hasChild.size(), 1);
        QVERIFY(f.pool->moduleByChid(5)->dcaAsgn03());
        QVERIFY(!f.pool->moduleByChid(5)->dcaAsgn02());
        QCOMPARE(module5.size(), 1);
        dca->insert(5, true);
        QCOMPARE(module5.size(), 1);

        dca->insert(5, false);
        QVERIFY(dca->hasChild());
        QVERIFY(!f.pool->moduleByChid(5)->dcaAsgn03());
        QCOMPARE(dca->list(), QList<int>{3});
        dca->insert(3, false);
        QVERIFY(!dca->hasChild());
        QCOMPARE(hasChild.size(), 2);
        QVERIFY(dca->list().isEmpty());
    }

    // Each DCA drives its own module flag; ids without a module and owners without a
    // pool are harmless.
    void moduleFlags()
    {
        Fixture f;
        for (int n = 1; n <= 8; ++n)
            f.dca(n)->insert(768, true);
        WvModule* mix1 = f.pool->moduleByChid(768);
        QVERIFY(mix1->dcaAsgn01() && mix1->dcaAsgn02() && mix1->dcaAsgn03() && mix1->dcaAsgn04());
        QVERIFY(mix1->dcaAsgn05() && mix1->dcaAsgn06() && mix1->dcaAsgn07() && mix1->dcaAsgn08());
        f.dca(1)->insert(4000, true);
        QVERIFY(f.dca(1)->value(4000));

        WvDca lone(0, nullptr);
        lone.insert(1, true);
        QVERIFY(lone.hasChild());
    }

    void faderLaw_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("level");
        QTest::newRow("0") << 0 << -2400000;
        QTest::newRow("10") << 10 << -2400000;
        QTest::newRow("11") << 11 << -1200000;
        QTest::newRow("12") << 12 << -1187500;
        QTest::newRow("52") << 52 << -696429;
        QTest::newRow("341") << 341 << -298438;
        QTest::newRow("615") << 615 << -100000;
        QTest::newRow("815") << 815 << 0;
        QTest::newRow("816") << 816 << 0;
        QTest::newRow("817") << 817 << 0;
        QTest::newRow("818") << 818 << 500;
        QTest::newRow("1017") << 1017 << 100000;
        QTest::newRow("1023") << 1023 << 100000;
        QTest::newRow("-1") << -1 << -2400000;
        QTest::newRow("1024") << 1024 << 100000;
    }

    void faderLaw()
    {
        QFETCH(int, position);
        QFETCH(int, level);
        QCOMPARE(WvDcaFaderUtil::positionToLevel(position), level);
    }

    void faderLawMonotonic()
    {
        for (int p = 1; p < 1024; ++p)
            QVERIFY(WvDcaFaderUtil::positionToLevel(p) >= WvDcaFaderUtil::positionToLevel(p - 1));
    }

    void levelText_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("-inf") << -2400000 << QStringLiteral("-∞");
        QTest::newRow("-1200001") << -1200001 << QStringLiteral("-∞");
        QTest::newRow("-1200000") << -1200000 << " -120";
        QTest::newRow("-1100000") << -1100000 << " -110";
        QTest::newRow("-1000000") << -1000000 << " -100";
        QTest::newRow("-999600") << -999600 << " -100";
        QTest::newRow("-999499") << -999499 << "-99.9";
        QTest::newRow("-100000") << -100000 << "-10.0";
        QTest::newRow("-99999") << -99999 << "-10.0";
        QTest::newRow("-99949") << -99949 << "-9.99";
        QTest::newRow("-50") << -50 << "-0.01";
        QTest::newRow("-49") << -49 << " 0.00";
        QTest::newRow("0") << 0 << " 0.00";
        QTest::newRow("49") << 49 << " 0.00";
        QTest::newRow("50") << 50 << "+0.01";
        QTest::newRow("99949") << 99949 << "+9.99";
        QTest::newRow("99950") << 99950 << "+10.0";
        QTest::newRow("100000") << 100000 << "+10.0";
        QTest::newRow("200000") << 200000 << "+20.0";
        QTest::newRow("899500") << 899500 << "+90.0";
        QTest::newRow("899499") << 899499 << "+89.9";
        QTest::newRow("900000") << 900000 << "+90.0";
        QTest::newRow("5000000") << 5000000 << "+90.0";
    }

    void levelText()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QCOMPARE(WvDcaFaderUtil::levelText(level), text);
    }

    void utilInitial()
    {
        WvDcaFaderUtil u;
        QCOMPARE(u.dB(), 0.0f);
        QCOMPARE(u.level(), 0);
        QVERIFY(u.label().isEmpty());
        QVERIFY(!u.isZero());
        QVERIFY(u.dca().isEmpty());
        QCOMPARE(int(u.ch()), 0);
    }

    void utilCombined_data()
    {
        QTest::addColumn<int>("src");
        QTest::addColumn<int>("dca2");
        QTest::addColumn<int>("dca5");
        QTest::addColumn<bool>("inDca2");
        QTest::addColumn<bool>("nested");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("isZero");
        QTest::addColumn<float>("dB");
        QTest::newRow("0 dB, no dca") << 816 << 1017 << 1017 << false << false << "0.00" << 817
                                      << true << 0.0f;
        QTest::newRow("+20") << 1017 << 1017 << 0 << true << false << "+20.0" << 1023 << false
                             << 20.0f;
        QTest::newRow("-inf") << 5 << 816 << 816 << false << false << QStringLiteral("-∞") << 0
                              << false << -240.0f;
        // 818 (+0.05) + 819 (+0.10) + 820 (+0.15) = +0.30 dB, position 818 + 0.30/0.05 - 1.
        QTest::newRow("nested") << 818 << 819 << 820 << true << true << "+0.30" << 823 << false
                                << 0.3f;
        QTest::newRow("nested, not a member") << 818 << 819 << 820 << false << true << "+0.05"
                                              << 818 << false << 0.05f;
        QTest::newRow("dca pulls to -inf") << 1017 << 0 << 0 << true << false
                                           << QStringLiteral("-∞") << 0 << false << -230.0f;
        QTest::newRow("between positions") << 819 << 614 << 0 << true << false << "-9.97" << 615
                                            << false << -9.9676f;
    }

    void utilCombined()
    {
        QFETCH(int, src);
        QFETCH(int, dca2);
        QFETCH(int, dca5);
        QFETCH(bool, inDca2);
        QFETCH(bool, nested);
        QFETCH(QString, label);
        QFETCH(int, level);
        QFETCH(bool, isZero);
        QFETCH(float, dB);

        Fixture f;
        f.dca(2)->insert(7, inDca2);
        f.node(2)->dcaParent[4] = nested;
        WvDcaFaderUtil u;
        bind(u, f, 7);
        u.setDca2Level(dca2);
        u.setDca5Level(dca5);
        u.setSrcLevel(src);
        QCOMPARE(u.label(), label);
        QCOMPARE(u.level(), level);
        QCOMPARE(u.isZero(), isZero);
        QVERIFY(qAbs(u.dB() - dB) < 1e-4f);
    }

    // Without exactly eight hierarchy objects no level is combined at all.
    void hierarchyCount()
    {
        Fixture f;
        WvDcaFaderUtil u;
        u.setDca(f.dcas);
        u.setDcaHierarchy(f.hierarchy.mid(0, 7));
        u.setSrcLevel(1017);
        QCOMPARE(u.label(), QStringLiteral("0.00"));
        QCOMPARE(u.level(), 817);
        QVERIFY(u.isZero());
    }

    // Entries past DCA 8, non-DCA objects and null entries are skipped, never read as DCAs.
    void dcaListShapes()
    {
        Fixture f;
        QObject notDca;
        WvDca ninth(8, &f.owner);
        ninth.insert(7, true);
        f.dca(1)->insert(7, true);

        WvDcaFaderUtil u;
        QList<QObject*> list = {f.dcas.at(0), &notDca, nullptr};
        u.setDca(list);
        u.setDcaHierarchy(f.hierarchy);
        u.setCh(WvChannels::Channel(7));
        u.setSrcLevel(816);
        u.setDca1Level(1017);
        u.setDca2Level(1017);
        u.setDca3Level(1017);
        QCOMPARE(u.label(), QStringLiteral("+10.0"));

        QList<QObject*> nine = f.dcas;
        nine.append(&ninth);
        u.setDca(nine);
        u.setDca1Level(816);
        QCOMPARE(u.label(), QStringLiteral("0.00"));

        u.setDca({});
        QCOMPARE(u.label(), QStringLiteral("0.00"));
        // Short parent lists and objects without one are harmless.
        f.node(1)->dcaParent = {false, true};
        u.setDca(f.dcas);
        u.setDca1Level(1017);
        QCOMPARE(u.label(), QStringLiteral("+20.0"));
        QObject bare;
        QList<QObject*> hierarchy = f.hierarchy;
        hierarchy[0] = &bare;
        u.setDcaHierarchy(hierarchy);
        QCOMPARE(u.label(), QStringLiteral("+10.0"));
    }

    void signalsOrderAndOnlyOnChange()
    {
        Fixture f;
        WvDcaFaderUtil u;
        bind(u, f, 7);
        QStringList order;
        connect(&u, &WvDcaFaderUtil::dBChanged, this, [&] { order << "dB"; });
        connect(&u, &WvDcaFaderUtil::labelChanged, this, [&] { order << "label"; });
        connect(&u, &WvDcaFaderUtil::levelChanged, this, [&] { order << "level"; });
        connect(&u, &WvDcaFaderUtil::isZeroChanged, this, [&] { order << "isZero"; });
        QSignalSpy src(&u, &WvDcaFaderUtil::srcLevelChanged);

        u.setSrcLevel(816);
        QCOMPARE(order, (QStringList{"dB", "label", "level", "isZero"}));
        QCOMPARE(src.size(), 1);
        order.clear();
        u.setSrcLevel(816);
        QCOMPARE(src.size(), 1);
        QVERIFY(order.isEmpty());
        // Recomputed, outputs unchanged: no output signal.
        u.setSrcLevel(815);
        QCOMPARE(src.size(), 2);
        QVERIFY(order.isEmpty());
        QSignalSpy dca(&u, &WvDcaFaderUtil::dcaChanged);
        u.setDca(f.dcas);
        QCOMPARE(dca.size(), 1);
        QVERIFY(order.isEmpty());

        u.app_update(5);
        QCOMPARE(u.srcLevel(), 5);
        QCOMPARE(order, (QStringList{"dB", "label", "level", "isZero"}));
        QVERIFY(!u.isZero());
    }

    void qmlType()
    {
        qmlRegisterType<WvDcaFaderUtil>("WvDcaFaderUtil", 1, 0, "WvDcaFaderUtil");
        QQmlEngine engine;
        QQmlComponent c(&engine);
        c.setData("import QtQml\nimport WvDcaFaderUtil 1.0\n"
                  "WvDcaFaderUtil { srcLevel: 1017; dca1Level: 3 }\n",
                  QUrl());
        QScopedPointer<QObject> obj(c.create());
        QVERIFY2(obj, qPrintable(c.errorString()));
        QCOMPARE(obj->property("level").toInt(), 817);
        QCOMPARE(obj->property("label").toString(), QStringLiteral("0.00"));
    }
};

AURIVOX_TEST_MAIN(TstWvDca)
#include "tst_wvdca.moc"
