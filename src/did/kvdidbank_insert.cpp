#include "app/bplog.h"
#include "did/firmwareparams.h"
#include "did/kvdidbank.h"
#include "did/wvdid.h"
#include "did/didaddress.h"

#include <QDebug>

#include <utility>

namespace {

constexpr quint16 kDidRouterAsgnV200 = 0xE2D0;
constexpr quint16 kDidRouterAsgnLockV200 = 0xE2D1;
constexpr quint16 kDidRouterAsgn = 0xE2D3;
constexpr quint16 kDidRouterAsgnLock = 0xE2D4;
constexpr quint16 kDidFxType = 0xE2B0;
constexpr quint16 kDidFxParam1 = 0xE2C0;
constexpr quint16 kDidLink = 0xE270;
constexpr quint16 kDidPhaseSw = 0xE103;
constexpr quint16 kDidChName = 0xE2F0;
constexpr quint16 kDidGeqMix01 = 0xE170;
constexpr quint16 kDidGeqLR = 0xE186;
constexpr quint16 kDidRecallSafe = 0xF234;

constexpr auto& addr = DidAddress::address;

// Recorder-card lists and names: byte strings or 2-byte values with their own writers.
bool isRefusedRecorderDid(quint16 did)
{
    switch (did) {
    case 0xF723: case 0xF735: case 0xF740: case 0xF741:
    case 0xF742: case 0xF743: case 0xF750: case 0xF751:
        return true;
    default:
        return false;
    }
}

// The DIDs whose values follow a stereo link to the next channel id.
const quint16 kLinkableRuns[][2] = {
    {0xE105, 0xE106}, {0xE2E0, 0xE2E0}, {0xE2E2, 0xE2E2}, {0xE110, 0xE111}, {0xE120, 0xE124},
    {0xE130, 0xE134}, {0xE140, 0xE143}, {0xE10A, 0xE10B}, {0xE150, 0xE164}, {0xE187, 0xE187},
    {0xE190, 0xE196}, {0xE1A0, 0xE1A6}, {0xE1B0, 0xE1B3}, {0xE1C0, 0xE1C1}, {0xE280, 0xE280},
    {0xE302, 0xE302}, {0xE107, 0xE107}, {0xE1D1, 0xE1D4}, {0xE1F0, 0xE209}, {0xE210, 0xE228},
    {0xE230, 0xE249}, {0xE250, 0xE269}, {0xE290, 0xE297}, {0xE2A0, 0xE2A7}, {0xF234, 0xF234},
    {0xE271, 0xE271}, {0xE307, 0xE308}, {0xE272, 0xE272}, {0xF2D0, 0xF2DF},
};

// Stores `value` at `it` (found for `did`; the end when absent, then it is
// added) and returns the value it replaced, 0 for a new entry: one hash lookup
// per store, the walk of a recall makes thousands.
qint32 exchangeAt(QHash<quint32, qint32>& store, QHash<quint32, qint32>::iterator it, quint32 did, qint32 value)
{
    if (it == store.end()) {
        store.insert(did, value);
        return 0;
    }
    return std::exchange(*it, value);
}

} // namespace

void ZHash1::insert(quint32 did, qint32 value, bool force)
{
    const quint16 index = quint16(did);
    quint16 group = quint16(did >> 16);
    if (group == kDidRouterAsgnLockV200)
        group = kDidRouterAsgnLock;
    group = WvDid::fxReturnSendDid(group, index);
    did = addr(group, index);

    auto& store = m_bank.m_value_1byte;
    auto it = store.find(did);
    if (!force && it == store.end()) {
        qDebug() << "ZHash1::insert: not registered" << Qt::hex << did;
        return;
    }
    if (isRefusedRecorderDid(group)) {
        qDebug() << "ZHash1::insert: refused" << Qt::hex << group;
        return;
    }
    if (group == kDidFxType) {
        const int unit = index & 3;
        const qint32 oldType = it == store.end() ? 0 : *it;
        auto& four = m_bank.m_value_4byte;
        if (oldType >= 0 && oldType <= 11)
            for (int p = 0; p < 8; ++p)
                m_bank.fxParamTable[unit][oldType][p] =
                    quint32(four.value(addr(kDidFxParam1 + p, unit), 0));
        if (value >= 0 && value <= 11)
            for (int p = 0; p < 8; ++p)
                four.insert(addr(kDidFxParam1 + p, unit),
                            qint32(m_bank.fxParamTable[unit][value][p]));
        if (g_fxTypeChangeNotify) {
            Q_EMIT m_bank.sig_FxTypeChanged(unit);
            it = store.find(did); // its receivers may have stored meanwhile
        }
    }
    const qint32 oldValue = exchangeAt(store, it, did, value);
    if (value != oldValue && (group & 0xFF00) != 0xE000)
        Q_EMIT m_bank.sig_hook_insert_value(did, value, oldValue);
}

void ZHash2::insert(quint32 did, qint32 value, bool force)
{
    auto& store = m_bank.m_value_2byte;
    const auto it = store.find(did);
    if (!force && it == store.end()) {
        qDebug() << "ZHash2::insert: not registered" << Qt::hex << did;
        return;
    }
    const qint32 oldValue = exchangeAt(store, it, did, value);
    if (value != oldValue)
        Q_EMIT m_bank.sig_hook_insert_value(did, value, oldValue);
}

