// Chunks with layouts of their own, recall safe and the DCA / mute-group fix-ups of
// the snapshot reader, each through the decoder a chunk of that group reaches.
#include <QtTest>

#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "model/wvdca.h"
#include "model/wvlinks.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "names/kvdcahierarchy.h"
#include "names/kvnames.h"
#include "names/kvporttoport.h"
#include "settings/kvpreferencessetting.h"
#include "debuglines.h"
#include "deletemanager.h"
#include "sysdata/kvparseriff.h"

namespace {

class Reader : public KvParseRiff
{
public:
    using KvParseRiff::KvParseRiff;
    void setCategory(int k, bool on) { m_paramSafe[k] = on; }
    void setXa24To16(bool on) { m_dataXa24ToModelXa16 = on; }
    void clearAll()
    {
        std::fill(std::begin(m_paramSafe), std::end(m_paramSafe), false);
        std::fill(std::begin(m_chSafe), std::end(m_chSafe), false);
        std::fill(std::begin(m_stInSafe), std::end(m_stInSafe), false);
        std::fill(std::begin(m_mixSafe), std::end(m_mixSafe), false);
        std::fill(std::begin(m_mainSafe), std::end(m_mainSafe), false);
        std::fill(std::begin(m_dcaSafe), std::end(m_dcaSafe), false);
        std::fill(std::begin(m_analogInputSafe), std::end(m_analogInputSafe), false);
        m_dataXa24ToModelXa16 = false;
        m_dataXa16ToModelXa24 = false;
    }
};

QByteArray bits(int size, std::initializer_list<int> set)
{
    QByteArray p(size, '\0');
    for (int b : set)
        p[b / 8] = char(quint8(p[b / 8]) | (1 << (b % 8)));
    return p;
}

void put16(QByteArray& p, int at, int v)
{
    p[at] = char(v & 0xFF);
    p[at + 1] = char((v >> 8) & 0xFF);
}

} // namespace

class TestRiffAppliers : public QObject
{
    Q_OBJECT
    WvDataManager* manager = nullptr;
    Reader* reader = nullptr;

