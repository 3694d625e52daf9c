// Stereo links of channel and mix pairs, input A/B switching with pads and
// instrument inputs, and the layer blocks rebuild. Writes are compared as the
// offline simulator receives them: 70, length, service, DID big-endian, value.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

#include "debuglines.h"

#include "app/processobjects.h"
#include "app/zatta.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdataset.h"
#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"
#include "model/wvblock.h"
#include "model/wvcustomlayer.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "sentcapture.h"
#include "sim/zhardsim.h"

namespace {
QString framedHex(const QByteArray& message)
{
    const int n = int(message.size());
    const QByteArray frame = QByteArray() + char(0x70) + char(n >> 8) + char(n) + message;
    return QString::fromLatin1(frame.toHex(' ').toUpper());
}

QStringList framedHex(const QList<QByteArray>& messages, const QString& prefix = QString())
{
    QStringList out;
    for (const QByteArray& m : messages) {
        const QString line = framedHex(m);
        if (prefix.isEmpty() || line.mid(9).startsWith(prefix))
            out.append(line);
    }
    return out;
}

// Keeps a copy of every mailbox-0 message while the link still delivers it.
struct Listener
{
    explicit Listener(WvDataManager& m)
    {
        connection = QObject::connect(&m.application(), &WvNetApplication::sendToMB0,
                                      [this](const QByteArray& msg) { messages.append(msg); });
    }
    ~Listener() { QObject::disconnect(connection); }
    QList<QByteArray> messages;
    QMetaObject::Connection connection;
};

QString moduleName(WvDataManager& m, int chid)
{
    return m.moduleByChid(chid)->dataSet()->string(WvDid::KDID_ModuleName);
}

void setLayerKeys(WvDataManager& m, const QList<int>& layers)
{
    QByteArray bytes(64, '\0');
    for (int k = 0; k < layers.size(); ++k)
        bytes[k] = char(layers.at(k));
    m.setData(WvDid::sEXDID{0xF101, 0}, 0, reinterpret_cast<uint8_t*>(bytes.data()));
}

QList<int> blockChids(WvDataManager& m, int index)
{
    QList<int> out;
    for (QObject* o : m.block(index)->block())
        out.append(qobject_cast<WvModule*>(o) ? qobject_cast<WvModule*>(o)->chid() : -1);
    return out;
}

// Runs what the link and the simulator queued so far on this thread.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}
} // namespace

class TstLinkInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!Zatta::instance())
            new Zatta(QCoreApplication::instance());
        g_hardsim = new ZHardSim(QCoreApplication::instance());
        QLoggingCategory::setFilterRules(QStringLiteral("data.debug=true"));
    }

    // ---- Stereo link

    void linkSides_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        // Entries set: 0 (CH 1-2), 38 (CH 39-40), 39 (MIX 1-2), 59 (MIX 21-22).
        QTest::newRow("CH 1") << 0 << true << false;
        QTest::newRow("CH 2") << 1 << false << true;
        QTest::newRow("CH 39") << 38 << true << false;
        QTest::newRow("CH 40") << 39 << false << true;
        QTest::newRow("MIX 1") << 768 << true << false;
        QTest::newRow("MIX 2") << 769 << false << true;
        QTest::newRow("MIX 22") << 789 << false << true;
        QTest::newRow("ST IN 1") << 256 << false << false;
        QTest::newRow("DCA 1") << 1536 << false << false;
        QTest::newRow("past MIX 22") << 790 << false << false;
    }

    void linkSides()
    {
        QFETCH(int, chid);
        QFETCH(bool, left);
        QFETCH(bool, right);
        WvDataManager data(2, nullptr);
        settle();
        QList<bool> link(60, false);
        link[0] = link[38] = link[39] = link[59] = true;
        data.setLink(link);
        QCOMPARE(data.isLinkedLFromChid(ushort(chid)), left);
        QCOMPARE(data.isLinkedRFromChid(ushort(chid)), right);
    }

    void linkingTheRightHalfSplitsThePairBefore()
    {
        WvDataManager data(2, nullptr);
        settle();
        QCOMPARE(data.setStereoLink(1, true), 0);
        settle();
        for (int chid : {2, 3}) {
            data.moduleByChid(chid)->setParam(WvDid::KDID_PanBal, 30);
            g_didbank->setValue(WvDid::KDID_PanBal, quint16(chid), 30);
        }
        data.moduleByChid(1)->setParam(WvDid::KDID_EqGainLO, 7);
        QSignalSpy complete(&data, &WvDataManager::completeStereoLink);
        Listener sent(data);
        QCOMPARE(data.setStereoLink(2, true), 0);
        settle();
        QCOMPARE(framedHex(sent.messages, QStringLiteral("32 E2 70")),
                 (QStringList{QStringLiteral("70 00 06 32 E2 70 00 01 00"), QStringLiteral("70 00 06 32 E2 70 00 03 00"),
                              QStringLiteral("70 00 06 32 E2 70 00 02 01")}));
        QCOMPARE(complete.count(), 1);
        QCOMPARE(moduleName(data, 1), QStringLiteral("CH 2"));
        QCOMPARE(moduleName(data, 2), QStringLiteral("CH 3-4"));
        QCOMPARE(data.moduleByChid(3)->param(WvDid::KDID_Visible), 0);
        QCOMPARE(data.moduleByChid(2)->param(WvDid::KDID_Visible), 1);
        // The split right half took its left half's settings.
        QCOMPARE(data.moduleByChid(2)->param(WvDid::KDID_EqGainLO), 7);
        QCOMPARE(data.linkFlags().at(1), false);
        QCOMPARE(data.linkFlags().at(2), true);
        // The simulator centres the new pair's pans and says so.
        QCOMPARE(data.moduleByChid(2)->param(WvDid::KDID_PanBal), 100);
        QCOMPARE(data.moduleByChid(3)->param(WvDid::KDID_PanBal), 100);
    }

    void lastChannelPairLeavesTheMixPairs()
    {
        WvDataManager data(2, nullptr);
        settle();
        QList<bool> link(60, false);
        link[39] = true;
        data.setLink(link);
        QCOMPARE(data.setStereoLink(38, true), 0);
        QCOMPARE(data.linkFlags().at(38), true);
        QCOMPARE(data.linkFlags().at(39), true);
        QCOMPARE(moduleName(data, 38), QStringLiteral("CH 39-40"));
        QCOMPARE(data.moduleByChid(39)->param(WvDid::KDID_Visible), 0);
        QCOMPARE(data.setStereoLink(38, false), 0);
        QCOMPARE(data.linkFlags().at(39), true);
    }

    void refusedIds_data()
    {
        QTest::addColumn<int>("chid");
        QTest::newRow("DCA 1") << 1536;
        QTest::newRow("ST IN 1") << 256;
        QTest::newRow("CH 40, a right half only") << 39;
        QTest::newRow("MIX 22, a right half only") << 789;
        QTest::newRow("channel type past CH 40") << 200;
    }

    void refusedIds()
    {
        QFETCH(int, chid);
        WvDataManager data(2, nullptr);
        settle();
        const QList<bool> before = data.linkFlags();
        SentCapture sent(&data);
        QSignalSpy complete(&data, &WvDataManager::completeStereoLink);
        QCOMPARE(data.setStereoLink(ushort(chid), true), -1);
        QCOMPARE(data.linkFlags(), before);
        QCOMPARE(complete.count(), 0);
        QVERIFY(sent.messages.isEmpty());
    }

    void consoleLinkIsNotWrittenBackOnline_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("fromConsole");
        QTest::addColumn<int>("writes");
        QTest::newRow("online, from the console") << false << true << 0;
        QTest::newRow("online, from a screen") << false << false << 1;
        QTest::newRow("offline, from the simulator") << true << true << 1;
    }

    void consoleLinkIsNotWrittenBackOnline()
    {
        QFETCH(bool, offline);
        QFETCH(bool, fromConsole);
        QFETCH(int, writes);
        WvDataManager data(2, nullptr);
        settle();
        SentCapture sent(&data);
        data.link()->setOffline(offline);
        QCOMPARE(data.setStereoLink(4, true, fromConsole), 0);
        data.link()->setOffline(true);
        QCOMPARE(framedHex(sent.messages, QStringLiteral("32 E2 70")).size(), writes);
        QCOMPARE(data.linkFlags().at(4), true);
    }

    void splitMixPairLeavesNoSendBetweenItsHalves()
    {
        WvDataManager data(2, nullptr);
        settle();
        QCOMPARE(data.setStereoLink(768, true), 0);
        WvModule* left = data.moduleByChid(768);
        WvModule* right = data.moduleByChid(769);
        left->setParam(WvDid::KDID_SendLvl01 + 1, 500);
        left->setParam(WvDid::KDID_SendSwMix01 + 1, 1);
        left->setParam(WvDid::KDID_SendLvl01 + 4, 321);
        right->setParam(WvDid::KDID_SendLvl01, 400);
        right->setParam(WvDid::KDID_SendSwMix01, 1);
        data.moduleByChid(5)->setParam(WvDid::KDID_SendLvl01, 77);
        QCOMPARE(data.setStereoLink(768, false), 0);
        QCOMPARE(left->param(WvDid::KDID_SendLvl01 + 1), 0);
        QCOMPARE(left->param(WvDid::KDID_SendSwMix01 + 1), 0);
        QCOMPARE(right->param(WvDid::KDID_SendLvl01), 0);
        QCOMPARE(right->param(WvDid::KDID_SendSwMix01), 0);
        QCOMPARE(right->param(WvDid::KDID_SendLvl01 + 4), 321);
        // A channel feeds MIX 2 as it feeds MIX 1, in the module and the bank.
        QCOMPARE(data.moduleByChid(5)->param(WvDid::KDID_SendLvl01 + 1), 77);
        qint32 stored = -1;
        QVERIFY(g_didbank->value(quint32(WvDid::KDID_SendLvl01 + 1) << 16 | 5, stored));
        QCOMPARE(stored, 77);
        QCOMPARE(left->param(WvDid::KDID_SelectPortForLabel), 0xFFFF);
    }

    void linkingAFixedMixFixesItsPartner()
    {
        WvDataManager data(2, nullptr);
        settle();
        data.setBussMode(2, true);
        QCOMPARE(data.bussFixed().at(3), false);
        QCOMPARE(data.setStereoLink(770, true), 0);
        QCOMPARE(data.bussFixed().at(3), true);
    }

    void unlinkingAnUnlinkedPairStillCopies()
    {
        WvDataManager data(2, nullptr);
        settle();
        data.moduleByChid(6)->setParam(WvDid::KDID_EqGainLO, 9);
        data.moduleByChid(6)->setParam(WvDid::KDID_PhaseSw2, 1);
        QSignalSpy complete(&data, &WvDataManager::completeStereoLink);
        QCOMPARE(data.setStereoLink(6, false), 0);
        QCOMPARE(data.moduleByChid(7)->param(WvDid::KDID_EqGainLO), 9);
        QCOMPARE(data.moduleByChid(7)->param(WvDid::KDID_PhaseSw), 1);
        QCOMPARE(complete.count(), 1);
    }

    void linkAskedForWhileOneRunsFollowsIt()
    {
        WvDataManager data(2, nullptr);
        settle();
        QList<QList<bool>> atCompletion;
        connect(&data, &WvDataManager::completeStereoLink, this,
                [&] { atCompletion.append(data.linkFlags()); });
        QMetaObject::invokeMethod(
            &data, [&data] { data.setStereoLink(10, true); }, Qt::QueuedConnection);
        QCOMPARE(data.setStereoLink(4, true), 0);
        QCOMPARE(atCompletion.size(), 2);
        QCOMPARE(atCompletion.at(0).at(4), true);
        QCOMPARE(atCompletion.at(0).at(10), false);
        QCOMPARE(atCompletion.at(1).at(10), true);
    }

    void phaseSwitches_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("changedChid");
        QTest::addColumn<int>("changedDid");
        QTest::addColumn<QString>("write");
        QTest::newRow("CH 3 right half") << 2 << false << 3 << int(WvDid::KDID_PhaseSw)
                                         << "70 00 06 32 E1 03 00 03 01";
        QTest::newRow("CH 3 left") << 2 << true << 2 << int(WvDid::KDID_PhaseSw) << "70 00 06 32 E1 03 00 02 01";
        QTest::newRow("ST IN 2 right") << 257 << false << 257 << int(WvDid::KDID_PhaseSw2)
                                       << "70 00 06 32 E1 03 0F 03 01";
        QTest::newRow("MAIN right") << 1024 << false << 1024 << int(WvDid::KDID_PhaseSw2)
                                    << "70 00 06 32 E1 03 04 01 01";
    }

    void phaseSwitches()
    {
        QFETCH(int, chid);
        QFETCH(bool, left);
        QFETCH(int, changedChid);
        QFETCH(int, changedDid);
        QFETCH(QString, write);
        WvDataManager data(2, nullptr);
        settle();
        SentCapture sent(&data);
        QCOMPARE(data.setPhaseSwitch(chid, left, 1), 0);
        QCOMPARE(data.moduleByChid(changedChid)->param(changedDid), 1);
        QCOMPARE(framedHex(sent.messages, QStringLiteral("32 E1 03")), QStringList{write});
    }

    void receivedPhaseOfARightHalf()
    {
        WvDataManager data(2, nullptr);
        settle();
        for (int chid : {256, 4, 5}) {
            data.moduleByChid(chid)->setParam(WvDid::KDID_PhaseSw, 0);
            data.moduleByChid(chid)->setParam(WvDid::KDID_PhaseSw2, 0);
        }
        data.applyPhaseSwitch(3841, true);
        QCOMPARE(data.moduleByChid(256)->param(WvDid::KDID_PhaseSw2), 1);
        QCOMPARE(data.moduleByChid(256)->param(WvDid::KDID_PhaseSw), 0);
        data.applyPhaseSwitch(5, true);
        QCOMPARE(data.moduleByChid(5)->param(WvDid::KDID_PhaseSw), 1);
        QCOMPARE(data.moduleByChid(4)->param(WvDid::KDID_PhaseSw2), 1);
    }

    // ---- Input A/B

    void rightHalfOfALinkedPairIsNotSwitched()
    {
        WvDataManager data(2, nullptr);
        settle();
        QCOMPARE(data.setStereoLink(0, true), 0);
        data.moduleByChid(1)->setIsAInputAB(true);
        data.setInputAB(1, false);
        QCOMPARE(data.moduleByChid(1)->isAInputAB(), true);
    }

    void linkedPairTakesBothInputBEntries()
    {
        WvDataManager data(2, nullptr);
        settle();
        QCOMPARE(data.setStereoLink(4, true), 0);
        WvRouter* router = data.routerObject();
        router->setInputB(4, 7);
        router->setInputB(5, 8);
        data.setInputAB(4, false);
        WvModule* left = data.moduleByChid(4);
        WvModule* right = data.moduleByChid(5);
        QCOMPARE(left->isAInputAB(), false);
        QCOMPARE(right->isAInputAB(), false);
        QCOMPARE(left->routerIn(), 7);
        QCOMPARE(right->routerIn(), 8);
        QCOMPARE(left->inputSrc(), static_cast<QObject*>(data.getInputSource(7)));
        QCOMPARE(right->inputSrc(), static_cast<QObject*>(data.getInputSource(8)));
        QCOMPARE(left->dataSet()->string(WvDid::KDID_InputSource), QStringLiteral("ANALOG 7-8"));
    }

    void stereoHalvesFollowTheirOwnSide()
    {
        WvDataManager data(2, nullptr);
        settle();
        WvModule* stIn1 = data.moduleByChid(256);
        const QObject* leftBefore = stIn1->inputSrc();
        const int routerInBefore = stIn1->routerIn();
        data.setData(WvDid::sEXDID{WvDid::KDID_RouterAsgn, 154}, 26, nullptr);
        QCOMPARE(stIn1->inputSrcR(), static_cast<QObject*>(data.getInputSource(26)));
        QCOMPARE(stIn1->inputSrc(), leftBefore);
        QCOMPARE(stIn1->routerIn(), routerInBefore);
        // An input-B entry does not concern a stereo input on input A.
        data.setData(WvDid::sEXDID{WvDid::KDID_InputRouter_B, 41}, 30, nullptr);
        QCOMPARE(stIn1->inputSrcR(), static_cast<QObject*>(data.getInputSource(26)));
    }

    void inputSourceAOfAStereoHalf()
    {
        WvDataManager data(2, nullptr);
        settle();
        SentCapture sent(&data);
        QCOMPARE(data.setInputSourceA(3843, 9), 0);
        QCOMPARE(framedHex(sent.messages), QStringList{QStringLiteral("70 00 09 32 E2 D3 00 9C 09 00 00 00")});
        QCOMPARE(data.moduleByChid(257)->inputSrcR(), static_cast<QObject*>(data.getInputSource(9)));
        QCOMPARE(data.routerObject()->routerIn(156), 9);
        // No module, no router write.
        DebugLines lines;
        QCOMPARE(data.setInputSourceA(600, 9), -1);
        QCOMPARE(lines.count(QStringLiteral("Err setInputSource")), 1);
    }

    void inputSourceBOnlyWhenTheModuleShowsB()
    {
        WvDataManager data(2, nullptr);
        settle();
        QCOMPARE(data.setInputSourceB(3, 12), 0);
        QCOMPARE(data.routerObject()->inputB().at(3), 12);
        QVERIFY(data.moduleByChid(3)->routerIn() != 12);
        data.setInputAB(3, false);
        QCOMPARE(data.moduleByChid(3)->routerIn(), 12);
    }

    void padCompensatesTheGain_data()
    {
        QTest::addColumn<bool>("recalling");
        QTest::addColumn<int>("gain");
        QTest::newRow("live") << false << 50;
        QTest::newRow("while an image is applied") << true << 30;
    }

    void padCompensatesTheGain()
    {
        QFETCH(bool, recalling);
        QFETCH(int, gain);
        WvDataManager data(2, nullptr);
        settle();
        WvInputSource* source = data.getInputSource(5);
        source->setParam(WvDid::KDID_PreAmpGain, 30);
        data.set_recalling(recalling);
        SentCapture sent(&data);
        QSignalSpy changed(source, &WvInputSource::dataChanged);
        QCOMPARE(data.setInputSourcePad(source, 1), 0);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(framedHex(sent.messages), QStringList{QStringLiteral("70 00 06 32 E1 08 00 04 01")});
        QCOMPARE(qobject_cast<WvDataSet*>(source->data())->value(WvDid::KDID_PreAmpGain), gain);
        QCOMPARE(data.setInputSourcePad(nullptr, 1), -1);
    }

    void instrumentInputs_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("routerIn"); // -1: nothing changes
        QTest::newRow("16 faders, index 0") << 2 << 0 << 15;
        QTest::newRow("16 faders, index 1") << 2 << 1 << 16;
        QTest::newRow("16 faders, index 2") << 2 << 2 << -1;
        QTest::newRow("24 faders, index 0") << 3 << 0 << -1;
        QTest::newRow("24 faders, index 3") << 3 << 3 << 24;
    }

    void instrumentInputs()
    {
        QFETCH(int, screens);
        QFETCH(int, index);
        QFETCH(int, routerIn);
        WvDataManager data(screens, nullptr);
        settle();
        for (int n : {14, 15, 16, 22, 23, 24})
            data.getInputSource(n)->setParam(WvDid::KDID_InstSw, 0);
        data.applyInstSwitch(index, true);
        for (int n : {14, 15, 16, 22, 23, 24}) {
            auto* set = qobject_cast<WvDataSet*>(data.getInputSource(n)->data());
            QCOMPARE(set->value(WvDid::KDID_InstSw), n == routerIn ? 1 : 0);
            const bool capable = screens == 2 ? (n == 15 || n == 16) : (n == 23 || n == 24);
            QCOMPARE(data.getInputSource(n)->instValid(), capable);
        }
    }

    // ---- Layer rebuild

    void sixteenFaderThirdLayer()
    {
        WvDataManager data(2, nullptr);
        settle();
        setLayerKeys(data, {0, 1, 2, 3, 4, 5, 13});
        data.saveCustomLayerAssign();
        QCOMPARE(blockChids(data, 4), (QList<int>{32, 33, 34, 35, 36, 37, 38, 39}));
        QCOMPARE(blockChids(data, 5), (QList<int>{256, 257, 0xFFFF, 0xFFFF, 512, 513, 514, 515}));
        QCOMPARE(data.block(4)->isEmpty(), false);
        QCOMPARE(blockChids(data, 8), (QList<int>{784, 785, 786, 787, 788, 789, 0xFFFF, 1024}));
        QCOMPARE(data.block(9)->isEmpty(), true);
        QCOMPARE(data.block(11)->isEmpty(), false); // DCA 1-8 on the second page
        QCOMPARE(data.block(12)->isEmpty(), true);
    }

    void twentyFourFaderEmptyLayers()
    {
        WvDataManager data(3, nullptr);
        settle();
        setLayerKeys(data, {2, 4, 1, 3, 0, 5, 13});
        data.saveCustomLayerAssign();
        for (int block = 0; block < 6; ++block) {
            QVERIFY(data.block(block)->isEmpty());
            QCOMPARE(blockChids(data, block), QList<int>(8, 0xFFFF));
        }
        QCOMPARE(blockChids(data, 8), (QList<int>{256, 257, 0xFFFF, 0xFFFF, 512, 513, 514, 515}));
    }

    void consoleFixedScreenKeepsItsBlock()
    {
        WvDataManager data(2, nullptr);
        settle();
        setLayerKeys(data, {0, 1, 2, 3, 4, 5, 13});
        data.saveCustomLayerAssign();
        data.ulx_setLayerIndex(1);
        QByteArray lock("\x01\x00\x00", 3);
        data.setData(WvDid::sEXDID{0xF103, 0}, 0, reinterpret_cast<uint8_t*>(lock.data()));
        setLayerKeys(data, {0, 3, 2, 3, 4, 5, 13});
        data.saveCustomLayerAssign();
        QCOMPARE(blockChids(data, 2), (QList<int>{16, 17, 18, 19, 20, 21, 22, 23})); // screen 0: kept
        QCOMPARE(blockChids(data, 3), (QList<int>{776, 777, 778, 779, 780, 781, 782, 783}));
    }

    void linkedLastChannelPair()
    {
        WvDataManager data(2, nullptr);
        settle();
        QList<bool> link(60, false);
        link[38] = true;
        data.setLink(link);
        data.saveCustomLayerAssign();
        QCOMPARE(moduleName(data, 38), QStringLiteral("CH 39-40"));
        QCOMPARE(moduleName(data, 39), QStringLiteral("CH 40"));
        QCOMPARE(data.moduleByChid(39)->param(WvDid::KDID_LinkedWithPrev), 1);
        QCOMPARE(data.moduleByChid(39)->param(WvDid::KDID_Visible), 0);
        QCOMPARE(data.moduleByChid(38)->param(WvDid::KDID_Link), 1);
        QCOMPARE(data.moduleByChid(40 + 728)->param(WvDid::KDID_LinkedWithPrev), 0);
    }

    void meterMarkers_data()
    {
        QTest::addColumn<QList<int>>("strips");
        QTest::addColumn<QList<bool>>("meters");
        const int none = 0xFFFF;
        QTest::newRow("slot 3 wins") << QList<int>{0, none, none, 3, 4, none, none, none}
                                     << QList<bool>{false, false, false, false, true, false, false, false};
        QTest::newRow("first of each side") << QList<int>{none, 1, none, none, none, 5, 6, none}
                                            << QList<bool>{false, false, true, false, false, false, true, false};
        QTest::newRow("DCAs count for nothing") << QList<int>{1536, none, none, 1537, none, none, none, none}
                                                << QList<bool>(8, false);
    }

    void meterMarkers()
    {
        QFETCH(QList<int>, strips);
        QFETCH(QList<bool>, meters);
        WvDataManager data(2, nullptr);
        settle();
        auto* custom = qobject_cast<WvCustomLayer*>(data.customLayerAssign().at(0));
        for (int s = 0; s < strips.size(); ++s)
            custom->setChannelAt(s, strips.at(s));
        setLayerKeys(data, {6, 1, 2, 3, 4, 5, 13});
        data.saveCustomLayerAssign();
        QCOMPARE(data.block(0)->meters(), meters);
    }

    void rebuildHoldsTheBlocksUntilTheConsoleAnswers()
    {
        WvDataManager data(2, nullptr);
        settle();
        setLayerKeys(data, {3, 1, 2, 0, 4, 5, 13});
        QList<QSignalSpy*> spies;
        for (int b = 0; b < 14; ++b)
            spies.append(new QSignalSpy(data.block(b), &WvBlock::blockChanged));
        SentCapture sent(&data);
        data.saveCustomLayerAssign();
        QVERIFY(data.appRebuildLayer());
        QCOMPARE(framedHex(sent.messages).last(), QStringLiteral("70 00 05 25 A0 02 00 00"));
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        data.setData(WvDid::sEXDID{0xA002, 0}, 0, nullptr);
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 1);
        QVERIFY(!data.appRebuildLayer());
        qDeleteAll(spies);
    }

    // The rebuilds of a first synchronisation announce each block once, at its end
    // or at a disconnect that cuts it short, with the lists of the last rebuild.
    void rebuildsOfAFirstSynchronisationAnnounceAtItsEnd_data()
    {
        QTest::addColumn<bool>("disconnect");
        QTest::newRow("synchronisation ends") << false;
        QTest::newRow("disconnect") << true;
    }

    void rebuildsOfAFirstSynchronisationAnnounceAtItsEnd()
    {
        QFETCH(bool, disconnect);
        WvDataManager data(2, nullptr);
        settle();
        QList<QSignalSpy*> spies;
        for (int b = 0; b < 14; ++b)
            spies.append(new QSignalSpy(data.block(b), &WvBlock::blockChanged));
        QSignalSpy dca(&data, &WvDataManager::dcaChanged);
        data.openModuleBatch();
        for (const QList<int>& keys : {QList<int>{3, 1, 2, 0, 4, 5, 13}, QList<int>{0, 1, 2, 3, 4, 5, 13}}) {
            setLayerKeys(data, keys);
            data.saveCustomLayerAssign();
            data.setData(WvDid::sEXDID{0xA002, 0}, 0, nullptr);
            QVERIFY(!data.appRebuildLayer());
        }
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(dca.count(), 0);

        if (disconnect)
            data.ulx_disconnect(false);
        else
            data.setData(WvDid::sEXDID{0xA001, 0}, 0, nullptr);
        QVERIFY(dca.count() >= 1);
        for (int b = 0; b < 14; ++b) {
            QCOMPARE(spies.at(b)->count(), 1);
            QCOMPARE(spies.at(b)->first().first().value<QList<QObject*>>(), data.block(b)->block());
        }
        // Key 1 on layer 0 again: CH 1-8 and CH 9-16 on the two screens.
        QCOMPARE(blockChids(data, 0), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(blockChids(data, 1), (QList<int>{8, 9, 10, 11, 12, 13, 14, 15}));

        // Once the batch is over, a rebuild announces as soon as the console answers.
        setLayerKeys(data, {3, 1, 2, 0, 4, 5, 13});
        data.saveCustomLayerAssign();
        data.setData(WvDid::sEXDID{0xA002, 0}, 0, nullptr);
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 2);
        QCOMPARE(blockChids(data, 0).first(), 768);
        qDeleteAll(spies);
    }

    // Rebuilds asked for in a row are all shown by the first answer; the answers
    // after it announce nothing more, one nobody asked for announces again.
    void rebuildsInARowAnnounceAtTheFirstAnswer()
    {
        WvDataManager data(2, nullptr);
        settle();
        QList<QSignalSpy*> spies;
        for (int b = 0; b < 14; ++b)
            spies.append(new QSignalSpy(data.block(b), &WvBlock::blockChanged));
        QSignalSpy dca(&data, &WvDataManager::dcaChanged);
        for (const QList<int>& keys : {QList<int>{3, 1, 2, 0, 4, 5, 13}, QList<int>{1, 3, 2, 0, 4, 5, 13},
                                       QList<int>{0, 1, 2, 3, 4, 5, 13}}) {
            setLayerKeys(data, keys);
            data.saveCustomLayerAssign();
        }
        auto answer = [&data] { data.setData(WvDid::sEXDID{0xA002, 0}, 0, nullptr); };
        answer();
        QVERIFY(!data.appRebuildLayer());
        for (int b = 0; b < 14; ++b) {
            QCOMPARE(spies.at(b)->count(), 1);
            QCOMPARE(spies.at(b)->first().first().value<QList<QObject*>>(), data.block(b)->block());
        }
        QCOMPARE(blockChids(data, 0), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        const int dcaAtFirst = dca.count();
        QVERIFY(dcaAtFirst >= 1);
        answer();
        answer();
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 1);
        QCOMPARE(dca.count(), dcaAtFirst);

        // The next rebuild is shown by its own answer, one nobody asked for announces too.
        setLayerKeys(data, {3, 1, 2, 0, 4, 5, 13});
        data.saveCustomLayerAssign();
        answer();
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 2);
        QCOMPARE(blockChids(data, 0).first(), 768);
        answer();
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 3);
        qDeleteAll(spies);
    }
};

QTEST_GUILESS_MAIN(TstLinkInput)
#include "tst_linkinput.moc"
