// Gate and compressor view models: encoder tables per type and for the key-in
// filter, the expander ratio grid, the screen's and the panel's write rules and
// the encoder LED blocks.
#include <QtTest>

#include "channelvmfixture.h"
#include "model/wvchannels.h"
#include "viewmodels/channel/wvcheditcompviewmodel.h"
#include "viewmodels/channel/wvcheditgateviewmodel.h"

using VM = WvViewManager;

namespace {
constexpr int kCh = WvChannels::KCHID_CH05;
enum Which { Gate, Comp };
} // namespace

class TstDynamicsViewModels : public QObject
{
    Q_OBJECT

    ChannelVmFixture* f = nullptr;
    WvChEditGateViewModel* gate = nullptr;
    WvChEditCompViewModel* comp = nullptr;

    // Puts the channel on both views with the given processor types.
    void show(int gateType, int compType)
    {
        f->set(kCh, WvDid::KDID_Dyn1Type, gateType);
        f->set(kCh, WvDid::KDID_Dyn2Type, compType);
        gate->setChannelId(kCh);
        comp->setChannelId(kCh);
    }

private Q_SLOTS:
    void init()
    {
        f = new ChannelVmFixture;
        gate = f->model<WvChEditGateViewModel>(VM::KEditGateView);
        comp = f->model<WvChEditCompViewModel>(VM::KEditCompView);
        QVERIFY(gate && comp);
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void encoderTables_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("keyIn");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected"); // -1: nothing written

        const auto row = [](const char* name, Which which, int type, bool keyIn, int index, bool fine, int delta,
                            int did, int start, int expected) {
            QTest::newRow(name) << int(which) << type << keyIn << index << fine << delta << did << start << expected;
        };
        row("gate threshold clockwise", Gate, 0, false, 0, true, 1, WvDid::KDID_GateThreshold, 40, 39);
        row("gate threshold pressed", Gate, 0, false, 0, false, 1, WvDid::KDID_GateThreshold, 40, 36);
        row("gate threshold stops at 0", Gate, 0, false, 0, false, 1, WvDid::KDID_GateThreshold, 2, 0);
        row("gate range pressed", Gate, 0, false, 1, false, 1, WvDid::KDID_GateRange, 30, 27);
        row("gate attack pressed", Gate, 0, false, 2, false, -1, WvDid::KDID_GateAttack, 20, 15);
        row("gate decay at top", Gate, 0, false, 4, true, 1, WvDid::KDID_GateDecay, 99, -1);
        row("expander threshold pressed", Gate, 1, false, 0, false, 1, WvDid::KDID_ExpanderThreshold, 30, 27);
        row("expander knee at top", Gate, 1, false, 2, true, 1, WvDid::KDID_ExpanderKnee, 2, -1);
        row("expander release pressed", Gate, 1, false, 4, false, 1, WvDid::KDID_ExpanderReleaseTime, 10, 15);
        row("de-esser threshold pressed", Gate, 2, false, 0, false, 1, WvDid::KDID_DeesserThreshold, 20, 18);
        row("de-esser frequency pressed", Gate, 2, false, 2, false, 1, WvDid::KDID_DeesserCenterFreq, 10, 15);
        row("de-esser Q has no factor", Gate, 2, false, 3, false, 1, WvDid::KDID_DeesserCenterQ, 10, 11);
        row("de-esser encoder 4", Gate, 2, false, 4, true, 1, WvDid::KDID_GateDecay, 10, -1);
        row("gate key-in frequency pressed", Gate, 0, true, 6, false, 1, WvDid::KDID_Dyn1KeyInFilterFreq, 50, 55);
        row("gate key-in Q while hidden", Gate, 0, true, 7, false, 1, WvDid::KDID_Dyn1KeyInFilterQ, 10, 12);
        row("gate key-in leaves threshold", Gate, 0, true, 0, true, 1, WvDid::KDID_GateThreshold, 40, -1);
        row("comp threshold pressed", Comp, 0, false, 0, false, 1, WvDid::KDID_CompThresh, 20, 18);
        row("comp ratio", Comp, 0, false, 1, false, 1, WvDid::KDID_CompRatio, 4, 5);
        row("comp knee at 5", Comp, 0, false, 2, true, 1, WvDid::KDID_CompKnee, 5, -1);
        row("comp knee at 2", Comp, 0, false, 2, true, 1, WvDid::KDID_CompKnee, 2, 3);
        row("comp attack pressed", Comp, 0, false, 3, false, 2, WvDid::KDID_CompAttack, 100, 110);
        row("comp gain while hidden", Comp, 0, false, 5, true, 1, WvDid::KDID_CompGain, 4, 5);
        row("ducker threshold", Comp, 1, false, 0, true, 2, WvDid::KDID_DuckerThreshold, 5, 3);
        row("ducker threshold pressed", Comp, 1, false, 0, false, 2, WvDid::KDID_DuckerThreshold, 5, 3);
        row("ducker attenuation", Comp, 1, false, 1, true, 1, WvDid::KDID_DuckerAttenuation, 3, 2);
        row("ducker hold pressed", Comp, 1, false, 2, false, 3, WvDid::KDID_DuckerHoldTime, 10, 13);
        row("ducker encoder 4", Comp, 1, false, 4, true, 1, WvDid::KDID_CompRelease, 10, -1);
        row("comp key-in Q pressed", Comp, 0, true, 7, false, 1, WvDid::KDID_KeyInFilterQ, 10, 12);
        row("comp key-in leaves gain", Comp, 0, true, 5, true, 1, WvDid::KDID_CompGain, 4, -1);
        row("comp type 2 does nothing", Comp, 2, false, 0, true, 1, WvDid::KDID_CompThresh, 20, -1);
    }
    void encoderTables()
    {
        QFETCH(int, which);
        QFETCH(int, type);
        QFETCH(bool, keyIn);
        QFETCH(int, index);
        QFETCH(bool, fine);
        QFETCH(int, delta);
        QFETCH(int, did);
        QFETCH(int, start);
        QFETCH(int, expected);
        show(which == Gate ? type : 0, which == Comp ? type : 0);
        f->set(kCh, did, start);
        gate->setKeyInFilterSelected(keyIn);
        comp->setKeyInFilterSelected(keyIn);
        f->record();
        if (which == Gate)
            gate->handleEncoderEvent(index, fine, delta);
        else
            comp->handleEncoderEvent(index, fine, delta);
        if (expected < 0) {
            QCOMPARE(f->writes(), QStringList());
            QCOMPARE(f->value(kCh, did), start);
        } else {
            QCOMPARE(f->writes(), QStringList{w8(did, kCh, expected)});
            QCOMPARE(f->value(kCh, did), expected);
        }
    }

