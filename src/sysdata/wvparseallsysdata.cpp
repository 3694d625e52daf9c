#include "wvparseallsysdata.h"

#include <QDebug>

#include <algorithm>

#include "data/wvdatamanager.h"
#include "did/firmwareparams.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "model/wvinputsource.h"
#include "model/wvmodule.h"
#include "model/wvrouter.h"
#include "names/kvporttoport.h"
#include "recorder/kvmultitrackrecorder.h"
#include "settings/wvmonitorsetting.h"
#include "sysdata/riffdispatch.h"
#include "sysdata/rifflayout.h"
#include "sysdata/riffpayload.h"

using namespace RiffPayload;

const QSet<quint16> WvParseAllSysData::s_networkSettingGroups = {
    0xF211, 0xF213, 0xF214, 0xF215, 0xF216, 0xF218, 0xF219, 0xF222, 0xF223, 0xF224,
};

namespace {

constexpr char kNotImplemented[] = "未実装";
enum { kChIdx, kStInIdx, kFxRtnIdx, kMixIdx, kMainIdx, kFxSendIdx, kDcaIdx, kMuteGrpIdx };
const char* const kRangeNames[] = {"ch", "stIn", "fxRtn", "mix", "main", "fxSend", "dca", "muteGroup"};

quint32 word(const QByteArray& record, int n)
{
    int v = 0;
    return s32(record, 4 * n, v) ? quint32(v) : 0u;
}

} // namespace

WvParseAllSysData::WvParseAllSysData(WvDataManager* dataManager, bool includeNetworkSettings, QObject* parent)
    : KvParseRiff(dataManager, parent)
    , m_includeNetworkSettings(includeNetworkSettings)
{
}

WvParseAllSysData::~WvParseAllSysData() = default;

void WvParseAllSysData::resetState()
{
    KvParseRiff::resetState();
    m_inputAssignRecords.clear();
    m_outputAssignRecords.clear();
}

QByteArray WvParseAllSysData::formType() const
{
    return QByteArrayLiteral("ALL ");
}

bool WvParseAllSysData::acceptChunk(const QByteArray& tag)
{
    if (tag.startsWith('V')) {
        qDebug().noquote() << "ignore did: " << QString::fromLatin1(tag);
        return false;
    }
    if (!m_includeNetworkSettings && s_networkSettingGroups.contains(RiffLayout::tagGroup(tag)))
        return false;
    return true;
}

// ---- nothing is safe ----

void WvParseAllSysData::loadParameterSafe()
{
    std::fill(std::begin(m_paramSafe), std::end(m_paramSafe), false);
}

void WvParseAllSysData::updateModuleRecallSafe()
{
    std::fill(std::begin(m_chSafe), std::end(m_chSafe), false);
    std::fill(std::begin(m_stInSafe), std::end(m_stInSafe), false);
    std::fill(std::begin(m_fxRtnSafe), std::end(m_fxRtnSafe), false);
    std::fill(std::begin(m_mixSafe), std::end(m_mixSafe), false);
    std::fill(std::begin(m_mainSafe), std::end(m_mainSafe), false);
    std::fill(std::begin(m_fxSendSafe), std::end(m_fxSendSafe), false);
    std::fill(std::begin(m_dcaSafe), std::end(m_dcaSafe), false);
    std::fill(std::begin(m_muteGroupSafe), std::end(m_muteGroupSafe), false);
}

void WvParseAllSysData::readUnchecked(const char* reader, int group, bool sel[8], std::initializer_list<int> dropped,
                                      const QByteArray& payload, int width, bool isSigned, bool pairs)
{
    for (int r : dropped) {
        if (sel[r]) {
            qDebug().noquote() << reader << kRangeNames[r] << kNotImplemented;
            sel[r] = false;
        }
    }
    readRanges(group, sel, payload, width, isSigned, pairs, false, false);
}

#define WV_RANGES bool sel[8] = {ch, stIn, fxRtn, mix, main, fxSend, dca, muteGrp}

void WvParseAllSysData::setModuleDataSource1(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                             bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                             bool pairs)
{
    setModuleDataSource1Unchecked(group, ch, stIn, fxRtn, mix, main, fxSend, dca, muteGrp, payload, pairs);
}

