#include "debuglines.h"
#include "model/wvchannelname.h"
#include "model/wvlinks.h"
#include "model/wvselected.h"
#include "qmlwarningguard.h"

#include <QSignalSpy>
#include <QtTest>

class TstSendTargets : public QObject
{
    Q_OBJECT

private:
    // A link list with the given entries set.
    static QList<bool> linkList(std::initializer_list<int> set, int size = WvLinks::kLinkListSize)
    {
        QList<bool> list(size, false);
        for (int i : set)
            list[i] = true;
        return list;
    }
    static QList<int> statuses(const WvLinks& links)
    {
        QList<int> s;
        for (int i = 0; i < WvLinks::kMixes; ++i)
            s.append(links.linkStatus(i));
        return s;
    }

private Q_SLOTS:
    void channelNameStartValues()
    {
        WvChannelName names;
        QCOMPARE(names.mixer1(), QStringLiteral("1"));
        QCOMPARE(names.mixer22(), QStringLiteral("22"));
        QCOMPARE(names.fx1(), QStringLiteral("1"));
        QCOMPARE(names.fx4(), QStringLiteral("4"));
        // The properties are what the screens read.
        QCOMPARE(names.property("mixer13").toString(), QStringLiteral("13"));
        QCOMPARE(names.property("fx3").toString(), QStringLiteral("3"));
    }

    void channelNameWrites()
    {
        WvChannelName names;
        QSignalSpy mixer5(&names, &WvChannelName::mixer5Changed);
        names.setMixer5(QStringLiteral("5"));
        QCOMPARE(mixer5.count(), 0);
        names.setMixer5(QStringLiteral("Drums"));
        names.setProperty("mixer5", QStringLiteral("Vox"));
        QCOMPARE(mixer5.count(), 2);
        QCOMPARE(mixer5.at(0).at(0).toString(), QStringLiteral("Drums"));
        QCOMPARE(mixer5.at(1).at(0).toString(), QStringLiteral("Vox"));
        // The empty text is a text like any other.
        names.setName(4, QString());
        QCOMPARE(mixer5.count(), 3);
        QCOMPARE(names.mixer5(), QString());
    }

    void channelNameIndexes_data()
    {
        QTest::addColumn<bool>("fxForm");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("changed"); // property that changes, empty for none
        QTest::newRow("setName 0") << false << 0 << "mixer1";
        QTest::newRow("setName 21") << false << 21 << "mixer22";
        QTest::newRow("setName 22") << false << 22 << "fx1";
        QTest::newRow("setName 25") << false << 25 << "fx4";
        QTest::newRow("setName 26") << false << 26 << "";
        QTest::newRow("setName -1") << false << -1 << "";
        QTest::newRow("setFxName 0") << true << 0 << "fx1";
        QTest::newRow("setFxName 3") << true << 3 << "fx4";
        QTest::newRow("setFxName 4") << true << 4 << "";
        QTest::newRow("setFxName -1") << true << -1 << "";
    }
    void channelNameIndexes()
    {
        QFETCH(bool, fxForm);
        QFETCH(int, index);
        QFETCH(QString, changed);
        WvChannelName names;
        QList<QSignalSpy*> spies;
        const QMetaObject* mo = names.metaObject();
        for (int p = mo->propertyOffset(); p < mo->propertyCount(); ++p)
            spies.append(new QSignalSpy(&names, mo->property(p).notifySignal()));
        const QString text = QStringLiteral("Name");
        if (fxForm)
            names.setFxName(index, text);
        else
            names.setName(index, text);
        int emitted = 0;
        for (int p = 0; p < spies.size(); ++p) {
            const QString prop = QString::fromLatin1(mo->property(mo->propertyOffset() + p).name());
            const bool expected = prop == changed;
            QCOMPARE(spies.at(p)->count(), expected ? 1 : 0);
            if (expected)
                QCOMPARE(names.property(prop.toLatin1()).toString(), text);
            emitted += spies.at(p)->count();
        }
        QCOMPARE(emitted, changed.isEmpty() ? 0 : 1);
        qDeleteAll(spies);
    }

    void selectedFlags()
    {
        WvSelected selected;
        for (int i = 0; i < WvSelected::kTargets; ++i)
            QVERIFY(!selected.isSelected(i));
        QSignalSpy mix4(&selected, &WvSelected::mix4SelectedChanged);
        QSignalSpy fx3(&selected, &WvSelected::fx3SelectedChanged);
        // The data manager's switch: old index off, new index on.
        selected.setSelected(-1, false);
        selected.setSelected(3, true);
        selected.setSelected(3, false);
        selected.setSelected(24, true);
        QCOMPARE(mix4.count(), 2);
        QCOMPARE(mix4.at(0).at(0).toBool(), true);
        QCOMPARE(mix4.at(1).at(0).toBool(), false);
        QCOMPARE(fx3.count(), 1);
        for (int i = 0; i < WvSelected::kTargets; ++i)
            QCOMPARE(selected.isSelected(i), i == 24);
        QVERIFY(selected.fx3Selected());

        // Equal writes and bad indexes emit nothing.
        selected.setFx3Selected(true);
        selected.setProperty("fx3Selected", true);
        selected.setSelected(26, true);
        selected.setSelected(-1, true);
        QCOMPARE(fx3.count(), 1);
        QVERIFY(!selected.isSelected(26));
        selected.setProperty("mix22Selected", true);
        QVERIFY(selected.isSelected(21));
    }

