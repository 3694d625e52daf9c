// Snapshot and all-system-data images built from the templates and the bank.
#include "did/firmwareparams.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "simfixture.h"
#include "sysdata/rifflayout.h"

#include <QFile>
#include <algorithm>
#include <iterator>
#include <optional>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace {

struct Chunk
{
    QByteArray tag;
    int offset;
    int length;
};

QList<Chunk> chunksOf(const QByteArray& image)
{
    QList<Chunk> out;
    int pos = RiffLayout::kHeaderSize;
    RiffLayout::Chunk c;
    while (RiffLayout::chunkAt(image, pos, c)) {
        out.append({c.tag, pos, c.length});
        pos = RiffLayout::nextChunk(pos, c.length);
    }
    return out;
}

// A copy: callers pass the temporary list of chunksOf().
std::optional<Chunk> find(const QList<Chunk>& chunks, const char* tag)
{
    for (const Chunk& c : chunks) {
        if (c.tag == tag)
            return c;
    }
    return std::nullopt;
}

QByteArray readResource(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 le32(const QByteArray& b, int pos)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | quint8(b[pos + i]);
    return v;
}

// Collects warning and critical lines while alive.
class ErrorLines
{
public:
    ErrorLines() { s_previous = qInstallMessageHandler(&ErrorLines::handler), s_active = this; }
    ~ErrorLines()
    {
        qInstallMessageHandler(s_previous);
        s_active = nullptr;
    }
    int count(const QString& text, QtMsgType type) const
    {
        int n = 0;
        for (const auto& l : lines)
            n += (l.first == type && l.second.contains(text)) ? 1 : 0;
        return n;
    }
    QList<QPair<QtMsgType, QString>> lines;

private:
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (s_active && type != QtDebugMsg)
            s_active->lines.append({type, message});
    }
    static inline ErrorLines* s_active = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

QByteArray chunk(const char* tag, const QByteArray& payload)
{
    const int n = int(payload.size());
    QByteArray c = QByteArray(tag, 4) + char(n & 0xFF) + char(n >> 8) + payload;
    if (n & 1)
        c += '\0';
    return c;
}

QByteArray riff(const QByteArray& body)
{
    const int n = int(body.size()) + 4;
    return QByteArray("RIFF") + char(n & 0xFF) + char(n >> 8) + QByteArray("snp ") + body;
}

} // namespace

class TestSimRiff : public QObject, private SimFixture
{
    Q_OBJECT

    // One chunk's payload in a snapshot image of the running model (empty when absent).
    QByteArray snapshotPayload(int model, const char* tag)
    {
        QByteArray image;
        sim->makeSnapshotRiff(model, image);
        const QList<Chunk> list = chunksOf(image);
        const std::optional<Chunk> c = find(list, tag);
        return c ? image.mid(c->offset + 6, c->length) : QByteArray();
    }

private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // ---- the built-in templates ----

