// The automatic mixer screen's view model (switches with the priority
// inhibit, encoder rows, LEDs, screen spreading, reset through the offline
// simulator) and the custom layer screen's working copy and save.
#include <QSignalSpy>
#include <QtTest>

#include "../data/sentcapture.h"
#include "app/processobjects.h"
#include "app/zatta.h"
#include "model/wvcustomlayer.h"
#include "names/kvautomixer.h"
#include "names/kvlayersetup.h"
#include "../sim/simfixture.h"
#include "debuglines.h"
#include "viewfixture.h"
#include "viewmodels/channel/kvautomixerviewmodel.h"
#include "viewmodels/channel/kvcustomlayerviewmodel.h"

using VM = WvViewManager;

namespace {
// The offline simulator's answers to one sent message.
QStringList simAnswers(const QByteArray& message)
{
    while (g_hardsim->takeNextReply() > 0) {
        // answers to the manager's own start-up requests
    }
    const int n = int(message.size());
    const QByteArray frame = QByteArray() + char(0x70) + char(n >> 8) + char(n) + message;
    g_hardsim->dispatcher(reinterpret_cast<const uchar*>(frame.constData()), int(frame.size()));
    QStringList out;
    while (g_hardsim->takeNextReply() > 0)
        out.append(QString::fromLatin1(g_hardsim->currentReply().toHex(' ').toUpper()));
    return out;
}
} // namespace

class TstAutoMixerCustomLayer : public QObject
{
    Q_OBJECT

    WvDataManager* m_data = nullptr;
    KvAutoMixerViewModel* m_mixerModel = nullptr;
    KvCustomLayerViewModel* m_layerModel = nullptr;

    KvAutoMixer* mixer() { return m_data->autoMixerObject(); }

private Q_SLOTS:
    void initTestCase()
    {
        if (!Zatta::instance())
            new Zatta(QCoreApplication::instance());
    }
    void init()
    {
        m_data = new WvDataManager(2, nullptr);
        m_mixerModel = qobject_cast<KvAutoMixerViewModel*>(m_data->viewManager()->getViewModel(VM::KAutoMixerView, 0));
        m_layerModel =
            qobject_cast<KvCustomLayerViewModel*>(m_data->viewManager()->getViewModel(VM::KKvCustomLayerView, 0));
        QVERIFY(m_mixerModel && m_layerModel);
    }
    void cleanup()
    {
        delete m_data;
        m_data = nullptr;
    }

    // ---- Automatic mixer

    void prioritiesInhibited()
    {
        mixer()->setIsPriorityInhibitOn(true);
        SentCapture sent(m_data);
        m_mixerModel->setTopPriorityOn(true);
        m_mixerModel->setGroupPriorityOn(1, true);
        m_mixerModel->setChPriority(3, true);
        QVERIFY(sent.traces().isEmpty());
        QVERIFY(!mixer()->isTopPriorityOn());
        QVERIFY(!mixer()->isGroupPriorityOn().at(1));
        QVERIFY(!mixer()->chPriority().at(3));

        mixer()->setIsPriorityInhibitOn(false);
        m_mixerModel->setChPriority(3, true);
        QCOMPARE(sent.traces(), QStringList{QStringLiteral("W e358:0003 01")});
    }

    void switchesSendEvenWhenUnchanged()
    {
        SentCapture sent(m_data);
        m_mixerModel->setAutoMixerOn(mixer()->isOn());
        m_mixerModel->setTopPriorityGroup(mixer()->topPriorityGroup());
        QCOMPARE(sent.traces(), QStringList({QStringLiteral("W e350:0000 00"), QStringLiteral("W e352:0000 00")}));
    }

    void outOfRangeIndexesIgnored()
    {
        SentCapture sent(m_data);
        m_mixerModel->setGroupOn(4, true);
        m_mixerModel->setGroupBpfOn(-1, true);
        m_mixerModel->setGroupPriorityOn(4, true);
        m_mixerModel->setChGroup(16, 1);
        m_mixerModel->setChPriority(-1, true);
        m_mixerModel->handleEncoderEvent(8, true, 1);
        QVERIFY(sent.traces().isEmpty());
    }