    void linksUpdate_data()
    {
        QTest::addColumn<QList<bool>>("link");
        QTest::addColumn<QList<int>>("expected"); // statuses of MIX 1.. (rest None)
        QTest::newRow("none") << linkList({}) << QList<int>{};
        QTest::newRow("39 40") << linkList({39, 40}) << QList<int>{1, 2, 0};
        QTest::newRow("39 40 41") << linkList({39, 40, 41}) << QList<int>{1, 2, 1, 2, 0};
        QTest::newRow("channel pairs ignored") << linkList({0, 1, 38}) << QList<int>{};
        QList<int> mix21(22, 0);
        mix21[20] = 1;
        mix21[21] = 2;
        QTest::newRow("MIX 21 pairs MIX 22") << linkList({59}) << mix21;
        QList<int> all(22);
        for (int i = 0; i < 22; ++i)
            all[i] = i % 2 ? 2 : 1;
        QTest::newRow("every flag") << QList<bool>(60, true) << all;
    }
    void linksUpdate()
    {
        QFETCH(QList<bool>, link);
        QFETCH(QList<int>, expected);
        expected.resize(WvLinks::kMixes, 0);
        WvLinks links;
        links.updateAllList(link);
        QCOMPARE(statuses(links), expected);
        // Property reads agree with linkStatus.
        QCOMPARE(links.property("mixer1").toInt(), expected.at(0));
        QCOMPARE(links.mixer22(), expected.at(21));

        // The same list again emits nothing.
        QList<QSignalSpy*> spies;
        const QMetaObject* mo = links.metaObject();
        for (int p = mo->propertyOffset(); p < mo->propertyCount(); ++p)
            spies.append(new QSignalSpy(&links, mo->property(p).notifySignal()));
        links.updateAllList(link);
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
    }

    void linksSignals()
    {
        WvLinks links;
        QSignalSpy mixer2(&links, &WvLinks::mixer2Changed);
        QSignalSpy mixer22(&links, &WvLinks::mixer22Changed);
        links.updateAllList(linkList({39, 59}));
        QCOMPARE(mixer2.count(), 1);
        QCOMPARE(mixer2.at(0).at(0).toInt(), int(WvLinks::KLink_LinkPrev));
        QCOMPARE(mixer22.count(), 1);
        QCOMPARE(links.linkStatus(21), 2);
        links.updateAllList(linkList({}));
        QCOMPARE(mixer2.count(), 2);
        QCOMPARE(mixer22.count(), 2);
        QCOMPARE(links.linkStatus(21), 0);
    }

    void linksBadInput()
    {
        WvLinks links;
        links.updateAllList(linkList({39, 40}));
        {
            DebugLines debug;
            links.updateAllList(linkList({41}, 59));
            QCOMPARE(debug.count(QStringLiteral("updateAllList 11 wrong input parameter")), 1);
            links.updateAllList(QList<bool>(61, true));
            QCOMPARE(debug.count(QStringLiteral("wrong input parameter")), 2);
        }
        QCOMPARE(links.linkStatus(0), 1);
        QCOMPARE(links.linkStatus(1), 2);
        QCOMPARE(links.linkStatus(2), 0);

        QCOMPARE(links.linkStatus(22), 0);
        QCOMPARE(links.linkStatus(-1), 0);
        DebugLines debug;
        QCOMPARE(links.setLink(21, 1), 0);
        QCOMPARE(links.setLink(-1, 1), 0);
        QCOMPARE(debug.count(QStringLiteral("setLink 120 Wrong Index 21")), 1);
        QCOMPARE(debug.count(QStringLiteral("setLink 120 Wrong Index -1")), 1);
        QCOMPARE(links.linkStatus(21), 0);
        QCOMPARE(links.setLink(20, 1), 1);
        QCOMPARE(links.setLink(20, 1), 0);
        // The setter slots report whether they stored.
        QCOMPARE(links.setMixer22(2), true);
        QCOMPARE(links.setMixer22(2), false);
    }
};

AURIVOX_TEST_APPLESS_MAIN(TstSendTargets)
#include "tst_sendtargets.moc"