void WvParseAllSysData::setModuleDataSource16(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                              bool fxSend, bool dca, bool muteGrp, const QByteArray& payload)
{
    WV_RANGES;
    readUnchecked("setModuleDataSource16", group, sel, {kFxSendIdx, kMuteGrpIdx}, payload, 16, true, false);
}

void WvParseAllSysData::setModuleDataSource32(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                              bool fxSend, bool dca, bool muteGrp, const QByteArray& payload)
{
    WV_RANGES;
    readUnchecked("setModuleDataSource32", group, sel, {kFxSendIdx, kDcaIdx, kMuteGrpIdx}, payload, 32, true,
                  false);
}

void WvParseAllSysData::setModuleDataSource8(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                             bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                             bool pairs)
{
    WV_RANGES;
    readUnchecked("setModuleDataSource8", group, sel, {kFxSendIdx}, payload, 8, false, pairs);
}

void WvParseAllSysData::setModuleDataSource8Signed(int group, bool ch, bool stIn, bool fxRtn, bool mix,
                                                   bool main, bool fxSend, bool dca, bool muteGrp,
                                                   const QByteArray& payload, bool pairs)
{
    WV_RANGES;
    readUnchecked("setModuleDataSource8Signed", group, sel, {kFxSendIdx}, payload, 8, true, pairs);
}

void WvParseAllSysData::setModuleDataSource8Unsigned(int group, bool ch, bool stIn, bool fxRtn, bool mix,
                                                     bool main, bool fxSend, bool dca, bool muteGrp,
                                                     const QByteArray& payload, bool pairs)
{
    WV_RANGES;
    readUnchecked("setModuleDataSource8Unsigned", group, sel, {kFxSendIdx}, payload, 8, false, pairs);
}

#undef WV_RANGES

void WvParseAllSysData::applyDcaAssign(int dca, const QByteArray& payload)
{
    KvParseRiff::applyDcaAssign(dca, payload);
    if (m_dataManager)
        Q_EMIT m_dataManager->dcaChanged(m_dataManager->dca());
}

void WvParseAllSysData::applyMuteGroupAssign(int group, const QByteArray& payload)
{
    for (int n = 0; n < 85; ++n) {
        const int b = bit(payload, n);
        if (b < 0)
            return;
        const int chid = moduleEntryChid(n);
        if (WvModule* module = m_dataManager ? m_dataManager->moduleByChid(chid) : nullptr;
            module && module->chid() == chid)
            module->setParam(group, b);
        if (g_didbank)
            g_didbank->setValueAt(quint16(group), quint16(chid), b);
    }
}

// ---- router ----

void WvParseAllSysData::applyRouterBlock(const QByteArray& block, int stride, bool olderForm)
{
    if (!m_dataManager)
        return;
    const int step = qMax(2, stride);
    for (int n = 0; n < 427; ++n) {
        int value = 0;
        if (!(olderForm && n >= 403)) {
            if (!s16(block, n * step, value))
                return; // a short block ends here: nothing past it is read
            if (m_dataXa24ToModelXa16 && sourceMissingOnXa16(value))
                continue;
        }
        applyRouterOutput(n, value);
    }
}

void WvParseAllSysData::restoreRouterBackup(const QByteArray& block, int stride, bool olderForm)
{
    applyRouterBlock(block, stride, olderForm);
}

// ---- records, bits and texts ----

void WvParseAllSysData::rewriteAssignRecord(QByteArray& record, quint32 w0, quint32 w1, quint32 w2, quint32 w3)
{
    record = QByteArray(16, '\0');
    const quint32 words[4] = {w0, w1, w2, w3};
    for (int n = 0; n < 4; ++n)
        RiffLayout::putLE32(record, 4 * n, words[n]);
}

void WvParseAllSysData::holdBack(QList<AssignRecord>& list, int group, int count, const QByteArray& payload)
{
    for (int i = 0; i < count && 16 * i < payload.size(); ++i)
        list.append({quint32(group), quint32(i), payload.mid(16 * i, 16)});
}

