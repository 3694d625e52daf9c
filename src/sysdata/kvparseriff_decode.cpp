// Chunk decoding: the dispatch of a group to its decoder, the range readers and
// the destination rule through which every value reaches the model and the bank.
#include "kvparseriff.h"

#include <QDebug>

#include <cstring>

#include "data/wvdatamanager.h"
#include "did/kvdidbank.h"
#include "model/wvmodule.h"
#include "sysdata/riffdispatch.h"

namespace {

constexpr char kNotImplemented[] = "未実装";

struct RangeSpec
{
    int base;
    int count;
    int pairCount;
    const char* name;
};

// In their order inside a range payload.
constexpr RangeSpec kRanges[RiffDispatch::kRangeCount] = {
    {0, 48, 47, "ch"},        {256, 2, 2, "stIn"},  {512, 4, 4, "fxRtn"}, {768, 22, 21, "mix"},
    {1024, 1, 1, "main"},     {1280, 4, 4, "fxSend"}, {1536, 8, 8, "dca"}, {1792, 8, 8, "muteGroup"},
};
enum { kChIdx, kStInIdx, kFxRtnIdx, kMixIdx, kMainIdx, kFxSendIdx, kDcaIdx, kMuteGrpIdx };

qint32 readValue(const QByteArray& payload, int at, int bytes, bool isSigned)
{
    const auto* p = reinterpret_cast<const quint8*>(payload.constData() + at);
    switch (bytes) {
    case 1:
        return isSigned ? qint32(qint8(p[0])) : qint32(p[0]);
    case 2: {
        const quint16 v = quint16(p[0] | p[1] << 8);
        return isSigned ? qint32(qint16(v)) : qint32(v);
    }
    default:
        return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
    }
}

} // namespace

bool KvParseRiff::isModuleSafe(quint16 chid) const
{
    if (chid > 2047)
        return false;
    const int n = chid & 0xFF;
    auto at = [n](const bool* flags, int count) { return n < count && flags[n]; };
    switch (chid >> 8) {
    case 0:
        return at(m_chSafe, 40);
    case 1:
        return at(m_stInSafe, 2);
    case 2:
        return at(m_fxRtnSafe, 4);
    case 3:
        return at(m_mixSafe, 22);
    case 4:
        return at(m_mainSafe, 2);
    case 5:
        return at(m_fxSendSafe, 4);
    case 6:
        return at(m_dcaSafe, 8);
    case 7:
        return at(m_muteGroupSafe, 8);
    default:
        return false;
    }
}

bool KvParseRiff::setDest32(int group, quint16 index, int value)
{
    if (group == 0xA2F1)
        qDebug().noquote() << "void KvParseRiff::setDest32(int, quint16, int)" << QString::number(group, 16)
                           << QString::number(index, 16) << QString::number(value, 16);
    WvDid::sEXDID exdid;
    exdid.did = quint16(group);
    exdid.index = index;
    if (m_dataManager && !m_dataManager->setData(exdid, value, nullptr)) {
        if (WvModule* module = m_dataManager->moduleByChid(index))
            module->setParamQuiet(group, value);
    }
    return g_didbank && g_didbank->setValueAt(quint16(group), index, value);
}

void KvParseRiff::readRanges(int group, const bool selected[8], const QByteArray& payload,
                             int width, bool isSigned, bool pairs, bool checkSafe, bool fxSendByFxReturn)
{
    const int bytes = width / 8;
    const int size = int(payload.size());
    int entry = 0; // bit or value position in the payload
    for (int r = 0; r < RiffDispatch::kRangeCount; ++r) {
        if (!selected[r])
            continue;
        const RangeSpec& range = kRanges[r];
        const int count = pairs ? range.pairCount : range.count;
        for (int k = 0; k < count; ++k, ++entry) {
            const bool present = width == 1 ? entry / 8 < size : (entry + 1) * bytes <= size;
            if (!present)
                return; // a short payload applies only what it holds
            const int chid = range.base + k;
            if (checkSafe) {
                const int asked = (fxSendByFxReturn && r == kFxSendIdx) ? kRanges[kFxRtnIdx].base + k : chid;
                if (isModuleSafe(quint16(asked)))
                    continue;
            }
            const qint32 value = width == 1 ? ((quint8(payload[entry / 8]) >> (entry % 8)) & 1)
                                            : readValue(payload, entry * bytes, bytes, isSigned);
            setDest32(group, quint16(chid), value);
        }
    }
}

