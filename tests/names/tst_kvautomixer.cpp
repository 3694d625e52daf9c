// The automatic mixer's group colours and letters, and which channels may join it.
#include "names/kvautomixer.h"

#include <QTest>

class TstKvAutoMixer : public QObject
{
    Q_OBJECT
private slots:
    void groupColour_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("isOn");
        QTest::addColumn<QString>("colour");
        QTest::newRow("A on") << 1 << true << "#fdc671";
        QTest::newRow("D on") << 4 << true << "#cbf266";
        QTest::newRow("B off") << 2 << false << "#7e3c3c";
        QTest::newRow("C off") << 3 << false << "#64596f";
        QTest::newRow("none on") << 0 << true << "#888888";
        QTest::newRow("7 off") << 7 << false << "#888888";
        QTest::newRow("negative") << -1 << true << "#888888";
    }
    void groupColour()
    {
        QFETCH(int, group);
        QFETCH(bool, isOn);
        QFETCH(QString, colour);
        KvAutoMixer mixer;
        QCOMPARE(mixer.getGroupColor(group, isOn).name(), colour);
        if (isOn)
            QCOMPARE(mixer.getGroupColor(group).name(), colour);
    }

    void groupString_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "---";
        QTest::newRow("1") << 1 << "A";
        QTest::newRow("4") << 4 << "D";
        QTest::newRow("5") << 5 << "---";
    }
    void groupString()
    {
        QFETCH(int, group);
        QFETCH(QString, text);
        QCOMPARE(KvAutoMixer().getGroupString(group), text);
    }

    void enable_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("linkCount");
        QTest::addColumn<bool>("link15");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("CH 1") << 0 << 60 << true << true;
        QTest::newRow("CH 15") << 14 << 60 << true << true;
        QTest::newRow("CH 16 unlinked") << 15 << 60 << false << true;
        QTest::newRow("CH 16 linked") << 15 << 60 << true << false;
        QTest::newRow("CH 16, short list") << 15 << 15 << true << true;
        QTest::newRow("CH 17") << 16 << 60 << false << false;
        QTest::newRow("MIX 1") << 768 << 60 << false << false;
        QTest::newRow("negative") << -1 << 60 << false << false;
    }
    void enable()
    {
        QFETCH(int, chid);
        QFETCH(int, linkCount);
        QFETCH(bool, link15);
        QFETCH(bool, enabled);
        KvAutoMixer mixer;
        QList<bool> link(linkCount, false);
        if (linkCount > 15)
            link[15] = link15;
        else
            link.fill(link15);
        mixer.setLinkReader([link] { return link; });
        QCOMPARE(mixer.isEnableAutoMixer(chid), enabled);
    }
};

QTEST_APPLESS_MAIN(TstKvAutoMixer)
#include "tst_kvautomixer.moc"
