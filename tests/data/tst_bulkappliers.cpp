// Bulk packets handed to their appliers as the inbound walk does: a zero-filled
// block of 32-bit little-endian words.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

#include "debuglines.h"

#include "app/zatta.h"
#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "did/wvdataset.h"
#include "did/wvloadsetting.h"
#include "model/wvdca.h"
#include "model/wvgeq.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "model/wvinputsource.h"
#include "names/kvautomixer.h"
#include "settings/wvsolosetting.h"
#include "sentcapture.h"

namespace {

// Member groups in word order, written out here as the console lays them out.
using Groups = QList<int>;

Groups runs(std::initializer_list<std::pair<int, int>> list)
{
    Groups out;
    for (const auto& r : list)
        for (int g = r.first; g <= r.second; ++g)
            out.append(g);
    return out;
}

// A block as the inbound walk hands it over: 64 KiB, zero-filled.
struct Block
{
    QByteArray bytes = QByteArray(65536, '\0');
    void setU16(int entry, quint16 value)
    {
        bytes[2 * entry] = char(value & 0xFF);
        bytes[2 * entry + 1] = char(value >> 8);
    }
    void setWord(int i, quint32 value)
    {
        for (int b = 0; b < 4; ++b)
            bytes[4 * i + b] = char(value >> (8 * b) & 0xFF);
    }
    void setReal(int i, float value)
    {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        setWord(i, bits);
    }
    const uchar* data() const { return reinterpret_cast<const uchar*>(bytes.constData()); }
};

enum class Applier { Eq, Afv, Dyn1, Dyn1Ext, Dyn2, Dyn2Ext, MuteGrp };

int apply(WvDataManager& m, Applier a, ushort chid, const uchar* data)
{
    switch (a) {
    case Applier::Eq:
        return m.setBulkPacketEqParam(chid, data);
    case Applier::Afv:
        return m.setBulkPacketAfvParams(chid, data);
    case Applier::Dyn1:
        return m.setBulkPacketDyn1Param(chid, data, false);
    case Applier::Dyn1Ext:
        return m.setBulkPacketDyn1Param(chid, data, true);
    case Applier::Dyn2:
        return m.setBulkPacketDyn2Param(chid, data, false);
    case Applier::Dyn2Ext:
        return m.setBulkPacketDyn2Param(chid, data, true);
    case Applier::MuteGrp:
        return m.setBulkPacketMuteGrp(chid, data);
    }
    return -2;
}

// A value inside the member's range that differs from its minimum, where there is one.
int goodValue(const WvLoadSetting& d, int group, int chid)
{
    bool hasRange = false;
    const quint32 did = quint32(group) << 16 | quint32(chid);
    const int high = d.maxValue(did, &hasRange);
    const int low = d.minValue(did);
    return hasRange ? (low < high ? low + 1 : high) : 1;
}

} // namespace

Q_DECLARE_METATYPE(Applier)