    void groupRowSteps_data()
    {
        QTest::addColumn<int>("encoder");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("write");
        QTest::newRow("band-pass pressed") << 2 << 58 << false << 1 << "W e355:0001 3c";
        QTest::newRow("release pressed") << 5 << 66 << false << 1 << "W e356:0002 45";
        QTest::newRow("band-pass fine at 0") << 6 << 0 << true << -1 << "W e355:0003 00";
        QTest::newRow("release fine") << 1 << 10 << true << 1 << "W e356:0000 0b";
    }
    void groupRowSteps()
    {
        QFETCH(int, encoder);
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(QString, write);
        const int group = encoder / 2;
        if (encoder % 2 == 0)
            mixer()->setGroupBpfAt(group, start);
        else
            mixer()->setGroupReleaseTimeAt(group, start);
        m_mixerModel->setIsWeightEncoder(false);
        SentCapture sent(m_data);
        m_mixerModel->handleEncoderEvent(encoder, fine, delta);
        QCOMPARE(sent.traces(), QStringList{write});
    }

    void weightRowAndLeds()
    {
        // CH 3 and CH 4 linked: CH 4 follows CH 3.
        QList<bool> link = m_data->linkFlags();
        link.resize(qMax<int>(link.size(), 40));
        link[2] = true;
        m_data->setLink(link);
        m_data->setModuleValue(3, WvDid::KDID_LinkedWithPrev, 1);
        m_data->viewManager()->changeView(VM::KAutoMixerView, 0, {5}, true);
        QCOMPARE(m_mixerModel->autoMixerIndexOffset(), 0);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(m_data->keyHandler()->encoderLedStatus(i), i == 3 ? 0 : 1);
            QCOMPARE(m_data->keyHandler()->encoderLedColor(i), i == 3 ? 0 : 2);
        }

        SentCapture sent(m_data);
        m_mixerModel->handleEncoderEvent(3, true, 1);
        QVERIFY(sent.traces().isEmpty());
        m_mixerModel->handleEncoderEvent(2, false, -20);
        QCOMPARE(sent.traces(), QStringList{QStringLiteral("W e359:0002 f1")});
        QCOMPARE(mixer()->chWeight().at(2), -15);
        QCOMPARE(mixer()->chWeight().at(3), -15);