namespace {

// Ranges a reader does not read take no room; each is named on the debug output.
void dropUnread(const char* reader, bool selected[8], std::initializer_list<int> unread)
{
    for (int r : unread) {
        if (selected[r]) {
            qDebug().noquote() << reader << kRanges[r].name << kNotImplemented;
            selected[r] = false;
        }
    }
}

} // namespace

#define KV_RANGES bool sel[8] = {ch, stIn, fxRtn, mix, main, fxSend, dca, muteGrp}

void KvParseRiff::setModuleDataSource1(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                       bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                       bool pairs)
{
    KV_RANGES;
    dropUnread("setModuleDataSource1", sel, {kMuteGrpIdx});
    readRanges(group, sel, payload, 1, false, pairs, true, true);
}

void KvParseRiff::setModuleDataSource16(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                        bool fxSend, bool dca, bool muteGrp, const QByteArray& payload)
{
    KV_RANGES;
    dropUnread("setModuleDataSource16", sel, {kFxSendIdx, kMuteGrpIdx});
    readRanges(group, sel, payload, 16, true, false, true, false);
}

void KvParseRiff::setModuleDataSource32(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                        bool fxSend, bool dca, bool muteGrp, const QByteArray& payload)
{
    KV_RANGES;
    dropUnread("setModuleDataSource32", sel, {kFxSendIdx, kDcaIdx, kMuteGrpIdx});
    readRanges(group, sel, payload, 32, true, false, true, false);
}

void KvParseRiff::setModuleDataSource1Unchecked(int group, bool ch, bool stIn, bool fxRtn, bool mix,
                                                bool main, bool fxSend, bool dca, bool muteGrp,
                                                const QByteArray& payload, bool pairs)
{
    KV_RANGES;
    readRanges(group, sel, payload, 1, false, pairs, false, false);
}

void KvParseRiff::setModuleDataSource8(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                       bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                       bool pairs)
{
    KV_RANGES;
    dropUnread("setModuleDataSource8", sel, {kFxSendIdx});
    readRanges(group, sel, payload, 8, false, pairs, true, false);
}

void KvParseRiff::setModuleDataSource8Signed(int group, bool ch, bool stIn, bool fxRtn, bool mix, bool main,
                                             bool fxSend, bool dca, bool muteGrp, const QByteArray& payload,
                                             bool pairs)
{
    KV_RANGES;
    dropUnread("setModuleDataSource8Signed", sel, {kFxSendIdx});
    readRanges(group, sel, payload, 8, true, pairs, true, false);
}

void KvParseRiff::setModuleDataSource8Unsigned(int group, bool ch, bool stIn, bool fxRtn, bool mix,
                                               bool main, bool fxSend, bool dca, bool muteGrp,
                                               const QByteArray& payload, bool pairs)
{
    KV_RANGES;
    dropUnread("setModuleDataSource8Unsigned", sel, {kFxSendIdx});
    readRanges(group, sel, payload, 8, false, pairs, true, false);
}

#undef KV_RANGES

// ---- plain arrays ----

void KvParseRiff::setBits(int group, int count, const QByteArray& payload)
{
    for (int k = 0; k < count && k / 8 < payload.size(); ++k)
        setDest32(group, quint16(k), (quint8(payload[k / 8]) >> (k % 8)) & 1);
}

void KvParseRiff::setSignedBytes(int group, int count, const QByteArray& payload)
{
    for (int k = 0; k < count && k < payload.size(); ++k)
        setDest32(group, quint16(k), qint8(payload[k]));
}

void KvParseRiff::setSignedBytes2(int group, int count, const QByteArray& payload)
{
    setSignedBytes(group, count, payload);
}

void KvParseRiff::setUnsignedBytes(int group, int count, const QByteArray& payload)
{
    for (int k = 0; k < count && k < payload.size(); ++k)
        setDest32(group, quint16(k), quint8(payload[k]));
}

