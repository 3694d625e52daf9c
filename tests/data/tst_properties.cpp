// Write rules of the data manager's properties, the sends-area selection, the
// router and the DCA groups.
#include <QSignalSpy>
#include <QtTest>

#include "debuglines.h"

#include "data/wvdatamanager.h"
#include "did/wvdid.h"
#include "model/wvchannelname.h"
#include "model/wvblock.h"
#include "model/wvdca.h"
#include "model/wvmodule.h"
#include "model/wvlinks.h"
#include "model/wvrouter.h"
#include "model/wvselected.h"
#include "names/kvdcahierarchy.h"
#include "qmlwarningguard.h"
#include "surface/kvmeterreceiver.h"
#include "surface/kvrtareceiver.h"
#include "surface/wvkeyhandler.h"


class TstProperties : public QObject
{
    Q_OBJECT

private:
    static quint8 meterByte(WvDataManager& data, int offset)
    {
        return data.meterReceiver()->rtaReceiver()->sharedByte(offset);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Built by the initialisation; every case below needs them.
        WvDataManager data(2, nullptr);
        QVERIFY(data.meterReceiver());
        QVERIFY(data.sendsSelected());
        QVERIFY(data.routerObject());
        QCOMPARE(data.dca().size(), 8);
        QCOMPARE(data.dcaHierarchy().size(), 8);
    }

    void keyLockFollowsTheKeyHandler()
    {
        WvDataManager data(2, nullptr);
        QCOMPARE(data.keyLock(), QList<bool>(17, false));
        QByteArray setup(17, '\0');
        setup[3] = 1; // mute keys
        data.keyHandler()->setKeyLockSetup(setup);
        QList<bool> expected(17, false);
        expected[3] = true;
        QCOMPARE(data.property("keyLock").value<QList<bool>>(), expected);
    }

    void headroomRule()
    {
        WvDataManager data(2, nullptr);
        // The initialisation leaves a placeholder point; move away from it first.
        data.setMeterPoint(0);
        data.setMeterPoint(2);
        QCOMPARE(int(data.meterHeadroom()), 5);
        QCOMPARE(int(data.meterHeadroomDisp()), 2); // follows while the headroom is 5

        QSignalSpy point(&data, &WvDataManager::meterPointChanged);
        QSignalSpy disp(&data, &WvDataManager::meterHeadroomDispChanged);
        data.setProperty("meterPoint", QVariant::fromValue(uchar(3)));
        QCOMPARE(point.count(), 1);
        QCOMPARE(int(data.meterHeadroomDisp()), 3);
        QCOMPARE(disp.count(), 1);
        data.setMeterPoint(3);
        QCOMPARE(point.count(), 1);

        QSignalSpy headroom(&data, &WvDataManager::meterHeadroomChanged);
        QCOMPARE(data.setMeterHeadroom(6), -1);
        data.setProperty("meterHeadroom", QVariant::fromValue(char(6)));
        QCOMPARE(headroom.count(), 0);
        QCOMPARE(int(data.meterHeadroom()), 5);
        QCOMPARE(data.setMeterHeadroom(5), 0);
        QCOMPARE(headroom.count(), 0);

        // Another headroom is shown as it is and no longer follows the point.
        QCOMPARE(data.setMeterHeadroom(1), 0);
        QCOMPARE(headroom.count(), 1);
        QCOMPARE(headroom.at(0).at(0).toInt(), 1);
        QCOMPARE(int(data.meterHeadroomDisp()), 1);
        data.setMeterPoint(0);
        QCOMPARE(int(data.meterHeadroomDisp()), 1);
        // Back to 5: the display takes the point again.
        QCOMPARE(data.setMeterHeadroom(5), 0);
        QCOMPARE(int(data.meterHeadroomDisp()), 0);
        // Compared as a signed byte: a negative headroom is taken.
        QCOMPARE(data.setMeterHeadroom(char(-1)), 0);
        QCOMPARE(int(data.meterHeadroomDisp()), -1);
    }

