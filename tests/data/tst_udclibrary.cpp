// The user-defined-control library in the offline editor: a store writes the
// entry's file from the live controls, a selection previews it, a recall applies
// it with the library packets and undo/redo swaps the two states.
#include <QSignalSpy>
#include <cstring>
#include <QtTest>

#include "../link/linklogcapture.h"
#include "sentcapture.h"

#include "app/processobjects.h"
#include "app/zatta.h"
#include "data/wvdatamanager.h"
#include "did/wvloadsetting.h"
#include "library/wvlibraryuserdefcon.h"
#include "library/wvsnapshot.h"
#include "link/wvlibrarychunkdata2.h"
#include "settings/kvstatusoutgrpassign.h"
#include "settings/wvkeyassign.h"
#include "settings/wvuserdefinedcontrols.h"
#include "settings/wvuserkey.h"
#include "sim/zhardsim.h"
#include "view/wvviewmanager.h"
#include "viewmodels/library/kvuserdefconlibraryviewmodel.h"

namespace {
// Writes as "did:index length", the value's length in bytes.
QStringList packets(const SentCapture& sent)
{
    QStringList out;
    for (const QString& line : sent.traces()) {
        if (line.startsWith(QLatin1String("W ")))
            out.append(line.mid(2, 9) + QLatin1Char(' ') + QString::number(line.mid(12).size() / 2));
    }
    return out;
}

QByteArray valueOf(const SentCapture& sent, const QString& address)
{
    for (const QString& line : sent.traces()) {
        if (line.startsWith(QLatin1String("W ") + address))
            return QByteArray::fromHex(line.mid(12).toLatin1());
    }
    return {};
}

qint32 word(const QByteArray& bytes, int index)
{
    qint32 v = 0;
    memcpy(&v, bytes.constData() + 4 * index, 4);
    return qFromLittleEndian(v);
}

struct State {
    int colour;
    int func;
    QString name;
    int foot;
    int gpioIn;
    int gpioOut;
    bool mainMuted;
    bool small;
};
} // namespace

class TstUdcLibrary : public QObject
{
    Q_OBJECT

    WvDataManager* manager = nullptr;
    WvUserDefinedControls* controls = nullptr;
    WvLibraryUserDefCon* library = nullptr;
    KvUserDefConLibraryViewModel* model = nullptr;

    // Key 0 and extension key 20, the foot switch, GPIO-IN 3 and 20, GPIO-OUT 9,
    // MAIN (chid 1024) in mute group 1 and the extension-key size.
    void setLive(const State& s)
    {
        for (int key : {0, 20}) {
            controls->setUserKeyColor(key, s.colour);
            controls->setUserKeyAssign(key, s.func, {s.func, 1, 2});
            controls->setUserKeyName(key, s.name);
        }
        controls->footSwAt(0)->setKeyFuncParam(s.foot, {s.foot, 0, 0});
        controls->gpioInAt(3)->setKeyFuncParam(s.gpioIn, {7, 0, 0});
        controls->gpioInAt(20)->setKeyFuncParam(s.gpioIn, {8, 0, 0});
        controls->gpioOutAt(9)->setKeyFuncParam(s.gpioOut, {9, 0, 0});
        manager->muteStatusOutGrpAsgnObject()->setGroup1(1024, s.mainMuted);
        controls->setIsSmallExtensionUserKey(s.small);
    }

    void verifyLive(const State& s)
    {
        for (int key : {0, 20}) {
            QCOMPARE(controls->userKeyAt(key)->colorId(), s.colour);
            QCOMPARE(controls->userKeyAt(key)->assign()->keyFunc(), s.func);
            QCOMPARE(controls->userKeyAt(key)->assign()->param(), (QList<int>{s.func, 1, 2}));
            QCOMPARE(controls->userKeyAt(key)->name(), s.name);
        }
        QCOMPARE(controls->userKeyName().at(0), s.name);
        QCOMPARE(controls->footSwAt(0)->keyFunc(), s.foot);
        QCOMPARE(controls->gpioInAt(20)->keyFunc(), s.gpioIn);
        QCOMPARE(controls->gpioOutAt(9)->keyFunc(), s.gpioOut);
        QCOMPARE(manager->muteStatusOutGrpAsgnObject()->isAssigned(0, 1024), s.mainMuted);
        QCOMPARE(controls->isSmallExtensionUserKey(), s.small);
    }