void WvParseAllSysData::applyTalkbackSelectAssign(const QByteArray& payload)
{
    static constexpr int kMap[][2] = {{22, 1024}, {27, 3856}, {28, 3857}, {31, 3872}, {32, 3873},
                                      {62, 7952}, {63, 7953}, {66, 7968}, {69, 7984}};
    for (int k = 0; k < 22; ++k) {
        const int b = bit(payload, k);
        if (b >= 0)
            setDest32(WvDid::KDID_TBSelectedAsgn, quint16(768 + k), b);
    }
    for (const auto& m : kMap) {
        const int b = bit(payload, m[0]);
        if (b >= 0)
            setDest32(WvDid::KDID_TBSelectedAsgn, quint16(m[1]), b);
    }
}

void WvParseAllSysData::applyTalkbackKeyAssignExt(const QByteArray& payload)
{
    static constexpr int kMap[][2] = {{0, 3840}, {4, 3856}, {5, 3857}, {8, 3872}, {9, 3873}};
    for (const auto& m : kMap) {
        const int b = bit(payload, m[0]);
        if (b >= 0)
            setDest32(WvDid::KDID_TBKeyAsgnExt, quint16(m[1]), b);
    }
}

void WvParseAllSysData::applyRecReadyInputMonitor(const QByteArray& payload)
{
    for (int n = 0; n < 32; ++n) {
        const int lo = bit(payload, 2 * n);
        const int hi = bit(payload, 2 * n + 1);
        if (lo < 0 || hi < 0)
            return;
        setDest32(WvDid::KDID_XRWTRecReadyInputMoni, quint16(n), lo + 256 * hi);
    }
}

void WvParseAllSysData::applyPortNames(int group, int count, const QByteArray& payload)
{
    for (int i = 0; i < count && 9 * i < payload.size(); ++i)
        setByteString(group, quint16(i), payload.mid(9 * i, 9));
}

void WvParseAllSysData::applyWordStrings(const QByteArray& payload)
{
    QString text = QString::fromUtf8(payload);
    text.remove(QChar(u'\0'));
    KvMultiTrackRecorder* recorder = m_dataManager ? m_dataManager->multiTrackRecorderObject() : nullptr;
    if (recorder && recorder->editedFileName() != text)
        recorder->setEditedFileName(text);
    if (g_didbank)
        g_didbank->setBytes(quint32(WvDid::KDID_XRWTWordStrings) << 16, payload);
}

// ---- after the walk ----

void WvParseAllSysData::convertAndApplyRecords()
{
    const int current = m_dataManager ? m_dataManager->paramSysVersion() : 0;
    const quint32 file = quint32(m_fileDataVersion);
    for (AssignRecord& r : m_inputAssignRecords) {
        // A short record reads as completed with zero bytes.
        r.record = r.record.leftJustified(16, '\0', false);
        const quint32 w0 = word(r.record, 0);
        const quint32 w1 = word(r.record, 1);
        const quint32 w2 = word(r.record, 2);
        const quint32 w3 = word(r.record, 3);
        if (current >= 3 && file <= 2) {
            // Mute keys stored the mute-group number; they now hold its channel id.
            if (w0 == 2)
                rewriteAssignRecord(r.record, w0, w1 + 1792, w2, w3);
            else if (w0 == 5 && w1 == 34 && w2 > 90)
                rewriteAssignRecord(r.record, w0, w1, 34, w3);
        }
        if (current >= 4 && file <= 3) {
            const quint32 c = word(r.record, 0);
            const quint32 p = word(r.record, 1);
            if (c == 8 && p <= 5)
                rewriteAssignRecord(r.record, 17, 0, 0, p);
            else if (c == 9 && p == 0)
                rewriteAssignRecord(r.record, 17, 0, 1, 0);
            else if (c == 9 && p == 1)
                rewriteAssignRecord(r.record, 17, 0, 2, 0);
            else if (c == 7)
                rewriteAssignRecord(r.record, 18, 0, 0, 0);
        }
        setByteString(int(r.group), quint16(r.index), r.record);
    }
    for (AssignRecord& r : m_outputAssignRecords) {
        r.record = r.record.leftJustified(16, '\0', false);
        const quint32 w0 = word(r.record, 0);
        if (current >= 5 && file <= 4 && (w0 == 1 || w0 == 2))
            rewriteAssignRecord(r.record, w0, word(r.record, 1), 3, word(r.record, 3));
        setByteString(int(r.group), quint16(r.index), r.record);
    }
}

