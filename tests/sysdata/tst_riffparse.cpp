// The snapshot reader frame: image checks, other-model data, the defaults and
// upgrades after the walk, the FX memory, cut images, the refresh, the offline
// recall around the parse and a reply arriving during a walk.
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <cmath>
#include <cstring>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "did/kvdidbank.h"
#include "library/wvsettings.h"
#include "link/wvnetapplication.h"
#include "link/znetdatalink.h"
#include "model/wvcustomlayer.h"
#include "model/wvmodule.h"
#include "offlinemodel.h"
#include "riffimages.h"
#include "sim/zhardsim.h"
#include "sysdata/kvparseriff.h"
#include "sysdata/wvparseallsysdata.h"

using namespace RiffImages;

namespace {

quint32 A(int did, int index)
{
    return quint32(did) << 16 | quint16(index);
}

qint32 bank(int did, int index)
{
    qint32 v = -12345;
    g_didbank->value(A(did, index), v);
    return v;
}

QByteArray floats(int count, float value)
{
    QByteArray out(4 * count, '\0');
    for (int i = 0; i < count; ++i)
        std::memcpy(out.data() + 4 * i, &value, 4);
    return out;
}

QByteArray bitsSet(int size, std::initializer_list<int> set)
{
    QByteArray out(size, '\0');
    for (int b : set)
        out[b / 8] = char(quint8(out[b / 8]) | 1 << (b % 8));
    return out;
}

// `count` 16-bit values of 1, with the given values at the given byte offsets.
QByteArray words16(int count, std::initializer_list<std::pair<int, int>> at)
{
    QByteArray out(2 * count, '\0');
    for (int i = 0; i < count; ++i)
        out[2 * i] = 1;
    for (const auto& [byte, v] : at) {
        out[byte] = char(v & 0xFF);
        out[byte + 1] = char((v >> 8) & 0xFF);
    }
    return out;
}

quint32 bitsOf(float f)
{
    quint32 u;
    std::memcpy(&u, &f, 4);
    return u;
}

} // namespace

class TstRiffParse : public QObject
{
    Q_OBJECT

    std::unique_ptr<OfflineModel> model;
    WvDataManager* manager = nullptr;
    QTemporaryDir dir;

    KvParseRiff* reader() const { return manager->parseRiff(); }
    WvModule* module(int chid) const { return manager->moduleByChid(chid); }