    const State stateA{5, 14, QStringLiteral("Rec"), 5, 18, 2, true, false};
    const State stateB{7, 1, QStringLiteral("Snap"), 0, 0, 0, false, true};

private Q_SLOTS:
    void initTestCase()
    {
        setGlobalLoadSetting(new WvLoadSetting(qApp));
        g_hardsim = new ZHardSim(qApp);
        if (!Zatta::instance())
            new Zatta(qApp);
        LinkLogCapture quiet;
        manager = new WvDataManager(2, nullptr);
        manager->flushReadRequests();
        manager->link()->setOffline(true);
        controls = manager->userDefinedControls();
        library = manager->libraryUserDefConObject();
        model = qobject_cast<KvUserDefConLibraryViewModel*>(
            manager->viewManager()->getViewModel(WvViewManager::KUserDefConLibraryView, 0));
        QVERIFY(controls && library && model);
        library->setSize(131);
        WvSnapShot* preset = library->entry(130);
        preset->setPreset(true);
        preset->setNumber(3);
        preset->set_name(QStringLiteral("Preset"));
        preset->setEmpty(false);
    }

    void cleanupTestCase()
    {
        LinkLogCapture quiet;
        delete manager;
    }

    void init()
    {
        for (int g = 0; g < 3; ++g)
            library->setParameterSafe(g, false);
    }

    void groupSlots_data()
    {
        QTest::addColumn<int>("chid");
        QTest::addColumn<int>("slot");
        QTest::newRow("CH 1") << 0 << 0;
        QTest::newRow("CH 40") << 39 << 39;
        QTest::newRow("CH 41 has none") << 40 << -1;
        QTest::newRow("ST IN 2") << 257 << 41;
        QTest::newRow("FX RTN 4") << 515 << 45;
        QTest::newRow("MIX 22") << 789 << 67;
        QTest::newRow("MIX 23 has none") << 790 << -1;
        QTest::newRow("MAIN") << 1024 << 68;
        QTest::newRow("DCA 8") << 1543 << 76;
        QTest::newRow("mute group 8") << 1799 << 84;
        QTest::newRow("other") << 1280 << -1;
    }

    void groupSlots()
    {
        QFETCH(int, chid);
        QFETCH(int, slot);
        QCOMPARE(KvStatusOutGrpAssign::chidToIndex(chid), slot);
    }

    void storeWritesTheEntryFile()
    {
        setLive(stateA);
        QCOMPARE(model->setSelectedIndex(4), -1);
        QVERIFY(!model->graphVisible());
        QSignalSpy popups(manager, &WvDataManager::messagePopup);
        QVERIFY(model->storeLibrary(QStringLiteral("Show")));
        QVERIFY(model->graphVisible());
        QCOMPARE(popups.last().at(1).toString(), QStringLiteral("Store to <u>005 Show</u> complete"));
        const WvSnapShot* entry = library->entry(4);
        QVERIFY(!entry->empty());
        QCOMPARE(entry->name(), QStringLiteral("Show"));
        QCOMPARE(entry->fileName(), QStringLiteral("005_UDC_Show.udl"));

        QByteArray image;
        QCOMPARE(library->readLibraryData(4, image), 0);
        QCOMPARE(image.size(), 4976);
        QStringList ids;
        for (int at = WvLibraryChunkData2::kHeaderSize; at + 6 <= image.size();) {
            ids.append(QString::fromLatin1(image.mid(at, 4)));
            const int length = quint8(image[at + 4]) | (quint8(image[at + 5]) << 8);
            at += 6 + length + (length & 1);
        }
        QStringList expected{"F23B", "F203", "9204", "F2C4", "F2C2", "F205", "F206", "F207", "F600", "F601"};
        for (int g = 0; g < 8; ++g)
            expected << QStringLiteral("F2D%1").arg(g) << QStringLiteral("F2D%1").arg(g + 8, 0, 16).toUpper();
        QCOMPARE(ids, expected);
        WvLibraryChunkData2 chunks(nullptr);
        int offset = 0;
        QByteArray mute;
        QCOMPARE(chunks.findItem(QStringLiteral("F2D0"), image, offset, mute), 0);
        QCOMPARE(mute.indexOf('\1'), 68);
        QByteArray names;
        QCOMPARE(chunks.findItem(QStringLiteral("F2C4"), image, offset, names), 0);
        QCOMPARE(names.mid(20 * 9, 9), QByteArray("Rec\0\0\0\0\0\0", 9));

        // Another entry holding the name refuses the store.
        popups.clear();
        QCOMPARE(model->setSelectedIndex(6), -1);
        QVERIFY(!model->storeLibrary(QStringLiteral("Show")));
        QVERIFY(library->entry(6)->empty());
        QVERIFY(popups.isEmpty());
        // The selected entry's own name may be stored again.
        model->setSelectedIndex(4);
        QVERIFY(model->storeLibrary(QStringLiteral("Show")));
    }