    void templatesHaveTheirLayout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("chunks");
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("16 snapshot") << ZHardSim::snapshotTemplatePath(2) << 399
                                     << hex("52494646 7A7D 736E7020 4D444C4E 0400 00000000");
        QTest::newRow("24 snapshot") << ZHardSim::snapshotTemplatePath(3) << 399
                                     << hex("52494646 7A7D 736E7020 4D444C4E 0400 01000000");
        QTest::newRow("16 all system data") << ZHardSim::allSysDataTemplatePath(2) << 602
                                            << hex("52494646 5090 414C4C20 4D444C4E 0400 00000000");
        QTest::newRow("24 all system data") << ZHardSim::allSysDataTemplatePath(3) << 602
                                            << hex("52494646 5090 414C4C20 4D444C4E 0400 01000000");
    }
    void templatesHaveTheirLayout()
    {
        QFETCH(QString, path);
        QFETCH(int, chunks);
        QFETCH(QByteArray, head);
        const QByteArray image = readResource(path);
        QCOMPARE(image.left(20), head);
        QCOMPARE(image.size(), (chunks == 399 ? 32132 : 36954));
        const QList<Chunk> list = chunksOf(image);
        QCOMPARE(list.size(), chunks);
        QCOMPARE(list.last().offset + 6 + list.last().length + (list.last().length & 1), int(image.size()));
        const std::optional<Chunk> version = find(list, "F23B");
        QVERIFY(version);
        QCOMPARE(le32(image, version->offset + 6), 7u);
        QVERIFY(!find(list, "F217"));
        if (chunks == 399) {
            QVERIFY(!find(list, "E2D0"));
            QVERIFY(!find(list, "E2D1"));
        }
        QVERIFY(find(list, "E2F5"));
        QVERIFY(find(list, "E2F6"));
    }

    void allSystemDataOffsets_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        const struct
        {
            const char* tag;
            int offset;
            int length;
        } rows[] = {{"MDLN", 10, 4},     {"F23B", 20, 4},      {"E100", 30, 24},    {"E101", 60, 3},
                    {"E103", 70, 10},    {"E104", 86, 50},     {"E112", 452, 96},   {"E2F0", 18426, 837},
                    {"E05E", 35348, 8},  {"V009", 35362, 1},   {"V00E", 35370, 192}, {"V015", 36756, 192}};
        for (const auto& r : rows)
            QTest::newRow(r.tag) << QByteArray(r.tag) << r.offset << r.length;
    }
    void allSystemDataOffsets()
    {
        QFETCH(QByteArray, tag);
        QFETCH(int, offset);
        QFETCH(int, length);
        const QList<Chunk> list = chunksOf(readResource(ZHardSim::allSysDataTemplatePath(2)));
        const std::optional<Chunk> c = find(list, tag.constData());
        QVERIFY(c);
        QCOMPARE(c->offset, offset);
        QCOMPARE(c->length, length);
    }

    void tagSequencesAgree()
    {
        auto tags = [](const QString& path) {
            QList<QByteArray> out;
            for (const Chunk& c : chunksOf(readResource(path)))
                out.append(c.tag + QByteArray::number(c.length));
            return out;
        };
        const QList<QByteArray> asd16 = tags(ZHardSim::allSysDataTemplatePath(2));
        QCOMPARE(tags(ZHardSim::allSysDataTemplatePath(3)), asd16);
        const QList<QByteArray> snp16 = tags(ZHardSim::snapshotTemplatePath(2));
        QCOMPARE(tags(ZHardSim::snapshotTemplatePath(3)), snp16);
        // The snapshot's chunks are an ordered subset of the all-system-data chunks.
        int at = 0;
        for (const QByteArray& t : snp16) {
            while (at < asd16.size() && asd16[at] != t)
                ++at;
            QVERIFY2(at < asd16.size(), t.constData());
            ++at;
        }
        QCOMPARE(snp16.last().left(4), QByteArray("E05E"));
    }

    // ---- images of the running model ----

    void imagesKeepTheTemplateLayout_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("16 snapshot") << 2 << true;
        QTest::newRow("24 snapshot") << 3 << true;
        QTest::newRow("16 all system data") << 2 << false;
        QTest::newRow("24 all system data") << 3 << false;
    }
    void imagesKeepTheTemplateLayout()
    {
        QFETCH(int, screens);
        QFETCH(bool, snapshot);
        bank->setNScreens(screens);
        const int model = screens == 3 ? 1 : 0;
        QByteArray image;
        if (snapshot)
            sim->makeSnapshotRiff(model, image);
        else
            sim->makeAllSysDataRiff(model, image);
        const QByteArray tmpl = readResource(snapshot ? ZHardSim::snapshotTemplatePath(screens)
                                                      : ZHardSim::allSysDataTemplatePath(screens));
        QCOMPARE(image.size(), tmpl.size());
        QCOMPARE(image.left(10), tmpl.left(10));
        const QList<Chunk> got = chunksOf(image);
        const QList<Chunk> want = chunksOf(tmpl);
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].tag, want[i].tag);
            QCOMPARE(got[i].length, want[i].length);
            // Pad bytes stay zero.
            if (got[i].length & 1)
                QCOMPARE(image[got[i].offset + 6 + got[i].length], '\0');
        }
        QCOMPARE(le32(image, find(got, "MDLN")->offset + 6), quint32(model));
        const std::optional<Chunk> layer = find(got, "F104");
        QVERIFY(layer);
        QCOMPARE(image.mid(layer->offset + 6, 9), hex("000102000000000102"));
    }

    void fxMemoryGoesToTheVChunks()
    {
        QByteArray words;
        for (int k = 0; k < 48; ++k) {
            const float f = float(k) / 100.0f;
            quint32 raw;
            std::memcpy(&raw, &f, 4);
            for (int i = 0; i < 4; ++i)
                words += char(raw >> (8 * i));
        }
        bank->setFxParamTable(0, words);
        QByteArray image;
        sim->makeAllSysDataRiff(0, image);
        const std::optional<Chunk> v = find(chunksOf(image), "V00E");
        QVERIFY(v);
        const float want = 29.0f / 100.0f;
        quint32 raw;
        std::memcpy(&raw, &want, 4);
        QCOMPARE(le32(image, v->offset + 6 + 4 * (2 * 12 + 5)), raw);
        QCOMPARE(le32(image, v->offset + 6 + 4 * (2 * 12 + 5)), bank->fxParam(2, 5, 0));
    }

    void sixteenFaderInputsAboveSixteen_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("gain");
        QTest::addColumn<bool>("bits");
        QTest::newRow("16-fader") << 2 << 12 << false;
        QTest::newRow("24-fader") << 3 << 40 << true;
    }
    void sixteenFaderInputsAboveSixteen()
    {
        QFETCH(int, screens);
        QFETCH(int, gain);
        QFETCH(bool, bits);
        bank->setNScreens(screens);
        QVERIFY(bank->setValue(0xE100, 19, 40));
        QVERIFY(bank->setValue(0xE101, 19, 1));
        QVERIFY(bank->setValue(0xE108, 19, 1));
        QVERIFY(bank->setValue(0xE100, 3, 30));
        QVERIFY(bank->setValue(0xE101, 3, 1));
        QByteArray image;
        sim->makeSnapshotRiff(screens == 3 ? 1 : 0, image);
        const QList<Chunk> list = chunksOf(image);
        const int gains = find(list, "E100")->offset + 6;
        QCOMPARE(int(quint8(image[gains + 19])), gain);
        QCOMPARE(int(quint8(image[gains + 3])), 30);
        const int phantom = find(list, "E101")->offset + 6;
        const int pad = find(list, "E108")->offset + 6;
        QCOMPARE(bool(quint8(image[phantom + 2]) & 0x08), bits); // index 19: byte 2, bit 3
        QCOMPARE(bool(quint8(image[pad + 2]) & 0x08), bits);
        QVERIFY(quint8(image[phantom]) & 0x08); // index 3 kept on both models
    }

    void xrwtLevelsAsSteps_data()
    {
        QTest::addColumn<int>("dB");
        QTest::addColumn<int>("step");
        QTest::newRow("-128") << -128 << 0;
        QTest::newRow("-72") << -72 << 9;
        QTest::newRow("-24") << -24 << 1;
        QTest::newRow("-50 kept") << -50 << -50;
    }
    void xrwtLevelsAsSteps()
    {
        QFETCH(int, dB);
        QFETCH(int, step);
        QVERIFY(bank->setValue(0xF761, 0, dB));
        QByteArray image;
        sim->makeAllSysDataRiff(0, image);
        const std::optional<Chunk> c = find(chunksOf(image), "F761");
        QVERIFY(c);
        QCOMPARE(int(qint8(image[c->offset + 6])), step);
    }

    // Each index's value lands at its place in the descriptor's index order.
    void valuesInDescriptorOrder_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("E104 bytes") << 0xE104;
        QTest::newRow("E112 16-bit") << 0xE112;
        QTest::newRow("E1C0 32-bit") << 0xE1C0;
        QTest::newRow("E2D3 router") << 0xE2D3;
    }
    void valuesInDescriptorOrder()
    {
        QFETCH(int, group);
        const FirmwareParam* row = KvDidBank::parameterRow(quint16(group));
        const ParamDescriptor* desc = KvDidBank::parameterDescriptor(quint16(group));
        QVERIFY(row && desc);
        QList<int> indexes;
        for (const ParamRange* r = desc->ranges; r->first != -1; ++r)
            for (int i = r->first; i <= r->last; ++i)
                indexes.append(i);
        for (int k = 0; k < indexes.size(); ++k)
            QVERIFY(bank->setValue(quint16(group), quint16(indexes[k]), (k * 7 + 3) % 100));
        QByteArray image;
        sim->makeSnapshotRiff(1, image);
        const std::optional<Chunk> c = find(chunksOf(image), QByteArray::number(group, 16).toUpper().constData());
        QVERIFY(c);
        const int width = c->length / row->count;
        for (int k = 0; k < row->count; ++k) {
            int v = 0;
            for (int b = width - 1; b >= 0; --b)
                v = v << 8 | quint8(image[c->offset + 6 + k * width + b]);
            QCOMPARE(v, (k * 7 + 3) % 100);
        }
    }

    // Every chunk whose count is its descriptor's index count, filled with values distinct
    // per index: each value comes out at its descriptor-order place, each flag at its bit.
    void wholeImageInDescriptorOrder()
    {
        bank->setNScreens(3);
        // Groups with rules of their own, or sharing bank places with another group (the FX
        // sends of FX returns are the FX-to-FX sends).
        // and the chunks kept as the template has them.
        static const char* const kOwnRules[] = {"E270", "E2D0", "E2D1", "E343", "F761", "F762", "F77C", "E05E",
                                                "F281", "E10C", "E10D", "E2D2", "E2D5", "E2D8", "E2D9", "E2E4",
                                                "F005", "F006", "F007", "F008", "F009", "F23B", "F754"};
        struct Plan
        {
            QByteArray tag;
            QList<int> indexes;
            bool flags;
            int valueCount; // the chunk's value count
        };
        QList<Plan> plans;
        const QByteArray tmpl = readResource(ZHardSim::allSysDataTemplatePath(3));
        for (const Chunk& c : chunksOf(tmpl)) {
            const quint16 group = RiffLayout::tagGroup(c.tag);
            const FirmwareParam* row = group ? KvDidBank::parameterRow(group) : nullptr;
            const ParamDescriptor* desc = group ? KvDidBank::parameterDescriptor(group) : nullptr;
            // Chunks the reader lays out in its own order (pairs, left-out ranges) are written
            // in that order from the payload's start: their reader layout replaces the descriptor.
            bool readerOrder = false;
            for (int i = 0; desc && i < kImageLayoutCount; ++i) {
                if (kImageLayouts[i].did == quint32(group) << 16) {
                    desc = &kImageLayouts[i];
                    readerOrder = true;
                }
            }
            if (!row || !desc || row->type > kPT_Long || c.tag.startsWith("F1")
                || WvDid::fxReturnSendDid(group, 512) != group
                || std::any_of(std::begin(kOwnRules), std::end(kOwnRules), [&c](const char* t) { return c.tag == t; }))
                continue;
            Plan plan{c.tag, {}, row->type == kPT_Bool, row->count};
            for (const ParamRange* r = desc->ranges; r->first != -1; ++r)
                for (int i = r->first; i <= r->last; ++i)
                    plan.indexes.append(i);
            qint32 v = 0;
            const bool registered = std::all_of(plan.indexes.cbegin(), plan.indexes.cend(),
                                                [&](int i) { return bank->value(A(group, i), v); });
            if ((plan.indexes.size() == row->count || (readerOrder && plan.indexes.size() < row->count))
                && registered)
                plans.append(plan);
        }
        QVERIFY(plans.size() > 300);
        auto want = [](int chunk, int k, bool flags) { return flags ? int((k + chunk) % 3 == 0) : (k * 7 + chunk) % 97; };
        for (int n = 0; n < plans.size(); ++n) {
            const quint16 group = RiffLayout::tagGroup(plans[n].tag);
            for (int k = 0; k < plans[n].indexes.size(); ++k)
                QVERIFY(bank->setValue(group, quint16(plans[n].indexes[k]), want(n, k, plans[n].flags)));
        }
        QByteArray image;
        sim->makeAllSysDataRiff(1, image);
        const QList<Chunk> list = chunksOf(image);
        for (int n = 0; n < plans.size(); ++n) {
            const std::optional<Chunk> c = find(list, plans[n].tag.constData());
            QVERIFY(c);
            const int count = int(plans[n].indexes.size());
            const int width = plans[n].flags ? 0 : c->length / plans[n].valueCount;
            for (int k = 0; k < count; ++k) {
                int got = 0;
                if (plans[n].flags) {
                    got = (quint8(image[c->offset + 6 + k / 8]) >> (k % 8)) & 1;
                } else {
                    for (int b = width - 1; b >= 0; --b)
                        got = got << 8 | quint8(image[c->offset + 6 + k * width + b]);
                }
                QVERIFY2(got == want(n, k, plans[n].flags),
                         qPrintable(QStringLiteral("%1 position %2: %3").arg(QString::fromLatin1(plans[n].tag)).arg(k).arg(got)));
            }
        }
    }

    void flagsPackedLowBitFirst()
    {
        // Phase: channels 0-47, then mixes from 768; position 48 is index 768.
        QVERIFY(bank->setValue(0xE103, 768, 1));
        QVERIFY(bank->setValue(0xE103, 1, 1));
        QVERIFY(bank->setValue(0xE103, 3843, 1));
        QCOMPARE(snapshotPayload(0, "E103"), hex("0200000000000100 0008"));
    }

    void linkedPartnersCopiedFirst()
    {
        QVERIFY(bank->setValue(0xE270, 4, 1)); // channels 5 and 6 linked
        QVERIFY(bank->setValue(0xE105, 4, 60));
        QVERIFY(bank->setValue(0xE105, 5, 11));
        const QByteArray payload = snapshotPayload(0, "E105");
        QCOMPARE(payload.size(), 48);
        QCOMPARE(int(quint8(payload[5])), 60);
    }

    void textsAndLayerBlocks()
    {
        QVERIFY(bank->setBytes(A(0xF230, 0), QByteArray("Opening act").leftJustified(32, '\0')));
        QVERIFY(bank->setBytes(A(0xF105, 0), QByteArray("Drums")));
        QVERIFY(bank->setBytes(A(0xF105, 6), QByteArray("Band")));
        QByteArray assign(48, '\x01');
        QVERIFY(bank->setBytes(A(0xF100, 1), assign));
        QByteArray image;
        sim->makeSnapshotRiff(0, image);
        const QList<Chunk> list = chunksOf(image);
        const std::optional<Chunk> comment = find(list, "F230");
        QVERIFY(comment);
        QCOMPARE(image.mid(comment->offset + 6, 12), QByteArray("Opening act", 12));
        const std::optional<Chunk> names = find(list, "F105");
        QVERIFY(names);
        QCOMPARE(image.mid(names->offset + 6, 5), QByteArray("Drums"));
        const QByteArray stored = *bank->bytesValue(A(0xF105, 0));
        QCOMPARE(stored.size(), 17);
        QCOMPARE(image.mid(names->offset + 6 + 6 * 17, 4), QByteArray("Band"));
        // Layer 2 (F10A) on the 16-fader model: channel ids from byte 32 on are 0xFF.
        const std::optional<Chunk> layer2 = find(list, "F10A");
        QVERIFY(layer2);
        QCOMPARE(image.mid(layer2->offset + 6, 32), QByteArray(32, '\x01'));
        QCOMPARE(image.mid(layer2->offset + 6 + 32, 16), QByteArray(16, '\xFF'));
    }

    // Faders go in the console's module order: MAIN R has no place, DCA 1 follows MAIN.
    void faderLevelsInModuleOrder()
    {
        QVERIFY(bank->setValue(0xE1D1, 47, 100));
        QVERIFY(bank->setValue(0xE1D1, 256, 200));
        QVERIFY(bank->setValue(0xE1D1, 1024, 500));
        QVERIFY(bank->setValue(0xE1D1, 1025, 999));
        QVERIFY(bank->setValue(0xE1D1, 1536, 700));
        QVERIFY(bank->setValue(0xE1D1, 1543, 800));
        const QByteArray p = snapshotPayload(0, "E1D1");
        QCOMPARE(p.size(), 238);
        auto word = [&p](int k) { return int(quint8(p[2 * k]) | quint8(p[2 * k + 1]) << 8); };
        QCOMPARE(word(47), 100);
        QCOMPARE(word(48), 200);
        QCOMPARE(word(76), 500);
        QCOMPARE(word(77), 700);
        QCOMPARE(word(84), 800);
        // The values past the 85 modules are zero.
        QCOMPARE(p.mid(170), QByteArray(68, '\0'));
    }

    // Texts and per-unit values that have no descriptor are written by their image layout.
    void chunksWithoutDescriptor_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("channel name 48") << QByteArray("E2F0") << 47 << 47 << 9 << QByteArray("Vox 48");
        QTest::newRow("main name") << QByteArray("E2F0") << 1024 << 76 << 9 << QByteArray("Main");
        QTest::newRow("DCA 1 name") << QByteArray("E2F0") << 1536 << 77 << 9 << QByteArray("Drums");
        QTest::newRow("mute group 8 name") << QByteArray("E2F0") << 1799 << 92 << 9 << QByteArray("Band");
        QTest::newRow("last input port") << QByteArray("E2F5") << 446 << 446 << 9 << QByteArray("In 447");
        QTest::newRow("last output port") << QByteArray("E2F6") << 402 << 402 << 9 << QByteArray("Out 403");
        QTest::newRow("extension key name") << QByteArray("F2C3") << 63 << 63 << 9 << QByteArray("E64");
        QTest::newRow("user key name") << QByteArray("F2C4") << 17 << 17 << 9 << QByteArray("Key 12");
        QTest::newRow("machine name") << QByteArray("F218") << 0 << 0 << 16 << QByteArray("Stage left");
    }
    void chunksWithoutDescriptor()
    {
        QFETCH(QByteArray, tag);
        QFETCH(int, index);
        QFETCH(int, field);
        QFETCH(int, width);
        QFETCH(QByteArray, value);
        const quint16 group = quint16(tag.toUInt(nullptr, 16));
        QVERIFY(!KvDidBank::parameterDescriptor(group));
        QVERIFY(bank->setBytes(A(group, index), value));
        ErrorLines log;
        QByteArray image;
        sim->makeAllSysDataRiff(0, image);
        const std::optional<Chunk> c = find(chunksOf(image), tag.constData());
        QVERIFY(c);
        QCOMPARE(image.mid(c->offset + 6 + field * width, width), value.leftJustified(width, '\0'));
        QCOMPARE(log.count(QStringLiteral("tag: ") + QString::fromLatin1(tag), QtWarningMsg), 0);
    }

    // The legacy router chunks of all system data carry the current router, outputs 0-402.
    void legacyRouterChunks_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("source5");
        QTest::newRow("16-fader") << 2 << 0;
        QTest::newRow("24-fader") << 3 << 20;
    }
    void legacyRouterChunks()
    {
        QFETCH(int, screens);
        QFETCH(int, source5);
        bank->setNScreens(screens);
        QVERIFY(bank->setValue(0xE2D3, 5, 20));
        QVERIFY(bank->setValue(0xE2D3, 402, 300));
        QVERIFY(bank->setValue(0xE2D3, 403, 301));
        QVERIFY(bank->setValue(0xE2D4, 402, 1));
        ErrorLines log;
        QByteArray image;
        sim->makeAllSysDataRiff(screens == 3 ? 1 : 0, image);
        const QList<Chunk> list = chunksOf(image);
        const std::optional<Chunk> router = find(list, "E2D0");
        const std::optional<Chunk> lock = find(list, "E2D1");
        QVERIFY(router && lock);
        QCOMPARE(router->length, 806);
        const int p = router->offset + 6;
        QCOMPARE(int(quint8(image[p + 10]) | quint8(image[p + 11]) << 8), source5);
        QCOMPARE(int(quint8(image[p + 804]) | quint8(image[p + 805]) << 8), 300);
        QCOMPARE(lock->length, 51);
        QCOMPARE(quint8(image[lock->offset + 6 + 50]), quint8(0x04)); // output 402: byte 50, bit 2
        QCOMPARE(log.count(QStringLiteral("NO DID/x1b[m e2d"), QtWarningMsg), 0);
    }

    void fxUnitValuesByUnit()
    {
        QVERIFY(!KvDidBank::parameterDescriptor(0xE2C3));
        QVERIFY(bank->setValue(0xE2C3, 2, 0x12345678));
        QVERIFY(bank->setValue(0xE2C3, 3, 7));
        QCOMPARE(snapshotPayload(1, "E2C3"), hex("00000000 00000000 78563412 07000000"));
    }

    // ---- bad input ----

    void missingTemplateLeavesTheOutput()
    {
        ErrorLines log;
        QByteArray image("given");
        sim->makeRIFF(0, image, QStringLiteral(":/no/such/template.bin"));
        QCOMPARE(image, QByteArray("given"));
        QCOMPARE(log.count(QStringLiteral("ERROR Fail to config file open ------------------"), QtCriticalMsg), 1);
    }

    void foreignChunksKeepTheirBytes()
    {
        QTemporaryDir dir;
        const QByteArray foreign = chunk("ZZZZ", "abc");
        const QByteArray unknownGroup = chunk("E0FF", "\x11\x22");
        const QByteArray shortGains = chunk("E100", "\x55\x55\x55\x55\x55");
        const QByteArray body = chunk("MDLN", hex("09000000")) + foreign + unknownGroup + shortGains
            + chunk("E104", QByteArray(50, '\x7F'));
        const QByteArray tmpl = riff(body);
        const QString path = dir.filePath("t.snp7");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tmpl);
        f.close();
        QVERIFY(bank->setValue(0xE104, 0, 33));
        QVERIFY(bank->setValue(0xE100, 0, 20));
        ErrorLines log;
        QByteArray image;
        sim->makeRIFF(1, image, path);
        QCOMPARE(image.size(), tmpl.size());
        const QList<Chunk> list = chunksOf(image);
        QCOMPARE(list.size(), 5);
        QCOMPARE(image.mid(list[1].offset, 10), foreign);
        QCOMPARE(image.mid(list[2].offset, 8), unknownGroup);
        QCOMPARE(log.count(QStringLiteral("tag: ZZZZ ERROR -------------------------------------------"),
                           QtWarningMsg), 1);
        QCOMPARE(log.count(QStringLiteral("tag: E0FF ERROR"), QtWarningMsg), 1);
        // The short chunk is logged and zeroed inside its own length; the next one is still written.
        QVERIFY(log.count(QStringLiteral("e100"), QtWarningMsg) >= 1);
        QCOMPARE(image.mid(list[3].offset, 6), shortGains.left(6));
        QCOMPARE(list[4].tag, QByteArray("E104"));
        QCOMPARE(int(quint8(image[list[4].offset + 6])), 33);
        QCOMPARE(le32(image, list[0].offset + 6), 1u);
    }

    void shortAndCutImages_data()
    {
        QTest::addColumn<QByteArray>("tmpl");
        QTest::newRow("10 bytes") << QByteArray("RIFF\x04\x00snp ", 10);
        QTest::newRow("header cut") << riff(QByteArray("MDLN\x04", 5));
        QTest::newRow("payload past the end") << riff(QByteArray("MDLN\x40\x00\x01\x02", 8));
    }
    void shortAndCutImages()
    {
        QFETCH(QByteArray, tmpl);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.bin");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tmpl);
        f.close();
        QByteArray image;
        sim->makeRIFF(1, image, path);
        QCOMPARE(image, tmpl);
    }

    void getValueByStore()
    {
        QByteArray v;
        sim->getValue(v, A(0xE05E, 7));
        QCOMPARE(v, QByteArray(1, '\0'));
        QVERIFY(bank->setValue(0xE1D1, 2, 0x1234));
        sim->getValue(v, A(0xE1D1, 2));
        QCOMPARE(v.size(), bank->has2(A(0xE1D1, 2)) ? 2 : 4);
        QCOMPARE(int(quint8(v[0]) | quint8(v[1]) << 8), 0x1234);
        ErrorLines log;
        sim->getValue(v, A(0x1234, 0));
        QVERIFY(v.isEmpty());
        QCOMPARE(log.count(QStringLiteral("/x1b[41mERROR NO DID/x1b[m 12340000"), QtWarningMsg), 1);
    }
};

QTEST_MAIN(TestSimRiff)
#include "tst_simriff.moc"