        // Offset 8: encoder 7 is CH 16.
        m_mixerModel->applyViewParams({12});
        QCOMPARE(m_mixerModel->autoMixerIndexOffset(), 8);
        sent.messages.clear();
        m_mixerModel->handleEncoderEvent(7, true, 2);
        QCOMPARE(sent.traces(), QStringList{QStringLiteral("W e359:000f 02")});
    }

    void groupRowLedBlock()
    {
        m_data->viewManager()->changeView(VM::KAutoMixerView, 0, {}, true);
        SentCapture sent(m_data);
        m_mixerModel->setIsWeightEncoder(false);
        QCOMPARE(sent.traces(), QStringList{QStringLiteral("W e070:0000 01060106010801080109010901040104")});
        sent.messages.clear();
        m_mixerModel->setTabIndex(2);
        QVERIFY(sent.traces().isEmpty());
    }

    void spreadOverScreens()
    {
        const QString request = QStringLiteral("pageChangeRequest");
        m_mixerModel->setAutoMixerIndexOffset(0);
        DebugLines lines;
        // The first screen has no left neighbour: only the offset changes.
        m_mixerModel->displayLeftScreen();
        QCOMPARE(m_mixerModel->autoMixerIndexOffset(), 8);
        QCOMPARE(lines.count(request), 0);
        m_mixerModel->displayRightScreen();
        QCOMPARE(m_mixerModel->autoMixerIndexOffset(), 0);
        QCOMPARE(lines.count(request), 1);
        QVERIFY2(lines.lines.filter(request).first().endsWith(QStringLiteral(" 1 77")),
                 qPrintable(lines.lines.filter(request).first()));
        auto* right = qobject_cast<KvAutoMixerViewModel*>(m_data->viewManager()->getViewModel(VM::KAutoMixerView, 1));
        lines.lines.clear();
        right->displayLeftScreen();
        QVERIFY(lines.lines.filter(request).value(0).endsWith(QStringLiteral(" 0 77")));
    }

    void resetThroughSimulator()
    {
        SentCapture sent(m_data);
        m_mixerModel->execReset();
        QCOMPARE(sent.traces(), QStringList{QStringLiteral("W f268:0000 01")});
        SimFixture sim;
        sim.setUp();
        const QString answers = simAnswers(sent.messages.first()).join(QLatin1Char('\n'));
        sim.tearDown();
        // Every automatic-mixer value is announced again, release time of group D among them.
        QVERIFY2(answers.contains(QStringLiteral("E3 56 00 03")), qPrintable(answers));
        QVERIFY2(answers.contains(QStringLiteral("E3 59 00 0F")), qPrintable(answers));
    }

    // ---- Custom layer

    void freshWorkingCopy()
    {
        QCOMPARE(m_layerModel->selectedCustomLayer(), 0);
        QCOMPARE(m_layerModel->list(), QList<int>(24, 0xFFFF));
        QCOMPARE(m_layerModel->master(), 1024);
        QVERIFY(!m_layerModel->enableClipboard());
    }

    void layerSelection()
    {
        m_layerModel->setCustomLayerAssign(0, 5);
        m_layerModel->setMaster(770);
        m_layerModel->setSelectedCustomLayer(-1);
        QCOMPARE(m_layerModel->list(), QList<int>(24, 0xFFFF));
        QCOMPARE(m_layerModel->master(), 770);
        QSignalSpy changed(m_layerModel, &KvCustomLayerViewModel::selectedCustomLayerChanged);
        m_layerModel->setSelectedCustomLayer(8);
        m_layerModel->setSelectedCustomLayer(-2);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_layerModel->selectedCustomLayer(), -1);
        // Entries outside the list change nothing; -1 is no channel.
        m_layerModel->setCustomLayerAssign(24, 3);
        m_layerModel->setCustomLayerAssign(-1, 3);
        m_layerModel->setCustomLayerAssign(1, -1);
        QCOMPARE(m_layerModel->list().size(), 24);
        QCOMPARE(m_layerModel->list().at(1), 65535);
    }

    void insertBlankDropsTheTail()
    {
        for (int i = 0; i < 24; ++i)
            m_layerModel->setCustomLayerAssign(i, i);
        m_layerModel->insertBlankCustomLayer(6, 2);
        const QList<int> list = m_layerModel->list();
        QCOMPARE(list.mid(0, 6), QList<int>({0, 1, 2, 3, 4, 5}));
        QCOMPARE(list.mid(6, 2), QList<int>({0xFFFF, 0xFFFF}));
        QCOMPARE(list.mid(8, 16), QList<int>({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
        SentCapture sent(m_data);
        m_layerModel->saveCustomLayerAssign();
        QVERIFY(sent.traces().value(0).endsWith(QStringLiteral("14001500")));
        // Bad positions and counts change nothing.
        m_layerModel->insertBlankCustomLayer(-1, 1);
        m_layerModel->insertBlankCustomLayer(27, 1);
        m_layerModel->insertBlankCustomLayer(0, 0);
        QCOMPARE(m_layerModel->list(), list);
    }

    void copyPasteSendsNothing()
    {
        auto* layer1 = qobject_cast<WvCustomLayer*>(m_data->customLayerAssign().at(1));
        layer1->setChannelAt(0, 7);
        m_layerModel->setSelectedCustomLayer(1);
        SentCapture sent(m_data);
        QSignalSpy list(m_layerModel, &KvCustomLayerViewModel::listChanged);
        m_layerModel->pasteCustomLayer(); // empty clipboard
        QCOMPARE(list.count(), 0);
        m_layerModel->copyCustomLayer();
        QVERIFY(m_layerModel->enableClipboard());
        m_layerModel->setSelectedCustomLayer(3);
        QCOMPARE(m_layerModel->list().at(0), 0xFFFF);
        m_layerModel->pasteCustomLayer();
        QCOMPARE(m_layerModel->list().at(0), 7);
        QVERIFY(sent.messages.isEmpty());
    }

    void saveSendsLayerAndMaster()
    {
        m_layerModel->setSelectedCustomLayer(2);
        m_layerModel->setCustomLayerAssign(0, 0x0300);
        m_layerModel->setMaster(0x0301);
        SentCapture sent(m_data);
        m_layerModel->saveCustomLayerAssign();
        const QStringList traces = sent.traces();
        QVERIFY(traces.size() >= 2);
        QVERIFY2(traces.at(0).startsWith(QStringLiteral("W f100:0002 0003ffff")), qPrintable(traces.at(0)));
        QCOMPARE(traces.at(0).size(), QStringLiteral("W f100:0002 ").size() + 96);
        QCOMPARE(traces.at(1), QStringLiteral("W f106:0000 0103"));
        QCOMPARE(m_data->layerSetup()->master(), 0x0301);
        auto* layer2 = qobject_cast<WvCustomLayer*>(m_data->customLayerAssign().at(2));
        QCOMPARE(layer2->channelAt(0), 0x0300);

        // The overview saves nothing.
        m_layerModel->setSelectedCustomLayer(-1);
        sent.messages.clear();
        m_layerModel->saveCustomLayerAssign();
        QVERIFY(sent.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstAutoMixerCustomLayer)
#include "tst_automixercustomlayer.moc"