void WvParseAllSysData::pairMonitorSources()
{
    WvMonitorSetting* monitor = m_dataManager ? m_dataManager->monitorObject() : nullptr;
    if (!monitor)
        return;
    const QList<int> assign = monitor->assign();
    for (int i = 0; i < assign.size(); ++i) {
        const int d = assign.at(i);
        if (d == 0) {
            monitor->setAssignRAt(i, 0);
        } else if (d == 25 || d == 27 || d == 29 || d == 431 || d == 433) {
            monitor->setAssignRAt(i, d + 1);
        } else if (d >= 33 && d <= 256) {
            const int left = (d % 2 == 1) ? d : d - 1;
            monitor->setAssignAt(i, left);
            monitor->setAssignRAt(i, left + 1);
        } else if (d >= 409 && d <= 430) {
            int linked = 0;
            if (m_dataManager->getModuleValue(d + 359, WvDid::KDID_Link, linked) != 0)
                continue;
            monitor->setAssignRAt(i, linked != 0 ? d + 1 : d);
        }
    }
}

void WvParseAllSysData::upgradeDataVersion()
{
    convertAndApplyRecords();
    const int current = m_dataManager ? m_dataManager->paramSysVersion() : 0;
    if (current <= 0)
        return;
    const quint32 file = quint32(m_fileDataVersion);
    if (file == 0)
        setDuckerDefaults();
    if (current >= 4 && file <= 3)
        pairMonitorSources();
    if (current >= 5 && file <= 4) {
        copyStereoInputRightSide();
        setDest32(WvDid::KDID_MonitorAddMode, 0, 0);
        setDest32(WvDid::KDID_Monitor2AddMode, 0, 0);
    }
    if (current >= 6 && file <= 5)
        setAutoMixerDefaults();
    if (current >= 7 && file <= 6) {
        defaultDyn1KeyIn();
        setFxToFxDefaults();
        resetInputRouting();
    }
}

// Entries in the parameter table's image layout, as the simulator's image writer lays
// them out: packed flags for a flag row, else payload / count bytes per entry.
void WvParseAllSysData::setTableValues(int group, const QByteArray& payload)
{
    const FirmwareParam* row = KvDidBank::parameterRow(quint16(group));
    const ParamDescriptor* layout = KvDidBank::imageChunkLayout(quint16(group));
    // Without a layout the bank holds no entry of the group and the image writer keeps the
    // template's bytes: there is nothing to take back.
    if (!row || !layout || row->count <= 0)
        return;
    const bool flags = row->type == kPT_Bool;
    const int size = flags ? 0 : int(payload.size()) / row->count;
    int entry = 0;
    for (const ParamRange* r = layout->ranges; r && r->first >= 0 && entry < row->count; ++r) {
        for (int index = r->first; index <= r->last && entry < row->count; ++index, ++entry) {
            if (flags) {
                const int b = bit(payload, entry);
                if (b < 0)
                    return;
                setDest32(group, quint16(index), b);
                continue;
            }
            const int at = entry * size;
            if (size <= 0 || at + size > payload.size())
                return;
            const quint32 address = quint32(group) << 16 | quint16(index);
            if (g_didbank && g_didbank->hasBytes(address)) {
                // A text cut to its chunk would lose the rest of the stored one.
                const QByteArray* held = g_didbank->bytesValue(address);
                if (held && held->size() <= size)
                    g_didbank->setBytes(address, payload.mid(at, size));
                continue;
            }
            int v = 0;
            const bool ok = size == 1 ? s8(payload, at, v) : size == 2 ? s16(payload, at, v)
                                                           : size == 4 && s32(payload, at, v);
            if (ok)
                setDest32(group, quint16(index), v);
        }
    }
}

// ---- dispatch ----