    void start(int screens) { model->start(screens); }
    QString write(const QByteArray& data, const QString& name = QStringLiteral("image.snp7"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        f.write(data);
        return path;
    }
    // Sets a value in the model and the bank the way the console would.
    void preset(int did, int index, int value) { reader()->setDest32(did, quint16(index), value); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        model = std::make_unique<OfflineModel>();
        manager = model->manager;
        QVERIFY(reader());
    }
    void cleanupTestCase() { model.reset(); }

    void rejectedImages_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        const QByteArray snp = snapshotTemplate(2);
        QByteArray rifx = snp;
        rifx[3] = 'X';
        QByteArray all = snp;
        all.replace(6, 4, "ALL ");
        QTest::newRow("RIFX") << rifx << QStringList{"ng no riff"};
        QTest::newRow("form ALL") << all
                                  << QStringList{"void KvParseRiff::execParseRiff(QByteArray&)", "ng no snp",
                                                 QString::fromLatin1(all.left(16).toHex(' ')), "snp "};
        QTest::newRow("header only") << QByteArray("RIFF") << QStringList{"ng no snp"};
    }
    void rejectedImages()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        start(2);
        preset(0xE104, 0, 33);
        QSignalSpy recalling(manager, &WvDataManager::recallingChanged);
        DebugLines log;
        reader()->execParseRiff(data);
        const QString all = log.lines.join('\n');
        for (const QString& text : lines)
            QVERIFY2(all.contains(text), qPrintable(text + " not in\n" + all));
        QCOMPARE(recalling.size(), 0);
        QCOMPARE(module(0)->param(0xE104), 33);
    }

    void otherModelData_data()
    {
        QTest::addColumn<int>("imageScreens");
        QTest::addColumn<int>("modelScreens");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("storedSlots");
        QTest::newRow("16 in 24") << 2 << 3 << "m_dataXa16ToModelXa24 true" << 16;
        QTest::newRow("24 in 16") << 3 << 2 << "m_dataXa24ToModelXa16 true" << 16;
        QTest::newRow("24 in 24") << 3 << 3 << QString() << 24;
    }
    void otherModelData()
    {
        QFETCH(int, imageScreens);
        QFETCH(int, modelScreens);
        QFETCH(QString, line);
        QFETCH(int, storedSlots);
        start(modelScreens);
        // Layer 1 (F10A) of the image holds channel ids 100 + slot in every slot.
        QByteArray ids(48, '\0');
        for (int s = 0; s < 24; ++s)
            ids[2 * s] = char(100 + s);
        QByteArray data = edited(snapshotTemplate(imageScreens), "F10A", ids);
        auto* layer = qobject_cast<WvCustomLayer*>(manager->customLayerAssignList().at(1));
        for (int s = 0; s < 24; ++s)
            layer->setChannelAt(s, 5);
        DebugLines log;
        reader()->execParseRiffFile(write(data));
        if (!line.isEmpty())
            QCOMPARE(log.count(line), 1);
        QCOMPARE(log.count("m_dataXa"), line.isEmpty() ? 0 : 1);
        for (int s = 0; s < 24; ++s)
            QCOMPARE(layer->channelAt(s), s < storedSlots ? 100 + s : 0xFFFF);
        const QByteArray* stored = g_didbank->bytesValue(A(0xF100, 1));
        QVERIFY(stored);
        QCOMPARE(quint8(stored->at(2 * (storedSlots - 1))), quint8(100 + storedSlots - 1));
        if (storedSlots < 24)
            QCOMPARE(stored->mid(2 * storedSlots), QByteArray(2 * (24 - storedSlots), char(0xFF)));
    }

    // Images before data version 2 have no "E272": every mix and FX send follows the
    // channel mute, unless the output routing is recall-safe.
    void sendsFollowMuteWithoutE272_data()
    {
        QTest::addColumn<bool>("withChunk");
        QTest::addColumn<bool>("outputSafe");
        QTest::addColumn<int>("expected");
        QTest::newRow("no chunk") << false << false << 1;
        QTest::newRow("no chunk, output routing safe") << false << true << 0;
        QTest::newRow("chunk of zeros") << true << false << 0;
    }
    void sendsFollowMuteWithoutE272()
    {
        QFETCH(bool, withChunk);
        QFETCH(bool, outputSafe);
        QFETCH(int, expected);
        start(2);
        QList<int> ids;
        for (int i = 0; i < 22; ++i)
            ids.append(768 + i);
        for (int i = 0; i < 4; ++i)
            ids.append(1280 + i);
        for (int chid : ids)
            preset(0xE272, chid, 0);
        manager->settingsObject()->setParameterSafe(1, outputSafe ? 1 : 0);
        const QByteArray data = edited(snapshotTemplate(2), "E272", QByteArray(4, '\0'), !withChunk);
        reader()->execParseRiffFile(write(data));
        QCOMPARE(reader()->sendFollowsChMuteSeen(), withChunk);
        for (int chid : ids) {
            QCOMPARE(bank(0xE272, chid), expected);
            QCOMPARE(module(chid)->param(0xE272), expected);
        }
    }

    // A version-6 image at console version 7 gets the dynamics-1 key-in defaults.
    void olderVersionGetsKeyInDefaults_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("otherSafe");
        QTest::addColumn<QList<int>>("expected"); // E112 & 0xFFFF, E113, E114, E115, E116
        QTest::newRow("version 6") << 6 << false << QList<int>{0xFFFF, 0, 1, 0, 27};
        QTest::newRow("version 7") << 7 << false << QList<int>{5, 1, 3, 4, 9};
        QTest::newRow("version 6, other parameters safe") << 6 << true << QList<int>{5, 1, 3, 4, 9};
    }
    void olderVersionGetsKeyInDefaults()
    {
        QFETCH(int, version);
        QFETCH(bool, otherSafe);
        QFETCH(QList<int>, expected);
        start(2);
        QCOMPARE(manager->paramSysVersion(), 7);
        QByteArray trigger;
        for (int i = 0; i < 48; ++i)
            trigger.append(char(5)).append('\0');
        QByteArray data = snapshotTemplate(2);
        data = edited(data, "F23B", le32(version));
        data = edited(data, "E112", trigger);
        data = edited(data, "E113", QByteArray(48, 1));
        data = edited(data, "E114", QByteArray(48, 3));
        data = edited(data, "E115", QByteArray(48, 4));
        data = edited(data, "E116", QByteArray(48, 9));
        // What the model holds before: the image's values, so a kept chunk shows as one.
        const int before[] = {5, 1, 3, 4, 9};
        for (int g = 0; g < 5; ++g) {
            for (int chid = 0; chid < 48; ++chid)
                preset(0xE112 + g, chid, before[g]);
        }
        manager->settingsObject()->setParameterSafe(11, otherSafe ? 1 : 0);
        reader()->execParseRiffFile(write(data));
        QCOMPARE(reader()->fileDataVersion(), version);
        const int groups[] = {0xE112, 0xE113, 0xE114, 0xE115, 0xE116};
        for (int g = 0; g < 5; ++g) {
            const int mask = g == 0 ? 0xFFFF : -1;
            for (int chid = 0; chid < 48; ++chid)
                QCOMPARE(bank(groups[g], chid) & mask, expected.at(g));
            for (int chid = 0; chid < 40; ++chid)
                QCOMPARE(module(chid)->param(groups[g]) & mask, expected.at(g));
        }
    }

    // Small images (model, version, the chunk under test) through the whole walk.
    void smallImages_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("chunks");
        QTest::addColumn<QList<int>>("presets"); // did, index, value
        QTest::addColumn<QList<int>>("expected"); // did, index, value
        const QByteArray snp("snp "), all("ALL ");
        QTest::newRow("link bits 0 and 1, channel 3 from bit 2")
            << snp << 7 << chunk("E270", bitsSet(9, {0, 1, 2})) << QList<int>{}
            << QList<int>{0xE270, 0, 1, 0xE270, 1, 0, 0xE270, 2, 1};
        QTest::newRow("bit 78 puts DCA 2 in DCA 3")
            << snp << 7 << chunk("E292", bitsSet(11, {78})) << QList<int>{0xE292, 1537, 0}
            << QList<int>{0xE292, 1537, 1};
        QTest::newRow("send to mix 5: its own send kept, main from byte 152")
            << snp << 7 << chunk("E1F4", words16(77, {{116, 333}, {152, 444}})) << QList<int>{0xE1F4, 772, 7}
            << QList<int>{0xE1F4, 772, 7, 0xE1F4, 1024, 444, 0xE1F4, 771, 1};
        QTest::newRow("send to FX 2: mixes from byte 100")
            << snp << 7 << chunk("E207", words16(72, {{100, 555}})) << QList<int>{}
            << QList<int>{0xE207, 768, 555, 0xE207, 257, 1};
        QTest::newRow("packed locks at outputs 200 and 201")
            << snp << 7 << chunk("E2D4", bitsSet(54, {200, 201})) << QList<int>{0xE2D4, 202, 1}
            << QList<int>{0xE2D4, 200, 1, 0xE2D4, 201, 1, 0xE2D4, 202, 0};
        QTest::newRow("version 0 gives the ducker defaults")
            << snp << 0 << QByteArray() << QList<int>{0xE1B0, 0, 7, 0xE1B3, 39, 7}
            << QList<int>{0xE1B0, 0, 2, 0xE1B1, 0, 4, 0xE1B2, 0, 9, 0xE1B3, 39, 29};
        QTest::newRow("all system data: DTrim 140") << all << 7 << chunk("E104", QByteArray(50, char(140)))
                                                    << QList<int>{} << QList<int>{0xE104, 0, 140, 0xE104, 257, 140};
        QTest::newRow("all system data: start level step 4")
            << all << 7 << chunk("F761", QByteArray(1, 4)) << QList<int>{} << QList<int>{0xF761, 0, -42};
        QTest::newRow("all system data: JB16 clock per slot")
            << all << 7 << chunk("F340", QByteArray("\x01\x02", 2)) << QList<int>{}
            << QList<int>{0xF340, 0, 1, 0xF340, 256, 2};
        QTest::newRow("all system data: packed A/B switches")
            << all << 7 << chunk("E2D7", bitsSet(6, {3, 43})) << QList<int>{0xE2D7, 4, 1}
            << QList<int>{0xE2D7, 3, 1, 0xE2D7, 43, 1, 0xE2D7, 4, 0};
    }
    void smallImages()
    {
        QFETCH(QByteArray, form);
        QFETCH(int, version);
        QFETCH(QByteArray, chunks);
        QFETCH(QList<int>, presets);
        QFETCH(QList<int>, expected);
        start(2);
        for (int k = 0; k < 12; ++k)
            manager->settingsObject()->setParameterSafe(k, 0);
        for (int i = 0; i + 2 < presets.size(); i += 3)
            preset(presets.at(i), presets.at(i + 1), presets.at(i + 2));
        QByteArray data = image(modelChunk(0) + chunk("F23B", le32(version)) + chunks, form.constData());
        if (form == "ALL ") {
            WvParseAllSysData all(manager, false, nullptr);
            all.execParseRiff(data);
        } else {
            reader()->execParseRiff(data);
        }
        for (int i = 0; i + 2 < expected.size(); i += 3)
            QCOMPARE(bank(expected.at(i), expected.at(i + 1)), expected.at(i + 2));
    }

    void fxParameterMemory_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("param");
        QTest::addColumn<quint32>("stored");
        QTest::newRow("V00E 191 bytes") << QByteArray("V00E") << floats(48, 0.25f).left(191) << 0
                                        << bitsOf(0.75f);
        QTest::newRow("V00E 192 bytes") << QByteArray("V00E") << floats(48, 0.25f) << 0 << bitsOf(0.25f);
        QTest::newRow("V015") << QByteArray("V015") << floats(48, 0.5f) << 7 << bitsOf(0.5f);
        QTest::newRow("NaN") << QByteArray("V010") << floats(48, std::nanf("")) << 2 << bitsOf(0.0f);
        QTest::newRow("above 1") << QByteArray("V011") << floats(48, 3.0f) << 3 << bitsOf(1.0f);
        QTest::newRow("V016 is no memory") << QByteArray("V016") << floats(48, 0.25f) << 0 << bitsOf(0.75f);
    }
    void fxParameterMemory()
    {
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, payload);
        QFETCH(int, param);
        QFETCH(quint32, stored);
        start(2);
        for (int n = 0; n < 8; ++n)
            g_didbank->setFxParamTable(n, floats(48, 0.75f));
        QByteArray data = image(modelChunk(0) + chunk(tag, payload));
        DebugLines log;
        reader()->execParseRiff(data);
        for (int unit = 0; unit < 4; ++unit) {
            for (int type = 0; type < 12; ++type)
                QCOMPARE(g_didbank->fxParam(unit, type, param), stored);
        }
        // "V" chunks reach the decoder as group 0, which only logs them.
        QCOMPARE(log.count(QStringLiteral("makeDidParameter did 0 未実装")), 1);
    }

    // A last chunk that claims more than is left applies what is there.
    void lastChunkCutShort()
    {
        start(2);
        for (int chid = 0; chid < 12; ++chid)
            preset(0xE104, chid, 99);
        QByteArray payload;
        for (int i = 0; i < 10; ++i)
            payload.append(char(i + 1));
        QByteArray data = image(modelChunk(0) + chunk("E104", payload));
        data[RiffLayout::kHeaderSize + 10 + 4] = char(100); // the length field: 100, 10 left
        reader()->execParseRiff(data);
        for (int chid = 0; chid < 10; ++chid)
            QCOMPARE(module(chid)->param(0xE104), chid + 1);
        QCOMPARE(module(10)->param(0xE104), 99);
    }

    // "MDLN" with fewer than 20 bytes of data holds no model code; the walk goes on by the pad rule.
    void shortModelChunk()
    {
        start(3);
        preset(0xE104, 0, 99);
        QByteArray data = image(chunk("MDLN", QByteArray(1, '\0')));
        DebugLines log;
        reader()->execParseRiff(data);
        QCOMPARE(log.count("m_dataXa"), 0);
        data = image(chunk("MDLN", QByteArray(1, '\0')) + chunk("E104", QByteArray(1, char(7))));
        reader()->execParseRiff(data);
        QCOMPARE(module(0)->param(0xE104), 7);
        // Without "MDLN" the walk starts at offset 10.
        data = image(chunk("E104", QByteArray(1, char(8))));
        reader()->execParseRiff(data);
        QCOMPARE(module(0)->param(0xE104), 8);
    }

    void fileErrors()
    {
        start(2);
        DebugLines log;
        reader()->execParseRiffFile(dir.filePath("missing.snp7"));
        QCOMPARE(log.count("ERROR file not exist"), 1);
        QVERIFY(QDir(dir.path()).mkpath("folder.snp7"));
        reader()->execParseRiffFile(dir.filePath("folder.snp7"));
        QByteArray big = image(modelChunk(0));
        big.append(QByteArray((1 << 20), '\0'));
        reader()->execParseRiffFile(write(big, "big.snp7"));
        QCOMPARE(log.count("ERROR file not open"), 2);
        QCOMPARE(log.count("m_dataXa"), 0);
    }

    // The refresh redraws the 85 modules that have screens; the FX sends are not among them.
    void refreshRedrawsTheModules()
    {
        start(2);
        manager->settingsObject()->setParameterSafe(1, 1); // no send-follows default either
        QMap<int, int> emitted;
        QList<QMetaObject::Connection> connections;
        const int firsts[] = {0, 256, 512, 768, 1024, 1280, 1536, 1792};
        const int counts[] = {40, 2, 4, 22, 1, 4, 8, 8};
        for (int r = 0; r < 8; ++r) {
            for (int chid = firsts[r]; chid < firsts[r] + counts[r]; ++chid) {
                WvModule* m = module(chid);
                if (firsts[r] == 1280 && (!m || m->chid() != chid))
                    continue; // no FX-send module: nothing to redraw either
                QVERIFY(m && m->chid() == chid);
                connections.append(connect(m, &WvModule::moduleChanged, this, [&emitted, chid] { ++emitted[chid]; }));
            }
        }
        QSignalSpy refreshed(manager, &WvDataManager::muteModuleUpdateChanged);
        QByteArray data = image(modelChunk(0) + chunk("F23B", le32(7)));
        reader()->execParseRiff(data);
        for (const auto& c : connections)
            disconnect(c);
        QCOMPARE(emitted.size(), 85);
        for (int chid = 1280; chid < 1284; ++chid)
            QVERIFY(!emitted.contains(chid));
        QCOMPARE(refreshed.size(), 1);
        QVERIFY(!manager->recalling());
        QVERIFY(!reader()->onAirTally());
    }

    // While an offline model change loads its start-up data the refresh is its business.
    void startUpLoadSkipsTheRefresh()
    {
        start(2);
        QSignalSpy refreshed(manager, &WvDataManager::muteModuleUpdateChanged);
        QSignalSpy recalling(manager, &WvDataManager::recallingChanged);
        KvParseRiff::setLoadingStartupData(true);
        QByteArray data = image(modelChunk(0) + chunk("E104", QByteArray(1, char(4))));
        reader()->execParseRiff(data);
        KvParseRiff::setLoadingStartupData(false);
        QCOMPARE(refreshed.size(), 0);
        QCOMPARE(recalling.size(), 2);
        QVERIFY(!manager->recalling());
        QCOMPARE(module(0)->param(0xE104), 4);
    }

    // Offline: the simulator hears of the parse before it and is brought up to date after it.
    void offlineRecallOrder()
    {
        start(2);
        QByteArray data = edited(snapshotTemplate(2), "E104", QByteArray(50, char(6)));
        const QString undo = manager->settingsObject()->snapshotFilePath(-1);
        QDir().mkpath(QFileInfo(undo).absolutePath());
        QFile f(undo);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        f.close();

        QStringList events;
        WvNetApplication* app = &manager->application();
        auto sent = connect(app, &WvNetApplication::sendToMB0, this, [&events](const QByteArray& m) {
            if (m.size() >= 5 && quint8(m[0]) == 0x32)
                events.append(QStringLiteral("W ") + QString::fromLatin1(m.mid(1, 2).toHex()) + ' '
                              + QString::fromLatin1(m.mid(5).toHex()));
        });
        auto closed = connect(manager->settingsObject(), &WvSettings::sig_completeCloseProcessing, this,
                              [&events] { events.append(QStringLiteral("close")); });
        auto recalling = connect(manager, &WvDataManager::recallingChanged, this, [&events, this] {
            events.append(manager->recalling() ? QStringLiteral("recalling") : QStringLiteral("recalled"));
        });
        // The undo road: the redo-buffer store has completed, the undo buffer is loaded.
        manager->settingsObject()->setProcType(3);
        manager->settingsObject()->recallUndoSnapshotPrivate(0);
        disconnect(sent);
        disconnect(closed);
        disconnect(recalling);

        QCOMPARE(module(5)->param(0xE104), 6);
        const QStringList expectedOrder = {"W af0a 01", "recalling", "recalled", "W af05 00000000", "close",
                                           "W af0a 00"};
        int at = -1;
        for (const QString& e : expectedOrder) {
            const int next = events.indexOf(e, at + 1);
            QVERIFY2(next > at, qPrintable(e + " out of order in " + events.join(" | ")));
            at = next;
        }
        // A recall keeps the screen alive during the walk, so answers of the simulator
        // are handled inside it; the reader itself closes the processing display once.
        QCOMPARE(events.mid(events.indexOf(QStringLiteral("recalled"))).count("close"), 1);
        // The talkback goes off after the simulator has been told the parse is over.
        QVERIFY(events.lastIndexOf(QStringLiteral("W e301 00")) > at);
        QVERIFY(!manager->recalling());
        QTRY_COMPARE(manager->settingsObject()->procType(), 0); // the recall completes
    }

    // A console reply arriving while a walk processes events is parsed after the running parse.
    void replyDuringWalkIsQueued()
    {
        start(2);
        manager->settingsObject()->setProcType(1);
        QByteArray first = edited(snapshotTemplate(2), "E104", QByteArray(50, char(11)));
        QByteArray second = edited(snapshotTemplate(2), "E104", QByteArray(50, char(22)));
        QStringList events;
        auto recalling = connect(manager, &WvDataManager::recallingChanged, this, [&events, this] {
            events.append(manager->recalling() ? QStringLiteral("start") : QStringLiteral("end"));
        });
        bool injected = false;
        QTimer::singleShot(0, this, [&] {
            injected = reader()->parsing();
            events.append(QStringLiteral("reply"));
            manager->appRiffDecode(&second);
            events.append(QStringLiteral("queued"));
        });
        reader()->execParseRiffFile(write(first));
        manager->settingsObject()->setProcType(0);
        disconnect(recalling);
        QVERIFY(injected);
        // A nested parse would end "recalling" inside the first one: start end only.
        QCOMPARE(events.join(' '), QStringLiteral("start reply queued end start end"));
        QCOMPARE(module(3)->param(0xE104), 22);
        QVERIFY(!reader()->parsing());
    }
};

QTEST_GUILESS_MAIN(TstRiffParse)
#include "tst_riffparse.moc"