void KvParseRiff::setInt16s(int group, int count, const QByteArray& payload)
{
    for (int k = 0; k < count && 2 * k + 2 <= payload.size(); ++k)
        setDest32(group, quint16(k), readValue(payload, 2 * k, 2, true));
}

void KvParseRiff::setInt32s(int group, int count, const QByteArray& payload)
{
    for (int k = 0; k < count && 4 * k + 4 <= payload.size(); ++k)
        setDest32(group, quint16(k), readValue(payload, 4 * k, 4, true));
}

void KvParseRiff::setByteString(int group, quint16 index, const QByteArray& payload)
{
    WvDid::sEXDID exdid;
    exdid.did = quint16(group);
    exdid.index = index;
    if (m_dataManager) {
        // setData reads its raw bytes like the inbound walk's value buffer: give it
        // one as large, zero past the payload. One buffer for the reader, zeroed
        // again after each use: a recall offers hundreds of port names.
        const qsizetype size = payload.size();
        if (size > WvDataManager::kValueBufferSize) {
            QByteArray bytes = payload;
            m_dataManager->setData(exdid, 0, reinterpret_cast<uint8_t*>(bytes.data()));
        } else {
            if (m_rawBytes.isEmpty())
                m_rawBytes = QByteArray(WvDataManager::kValueBufferSize, '\0');
            char* raw = m_rawBytes.data();
            std::memcpy(raw, payload.constData(), size_t(size));
            m_dataManager->setData(exdid, 0, reinterpret_cast<uint8_t*>(raw));
            std::memset(raw, 0, size_t(size));
        }
    }
    if (g_didbank)
        g_didbank->setExDanteBytes(quint16(group), index, payload);
}

// ---- dispatch ----

