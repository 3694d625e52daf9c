// setData's surface, channel, monitor, talkback, automatic-mixer and AFV rows, and
// one table of the DIDs inside the dispatched ranges that go to the module fallback.
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <cstring>

#include "debuglines.h"
#include "sentcapture.h"
#include "setdatafixture.h"

#include "data/wvdatamanager.h"
#include "did/wvdataset.h"
#include "library/wvsettings.h"
#include "model/wvchannelname.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "names/kvautomixer.h"
#include "names/kvporttoport.h"
#include "settings/kvpreferencessetting.h"
#include "settings/wvmonitorsetting.h"
#include "settings/wvnetworksetting.h"
#include "settings/wvoscillatorsetting.h"
#include "settings/wvtalkbacksetting.h"
#include "settings/wvuserdefinedcontrols.h"
#include "surface/wvkeyhandler.h"

namespace {
int floatBits(float f)
{
    int v;
    std::memcpy(&v, &f, sizeof v);
    return v;
}

QByteArray encoderSteps(int count)
{
    QByteArray b;
    for (int e = 0; e < count; ++e)
        b.append(SetDataFeed::le32(quint32(e + 1)));
    return b;
}
} // namespace

class TstSetDataConsole : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;

    template <typename T>
    T* object(QObject* o) const
    {
        return qobject_cast<T*>(o);
    }
    WvTalkBackSetting* talkBack() const { return object<WvTalkBackSetting>(manager->talkBackRef()); }
    WvModule* module(int chid) const { return manager->moduleByChid(chid); }

