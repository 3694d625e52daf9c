// Channel name keyboard view model: the shared tab, the palettes, the name
// block sent to the console and the name model, colour and icon, the channel
// stepping modes and their reset on leaving.
#include <QtTest>

#include "channelvmfixture.h"
#include "model/wvchannelname.h"
#include "model/wvchannels.h"
#include "viewmodels/channel/kveditkeyboardviewmodel.h"

using VM = WvViewManager;

namespace {
constexpr int kMix1 = WvChannels::KCHID_MIX01;
} // namespace

class TstKeyboardViewModel : public QObject
{
    Q_OBJECT

    ChannelVmFixture* f = nullptr;
    KvEditKeyboardViewModel* kb = nullptr;

    void link(int chid)
    {
        f->set(chid, WvDid::KDID_Link, 1);
    }

private Q_SLOTS:
    void init()
    {
        f = new ChannelVmFixture;
        kb = f->model<KvEditKeyboardViewModel>(VM::KKvEditKeyboardView, 0);
        QVERIFY(kb);
    }
    void cleanup()
    {
        kb->setTabIndex(0);
        delete f;
        f = nullptr;
    }

    void tabIndexIsShared()
    {
        auto* other = f->model<KvEditKeyboardViewModel>(VM::KKvEditKeyboardView, 1);
        QSignalSpy here(kb, &KvEditKeyboardViewModel::tabIndexChanged);
        QSignalSpy there(other, &KvEditKeyboardViewModel::tabIndexChanged);
        other->setTabIndex(2);
        QCOMPARE(kb->tabIndex(), 2);
        QCOMPARE(here.size(), 0);
        QCOMPARE(there.size(), 1);
        QCOMPARE(there.first().first().toInt(), 2);
        other->setTabIndex(2);
        QCOMPARE(there.size(), 1);
    }