class TstBulkAppliers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!Zatta::instance())
            new Zatta(QCoreApplication::instance());
        QLoggingCategory::setFilterRules(QStringLiteral("data.debug=true"));
    }

    void memberPackets_data()
    {
        QTest::addColumn<Applier>("applier");
        QTest::addColumn<Groups>("members");
        QTest::addColumn<int>("badWord"); // -1: a valid block
        QTest::addColumn<bool>("validated");

        const Groups eq = runs({{0xE150, 0xE165}});
        const Groups dyn1 = runs({{0xE110, 0xE110}, {0xE112, 0xE112}, {0xE111, 0xE111}, {0xE120, 0xE124},
                                  {0xE130, 0xE134}, {0xE140, 0xE143}});
        const Groups dyn1Ext = dyn1 + runs({{0xE113, 0xE116}});
        const Groups dyn2 = runs({{0xE190, 0xE190}, {0xE192, 0xE192}, {0xE191, 0xE191}, {0xE1A0, 0xE1A6},
                                  {0xE1B0, 0xE1B2}, {0xE193, 0xE196}});
        const Groups dyn2Ext = runs({{0xE190, 0xE190}, {0xE192, 0xE192}, {0xE191, 0xE191}, {0xE1A0, 0xE1A6},
                                     {0xE1B0, 0xE1B3}, {0xE193, 0xE196}});
        const Groups mute = runs({{0xE2A0, 0xE2A7}});
        struct Row
        {
            const char* name;
            Applier applier;
            Groups members;
            int badWord;
        };
        const Row rows[] = {
            {"EQ", Applier::Eq, eq, 2},
            {"dynamics 1", Applier::Dyn1, dyn1, 0},
            {"dynamics 1 with key-in filter", Applier::Dyn1Ext, dyn1Ext, 0},
            {"dynamics 2", Applier::Dyn2, dyn2, 0},
            {"dynamics 2 with ducker release", Applier::Dyn2Ext, dyn2Ext, 0},
        };
        for (const Row& r : rows) {
            QTest::addRow("%s valid", r.name) << r.applier << r.members << -1 << true;
            QTest::addRow("%s bad word %d", r.name, r.badWord) << r.applier << r.members << r.badWord << true;
        }
        const Groups afv = runs({{0xE421, 0xE429}});
        QTest::addRow("AFV valid") << Applier::Afv << afv << -1 << true;
        QTest::addRow("AFV bad wait time") << Applier::Afv << afv << int(WvDid::KDID_AFVWaitTime - 0xE421) << true;
        QTest::addRow("mute groups") << Applier::MuteGrp << mute << -1 << false;
    }

    void memberPackets()
    {
        QFETCH(Applier, applier);
        QFETCH(Groups, members);
        QFETCH(int, badWord);
        QFETCH(bool, validated);
        WvDataManager data(2, nullptr);
        const int chid = 3;
        WvModule* module = data.moduleByChid(chid);
        QVERIFY(module);
        const WvLoadSetting& dict = *data.loadSetting();

        Block block;
        for (int i = 0; i < members.size(); ++i)
            block.setWord(i, quint32(validated ? goodValue(dict, members[i], chid) : 1));
        int kept = 0;
        if (badWord >= 0) {
            bool hasRange = false;
            const int high = dict.maxValue(quint32(members[badWord]) << 16 | chid, &hasRange);
            QVERIFY(hasRange);
            block.setWord(badWord, quint32(high + 1));
            kept = module->param(members[badWord]);
        }
        // A word past the block's end never reaches a module.
        const int outside = 0x7A;
        block.setWord(members.size(), outside);

        QSignalSpy changed(module, &WvModule::moduleChanged);
        DebugLines lines;
        QCOMPARE(apply(data, applier, ushort(chid), block.data()), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lines.count(QStringLiteral("Error (Wrong value)")), badWord >= 0 ? 1 : 0);
        for (int i = 0; i < members.size(); ++i) {
            int expected = i == badWord ? kept : (validated ? goodValue(dict, members[i], chid) : 1);
            // The module keeps no AFV maximum time of its own: it always reads back 0.
            if (members[i] == WvDid::KDID_AFVMaxTime)
                expected = 0;
            QVERIFY2(module->param(members[i]) == expected,
                     qPrintable(QStringLiteral("member %1").arg(members[i], 0, 16)));
        }
    }

    void dynamicsOneKeyInFilterOnlyInTheLongPacket()
    {
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(3);
        Block block;
        for (int i = 17; i < 21; ++i)
            block.setWord(i, 1);
        QCOMPARE(data.setBulkPacketDyn1Param(3, block.data(), false), 0);
        for (int g = 0xE113; g <= 0xE116; ++g)
            QCOMPARE(module->param(g), 0);
        QCOMPARE(data.setBulkPacketDyn1Param(3, block.data(), true), 0);
        for (int g = 0xE113; g <= 0xE116; ++g)
            QCOMPARE(module->param(g), 1);
    }

    void effectPacket()
    {
        WvDataManager data(2, nullptr);
        const int unit = 1;
        WvModule* module = data.moduleByChid(512 + unit);
        QVERIFY(module);
        Block block;
        block.setWord(0, 300); // effect type outside 0..255
        block.setWord(1, 1);
        block.setReal(5, -0.5f);
        block.setReal(6, 1.5f);
        block.setReal(12, 0.25f);
        const int typeBefore = module->param(WvDid::KDID_FxType);
        QSignalSpy changed(module, &WvModule::moduleChanged);
        DebugLines lines;
        QCOMPARE(data.setBulkPacketFxParam(unit, block.data()), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lines.count(QStringLiteral("Error (Wrong value)")), 1);
        QCOMPARE(module->param(WvDid::KDID_FxType), typeBefore);
        QCOMPARE(module->param(WvDid::KDID_FxInType), 1);
        WvDataSet* set = module->dataSet();
        QCOMPARE(set->doubleValue(WvDid::DID(0xE2C0)), -0.5);
        QCOMPARE(set->doubleValue(WvDid::DID(0xE2C1)), 1.5);
        QCOMPARE(set->doubleValue(WvDid::DID(0xE2C7)), 0.25);
    }

    void geqPacket_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("geqIndex"); // -1: refused
        QTest::newRow("input channel") << 0 << -1;
        QTest::newRow("FX return") << 512 << -1;
        QTest::newRow("MIX 1") << 768 << 0;
        QTest::newRow("MIX 22") << 789 << 21;
        QTest::newRow("MAIN L/R") << 1024 << 22;
    }

    void geqPacket()
    {
        QFETCH(int, chid);
        QFETCH(int, geqIndex);
        WvDataManager data(2, nullptr);
        Block block;
        block.setWord(0, 1);
        for (int n = 0; n < 31; ++n)
            block.setWord(n + 1, quint32(n * 10 - 150));
        block.setWord(4, quint32(181)); // band 4 out of range
        block.setWord(32, 1);
        QList<QList<int>> before;
        for (QObject* o : data.geq())
            before.append(qobject_cast<WvGEQ*>(o)->geqCh());
        DebugLines lines;
        const int result = data.setBulkPacketGEqParam(ushort(chid), block.data());
        if (geqIndex < 0) {
            QCOMPARE(result, -1);
            QCOMPARE(lines.count(QStringLiteral("Error (Wrong type)")), 1);
            for (int i = 0; i < before.size(); ++i)
                QCOMPARE(qobject_cast<WvGEQ*>(data.geq().at(i))->geqCh(), before.at(i));
            return;
        }
        QCOMPARE(result, 0);
        const QList<int> bands = qobject_cast<WvGEQ*>(data.geq().at(geqIndex))->geqCh();
        QCOMPARE(bands.size(), 31);
        for (int n = 0; n < 31; ++n)
            QCOMPARE(bands.at(n), n == 3 ? before.at(geqIndex).value(3) : n * 10 - 150);
        QCOMPARE(lines.count(QStringLiteral("Error (Wrong value)")), 1);
        WvModule* module = data.moduleByChid(chid);
        QCOMPARE(module->param(WvDid::KDID_GEQSwitch), 1);
        QCOMPARE(module->param(WvDid::KDID_GEQRTASw), 1);
    }

    void dcaPacket()
    {
        WvDataManager data(2, nullptr);
        const int chid = 5;
        for (int k = 0; k < 8; ++k)
            data.setDcaAssign(k + 1, chid, true);
        Block block;
        block.setWord(0, 1);
        block.setWord(2, 5);
        QCOMPARE(data.setBulkPacketChannelDcaAssign(chid, block.data()), 0);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(qobject_cast<WvDca*>(data.dca().at(k))->value(chid), k == 0 || k == 2);
    }

    // ---- Console-wide tables

    void sendLevelsOfOneBus()
    {
        WvDataManager data(2, nullptr);
        Block block;
        block.setU16(0, 11);  // CH 1
        block.setU16(48, 12); // ST IN 1
        block.setU16(76, 400); // MAIN L/R
        SentCapture sent(&data);
        QCOMPARE(data.setBulkPacketSendLvlXX(770, block.data()), 0);
        QCOMPARE(data.moduleByChid(1024)->param(WvDid::KDID_SendLvl03), 400);
        QCOMPARE(data.moduleByChid(0)->param(WvDid::KDID_SendLvl03), 11);
        QCOMPARE(data.moduleByChid(256)->param(WvDid::KDID_SendLvl03), 12);
        QStringList hexes;
        for (const QByteArray& m : sent.messages)
            hexes.append(QString::fromLatin1(m.toHex(' ').toUpper()));
        QVERIFY2(hexes.contains(QStringLiteral("32 91 F2 04 00 90 01 00 00")), qPrintable(hexes.join('\n')));
    }

    void afvStatusListEndsAtTheMarker()
    {
        WvDataManager data(2, nullptr);
        Block block;
        block.setU16(0, 3);
        block.setU16(1, 1);
        block.setU16(2, 7);
        block.setU16(3, 2);
        block.setU16(4, 0xFFFF);
        block.setU16(5, 9);
        block.setU16(6, 8);
        block.setU16(7, 5);
        QCOMPARE(data.setBulkPacketAfvModuleStatus(block.data()), 0);
        QCOMPARE(data.moduleByChid(3)->param(WvDid::KDID_AFVModulestatus), 1);
        QCOMPARE(data.moduleByChid(7)->param(WvDid::KDID_AFVModulestatus), 2);
        QCOMPARE(data.moduleByChid(8)->param(WvDid::KDID_AFVModulestatus), 0);
    }

    void routerOutputsFeedInputSources()
    {
        WvDataManager data(2, nullptr);
        WvRouter* router = data.routerObject();
        QVERIFY(router);
        Block block;
        for (int j = 0; j < 427; ++j)
            block.setWord(j, quint32(router->routerIn(j)));
        block.setWord(100, 3);
        block.setWord(10, 4);
        QSignalSpy changed(router, &WvRouter::routersChanged);
        QCOMPARE(data.setBulkPacketRouterAsgn(block.data()), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(router->routerIn(100), 3);
        QCOMPARE(router->routerIn(10), 4);
        QCOMPARE(data.moduleByChid(11)->inputSrc(), static_cast<QObject*>(data.getInputSource(3)));
        qint32 stored = -1;
        QVERIFY(g_didbank->value(quint32(WvDid::KDID_RouterAsgn) << 16 | 100, stored));
        QCOMPARE(stored, 3);
        QVERIFY(!g_didbank->value(quint32(WvDid::KDID_RouterAsgn) << 16 | 10, stored) || stored != 4);
    }

    void fixedBusMovesSendsOnFader()
    {
        WvDataManager data(2, nullptr);
        data.setSendsOnFaderMix(772);
        QCOMPARE(data.sendsOnFaderMix(), 772);
        Block block;
        block.setWord(4, 1);
        QCOMPARE(data.setBulkPacketBussFixed(block.data()), 0);
        QCOMPARE(data.bussFixed().at(4), true);
        QCOMPARE(data.sendTypeList().at(4), 2);
        QCOMPARE(data.sendTypeList().at(3), 0);
        QCOMPARE(data.sendsOnFaderMix(), 773);
    }

    void stereoLinkWords()
    {
        WvDataManager data(2, nullptr);
        Block block;
        block.setWord(47, 1);
        block.setWord(39, 1);
        block.setWord(4, 1);
        QSignalSpy changed(&data, &WvDataManager::linkChanged);
        QCOMPARE(data.setBulkPacketStLink(block.data()), 0);
        QCOMPARE(changed.count(), 1);
        const QList<bool> link = data.linkFlags();
        for (int e = 0; e < link.size(); ++e)
            QVERIFY2(link.at(e) == (e == 39 || e == 4), qPrintable(QString::number(e)));
    }

    void autoMixerWords()
    {
        WvDataManager data(2, nullptr);
        KvAutoMixer* mixer = data.autoMixerObject();
        QVERIFY(mixer);
        mixer->setIsGroupOn(0, true);
        Block block;
        block.setWord(0, 1);
        block.setWord(3, 2);
        block.setWord(4, 1);
        block.setWord(12, 33);
        block.setWord(19 + 5, 3);
        block.setWord(35 + 2, 1);
        block.setWord(51 + 15, 9);
        block.setWord(67, 2);
        QSignalSpy bpf(mixer, &KvAutoMixer::isGroupBpfOnChanged);
        QCOMPARE(data.setBulkPacketAutoMixerParams(block.data()), 0);
        QVERIFY(mixer->isOn());
        QCOMPARE(mixer->isGroupOn().at(0), false);
        QCOMPARE(mixer->isGroupOn().at(1), true);
        QCOMPARE(mixer->groupBpf().at(1), 33);
        QCOMPARE(mixer->chGroup().at(5), 3);
        QCOMPARE(mixer->chPriority().at(2), true);
        QCOMPARE(mixer->chWeight().at(15), 9);
        QCOMPARE(mixer->isGroupBpfOn(), (QList<bool>{true, false, false, false}));
        QCOMPARE(bpf.count(), 1);
    }

    void switchTables_data()
    {
        QTest::addColumn<int>("packet");
        QTest::addColumn<int>("did");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("chid"); // -1: the word is ignored
        QTest::newRow("osc CH 1") << 0 << int(WvDid::KDID_CH_OSC_INPUT_ON_OFF) << 0 << 0;
        QTest::newRow("osc ST IN 2") << 0 << int(WvDid::KDID_CH_OSC_INPUT_ON_OFF) << 49 << 257;
        QTest::newRow("insert MIX 1") << 1 << int(WvDid::KDID_InsertSw) << 48 << 768;
        QTest::newRow("insert MAIN") << 1 << int(WvDid::KDID_InsertSw) << 70 << 1024;
        QTest::newRow("direct out CH 40") << 2 << int(WvDid::KDID_DirOutAsgn) << 39 << 39;
        QTest::newRow("osc word 44 is ignored") << 0 << int(WvDid::KDID_CH_OSC_INPUT_ON_OFF) << 44 << -1;
    }

    void switchTables()
    {
        QFETCH(int, packet);
        QFETCH(int, did);
        QFETCH(int, word);
        QFETCH(int, chid);
        WvDataManager data(2, nullptr);
        const QList<int> ids{0, 39, 256, 257, 768, 1024};
        for (int c : ids)
            data.moduleByChid(c)->setParam(did, 0);
        Block block;
        block.setWord(word, 1);
        if (packet == 0)
            data.setBulkPacketOscInput(block.data());
        else if (packet == 1)
            data.setBulkPacketInsertSw(block.data());
        else
            data.setBulkPacketDirOutAsgn(block.data());
        if (chid < 0) {
            for (int c : ids)
                QCOMPARE(data.moduleByChid(c)->param(did), 0);
            return;
        }
        QCOMPARE(data.moduleByChid(chid)->param(did), 1);
        qint32 stored = -1;
        QVERIFY(g_didbank->value(quint32(did) << 16 | quint32(chid), stored));
        QCOMPARE(stored, 1);
    }

    void faderPacketsByType()
    {
        WvDataManager data(2, nullptr);
        Block block;
        block.setWord(0, 816);
        block.setWord(21, 100);
        QCOMPARE(data.setBulkPacketFader(3, block.data()), 0);
        QCOMPARE(data.moduleByChid(768)->param(WvDid::KDID_FaderLvl), 816);
        QCOMPARE(data.moduleByChid(789)->param(WvDid::KDID_FaderLvl), 100);
        QCOMPARE(data.setBulkPacketFader(9, block.data()), 0);
    }

    void soloPacketClearsRightHalves()
    {
        WvDataManager data(2, nullptr);
        QList<bool> link(60, false);
        link[4] = true;
        data.setLink(link);
        WvSoloSetting* solo = data.soloObject();
        QVERIFY(solo);
        Block block;
        block.setWord(4, 1);
        block.setWord(5, 1);
        block.setWord(9, 1);
        block.setWord(40, 1); // past CH 40
        QCOMPARE(data.setBulkPacketSolo(0, block.data()), 0);
        const QHash<int, bool> states = solo->soloStates();
        QCOMPARE(states.value(4), true);
        QCOMPARE(states.value(5), false);
        QCOMPARE(states.value(9), true);
        QCOMPARE(states.value(3), false);
        QVERIFY(!states.value(256));
    }

    // ---- Library and module-library blocks

    void libraryDynamicsOneByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Groups>("members"); // words 1.. in order
        QTest::newRow("expander") << 1 << runs({{0xE130, 0xE134}});
        QTest::newRow("de-esser, word 5 ignored") << 2 << runs({{0xE140, 0xE143}});
        QTest::newRow("any other type is a gate") << 7 << runs({{0xE120, 0xE124}});
    }

    void libraryDynamicsOneByType()
    {
        QFETCH(int, type);
        QFETCH(Groups, members);
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(2);
        for (int g : runs({{0xE120, 0xE124}, {0xE130, 0xE134}, {0xE140, 0xE143}}))
            module->setParam(g, 0);
        Block block;
        block.setWord(0, quint32(type));
        for (int i = 1; i <= 5; ++i)
            block.setWord(i, quint32(40 + i));
        QSignalSpy changed(module, &WvModule::moduleChanged);
        QCOMPARE(data.setBulkPacket_Library_Dyn1(2, block.data()), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(module->param(WvDid::KDID_Dyn1Type), type);
        for (int i = 0; i < members.size(); ++i)
            QCOMPARE(module->param(members.at(i)), 41 + i);
        // Nothing of the other types' lists is touched.
        for (int g : runs({{0xE120, 0xE124}, {0xE130, 0xE134}, {0xE140, 0xE143}})) {
            if (!members.contains(g))
                QCOMPARE(module->param(g), 0);
        }
    }

    void moduleLibraryDynamicsTwo_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Groups>("members"); // words 2..
        QTest::newRow("ducker") << 1 << runs({{0xE1B0, 0xE1B3}});
        QTest::newRow("compressor") << 0 << runs({{0xE1A0, 0xE1A6}});
    }

    void moduleLibraryDynamicsTwo()
    {
        QFETCH(int, type);
        QFETCH(Groups, members);
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(3);
        module->setParam(WvDid::KDID_CompThresh, 0);
        Block block;
        block.setWord(0, 1);
        block.setWord(1, quint32(type));
        for (int i = 2; i < 14; ++i)
            block.setWord(i, quint32(i));
        QCOMPARE(data.setBulkPacket_ModuleLib_Dyn2(3, block.data()), 0);
        QCOMPARE(module->param(WvDid::KDID_Dyn2Sw), 1);
        QCOMPARE(module->param(WvDid::KDID_Dyn2Type), type);
        for (int i = 0; i < members.size(); ++i)
            QCOMPARE(module->param(members.at(i)), 2 + i);
        // The trigger and key-in filter always follow at word 9.
        QCOMPARE(module->param(WvDid::KDID_Dyn2TriggerSel), 9);
        QCOMPARE(module->param(WvDid::KDID_KeyInFilterQ), 13);
        if (type == 1)
            QCOMPARE(module->param(WvDid::KDID_CompThresh), 0);
    }

    void moduleLibraryEqEndsAtTheDictionarySize()
    {
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(0);
        module->setParam(WvDid::KDID_InputCHHPF, 5);
        Block block;
        for (int i = 0; i < 21; ++i)
            block.setWord(i, 1);
        QCOMPARE(data.setBulkPacket_ModuleLib_Eq(0, block.data()), 0);
        QCOMPARE(module->param(WvDid::KDID_EQSwitch), 1);
        QCOMPARE(module->param(WvDid::KDID_EqTypeHI), 1);
        QCOMPARE(module->param(WvDid::KDID_InputCHHPF), 0);
        QCOMPARE(module->param(WvDid::KDID_HPF_OnOff), 0);
    }

    void inputModuleAutoMixerWords_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<bool>("inMixer");
        QTest::newRow("CH 5") << 4 << true;
        QTest::newRow("CH 20") << 19 << false;
    }

    void inputModuleAutoMixerWords()
    {
        QFETCH(int, chid);
        QFETCH(bool, inMixer);
        WvDataManager data(2, nullptr);
        KvAutoMixer* mixer = data.autoMixerObject();
        WvModule* module = data.moduleByChid(chid);
        Block block;
        // The 0xB703 layout: 192 words, AFV 9 words, then group, priority, weight.
        block.setWord(201, 2);
        block.setWord(202, 1);
        block.setWord(203, 6);
        block.setWord(4, 700); // fader level
        block.setWord(6, 1);   // DCA 1
        QSignalSpy changed(module, &WvModule::moduleChanged);
        QCOMPARE(data.setBulkPacket_ModuleLib_Input(ushort(chid), block.data(), true, true, false), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(module->param(WvDid::KDID_FaderLvl), 700);
        QCOMPARE(qobject_cast<WvDca*>(data.dca().at(0))->value(chid), true);
        if (inMixer) {
            QCOMPARE(mixer->chGroup().at(chid), 2);
            QCOMPARE(mixer->chPriority().at(chid), true);
            QCOMPARE(mixer->chWeight().at(chid), 6);
            QCOMPARE(module->param(WvDid::KDID_AutoMixerChGroup), 0);
        } else {
            QCOMPARE(module->param(WvDid::KDID_AutoMixerChGroup), 2);
            QCOMPARE(module->param(WvDid::KDID_AutoMixerChWeight), 6);
            QCOMPARE(mixer->chGroup(), QList<int>(16, 0));
        }
    }

    void inputModuleNameAndPhase()
    {
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(7);
        Block block;
        const char name[8] = {'A', 'B', 'C', 'D', 0, 0, 0, 0};
        for (int b = 0; b < 8; ++b)
            block.bytes[4 * 23 + b] = name[b];
        block.setWord(27, 0x0100); // phase: left off, right on
        QCOMPARE(data.setBulkPacket_ModuleLib_Input(7, block.data(), false, false, false), 0);
        QCOMPARE(module->dataSet()->string(WvDid::KDID_ChName), QStringLiteral("ABCD"));
        QCOMPARE(module->param(WvDid::KDID_PhaseSw), 0);
        QCOMPARE(module->param(WvDid::KDID_PhaseSw2), 1);
    }

    void outputModuleStopsAtTheGeqOfABusWithout()
    {
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(1280);
        QVERIFY(module && module->chid() == 1280);
        module->setParam(WvDid::KDID_PanBal, 0);
        Block block;
        block.setWord(1, 600);   // fader level, before the GEQ words
        block.setWord(172, 150); // pan, after them
        QSignalSpy changed(module, &WvModule::moduleChanged);
        DebugLines lines;
        QCOMPARE(data.setBulkPacket_ModuleLib_Output(1280, block.data(), false, false), 0);
        QCOMPARE(module->param(WvDid::KDID_FaderLvl), 600);
        QCOMPARE(module->param(WvDid::KDID_PanBal), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(lines.count(QStringLiteral("Error (Wrong type)")), 1);
        QCOMPARE(lines.count(QStringLiteral("ERROR")), 1);
    }

    void outputModuleOfAMixFillsItsGeq()
    {
        WvDataManager data(2, nullptr);
        Block block;
        for (int n = 0; n < 31; ++n)
            block.setWord(141 + n, quint32(n));
        block.setWord(172, 150);
        QCOMPARE(data.setBulkPacket_ModuleLib_Output(770, block.data(), false, false), 0);
        QCOMPARE(qobject_cast<WvGEQ*>(data.geq().at(2))->geqCh().at(30), 30);
        QCOMPARE(data.moduleByChid(770)->param(WvDid::KDID_PanBal), 150);
    }

    void effectLibraryClampsWithALogLine()
    {
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(513);
        Block block;
        block.setWord(0, 300);
        block.setWord(1, 1);
        block.setReal(4, -0.5f);
        block.setReal(5, 1.5f);
        block.setReal(6, 0.25f);
        DebugLines lines;
        QCOMPARE(data.setBulkPacket_Library_Fx(1, block.data()), 0);
        QCOMPARE(lines.count(QStringLiteral("Error (Wrong value)")), 1);
        QCOMPARE(lines.count(QStringLiteral("KDID_FxParamエンディアンおかしいかも0")), 1);
        QCOMPARE(lines.count(QStringLiteral("KDID_FxParamエンディアンおかしいかも1")), 1);
        WvDataSet* set = module->dataSet();
        QCOMPARE(set->doubleValue(WvDid::DID(0xE2C0)), 0.0);
        QCOMPARE(set->doubleValue(WvDid::DID(0xE2C1)), 1.0);
        QCOMPARE(set->doubleValue(WvDid::DID(0xE2C2)), 0.25);
        QCOMPARE(module->param(WvDid::KDID_FxInLevel), 1);
    }

    void effectReturnModuleClampsQuietly()
    {
        WvDataManager data(2, nullptr);
        WvModule* module = data.moduleByChid(514);
        Block block;
        block.setReal(138, -0.5f);
        block.setReal(139, 1.5f);
        block.setWord(134, 12); // effect type
        DebugLines lines;
        QCOMPARE(data.setBulkPacket_ModuleLib_Fx(2, block.data(), false), 0);
        QCOMPARE(lines.count(QStringLiteral("KDID_FxParam")), 0);
        QCOMPARE(module->dataSet()->doubleValue(WvDid::DID(0xE2C0)), 0.0);
        QCOMPARE(module->dataSet()->doubleValue(WvDid::DID(0xE2C1)), 1.0);
        QCOMPARE(module->param(WvDid::KDID_FxType), 12);
    }

    void libraryGeqOnlyForBusesWithOne()
    {
        WvDataManager data(2, nullptr);
        Block block;
        block.setWord(3, 60);
        DebugLines lines;
        QCOMPARE(data.setBulkPacket_Library_Geq(0, block.data()), -1);
        QCOMPARE(lines.count(QStringLiteral("ERROR")), 1);
        QCOMPARE(data.setBulkPacket_Library_Geq(1024, block.data()), 0);
        QCOMPARE(qobject_cast<WvGEQ*>(data.geq().at(22))->geqCh().at(3), 60);
    }

    void libraryBlocksForIdsWithoutModule()
    {
        WvDataManager data(2, nullptr);
        Block block;
        for (int i = 0; i < 300; ++i)
            block.setWord(i, 0x7FFFFFFF);
        WvModule* noAssign = data.moduleByChid(0xFFFF);
        QSignalSpy changed(noAssign, &WvModule::moduleChanged);
        QCOMPARE(data.setBulkPacket_Library_Eq(100, block.data()), -1);
        QCOMPARE(data.setBulkPacket_ModuleLib_Input(300, block.data(), true, true, true), -1);
        QCOMPARE(data.setBulkPacket_ModuleLib_Fx(9, block.data(), true), -1);
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TstBulkAppliers)
#include "tst_bulkappliers.moc"