private Q_SLOTS:
    void initTestCase() { manager = new WvDataManager(2, nullptr); }

    void cleanupTestCase() { deleteManager(manager); }

    // One table for the three families: inside a dispatched range, still the
    // module fallback's.
    void notTaken_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        const int dids[] = {0xA004, 0xA018, 0xA019, 0xA01A, 0xA01B, 0xA02F, 0xA043, 0xA0D6, 0xA0D7, 0xA0E0,
                            0xA0F2, 0xA0F3, 0xA0FF, 0xA110, 0xA111, 0xA200, 0xA20B, 0xA2F0, 0xA2F4, 0xAE02,
                            0xAF04, 0xAF05, 0xAF06, 0xAF09, 0xAF0A, 0xAFFF,
                            0xE000, 0xE00A, 0xE010, 0xE041, 0xE042, 0xE050, 0xE053, 0xE055, 0xE05B, 0xE05D,
                            0xE05F, 0xE070, 0xE0F1, 0xE104, 0xE160, 0xE1D2, 0xE2F1,
                            0xE341, 0xE440, 0xE442, 0xE443, 0xE444, 0xE450, 0xE452, 0xE453, 0xE454};
        for (int did : dids)
            QTest::addRow("%04x", did) << did << 0;
        QTest::newRow("rtos alive, other sub-code") << 0xE0F0 << 0x8002;
    }

    void notTaken()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        SetDataFeed set(manager);
        QVERIFY(!set(did, index, 1));
    }

    // ------------------------------------------------------------------ surface

    void keysOnlineAndOffline_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("events");
        QTest::newRow("select offline") << 0xE001 << 3 << false << 1;
        QTest::newRow("select online") << 0xE001 << 3 << true << 0;
        QTest::newRow("misc 6 online") << 0xE006 << 6 << true << 1;
        QTest::newRow("misc 1 online") << 0xE006 << 1 << true << 0;
        QTest::newRow("user function offline") << 0xE011 << 2 << false << 1;
    }

    void keysOnlineAndOffline()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        QFETCH(bool, online);
        QFETCH(int, events);
        QSignalSpy keys(manager->keyHandler(), &WvKeyHandler::keyEvent);
        manager->link()->setOffline(!online);
        SetDataFeed set(manager);
        QVERIFY(set(did, index, 1));
        manager->link()->setOffline(true);
        QCOMPARE(keys.size(), events);
        if (events)
            QCOMPARE(keys.first(), (QList<QVariant>{did, index, 1}));
    }

    void encoderStepsFollowTheScreenCount()
    {
        QSignalSpy steps(manager->keyHandler(), &WvKeyHandler::encoderEvent);
        SetDataFeed set(manager);
        QVERIFY(set(0xE008, 0, 0, encoderSteps(24)));
        QCOMPARE(steps.size(), 16);
        QCOMPARE(steps.last().at(2).toInt(), 16);

        WvDataManager wide(3, nullptr);
        QSignalSpy wideSteps(wide.keyHandler(), &WvKeyHandler::encoderEvent);
        SetDataFeed wideSet(&wide);
        QVERIFY(wideSet(0xE008, 0, 0, encoderSteps(24) + encoderSteps(8)));
        QCOMPARE(wideSteps.size(), 24); // never more than the record holds
        wide.fileSaveThread()->quit();
        wide.fileSaveThread()->wait();
    }

    void userKeyLeds()
    {
        auto* controls = manager->userDefinedControls();
        SetDataFeed set(manager);
        QVERIFY(set(0xE054, 20, 4));
        QCOMPARE(controls->extUserKeyLed().at(2), 4);
        QCOMPARE(manager->remoteUserkeyLed().at(20), 4);
        QCOMPARE(manager->keyHandler()->userKeyLedStatus(20), 4);
        QVERIFY(set(0xE05C, 19, 7));
        QCOMPARE(controls->extUserKeyLedColor().at(1), 7);
        QCOMPARE(manager->remoteUserkeyColor().at(19), 7);
        QVERIFY(set(0xE054, 82, 5)); // keys 0-81 only
        QVERIFY(set(0xE05C, 0xFFFF, 5));
        QVERIFY(!controls->extUserKeyLed().contains(5));
    }

    void passwordIsKeptOutOfTheLog()
    {
        DebugLines lines;
        SetDataFeed set(manager);
        QVERIFY(set(0xE0F0, 0xF18D, 0, QByteArray("Secret1\0Tail", 12)));
        auto* network = object<WvNetworkSetting>(manager->networkRef());
        QCOMPARE(network->uniquePassword(), QStringLiteral("Secret1"));
        for (const QString& line : lines.lines)
            QVERIFY2(!line.contains(QLatin1String("Secr")), qPrintable(line));
    }

    void passwordStaysMaskedBeforeAnInvalidRecord()
    {
        DebugLines lines;
        // The password record, then a DID the dictionary does not know.
        QByteArray message = QByteArray::fromHex("e0f0f18d") + QByteArray("Hidden12", 8) + QByteArray(8, '\0')
            + QByteArray::fromHex("abcd0001 05");
        manager->data(message, WvNetApplication::eSID(0x32));
        for (const QString& line : lines.lines) {
            QVERIFY2(!line.contains(QLatin1String("Hidden")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("48 69 64")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("486964")), qPrintable(line));
        }
    }

    void layerKeyColourIsBounded()
    {
        QSignalSpy colours(manager->layerSetupRef(), SIGNAL(keyColorChanged()));
        SetDataFeed set(manager);
        QVERIFY(set(0xE05E, 7, 3));
        QVERIFY(set(0xE05E, 7, 3)); // unchanged, signalled again
        QVERIFY(set(0xE05E, 8, 3));
        QVERIFY(set(0xE05E, 0xFFFF, 3));
        QCOMPARE(colours.size(), 2);
    }

    // ------------------------------------------------------------------ channel

    void delayRowsRefuseOtherValues()
    {
        manager->setDelayStatus(0);
        manager->setDelayUnit(0);
        SetDataFeed set(manager);
        QVERIFY(set(0xE1C2, 0, 2));
        QVERIFY(set(0xE1C3, 0, 3));
        QCOMPARE(manager->delayStatus(), 0);
        QCOMPARE(manager->delayUnit(), 0);
        QVERIFY(set(0xE1C3, 0, 2));
        QCOMPARE(manager->delayUnit(), 2);
    }

    void fxParamIsNormalised_data()
    {
        QTest::addColumn<float>("sent");
        QTest::addColumn<double>("stored");
        QTest::newRow("below") << -0.5f << 0.0;
        QTest::newRow("above") << 1.5f << 1.0;
        QTest::newRow("inside") << 0.25f << 0.25;
    }

    void fxParamIsNormalised()
    {
        QFETCH(float, sent);
        QFETCH(double, stored);
        SetDataFeed set(manager);
        QVERIFY(set(0xE2C2, 1, floatBits(sent)));
        QCOMPARE(module(513)->dataSet()->doubleValue(WvDid::DID(0xE2C2)), stored);
    }

    void routerOutputsFeedTheirTargets()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xE2D3, 153, 12));
        QCOMPARE(module(256)->inputSrc(), manager->getInputSource(12));
        QCOMPARE(object<WvRouter>(manager->router())->routerIn(153), 12);
        QVERIFY(set(0xE2D3, 410, 14));
        auto* ports = object<KvPortToPort>(manager->portToPortRef());
        QCOMPARE(ports->sources().at(7), manager->getInputSource(14));
        QVERIFY(set(0xE2D3, 89, 3));
        QCOMPARE(module(0)->inputSrc(), manager->getInputSource(3));
        // Outputs 129-152 have no channel: no module takes the source.
        QObject* before = module(40)->inputSrc();
        QVERIFY(set(0xE2D3, 129, 5));
        QCOMPARE(module(40)->inputSrc(), before);
        QCOMPARE(manager->applyModuleInputSource(63, 5, true), -1);
    }

    void inputSwitchSelectsInputB()
    {
        SetDataFeed set(manager);
        auto* router = object<WvRouter>(manager->router());
        router->setInputB(41, 9);
        QVERIFY(set(0xE2D7, 41, 1));
        QVERIFY(!module(256)->isAInputAB());
        QCOMPARE(module(256)->inputSrcR(), manager->getInputSource(9));
        QVERIFY(set(0xE2D7, 41, 0));
        QVERIFY(module(256)->isAInputAB());
        QVERIFY(set(0xE2D7, 44, 1)); // past the 44 entries: nothing
        QVERIFY(set(0xE2D7, 0xFFFF, 1));
        QVERIFY(module(257)->isAInputAB());
    }

    void channelNames()
    {
        auto* names = object<WvChannelName>(manager->channelName());
        SetDataFeed set(manager);
        QVERIFY(set(0xE2F0, 770, 0, "Drums"));
        QCOMPARE(module(770)->dataSet()->string(WvDid::KDID_ChName), QStringLiteral("Drums"));
        QCOMPARE(names->name(2), QStringLiteral("Drums"));
        QVERIFY(set(0xE2F0, 770, 0, QByteArray()));
        QCOMPARE(module(770)->dataSet()->string(WvDid::KDID_ChName), QString());
        QCOMPARE(names->name(2), QStringLiteral("Drums"));
    }

    void geqBandsOfMixesAndMain()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xE171, 4, -30));
        QCOMPARE(object<QObject>(manager->geq().at(1))->property("geqCh").value<QList<int>>().at(4), -30);
        QVERIFY(set(0xE186, 0, 12));
        QCOMPARE(object<QObject>(manager->geq().at(22))->property("geqCh").value<QList<int>>().at(0), 12);
        QVERIFY(set(0xE186, 31, 12)); // band past the list: a log line only
        QVERIFY(set(0xE186, 0, 500)); // outside -180..180
        QCOMPARE(object<QObject>(manager->geq().at(22))->property("geqCh").value<QList<int>>().at(0), 12);
    }

    // --------------------------------------------------------------- talkback

    void talkbackTargets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<int>("errors");
        QTest::newRow("mix 6") << 0x0305 << QStringLiteral("assign5") << 0;
        QTest::newRow("main") << 0x0400 << QStringLiteral("assign22") << 0;
        QTest::newRow("return mon 2") << 0x1F11 << QStringLiteral("rtbMon2") << 0;
        QTest::newRow("ext 1") << 0x0F20 << QStringLiteral("ext1") << 0;
        QTest::newRow("unknown 0x0F30") << 0x0F30 << QString() << 1;
        QTest::newRow("mix above 22") << 0x0316 << QString() << 1;
        QTest::newRow("reset target 0x0F01") << 0x0F01 << QString() << 1;
    }

    void talkbackTargets()
    {
        QFETCH(int, index);
        QFETCH(QString, changed);
        QFETCH(int, errors);
        WvTalkBackSetting* tb = talkBack();
        const QList<bool> assign = tb->assign();
        DebugLines lines;
        SetDataFeed set(manager);
        QVERIFY(set(0xE307, index, 1));
        QCOMPARE(lines.count(QStringLiteral("=== Error: KDID_TBTargetAsgn ===")), errors);
        if (changed.startsWith(QLatin1String("assign")))
            QVERIFY(tb->assign().at(changed.mid(6).toInt()));
        else if (!changed.isEmpty())
            QVERIFY(tb->property(changed.toLatin1()).toBool());
        else
            QCOMPARE(tb->assign(), assign);
        QVERIFY(set(0xE307, index, 0));
    }

    void talkbackBusEntriesAreBounded_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<QString>("error");
        QTest::newRow("assign") << 0xE302 << QStringLiteral("=== Error: KDID_TBAsgn ===");
        QTest::newRow("dimmer") << 0xE305 << QString();
        QTest::newRow("selected") << 0xE308 << QStringLiteral("=== Error: KDID_TBSelectedAsgn ===");
    }

    void talkbackBusEntriesAreBounded()
    {
        QFETCH(int, did);
        QFETCH(QString, error);
        WvTalkBackSetting* tb = talkBack();
        const QList<bool> before = tb->tbAssign() + tb->dimmerSw() + tb->selAssign();
        DebugLines lines;
        SetDataFeed set(manager);
        QVERIFY(set(did, 0x0316, 1));
        QCOMPARE(tb->tbAssign() + tb->dimmerSw() + tb->selAssign(), before);
        if (!error.isEmpty())
            QCOMPARE(lines.count(error), 1);
    }

    void talkbackExtOutLevelAndDimmer()
    {
        WvTalkBackSetting* tb = talkBack();
        DebugLines lines;
        SetDataFeed set(manager);
        QVERIFY(set(0xE30B, 3, 500));
        QCOMPARE(lines.count(QStringLiteral("reserved")), 1);
        QCOMPARE(tb->volumeExt1(), 0);
        QCOMPARE(tb->volumeExt2(), 0);
        QVERIFY(set(0xE305, 0x0302, 1));
        QVERIFY(tb->dimStatus_target());
        QVERIFY(set(0xE305, 0x0302, 0));
        QVERIFY(!tb->dimStatus_target());
    }

    void onAndBoolReadings()
    {
        SetDataFeed set(manager);
        auto* am = object<KvAutoMixer>(manager->autoMixerRef());
        am->setIsOn(true);
        QVERIFY(set(0xE350, 0, 2));
        QVERIFY(!am->isOn());
        QVERIFY(set(0xE301, 0, 2));
        QVERIFY(talkBack()->sw());
    }

    void oscillatorAssignAndBounds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("entry");
        QTest::newRow("mix 22") << 789 << 21;
        QTest::newRow("main L") << 1024 << 22;
        QTest::newRow("main R") << 1025 << 23;
        QTest::newRow("mix 23") << 790 << -1;
        QTest::newRow("main past R") << 1026 << -1;
        QTest::newRow("channel") << 3 << -1;
    }

    void oscillatorAssignAndBounds()
    {
        QFETCH(int, index);
        QFETCH(int, entry);
        auto* osc = object<WvOscillatorSetting>(manager->oscillatorRef());
        const QList<bool> before = osc->assign();
        SetDataFeed set(manager);
        QVERIFY(set(0xE311, index, 1));
        QList<bool> expected = before;
        if (entry >= 0)
            expected[entry] = true;
        QCOMPARE(osc->assign(), expected);
        QVERIFY(set(0xE311, index, 0));
    }

    // --------------------------------------------------------------- monitors

    void monitorRows()
    {
        auto* mon = object<WvMonitorSetting>(manager->monitorRef());
        SetDataFeed set(manager);
        QVERIFY(set(0xE382, 0, 1));
        QCOMPARE(mon->mono(), (QList<bool>{false, true}));
        QVERIFY(set(0xE380, 5, 300));
        QCOMPARE(mon->assign2().at(5), 300);
        QVERIFY(set(0xE380, 6, 300)); // six slots
        QVERIFY(set(0xE380, 0, 471)); // not a router input
        QCOMPARE(mon->assign2().at(0), 0);
        QVERIFY(set(0xE391, 1, 1));
        QCOMPARE(mon->muteByLocation, (QList<bool>{false, true}));
        QVERIFY(set(0xE391, 2, 1));
        QVERIFY(set(0xE392, 7, 3));
        QCOMPARE(mon->lockedNumber(), (QList<int>{0, 0}));
        QVERIFY(set(0xE3A1, 0, 6));
        QCOMPARE(manager->mon2Location(), 2);
    }

    void referenceLevelMovesTheMeterPoint()
    {
        manager->setMeterHeadroom(5);
        SetDataFeed set(manager);
        QVERIFY(set(0xE340, 0, -20)); // the point must move for the display to follow
        QCOMPARE(int(manager->meterHeadroomDisp()), 4);
        QVERIFY(set(0xE340, 0, -17)); // no point of its own: unchanged
        QCOMPARE(int(manager->meterPoint()), 4);
        QVERIFY(set(0xE340, 0, -18));
        QCOMPARE(object<KvPreferencesSetting>(manager->preferencesRef())->digitalReferenceLevel(), -18);
        QCOMPARE(int(manager->meterPoint()), 3);
        QCOMPARE(int(manager->meterHeadroomDisp()), 3);
    }

    void moduleLocations_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("link");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("mix 1 linked") << 768 << 39 << QList<int>{46, 47};
        QTest::newRow("channel 3 linked") << 3 << 3 << QList<int>{3, 4};
        QTest::newRow("channel 39") << 39 << 39 << QList<int>{39};
        QTest::newRow("mix 22") << 789 << 60 << QList<int>{67};
        QTest::newRow("stereo in 2") << 257 << -1 << QList<int>{41};
        QTest::newRow("mix 23") << 790 << -1 << QList<int>{};
    }

    void moduleLocations()
    {
        QFETCH(int, chid);
        QFETCH(int, link);
        QFETCH(QList<int>, positions);
        QList<bool> links(60, false);
        if (link >= 0 && link < 60)
            links[link] = true;
        manager->setLink(links);
        QList<int> locations(manager->moduleLocation().size(), 0);
        manager->setModuleLocation(locations);
        DebugLines lines;
        SetDataFeed set(manager);
        QVERIFY(set(0xE3A2, chid, 6));
        for (int p : positions)
            locations[p] = 2;
        QCOMPARE(manager->moduleLocation(), locations);
        QCOMPARE(lines.count(QStringLiteral("ERROR: KDID_ModuleLocation")), positions.isEmpty() ? 1 : 0);
        manager->setLink(QList<bool>(60, false));
    }

    // ---------------------------------------------------------------------- AFV

    void afvMaxTimeStaysZero()
    {
        QSignalSpy changed(module(4), &WvModule::afvMaxTimeChanged);
        SetDataFeed set(manager);
        QVERIFY(set(0xE425, 4, 50));
        QCOMPARE(module(4)->afvMaxTime(), 0);
        QCOMPARE(changed.size(), 1);
    }

    void afvPortLists()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xE422, 5, 3));
        QVERIFY(manager->afvPortChannels(3).contains(5));
        QVERIFY(set(0xE422, 5, 7));
        QVERIFY(!manager->afvPortChannels(3).contains(5));
        QVERIFY(manager->afvPortChannels(7).contains(5));
        QVERIFY(set(0xE422, 5, 255));
        for (int port = 0; port <= 40; ++port)
            QVERIFY(!manager->afvPortChannels(port).contains(5));
        QVERIFY(set(0xE420, 0, 2)); // as on: off
        QVERIFY(!manager->afvMasterEnable());
    }

    void chidWithoutAModuleTouchesNoList()
    {
        SetDataFeed set(manager);
        QVERIFY(set(0xE422, 4000, 3));
        QVERIFY(!manager->afvPortChannels(3).contains(4000));
        QVERIFY(set(0xE1D1, 4000, 100));
        QVERIFY(set(0xE2F0, 4000, 0, "Ghost"));
    }

    // Out-of-range indexes arriving in a console message: nothing changes, nothing breaks.
    void outOfRangeIndexesInAConsoleMessage()
    {
        const QList<bool> faders = manager->faderStarted();
        const QList<int> locations = manager->moduleLocation();
        WvTalkBackSetting* tb = talkBack();
        const QList<bool> assign = tb->assign();
        const QVariant source = tb->property("inputSrc");
        const QByteArray message = QByteArray::fromHex("af080028 01"   // fader 40
                                                       "e2d7002c 01"   // input switch 44
                                                       "e05e0009 03"   // layer key 9
                                                       "e3070316 01"   // mix 23 as a talkback target
                                                       "e3a20316 01"   // module location of 790
                                                       "e30a0000 2c010000"); // talkback source 300
        QByteArray copy = message;
        manager->data(copy, WvNetApplication::eSID(0x32));
        QCOMPARE(manager->faderStarted(), faders);
        QCOMPARE(manager->moduleLocation(), locations);
        QCOMPARE(tb->assign(), assign);
        QCOMPARE(tb->property("inputSrc"), source);
    }

    void rtosReadyEndsAPendingUndo()
    {
        WvSettings* settings = manager->settingsObject();
        settings->setEdit(false);
        settings->setUndoRedoPending(1, true);
        SentCapture sent(manager);
        SetDataFeed set(manager);
        QVERIFY(set(0xE0F3, 0, 1)); // only 0 means ready
        QVERIFY(!settings->edit());
        QVERIFY(set(0xE0F3, 0, 0));
        QVERIFY(settings->edit());
        QCOMPARE(settings->undoRedoPending(), 0);
        QCOMPARE(sent.traces(), QStringList{QStringLiteral("W f232:0000 01000000")});
        QVERIFY(set(0xE0F3, 0, 0)); // nothing pending: nothing written
        QCOMPARE(sent.messages.size(), 1);
    }

    void nullDataChangesNothing_data()
    {
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("index");
        QTest::newRow("encoder") << 0xE008 << 0;
        QTest::newRow("fader block") << 0xE040 << 0;
        QTest::newRow("fader block v2") << 0xE043 << 0;
        QTest::newRow("meter selection") << 0xE060 << 0;
        QTest::newRow("serial") << 0xE0F0 << 0xF18C;
        QTest::newRow("password") << 0xE0F0 << 0xF18D;
        QTest::newRow("channel name") << 0xE2F0 << 3;
        QTest::newRow("port name in") << 0xE2F5 << 3;
        QTest::newRow("port name out") << 0xE2F6 << 3;
        QTest::newRow("fx library name") << 0xE361 << 0;
    }

    void nullDataChangesNothing()
    {
        QFETCH(int, did);
        QFETCH(int, index);
        module(3)->setStringValue(WvDid::KDID_ChName, QStringLiteral("Keep"));
        QSignalSpy steps(manager->keyHandler(), &WvKeyHandler::encoderEvent);
        SetDataFeed set(manager);
        QVERIFY(set.withoutData(did, index, 0));
        QCOMPARE(steps.size(), 0);
        QCOMPARE(module(3)->dataSet()->string(WvDid::KDID_ChName), QStringLiteral("Keep"));
    }
};

QTEST_MAIN(TstSetDataConsole)
#include "tst_setdata_console.moc"