namespace {

enum class Dec : uint8_t {
    Bits,
    SignedBytes,
    UnsignedBytes,
    Int16s,
    Int32s,
    ByteString,
    LocalInputBytes,
    LocalInputBits,
    Mono,
    DcaAssign,
    MuteGroupAssign,
    RouterBlock,
    RouterBackup,
    PortNames,
    Osc,
    TbDimmer,
    TalkbackSelect,
    TalkbackKeyExt,
    ModuleLocation,
    ModuleRecallSafe,
    KeyLockStatus,
    SlotBits,
    SlotBytes,
    Jb16Src,
    Gh16OutLevel,
    RecLevel,
    WordStrings,
    RecReadyInputMonitor,
    FlagBytes,
    HeldInput,
    HeldOutput,
    TableValues,
};

struct AsdRow
{
    uint16_t first;
    uint16_t last;
    Dec decoder;
    uint16_t count;
};

// Rows this reader decodes differently from the snapshot table, and its own rows;
// ordered by group. Every other group with a snapshot row uses that row.
// TableValues: groups the built-in images carry without an applier of their own, taken
// back entry by entry in the parameter table's layout so that a load and a later save
// keep them; count 1 marks a device's network setting, taken only with network settings.
constexpr AsdRow kAsdRows[] = {
    {0xA2F0, 0xA2F0, Dec::UnsignedBytes, 1},
    {0xA2F1, 0xA2F1, Dec::Int16s, 1},
    {0xE100, 0xE100, Dec::LocalInputBytes, 0},
    {0xE101, 0xE101, Dec::LocalInputBits, 0},
    {0xE108, 0xE108, Dec::LocalInputBits, 0},
    {0xE166, 0xE166, Dec::UnsignedBytes, 1},
    {0xE189, 0xE18A, Dec::TableValues, 0},
    {0xE1E3, 0xE1E3, Dec::Mono, 0},
    {0xE290, 0xE297, Dec::DcaAssign, 0},
    {0xE2A0, 0xE2A7, Dec::MuteGroupAssign, 0},
    {0xE2B0, 0xE2B1, Dec::SignedBytes, 4},
    {0xE2B4, 0xE2B4, Dec::SignedBytes, 4},
    {0xE2D0, 0xE2D0, Dec::RouterBlock, 1},
    {0xE2D2, 0xE2D2, Dec::RouterBackup, 1},
    {0xE2D3, 0xE2D3, Dec::RouterBlock, 0},
    {0xE2D5, 0xE2D5, Dec::RouterBackup, 0},
    {0xE2D6, 0xE2D6, Dec::Int16s, 44},
    {0xE2D7, 0xE2D7, Dec::FlagBytes, 44},
    {0xE2F5, 0xE2F5, Dec::PortNames, 447},
    {0xE2F6, 0xE2F6, Dec::PortNames, 403},
    {0xE2F7, 0xE2F9, Dec::TableValues, 0},
    {0xE301, 0xE301, Dec::TableValues, 0},
    {0xE305, 0xE305, Dec::TbDimmer, 0},
    {0xE306, 0xE306, Dec::SignedBytes, 2},
    {0xE307, 0xE307, Dec::UnsignedBytes, 1},
    {0xE308, 0xE308, Dec::TalkbackSelect, 0},
    {0xE309, 0xE309, Dec::TalkbackKeyExt, 0},
    {0xE30A, 0xE30A, Dec::Int16s, 2},
    {0xE30B, 0xE30B, Dec::Int16s, 4},
    {0xE30C, 0xE30D, Dec::TableValues, 0},
    {0xE311, 0xE311, Dec::Osc, 0},
    {0xE328, 0xE329, Dec::Bits, 1},
    {0xE32A, 0xE32A, Dec::UnsignedBytes, 1},
    {0xE32C, 0xE32C, Dec::Int16s, 1},
    {0xE32F, 0xE32F, Dec::Int16s, 6},
    {0xE333, 0xE336, Dec::UnsignedBytes, 1},
    {0xE340, 0xE340, Dec::SignedBytes, 1},
    {0xE341, 0xE341, Dec::TableValues, 0},
    {0xE342, 0xE342, Dec::SignedBytes, 1},
    {0xE343, 0xE343, Dec::Bits, 3},
    {0xE370, 0xE370, Dec::Int16s, 1},
    {0xE380, 0xE380, Dec::Int16s, 6},
    {0xE381, 0xE381, Dec::SignedBytes, 1},
    {0xE382, 0xE383, Dec::Bits, 1},
    {0xE384, 0xE384, Dec::SignedBytes, 1},
    {0xE388, 0xE389, Dec::Bits, 1},
    {0xE38A, 0xE38A, Dec::UnsignedBytes, 1},
    {0xE38B, 0xE38C, Dec::Int16s, 1},
    {0xE38D, 0xE38D, Dec::UnsignedBytes, 1},
    {0xE38E, 0xE38E, Dec::Bits, 1},
    {0xE38F, 0xE38F, Dec::Int16s, 6},
    {0xE390, 0xE390, Dec::UnsignedBytes, 1},
    {0xE392, 0xE392, Dec::UnsignedBytes, 2},
    {0xE3A0, 0xE3A1, Dec::UnsignedBytes, 1},
    {0xE3A2, 0xE3A2, Dec::ModuleLocation, 0},
    {0xE3A3, 0xE3A4, Dec::UnsignedBytes, 1},
    {0xE400, 0xE404, Dec::TableValues, 0},
    {0xE42A, 0xE42A, Dec::TableValues, 0},
    {0xF103, 0xF103, Dec::TableValues, 0},
    {0xF104, 0xF104, Dec::ByteString, 0},
    {0xF107, 0xF107, Dec::TableValues, 0},
    {0xF110, 0xF110, Dec::TableValues, 0},
    {0xF203, 0xF203, Dec::SignedBytes, 18},
    {0xF204, 0xF204, Dec::HeldInput, 18},
    {0xF205, 0xF205, Dec::HeldInput, 0},
    {0xF206, 0xF206, Dec::HeldInput, 8},
    {0xF207, 0xF207, Dec::HeldOutput, 8},
    {0xF20A, 0xF20D, Dec::SignedBytes, 1},
    {0xF20F, 0xF20F, Dec::SignedBytes, 1},
    {0xF211, 0xF211, Dec::Bits, 1},
    {0xF213, 0xF215, Dec::Int32s, 1},
    {0xF218, 0xF218, Dec::ByteString, 0},
    // the chunk holds one byte; the low byte of a wider value is the same number
    {0xF231, 0xF231, Dec::UnsignedBytes, 1},
    {0xF232, 0xF232, Dec::Bits, 1},
    {0xF233, 0xF233, Dec::Bits, 12},
    {0xF234, 0xF234, Dec::ModuleRecallSafe, 0},
    {0xF235, 0xF235, Dec::KeyLockStatus, 8},
    {0xF236, 0xF236, Dec::Bits, 17},
    {0xF238, 0xF238, Dec::Bits, 1},
    {0xF23C, 0xF23E, Dec::Bits, 3},
    {0xF23F, 0xF23F, Dec::FlagBytes, 3},
    {0xF253, 0xF253, Dec::TableValues, 0},
    {0xF259, 0xF259, Dec::TableValues, 0},
    {0xF280, 0xF281, Dec::SignedBytes, 1},
    {0xF2B0, 0xF2B0, Dec::UnsignedBytes, 1},
    {0xF2B1, 0xF2B1, Dec::Bits, 1},
    {0xF2B2, 0xF2B2, Dec::Bits, 3},
    {0xF2B3, 0xF2B4, Dec::TableValues, 0},
    {0xF2B5, 0xF2B5, Dec::Bits, 1},
    {0xF2C1, 0xF2C1, Dec::HeldInput, 64},
    {0xF2C5, 0xF2C5, Dec::Bits, 3},
    {0xF2E0, 0xF2E0, Dec::TableValues, 0},
    {0xF2E2, 0xF2E2, Dec::UnsignedBytes, 1},
    {0xF301, 0xF302, Dec::SignedBytes, 1},
    {0xF304, 0xF304, Dec::Bits, 1},
    {0xF310, 0xF311, Dec::TableValues, 0},
    {0xF320, 0xF320, Dec::SlotBits, 0},
    {0xF321, 0xF322, Dec::SlotBytes, 0},
    {0xF323, 0xF323, Dec::SlotBits, 0},
    {0xF340, 0xF340, Dec::SlotBytes, 0},
    {0xF341, 0xF341, Dec::Jb16Src, 0},
    {0xF350, 0xF350, Dec::Gh16OutLevel, 0},
    {0xF360, 0xF360, Dec::TableValues, 1},
    {0xF362, 0xF362, Dec::TableValues, 1},
    {0xF364, 0xF364, Dec::TableValues, 1},
    {0xF365, 0xF365, Dec::TableValues, 0},
    {0xF366, 0xF366, Dec::UnsignedBytes, 1},
    {0xF367, 0xF368, Dec::TableValues, 0},
    {0xF36E, 0xF36E, Dec::Int32s, 1},
    {0xF36F, 0xF36F, Dec::UnsignedBytes, 1},
    {0xF371, 0xF371, Dec::UnsignedBytes, 1},
    {0xF380, 0xF380, Dec::UnsignedBytes, 1},
    {0xF382, 0xF382, Dec::Int32s, 1},
    {0xF384, 0xF384, Dec::Int32s, 1},
    {0xF386, 0xF387, Dec::UnsignedBytes, 1},
    {0xF390, 0xF390, Dec::Int16s, 4},
    {0xF3EC, 0xF3EC, Dec::SignedBytes, 2},
    {0xF510, 0xF51F, Dec::UnsignedBytes, 4},
    {0xF520, 0xF53F, Dec::Bits, 4},
    {0xF540, 0xF54F, Dec::Int32s, 4},
    {0xF550, 0xF56F, Dec::UnsignedBytes, 4},
    {0xF5EA, 0xF5EA, Dec::UnsignedBytes, 4},
    {0xF600, 0xF600, Dec::HeldInput, 32},
    {0xF601, 0xF601, Dec::HeldOutput, 32},
    {0xF606, 0xF606, Dec::TableValues, 0},
    {0xF732, 0xF732, Dec::UnsignedBytes, 1},
    {0xF753, 0xF759, Dec::UnsignedBytes, 1},
    {0xF760, 0xF760, Dec::UnsignedBytes, 1},
    {0xF761, 0xF762, Dec::RecLevel, 0},
    {0xF763, 0xF769, Dec::UnsignedBytes, 1},
    {0xF76A, 0xF76A, Dec::WordStrings, 0},
    {0xF770, 0xF771, Dec::TableValues, 0},
    {0xF77C, 0xF77C, Dec::RecReadyInputMonitor, 0},

    {0xF782, 0xF782, Dec::TableValues, 0},
    {0xF7A1, 0xF7A3, Dec::TableValues, 0},
    {0xF7A4, 0xF7A4, Dec::TableValues, 1},
    {0xF7A6, 0xF7A6, Dec::TableValues, 1},
    {0xF7A8, 0xF7A8, Dec::TableValues, 1},
    {0xF7AA, 0xF7AA, Dec::TableValues, 1},
};

const AsdRow* asdRowOf(uint16_t group)
{
    const AsdRow* end = std::end(kAsdRows);
    const AsdRow* it = std::upper_bound(std::begin(kAsdRows), end, group,
                                        [](uint16_t g, const AsdRow& r) { return g < r.first; });
    if (it == std::begin(kAsdRows))
        return nullptr;
    --it;
    return group <= it->last ? it : nullptr;
}

} // namespace