    void expanderRatioGrid_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected"); // -1: nothing written
        QTest::newRow("8 up one") << 8 << 1 << 16;
        QTest::newRow("8 down five") << 8 << -5 << 1;
        QTest::newRow("5 up one") << 5 << 1 << 16;
        QTest::newRow("5 down one") << 5 << -1 << 4;
        QTest::newRow("64 up") << 64 << 1 << -1;
        QTest::newRow("above the table down") << 100 << -1 << 32;
    }
    void expanderRatioGrid()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, expected);
        show(1, 0);
        f->set(kCh, WvDid::KDID_ExpanderRatio, start);
        f->record();
        gate->handleEncoderEvent(1, true, delta);
        if (expected < 0)
            QCOMPARE(f->writes(), QStringList());
        else
            QCOMPARE(f->writes(), QStringList{w8(WvDid::KDID_ExpanderRatio, kCh, expected)});
    }

    // Clamp-and-set writes every time; compare-and-set only on a change.
    void gateWriteRules()
    {
        show(0, 0);
        f->set(kCh, WvDid::KDID_ExpanderThreshold, 10);
        f->record();
        gate->setThreshold_public(1, 70);
        gate->setThreshold_public(1, 70);
        gate->setThreshold_public(3, 10);
        QCOMPARE(f->writes(), (QStringList{w8(WvDid::KDID_ExpanderThreshold, kCh, 60),
                                           w8(WvDid::KDID_ExpanderThreshold, kCh, 60)}));

        f->set(kCh, WvDid::KDID_GateAttack, 0);
        f->set(kCh, WvDid::KDID_ExpanderAttack, 0);
        f->record();
        gate->setAttackTime_public(2, 10);
        gate->setAttackTime_public(2, 10);
        gate->setAttackTime_public(1, 200);
        QCOMPARE(f->writes(), (QStringList{w8(WvDid::KDID_GateAttack, kCh, 10),
                                           w8(WvDid::KDID_ExpanderAttack, kCh, 125)}));

        f->set(kCh, WvDid::KDID_ExpanderRatio, 8);
        f->record();
        gate->setExpanderRatioIndex(9);
        gate->setExpanderRatio_public(6);
        QCOMPARE(f->writes(), QStringList{w8(WvDid::KDID_ExpanderRatio, kCh, 64)});

        f->record();
        QCOMPARE(gate->changeThreshold(5, 1), -1);
        QCOMPARE(gate->setDyn1Type(3), -1);
        QCOMPARE(gate->setDyn1Type(-1), -1);
        QCOMPARE(f->writes(), QStringList());
        QCOMPARE(gate->dynType(), 0);
    }

    void compWriteRules()
    {
        show(0, 0);
        f->set(kCh, WvDid::KDID_DuckerThreshold, 2);
        f->set(kCh, WvDid::KDID_CompThresh, 10);
        f->set(kCh, WvDid::KDID_CompKnee, 0);
        f->record();
        QCOMPARE(comp->changeThreshold(1, 7), 0);
        QCOMPARE(comp->changeThreshold(0, 7), 0);
        QCOMPARE(comp->changeThreshold(2, 7), -1);
        comp->setCompEncoderEvent_public(2, 9);
        comp->setCompEncoderEvent_public(2, 9);
        comp->setCompEncoderEvent_public(6, 1);
        comp->setDuckerEncoderEvent_public(4, 1);
        QCOMPARE(f->writes(), (QStringList{w8(WvDid::KDID_DuckerThreshold, kCh, 7),
                                           w8(WvDid::KDID_CompThresh, kCh, 17),
                                           w8(WvDid::KDID_CompKnee, kCh, 5), w8(WvDid::KDID_CompKnee, kCh, 5)}));
    }

    // An unreadable module (no such channel) ends every step without a write.
    void unreadableModuleWritesNothing()
    {
        gate->setChannelId(0x0A00);
        comp->setChannelId(0x0A00);
        f->record();
        gate->handleEncoderEvent(0, true, 1);
        gate->handleEncoderEvent(1, true, 1);
        gate->setGateRange_public(10);
        comp->handleEncoderEvent(0, true, 1);
        QCOMPARE(comp->changeCompGain(1), -1);
        QCOMPARE(f->writesTo(WvDid::KDID_GateThreshold) + f->writesTo(WvDid::KDID_ExpanderRatio)
                     + f->writesTo(WvDid::KDID_GateRange) + f->writesTo(WvDid::KDID_CompThresh)
                     + f->writesTo(WvDid::KDID_CompGain),
                 QStringList());
    }

    void ledBlocks_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("keyIn");
        QTest::addColumn<bool>("visible"); // Q shown (key-in) or output gain shown (comp)
        QTest::addColumn<QString>("expected");
        QTest::newRow("gate") << int(Gate) << 0 << false << false
                              << "01 03 01 02 01 05 01 05 01 05 00 00 00 00 00 00";
        QTest::newRow("expander") << int(Gate) << 1 << false << false
                                  << "01 03 01 02 01 03 01 05 01 05 00 00 00 00 00 00";
        QTest::newRow("de-esser") << int(Gate) << 2 << false << false
                                  << "01 03 01 02 01 05 01 04 00 00 00 00 00 00 00 00";
        QTest::newRow("gate key-in, Q hidden") << int(Gate) << 0 << true << false
                                               << "00 00 00 00 00 00 00 00 00 00 00 00 01 02 00 00";
        QTest::newRow("gate key-in, Q shown") << int(Gate) << 2 << true << true
                                              << "00 00 00 00 00 00 00 00 00 00 00 00 01 02 01 02";
        QTest::newRow("compressor, gain shown") << int(Comp) << 0 << false << true
                                                << "01 03 01 02 01 03 01 05 01 05 01 07 00 00 00 00";
        QTest::newRow("compressor, auto make-up") << int(Comp) << 0 << false << false
                                                  << "01 03 01 02 01 03 01 05 01 05 00 00 00 00 00 00";
        QTest::newRow("ducker") << int(Comp) << 1 << false << true
                                << "01 03 01 02 01 05 01 05 00 00 00 00 00 00 00 00";
        QTest::newRow("comp key-in, Q shown") << int(Comp) << 1 << true << true
                                              << "00 00 00 00 00 00 00 00 00 00 00 00 01 02 01 02";
    }
    void ledBlocks()
    {
        QFETCH(int, which);
        QFETCH(int, type);
        QFETCH(bool, keyIn);
        QFETCH(bool, visible);
        QFETCH(QString, expected);
        show(which == Gate ? type : 0, which == Comp ? type : 0);
        gate->setKeyInFilterSelected(keyIn);
        gate->setQFilterVisible(visible);
        comp->setKeyInFilterSelected(keyIn);
        comp->setQFilterVisible(keyIn && visible);
        comp->setOutputGainVisible(!keyIn && visible);
        f->record();
        if (which == Gate)
            gate->refreshLedEncoder();
        else
            comp->refreshLedEncoder();
        QCOMPARE(f->writesTo(WvDid::KDID_EncorderLedBlock), QStringList{ledTrace(0, expected.toLatin1())});
    }

    // A type outside the tables lights nothing; a type change relights.
    void typeChangesRefreshLeds()
    {
        show(0, 0);
        gate->refreshLedEncoder();
        f->record();
        gate->onDynTypeChanged(3);
        gate->refreshLedEncoder();
        QCOMPARE(f->writesTo(WvDid::KDID_EncorderLedBlock), QStringList());
        QCOMPARE(gate->setDyn1Type(2), 0);
        QCOMPARE(f->writes(), (QStringList{w8(WvDid::KDID_Dyn1Type, kCh, 2),
                                           ledTrace(0, "01 03 01 02 01 05 01 04 00 00 00 00 00 00 00 00")}));
    }

    // Each tab asks the console for its meters of the channel shown.
    void meterSelections()
    {
        f->record();
        gate->setChannelId(kCh);
        comp->setChannelId(WvChannels::KCHID_MIX01);
        QCOMPARE(f->writesTo(WvDid::KDID_CHEditMeterSel),
                 (QStringList{writeTrace(WvDid::KDID_CHEditMeterSel, 3, QByteArray::fromHex("010400")),
                              writeTrace(WvDid::KDID_CHEditMeterSel, 3, QByteArray::fromHex("040003"))}));
    }

    void compSelectedSection()
    {
        QCOMPARE(comp->selectedSection(), 1);
        QSignalSpy spy(comp, &WvChEditCompViewModel::selectedSectionChanged);
        comp->setSelectedSection(3);
        comp->setSelectedSection(-1);
        comp->setSelectedSection(1);
        QCOMPARE(spy.size(), 0);
        comp->setSelectedSection(0);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(comp->selectedSection(), 0);
    }
};

AURIVOX_TEST_MAIN(TstDynamicsViewModels)
#include "tst_dynamicsviewmodels.moc"