    WvModule* module(int chid) const { return manager->moduleByChid(chid); }
    int param(int chid, int did) const { return module(chid)->param(did); }
    void setParam(int chid, int did, int v) { module(chid)->setParamQuiet(did, v); }
    qint32 bank(int did, int index) const
    {
        qint32 v = -12345;
        g_didbank->value(quint32(did) << 16 | quint16(index), v);
        return v;
    }
    WvRouter* router() const { return manager->routerObject(); }
    // Puts every module back to not safe and not linked.
    void resetSafe()
    {
        for (int chid : {0, 1, 2, 3, 4, 5, 10, 11, 256, 257, 768, 769, 770, 771, 1024}) {
            setParam(chid, WvDid::KDID_ModuleRecallSafeStatus, 0);
            setParam(chid, WvDid::KDID_Link, 0);
        }
        for (int d = 0; d < 8; ++d)
            setParam(1536 + d, WvDid::KDID_ModuleRecallSafeStatus, 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        manager = new WvDataManager(3, nullptr);
        reader = new Reader(manager, nullptr);
        QVERIFY(g_didbank);
    }
    void cleanupTestCase()
    {
        delete reader;
        deleteManager(manager);
    }
    void init()
    {
        reader->clearAll();
        resetSafe();
        manager->setLink(QList<bool>(WvLinks::kLinkListSize, false));
    }

    // ---- links ----

    void link_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("inputRouting");
        QTest::addColumn<bool>("outputRouting");
        QTest::addColumn<QList<int>>("trueEntries");
        // bit 1 is passed over once bit 0 links channels 1-2; channel 3 is read from bit 2
        QTest::newRow("ch pairs") << bits(9, {0, 1}) << false << false << QList<int>{0};
        QTest::newRow("ch 3-4 after 1-2") << bits(9, {0, 1, 2}) << false << false << QList<int>{0, 2};
        // bits 39-46 hold no pairs; bit 57 is mix pair 11-12 (entry 49)
        QTest::newRow("mix 11-12") << bits(9, {39, 40, 41, 42, 43, 44, 45, 46, 57}) << false << false
                                   << QList<int>{49};
        QTest::newRow("input routing safe") << bits(9, {0, 57}) << true << false << QList<int>{5, 49};
        QTest::newRow("both safe") << bits(9, {0, 57}) << true << true << QList<int>{5};
        // the table's form: one byte per list entry, channel pairs 0-38 then mix pairs
        QByteArray entries(60, '\0');
        entries[0] = 1;
        entries[1] = 1; // the right half of 1-2: passed over
        entries[49] = 1;
        QTest::newRow("one byte per entry") << entries << false << false << QList<int>{0, 49};
    }
    void link()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, inputRouting);
        QFETCH(bool, outputRouting);
        QFETCH(QList<int>, trueEntries);
        QList<bool> before(WvLinks::kLinkListSize, false);
        before[5] = true; // a link the image does not mention
        manager->setLink(before);
        reader->setCategory(0, inputRouting);
        reader->setCategory(1, outputRouting);
        QSignalSpy changed(manager, &WvDataManager::linkChanged);
        reader->makeDidParameter(WvDid::KDID_Link, payload);
        QList<bool> expected(WvLinks::kLinkListSize, false);
        for (int e : trueEntries)
            expected[e] = true;
        if (!inputRouting)
            expected[5] = false; // bit 5 is 0 in every row
        QCOMPARE(manager->linkFlags(), expected);
        QCOMPARE(changed.count(), expected == before ? 0 : 1);
        // WvLinks follows the list in every case
        QCOMPARE(manager->linkTableObject()->linkStatus(10), expected.at(49) ? int(WvLinks::KLink_Linked) : 0);
        if (!inputRouting && trueEntries.contains(0)) {
            QCOMPARE(param(0, WvDid::KDID_Link), 1);
            QCOMPARE(param(1, WvDid::KDID_Link), 0);
            QCOMPARE(bank(WvDid::KDID_Link, 0), 1);
            QCOMPARE(bank(WvDid::KDID_Link, 1), 0);
        }
    }

    // ---- memberships, sends, locks ----

    void dcaInDca()
    {
        auto* dca3 = qobject_cast<WvDca*>(manager->dca().at(2));
        QVERIFY(dca3);
        dca3->insert(1537, false);
        reader->makeDidParameter(WvDid::KDID_DcaAsgn01 + 2, bits(11, {78}));
        QVERIFY(dca3->value(1537));
        QVERIFY(!dca3->value(1536));
        QCOMPARE(bank(WvDid::KDID_DcaAsgn01 + 2, 1537), 1);
    }

    void sendLevels_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("chid");
        QTest::addColumn<bool>("applied");
        const int mix5 = WvDid::KDID_SendLvl01 + 4;
        const int fx2 = WvDid::KDID_SendLvlFX1 + 1;
        QTest::newRow("mix 5: ch 2") << mix5 << 154 << 2 << 1 << true;
        QTest::newRow("mix 5: FX return 1") << mix5 << 154 << 100 << 512 << true;
        QTest::newRow("mix 5: mix 1") << mix5 << 154 << 108 << 768 << true;
        QTest::newRow("mix 5: itself") << mix5 << 154 << 116 << 772 << false;
        QTest::newRow("mix 5: mix 6") << mix5 << 154 << 118 << 773 << true;
        QTest::newRow("mix 5: main") << mix5 << 154 << 152 << 1024 << true;
        QTest::newRow("FX 2: mix 1") << fx2 << 144 << 100 << 768 << true;
        QTest::newRow("FX 2: mix 22") << fx2 << 144 << 142 << 789 << true;
    }
    void sendLevels()
    {
        QFETCH(int, group);
        QFETCH(int, size);
        QFETCH(int, byte);
        QFETCH(int, chid);
        QFETCH(bool, applied);
        setParam(chid, group, 7);
        QByteArray p(size, '\0');
        for (int at = 0; at + 1 < size; at += 2)
            put16(p, at, 1); // everything else 1, so a shifted read shows
        put16(p, byte, 333);
        reader->makeDidParameter(group, p);
        QCOMPARE(param(chid, group), applied ? 333 : 7);
    }

    // Flag lists come one byte per entry or packed, as the parameter table writes them.
    void flagLists_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("onEntries");
        QTest::addColumn<int>("offEntry");
        QByteArray locks(427, '\0');
        locks[200] = 1;
        locks[201] = 1;
        QTest::newRow("locks, bytes") << int(WvDid::KDID_RouterAsgnLock) << locks << QList<int>{200, 201} << 202;
        QTest::newRow("locks, packed") << int(WvDid::KDID_RouterAsgnLock) << bits(54, {200, 201, 426})
                                       << QList<int>{200, 201, 426} << 202;
        QByteArray sw(44, '\0');
        sw[3] = 1;
        sw[41] = 1;
        QTest::newRow("A/B switch, bytes") << int(WvDid::KDID_InputRoutingSwitchingSw) << sw << QList<int>{3, 41}
                                           << 4;
        QTest::newRow("A/B switch, packed") << int(WvDid::KDID_InputRoutingSwitchingSw) << bits(6, {3, 41})
                                            << QList<int>{3, 41} << 4;
    }
    void flagLists()
    {
        QFETCH(int, group);
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, onEntries);
        QFETCH(int, offEntry);
        g_didbank->setValueAt(quint16(group), quint16(offEntry), 1);
        reader->makeDidParameter(group, payload);
        for (int n : onEntries)
            QCOMPARE(bank(group, n), 1);
        QCOMPARE(bank(group, offEntry), 0);
    }

    void fixedBusSendsSpareNoChannel()
    {
        reader->makeDidParameter(WvDid::KDID_BussFixed, bits(3, {3}));
        QVERIFY(manager->bussFixedList().at(3));
        setParam(2, WvDid::KDID_ModuleRecallSafeStatus, 1);
        reader->updateModuleRecallSafe();
        QVERIFY(reader->isModuleSafe(2));
        for (int j = 0; j < 48; ++j) {
            setParam(j, WvDid::KDID_SendLvl01 + 3, 5);
            setParam(j, WvDid::KDID_SendPreMix01 + 3, 1);
        }
        reader->applyFixedBusSends();
        for (int j : {0, 2, 47}) {
            QCOMPARE(param(j, WvDid::KDID_SendLvl01 + 3), 816);
            QCOMPARE(param(j, WvDid::KDID_SendPreMix01 + 3), 0);
        }
        reader->makeDidParameter(WvDid::KDID_BussFixed, QByteArray(3, '\0'));
    }

    void linkedMixesCopySends_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("left");
        QTest::newRow("mixes 3-4") << 41 << 2;
        QTest::newRow("mixes 21-22") << 59 << 20; // mix 22's state lives apart from linkStatus
    }
    void linkedMixesCopySends()
    {
        QFETCH(int, entry);
        QFETCH(int, left);
        QList<bool> list(WvLinks::kLinkListSize, false);
        list[entry] = true;
        manager->setLink(list);
        manager->linkTableObject()->updateAllList(list);
        setParam(0, WvDid::KDID_SendLvl01 + left, 500);
        setParam(0, WvDid::KDID_SendPreMix01 + left, 1);
        setParam(0, WvDid::KDID_SendSwMix01 + left, 1);
        setParam(0, WvDid::KDID_SendLvl01 + left + 1, 3);
        setParam(1, WvDid::KDID_SendLvl01 + left, 3);
        setParam(1, WvDid::KDID_SendLvl01 + left + 1, 9);
        reader->copyLinkedMixSends();
        QCOMPARE(param(0, WvDid::KDID_SendLvl01 + left + 1), 500);
        QCOMPARE(param(0, WvDid::KDID_SendPreMix01 + left + 1), 1);
        QCOMPARE(param(0, WvDid::KDID_SendSwMix01 + left + 1), 1);
        QCOMPARE(param(1, WvDid::KDID_SendLvl01 + left + 1), 3);
        manager->linkTableObject()->updateAllList(QList<bool>(WvLinks::kLinkListSize, false));
    }

    void duckerDefaultsSpareSafeModules()
    {
        setParam(3, WvDid::KDID_ModuleRecallSafeStatus, 1);
        reader->updateModuleRecallSafe();
        for (int chid : {0, 3, 39, 768, 789})
            setParam(chid, WvDid::KDID_DuckerThreshold, 77);
        reader->setDuckerDefaults();
        for (int chid : {0, 39, 768, 789}) {
            QCOMPARE(param(chid, WvDid::KDID_DuckerThreshold), 2);
            QCOMPARE(param(chid, WvDid::KDID_DuckerAttenuation), 4);
            QCOMPARE(param(chid, WvDid::KDID_DuckerHoldTime), 9);
            QCOMPARE(param(chid, WvDid::KDID_DuckerRelease), 29);
        }
        QCOMPARE(param(3, WvDid::KDID_DuckerThreshold), 77);
    }

    void shortPayloadsReadNothingBeyond()
    {
        // Each decoder is handed a payload far shorter than its layout.
        for (int group : {int(WvDid::KDID_PhaseSw), int(WvDid::KDID_ChName), int(WvDid::KDID_OSCAsgn),
                          int(WvDid::KDID_DcaAsgn01), int(WvDid::KDID_MuteGrpAsgn01), int(WvDid::KDID_Link),
                          int(WvDid::KDID_BussFixed), int(WvDid::KDID_SendLvl01), int(WvDid::KDID_RouterAsgn),
                          int(WvDid::KDID_RouterAsgnLock), int(WvDid::KDID_InputRouter_B),
                          int(WvDid::KDID_LayerKeyAssign), int(WvDid::KDID_PortName_IN), 0xE360, 0xF510}) {
            reader->makeDidParameter(group, QByteArray(1, '\x7F'));
            reader->makeDidParameter(group, QByteArray());
        }
    }

    // Each byte string reaches the data manager on its own: a short one after a
    // longer one shows none of the earlier one's bytes.
    void byteStringsEndWithTheirPayload()
    {
        reader->setByteString(WvDid::KDID_PortName_IN, 0, QByteArray("LONGNAME1"));
        reader->setByteString(WvDid::KDID_PortName_IN, 1, QByteArray("AB"));
        reader->setByteString(WvDid::KDID_PortName_IN, 2, QByteArray());
        QCOMPARE(manager->names()->inputPortName(0), QStringLiteral("LONGNAME1"));
        QCOMPARE(manager->names()->inputPortName(1), QStringLiteral("AB"));
        QCOMPARE(manager->names()->inputPortName(2), QString());
    }

    // ---- module safe ----

    void linkedRightHalfFollows()
    {
        setParam(4, WvDid::KDID_ModuleRecallSafeStatus, 1);
        setParam(4, WvDid::KDID_Link, 1);
        reader->updateModuleRecallSafe();
        QVERIFY(reader->isModuleSafe(4));
        QVERIFY(reader->isModuleSafe(5));
        QVERIFY(!reader->isModuleSafe(6));
    }

    void dcaParentRule()
    {
        // DCA index 3's parent is DCA index 1 (safe); DCA 2 and 5 have DCA 3 as parent.
        auto parents = [](std::initializer_list<int> set) {
            QList<bool> l(8, false);
            for (int d : set)
                l[d] = true;
            return l;
        };
        const QList<QObject*> h = manager->dcaHierarchy();
        QVERIFY(h.size() >= 8);
        qobject_cast<KvDcaHierarchy*>(h.at(3))->setDcaParent(parents({1}));
        qobject_cast<KvDcaHierarchy*>(h.at(2))->setDcaParent(parents({3}));
        qobject_cast<KvDcaHierarchy*>(h.at(5))->setDcaParent(parents({3}));
        setParam(1537, WvDid::KDID_ModuleRecallSafeStatus, 1);
        DebugLines log;
        reader->updateModuleRecallSafe();
        QVERIFY(reader->isModuleSafe(1539));
        QVERIFY(!reader->isModuleSafe(1538)); // before DCA 3 in the pass
        QVERIFY(reader->isModuleSafe(1541));
        QCOMPARE(log.count(QStringLiteral("DCA 3 の親DCA 1 がセーフだからセーフ。")), 1);
        for (int d : {2, 3, 5})
            qobject_cast<KvDcaHierarchy*>(h.at(d))->setDcaParent(QList<bool>(8, false));
    }

    // ---- local inputs ----

    void analogInputSafeThroughInputB()
    {
        setParam(2, WvDid::KDID_ModuleRecallSafeStatus, 1);
        router()->setInputB(2, 7);
        reader->updateModuleRecallSafe();
        reader->updateAnalogInputRecallSafe();
        QVERIFY(reader->analogInputSafe(6));
        const QList<int> groups = {int(WvDid::KDID_PreAmpGain), 0xE101, 0xE108};
        QList<int> before;
        for (int group : groups) {
            for (int i : {5, 6})
                reader->setDest32(group, quint16(i), group == WvDid::KDID_PreAmpGain ? 40 : 0);
        }
        for (int group : groups)
            before.append(bank(group, 6));
        reader->makeDidParameter(WvDid::KDID_PreAmpGain, QByteArray(24, '\x05'));
        reader->makeDidParameter(0xE101, QByteArray(3, '\xFF'));
        reader->makeDidParameter(0xE108, QByteArray(3, '\xFF'));
        for (int n = 0; n < groups.size(); ++n) {
            QCOMPARE(bank(groups.at(n), 6), before.at(n));
            QVERIFY(bank(groups.at(n), 5) != before.at(n));
        }
        router()->setInputB(2, 0);
    }

    void xa24DataOnXa16Preamps()
    {
        reader->setXa24To16(true);
        for (int i : {15, 16, 23})
            reader->setDest32(WvDid::KDID_PreAmpGain, quint16(i), 0);
        reader->makeDidParameter(WvDid::KDID_PreAmpGain, QByteArray(24, '\x09'));
        QCOMPARE(bank(WvDid::KDID_PreAmpGain, 15), 9);
        QCOMPARE(bank(WvDid::KDID_PreAmpGain, 16), 0);
        QCOMPARE(bank(WvDid::KDID_PreAmpGain, 23), 0);
    }

    // ---- router assignment ----

    void routerAssign_data()
    {
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("image");
        QTest::addColumn<int>("safeChid"); // -1: none
        QTest::addColumn<bool>("xa24To16");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << 100 << 3 << 9 << -1 << false << 9;
        QTest::newRow("output of safe channel id 11") << 100 << 3 << 9 << 11 << false << 3;
        QTest::newRow("fed by safe mix 770") << 200 << 411 << 5 << 770 << false << 411;
        QTest::newRow("image would connect safe mix") << 201 << 4 << 411 << 770 << false << 0;
        QTest::newRow("xa16 lacks source 20") << 101 << 3 << 20 << -1 << true << 3;
        QTest::newRow("xa16 routes source 5") << 101 << 3 << 5 << -1 << true << 5;
    }
    void routerAssign()
    {
        QFETCH(int, output);
        QFETCH(int, present);
        QFETCH(int, image);
        QFETCH(int, safeChid);
        QFETCH(bool, xa24To16);
        QFETCH(int, expected);
        router()->setRouterQuiet(output, present);
        if (safeChid >= 0)
            setParam(safeChid, WvDid::KDID_ModuleRecallSafeStatus, 1);
        reader->updateModuleRecallSafe();
        reader->setXa24To16(xa24To16);
        QByteArray p(2 * 427, '\0');
        for (int o = 0; o < 427; ++o)
            put16(p, 2 * o, manager->routerAssign(o)); // every other output keeps its source
        put16(p, 2 * output, image);
        reader->makeDidParameter(WvDid::KDID_RouterAsgn, p);
        QCOMPARE(manager->routerAssign(output), expected);
        if (expected != present)
            QCOMPARE(bank(WvDid::KDID_RouterAsgn, output), expected);
    }

    void olderFormTieLines_data()
    {
        QTest::addColumn<bool>("portToPortSafe");
        QTest::newRow("tie lines cleared") << false;
        QTest::newRow("port to port safe") << true;
    }
    void olderFormTieLines()
    {
        QFETCH(bool, portToPortSafe);
        for (int o = 403; o < 427; ++o)
            router()->setRouterQuiet(o, 9);
        reader->setCategory(3, portToPortSafe);
        QByteArray p(2 * 403, '\0');
        for (int o = 0; o < 403; ++o)
            put16(p, 2 * o, manager->routerAssign(o));
        reader->makeDidParameter(0xE2D0, p);
        for (int o : {403, 426})
            QCOMPARE(manager->routerAssign(o), portToPortSafe ? 9 : 0);
        if (!portToPortSafe)
            QCOMPARE(manager->portToPortObject()->sources().at(0), manager->getInputSource(0));
    }

    // ---- labels ----

    void linkedMixLabelPort()
    {
        // mix index 2 (770) linked with 771; its label port is fed by mix 4's bus (410 + 2 + ...)
        setParam(770, WvDid::KDID_Link, 1);
        router()->setRouterQuiet(300, 409 + 3); // = 410 + k for k = 2: the partner's bus
        setParam(770, WvDid::KDID_SelectPortForLabel, 300);
        setParam(771, WvDid::KDID_SelectPortForLabel, 300);
        setParam(768, WvDid::KDID_SelectPortForLabel, 300); // unlinked, fed by another bus
        reader->validateLabelPorts();
        QCOMPARE(param(770, WvDid::KDID_SelectPortForLabel), 300);
        QCOMPARE(param(771, WvDid::KDID_SelectPortForLabel), 0xFFFF);
        QCOMPARE(param(768, WvDid::KDID_SelectPortForLabel), 0xFFFF);
    }

    // ---- DCA and mute-group mutes ----

    void dcaMuteAndUnmute()
    {
        manager->preferencesObject()->setIsDcaMute(false);
        auto* dca1 = qobject_cast<WvDca*>(manager->dca().at(0));
        dca1->insert(0, true);
        dca1->insert(1, true);
        setParam(0, WvDid::KDID_MuteSw, 0);
        setParam(1, WvDid::KDID_MuteSw, 1);
        setParam(1536, WvDid::KDID_MuteSw, 1);
        reader->rebuildGroupMutes();
        QCOMPARE(param(0, WvDid::KDID_MuteSw), 2);
        QCOMPARE(param(1, WvDid::KDID_MuteSw), 1);
        QCOMPARE(bank(WvDid::KDID_MuteSw, 0), 2);
        setParam(1536, WvDid::KDID_MuteSw, 0);
        reader->rebuildGroupMutes();
        QCOMPARE(param(0, WvDid::KDID_MuteSw), 0);
        QCOMPARE(param(1, WvDid::KDID_MuteSw), 1);
        dca1->insert(0, false);
        dca1->insert(1, false);
        setParam(1, WvDid::KDID_MuteSw, 0);
    }

    void dcaCycleEnds()
    {
        auto* dca1 = qobject_cast<WvDca*>(manager->dca().at(0));
        auto* dca2 = qobject_cast<WvDca*>(manager->dca().at(1));
        dca1->insert(1537, true);
        dca2->insert(1536, true);
        setParam(1536, WvDid::KDID_MuteSw, 1);
        setParam(1537, WvDid::KDID_SoloStat, 1);
        DebugLines log;
        reader->groupMuteDcaAMANECHA(1536, 0);
        reader->groupSoloAMANECHA(1537, 0);
        QCOMPARE(param(1537, WvDid::KDID_MuteSw), 2);
        reader->groupMuteDcaAMANECHA(5, 0);
        reader->groupSoloAMANECHA(5, 0);
        QCOMPARE(log.count(QStringLiteral("あほ")), 1);
        QCOMPARE(log.count(QStringLiteral("okashii")), 1);
        dca1->insert(1537, false);
        dca2->insert(1536, false);
        setParam(1536, WvDid::KDID_MuteSw, 0);
        setParam(1537, WvDid::KDID_MuteSw, 0);
        setParam(1537, WvDid::KDID_SoloStat, 0);
    }

    // Every DCA holding every other one: the walk must end after each DCA was met
    // once on its way down (walked to the depth limit it would take hours), and a
    // chain of DCAs without a cycle still passes the mute to the end.
    void dcaNesting_data()
    {
        QTest::addColumn<QList<int>>("holders"); // DCA n holds DCA holders[n] (-1: every other DCA)
        QTest::addColumn<QList<int>>("derivedDcas");
        QTest::newRow("all hold all") << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1}
                                      << QList<int>{1537, 1538, 1539, 1540, 1541, 1542, 1543};
        QTest::newRow("chain 1-2-3-4-8") << QList<int>{1, 2, 3, 7}
                                         << QList<int>{1537, 1538, 1539, 1543};
    }

    void dcaNesting()
    {
        QFETCH(QList<int>, holders);
        QFETCH(QList<int>, derivedDcas);
        manager->preferencesObject()->setIsDcaMute(false);
        manager->preferencesObject()->setIsDcaSolo(false);
        auto dca = [this](int d) { return qobject_cast<WvDca*>(manager->dca().at(d)); };
        for (int n = 0; n < holders.size(); ++n) {
            for (int d = 0; d < 8; ++d) {
                if (holders.at(n) == d || (holders.at(n) < 0 && d != n))
                    dca(n)->insert(1536 + d, true);
            }
        }
        dca(7)->insert(0, true);
        setParam(1536, WvDid::KDID_MuteSw, 1);
        setParam(1536, WvDid::KDID_SoloStat, 1);
        reader->rebuildGroupMutes();
        reader->rebuildGroupSolos();
        for (int d = 1; d < 8; ++d) {
            const int expected = derivedDcas.contains(1536 + d) ? 2 : 0;
            QCOMPARE(param(1536 + d, WvDid::KDID_MuteSw), expected);
            QCOMPARE(param(1536 + d, WvDid::KDID_SoloStat), expected);
        }
        QCOMPARE(param(1536, WvDid::KDID_MuteSw), 1);
        QCOMPARE(param(0, WvDid::KDID_MuteSw), 2);
        QCOMPARE(param(0, WvDid::KDID_SoloStat), 2);
        for (int n = 0; n < 8; ++n) {
            for (int d = 0; d < 8; ++d)
                dca(n)->insert(1536 + d, false);
        }
        dca(7)->insert(0, false);
        for (int chid : {0, 1536, 1537, 1538, 1539, 1540, 1541, 1542, 1543}) {
            setParam(chid, WvDid::KDID_MuteSw, 0);
            setParam(chid, WvDid::KDID_SoloStat, 0);
        }
    }

    void onAirInhibit_data()
    {
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("tally");
        QTest::addColumn<bool>("osc");
        QTest::newRow("off") << false << true << false;
        QTest::newRow("no tally") << true << false << false;
        QTest::newRow("on") << true << true << true;
    }
    void onAirInhibit()
    {
        QFETCH(bool, enable);
        QFETCH(bool, tally);
        QFETCH(bool, osc);
        KvPreferencesSetting* prefs = manager->preferencesObject();
        prefs->setOnAirInhibitEnable(enable);
        prefs->setOnAirInhibit(0, true);
        prefs->setOnAirInhibit(2, true);
        reader->setOnAirTally(tally);
        reader->updateOnAirInhibit();
        QCOMPARE(reader->oscInhibit(), osc);
        QCOMPARE(reader->mixBusInhibit(), osc);
        // the oscillator chunk switches every assignment off while inhibited
        reader->setDest32(WvDid::KDID_OSCAsgn, 768, 0);
        reader->makeDidParameter(WvDid::KDID_OSCAsgn, QByteArray(3, '\xFF'));
        QCOMPARE(bank(WvDid::KDID_OSCAsgn, 768), osc ? 0 : 1);
        reader->setOnAirTally(false);
        prefs->setOnAirInhibitEnable(false);
    }
};

QTEST_GUILESS_MAIN(TestRiffAppliers)
#include "tst_riffappliers.moc"
