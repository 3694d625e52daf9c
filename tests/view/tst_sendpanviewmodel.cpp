// Send/pan view model: the detented send-level step, the pan centre detent,
// stereo mix pairs and pan links, the row-3 encoders, the bus-feedback refusals,
// the panel entries, the selection and the LED rows.
#include <QtTest>

#include "channelvmfixture.h"
#include "model/wvchannels.h"
#include "viewmodels/channel/wvcheditsendpanviewmodel.h"

using VM = WvViewManager;

namespace {
constexpr int kCh = WvChannels::KCHID_CH05;
constexpr int kMix1 = WvChannels::KCHID_MIX01;
constexpr int kMain = 1024;
constexpr int kFxRtn2 = WvChannels::KCHID_FXRTN1 + 1;
} // namespace

class TstSendPanViewModel : public QObject
{
    Q_OBJECT

    ChannelVmFixture* f = nullptr;
    WvChEditSendPanViewModel* vm = nullptr;

    // Mix pairs starting at the given mix indexes are stereo-linked.
    void linkMixPairs(const QList<int>& lefts)
    {
        QList<bool> link(60, false);
        for (int m : lefts)
            link[39 + m] = true;
        f->data->setLink(link);
    }

private Q_SLOTS:
    void init()
    {
        f = new ChannelVmFixture;
        vm = f->model<WvChEditSendPanViewModel>(VM::KEditSendPanView);
        QVERIFY(vm);
        vm->setEncoder(QList<bool>(32, true));
        vm->setChannelId(kCh);
        linkMixPairs({});
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void sendLevelDetents_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected"); // -1: nothing written
        QTest::newRow("816 plain up") << 816 << true << 1 << 818;
        QTest::newRow("816 plain down") << 816 << true << -1 << 814;
        QTest::newRow("816 pressed up") << 816 << false << 1 << 857;
        QTest::newRow("816 pressed down") << 816 << false << -1 << 775;
        QTest::newRow("815 plain up") << 815 << true << 1 << 816;
        QTest::newRow("817 plain down") << 817 << true << -1 << 816;
        QTest::newRow("814 plain up") << 814 << true << 1 << 816;
        QTest::newRow("818 pressed down") << 818 << false << -1 << 816;
        QTest::newRow("800 pressed up") << 800 << false << 1 << 816;
        QTest::newRow("800 plain up three") << 800 << true << 3 << 803;
        QTest::newRow("900 pressed down") << 900 << false << -1 << 860;
        QTest::newRow("850 pressed down") << 850 << false << -1 << 816;
        QTest::newRow("700 pressed up two") << 700 << false << 2 << 780;
        QTest::newRow("760 pressed up crosses") << 760 << false << 2 << 816;
        QTest::newRow("5 plain up") << 5 << true << 1 << 11;
        QTest::newRow("5 pressed up") << 5 << false << 1 << 50;
        QTest::newRow("5 plain down") << 5 << true << -1 << 4;
        QTest::newRow("0 down") << 0 << true << -1 << -1;
        QTest::newRow("1020 plain down") << 1020 << true << -1 << 1016;
        QTest::newRow("1020 pressed down") << 1020 << false << -1 << 977;
        QTest::newRow("1020 pressed up") << 1020 << false << 1 << 1023;
        QTest::newRow("1023 up") << 1023 << true << 1 << -1;
    }
    void sendLevelDetents()
    {
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, expected);
        // Row 0 position 1: the send to MIX 2.
        const int did = WvDid::KDID_SendLvl01 + 1;
        f->set(kCh, did, start);
        f->record();
        vm->handleEncoderEvent(1, fine, delta);
        if (expected < 0) {
            QCOMPARE(f->writes(), QStringList());
        } else {
            QCOMPARE(f->writes(), QStringList{w32(did, kCh, expected)});
            QCOMPARE(f->value(kCh, did), expected);
        }
        QCOMPARE(vm->selectedItemIndex(), 1);
    }

    void sendPanCentreDetent_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("90 +20 stops at centre") << 90 << true << 20 << 100;
        QTest::newRow("100 +20 moves freely") << 100 << true << 20 << 120;
        QTest::newRow("120 -30 stops at centre") << 120 << true << -30 << 100;
        QTest::newRow("pressed is ten steps") << 50 << false << 1 << 60;
        QTest::newRow("clamps at 200") << 195 << false << 1 << 200;
    }
    void sendPanCentreDetent()
    {
        QFETCH(int, start);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, expected);
        linkMixPairs({0});
        f->set(kCh, WvDid::KDID_SendPanMix0102, start);
        f->record();
        vm->handleEncoderEvent(0, fine, delta);
        QCOMPARE(f->writesTo(WvDid::KDID_SendPanMix0102), QStringList{w8(WvDid::KDID_SendPanMix0102, kCh, expected)});
        QCOMPARE(f->writesTo(WvDid::KDID_SendLvl01), QStringList());
    }

    // Mixes 3-4 linked: position 2 is the pair's pan, position 3 its level;
    // with the send pan following the channel pan, position 2 is dark.
    void stereoPairAndPanLink()
    {
        linkMixPairs({2});
        f->set(kCh, WvDid::KDID_SendPanMix0102 + 2, 100);
        f->set(kCh, WvDid::KDID_SendLvl03, 500);
        f->record();
        vm->handleEncoderEvent(2, true, 5);
        vm->handleEncoderEvent(3, true, 1);
        QCOMPARE(f->writesTo(WvDid::KDID_SendPanMix0102 + 2), QStringList{w8(WvDid::KDID_SendPanMix0102 + 2, kCh, 105)});
        QCOMPARE(f->writesTo(WvDid::KDID_SendLvl03), QStringList{w32(WvDid::KDID_SendLvl03, kCh, 501)});

        f->data->setPanLinkLocal(2, true);
        f->record();
        vm->handleEncoderEvent(2, true, 5);
        QCOMPARE(f->writesTo(WvDid::KDID_SendPanMix0102 + 2), QStringList());
        QCOMPARE(vm->selectedItemIndex(), 2);
        vm->refreshLedEncoder();
        QCOMPARE(f->writesTo(WvDid::KDID_EncorderLedBlock),
                 QStringList{ledTrace(0, "01 06 01 06 01 00 01 06 01 06 01 06 01 06 01 06")});
    }

    void ledRows_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CH row 3") << kCh << 3 << "01 03 01 03 01 03 01 03 00 00 00 00 01 03 01 05";
        QTest::newRow("MIX row 3") << kMix1 + 4 << 3 << "01 03 01 03 01 03 01 03 00 00 00 00 01 02 01 05";
        QTest::newRow("MAIN row 3") << kMain << 3 << "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
        QTest::newRow("row 2 past MIX 22") << kCh << 2 << "01 06 01 06 01 06 01 06 01 06 01 06 00 00 00 00";
    }
    void ledRows()
    {
        QFETCH(int, chid);
        QFETCH(int, section);
        QFETCH(QString, expected);
        QList<bool> flags(32, true);
        for (int p : {22, 23, 28, 29})
            flags[p] = false;
        vm->setEncoder(flags);
        vm->setChannelId(chid);
        vm->setSelectedSection(section);
        f->record();
        vm->refreshLedEncoder();
        QCOMPARE(f->writesTo(WvDid::KDID_EncorderLedBlock), QStringList{ledTrace(0, expected.toLatin1())});
    }

    void row3Encoders()
    {
        vm->setSelectedSection(3);
        f->set(kCh, WvDid::KDID_SendLvlFX1 + 1, 816);
        f->set(kCh, WvDid::KDID_Image, 0);
        f->record();
        vm->handleEncoderEvent(1, true, 1);
        vm->handleEncoderEvent(6, false, 1);
        QCOMPARE(f->writes(), (QStringList{w32(WvDid::KDID_SendLvlFX1 + 1, kCh, 818), w8(WvDid::KDID_Image, kCh, -10)}));
        QCOMPARE(vm->selectedItemIndex(), 6);

        // FX RTN 2 does not send to its own effect; its send to effect 1 is the FX-to-FX send.
        vm->setChannelId(kFxRtn2);
        vm->setSelectedItemIndex(-1);
        f->set(kFxRtn2, WvDid::KDID_SendLvlFX1 + 1, 500);
        f->set(kFxRtn2, WvDid::KDID_SendLvlFX1, 500);
        f->record();
        vm->handleEncoderEvent(1, true, 1);
        QCOMPARE(f->writes(), QStringList());
        QCOMPARE(vm->selectedItemIndex(), -1);
        vm->handleEncoderEvent(0, true, 1);
        const int fxToFx = WvDid::fxReturnSendDid(WvDid::KDID_SendLvlFX1, kFxRtn2);
        QVERIFY(fxToFx != WvDid::KDID_SendLvlFX1);
        QCOMPARE(f->writes(), QStringList{w32(fxToFx, kFxRtn2, 501)});

        // A MIX has no image: encoder 6 only selects.
        vm->setChannelId(kMix1);
        f->set(kMix1, WvDid::KDID_Image, 0);
        f->record();
        vm->handleEncoderEvent(6, true, 1);
        QCOMPARE(f->writes(), QStringList());
        QCOMPARE(vm->selectedItemIndex(), 6);
    }

    void busFeedbackRefusals()
    {
        // MAIN L/R must not send to MIX 5 while MIX 5 is assigned to it.
        f->set(kMix1 + 4, WvDid::KDID_StAsgn, 1);
        vm->setChannelId(kMain);
        f->record();
        QCOMPARE(vm->setSendSw(WvDid::KDID_SendSwMix01 + 4, true), -2);
        QCOMPARE(f->writes(), QStringList());
        QCOMPARE(vm->setSendSw(WvDid::KDID_SendSwMix01 + 4, false), 0);
        QCOMPARE(f->writes(), QStringList{w8(WvDid::KDID_SendSwMix01 + 4, kMain, 0)});

        // MIX 5 must not be assigned to MAIN L/R while MAIN L/R sends to it.
        f->set(kMain, WvDid::KDID_SendSwMix01 + 4, 1);
        f->set(kMix1 + 4, WvDid::KDID_StAsgn, 0);
        vm->setChannelId(kMix1 + 4);
        f->record();
        QCOMPARE(vm->setMainLRAssign(1), -2);
        QCOMPARE(f->writes(), QStringList());
        f->set(kMain, WvDid::KDID_SendSwMix01 + 4, 0);
        QCOMPARE(vm->setMainLRAssign(1), 0);
        QCOMPARE(f->writes(), QStringList{w8(WvDid::KDID_StAsgn, kMix1 + 4, 1)});

        vm->setChannelId(0x0A00);
        QCOMPARE(vm->setSendSw(WvDid::KDID_SendSwMix01, true), -1);
        QCOMPARE(vm->setMainLRAssign(1), -1);
    }

    void panelEntries()
    {
        f->set(kCh, WvDid::KDID_SendLvl01 + 1, 600);
        f->record();
        vm->handleSection0Send_public(1, 500);
        QCOMPARE(f->writes(), (QStringList{w32(WvDid::KDID_SendLvl01 + 1, kCh, 501), w32(WvDid::KDID_SendLvl01 + 1, kCh, 500)}));
        QCOMPARE(f->value(kCh, WvDid::KDID_SendLvl01 + 1), 500);

        // The one-off value would be -1: only the target goes out.
        f->set(kCh, WvDid::KDID_SendLvl01 + 1, 0);
        f->record();
        vm->handleSection0Send_public(1, -20);
        QCOMPARE(f->writes(), QStringList{w32(WvDid::KDID_SendLvl01 + 1, kCh, 0)});

        // Row 2, item 6 is past MIX 22.
        vm->setSelectedSection(2);
        f->record();
        vm->handleSection0Send_public(6, 500);
        vm->handleSection0Pan_public(6, 50);
        QCOMPARE(f->writes(), QStringList());

        vm->setSelectedSection(3);
        f->record();
        vm->handleSection3EncoderEvent_public(2, 2000);
        vm->handleSection3EncoderEvent_public(8, 1);
        QCOMPARE(f->writes(), QStringList{w32(WvDid::KDID_SendLvlFX1 + 2, kCh, 2000)});
        QCOMPARE(vm->selectedItemIndex(), 2);
    }

    // Past the send tables nothing is written (the DID would be another parameter's).
    void resetsStayInsideTheTables()
    {
        f->set(kCh, WvDid::KDID_SendLvl01 + 25, 500);
        f->set(kCh, WvDid::KDID_SendPanMix0102 + 3, 30);
        f->record();
        vm->setSendLevelToZero(kCh, 25);
        vm->setSendLevelToZero(kCh, 26);
        vm->setSendPanToCenter(kCh, 3);
        vm->setSendPanToCenter(kCh, 25);
        vm->setSendPanToCenter(kCh, 3);
        const int fx4 = WvDid::KDID_SendLvl01 + 25;
        QCOMPARE(f->writes(), (QStringList{w32(fx4, kCh, 816), w8(WvDid::KDID_SendPanMix0102 + 3, kCh, 100)}));
    }

    void selection()
    {
        QSignalSpy sections(vm, &WvChEditSendPanViewModel::selectedSectionChanged);
        vm->applyViewParams({25});
        QCOMPARE(vm->selectedSection(), 3);
        QCOMPARE(vm->selectedItemIndex(), 3);
        vm->applyViewParams({13});
        QCOMPARE(vm->selectedSection(), 1);
        QCOMPARE(vm->selectedItemIndex(), 5);
        vm->applyViewParams({31});
        QCOMPARE(vm->selectedSection(), 3);
        QCOMPARE(vm->selectedItemIndex(), 5);
        vm->applyViewParams({1, 2});
        vm->setSelectedSection(4);
        vm->setSelectedItemIndex(8);
        QCOMPARE(vm->selectedSection(), 3);
        QCOMPARE(vm->selectedItemIndex(), 5);
        vm->applyViewParams({-1});
        QCOMPARE(vm->selectedSection(), 0);
        QCOMPARE(vm->selectedItemIndex(), -1);
        QCOMPARE(sections.size(), 4);

        vm->applyViewParams({25});
        vm->onViewChanging(VM::KEditEqView);
        QCOMPARE(vm->selectedSection(), 3);
        vm->onViewChanging(VM::KMainView);
        QCOMPARE(vm->selectedSection(), 0);
        QCOMPARE(vm->selectedItemIndex(), -1);
    }
};

AURIVOX_TEST_MAIN(TstSendPanViewModel)
#include "tst_sendpanviewmodel.moc"
