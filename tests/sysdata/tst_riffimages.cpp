// Whole snapshot images through the reader: every chunk's length against what its
// decoder reads, the round trip from the bank through the simulator's image maker
// back into the bank and the modules, and damaged images.
#include <QDir>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/processobjects.h"
#include "data/wvdatamanager.h"
#include "debuglines.h"
#include "did/kvdidbank.h"
#include "library/wvsettings.h"
#include "model/wvmodule.h"
#include "settings/wvtalkbacksetting.h"
#include "offlinemodel.h"
#include "riffimages.h"
#include "sim/zhardsim.h"
#include "sysdata/kvparseriff.h"
#include "sysdata/riffdispatch.h"
#include "sysdata/wvparseallsysdata.h"

using namespace RiffImages;
using RiffDispatch::Decoder;

namespace {

struct RangeSpec
{
    int base;
    int count;
    int pairCount;
};
constexpr RangeSpec kRanges[8] = {{0, 48, 47},   {256, 2, 2},  {512, 4, 4},   {768, 22, 21},
                                  {1024, 1, 1},  {1280, 4, 4}, {1536, 8, 8},  {1792, 8, 8}};
constexpr int kFxSend = 5, kDca = 6, kMuteGrp = 7;

// Ranges each reader leaves out of its layout.
QList<int> unreadRanges(Decoder d)
{
    switch (d) {
    case Decoder::Range1:
        return {kMuteGrp};
    case Decoder::Range8:
    case Decoder::Range8Signed:
    case Decoder::Range8Unsigned:
        return {kFxSend};
    case Decoder::Range16:
        return {kFxSend, kMuteGrp};
    case Decoder::Range32:
        return {kFxSend, kDca, kMuteGrp};
    default:
        return {};
    }
}

int rangeWidth(Decoder d)
{
    switch (d) {
    case Decoder::Range1:
    case Decoder::Range1Unchecked:
        return 1;
    case Decoder::Range16:
        return 16;
    case Decoder::Range32:
        return 32;
    default:
        return 8;
    }
}

bool isRange(Decoder d)
{
    return d >= Decoder::Range1 && d <= Decoder::Range32;
}

// Channel ids a range row reads, in payload order (all categories off).
QList<int> rangeIds(const RiffDispatch::Row& row)
{
    QList<int> ids;
    const QList<int> unread = unreadRanges(row.decoder);
    const uint8_t ranges = row.ranges | row.layerRanges;
    for (int r = 0; r < 8; ++r) {
        if (!(ranges & (1 << r)) || unread.contains(r))
            continue;
        const int n = row.pairs ? kRanges[r].pairCount : kRanges[r].count;
        for (int k = 0; k < n; ++k)
            ids.append(kRanges[r].base + k);
    }
    return ids;
}

// Decoders of the recall-safe and per-group applier work: their rows are pending.
bool pending(Decoder d)
{
    switch (d) {
    case Decoder::AnalogInputBytes:
    case Decoder::AnalogInputBits:
    case Decoder::PhaseSw:
    case Decoder::MountedChannelGains:
    case Decoder::MountedChannelBits:
    case Decoder::SendLevels:
    case Decoder::Link:
    case Decoder::BussFixed:
    case Decoder::RouterAssign:
    case Decoder::RouterLocks:
    case Decoder::InputRouterB:
    case Decoder::InputRoutingSwitch:
    case Decoder::DcaAssign:
    case Decoder::MuteGroupAssign:
    case Decoder::FxUnitBytes:
    case Decoder::FxUnitLevels:
    case Decoder::FxUnitParams:
    case Decoder::RecalledFxLibraryName:
    case Decoder::ChannelNames:
    case Decoder::InputPortNames:
    case Decoder::OutputPortNames:
    case Decoder::OscAssign:
    case Decoder::AutoMixerChBytes:
    case Decoder::AutoMixerChPriority:
    case Decoder::LayerKeyAssign:
        return true;
    default:
        return false;
    }
}

// Bytes the decoder of a group reads; -1 when it takes the payload whole or nothing.
int readLength(quint16 group, const RiffDispatch::Row& row)
{
    if (isRange(row.decoder)) {
        const int n = int(rangeIds(row).size());
        const int width = rangeWidth(row.decoder);
        return width == 1 ? (n + 7) / 8 : n * width / 8;
    }
    const int count = row.count;
    switch (row.decoder) {
    case Decoder::Bits:
    case Decoder::FxBypass:
        return (count + 7) / 8;
    case Decoder::SignedBytes:
    case Decoder::UnsignedBytes:
        return count;
    case Decoder::Int16s:
        return 2 * count;
    case Decoder::Int32s:
        return 4 * count;
    case Decoder::GeqMix:
    case Decoder::GeqMain:
        return 62;
    case Decoder::DataVersion:
        return 4;
    case Decoder::AnalogInputBytes:
        return 24;
    case Decoder::AnalogInputBits:
        return 3;
    case Decoder::PhaseSw:
        return 10;
    case Decoder::MountedChannelGains:
        return 4;
    case Decoder::MountedChannelBits:
        return 1;
    case Decoder::SendLevels:
        return group <= 0xE205 ? 154 : 144;
    case Decoder::Link:
        return 60; // the table's form: one byte per entry of the link list
    case Decoder::BussFixed:
        return 3;
    case Decoder::RouterAssign:
        return group == 0xE2D3 ? 854 : 806;
    case Decoder::RouterLocks: // flags, packed as the table writes them
        return group == 0xE2D4 ? (427 + 7) / 8 : (403 + 7) / 8;
    case Decoder::InputRouterB:
        return 88;
    case Decoder::InputRoutingSwitch:
        return (44 + 7) / 8;
    case Decoder::DcaAssign:
    case Decoder::MuteGroupAssign:
        return 11;
    case Decoder::FxUnitBytes:
        return 4;
    case Decoder::FxUnitLevels:
        return 8;
    case Decoder::FxUnitParams:
        return 16;
    case Decoder::RecalledFxLibraryName:
        return 17;
    case Decoder::ChannelNames:
        return 93 * 9;
    case Decoder::InputPortNames:
        return 447 * 9;
    case Decoder::OutputPortNames:
        return 403 * 9;
    case Decoder::OscAssign:
        return 3;
    case Decoder::AutoMixerChBytes:
        return 16;
    case Decoder::AutoMixerChPriority:
        return 2;
    case Decoder::CustomLayerAssign:
        return 48;
    case Decoder::LayerKeyAssign:
        return 7;
    case Decoder::CustomLayerNames:
        return 7 * 17;
    case Decoder::TextElements16:
        return 16 * count;
    case Decoder::TextElements9:
        return 9 * count;
    default:
        return -1;
    }
}

// Chunks longer than their decoder reads, with the reason: the parameter table gives
// the chunk its length, the reader takes the entries it applies from the front.
const QHash<QByteArray, const char*>& longerThanRead()
{
    static const QHash<QByteArray, const char*> kLonger = [] {
        QHash<QByteArray, const char*> h;
        static const std::pair<const char*, const char*> kSingles[] = {
            {"E05E", "the eighth layer-key colour is not read"},
            {"F101", "seven layer keys are read from the eight-byte block"},
            {"F105", "seven 17-byte names; the table's 120th byte is spare"},
            {"E1D1", "119 fader entries; the reader takes the 85 modules with DCAs"},
            {"E1D3", "the table counts the DCAs, which keep no solo here"},
            {"E1E2", "pairs layout: 53 entries of the table's 54"},
            {"E1E3", "pairs layout: 53 entries of the table's 54"},
            {"E10E", "only the stereo inputs' right sides are read, at the front"},
            {"E10F", "only the stereo inputs' right sides are read, at the front"},
            {"E271", "22 fixed-bus flags; the FX sends' flags are not read"},
            {"E2FA", "main R's label port is not read"},
            {"E304", "a signed byte from the 16-bit value"},
            {"E312", "a signed byte from the 16-bit value"},
        };
        for (const auto& [tag, why] : kSingles)
            h.insert(tag, why);
        for (int g = 0xE1F0; g <= 0xE205; ++g)
            h.insert(RiffLayout::groupTag(quint16(g)), "main R's send is not read");
        for (int k = 0; k < 4; ++k) {
            h.insert(RiffLayout::groupTag(quint16(0xE206 + k)), "sends to an FX unit: no FX returns, no main");
            h.insert(RiffLayout::groupTag(quint16(0xE225 + k)), "FX send pans: no FX returns, no main");
            h.insert(RiffLayout::groupTag(quint16(0xE266 + k)), "FX send switches: no FX returns, no main");
        }
        for (int g = 0; g < 8; ++g) {
            h.insert(RiffLayout::groupTag(quint16(0xE290 + g)), "85 membership bits; the mute groups' are not read");
            h.insert(RiffLayout::groupTag(quint16(0xE2A0 + g)), "85 membership bits; the mute groups' are not read");
        }
        for (int g = 0xE421; g <= 0xE429; ++g)
            h.insert(RiffLayout::groupTag(quint16(g)), "main R and the DCAs are not read");
        return h;
    }();
    return kLonger;
}

// Rows whose values the data manager takes into objects of its own: the module's
// own copy follows those objects' rules, so only the bank is compared.
bool takenElsewhere(const QByteArray& tag)
{
    return tag == "E1E1" // pan links are kept per pair
        || tag == "E302" // talkback assignments live in the talkback setting
        || tag == "E425"; // the module keeps the audio-follow-video maximum time at 0
}

// Switches the table carries one byte each: their valid values are 0 and 1.
bool switchInBytes(const QByteArray& tag)
{
    return tag == "E113" || tag == "E193";
}

// Rows the image maker does not write as the decoder reads them, with the reason.
const QHash<QByteArray, const char*>& knownRoundTripGaps()
{
    static const QHash<QByteArray, const char*> kGaps = {
        {"E1D2", "mute states 2 and 3 are derived: the fix-ups after the walk recompute them from the groups"},
        {"E1D3", "solo state 2 is derived: the fix-ups after the walk recompute it from the groups"},
    };
    return kGaps;
}

// Offsets of every chunk's length field.
QList<int> lengthFieldsOf(const QByteArray& tmpl)
{
    QList<int> fields;
    RiffLayout::Chunk c;
    for (int pos = RiffLayout::kHeaderSize; RiffLayout::chunkAt(tmpl, pos, c);
         pos = RiffLayout::nextChunk(pos, c.length))
        fields.append(pos + 4);
    return fields;
}

// Damaged copies of `tmpl`: every length field set to 0, to an odd value or to 0xFFFF
// (one image per field), or `runs` images with a few seeded random byte changes.
void damaged(const QByteArray& tmpl, const QString& kind, quint32 seed, int runs,
             const std::function<void(const QByteArray&)>& parse)
{
    if (kind.startsWith(QLatin1String("length"))) {
        for (int field : lengthFieldsOf(tmpl)) {
            QByteArray data = tmpl;
            const quint16 old = RiffLayout::le16(data.constData() + field);
            quint16 v = 0xFFFF;
            if (kind.endsWith(QLatin1String(" 0")))
                v = 0;
            else if (kind.endsWith(QLatin1String("odd")))
                v = (old & 1) ? quint16(old + 2) : quint16(old | 1); // one byte more or two
            RiffLayout::putLE16(data, field, v);
            parse(data);
        }
        return;
    }
    QRandomGenerator random(seed);
    for (int run = 0; run < runs; ++run) {
        QByteArray data = tmpl;
        const int changes = 1 + int(random.bounded(8));
        for (int k = 0; k < changes; ++k)
            data[int(random.bounded(quint32(data.size())))] = char(random.bounded(256));
        parse(data);
    }
}

// Bytes the all-system-data reader's own rows read, from its decoding table; -1 where
// it takes what the chunk holds (blocks copied whole, texts, records, slot bytes).
int allSysDataReadLength(quint16 g)
{
    struct Span
    {
        quint16 first, last;
        int bytes;
    };
    static const Span kSpans[] = {
        {0xA2F0, 0xA2F0, 1},  {0xA2F1, 0xA2F1, 2},   {0xE100, 0xE100, 24}, {0xE101, 0xE101, 3},
        {0xE108, 0xE108, 3},  {0xE166, 0xE166, 1},   {0xE1E3, 0xE1E3, 53}, {0xE290, 0xE2A7, 11},
        {0xE2B0, 0xE2B1, 4},  {0xE2B4, 0xE2B4, 4},   {0xE2D0, 0xE2D0, 806}, {0xE2D3, 0xE2D3, 854},
        {0xE2D6, 0xE2D6, 88}, {0xE2D7, 0xE2D7, 6},   {0xE2F5, 0xE2F5, 447 * 9}, {0xE2F6, 0xE2F6, 403 * 9},
        {0xE305, 0xE305, 3},  {0xE306, 0xE306, 2},   {0xE307, 0xE307, 1},  {0xE30A, 0xE30A, 4},
        {0xE30B, 0xE30B, 8},  {0xE328, 0xE32A, 1},   {0xE32C, 0xE32C, 2},  {0xE32F, 0xE32F, 12},
        {0xE333, 0xE336, 1},  {0xE340, 0xE340, 1},   {0xE342, 0xE343, 1},  {0xE380, 0xE380, 12},
        {0xE381, 0xE38A, 1},  {0xE38B, 0xE38C, 2},   {0xE38D, 0xE38E, 1},  {0xE38F, 0xE38F, 12},
        {0xE390, 0xE390, 1},  {0xE392, 0xE392, 2},   {0xE3A0, 0xE3A1, 1},  {0xE3A2, 0xE3A2, 76},
        {0xE3A3, 0xE3A4, 1},  {0xF203, 0xF203, 18},  {0xF204, 0xF204, 18 * 16}, {0xF206, 0xF207, 8 * 16},
        {0xF20A, 0xF20F, 1},  {0xF211, 0xF211, 1},   {0xF213, 0xF215, 4},  {0xF231, 0xF232, 1},
        {0xF233, 0xF233, 2},  {0xF234, 0xF234, 12},  {0xF235, 0xF235, 1},  {0xF236, 0xF236, 3},
        {0xF238, 0xF238, 1},  {0xF23C, 0xF23F, 1},   {0xF280, 0xF281, 1},  {0xF2B0, 0xF2B2, 1},
        {0xF2B5, 0xF2B5, 1},  {0xF2C1, 0xF2C1, 64 * 16}, {0xF2C5, 0xF2C5, 1}, {0xF2E2, 0xF2E2, 1},
        {0xF301, 0xF304, 1},  {0xF320, 0xF320, 1},   {0xF323, 0xF323, 1},  {0xF341, 0xF341, 2},
        {0xF350, 0xF350, 128}, {0xF366, 0xF366, 1},  {0xF36E, 0xF36E, 4},  {0xF36F, 0xF380, 1},
        {0xF382, 0xF382, 4},  {0xF384, 0xF384, 4},   {0xF386, 0xF387, 1},  {0xF390, 0xF390, 8},
        {0xF3EC, 0xF3EC, 2},  {0xF510, 0xF51F, 4},   {0xF520, 0xF53F, 1},  {0xF540, 0xF54F, 16},
        {0xF550, 0xF56F, 4},  {0xF5EA, 0xF5EA, 4},   {0xF600, 0xF601, 32 * 16}, {0xF732, 0xF769, 1},
    };
    for (const Span& s : kSpans) {
        if (g >= s.first && g <= s.last)
            return s.bytes;
    }
    return -1;
}

// Groups the all-system-data reader decodes itself (the others go through the snapshot rows).
bool allSysDataOwnRow(quint16 g)
{
    static const quint16 kShared[][2] = {{0xE1E3, 0xE1E3}, {0xE290, 0xE2A7}, {0xE2B0, 0xE2B4},
                                         {0xE2D0, 0xE2D7}, {0xE2F5, 0xE2F6}, {0xE100, 0xE108}};
    for (const auto& r : kShared) {
        if (g >= r[0] && g <= r[1])
            return true;
    }
    return !RiffDispatch::rowOf(g);
}

struct Entry
{
    QByteArray tag; // the chunk that carries it
    quint16 group;
    quint16 index;
    bool bytes;
    qint32 value;
    QByteArray text;
    bool module;
};

// Width mask of a bank value: the bits the image carries.
qint32 stored(quint32 address, qint32 v)
{
    if (g_didbank->has1(address))
        return v & 0xFF;
    if (g_didbank->has2(address))
        return v & 0xFFFF;
    return v;
}

} // namespace

