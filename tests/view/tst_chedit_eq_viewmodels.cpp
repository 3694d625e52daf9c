// The EQ and GEQ tabs' view models: encoder steps by parameter order and band
// type, the LED blocks, the analyser reference, band pages, and GEQ fader
// control with its shared band range across screens.
#include <QSignalSpy>
#include <QtTest>

#include "consolefixture.h"
#include "debuglines.h"
#include "qmlwarningguard.h"

#include "settings/kvpreferencessetting.h"
#include "surface/wvrtadatamanager.h"
#include "viewmodels/channel/wvchediteqviewmodel.h"
#include "viewmodels/channel/wvcheditgeqviewmodel.h"

using VMan = WvViewManager;
using Eq = WvChEditEqViewModel;
using Geq = WvChEditGEqViewModel;
using Fader = WvFaderHandler::FaderInfo;

namespace {
constexpr int kCh1 = 0;
constexpr int kMix1 = 768;

QString hex32(int value)
{
    const quint32 v = quint32(value);
    return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char*>(&v), 4).toHex());
}
QString hex16(int value)
{
    const quint16 v = quint16(value);
    return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char*>(&v), 2).toHex());
}
} // namespace

class TstChEditEqViewModels : public QObject
{
    Q_OBJECT

    ConsoleFixture* c = nullptr;

    template <typename T>
    T* model(int viewType, int screen = 0)
    {
        return qobject_cast<T*>(c->m->viewManager()->getViewModel(viewType, screen));
    }
    template <typename T>
    T* edit(int viewType, int chid, int screen = 0)
    {
        DebugLines quiet;
        c->m->viewManager()->changeView(viewType, screen, chid, {}, false);
        T* vm = model<T>(viewType, screen);
        if (vm && (!vm->isActive() || vm->channelId() != chid))
            vm = nullptr;
        c->clear();
        return vm;
    }
    QString lastLedBlock() const
    {
        const QStringList blocks = c->writesOf("e070");
        return blocks.isEmpty() ? QString() : blocks.last().section(QLatin1Char(' '), 2);
    }
    QStringList faderWrites() const { return c->writesOf("e041"); }
    static int receiversOfOrder(KvPreferencesSetting* prefs)
    {
        // A member pointer to the protected QObject::receivers, called on the real
        // object (a cast to a subclass it is not would be undefined).
        struct Peek : KvPreferencesSetting {
            using QObject::receivers;
        };
        int (QObject::*receivers)(const char*) const = &Peek::receivers;
        return (prefs->*receivers)(SIGNAL(eqParamsOrderChanged(int)));
    }

private Q_SLOTS:
    void init()
    {
        c = new ConsoleFixture(2);
    }
    void cleanup()
    {
        // The fader range and the last page are one value for the whole run.
        if (auto* geq = model<Geq>(VMan::KEditGEqView))
            geq->setFaderCtrlBand(0);
        delete c;
        c = nullptr;
    }

    // ---- EQ