    void meterPointFromLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("point"); // expected meter point, starting from 4
        QTest::newRow("-20") << -20 << 4;
        QTest::newRow("-18") << -18 << 3;
        QTest::newRow("-16") << -16 << 2;
        QTest::newRow("-14") << -14 << 1;
        QTest::newRow("-9") << -9 << 0;
        QTest::newRow("-10 ignored") << -10 << 4;
        QTest::newRow("0 ignored") << 0 << 4;
    }
    void meterPointFromLevel()
    {
        QFETCH(int, level);
        QFETCH(int, point);
        WvDataManager data(2, nullptr);
        data.setMeterPoint(4);
        data.setMeterPointFromLevel(level);
        QCOMPARE(int(data.meterPoint()), point);
    }

    void perKindMeterPoints_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("offset");
        QTest::newRow("ch 4") << "meterPointCh" << 4 << true << 0x0A0B;
        QTest::newRow("ch 5") << "meterPointCh" << 5 << true << 0x0A0B;
        QTest::newRow("ch 6") << "meterPointCh" << 6 << false << 0x0A0B;
        QTest::newRow("ch -1") << "meterPointCh" << -1 << false << 0x0A0B;
        QTest::newRow("st 3") << "meterPointSt" << 3 << true << 0x0A0A;
        QTest::newRow("st 4") << "meterPointSt" << 4 << false << 0x0A0A;
        QTest::newRow("fx rtn 3") << "meterPointFxRtn" << 3 << true << 0x0A09;
        QTest::newRow("fx rtn 4") << "meterPointFxRtn" << 4 << false << 0x0A09;
        QTest::newRow("mix aux 5") << "meterPointMixAux" << 5 << true << 0x0A08;
        QTest::newRow("mix aux 6") << "meterPointMixAux" << 6 << false << 0x0A08;
        QTest::newRow("mix group 2") << "meterPointMixGroup" << 2 << true << 0x0A0F;
        QTest::newRow("mix group -2") << "meterPointMixGroup" << -2 << false << 0x0A0F;
    }
    void perKindMeterPoints()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        QFETCH(int, offset);
        const QByteArray name = property.toLatin1();
        const QByteArray setter = "set" + name.left(1).toUpper() + name.mid(1);
        const QByteArray notify = "2" + name + "Changed(int)";

        // The slot reports refusals.
        {
            WvDataManager data(2, nullptr);
            QSignalSpy changed(&data, notify.constData());
            int result = 99;
            QVERIFY(QMetaObject::invokeMethod(&data, setter.constData(), Q_RETURN_ARG(int, result),
                                              Q_ARG(int, value)));
            QCOMPARE(result, accepted ? 0 : -1);
            QCOMPARE(changed.count(), accepted ? 1 : 0);
            QCOMPARE(data.property(name).toInt(), accepted ? value : 0);
            QCOMPARE(int(meterByte(data, offset)), accepted ? value : 0);
            // The same value again: 0, nothing emitted.
            if (accepted) {
                QVERIFY(QMetaObject::invokeMethod(&data, setter.constData(),
                                                  Q_RETURN_ARG(int, result), Q_ARG(int, value)));
                QCOMPARE(result, 0);
                QCOMPARE(changed.count(), 1);
            }
        }
        // The property write silently drops a refused value.
        {
            WvDataManager data(2, nullptr);
            QSignalSpy changed(&data, notify.constData());
            data.setProperty(name, value);
            QCOMPARE(changed.count(), accepted ? 1 : 0);
            QCOMPARE(int(meterByte(data, offset)), accepted ? value : 0);
        }
    }

    void rangedDisplaySettings()
    {
        WvDataManager data(2, nullptr);
        QSignalSpy unit(&data, &WvDataManager::delayUnitChanged);
        QCOMPARE(data.setDelayUnit(3), -1);
        QCOMPARE(data.setDelayUnit(-1), -1);
        QCOMPARE(data.delayUnit(), 0);
        QCOMPARE(data.setDelayUnit(0), 0);
        QCOMPARE(unit.count(), 0);
        QCOMPARE(data.setDelayUnit(2), 0);
        QCOMPARE(unit.count(), 1);
        QCOMPARE(data.delayStatus(), 1);
        QCOMPARE(data.setDelayStatus(2), -1);
        QCOMPARE(data.setDelayStatus(0), 0);
        QCOMPARE(data.setDirOutPoint(3), -1);
        data.setProperty("dirOutPoint", 2);
        QCOMPARE(data.dirOutPoint(), 2);
    }

    void muteModuleUpdateToggles()
    {
        WvDataManager data(2, nullptr);
        QSignalSpy toggled(&data, &WvDataManager::muteModuleUpdateChanged);
        data.setProperty("muteModuleUpdate", false);
        QCOMPARE(data.muteModuleUpdate(), true);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        data.setMuteModuleUpdate(true);
        data.setMuteModuleUpdate(true);
        QCOMPARE(data.muteModuleUpdate(), true);
        QCOMPARE(toggled.count(), 3);
    }

    void storeRuleAndStartValues()
    {
        WvDataManager data(2, nullptr);
        QCOMPARE(data.property("sendsOnFaderMix").toInt(), 0xFFFF);
        QCOMPARE(data.property("selectedIndexAll").toInt(), -1);
        QCOMPARE(data.property("afvMasterEnable").toBool(), true);
        QCOMPARE(data.property("disableOperation").toBool(), true);
        QCOMPARE(data.property("availableMemoryPercent").toInt(), -1);
        QCOMPARE(data.property("dcaSpillOver").toInt(), -1);
        QCOMPARE(data.property("rtosStatus").toInt(), 0);
        QCOMPARE(data.property("errorMemoryPercent").toInt(), 5);
        QCOMPARE(data.property("supportedVersion").toInt(), 11);
        QCOMPARE(data.property("lockedLayer").value<QList<int>>(), (QList<int>{-1, -1, -1}));
        QCOMPARE(data.property("router").value<QObject*>(), data.routerObject());
        QCOMPARE(data.property("dca").value<QList<QObject*>>(), data.dcaList());

        QSignalSpy windowed(&data, &WvDataManager::windowedChanged);
        QSignalSpy mon1(&data, &WvDataManager::mon1LocationChanged);
        data.setProperty("windowed", false);
        data.setProperty("windowed", true);
        data.setProperty("mon1Location", 0);
        data.setProperty("mon1Location", 2);
        QCOMPARE(windowed.count(), 1);
        QCOMPARE(windowed.at(0).at(0).toBool(), true);
        QCOMPARE(mon1.count(), 1);

        // ulx_setLayerIndex is setLayerIndex.
        QSignalSpy layer(&data, &WvDataManager::layerIndexChanged);
        data.ulx_setLayerIndex(2);
        data.setLayerIndex(2);
        QCOMPARE(layer.count(), 1);
        QCOMPARE(data.property("layerIndex").toInt(), 2);
    }

    void objectProperties()
    {
        WvDataManager data(2, nullptr);
        QSignalSpy table(&data, &WvDataManager::linkTableChanged);
        QObject* original = data.property("linkTable").value<QObject*>();
        QVERIFY(qobject_cast<WvLinks*>(original));
        data.setLinkTable(original);
        QCOMPARE(table.count(), 0);
        // Another class is held as null.
        QObject other;
        data.setLinkTable(&other);
        QCOMPARE(table.count(), 1);
        QCOMPARE(data.property("linkTable").value<QObject*>(), nullptr);
        data.setLinkTable(original);
        QCOMPARE(data.linkTableObject(), original);

        QSignalSpy names(&data, &WvDataManager::channelNameChanged);
        data.setChannelName(&other);
        QCOMPARE(names.count(), 1);
        QCOMPARE(data.channelNameObject(), nullptr);
    }

    void sectionSwitch_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("signalOrder");
        QTest::addColumn<int>("selectedAfter");
        using D = WvDataManager;
        QTest::newRow("4x to all keeps the send")
            << int(D::KSelectSends4X) << int(D::KSelectSendsAll)
            << QStringList{"sends4xSelected=false", "sendAllSelected=true", "section=3"} << 3;
        QTest::newRow("all to 4x keeps the send")
            << int(D::KSelectSendsAll) << int(D::KSelectSends4X)
            << QStringList{"sendAllSelected=false", "sends4xSelected=true", "section=2"} << 3;
        QTest::newRow("4x to pan resets the send")
            << int(D::KSelectSends4X) << int(D::KSelectPan)
            << QStringList{"sends4xSelected=false", "selectedIndexAll=-1", "panSelected=true",
                           "section=5"}
            << -1;
        QTest::newRow("all to none")
            << int(D::KSelectSendsAll) << int(D::KSelectNone)
            << QStringList{"sendAllSelected=false", "selectedIndexAll=-1", "section=0"} << -1;
        QTest::newRow("indicators to auto mixer")
            << int(D::KSelectIndicators) << int(D::KSelectAutoMixer)
            << QStringList{"indicatorSelected=false", "section=4"} << 3;
        QTest::newRow("pan to indicators")
            << int(D::KSelectPan) << int(D::KSelectIndicators)
            << QStringList{"panSelected=false", "indicatorSelected=true", "section=1"} << 3;
    }
    void sectionSwitch()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, signalOrder);
        QFETCH(int, selectedAfter);
        WvDataManager data(2, nullptr);
        data.setSelectedSection(WvDataManager::SelectSection(from));
        data.setSelectedIndexAll(3);
        QVERIFY(data.sendsSelected()->mix4Selected());

        QStringList seen;
        auto flag = [&seen](const char* name) {
            return [&seen, name](bool on) {
                seen.append(QString::fromLatin1(name) + (on ? "=true" : "=false"));
            };
        };
        connect(&data, &WvDataManager::indicatorSelectedChanged, this, flag("indicatorSelected"));
        connect(&data, &WvDataManager::sends4xSelectedChanged, this, flag("sends4xSelected"));
        connect(&data, &WvDataManager::sendAllSelectedChanged, this, flag("sendAllSelected"));
        connect(&data, &WvDataManager::panSelectedChanged, this, flag("panSelected"));
        connect(&data, &WvDataManager::selectedIndexAllChanged, this,
                [&seen](int i) { seen.append(QStringLiteral("selectedIndexAll=%1").arg(i)); });
        connect(&data, &WvDataManager::selectedSectionChanged, this,
                [&seen](WvDataManager::SelectSection s) {
                    seen.append(QStringLiteral("section=%1").arg(int(s)));
                });
        data.setProperty("selectedSection", to);
        QCOMPARE(seen, signalOrder);
        QCOMPARE(data.selectedIndexAll(), selectedAfter);
        QCOMPARE(data.sendsSelected()->mix4Selected(), selectedAfter == 3);

        // The same section again emits nothing.
        seen.clear();
        data.setSelectedSection(WvDataManager::SelectSection(to));
        QVERIFY(seen.isEmpty());
    }

    void sectionSwitchClearsDirectFlags()
    {
        WvDataManager data(2, nullptr);
        data.setPanSelected(true); // QML wrote the flag directly
        data.setIndicatorSelected(true);
        QSignalSpy pan(&data, &WvDataManager::panSelectedChanged);
        data.setSelectedSection(WvDataManager::KSelectAutoMixer);
        QCOMPARE(pan.count(), 1);
        QVERIFY(!data.panSelected());
        QVERIFY(!data.indicatorSelected());
    }

    void sendsAreaMode()
    {
        WvDataManager data(2, nullptr);
        data.setSelectedSection(WvDataManager::KSelectPan);
        QSignalSpy mode(&data, &WvDataManager::sendsAreaModeChanged);
        data.setProperty("sendsAreaMode", 0);
        QCOMPARE(mode.count(), 0);
        data.setProperty("sendsAreaMode", 2);
        QCOMPARE(data.selectedSection(), WvDataManager::KSelectPan);
        data.setProperty("sendsAreaMode", 1);
        QCOMPARE(mode.count(), 2);
        QCOMPARE(data.selectedSection(), WvDataManager::KSelectNone);
    }

    void selectedIndexAll()
    {
        WvDataManager data(2, nullptr);
        WvSelected* flags = data.sendsSelected();
        data.setSelectedIndexAll(3);
        data.setSelectedIndexAll(24);
        QVERIFY(!flags->mix4Selected());
        QVERIFY(flags->fx3Selected());
        // -1 only clears the old flag; 30 selects nothing.
        data.setSelectedIndexAll(-1);
        QVERIFY(!flags->fx3Selected());
        data.setSelectedIndexAll(30);
        for (int i = 0; i < WvSelected::kTargets; ++i)
            QVERIFY(!flags->isSelected(i));
        QCOMPARE(data.selectedIndexAll(), 30);
    }

    void didSelectedIn4X_data()
    {
        QTest::addColumn<QList<int>>("sendsIndexes");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("did");
        QTest::newRow("FX 1 first") << QList<int>{22, 0, 1} << 0 << 0xE206;
        QTest::newRow("MIX 1 second") << QList<int>{22, 0, 1} << 1 << 0xE1F0;
        QTest::newRow("FX 4") << QList<int>{25} << 0 << 0xE209;
        QTest::newRow("past the end") << QList<int>{22, 0, 1} << 3 << 0xFFFF;
        QTest::newRow("negative") << QList<int>{22, 0, 1} << -1 << 0xFFFF;
        QTest::newRow("empty") << QList<int>{} << 0 << 0xFFFF;
    }
    void didSelectedIn4X()
    {
        QFETCH(QList<int>, sendsIndexes);
        QFETCH(int, position);
        QFETCH(int, did);
        WvDataManager data(2, nullptr);
        data.setSendsIndexes(sendsIndexes);
        data.setSelectedIndexIn4XView(position);
        DebugLines debug;
        QCOMPARE(int(data.didSelectedIn4X()), did);
        QCOMPARE(debug.count(QStringLiteral("Index invalid")), did == 0xFFFF ? 1 : 0);
    }

    void sendTypesAndPanLink()
    {
        WvDataManager data(2, nullptr);
        QCOMPARE(data.sendType(), QList<int>(26, 0));
        QSignalSpy types(&data, &WvDataManager::sendTypeChanged);
        data.initSendTypes();
        QCOMPARE(types.count(), 1);

        QSignalSpy pan(&data, &WvDataManager::panLinkChanged);
        const bool held = data.panLink().at(22);
        QCOMPARE(data.setPanLink(22, held), 0);
        QCOMPARE(pan.count(), 1); // also when the flag already had the value
        QCOMPARE(data.setPanLink(0, true), 0);
        QCOMPARE(data.panLink().at(0), true);
        QCOMPARE(data.setPanLink(-1, true), -1);
        QCOMPARE(data.setPanLink(data.panLink().size(), true), -1);
        QCOMPARE(pan.count(), 2);
    }

    // Indexes from the console or a file outside a list: nothing is stored,
    // nothing else moves.
    void outOfRangeIndexesChangeNothing_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("index");
        for (const char* store : {"layerKeyAssign", "remoteUserkeyLed", "remoteUserkeyColor",
                                  "appInternalUserkeyLed", "panLink", "updatePages", "lockedKey"}) {
            for (int index : {-1, 82, 0xFFFF})
                QTest::addRow("%s %d", store, index) << QString::fromLatin1(store) << index;
        }
    }

    void outOfRangeIndexesChangeNothing()
    {
        QFETCH(QString, store);
        QFETCH(int, index);
        WvDataManager data(2, nullptr);
        const auto lists = [&data] {
            return QList<QList<int>>{data.layerKeyAssignList(), data.remoteUserkeyLed(), data.remoteUserkeyColor(),
                                     data.appInternalUserkeyLed(), data.blockIndexes()};
        };
        const QList<QList<int>> before = lists();
        const QList<bool> panBefore = data.panLink();
        DebugLines quiet;
        if (store == QLatin1String("layerKeyAssign"))
            data.setLayerKeyAssign(index, 5);
        else if (store == QLatin1String("remoteUserkeyLed"))
            data.setRemoteUserkeyLed(index, 1);
        else if (store == QLatin1String("remoteUserkeyColor"))
            data.setRemoteUserkeyColor(index, 3);
        else if (store == QLatin1String("appInternalUserkeyLed"))
            data.setAppInternalUserkeyLed(index, 1);
        else if (store == QLatin1String("panLink"))
            QCOMPARE(data.setPanLink(index, !data.panLink().value(0)), -1);
        else if (store == QLatin1String("updatePages"))
            data.updatePages({index, index});
        else
            data.handleLockedKeyPressed(WvKeyHandler::eKeyLockType(index));
        QCOMPARE(lists(), before);
        QCOMPARE(data.panLink(), panBefore);
    }

    void setLinkRefreshesNames()
    {
        WvDataManager data(2, nullptr);
        QSignalSpy link(&data, &WvDataManager::linkChanged);
        QList<bool> flags = data.linkFlags();
        QCOMPARE(flags.size(), 60);
        data.setLink(flags);
        QCOMPARE(link.count(), 0);
        flags[39] = true;
        data.setProperty("link", QVariant::fromValue(flags));
        QCOMPARE(link.count(), 1);
        QCOMPARE(data.linkFlags(), flags);
    }

    void dcaAssign()
    {
        WvDataManager data(2, nullptr);
        QSignalSpy dca(&data, &WvDataManager::dcaChanged);
        QCOMPARE(data.setDcaAssign(0, 5, true), -1);
        QCOMPARE(data.setDcaAssign(9, 5, true), -1);
        QCOMPARE(dca.count(), 0);
        QCOMPARE(data.setDcaAssign(2, 5, true), 0);
        QCOMPARE(dca.count(), 1);
        auto* dca2 = qobject_cast<WvDca*>(data.dca().at(1));
        QVERIFY(dca2->value(5));
        QCOMPARE(dca2->list(), QList<int>{5});
    }

    void dcaHierarchy()
    {
        WvDataManager data(2, nullptr);
        QSignalSpy hierarchy(&data, &WvDataManager::dcaHierarchyChanged);
        const int dca2 = 1537, dca3 = 1538;
        // DCA 2 under DCA 5, DCA 3 under DCA 2: DCA 3's ancestors are 2 and 5.
        QCOMPARE(data.setDcaAssign(5, dca2, true), 0);
        QCOMPARE(data.setDcaAssign(2, dca3, true), 0);
        QCOMPARE(hierarchy.count(), 2);
        auto parents = [&](int d) {
            return qobject_cast<KvDcaHierarchy*>(data.dcaHierarchy().at(d))->dcaParent();
        };
        QList<bool> expected(8, false);
        expected[4] = true;
        QCOMPARE(parents(1), expected);
        expected[1] = true;
        QCOMPARE(parents(2), expected);
        QCOMPARE(parents(4), QList<bool>(8, false));
        // A cycle ends too.
        QCOMPARE(data.setDcaAssign(3, 1540, true), 0);
        QCOMPARE(parents(4).at(2), true);
        QCOMPARE(parents(4).at(4), true);
        // A channel does not touch the hierarchy.
        QCOMPARE(data.setDcaAssign(1, 0, true), 0);
        QCOMPARE(hierarchy.count(), 3);
    }

    void routerApply()
    {
        WvDataManager data(2, nullptr);
        WvRouter* router = data.routerObject();
        QCOMPARE(data.applyRouterAssign(427, 1), -1);
        QCOMPARE(data.applyRouterAssign(-1, 1), -1);
        QCOMPARE(data.applyRouterAssignLock(427, 1), -1);
        QCOMPARE(data.applyInputRouterB(44, 1), -1);
        QCOMPARE(data.applyInputRouterB(-1, 1), -1);
        data.applyRouterAssign(10, 7);
        QCOMPARE(router->routerIn(10), 7);
        data.applyInputRouterB(3, 9);
        QCOMPARE(router->inputB().at(3), 9);
        data.applyRouterAssignLock(5, 0);
        QCOMPARE(router->lock().at(5), 0);
    }

    void setBlockDataMapsEachScreensBlock()
    {
        WvDataManager data(2, nullptr);
        // Screen 1 shows a block whose slot 2 holds a visible ST IN 2 (chid 257).
        WvModule* stIn2 = data.moduleByChid(257);
        QVERIFY(stIn2);
        stIn2->setParam(WvDid::KDID_Visible, 1);
        stIn2->setParam(WvDid::KDID_Link, 0);
        WvBlock* shown = data.block(data.blockIndexes().at(1));
        QVERIFY(shown);
        QList<QObject*> slots_;
        for (int i = 0; i < WvBlock::kSlots; ++i)
            slots_.append(i == 2 ? stIn2 : data.moduleByChid(0xFFFF));
        shown->setBlock(slots_);
        data.setBlockData();
        KvRtaReceiver* rta = data.meterReceiver()->rtaReceiver();
        const int word = KvRtaReceiver::kBlockMeterOffset + 4 * (1 * 8 + 2);
        QCOMPARE(rta->sharedWord(word), 0xFFFF0000u | 258u);
        // A screen whose block is missing is skipped, not read.
        data.set_blockIndexes({0, 99});
        data.setBlockData();
    }

    void mixModeReachesTheBlock()
    {
        WvDataManager data(2, nullptr);
        QList<bool> fixed(26, false);
        fixed[0] = fixed[9] = fixed[21] = true;
        data.meterReceiver()->setMixMode(fixed);
        KvRtaReceiver* rta = data.meterReceiver()->rtaReceiver();
        QCOMPARE(int(rta->sharedByte(2584)), 0x01);
        QCOMPARE(int(rta->sharedByte(2585)), 0x02);
        QCOMPARE(int(rta->sharedByte(2586)), 0x20);
        DebugLines debug;
        data.meterReceiver()->setMixMode(QList<bool>(21, false));
        QCOMPARE(debug.count(QStringLiteral("NG")), 1);
        QCOMPARE(int(rta->sharedByte(2584)), 0x01);
    }
};

AURIVOX_TEST_MAIN(TstProperties)
#include "tst_properties.moc"