void ZHash4::insert(quint32 did, qint32 value, bool force)
{
    const quint16 index = quint16(did);
    quint16 group = WvDid::fxReturnSendDid(quint16(did >> 16), index);
    if (group == kDidRouterAsgnV200)
        group = kDidRouterAsgn;
    const quint32 target = addr(group, index);

    auto& store = m_bank.m_value_4byte;
    const auto it = store.find(target);
    if (!force && it == store.end()) {
        qDebug() << "ZHash4::insert: not registered" << Qt::hex << did;
        return;
    }
    const qint32 oldValue = exchangeAt(store, it, target, value);
    if (value != oldValue)
        Q_EMIT m_bank.sig_hook_insert_value(did, value, oldValue);
}

bool KvDidBank::setValueForBulk(quint32 did, qint32 value)
{
    const quint32 original = did;
    const quint16 index = quint16(did);
    const quint16 group = quint16(did >> 16);
    if (group == kDidRouterAsgnLockV200) {
        did = addr(kDidRouterAsgnLock, index);
    } else if (index >= 256 && index <= 260) {
        if (group == 0xF3EA)
            did = addr(0xF5EA, index - 256);
        else if (group >= 0xF400 && group <= 0xF4FF)
            did = addr(group + 0x100, index - 256);
    }
    const FirmwareParam* row = parameterRow(quint16(did >> 16));
    const int type = row ? row->type : 0;
    if (m_value_1byte.contains(did)) {
        if (row && (type & 2))
            value = qint32(qint8(quint8(value)));
        zHash1.insert(did, value, false);
        return true;
    }
    if (m_value_2byte.contains(did)) {
        if (row && (type & 3))
            value = qint32(qint16(quint16(value)));
        zHash2.insert(did, value, false);
        return true;
    }
    if (m_value_4byte.contains(did)) {
        zHash4.insert(did, value, false);
        return true;
    }
    BPLog::instance()->logLine(QStringLiteral("setValueForBulk NO DID ")
                               + QString::number(original, 16));
    return false;
}

bool KvDidBank::setValueAt(quint16 did, quint16 index, qint32 value)
{
    return setValueForBulk(addr(did, index), value);
}

bool KvDidBank::setValue(quint16 did, quint16 index, qint32 value)
{
    return setValueForBulk(addr(did, index), value);
}

void KvDidBank::copyLinkedPair(quint16 chid)
{
    qint32 v = 0;
    for (const auto& run : kLinkableRuns)
        for (int d = run[0]; d <= run[1]; ++d)
            if (value(addr(d, chid), v))
                setValueForBulk(addr(d, chid + 1), v);
    if (chid >= 768 && chid <= 788) {
        const quint16 geq = quint16(kDidGeqMix01 + chid - 768);
        for (int band = 0; band <= 30; ++band)
            if (value(addr(geq, band), v))
                setValueForBulk(addr(geq + 1, band), v);
    }
}

void KvDidBank::copyAllLinkedPairs()
{
    for (quint16 chid : chLinkLeft) {
        auto it = m_value_1byte.constFind(addr(kDidLink, chid));
        if (it != m_value_1byte.constEnd() && it.value() != 0)
            copyLinkedPair(chid);
    }
}

int KvDidBank::applyChannelItems(const QList<int>& dids, const QByteArray& items, quint16 chid)
{
    const int slotCount = int(items.size() / 4);
    int i = 0;
    while (i < dids.size()) {
        const quint16 did = quint16(dids[i]);
        const int needed = did == kDidChName ? 2 : 1;
        if (i + needed > slotCount)
            break; // the block ends before this item
        const qint32 item = readInt32LE(items, 4 * i);
        if (did == kDidChName) {
            setBytes(addr(kDidChName, chid), items.mid(4 * i, 8));
            i += 2;
            continue;
        }
        if (did == kDidPhaseSw) {
            setValueForBulk(addr(kDidPhaseSw, chid), quint8(item));
            if (chid >= 768 && chid <= 788 && m_value_1byte.value(addr(kDidLink, chid), 0) != 0)
                setValueForBulk(addr(kDidPhaseSw, chid + 1), quint8(item >> 8));
        } else if (did >= 0x9000 && did <= 0x901E) {
            const int band = did - 0x9000;
            if (chid >= 768 && chid <= 789)
                setValueForBulk(addr(kDidGeqMix01 + chid - 768, band), item);
            else if (chid == 1024)
                setValueForBulk(addr(kDidGeqLR, band), item);
        } else if (did >= 0xE2B0 && did <= 0xE2C7) {
            setValueForBulk(addr(did, chid - 512), item);
        } else if (did != 0) {
            setValueForBulk(addr(did, chid), item);
        }
        ++i;
    }
    return i;
}

void KvDidBank::applyRouterBlock(const QByteArray& block, int offset, int stride,
                                 bool honourRecallSafe)
{
    constexpr int kDestinations = 427;
    if (stride < 2)
        stride = 2;
    for (int dest = 0; dest < kDestinations; ++dest) {
        const int pos = offset + dest * stride;
        if (pos < 0 || pos + 2 > block.size())
            break;
        const quint16 source = quint16(readInt16LE(block, pos));
        if (honourRecallSafe
            && (m_value_1byte.value(addr(kDidRecallSafe, dest), 0) != 0
                || m_value_1byte.value(addr(kDidRecallSafe, source), 0) != 0))
            continue;
        zHash4.insert(addr(kDidRouterAsgn, dest), source, false);
    }
}

bool KvDidBank::isBoolKindValue(int kind, quint8 value)
{
    switch (kind) {
    case 0: return value == 0;
    case 1: return value == 1;
    case 2: return value < 2;
    default: return false;
    }
}