class TstRiffImages : public QObject
{
    Q_OBJECT

    std::unique_ptr<OfflineModel> model;
    WvDataManager* manager = nullptr;
    QTemporaryDir dir;
    // Outcome of each round trip: per tag, the entries that did not come back.
    QHash<QString, QHash<QByteArray, QStringList>> roundTrips;
    QHash<QString, QHash<QByteArray, int>> roundTripEntries;

    void start(int screens) { model->start(screens); }

    // Gives every entry of every decoded chunk a distinct valid value in the bank,
    // writes the snapshot, starts the model afresh and reads the image back.
    void runRoundTrip(int screens, int pattern)
    {
        const QString key = QStringLiteral("%1/%2").arg(screens).arg(pattern);
        if (roundTrips.contains(key))
            return;
        start(screens);
        const QByteArray tmpl = snapshotTemplate(screens);
        QList<Entry> entries;
        RiffLayout::Chunk c;
        for (int pos = RiffLayout::kHeaderSize; RiffLayout::chunkAt(tmpl, pos, c);
             pos = RiffLayout::nextChunk(pos, c.length)) {
            const quint16 group = RiffLayout::tagGroup(c.tag);
            const RiffDispatch::Row* row = group ? RiffDispatch::rowOf(group) : nullptr;
            if (!row || pending(row->decoder))
                continue;
            const FirmwareParam* param = KvDidBank::parameterRow(group);
            const int lo = param ? param->min : 0;
            const int span = param ? int(qBound(qint64(1), qint64(param->max) - param->min + 1, qint64(1000000))) : 1;
            const bool isBool = (param && param->type == kPT_Bool) || switchInBytes(c.tag);
            auto value = [&](int k) { return isBool ? (k + pattern) % 2 : lo + (k * 7 + pattern) % span; };
            auto addValue = [&](int index, int k, bool module) {
                const qint32 v = value(k);
                if (g_didbank->setValueAt(group, quint16(index), v))
                    entries.append({c.tag, group, quint16(index), false, v, {}, module && !takenElsewhere(c.tag)});
            };
            auto addBytes = [&](int index, int size, const QByteArray& fixed = QByteArray()) {
                QByteArray text = fixed;
                if (text.isEmpty())
                    text = QStringLiteral("%1%2").arg(group, 0, 16).arg(index + pattern).toLatin1().left(size - 1);
                if (g_didbank->setExDanteBytes(group, quint16(index), text))
                    entries.append({c.tag, group, quint16(index), true, 0, text, false});
            };
            const int count = row->count;
            switch (row->decoder) {
            case Decoder::Range1:
            case Decoder::Range1Unchecked:
            case Decoder::Range8:
            case Decoder::Range8Signed:
            case Decoder::Range8Unsigned:
            case Decoder::Range16:
            case Decoder::Range32: {
                const QList<int> ids = rangeIds(*row);
                for (int k = 0; k < ids.size(); ++k)
                    addValue(ids.at(k), k, true);
                break;
            }
            case Decoder::Bits:
            case Decoder::SignedBytes:
            case Decoder::UnsignedBytes:
            case Decoder::Int16s:
            case Decoder::Int32s:
                for (int k = 0; k < count; ++k)
                    addValue(k, k, false);
                break;
            case Decoder::FxBypass:
                for (int k = 0; k < 4; ++k)
                    addValue(k, k, false);
                break;
            case Decoder::GeqMix:
            case Decoder::GeqMain:
                for (int k = 0; k < 31; ++k)
                    addValue(k, k, false);
                break;
            case Decoder::TextElements16:
                for (int k = 0; k < count; ++k)
                    addBytes(k, 16);
                break;
            case Decoder::TextElements9:
                for (int k = 0; k < count; ++k)
                    addBytes(k, 9);
                break;
            case Decoder::CustomLayerNames:
                for (int k = 0; k < 7; ++k)
                    addBytes(k, 17);
                break;
            case Decoder::ByteString:
                addBytes(0, 32);
                break;
            case Decoder::CustomLayerAssign: {
                // Channel ids of this layer, the 16-fader writer's last eight cleared.
                const int layer = group == 0xF100 ? 0 : group - 0xF10A + 1;
                QByteArray ids(48, '\0');
                for (int s = 0; s < 24; ++s) {
                    const int chid = (s + layer + pattern) % 40;
                    ids[2 * s] = char(chid);
                }
                if (g_didbank->setExDanteBytes(0xF100, quint16(layer), ids)) {
                    QByteArray back = ids;
                    if (screens == 2)
                        back.replace(32, 16, QByteArray(16, char(0xFF)));
                    entries.append({c.tag, 0xF100, quint16(layer), true, 0, back, false});
                }
                break;
            }
            default:
                break;
            }
        }
        QByteArray image;
        g_hardsim->makeSnapshotRiff(screens == 3 ? 1 : 0, image);
        QFile f(dir.filePath(QStringLiteral("roundtrip.snp7")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(image);
        f.close();

        start(screens);
        {
            DebugLines quiet;
            manager->parseRiff()->execParseRiffFile(f.fileName());
        }
        QHash<QByteArray, QStringList> failures;
        QHash<QByteArray, int> counted;
        for (const Entry& e : entries) {
            const QByteArray& tag = e.tag;
            const quint32 address = quint32(e.group) << 16 | e.index;
            ++counted[tag];
            if (e.bytes) {
                const QByteArray* back = g_didbank->bytesValue(address);
                const QByteArray got = back ? back->left(e.text.size()) : QByteArray();
                if (got != e.text)
                    failures[tag].append(QStringLiteral("%1 bytes %2 != %3")
                                             .arg(e.index)
                                             .arg(QString::fromLatin1(got.toHex()),
                                                  QString::fromLatin1(e.text.toHex())));
                continue;
            }
            qint32 got = 0;
            g_didbank->value(address, got);
            if (stored(address, got) != stored(address, e.value))
                failures[tag].append(QStringLiteral("%1 bank %2 != %3").arg(e.index).arg(got).arg(e.value));
            // The objects that take these rows instead of the module.
            if (tag == "E302" || (tag == "E1E1" && e.index >= 768 && e.index <= 788)) {
                const QList<bool> list = tag == "E302" ? manager->talkBackObject()->tbAssign()
                                                       : manager->panLinkList();
                const int entry = e.index >= 1024 ? 22 : e.index - 768;
                if (list.value(entry, !e.value) != (e.value != 0))
                    failures[tag].append(QStringLiteral("%1 list entry %2 != %3").arg(e.index).arg(entry).arg(e.value));
            }
            WvModule* module = e.module ? manager->moduleByChid(e.index) : nullptr;
            if (module && module->chid() == e.index) {
                const qint32 param = module->param(e.group);
                if (stored(address, param) != stored(address, e.value))
                    failures[tag].append(
                        QStringLiteral("%1 module %2 != %3").arg(e.index).arg(param).arg(e.value));
            }
        }
        roundTrips.insert(key, failures);
        roundTripEntries.insert(key, counted);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        model = std::make_unique<OfflineModel>();
        manager = model->manager;
    }
    void cleanupTestCase() { model.reset(); }

    // Lengths the issue names, independent of the dispatch table.
    void namedLengths_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("length");
        const QList<QPair<const char*, int>> rows = {
            {"E104", 50}, {"E112", 96},  {"E103", 10},  {"E290", 11},  {"E1F0", 154}, {"E205", 154},
            {"E206", 144}, {"E209", 144}, {"E2D3", 854}, {"E2F0", 837}, {"F100", 48},  {"F105", 119}};
        for (const auto& [tag, length] : rows)
            QTest::newRow(tag) << QByteArray(tag) << length;
    }
    void namedLengths()
    {
        QFETCH(QByteArray, tag);
        QFETCH(int, length);
        for (int screens : {2, 3}) {
            const QByteArray payload = payloadOf(snapshotTemplate(screens), tag);
            const quint16 group = RiffLayout::tagGroup(tag);
            const int read = readLength(group, *RiffDispatch::rowOf(group));
            QCOMPARE(read, length);
            if (longerThanRead().contains(tag))
                QVERIFY2(payload.size() > read, longerThanRead().value(tag));
            else
                QCOMPARE(int(payload.size()), length);
        }
    }

    // Every chunk of both snapshot templates is as long as its decoder reads.
    void chunkLengths_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("length");
        for (int screens : {2, 3}) {
            const QByteArray tmpl = snapshotTemplate(screens);
            RiffLayout::Chunk c;
            for (int pos = RiffLayout::kHeaderSize; RiffLayout::chunkAt(tmpl, pos, c);
                 pos = RiffLayout::nextChunk(pos, c.length)) {
                const quint16 group = RiffLayout::tagGroup(c.tag);
                const RiffDispatch::Row* row = group ? RiffDispatch::rowOf(group) : nullptr;
                if (!row || readLength(group, *row) < 0)
                    continue;
                QTest::addRow("%s %s", screens == 2 ? "XA16" : "XA24", c.tag.constData())
                    << screens << c.tag << c.length;
            }
        }
    }
    void chunkLengths()
    {
        QFETCH(QByteArray, tag);
        QFETCH(int, length);
        const quint16 group = RiffLayout::tagGroup(tag);
        const int read = readLength(group, *RiffDispatch::rowOf(group));
        // A listed chunk must stay longer, so the list cannot outlive its reason.
        if (const char* why = longerThanRead().value(tag))
            QVERIFY2(read < length, why);
        else
            QCOMPARE(length, read);
    }