    void nameBlocks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("VOX") << QStringLiteral("VOX") << QByteArray::fromHex("564f5800000000000000");
        QTest::newRow("eight") << QStringLiteral("ABCDEFGH") << QByteArray::fromHex("414243444546474800");
        QTest::newRow("twelve cut to eight") << QStringLiteral("ABCDEFGHIJKL") << QByteArray::fromHex("414243444546474800");
        QTest::newRow("empty") << QString() << QByteArray(9, '\0');
        QTest::newRow("Latin-1") << QStringLiteral("Ch\u00e9") << QByteArray::fromHex("4368e90000000000 00").replace(' ', "");
    }
    void nameBlocks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, block);
        block.resize(9, '\0');
        kb->setChannelId(0);
        f->record();
        kb->setChName(name);
        QCOMPARE(f->sent->messages, QList<QByteArray>{QByteArray::fromHex("32e2f00000") + block});
        QString stored;
        f->data->getModuleString(0, WvDid::KDID_ChName, stored);
        QCOMPARE(stored, name.left(8));
    }

    // A cut never leaves half of a surrogate pair.
    void cutKeepsSurrogatePairs()
    {
        const QString name = QStringLiteral("ABCDEFG") + QString::fromUcs4(U"\U0001F3B8") + QStringLiteral("X");
        QCOMPARE(KvEditKeyboardViewModel::cutName(name), QStringLiteral("ABCDEFG"));
        QCOMPARE(KvEditKeyboardViewModel::nameBlock(name).size(), 9);
    }

    void mixNamesReachTheNameModel()
    {
        WvChannelName* names = f->data->channelNameObject();
        QVERIFY(names);
        kb->setChannelId(kMix1 + 2);
        kb->setChName(QStringLiteral("Drums"));
        QCOMPARE(names->property("mixer3").toString(), QStringLiteral("Drums"));
        // An empty name brings back the default name of MIX 3.
        kb->setChName(QString());
        QCOMPARE(names->property("mixer3").toString(), QStringLiteral("3"));
    }

    void colourAndIconAlwaysSent()
    {
        kb->setChannelId(3);
        f->record();
        kb->setChColor(5);
        kb->setChColor(5);
        kb->setChIcon(12);
        QCOMPARE(f->writes(), (QStringList{w8(WvDid::KDID_ChColor, 3, 5), w8(WvDid::KDID_ChColor, 3, 5),
                                           w8(WvDid::KDID_ChIcon, 3, 12)}));
        QCOMPARE(f->value(3, WvDid::KDID_ChColor), 5);
    }

    void stepping_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("linked");
        QTest::addColumn<int>("expected");
        const QList<int> none;
        QTest::newRow("2 next 39") << 2 << true << 39 << none << 256;
        QTest::newRow("2 next 38 linked") << 2 << true << 38 << QList<int>{38} << 256;
        QTest::newRow("2 next 4 linked") << 2 << true << 4 << QList<int>{4} << 6;
        QTest::newRow("2 next 257") << 2 << true << 257 << none << 512;
        QTest::newRow("2 next 515") << 2 << true << 515 << none << 768;
        QTest::newRow("2 next 789") << 2 << true << 789 << none << 0;
        QTest::newRow("2 next DCA") << 2 << true << 1536 << none << 0;
        QTest::newRow("3 next 515") << 3 << true << 515 << none << 0;
        QTest::newRow("3 next mix") << 3 << true << 770 << none << 0;
        QTest::newRow("4 next 789") << 4 << true << 789 << none << 1024;
        QTest::newRow("4 next MAIN") << 4 << true << 1024 << none << 1536;
        QTest::newRow("4 next 1543") << 4 << true << 1543 << none << 1792;
        QTest::newRow("4 next 1799") << 4 << true << 1799 << none << 768;
        QTest::newRow("1 next 39") << 1 << true << 39 << none << 0;
        QTest::newRow("1 next 789") << 1 << true << 789 << none << 768;
        QTest::newRow("0 next") << 0 << true << 5 << none << 0;
        QTest::newRow("4 prev 1536") << 4 << false << 1536 << none << 1024;
        QTest::newRow("4 prev 1792") << 4 << false << 1792 << none << 1543;
        QTest::newRow("4 prev 768") << 4 << false << 768 << none << 1799;
        QTest::newRow("4 prev MAIN, 21-22 linked") << 4 << false << 1024 << QList<int>{788} << 788;
        QTest::newRow("1 prev 0, 38-39 linked") << 1 << false << 0 << QList<int>{38} << 38;
        QTest::newRow("1 prev 768") << 1 << false << 768 << none << 789;
        QTest::newRow("2 prev 0") << 2 << false << 0 << none << 789;
        QTest::newRow("2 prev 256") << 2 << false << 256 << none << 39;
        QTest::newRow("2 prev 512") << 2 << false << 512 << none << 257;
        QTest::newRow("2 prev 768") << 2 << false << 768 << none << 515;
        QTest::newRow("2 prev 6, 4-5 linked") << 2 << false << 6 << QList<int>{4} << 4;
        QTest::newRow("3 prev 0") << 3 << false << 0 << none << 515;
        QTest::newRow("3 prev mix") << 3 << false << 770 << none << 0;
    }
    void stepping()
    {
        QFETCH(int, mode);
        QFETCH(bool, next);
        QFETCH(int, from);
        QFETCH(QList<int>, linked);
        QFETCH(int, expected);
        for (int chid : linked)
            link(chid);
        kb->applyViewParams({mode});
        QCOMPARE(kb->onlyChMix(), mode);
        QCOMPARE(next ? kb->nextChidOnlyChMix(from) : kb->prevChidOnlyChMix(from), expected);
    }

    void leavingResetsTheMode()
    {
        QSignalSpy spy(kb, &KvEditKeyboardViewModel::onlyChMixChanged);
        f->data->viewManager()->changeView(VM::KKvEditKeyboardView, 0, 0, 0, 0, {2}, true);
        QCOMPARE(kb->onlyChMix(), 2);
        f->data->viewManager()->changeView(VM::KMainView, 0, QList<QVariant>(), true);
        QCOMPARE(kb->onlyChMix(), 0);
        QCOMPARE(spy.size(), 2);
        f->data->viewManager()->changeView(VM::KKvEditKeyboardView, 0, 0, 0, 0, {}, true);
        f->data->viewManager()->changeView(VM::KMainView, 0, QList<QVariant>(), true);
        QCOMPARE(spy.size(), 2);
    }
};

AURIVOX_TEST_MAIN(TstKeyboardViewModel)
#include "tst_keyboardviewmodel.moc"