void KvParseRiff::makeDidParameter(int group, const QByteArray& payload)
{
    using namespace RiffDispatch;
    const Row* row = rowOf(quint16(group));
    if (!row) {
        qDebug().noquote() << "makeDidParameter" << "did" << QString::number(group, 16) << kNotImplemented;
        return;
    }
    if (group == 0xE272)
        m_sendFollowsChMuteSeen = true;
    const bool oscInhibited = row->decoder == Decoder::OscAssign && m_oscInhibit;
    if (parameterSafe(row->category) && !oscInhibited)
        return;

    const int offset = group - row->first;
    const bool layerSafe = parameterSafe(kDcaMuteLayer);
    const uint8_t ranges = row->ranges | (layerSafe ? 0 : row->layerRanges);
    auto on = [ranges](Range r) { return (ranges & r) != 0; };
#define KV_SEL on(kCh), on(kStIn), on(kFxRtn), on(kMix), on(kMain), on(kFxSend), on(kDca), on(kMuteGrp)
    switch (row->decoder) {
    case Decoder::Ignore:
        return;
    case Decoder::Range1:
        return setModuleDataSource1(group, KV_SEL, payload, row->pairs);
    case Decoder::Range1Unchecked:
        return setModuleDataSource1Unchecked(group, KV_SEL, payload, row->pairs);
    case Decoder::Range8:
        return setModuleDataSource8(group, KV_SEL, payload, row->pairs);
    case Decoder::Range8Signed:
        return setModuleDataSource8Signed(group, KV_SEL, payload, row->pairs);
    case Decoder::Range8Unsigned:
        return setModuleDataSource8Unsigned(group, KV_SEL, payload, row->pairs);
    case Decoder::Range16:
        return setModuleDataSource16(group, KV_SEL, payload);
    case Decoder::Range32:
        return setModuleDataSource32(group, KV_SEL, payload);
#undef KV_SEL
    case Decoder::Bits:
        return setBits(group, row->count, payload);
    case Decoder::SignedBytes:
        return setSignedBytes(group, row->count, payload);
    case Decoder::UnsignedBytes:
        return setUnsignedBytes(group, row->count, payload);
    case Decoder::Int16s:
        return setInt16s(group, row->count, payload);
    case Decoder::Int32s:
        return setInt32s(group, row->count, payload);
    case Decoder::ByteString:
        return setByteString(group, 0, payload);
    case Decoder::DataVersion:
        if (payload.size() >= 4)
            m_fileDataVersion = readValue(payload, 0, 4, true);
        return;
    case Decoder::GeqMix:
        if (!isModuleSafe(quint16(768 + offset)))
            setInt16s(group, row->count, payload);
        return;
    case Decoder::GeqMain:
        if (!isModuleSafe(1024))
            setInt16s(group, row->count, payload);
        return;
    case Decoder::FxBypass:
        for (int k = 0; k < row->count && k / 8 < payload.size(); ++k) {
            if (!isModuleSafe(quint16(512 + k)))
                setDest32(group, quint16(k), (quint8(payload[k / 8]) >> (k % 8)) & 1);
        }
        return;
    case Decoder::AnalogInputBytes:
        return setAnalogInputBytes(group, m_dataXa24ToModelXa16 ? 16 : 24, payload);
    case Decoder::AnalogInputBits:
        return setAnalogInputBits(group, m_dataXa24ToModelXa16 ? 16 : 24, payload);
    case Decoder::PhaseSw:
        return applyPhaseSw(payload);
    case Decoder::MountedChannelGains:
        return setMountedChannelGains(group, offset, payload);
    case Decoder::MountedChannelBits:
        return setMountedChannelBits(group, offset % 16, payload);
    case Decoder::SendLevels:
        return applySendLevels(group, payload);
    case Decoder::Link:
        return applyLink(payload, parameterSafe(kInputRouting), parameterSafe(kOutputRouting));
    case Decoder::BussFixed:
        return applyBussFixed(payload);
    case Decoder::RouterAssign:
        return applyRouterAssign(payload, 2, parameterSafe(kInputRouting),
                                 parameterSafe(kOutputRouting) || m_mixBusInhibit,
                                 parameterSafe(kInsertRouting), parameterSafe(kPortToPort), group == 0xE2D0);
    case Decoder::RouterLocks:
        return setRouterLocks(payload, 1, parameterSafe(kInputRouting), parameterSafe(kOutputRouting),
                              parameterSafe(kInsertRouting), group == 0xE2D1);
    case Decoder::InputRouterB:
        return setInputRouterB(payload);
    case Decoder::InputRoutingSwitch:
        return setInputRoutingSwitch(payload);
    case Decoder::DcaAssign:
        if (!isModuleSafe(quint16(1536 + offset)))
            applyDcaAssign(offset, payload);
        return;
    case Decoder::MuteGroupAssign:
        if (!isModuleSafe(quint16(1792 + offset)))
            applyMuteGroupAssign(group, payload);
        return;
    case Decoder::FxUnitBytes:
        return applyFxUnitBytes(group, payload);
    case Decoder::FxUnitLevels:
        return applyFxUnitLevels(group, payload);
    case Decoder::FxUnitParams:
        return applyFxUnitParams(group, payload);
    case Decoder::RecalledFxLibraryName:
        return applyRecalledFxLibraryName(offset, payload);
    case Decoder::ChannelNames:
        return applyChannelNames(payload);
    case Decoder::InputPortNames:
        return setInputPortNames(payload);
    case Decoder::OutputPortNames:
        return setOutputPortNames(payload);
    case Decoder::OscAssign:
        return applyOscAssign(m_oscInhibit ? QByteArray(24, '\0') : payload);
    case Decoder::AutoMixerChBytes:
        return applyAutoMixerChBytes(group, payload);
    case Decoder::AutoMixerChPriority:
        return applyAutoMixerChPriority(group, payload);
    case Decoder::CustomLayerAssign:
        return setCustomLayerAssign(group == 0xF100 ? 0 : group - 0xF10A + 1, payload);
    case Decoder::LayerKeyAssign:
        return applyLayerKeyAssign(payload);
    case Decoder::CustomLayerNames:
        return setCustomLayerNames(payload);
    case Decoder::TextElements16:
        return setTextElements16(group, row->count, payload);
    case Decoder::TextElements9:
        return setTextElements9(group, row->count, payload);
    }
}