    // Bank values of every decoded chunk go out through the image maker and come back.
    void roundTrip_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<QByteArray>("tag");
        for (int screens : {2, 3}) {
            const QByteArray tmpl = snapshotTemplate(screens);
            RiffLayout::Chunk c;
            for (int pos = RiffLayout::kHeaderSize; RiffLayout::chunkAt(tmpl, pos, c);
                 pos = RiffLayout::nextChunk(pos, c.length)) {
                if (c.tag != "MDLN")
                    QTest::addRow("%s %s", screens == 2 ? "XA16" : "XA24", c.tag.constData()) << screens << c.tag;
            }
        }
    }
    void roundTrip()
    {
        QFETCH(int, screens);
        QFETCH(QByteArray, tag);
        const quint16 group = RiffLayout::tagGroup(tag);
        const RiffDispatch::Row* row = group ? RiffDispatch::rowOf(group) : nullptr;
        if (!row)
            QSKIP("no decoder: the group only logs");
        if (pending(row->decoder))
            QSKIP("pending: decoded by a recall-safe operation or a per-group applier");
        for (int pattern : {0, 1}) {
            runRoundTrip(screens, pattern);
            const QString key = QStringLiteral("%1/%2").arg(screens).arg(pattern);
            const QStringList failures = roundTrips.value(key).value(tag);
            if (const char* why = knownRoundTripGaps().value(tag))
                QEXPECT_FAIL("", why, Abort);
            QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 6).join("; ")));
            if (row->decoder != Decoder::Ignore && row->decoder != Decoder::DataVersion)
                QVERIFY(roundTripEntries.value(key).value(tag) > 0);
        }
    }

    // The all-system-data templates: a group shared with the snapshot keeps the snapshot's
    // length; every group the reader decodes itself is read within its chunk.
    void allSysDataChunkLengths_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("length");
        for (int screens : {2, 3}) {
            const QByteArray tmpl = allSysDataTemplate(screens);
            QVERIFY(!tmpl.isEmpty());
            RiffLayout::Chunk c;
            for (int pos = RiffLayout::kHeaderSize; RiffLayout::chunkAt(tmpl, pos, c);
                 pos = RiffLayout::nextChunk(pos, c.length)) {
                const quint16 group = RiffLayout::tagGroup(c.tag);
                if (group)
                    QTest::addRow("%s %s", screens == 2 ? "XA16" : "XA24", c.tag.constData())
                        << screens << c.tag << c.length;
            }
        }
    }
    void allSysDataChunkLengths()
    {
        QFETCH(int, screens);
        QFETCH(QByteArray, tag);
        QFETCH(int, length);
        const quint16 group = RiffLayout::tagGroup(tag);
        const QByteArray inSnapshot = payloadOf(snapshotTemplate(screens), tag);
        if (!inSnapshot.isNull())
            QCOMPARE(length, int(inSnapshot.size()));
        if (!allSysDataOwnRow(group))
            return; // read by the snapshot row: the snapshot length table covers it
        const int read = allSysDataReadLength(group);
        if (read < 0)
            QSKIP("the decoder takes what the chunk holds, or the group has no row");
        QVERIFY2(read <= length, qPrintable(QStringLiteral("reads %1 of %2 bytes").arg(read).arg(length)));
    }

    // Damaged all-system-data images, with and without the network settings: no crash, no
    // hang, nothing read past the data, and no network password from the image.
    void allSysDataDamagedImages_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<bool>("network");
        QTest::addColumn<QString>("kind");
        for (int screens : {2, 3}) {
            for (bool network : {false, true}) {
                for (const char* kind : {"truncations", "length 0", "length odd", "length FFFF", "random"})
                    QTest::addRow("%s%s %s", screens == 2 ? "XA16" : "XA24", network ? " network" : "", kind)
                        << screens << network << QString::fromLatin1(kind);
            }
        }
    }
    void allSysDataDamagedImages()
    {
        QFETCH(int, screens);
        QFETCH(bool, network);
        QFETCH(QString, kind);
        start(screens);
        const QByteArray tmpl = allSysDataTemplate(screens);
        const QList<int> lengthFields = lengthFieldsOf(tmpl);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        // The walk and the decoders are under test; the screens' refresh is skipped.
        KvParseRiff::setLoadingStartupData(true);
        auto restore = qScopeGuard([] {
            QLoggingCategory::setFilterRules(QString());
            KvParseRiff::setLoadingStartupData(false);
        });
        const quint32 password = quint32(0xF217) << 16;
        const QByteArray passwordBefore = g_didbank->bytesValue(password) ? *g_didbank->bytesValue(password)
                                                                          : QByteArray();
        WvParseAllSysData reader(manager, network, nullptr);
        int parsed = 0;
        auto parse = [&](const QByteArray& data) {
            QByteArray exact(data.constData(), data.size());
            reader.execParseRiff(exact);
            ++parsed;
        };
        if (kind == QLatin1String("truncations")) {
            for (int field : lengthFields) {
                for (int n : {field - 4, field, field + 2, field + 3})
                    parse(tmpl.left(n));
            }
        } else {
            damaged(tmpl, kind, 20261218u + quint32(screens) + (network ? 10u : 0u), 300, parse);
        }
        QVERIFY(parsed > 0);
        QVERIFY(!reader.parsing());
        const QByteArray* after = g_didbank->bytesValue(password);
        QCOMPARE(after ? *after : QByteArray(), passwordBefore);
    }

    // Damaged images: no crash, no hang, nothing read past the data.
    void damagedImages_data()
    {
        QTest::addColumn<int>("screens");
        QTest::addColumn<QString>("kind");
        for (int screens : {2, 3}) {
            const char* model = screens == 2 ? "XA16" : "XA24";
            for (const char* kind : {"truncations", "length 0", "length odd", "length FFFF", "random"})
                QTest::addRow("%s %s", model, kind) << screens << QString::fromLatin1(kind);
        }
    }
    void damagedImages()
    {
        QFETCH(int, screens);
        QFETCH(QString, kind);
        start(screens);
        const QByteArray tmpl = snapshotTemplate(screens);
        const QList<int> lengthFields = lengthFieldsOf(tmpl);
        KvParseRiff* reader = manager->parseRiff();
        // Thousands of parses: their debug lines are not even formatted.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
        auto restoreLog = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        int parsed = 0;
        auto parse = [&](QByteArray data) {
            // A copy of exactly the damaged length, so a read past it is a read past the buffer.
            QByteArray exact(data.constData(), data.size());
            reader->execParseRiff(exact);
            ++parsed;
        };
        if (kind == QLatin1String("truncations")) {
            // Through a reader without a model (walk, decoders and bank): every length
            // within 4 bytes of a chunk start and every 29th length besides.
            QList<int> lengths;
            for (int n = 0; n <= tmpl.size(); n += 29)
                lengths.append(n);
            for (int field : lengthFields) {
                for (int n = field - 8; n <= field + 4 && n <= tmpl.size(); ++n)
                    lengths.append(n);
            }
            lengths.append(int(tmpl.size()));
            {
                KvParseRiff bare(nullptr, nullptr);
                for (int n : lengths) {
                    QByteArray exact(tmpl.constData(), n);
                    bare.execParseRiff(exact);
                }
            }
            // The lengths around each chunk start also through the whole model.
            for (int field : lengthFields) {
                for (int n : {field - 4, field, field + 2, field + 3})
                    parse(tmpl.left(n));
            }
        } else {
            damaged(tmpl, kind, 20261217u + quint32(screens), 1000, parse);
        }
        QVERIFY(parsed > 0);
        QVERIFY(!manager->recalling());
        QVERIFY(!reader->parsing());
    }
};

QTEST_GUILESS_MAIN(TstRiffImages)
#include "tst_riffimages.moc"
