// The name lists are announced when the name display choice changes what they
// show; the choice itself is announced every time the console sends it.
#include <QSignalSpy>
#include <QtTest>

#include "names/kvnames.h"

class TstModuleNameLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsFollowANewChoiceOnly_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<int>("announced");
        QTest::newRow("names, the same choice") << false << QList<int>{0} << 0;
        QTest::newRow("names, a new choice") << false << QList<int>{1} << 1;
        QTest::newRow("names, there and back") << false << QList<int>{1, 0} << 2;
        QTest::newRow("names, a new choice twice") << false << QList<int>{2, 2} << 1;
        QTest::newRow("upper, the same choice") << true << QList<int>{1} << 0;
        QTest::newRow("upper, a new choice") << true << QList<int>{0} << 1;
    }

    void listsFollowANewChoiceOnly()
    {
        QFETCH(bool, upper);
        QFETCH(QList<int>, choices);
        QFETCH(int, announced);
        KvNames names;
        QSignalSpy choice(&names, upper ? &KvNames::moduleNameUpperSelectChanged : &KvNames::moduleNameSelectChanged);
        QSignalSpy mix(&names, upper ? &KvNames::mixUpperChanged : &KvNames::mixChanged);
        QSignalSpy other(&names, upper ? &KvNames::mixChanged : &KvNames::mixUpperChanged);
        for (int c : choices) {
            if (upper)
                names.setModuleNameUpperSelect(c);
            else
                names.setModuleNameSelect(c);
        }
        QTRY_COMPARE(choice.count(), choices.size());
        QCOMPARE(choice.last().first().toInt(), choices.last());
        QCOMPARE(mix.count(), announced);
        QCOMPARE(other.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TstModuleNameLists)
#include "tst_modulenamelists.moc"