void WvParseAllSysData::makeDidParameter(int group, const QByteArray& payload)
{
    const AsdRow* row = asdRowOf(quint16(group));
    if (!row) {
        if (RiffDispatch::rowOf(quint16(group))) {
            // A snapshot row; with every safe flag and category off it applies every entry.
            KvParseRiff::makeDidParameter(group, payload);
            return;
        }
        qDebug().noquote() << "makeDidParameter" << "did" << QString::number(group, 16) << "not registered";
        return;
    }
    const int offset = group - row->first;
    const int localInputs = m_dataXa24ToModelXa16 ? 16 : 24;
    switch (row->decoder) {
    case Dec::Bits:
        return setBits(group, row->count, payload);
    case Dec::SignedBytes:
        return setSignedBytes(group, row->count, payload);
    case Dec::UnsignedBytes:
        return setUnsignedBytes(group, row->count, payload);
    case Dec::Int16s:
        return setInt16s(group, row->count, payload);
    case Dec::Int32s:
        return setInt32s(group, row->count, payload);
    case Dec::ByteString:
        return setByteString(group, 0, payload);
    case Dec::LocalInputBytes:
        return setSignedBytes(group, localInputs, payload);
    case Dec::LocalInputBits:
        return setBits(group, localInputs, payload);
    case Dec::Mono:
        return setModuleDataSource8(group, true, true, true, false, false, false, false, false, payload, true);
    case Dec::DcaAssign:
        return applyDcaAssign(offset, payload);
    case Dec::MuteGroupAssign:
        return applyMuteGroupAssign(group, payload);
    case Dec::RouterBlock:
        return applyRouterBlock(payload, 2, row->count != 0);
    case Dec::RouterBackup:
        // Only the offline editor runs the sound check that needs the backup.
        if (m_dataManager && m_dataManager->appOffline())
            (row->count != 0 ? m_routerBackupV200 : m_routerBackup) = payload;
        return;
    case Dec::PortNames:
        return applyPortNames(group, row->count, payload);
    case Dec::Osc:
        return applyOscAssign(payload);
    case Dec::TbDimmer:
        return setModuleDataSource1(group, false, false, false, true, true, false, false, false, payload, false);
    case Dec::TalkbackSelect:
        return applyTalkbackSelectAssign(payload);
    case Dec::TalkbackKeyExt:
        return applyTalkbackKeyAssignExt(payload);
    case Dec::ModuleLocation:
        return setModuleDataSource8(group, true, true, true, true, false, false, false, false, payload, false);
    case Dec::ModuleRecallSafe:
        return setModuleDataSource1(group, true, true, true, true, true, false, true, true, payload, false);
    case Dec::KeyLockStatus:
        // Newer consoles keep the locks in the setup chunk that follows: all off until then.
        if (m_dataManager && m_dataManager->supportedVersion() >= WvDataManager::KVersion1_6)
            return setBits(WvDid::KDID_KeyLockSetup, 17, QByteArray(3, '\0'));
        return setBits(group, row->count, payload);
    case Dec::SlotBits:
        for (int s = 0; s < 2; ++s) {
            const int b = bit(payload, s);
            if (b >= 0)
                setDest32(group, quint16(256 * s), b);
        }
        return;
    case Dec::SlotBytes:
        for (int s = 0; s < 2; ++s) {
            int v;
            if (s8(payload, s, v))
                setDest32(group, quint16(256 * s), v);
        }
        return;
    case Dec::Jb16Src:
        for (int k = 0; k < 16; ++k) {
            const int b = bit(payload, k);
            if (b >= 0)
                setDest32(group, quint16(k < 8 ? k : 256 + k - 8), b);
        }
        return;
    case Dec::Gh16OutLevel:
        for (int k = 0; k < 32; ++k) {
            int v;
            if (s32(payload, 4 * k, v))
                setDest32(group, quint16(k < 16 ? k : 256 + k - 16), v);
        }
        return;
    case Dec::RecLevel: {
        int step;
        if (!u8(payload, 0, step))
            return;
        setDest32(group, 0, (step >= 1 && step <= 9) ? -6 * step - 18 : -128);
        return;
    }
    case Dec::WordStrings:
        return applyWordStrings(payload);
    case Dec::RecReadyInputMonitor:
        return applyRecReadyInputMonitor(payload);
    case Dec::FlagBytes:
        // one byte per entry, or packed as the parameter table writes the chunk
        if (isPacked(payload, row->count))
            return setBits(group, row->count, payload);
        return setUnsignedBytes(group, row->count, payload);
    case Dec::HeldInput:
        if (row->count == 0) // the foot switch: one record, the whole payload
            m_inputAssignRecords.append({quint32(group), 0, payload});
        else
            holdBack(m_inputAssignRecords, group, row->count, payload);
        return;
    case Dec::HeldOutput:
        return holdBack(m_outputAssignRecords, group, row->count, payload);
    case Dec::TableValues:
        if (row->count != 0 && !m_includeNetworkSettings)
            return;
        return setTableValues(group, payload);
    }
}