    void selectionPreviewsTheFile()
    {
        setLive(stateB);
        QCOMPARE(model->setSelectedIndex(4), 0);
        QVERIFY(model->graphVisible());
        const auto* key = qobject_cast<WvUserKey*>(model->userKey().at(20));
        QCOMPARE(key->colorId(), stateA.colour);
        QCOMPARE(key->name(), stateA.name);
        QCOMPARE(qobject_cast<WvKeyAssign*>(model->gpioIn().at(20))->param(), (QList<int>{8, 0, 0}));
        QCOMPARE(qobject_cast<WvKeyAssign*>(model->footSw().at(0))->keyFunc(), stateA.foot);
        QVERIFY(model->preview().muteGroups->slot(0, 68));
        QCOMPARE(model->setSelectedIndex(5), -1);
        QVERIFY(!model->graphVisible());
        QCOMPARE(model->setSelectedIndex(200), -1);
    }

    void recallAppliesAndUndoSwaps()
    {
        setLive(stateB);
        model->setSelectedIndex(4);
        library->setLastUdcLibIndex(9);
        // The screen marks the recall before it asks for it.
        library->setUndoOrRedo(1);
        QSignalSpy popups(manager, &WvDataManager::messagePopup);
        {
            SentCapture sent(manager);
            model->recallLibrary();
            verifyLive(stateA);
            const QStringList sentPackets = packets(sent);
            QStringList wanted{"b900:0000 292", "b901:0000 22", "b902:0000 166", "b903:0000 1028",
                               "b904:0000 68", "b905:0000 580", "f2c2:0000 1", "f205:0000 16",
                               "b906:0000 644", "b907:0000 644"};
            for (int g = 0; g < 8; ++g)
                wanted << QStringLiteral("b908:000%1 376").arg(g) << QStringLiteral("b909:000%1 344").arg(g);
            QStringList libraryPackets = sentPackets;
            libraryPackets.removeIf([](const QString& p) { return !p.startsWith(QLatin1Char('b')) && !p.startsWith(QLatin1String("f2c2")) && !p.startsWith(QLatin1String("f205")); });
            QCOMPARE(libraryPackets, wanted);
            // Only MAIN is in mute group 1: word 77 after the head word's 0.
            const QByteArray mute = valueOf(sent, QStringLiteral("b908:0000"));
            for (int w = 1; w < 94; ++w)
                QCOMPARE(word(mute, w), w == 77 ? 1 : 0);
            // The console's code of the recorder function (14) is 12.
            QCOMPARE(word(valueOf(sent, QStringLiteral("b900:0000")), 1), 12);
            QCOMPARE(word(valueOf(sent, QStringLiteral("b907:0000")), 1 + 9 * 4), 2);
        }
        QCOMPARE(library->lastUndoRedoParameter(), (QList<bool>{true, true, true}));
        QCOMPARE(library->lastUdcLibIndex(), 4);
        QCOMPARE(popups.last().at(1).toString(), QStringLiteral("Recall <u>\"005 Show complete"));

        model->undo_redo();
        verifyLive(stateB);
        QCOMPARE(library->lastUdcLibIndex(), 9);
        QCOMPARE(popups.last().at(1).toString(), QStringLiteral("UNDO complete"));
        model->undo_redo();
        verifyLive(stateA);
        QCOMPARE(library->lastUdcLibIndex(), 4);
        QCOMPARE(popups.last().at(1).toString(), QStringLiteral("REDO complete"));
    }

