// The send overview: bus stepping and opening, the encoders with their level
// shaping and LEDs, the whole-column operations and copy/paste/undo/redo
// through the shared copy store, as writes the console receives.
#include <QtTest>

#include "../data/sentcapture.h"
#include "copy/wvmodulecopybase.h"
#include "copy/wvsendoverviewcopy.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "surface/wvkeyhandler.h"
#include "viewfixture.h"
#include "viewmodels/channel/wvsendoverviewviewmodel.h"

using VM = WvViewManager;
using SO = WvSendOverviewViewModel;

namespace {
int valueOf(WvDataManager& data, int chid, int did)
{
    int v = -12345;
    data.getModuleValue(chid, did, v);
    return v;
}

// Channel ids of the writes to one DID, in order.
QList<int> writtenChannels(const SentCapture& sent, int did)
{
    QList<int> out;
    const QString head = QString::number(did, 16) + QLatin1Char(':');
    for (const QString& line : sent.traces()) {
        if (line.startsWith(QLatin1String("W ") + head))
            out.append(line.mid(2 + head.size(), 4).toInt(nullptr, 16));
    }
    return out;
}

QList<int> span(int first, int count, int skip = -1)
{
    QList<int> out;
    for (int i = first; i < first + count; ++i) {
        if (i != skip)
            out.append(i);
    }
    return out;
}

// Encoder LEDs of screen 0 as (status, colour) pairs.
QList<QPair<int, int>> leds(WvDataManager& data)
{
    QList<QPair<int, int>> out;
    for (int i = 0; i < 8; ++i)
        out.append({data.keyHandler()->encoderLedStatus(i), data.keyHandler()->encoderLedColor(i)});
    return out;
}
} // namespace

class TstSendOverviewViewModel : public QObject
{
    Q_OBJECT

    WvDataManager* m_data = nullptr;
    SO* m_model = nullptr;

    void linkMixPair(int leftMix)
    {
        QList<bool> link = m_data->linkFlags();
        link.resize(qMax<int>(link.size(), 61));
        link[39 + leftMix - 1] = true;
        m_data->setLink(link);
        m_data->setModuleValue(SO::kMix1 + leftMix - 1, WvDid::KDID_Link, 1);
    }
    void open(const QList<QVariant>& params = {-1, 0})
    {
        m_data->viewManager()->changeView(VM::KSendOverviewView, 0, params, true);
    }

private Q_SLOTS:
    void init()
    {
        m_data = new WvDataManager(2, nullptr);
        m_model = qobject_cast<SO*>(m_data->viewManager()->getViewModel(VM::KSendOverviewView, 0));
        QVERIFY(m_model);
    }
    void cleanup()
    {
        delete m_data;
        m_data = nullptr;
    }