    void eqEncoderGuards_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("encoder");
        QTest::addColumn<int>("typeDid");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("led");
        QTest::newRow("HI gain, pressed") << 2 << 7 << int(WvDid::KDID_EqTypeHI) << 0 << int(WvDid::KDID_EqGainHI)
                                          << 10 << "0102";
        QTest::newRow("HI gain of a low-pass") << 2 << 7 << int(WvDid::KDID_EqTypeHI) << 2
                                               << int(WvDid::KDID_EqGainHI) << 0 << "0002";
        QTest::newRow("LO Q of a peak") << 1 << 0 << int(WvDid::KDID_EqTypeLO) << 0 << int(WvDid::KDID_EqQLO) << 3
                                        << "0107";
        QTest::newRow("LO Q of a shelf") << 1 << 0 << int(WvDid::KDID_EqTypeLO) << 1 << int(WvDid::KDID_EqQLO) << 0
                                         << "0007";
        QTest::newRow("LM frequency") << 2 << 2 << int(WvDid::KDID_EqTypeLO) << 1 << int(WvDid::KDID_EqFreqLO + 1)
                                      << 6 << "0105";
        QTest::newRow("RTA position") << 1 << 3 << int(WvDid::KDID_EqTypeLO) << 0 << int(WvDid::KDID_EqGainLO) << 0
                                      << "0000";
    }
    void eqEncoderGuards()
    {
        QFETCH(int, section);
        QFETCH(int, encoder);
        QFETCH(int, typeDid);
        QFETCH(int, type);
        QFETCH(int, did);
        QFETCH(int, step);
        QFETCH(QString, led);
        c->module(kCh1)->setParam(typeDid, type);
        c->module(kCh1)->setParam(did, 20);
        auto* vm = edit<Eq>(VMan::KEditEqView, kCh1);
        QVERIFY(vm);
        vm->setSelectedSection(section);
        vm->refreshLedEncoder();
        QCOMPARE(lastLedBlock().mid(4 * encoder, 4), led);
        c->clear();
        vm->handleEncoderEvent(encoder, false, 1);
        QCOMPARE(c->value(kCh1, did), 20 + step);
        QCOMPARE(c->writes().size(), step ? 1 : 0);
    }

    void eqHpfRow()
    {
        c->module(kCh1)->setParam(WvDid::KDID_InputCHHPF, 68);
        auto* vm = edit<Eq>(VMan::KEditEqView, kCh1);
        vm->setSelectedSection(0);
        QCOMPARE(lastLedBlock(), QStringLiteral("00000102000000000000000000000000"));
        vm->handleEncoderEvent(1, true, 1);
        vm->handleEncoderEvent(0, true, -1);
        QCOMPARE(c->writesOf("e105"), QStringList());
        vm->handleEncoderEvent(1, false, -1);
        QCOMPARE(c->value(kCh1, WvDid::KDID_InputCHHPF), 65);
    }

    void positionTable_data()
    {
        QTest::addColumn<uint>("band");
        QTest::addColumn<uint>("param");
        QTest::addColumn<uint>("order");
        QTest::addColumn<int>("position");
        QTest::newRow("RTA in order 1") << 4u << 0u << 1u << 3;
        QTest::newRow("band past RTA") << 5u << 0u << 0u << 16;
        QTest::newRow("order past 2") << 0u << 0u << 3u << 16;
        QTest::newRow("LO Q, order 0") << 0u << 2u << 0u << 0;
        QTest::newRow("HI type, order 2") << 3u << 3u << 2u << 15;
        QTest::newRow("HM gain, order 1") << 2u << 1u << 1u << 1;
    }
    void positionTable()
    {
        QFETCH(uint, band);
        QFETCH(uint, param);
        QFETCH(uint, order);
        QFETCH(int, position);
        auto* vm = model<Eq>(VMan::KEditEqView);
        QCOMPARE(vm->getPositionIndexFromBand(band, param, order), position);
        // Every position within a layout names the pair the table points at, or something the table skips.
        if (position < 16 && band < 4 && param < 3)
            QCOMPARE(Eq::layoutEntry(int(order), position), qMakePair(int(band), int(param)));
    }

    void sectionWritesAndDefaultBlock()
    {
        auto* vm = edit<Eq>(VMan::KEditEqView, kCh1);
        QCOMPARE(vm->selectedSection(), 2);
        vm->refreshLedEncoder();
        QCOMPARE(lastLedBlock(), QStringLiteral("01070107010501050103010301020102"));
        QSignalSpy section(vm, &Eq::selectedSectionChanged);
        vm->setSelectedSection(3);
        vm->setSelectedSection(2);
        QCOMPARE(section.size(), 0);
        vm->setSelectedSection(1);
        QCOMPARE(section.size(), 1);
    }

    void parameterOrderRefreshesOnlyWhileShown()
    {
        auto* vm = edit<Eq>(VMan::KEditEqView, kCh1);
        KvPreferencesSetting* prefs = c->m->preferencesObject();
        QVERIFY(prefs);
        prefs->setEqParamsOrder(1);
        QCOMPARE(lastLedBlock(), QStringLiteral("01070107010700070105010501050000"));
        // A second enter does not double the connection.
        const int connected = receiversOfOrder(prefs);
        vm->onActivated();
        QCOMPARE(receiversOfOrder(prefs), connected);
        vm->deactivate();
        QCOMPARE(receiversOfOrder(prefs), connected - 1);
        c->clear();
        prefs->setEqParamsOrder(2);
        QCOMPARE(c->writesOf("e070"), QStringList());
        prefs->setEqParamsOrder(0);
    }

    void flatGainWritesFourGains()
    {
        auto* vm = edit<Eq>(VMan::KEditEqView, kCh1);
        QCOMPARE(vm->flatGain(), 0);
        QCOMPARE(c->writes(), (QStringList{"W e155:0000 00000000", "W e156:0000 00000000",
                                           "W e157:0000 00000000", "W e158:0000 00000000"}));
        c->clear();
        vm->setHiGain(500);
        QCOMPARE(c->writes(), QStringList{"W e158:0000 " + hex32(180)});
    }

    // ---- GEQ

    void geqLastPage()
    {
        auto* vm = edit<Geq>(VMan::KEditGEqView, kMix1);
        QVERIFY(vm);
        vm->setBandType(3);
        QCOMPARE(lastLedBlock(), QStringLiteral("01050105010501050105010501050000"));
        c->clear();
        vm->handleEncoderEvent(7, true, 1);
        QCOMPARE(c->writes(), QStringList());
        int before = 0;
        QCOMPARE(c->m->getGEqGain(kMix1, 30, before), 0);
        vm->handleEncoderEvent(6, false, 1);
        QCOMPARE(c->writes(), QStringList{"W e170:001e " + hex32(std::min(before + 10, 180))});
        QCOMPARE(Geq::lastBandType(), 3);
        vm->setBandType(0);
    }

    void geqGainRefusals()
    {
        auto* vm = edit<Geq>(VMan::KEditGEqView, kMix1);
        DebugLines quiet;
        QCOMPARE(vm->setGain(31, 0), -1);
        QCOMPARE(vm->setGain(5, 181), -1);
        QCOMPARE(c->writes(), QStringList());
        QCOMPARE(vm->setGain(30, -180), 0);
        QCOMPARE(c->writes(), QStringList{"W e170:001e " + hex32(-180)});
        QCOMPARE(vm->flatAllGain(), 0);
        QCOMPARE(c->writesOf("e170").size(), 32);
    }

    void faderControlWritesEveryBandFader()
    {
        auto* vm = edit<Geq>(VMan::KEditGEqView, kMix1);
        c->m->setGEqGain(kMix1, 2, 60, false);
        DebugLines quiet;
        QCOMPARE(vm->setGEqFaderCtrl(true), 0);
        QCOMPARE(c->m->geqFaderCtrl(), 1);
        QCOMPARE(c->m->faderHandler()->mode(), int(WvFaderHandler::KGeq));
        QCOMPARE(c->writesOf("e189"), QStringList{"W e189:0000 " + hex16(kMix1)});
        QCOMPARE(c->writesOf("e18a"), QStringList{"W e18a:0000 00"});
        const QStringList faders = faderWrites();
        QCOMPARE(faders.size(), 16);
        QCOMPARE(faders.at(2), "W e041:0002 " + hex16(WvFaderHandler::geqGainToFaderPos(60)));

        // A fader move sets its band and is not written back.
        c->clear();
        const int position = WvFaderHandler::geqGainToFaderPos(-50);
        vm->onFaderPosChanged({Fader{4, true, quint16(position)}, Fader{16, true, 0}});
        int gain = 0;
        QCOMPARE(c->m->getGEqGain(kMix1, 4, gain), 0);
        QCOMPARE(gain, -50);
        QCOMPARE(faderWrites(), QStringList());
        QCOMPARE(c->writesOf("e170"), QStringList{"W e170:0004 " + hex32(-50)});
    }

    void upperRangeOnTheFaders_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("selectBand");
        QTest::addColumn<int>("bandOfFader3");
        QTest::newRow("16 faders") << 2 << 2 << 19;
        QTest::newRow("24 faders") << 3 << 1 << 11;
    }
    void upperRangeOnTheFaders()
    {
        QFETCH(int, screens);
        QFETCH(int, selectBand);
        QFETCH(int, bandOfFader3);
        delete c;
        c = new ConsoleFixture(screens);
        auto* vm = edit<Geq>(VMan::KEditGEqView, kMix1);
        DebugLines quiet;
        vm->setGEqFaderCtrl(true);
        QList<QSignalSpy*> spies;
        for (int s = 0; s < screens; ++s)
            spies.append(new QSignalSpy(model<Geq>(VMan::KEditGEqView, s), &Geq::faderCtrlBandChanged));
        c->clear();
        vm->setFaderCtrlBand(1);
        vm->setFaderCtrlBand(2);
        QCOMPARE(c->writes(), QStringList());
        vm->setFaderCtrlBand(3);
        for (QSignalSpy* spy : spies) {
            QCOMPARE(spy->size(), 1);
            QCOMPARE(spy->first().first().toInt(), 3);
        }
        qDeleteAll(spies);
        QCOMPARE(c->writesOf("e18a"), QStringList{QStringLiteral("W e18a:0000 0%1").arg(selectBand)});
        const int bandFaders = 8 * screens - 1;
        const QStringList faders = faderWrites();
        QCOMPARE(faders.size(), bandFaders + 1);
        QCOMPARE(faders.first(), QStringLiteral("W e041:%1 %2")
                                     .arg(bandFaders, 4, 16, QLatin1Char('0'))
                                     .arg(hex16(WvFaderHandler::geqGainToFaderPos(0))));
        QCOMPARE(vm->faderIndexToBand(3), bandOfFader3);

        // Fader 3 sets its band; setting the band moves fader 3.
        c->clear();
        vm->onFaderPosChanged({Fader{3, true, quint16(WvFaderHandler::geqGainToFaderPos(30))}});
        int gain = 0;
        QCOMPARE(c->m->getGEqGain(kMix1, bandOfFader3, gain), 0);
        QCOMPARE(gain, 30);
        vm->setGain(bandOfFader3, -20);
        QCOMPARE(faderWrites(), QStringList{"W e041:0003 " + hex16(WvFaderHandler::geqGainToFaderPos(-20))});

        // The last band fader of the 16-fader model has no band in the upper range.
        if (screens == 2) {
            c->clear();
            vm->onFaderPosChanged({Fader{15, true, 900}});
            QCOMPARE(c->writes(), QStringList());
        }
    }

    void faderBatchOfAnotherScreenChangesNothing()
    {
        auto* screen1 = edit<Geq>(VMan::KEditGEqView, kMix1, 1);
        auto* screen0 = edit<Geq>(VMan::KEditGEqView, kMix1, 0);
        DebugLines quiet;
        screen1->setGEqFaderCtrl(true);
        c->clear();
        int before = 0;
        QCOMPARE(c->m->getGEqGain(kMix1, 2, before), 0);
        screen0->onFaderPosChanged({Fader{2, true, quint16(WvFaderHandler::geqGainToFaderPos(before > 0 ? before - 60 : before + 60))}});
        int gain = 0;
        QCOMPARE(c->m->getGEqGain(kMix1, 2, gain), 0);
        QCOMPARE(gain, before);
        QCOMPARE(c->writes(), QStringList());
    }

    void leavingEndsFaderControlUnlessGeqRelated()
    {
        auto* vm = edit<Geq>(VMan::KEditGEqView, kMix1);
        DebugLines quiet;
        vm->setGEqFaderCtrl(true);
        c->m->viewManager()->changeView(VMan::KLibraryGEQ, 0, kMix1, {}, false);
        QCOMPARE(c->m->viewManager()->currentView(0), int(VMan::KLibraryGEQ));
        QCOMPARE(c->m->geqFaderCtrl(), 1);
        c->m->viewManager()->changeView(VMan::KEditGEqView, 0, kMix1, {}, false);
        QCOMPARE(c->m->geqFaderCtrl(), 1);
        c->m->viewManager()->changeView(VMan::KEditOverviewView, 0, kMix1, {}, false);
        QCOMPARE(c->m->geqFaderCtrl(), 0);
        QCOMPARE(c->m->faderHandler()->mode(), int(WvFaderHandler::KNormal));
    }

    void analyserFollowsTheChannel_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("right");
        QTest::newRow("linked") << true << "010300";
        QTest::newRow("unlinked") << false << "ffff00";
    }
    void analyserFollowsTheChannel()
    {
        QFETCH(bool, linked);
        QFETCH(QString, right);
        if (linked)
            c->module(kMix1)->setParam(WvDid::KDID_Link, 1);
        auto* vm = model<Geq>(VMan::KEditGEqView);
        c->m->rta()->setAppRTAsw(true);
        DebugLines quiet;
        vm->setChannelId(kMix1);
        QCOMPARE(c->writesOf("a031"), QStringList{"W a031:0000 0003"});
        const QStringList select = c->writesOf("e341");
        QVERIFY(select.contains("W e341:0000 000300"));
        QVERIFY(select.contains("W e341:0001 " + right));
        // Leaving frees the display's slot.
        c->clear();
        vm->onDeactivated();
        QCOMPARE(c->writesOf("e341"), (QStringList{"W e341:0000 ffff00", "W e341:0001 ffff00"}));
    }
};

AURIVOX_TEST_MAIN(TstChEditEqViewModels)
#include "tst_chedit_eq_viewmodels.moc"
