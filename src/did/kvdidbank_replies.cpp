#include "did/kvdidbank.h"
#include "did/didaddress.h"
#include "did/wvdid.h"

#include <QDebug>
#include <QMetaEnum>
#include <cstring>

namespace {

constexpr qint32 kBytesChanged = qint32(0x88888888u);

constexpr auto& addr = DidAddress::address;

// Which indexes a library or module-library bulk record takes.
enum class BulkIndexes : quint8 {
    UpTo3,
    UpTo47,
    UpTo513,
    UpTo1024,
    Inputs,          // CH 1-48, ST IN 1-2
    Buses,           // MIX 1-22, MAIN
    InputsOrBuses,
    InputsFxOrBuses, // with FX RTN 1-4
    ChannelModules,
};

// A bulk record whose values go to one DID list, or to one of three lists
// chosen by a type value of the record (1 and 2; any other value the first).
struct BulkListRecord
{
    quint16 group;
    BulkIndexes indexes;
    bool channelItems; // item records of a channel rather than plain 32-bit values
    int typeAt;        // position of the type value; -1 for a single list
    const QList<int>* dids;
    const QList<int>* type1;
    const QList<int>* type2;
    int chidBase;      // added to the index: the FX returns start at 512
};

using BI = BulkIndexes;
const BulkListRecord kBulkListRecords[] = {
    {0xB190, BI::UpTo1024, false, -1, &WvDid::dyn2ParamDids, nullptr, nullptr, 0},
    {0xB700, BI::UpTo1024, false, -1, &WvDid::dyn2ParamV103Dids, nullptr, nullptr, 0},
    {0xB420, BI::ChannelModules, true, -1, &WvDid::afvParamDids, nullptr, nullptr, 0},
    {0xB701, BI::Inputs, true, -1, &WvDid::moduleLibInputV103Dids, nullptr, nullptr, 0},
    {0xB702, BI::Buses, true, -1, &WvDid::moduleLibOutputV103Dids, nullptr, nullptr, 0},
    {0xB703, BI::UpTo513, true, -1, &WvDid::moduleLibInputV160Dids, nullptr, nullptr, 0},
    {0xB704, BI::Buses, true, -1, &WvDid::moduleLibOutputV160Dids, nullptr, nullptr, 0},
    {0xB705, BI::UpTo3, true, -1, &WvDid::moduleLibFxV160Dids, nullptr, nullptr, 512},
    {0xB800, BI::UpTo47, false, 0, &WvDid::libraryGateDids, &WvDid::libraryExpanderDids,
     &WvDid::libraryDeesserDids, 0},
    {0xB801, BI::InputsFxOrBuses, false, -1, &WvDid::libraryEqDids, nullptr, nullptr, 0},
    {0xB803, BI::InputsOrBuses, false, 0, &WvDid::libraryCompDids, &WvDid::libraryDuckerDids,
     &WvDid::libraryCompDids, 0},
    {0xB805, BI::Inputs, true, -1, &WvDid::moduleLibInputDids, nullptr, nullptr, 0},
    {0xB807, BI::Buses, true, -1, &WvDid::moduleLibOutputDids, nullptr, nullptr, 0},
    {0xB808, BI::UpTo47, false, 1, &WvDid::moduleLibGateDids, &WvDid::moduleLibExpanderDids,
     &WvDid::moduleLibDeesserDids, 0},
    {0xB809, BI::InputsOrBuses, false, -1, &WvDid::moduleLibEqDids, nullptr, nullptr, 0},
    {0xB80B, BI::InputsOrBuses, false, 0, &WvDid::moduleLibCompDids, &WvDid::moduleLibDuckerDids,
     &WvDid::moduleLibCompDids, 0},
    {0xB80C, BI::Inputs, true, -1, &WvDid::moduleLibInputV220Dids, nullptr, nullptr, 0},
    {0xB80D, BI::Inputs, true, 1, &WvDid::moduleLibGateV220Dids, &WvDid::moduleLibExpanderV220Dids,
     &WvDid::moduleLibDeesserV220Dids, 0},
    {0xB80E, BI::Inputs, true, -1, &WvDid::dyn1ParamV220Dids, nullptr, nullptr, 0},
};

void putHeader(QByteArray& buffer, int pos, quint32 address)
{
    char* p = buffer.data() + pos;
    p[0] = char(address >> 24);
    p[1] = char(address >> 16);
    p[2] = char(address >> 8);
    p[3] = char(address);
}

void ensure(QByteArray& buffer, int size)
{
    if (buffer.size() < size)
        buffer.resize(size);
}

// The graphic-EQ DID of a bus (MIX 1-22 or MAIN), 0 for any other channel.
int geqDid(int index)
{
    if (index >= 768 && index <= 789)
        return 0xE170 + index - 768;
    if (index == 1024)
        return 0xE186;
    return 0;
}

bool inList(const QList<quint16>& list, int index)
{
    return index >= 0 && index <= 0xFFFF && list.contains(quint16(index));
}

// One item of a bulk reply: DID, class ('1' one-byte, '2' two-byte zero-extended,
// '4' four-byte, '0' a zero placeholder).
struct Item
{
    int did;
    char cls;
};

void addRun(QList<Item>& items, int first, int last, char cls = '1')
{
    for (int d = first; d <= last; ++d)
        items.append({d, cls});
}

QList<Item> dyn1Items()
{
    QList<Item> it{{0xE110, '1'}, {0xE112, '2'}, {0xE111, '1'}};
    addRun(it, 0xE120, 0xE124);
    addRun(it, 0xE130, 0xE134);
    addRun(it, 0xE140, 0xE143);
    return it;
}

QList<Item> dyn2Items(bool v103)
{
    QList<Item> it{{0xE190, '1'}, {0xE192, '2'}, {0xE191, '1'}};
    addRun(it, 0xE1A0, 0xE1A6);
    addRun(it, 0xE1B0, v103 ? 0xE1B3 : 0xE1B2);
    addRun(it, 0xE193, 0xE196);
    return it;
}

QList<Item> eqItems()
{
    QList<Item> it;
    addRun(it, 0xE150, 0xE154);
    addRun(it, 0xE155, 0xE158, '4');
    addRun(it, 0xE159, 0xE165);
    return it;
}

QList<Item> mixSendItems()
{
    QList<Item> it;
    addRun(it, 0xE1F0, 0xE205, '4');
    addRun(it, 0xE210, 0xE224);
    it.append({0, '0'});
    addRun(it, 0xE250, 0xE265);
    addRun(it, 0xE230, 0xE245);
    return it;
}

QList<Item> fxSendItems()
{
    QList<Item> it;
    addRun(it, 0xE206, 0xE209, '4');
    addRun(it, 0xE225, 0xE228);
    addRun(it, 0xE266, 0xE269);
    addRun(it, 0xE246, 0xE249);
    return it;
}

QList<Item> fxParmItems()
{
    QList<Item> it{{0xE2B0, '1'}, {0xE2B1, '1'}, {0xE2B2, '4'}, {0xE2B3, '4'}, {0xE2B4, '1'}};
    addRun(it, 0xE2C0, 0xE2C7, '4');
    return it;
}

const QList<Item>& cached(int which)
{
    static const QList<Item> lists[] = {dyn1Items(),    dyn2Items(false), dyn2Items(true),
                                        eqItems(),      mixSendItems(),   fxSendItems(),
                                        fxParmItems()};
    return lists[which];
}

// Start and length of the id run of a fader or pan packet.
bool idRun(int index, int& first, int& count)
{
    switch (index) {
    case 0: first = 0; count = 48; return true;
    case 256: first = 256; count = 2; return true;
    case 512: first = 512; count = 4; return true;
    case 768: first = 768; count = 22; return true;
    default: return false;
    }
}

// The ids a bulk write of faders or pans carries (channels 0-39 only).
bool idRunWrite(int index, int& first, int& count)
{
    if (!idRun(index, first, count))
        return false;
    if (index == 0)
        count = 40;
    return true;
}

QString didEnumName(int did)
{
    const char* key = QMetaEnum::fromType<WvDid::DID>().valueToKey(did);
    return key ? QString::fromLatin1(key) : QString::number(did, 16);
}

float asFloat(qint32 v)
{
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

// Effect parameters arrive as float patterns in 0.0-1.0.
qint32 checkedFxParam(int did, qint32 v)
{
    const float f = asFloat(v);
    if (f < 0.0f) {
        qDebug().noquote() << QString::fromUtf8("KDID_FxParamエンディアンおかしいかも0")
                           << didEnumName(did) << QString::number(quint32(v), 16) << f;
        return 0;
    }
    if (f > 1.0f) {
        qDebug().noquote() << QString::fromUtf8("KDID_FxParamエンディアンおかしいかも1")
                           << didEnumName(did) << QString::number(quint32(v), 16) << f;
        return 0x3F800000;
    }
    return v;
}

} // namespace

// ---- record builders ----

void KvDidBank::appendValue8(quint32 did, QByteArray& buffer, int& pos) const
{
    ensure(buffer, pos + 5);
    putHeader(buffer, pos, did);
    buffer[pos + 4] = char(zHash1.value(did));
    pos += 5;
}

void KvDidBank::appendValue16(quint32 did, QByteArray& buffer, int& pos) const
{
    ensure(buffer, pos + 6);
    putHeader(buffer, pos, did);
    const qint32 v = zHash2.value(did);
    buffer[pos + 4] = char(v);
    buffer[pos + 5] = char(v >> 8);
    pos += 6;
}

void KvDidBank::appendValue32(quint32 did, QByteArray& buffer, int& pos) const
{
    ensure(buffer, pos + 8);
    putHeader(buffer, pos, did);
    pos += 4;
    appendInt32LE(buffer, pos, zHash4.value(did));
}

int KvDidBank::makedata_exread_custom(quint32 did, QByteArray& buffer, int& pos) const
{
    const QByteArray* value = bytesValue(did);
    if (!value)
        qDebug() << "int KvDidBank::makedata_exread_custom(quint32, QByteArray&, int&) const"
                 << Qt::hex << did;
    if (value && !value->isEmpty()) {
        ensure(buffer, pos + 4 + int(value->size()));
        putHeader(buffer, pos, did);
        std::memcpy(buffer.data() + pos + 4, value->constData(), size_t(value->size()));
        pos += 4 + int(value->size());
    }
    return pos;
}

int KvDidBank::makedata_bulk(quint16 bulkDid, int index, QByteArray& buffer, int& pos) const
{
    const quint32 header = addr(bulkDid, index);
    auto reject = [&]() {
        qDebug().noquote() << "int KvDidBank::makedata_bulk(quint16, int, QByteArray&, int&) const"
                           << "unsupported bulk DID-L:" << QString::number(bulkDid, 16)
                           << QString::number(index, 16);
        return pos;
    };
    auto begin = [&](int payload) {
        ensure(buffer, pos + 4 + payload);
        putHeader(buffer, pos, header);
        pos += 4;
    };
    auto readItem = [&](const Item& item, int idx) -> qint32 {
        switch (item.cls) {
        case '1': return zHash1.value(addr(item.did, idx));
        case '2': return zHash2.value(addr(item.did, idx)) & 0xFFFF;
        case '4': return zHash4.value(addr(item.did, idx));
        default: return 0;
        }
    };
    auto items = [&](const QList<Item>& list, int idx) {
        begin(4 * int(list.size()));
        for (const Item& item : list)
            appendInt32LE(buffer, pos, readItem(item, idx));
        return pos;
    };

    switch (bulkDid) {
    case 0xB110:
        return index >= 0 && index <= 39 ? items(cached(0), index) : reject();
    case 0xB150:
        return inList(chModules, index) ? items(cached(3), index) : reject();
    case 0xB190:
        return inList(chChannelsMixesMain, index) ? items(cached(1), index) : reject();
    case 0xB700:
        return inList(chChannelsMixesMain, index) ? items(cached(2), index) : reject();
    case 0xB170: {
        if (!inList(chChannelsMixesMain, index))
            return reject();
        const int geq = geqDid(index);
        if (!geq)
            qDebug() << "KvDidBank::makedata_bulk ERROR GEQ of channel" << index;
        begin(33 * 4);
        appendInt32LE(buffer, pos, zHash1.value(addr(0xE187, index)));
        for (int band = 0; band <= 30; ++band)
            appendInt32LE(buffer, pos, geq ? zHash4.value(addr(geq, band)) : 0);
        appendInt32LE(buffer, pos, zHash1.value(addr(0xE188, index)));
        return pos;
    }
    case 0xB1D1:
    case 0xB1E0: {
        int first = 0, count = 0;
        if (!idRun(index, first, count)) {
            reject();
            begin(0);
            return pos;
        }
        if (bulkDid == 0xB1D1) {
            begin(4 * count);
            for (int i = 0; i < count; ++i)
                appendInt32LE(buffer, pos, zHash4.value(addr(0xE1D1, first + i)));
        } else {
            begin(count);
            for (int i = 0; i < count; ++i)
                buffer[pos++] = char(zHash1.value(addr(0xE1E0, first + i)));
        }
        return pos;
    }
    case 0xB1F0:
        return inList(chModules, index) ? items(cached(4), index) : reject();
    case 0xB1F1:
        return inList(chSendSources, index) ? items(cached(5), index) : reject();
    case 0xB270:
        if (index != 0)
            return reject();
        begin(68 * 4);
        for (int id = 0; id <= 38; ++id)
            appendInt32LE(buffer, pos, zHash1.value(addr(0xE270, id)));
        for (int i = 0; i < 8; ++i)
            appendInt32LE(buffer, pos, 0);
        for (int id = 768; id <= 788; ++id)
            appendInt32LE(buffer, pos, zHash1.value(addr(0xE270, id)));
        return pos;
    case 0xB271:
        if (index != 768)
            return reject();
        begin(22 * 4);
        for (int id = 768; id <= 789; ++id)
            appendInt32LE(buffer, pos, zHash1.value(addr(0xE271, id)));
        return pos;
    case 0xB290:
    case 0xB2A0: {
        const bool ok = index != 1025
            && inList(bulkDid == 0xB290 ? chModules : chModulesDca, index);
        if (!ok)
            return pos;
        begin(8 * 4);
        const int base = bulkDid == 0xB290 ? 0xE290 : 0xE2A0;
        for (int k = 0; k < 8; ++k)
            appendInt32LE(buffer, pos, zHash1.value(addr(base + k, index)));
        return pos;
    }
    case 0xB2B0: {
        if (index < 1024 || index > 1027)
            return reject();
        // The packet is addressed by 1024 + effect unit; the values live at the unit.
        const int unit = index - 1024;
        QList<Item> list = cached(6);
        begin(4 * int(list.size()));
        for (const Item& item : list)
            appendInt32LE(buffer, pos, readItem(item, unit));
        return pos;
    }
    case 0xB2D0:
        if (index != 0)
            return reject();
        begin(427 * 4);
        for (int i = 0; i <= 426; ++i)
            appendInt32LE(buffer, pos, zHash4.value(addr(0xE2D3, i)));
        return pos;
    case 0xB42B: {
        if (index == 0)
            return reject();
        // The home-screen modules, then the master module; unused entries carry id 0xFFFF.
        QList<quint16> ids;
        if (const QByteArray* home = bytesValue(addr(0xF258, 0)))
            for (int i = 0; i + 1 < home->size() && ids.size() < 8; i += 2)
                ids.append(quint16(uchar(home->at(i)) | uchar(home->at(i + 1)) << 8));
        ids.append(quint16(zHash2.value(addr(0xF106, 0))));
        begin(100);
        for (int e = 0; e < 25; ++e) {
            const quint16 id = e < ids.size() ? ids[e] : 0xFFFF;
            const qint32 status = id == 0xFFFF ? 0 : zHash1.value(addr(0xE42B, id));
            appendInt32LE(buffer, pos, qint32(quint32(id) | quint32(quint16(status)) << 16));
        }
        return pos;
    }
    default:
        return pos;
    }
}

// ---- write side ----

void KvDidBank::readBytesInWvDataManager(const QByteArray& block, int pos, int size)
{
    if (pos < 0 || pos + 4 > block.size()) {
        qDebug() << "KvDidBank::readBytesInWvDataManager: record outside the block" << pos;
        return;
    }
    const auto* p = reinterpret_cast<const uchar*>(block.constData() + pos);
    const quint32 address = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
    const int avail = int(block.size()) - pos - 4;
    const char* payload = block.constData() + pos + 4;

    if (m_value_1byte.contains(address)) {
        if (avail >= 1)
            zHash1.insert(address, uchar(payload[0]), false);
        return;
    }
    if (m_value_2byte.contains(address)) {
        if (avail >= 2)
            zHash2.insert(address, uchar(payload[0]) | uchar(payload[1]) << 8, false);
        return;
    }
    if (m_value_4byte.contains(address)) {
        if (avail >= 4)
            zHash4.insert(address, readInt32LE(block, pos + 4), false);
        return;
    }
    if (m_value_bytes.contains(address)) {
        const quint16 group = quint16(address >> 16);
        const bool recorderList = group == 0xF723 || group == 0xF735
            || (group >= 0xF740 && group <= 0xF743) || group == 0xF750 || group == 0xF751;
        if (size == 1 && recorderList)
            return;
        storeBytesInto(address, QByteArray::fromRawData(payload, qMax(0, avail)), true);
        Q_EMIT sig_hook_insert_value(address, kBytesChanged, kBytesChanged);
        return;
    }
    // A bulk record ends at its dictionary size: the next record may follow in the block.
    readBulkRecord(address, payload, qMax(0, size > 0 ? qMin(avail, size) : avail));
}

void KvDidBank::readBulkRecord(quint32 address, const char* payload, int avail)
{
    const quint16 group = quint16(address >> 16);
    const int index = quint16(address);
    const QByteArray data = QByteArray::fromRawData(payload, avail);
    const int nValues = avail / 4;
    auto val = [&](int k) { return readInt32LE(data, 4 * k); };
    auto has = [&](int k) { return k >= 0 && k < nValues; };
    // Values from..from+n-1 to the DIDs of a list (0 = placeholder) at an index.
    auto storeList = [&](const QList<int>& dids, int from, int idx) {
        for (int j = 0; j < dids.size() && has(from + j); ++j)
            if (dids[j] != 0)
                setValueForBulk(addr(dids[j], idx), val(from + j));
    };
    auto storeRun = [&](int first, int last, int from, int idx) {
        for (int d = first; d <= last && has(from + d - first); ++d)
            setValueForBulk(addr(d, idx), val(from + d - first));
    };
    auto itemDids = [](const QList<Item>& list) {
        QList<int> out;
        for (const Item& i : list)
            out.append(i.cls == '0' ? 0 : i.did);
        return out;
    };
    auto channelItems = [&](const QList<int>& dids, int chid) {
        applyChannelItems(dids, data, quint16(chid));
    };
    const bool input = (index >= 0 && index <= 47) || index == 256 || index == 257;
    const bool bus = (index >= 768 && index <= 789) || index == 1024;

    const auto takes = [&](BulkIndexes indexes) {
        switch (indexes) {
        case BI::UpTo3:
            return index <= 3;
        case BI::UpTo47:
            return index <= 47;
        case BI::UpTo513:
            return index <= 513;
        case BI::UpTo1024:
            return index <= 1024;
        case BI::Inputs:
            return input;
        case BI::Buses:
            return bus;
        case BI::InputsOrBuses:
            return input || bus;
        case BI::InputsFxOrBuses:
            return input || (index >= 512 && index <= 515) || bus;
        case BI::ChannelModules:
            return inList(chModules, index);
        }
        return false;
    };
    for (const BulkListRecord& r : kBulkListRecords) {
        if (r.group != group)
            continue;
        if (!takes(r.indexes) || (r.typeAt >= 0 && !has(r.typeAt)))
            return;
        const int type = r.typeAt >= 0 ? val(r.typeAt) : 0;
        const QList<int>& dids = type == 1 ? *r.type1 : type == 2 ? *r.type2 : *r.dids;
        if (r.channelItems)
            channelItems(dids, r.chidBase + index);
        else
            storeList(dids, 0, index);
        return;
    }

    switch (group) {
    case 0xE043: {
        if (index != 0)
            return;
        for (int e = 0; e < 25 && 4 * e + 4 <= avail; ++e) {
            const quint16 chid = quint16(uchar(payload[4 * e]) | uchar(payload[4 * e + 1]) << 8);
            const quint16 level =
                quint16(uchar(payload[4 * e + 2]) | uchar(payload[4 * e + 3]) << 8);
            const quint32 fader = addr(0xE1D1, chid);
            if ((level & 0x8000) && m_value_4byte.contains(fader))
                zHash4.insert(fader, level & 0x7FFF, false);
        }
        return;
    }
    case 0xB270:
        if (index != 0)
            return;
        for (int id = 0; id <= 39 && has(id); ++id)
            setValueForBulk(addr(0xE270, id), val(id));
        for (int id = 768; id <= 788 && has(47 + id - 768); ++id)
            setValueForBulk(addr(0xE270, id), val(47 + id - 768));
        return;
    case 0xB271:
        if (index != 768)
            return;
        for (int id = 768; id <= 789 && has(id - 768); ++id)
            setValueForBulk(addr(0xE271, id), val(id - 768));
        return;
    case 0xB110:
        if (index <= 47)
            storeList(itemDids(cached(0)), 0, index);
        return;
    case 0xB150:
        if (index <= 1024)
            storeRun(0xE150, 0xE165, 0, index);
        return;
    case 0xB1F0:
        if (index <= 1024)
            storeList(itemDids(cached(4)), 0, index);
        return;
    case 0xB1F1:
        if (index <= 1024)
            storeList(itemDids(cached(5)), 0, index);
        return;
    case 0xB170: {
        if (index < 768 || index > 1024)
            return;
        if (has(0))
            setValueForBulk(addr(0xE187, index), val(0));
        const int geq = geqDid(index);
        if (!geq)
            qDebug() << "KvDidBank::readBytesInWvDataManager ERROR GEQ of channel" << index;
        else
            for (int band = 0; band <= 30 && has(band + 1); ++band)
                setValueForBulk(addr(geq, band), val(band + 1));
        if (has(32))
            setValueForBulk(addr(0xE188, index), val(32));
        return;
    }
    case 0xB1E0:
    case 0xB1D1: {
        int first = 0, count = 0;
        if (!idRunWrite(index, first, count))
            return;
        for (int i = 0; i < count; ++i) {
            if (group == 0xB1E0) {
                if (i >= avail)
                    break;
                setValueForBulk(addr(0xE1E0, first + i), qint8(payload[i]));
            } else {
                if (!has(i))
                    break;
                setValueForBulk(addr(0xE1D1, first + i), val(i));
            }
        }
        return;
    }
    case 0xB290:
    case 0xB2A0:
        if (index <= 1543)
            storeRun(group == 0xB290 ? 0xE290 : 0xE2A0, group == 0xB290 ? 0xE297 : 0xE2A7, 0,
                     index);
        return;
    case 0xB350: {
        struct Run { int did; int count; };
        const Run runs[] = {{0xE350, 1}, {0xE351, 1}, {0xE352, 1}, {0xE353, 4}, {0xE354, 4},
                            {0xE355, 4}, {0xE356, 4}, {0xE357, 16}, {0xE358, 16}, {0xE359, 16},
                            {0xE35A, 4}};
        int k = 0;
        for (const Run& r : runs)
            for (int i = 0; i < r.count; ++i, ++k)
                if (has(k))
                    setValueForBulk(addr(r.did, i), val(k));
        return;
    }
    case 0xB1FF: {
        int dest = 0;
        if (index >= 768 && index <= 789)
            dest = 0xE1F0 + index - 768;
        else if (index >= 1280 && index <= 1283)
            dest = 0xE206 + index - 1280;
        else
            return;
        QList<int> sources;
        for (int s = 0; s <= 39; ++s)
            sources.append(s);
        for (int s = 0; s < 8; ++s)
            sources.append(-1);
        for (int s : {256, 257, 512, 513, 514, 515})
            sources.append(s);
        for (int s = 768; s <= 789; ++s)
            sources.append(s);
        sources.append(1024);
        for (int w = 0; w < sources.size() && 2 * w + 2 <= avail; ++w)
            if (sources[w] >= 0)
                setValueForBulk(addr(dest, sources[w]), readInt16LE(data, 2 * w) & 0x3FF);
        return;
    }
    case 0xB2B0:
        // As in the reply, 1024 + unit addresses effect unit 0-3.
        storeList(itemDids(cached(6)), 0, index >= 1024 && index <= 1027 ? index - 1024 : index);
        return;
    case 0xB802: {
        const int geq = geqDid(index);
        if (geq)
            for (int band = 0; band <= 31 && has(band); ++band)
                setValueForBulk(addr(geq, band), val(band));
        return;
    }
    case 0xB804: {
        if (index > 4)
            return;
        const QList<int>& dids = WvDid::libraryFxDids;
        for (int j = 0; j < dids.size() && has(j); ++j) {
            const int did = dids[j];
            if (did == 0)
                continue;
            const qint32 v = did >= 0xE2C0 && did <= 0xE2C7 ? checkedFxParam(did, val(j)) : val(j);
            setValueForBulk(addr(did, index), v);
        }
        return;
    }
    case 0xB806: {
        if (index > 3)
            return;
        const QList<int>& dids = WvDid::moduleLibFxDids;
        const int chid = 512 + index;
        int k = 0;
        for (int j = 0; j < dids.size(); ++j) {
            const int did = dids[j];
            if (did == 0xE2F0) {
                if (4 * k + 8 > avail)
                    break;
                setBytes(addr(0xE2F0, chid), data.mid(4 * k, 8));
                k += 2;
                continue;
            }
            if (!has(k))
                break;
            const qint32 v = val(k++);
            if (did == 0)
                continue;
            if (did >= 0xE2C0 && did <= 0xE2C7)
                setValueForBulk(addr(did, index), checkedFxParam(did, v));
            else if (did >= 0xE2B0 && did <= 0xE2BF)
                setValueForBulk(addr(did, index), v);
            else
                setValueForBulk(addr(did, chid), v);
        }
        return;
    }
    case 0xB80A: {
        if (!bus)
            return;
        if (has(0))
            setValueForBulk(addr(0xE187, index), val(0));
        const int geq = geqDid(index);
        for (int band = 0; band <= 30 && has(band + 1); ++band)
            setValueForBulk(addr(geq, band), val(band + 1));
        return;
    }
    case 0xB810: {
        if (!(input || (index >= 512 && index <= 515) || bus) || avail < 1)
            return;
        const qint32 pan = qint8(payload[0]);
        for (int k = 0; k <= 24 && 1 + k < avail; ++k)
            if (payload[1 + k] != 0 && k < WvDid::sendPanDids.size())
                setValueForBulk(addr(WvDid::sendPanDids[k], index), pan);
        return;
    }
    case 0xB2D0:
    case 0xB2E0:
    case 0xB42B:
    case 0xB107:
        return;
    case 0xB900: case 0xB902: case 0xB903: case 0xB905: case 0xB906: case 0xB907: {
        struct Blocks { int did; int count; int len; int did2; };
        Blocks b{};
        switch (group) {
        case 0xB900: b = {0xF204, 18, 16, 0}; break;
        case 0xB902: b = {0xF2C4, 18, 9, 0}; break;
        case 0xB903: b = {0xF2C1, 64, 16, 0}; break;
        case 0xB905: b = {0xF2C3, 64, 9, 0}; break;
        case 0xB906: b = {0xF206, 40, 16, 0xF600}; break;
        default: b = {0xF207, 40, 16, 0xF601}; break;
        }
        for (int k = 0; k < b.count; ++k) {
            const int off = 4 + k * b.len;
            if (off + b.len > avail)
                break;
            const quint32 target = b.did2 && k >= 8 ? addr(b.did2, k - 8) : addr(b.did, k);
            storeBytesInto(target, data.mid(off, b.len), false);
            if (group == 0xB907)
                qDebug() << "GPIOOutAsgn" << k << data.mid(off, b.len).toHex();
        }
        return;
    }
    case 0xB901:
    case 0xB904: {
        const int did = group == 0xB901 ? 0xF203 : 0xF2C0;
        const int count = group == 0xB901 ? 18 : 64;
        for (int k = 0; k < count && 4 + k < avail; ++k)
            setValueForBulk(addr(did, k), uchar(payload[4 + k]));
        return;
    }
    case 0xB908:
    case 0xB909: {
        if (index > 7)
            return;
        const QList<quint16>& list = group == 0xB908 ? chAllModules : chModulesDca;
        const int base = (group == 0xB908 ? 0xF2D0 : 0xF2D8) + index;
        int k = 1;
        for (quint16 id : list) {
            if (id == 1025)
                continue;
            if (!has(k))
                break;
            setValueForBulk(addr(base, id), val(k++));
        }
        return;
    }
    default:
        if (group >= 0xB000 && group <= 0xBFFF)
            qDebug().noquote() << "void KvDidBank::readBytesInWvDataManager(const QByteArray&, int, int)"
                               << QString::fromUtf8("巾卒") << QString::number(address, 16);
        return;
    }
}

void KvDidBank::buildSnapshotListItem(int n, QByteArray& buffer, int& pos) const
{
    ensure(buffer, pos + 4 + 67);
    putHeader(buffer, pos, addr(0xA026, n));
    char* p = buffer.data() + pos + 4;
    std::memset(p, 0, 67);
    p[0] = char(zHash1.value(addr(0xA014, n)) & 1);
    p[1] = char(zHash1.value(addr(0xA015, n)) & 1);
    p[2] = char((zHash1.value(addr(0xA016, n)) != 0) + 2 * (zHash1.value(addr(0xA02F, n)) != 0));
    auto copy = [&](int did, int offset, int len) {
        if (const QByteArray* b = bytesValue(addr(did, n)))
            std::memcpy(p + offset, b->constData(), size_t(qMin(len, int(b->size()))));
    };
    copy(0xA011, 3, 16);
    copy(0xA012, 19, 32);
    copy(0xA013, 51, 16);
    pos += 4 + 67;
}