    void busStepping_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("linkedLeftMix"); // 0 none
        QTest::addColumn<int>("expected");
        QTest::newRow("MIX 22 -> FX 1") << 789 << true << 0 << 512;
        QTest::newRow("MAIN -> MIX 1") << 1024 << true << 0 << 768;
        QTest::newRow("MIX 1 back -> MAIN") << 768 << false << 0 << 1024;
        QTest::newRow("FX 1 back -> MIX 22") << 512 << false << 0 << 789;
        QTest::newRow("MIX 3 over linked MIX 4") << 770 << true << 3 << 772;
        QTest::newRow("MIX 5 back over MIX 4") << 772 << false << 3 << 770;
    }
    void busStepping()
    {
        QFETCH(int, start);
        QFETCH(bool, next);
        QFETCH(int, linkedLeftMix);
        QFETCH(int, expected);
        if (linkedLeftMix)
            linkMixPair(linkedLeftMix);
        m_model->setChannelId(start);
        QCOMPARE(m_model->currentCh(), start);
        next ? m_model->nextChannel() : m_model->prevChannel();
        QCOMPARE(m_model->currentCh(), expected);
        QCOMPARE(m_model->channelId(), expected);
        QCOMPARE(SO::busAt(m_model->currentChIndex()), expected);
    }

    void rightHalfGoesToLeftPartner()
    {
        linkMixPair(3);
        m_model->setChannelId(771);
        QCOMPARE(m_model->currentCh(), 770);
        QCOMPARE(m_model->currentChIndex(), 2);
        // Unlinking the pair leaves MIX 4 reachable again.
        m_model->setChannelId(772);
        m_data->setModuleValue(770, WvDid::KDID_Link, 0);
        m_model->setChannelId(771);
        QCOMPARE(m_model->currentCh(), 771);
        // A channel that is no bus keeps the bus.
        m_model->setChannelId(4);
        QCOMPARE(m_model->currentCh(), 771);
    }

    void openingWithParameters()
    {
        QCOMPARE(m_data->setBussMode(4, true), 0);
        m_model->setChannelId(772);
        open({-1, 0});
        QCOMPARE(m_model->currentCh(), 772);
        QCOMPARE(m_model->tabType(), 3);
        // Only the first opening picks the on/off tab.
        m_model->setTabType(1);
        open({-1, 0});
        QCOMPARE(m_model->tabType(), 1);
    }

    void mainTabIsRemembered()
    {
        open({1024, 0});
        QCOMPARE(m_model->currentCh(), 1024);
        m_model->setTabType(4);
        m_model->setChannelId(770);
        m_model->setTabType(1);
        open({1024, 1});
        QCOMPARE(m_model->currentCh(), 1024);
        QCOMPARE(m_model->tabType(), 4);
        // Out-of-range buses keep the current one.
        open({1300});
        open({100, 2});
        QCOMPARE(m_model->currentCh(), 1024);
    }

    void setAllSkipsOwnBus_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("did");
        QTest::addColumn<QList<int>>("channels");
        const QList<int> busRowsButMix5 = span(768, 22, 772) + QList<int>{1024};
        QTest::newRow("0 dB") << "level" << int(WvDid::KDID_SendLvl01 + 4) << busRowsButMix5;
        QTest::newRow("on") << "sw" << int(WvDid::KDID_SendSwMix01 + 4) << busRowsButMix5;
        QTest::newRow("pan centre") << "pan" << int(WvDid::KDID_SendPanMix0102 + 4)
                                    << span(768, 22) + QList<int>{1024};
    }
    void setAllSkipsOwnBus()
    {
        QFETCH(QString, operation);
        QFETCH(int, did);
        QFETCH(QList<int>, channels);
        m_model->setChannelId(772);
        SentCapture sent(m_data);
        if (operation == "level")
            QCOMPARE(m_model->setAllSendLevelZeroDb(false), 0);
        else if (operation == "sw")
            QCOMPARE(m_model->setAllSendSw(false, true), 0);
        else
            QCOMPARE(m_model->setAllPanCenter(false), 0);
        QCOMPARE(writtenChannels(sent, did), channels);
    }

    void setAllOnMainUsesMixesOnly()
    {
        m_model->setChannelId(1024);
        SentCapture sent(m_data);
        m_model->setAllSendLevelInfinityDb(false);
        QCOMPARE(writtenChannels(sent, WvDid::KDID_FaderLvl), span(768, 22));
        QCOMPARE(valueOf(*m_data, 768, WvDid::KDID_FaderLvl), 0);
    }

    void levelSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("815 up") << 815 << true << 1 << 816;
        QTest::newRow("816 up") << 816 << true << 1 << 818;
        QTest::newRow("816 down") << 816 << true << -1 << 814;
        QTest::newRow("817 down") << 817 << true << -1 << 816;
        QTest::newRow("pressed at 0") << 0 << false << 1 << 50;
        QTest::newRow("fine at 0") << 0 << true << 1 << 11;
        QTest::newRow("pressed near top") << 1020 << false << -1 << 977;
        QTest::newRow("pressed 800 up stops at 0 dB") << 800 << false << 1 << 816;
        QTest::newRow("plain") << 500 << true << 3 << 503;
    }
    void levelSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, expected);
        const int did = WvDid::KDID_SendLvl01;
        m_model->setChannelId(768);
        m_model->setTabType(1);
        m_model->setSelectedRowChidList({0, 1, 2, 3, 4, 5, 6, 7});
        m_data->setModuleValue(2, did, start);
        m_model->handleEncoderEvent(2, fine, delta);
        QCOMPARE(valueOf(*m_data, 2, did), expected);
    }

    void panLinkedCellsAreInert()
    {
        QCOMPARE(m_data->setPanLink(0, true), 0);
        open({768});
        m_model->setTabType(7);
        m_model->setSelectedRowChidList({769, 770, 1024, 0xFFFF, 771, 772, 773, 774});
        const int did = WvDid::KDID_SendPanMix0102;
        m_data->setModuleValue(770, did, 100);
        m_model->handleEncoderEvent(1, true, 5);
        QCOMPARE(valueOf(*m_data, 770, did), 100);
        const QList<QPair<int, int>> expected{{0, 5}, {0, 5}, {1, 5}, {0, 0}, {0, 5}, {0, 5}, {0, 5}, {0, 5}};
        QCOMPARE(leds(*m_data), expected);
    }

    void masterRowAndBlankView_data()
    {
        QTest::addColumn<int>("bus");
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("valueChannel");
        QTest::newRow("MIX") << 770 << int(WvDid::KDID_FaderLvl) << 770;
        QTest::newRow("FX") << 513 << int(WvDid::KDID_FxInLevel) << 513;
    }
    void masterRowAndBlankView()
    {
        QFETCH(int, bus);
        QFETCH(int, did);
        QFETCH(int, valueChannel);
        open({bus});
        m_model->setSelectedRowChidList({0, 1, 2, 3, 4, 5, 6, 7});
        m_model->setSelectedFrameRow(SO::kMasterRow);
        QList<QPair<int, int>> expected(7, {0, 0});
        expected.append({1, 1});
        QCOMPARE(leds(*m_data), expected);
        m_data->setModuleValue(valueChannel, did, 500);
        m_model->handleEncoderEvent(3, true, 1);
        QCOMPARE(valueOf(*m_data, valueChannel, did), 500);
        m_model->handleEncoderEvent(7, true, 1);
        QCOMPARE(valueOf(*m_data, valueChannel, did), 501);

        m_model->setBlankView(true);
        const QList<QPair<int, int>> dark(8, qMakePair(0, 0));
        QCOMPARE(leds(*m_data), dark);
        m_model->handleEncoderEvent(7, true, 1);
        QCOMPARE(valueOf(*m_data, valueChannel, did), 502);
    }

    void levelColours_data()
    {
        QTest::addColumn<int>("bus");
        QTest::addColumn<int>("colour");
        QTest::newRow("MIX orange") << 768 << 6;
        QTest::newRow("FX green") << 512 << 3;
        QTest::newRow("MAIN blue") << 1024 << 1;
    }
    void levelColours()
    {
        QFETCH(int, bus);
        QFETCH(int, colour);
        open({bus});
        m_model->setTabType(2);
        m_model->setSelectedRowChidList({0, 1, 0xFFFF, 3, 4, 5, 6, 7});
        QCOMPARE(leds(*m_data).at(0), qMakePair(1, colour));
        QCOMPARE(leds(*m_data).at(2), qMakePair(0, 0));
    }

    void pasteCarriesTheLinkSwitch()
    {
        const int follows = WvDid::KDID_SendFollowsChMute;
        const int sw0 = WvDid::KDID_SendSwMix01;
        // Source MIX 1 with its link on and CH 3 switched on.
        m_model->setChannelId(768);
        m_data->setModuleValue(768, follows, 1);
        m_data->setModuleValue(2, sw0, 1);
        QCOMPARE(m_model->copySendSw(true), 0);
        // Target MIX 2 with the link off and CH 3 off.
        m_model->setChannelId(769);
        m_data->setModuleValue(769, follows, 0);
        m_data->setModuleValue(2, sw0 + 1, 0);
        QCOMPARE(m_model->pasteSendSw(true), 0);
        QCOMPARE(valueOf(*m_data, 769, follows), 1);
        QCOMPARE(valueOf(*m_data, 2, sw0 + 1), 1);
        QCOMPARE(m_model->undoSendSw(true), 0);
        QCOMPARE(valueOf(*m_data, 769, follows), 0);
        QCOMPARE(valueOf(*m_data, 2, sw0 + 1), 0);
        QCOMPARE(m_model->redoSendSw(true), 0);
        QCOMPARE(valueOf(*m_data, 769, follows), 1);
        QCOMPARE(valueOf(*m_data, 2, sw0 + 1), 1);
        // Redo twice in a row has nothing to redo.
        QCOMPARE(m_model->redoSendSw(true), -1);
    }

    void copyFromMainLeavesLinkAlone()
    {
        m_model->setChannelId(1024);
        QCOMPARE(m_model->copySendSw(true), 0);
        m_model->setChannelId(770);
        m_data->setModuleValue(770, WvDid::KDID_SendFollowsChMute, 1);
        QCOMPARE(m_model->pasteSendSw(true), 0);
        QCOMPARE(valueOf(*m_data, 770, WvDid::KDID_SendFollowsChMute), 1);
    }

    void undoBeforePasteWritesNothing_data()
    {
        QTest::addColumn<int>("kind");
        for (int k = 0; k <= SO::KPrePost; ++k)
            QTest::addRow("kind %d", k) << k;
    }
    void undoBeforePasteWritesNothing()
    {
        QFETCH(int, kind);
        m_model->setChannelId(770);
        SentCapture sent(m_data);
        const QList<bool> input{true, false};
        for (bool in : input) {
            int undo = 0;
            int redo = 0;
            switch (kind) {
            case 0: case 1: undo = m_model->undoLevel(in); redo = m_model->redoLevel(in); break;
            case 2: case 3: undo = m_model->undoPanBal(in); redo = m_model->redoPanBal(in); break;
            case 4: case 5: undo = m_model->undoSendSw(in); redo = m_model->redoSendSw(in); break;
            default: undo = m_model->undoPrePost(); redo = m_model->redoPrePost(); break;
            }
            QCOMPARE(undo, -1);
            QCOMPARE(redo, -1);
        }
        QVERIFY(sent.messages.isEmpty());
    }

    void prePostPasteWritesInputRowsOnly()
    {
        m_model->setChannelId(768);
        m_data->setModuleValue(5, WvDid::KDID_SendPreMix01, 1);
        QCOMPARE(m_model->copyPrePost(), 0);
        m_model->setChannelId(770);
        SentCapture sent(m_data);
        QCOMPARE(m_model->pastePrePost(), 0);
        QCOMPARE(writtenChannels(sent, WvDid::KDID_SendPreMix01 + 2),
                 span(0, 40) + span(256, 2) + span(512, 4));
        QCOMPARE(valueOf(*m_data, 5, WvDid::KDID_SendPreMix01 + 2), 1);
    }

    void copyStore_data()
    {
        QTest::addColumn<int>("buffer");
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("result");
        QTest::newRow("MIX 1") << 0 << 768 << 0;
        QTest::newRow("FX 4") << 6 << 515 << 0;
        QTest::newRow("MAIN") << 3 << 1024 << 0;
        QTest::newRow("buffer 7") << 7 << 768 << -1;
        QTest::newRow("negative buffer") << -1 << 768 << -1;
        QTest::newRow("CH 1") << 0 << 0 << -1;
        QTest::newRow("ST IN") << 0 << 256 << -1;
        QTest::newRow("FX send") << 0 << 1280 << -1;
    }
    void copyStore()
    {
        QFETCH(int, buffer);
        QFETCH(int, chid);
        QFETCH(int, result);
        WvSendOverviewCopy store;
        QList<int> values;
        QCOMPARE(store.setUndoBuffer(buffer, {1, 2}, chid, 1), result);
        QCOMPARE(store.undoBuffer(buffer, values, chid), result);
        QCOMPARE(store.setBusCopyState(buffer, WvModuleCopyBase::KStatePaste, chid), result);
        if (result == 0)
            QCOMPARE(values, QList<int>({1, 2}));
    }

    void copyStateMarksOnlyEmptyBuses()
    {
        WvSendOverviewCopy store;
        store.setBusCopyState(2, WvModuleCopyBase::KStatePaste, 770);
        store.setCopyState(2, WvModuleCopyBase::KStateCopy);
        QCOMPARE(store.busCopyState(2, 770), int(WvModuleCopyBase::KStatePaste));
        QCOMPARE(store.busCopyState(2, 771), int(WvModuleCopyBase::KStateCopy));
        QCOMPARE(store.busCopyState(1, 771), int(WvModuleCopyBase::KStateNone));
        store.setCopyState(2, WvModuleCopyBase::KStateNone);
        QCOMPARE(store.busCopyState(2, 770), int(WvModuleCopyBase::KStateNone));
        // A list of the wrong size is not taken.
        QList<int> values;
        store.setCopyBuffer(1, {5}, 1);
        int link = 0;
        store.copyBuffer(1, values, &link);
        QCOMPARE(values, QList<int>(23, 0));
        QCOMPARE(link, 1);
    }

    void userKeyLedsFollowTheBus()
    {
        WvUserDefinedControls* controls = m_data->userDefinedControls();
        // Key 5 (LED 17) opens MIX 4, the right half of MIX 3-4; key 20 opens MIX 6.
        controls->userKeyAt(5)->assign()->setKeyFuncParam(21, {VM::KSendOverviewView, 771, 0});
        controls->userKeyAt(20)->assign()->setKeyFuncParam(21, {VM::KSendOverviewView, 773, 0});
        linkMixPair(3);
        WvKeyHandler* keys = m_data->keyHandler();
        open({770});
        QCOMPARE(keys->userKeyLedStatus(17), 1);
        QCOMPARE(keys->userKeyLedStatus(20), 0);
        m_model->nextChannel();
        m_model->nextChannel();
        QCOMPARE(m_model->currentCh(), 773);
        QCOMPARE(keys->userKeyLedStatus(17), 0);
        QCOMPARE(keys->userKeyLedStatus(20), 1);
        // Screen 1's overview never touches the keys.
        m_data->viewManager()->changeView(VM::KSendOverviewView, 1, {770}, true);
        QCOMPARE(keys->userKeyLedStatus(17), 0);
        m_data->viewManager()->changeView(VM::KMainView, 0, {}, true);
        QCOMPARE(keys->userKeyLedStatus(20), 0);
    }

    void fxInputLevelRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1023") << 1023 << 0;
        QTest::newRow("1024") << 1024 << -1;
        QTest::newRow("-1") << -1 << -1;
    }
    void fxInputLevelRange()
    {
        QFETCH(int, value);
        QFETCH(int, result);
        m_data->setModuleValue(513, WvDid::KDID_FxInLevel, 7);
        QCOMPARE(m_model->setFxInputFaderLevel_public(value, 513), result);
        QCOMPARE(valueOf(*m_data, 513, WvDid::KDID_FxInLevel), result == 0 ? value : 7);
    }
};

QTEST_GUILESS_MAIN(TstSendOverviewViewModel)
#include "tst_sendoverviewviewmodel.moc"