    void recallSafeKeepsUserKeys()
    {
        setLive(stateB);
        model->setSelectedIndex(4);
        library->setParameterSafe(0, true);
        SentCapture sent(manager);
        model->recallLibrary();
        QCOMPARE(library->lastUndoRedoParameter(), (QList<bool>{false, true, true}));
        QCOMPARE(controls->userKeyAt(0)->colorId(), stateB.colour);
        QCOMPARE(controls->footSwAt(0)->keyFunc(), stateA.foot);
        QCOMPARE(controls->gpioOutAt(9)->keyFunc(), stateA.gpioOut);
        const QStringList sentPackets = packets(sent);
        for (const QString& p : sentPackets) {
            QVERIFY2(!p.startsWith(QLatin1String("b90")) || p.at(3) >= QLatin1Char('6'), qPrintable(p));
            QVERIFY2(!p.startsWith(QLatin1String("f2c2")), qPrintable(p));
        }
        QVERIFY(sentPackets.contains(QStringLiteral("f205:0000 16")));
        QCOMPARE(sentPackets.filter(QStringLiteral("b908:")).size(), 8);
        QCOMPARE(sentPackets.filter(QStringLiteral("b909:")).size(), 8);
    }

    void partialRecallTakesOnePart()
    {
        setLive(stateB);
        model->setSelectedIndex(4);
        SentCapture sent(manager);
        model->recallGpioIn();
        QCOMPARE(packets(sent).filter(QRegularExpression(QStringLiteral("^(b9|f205|f2c2)"))),
                 QStringList{"b906:0000 644"});
        QCOMPARE(controls->gpioInAt(20)->keyFunc(), stateA.gpioIn);
        QCOMPARE(controls->footSwAt(0)->keyFunc(), stateB.foot);
        QCOMPARE(library->lastUndoRedoParameter(), (QList<bool>{false, true, false}));
    }

    void consoleReplyFillsKeysButNotGroups()
    {
        // A reply image whose keys, GPIO and groups all differ from the preview.
        WvLibraryUserDefCon::ControlSet other;
        QObject owner;
        other.create(&owner);
        other.userKeys.at(1)->setColorId(9);
        other.gpioOut.at(30)->setKeyFuncParam(4, {1, 2, 3});
        other.muteGroups->setSlot(2, 10, true);
        const QByteArray reply = KvUserDefConLibraryViewModel::buildImage(other, 77);
        model->setSelectedIndex(4);
        const int version = model->paramSysVersion();
        const bool muted = model->preview().muteGroups->slot(0, 68);
        model->appDisplayLibraryData(reply);
        QCOMPARE(qobject_cast<WvUserKey*>(model->userKey().at(1))->colorId(), 9);
        QCOMPARE(qobject_cast<WvKeyAssign*>(model->gpioOut().at(30))->param(), (QList<int>{1, 2, 3}));
        QVERIFY(!model->preview().muteGroups->slot(2, 10));
        QCOMPARE(model->preview().muteGroups->slot(0, 68), muted);
        QCOMPARE(model->paramSysVersion(), version);
        // Bytes that are no image leave the preview alone.
        model->appDisplayLibraryData(QByteArray("nonsense"));
        QCOMPARE(qobject_cast<WvUserKey*>(model->userKey().at(1))->colorId(), 9);
    }

    void recallPopupNamesPresets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("popup");
        QTest::newRow("preset") << 130 << "Recall <u>\"P003 Preset complete";
        QTest::newRow("last user entry") << 127 << "Recall <u>\"128 Last complete";
    }

    void recallPopupNamesPresets()
    {
        QFETCH(int, index);
        QFETCH(QString, popup);
        library->entry(127)->set_name(QStringLiteral("Last"));
        QSignalSpy popups(manager, &WvDataManager::messagePopup);
        model->setSelectedIndex(index);
        model->recallLibrary();
        QCOMPARE(popups.last().at(1).toString(), popup);
    }
};

QTEST_MAIN(TstUdcLibrary)
#include "tst_udclibrary.moc"
