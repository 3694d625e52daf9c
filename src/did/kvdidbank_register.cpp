#include "did/kvdidbank.h"

#include <QDebug>
#include <cstring>

namespace {

struct KvRegRange
{
    int first;
    int last;
};
struct KvRegSet
{
    int start;
    int count;
};
struct KvRegRow
{
    quint16 did;
    int set;
    int size;
};

#include "did/kvdidbank_reg_gen.inc"

// Byte strings made once at construction. Index sets: first-last, or the module list.
constexpr int kAllModules = -1;
struct ByteStringRow
{
    quint16 didFirst;
    quint16 didLast;
    int length;
    int first;
    int last;
};
const ByteStringRow kByteStrings[] = {
    {0xA033, 0xA033, 64, 0, 0},       {0xA0F1, 0xA0F1, 40, 0, 11},
    {0xA0F2, 0xA0F3, 40, 0, 0},       {0xE00A, 0xE00A, 20, 0, 0},
    {0xE060, 0xE060, 3, 0, 4},        {0xE070, 0xE070, 16, 0, 2},
    {0xE0F0, 0xE0F0, 8, 0xF18C, 0xF18C},
    {0xE2F0, 0xE2F0, 9, kAllModules, kAllModules},
    {0xE2F5, 0xE2F5, 9, 0, 446},      {0xE2F6, 0xE2F6, 9, 0, 402},
    {0xE360, 0xE363, 17, 0, 0},       {0xF100, 0xF100, 48, 0, 7},
    {0xF102, 0xF102, 48, 0, 7},       {0xF101, 0xF101, 7, 0, 0},
    {0xF103, 0xF103, 3, 0, 0},        {0xF104, 0xF104, 9, 0, 0},
    {0xF105, 0xF105, 17, 0, 6},       {0xF204, 0xF204, 16, 0, 18},
    {0xF205, 0xF205, 16, 0, 0},       {0xF258, 0xF258, 16, 0, 0},
    {0xF206, 0xF207, 16, 0, 7},       {0xF217, 0xF218, 17, 0, 0},
    {0xF230, 0xF230, 32, 0, 0},       {0xF240, 0xF240, 64, 0, 0},
    {0xF241, 0xF241, 64, 0, 1},       {0xF242, 0xF246, 64, 0, 0},
    {0xF251, 0xF251, 12, 0, 0},       {0xF2C1, 0xF2C1, 16, 0, 63},
    {0xF2C3, 0xF2C3, 9, 0, 63},       {0xF2C4, 0xF2C4, 9, 0, 17},
    {0xF300, 0xF300, 5, 0, 0},        {0xF343, 0xF343, 32, 0, 0},
    {0xF343, 0xF343, 32, 256, 256},   {0xF368, 0xF368, 32, 0, 0},
    {0xF373, 0xF373, 32, 0, 0},       {0xF369, 0xF36A, 6, 0, 1},
    {0xF36C, 0xF36C, 3, 0, 0},        {0xF385, 0xF385, 6, 0, 0},
    {0xF38C, 0xF38C, 32, 0, 255},     {0xF391, 0xF391, 32, 0, 255},
    {0xF394, 0xF394, 32, 0, 255},     {0xF39D, 0xF39D, 32, 0, 255},
    {0xF39E, 0xF39E, 8, 0, 255},      {0xF3B6, 0xF3B6, 6, 0, 255},
    {0xF3CC, 0xF3CD, 6, 0, 255},      {0xF3E0, 0xF3E8, 32, 0, 255},
    {0xF400, 0xF40F, 32, 0, 255},     {0xF480, 0xF48F, 32, 0, 255},
    {0xF500, 0xF50F, 32, 0, 255},     {0xF580, 0xF58F, 32, 0, 255},
    {0xF600, 0xF601, 16, 0, 31},      {0xF723, 0xF723, 398, 0, 0},
    {0xF734, 0xF734, 20, 0, 0},       {0xF735, 0xF735, 17, 0, 0},
    {0xF736, 0xF736, 4002, 0, 0},     {0xF740, 0xF740, 4096, 0, 0},
    {0xF750, 0xF750, 4096, 0, 0},     {0xF741, 0xF741, 264, 0, 0},
    {0xF751, 0xF751, 264, 0, 0},      {0xF743, 0xF743, 256, 0, 0},
    {0xF76A, 0xF76A, 9, 0, 0},        {0xF76C, 0xF76D, 8, 0, 0},
    {0xF77D, 0xF77D, 8, 0, 0},        {0xF774, 0xF776, 128, 0, 0},
    {0xF777, 0xF777, 5, 0, 0},        {0xF7AB, 0xF7AB, 6, 0, 2},
    {0xF7B1, 0xF7B1, 32, 0, 127},     {0xF7B3, 0xF7B3, 32, 0, 127},
    {0xF7B2, 0xF7B2, 22, 0, 127},     {0xF7B4, 0xF7B4, 22, 0, 127},
    {0xF7B6, 0xF7B6, 162, 0, 127},    {0xF7B5, 0xF7B5, 64, 0, 15},
};

// Defaults other than 0: DIDs first-last, indexes first-last (-1: every registered index).
struct DefaultRow
{
    quint16 didFirst;
    quint16 didLast;
    int first;
    int last;
    qint32 value;
};
const DefaultRow kDefaults[] = {
    {0xE100, 0xE100, -1, -1, 12},    {0xF510, 0xF51F, -1, -1, 12},
    {0xE131, 0xE131, 0, 47, 1},      {0xE1E0, 0xE1E0, -1, -1, 100},
    {0xE2F1, 0xE2F1, 1792, 1799, 7}, {0xE2FA, 0xE2FA, -1, -1, -1},
    {0xE30B, 0xE30B, 0, 3, 816},     {0xE340, 0xE340, -1, -1, -20},
    {0xF39A, 0xF39A, -1, -1, -20},   {0xE370, 0xE370, 0, 0, 768},
    {0xE422, 0xE422, -1, -1, 255},   {0xF306, 0xF306, -1, -1, 255},
    {0xF396, 0xF396, -1, -1, 255},   {0xF607, 0xF608, -1, -1, 255},
    {0xF011, 0xF011, 0, 0, -9},      {0xF106, 0xF106, 0, 0, 1024},
    {0xF202, 0xF202, 0, 2, 97},      {0xF20A, 0xF20A, 0, 0, 30},
    {0xF23B, 0xF23B, 0, 0, 7},       {0xF302, 0xF302, 0, 0, 3},
    {0xF305, 0xF305, 0, 0, 96000},   {0xF239, 0xF239, -1, -1, 1},
    {0xF367, 0xF367, -1, -1, 1},     {0xF36F, 0xF36F, -1, -1, 1},
    {0xF399, 0xF399, -1, -1, 1},     {0xF763, 0xF763, -1, -1, 1},
    {0xF761, 0xF762, 0, 0, -42},     {0xA001, 0xA002, -1, -1, 1},
    {0xA006, 0xA007, -1, -1, 1},     {0xA009, 0xA00A, -1, -1, 1},
    {0xA017, 0xA01B, -1, -1, 1},     {0xA003, 0xA003, 0, 0, 2300},
    {0xA058, 0xA058, 0, 0, 65535},   {0xA068, 0xA068, 0, 0, 65535},
    {0xA078, 0xA078, 0, 0, 65535},   {0xA088, 0xA088, 0, 0, 65535},
    {0xA098, 0xA098, 0, 0, 65535},   {0xA0A8, 0xA0A8, 0, 0, 65535},
    {0xA0B8, 0xA0B8, 0, 0, 65535},   {0xA0C8, 0xA0C8, 0, 0, 65535},
    {0xA100, 0xA100, 1, 1, 1},
};

// Monitor source defaults of indexes 0-5 (E320, E32F, E380, E38F).
const qint32 kMonitorSources[6] = {431, 423, 409, 419, 95, 63};

// DIDs whose MAIN R address (index 1025) is dropped after every registration.
const quint16 kMainRRemoval[][2] = {
    {0xE10A, 0xE10B}, {0xE150, 0xE165}, {0xE187, 0xE188}, {0xE190, 0xE196}, {0xE1A0, 0xE1A6},
    {0xE1B0, 0xE1B3}, {0xE1C0, 0xE1C3}, {0xE1D2, 0xE1D3}, {0xE210, 0xE228}, {0xE230, 0xE249},
    {0xE250, 0xE269}, {0xE271, 0xE272}, {0xE281, 0xE281}, {0xE290, 0xE297}, {0xE2A0, 0xE2A7},
    {0xE2D1, 0xE2D2}, {0xE2F1, 0xE2F2}, {0xE302, 0xE302}, {0xE305, 0xE305}, {0xF234, 0xF234},
};

constexpr quint16 kDidLayerKeyAssign = 0xF101;
constexpr quint16 kDidModelType = 0xF250;

QString defaultChannelName(quint16 id)
{
    if (id == 1024)
        return QStringLiteral("MAINLR");
    const QString number = QString::number((id & 0xFF) + 1);
    switch (id >> 8) {
    case 0: return QStringLiteral("Ch") + number;
    case 1: return QStringLiteral("STIN") + number;
    case 2: return QStringLiteral("FXRTN") + number;
    case 3: return QStringLiteral("MIX") + number;
    case 6: return QStringLiteral("DCA") + number;
    case 7: return QStringLiteral("MUTEGRP") + number;
    default: return number;
    }
}

qint32 defaultValue(quint16 did, int index)
{
    if (did >= 0xE170 && did <= 0xE186)
        return did - 0xE170 + 1;
    if ((did == 0xE320 || did == 0xE32F || did == 0xE380 || did == 0xE38F) && index < 6)
        return kMonitorSources[index];
    for (const auto& d : kDefaults) {
        if (did < d.didFirst || did > d.didLast)
            continue;
        if (d.first < 0 || (index >= d.first && index <= d.last))
            return d.value;
    }
    return 0;
}

// Whether any index of the DID has a default other than 0 (defaultValue's cases).
bool hasOwnDefaults(quint16 did)
{
    if ((did >= 0xE170 && did <= 0xE186) || did == 0xE320 || did == 0xE32F || did == 0xE380
        || did == 0xE38F)
        return true;
    for (const auto& d : kDefaults) {
        if (did >= d.didFirst && did <= d.didLast)
            return true;
    }
    return false;
}

} // namespace

void KvDidBank::initByteStrings()
{
    for (const auto& row : kByteStrings) {
        for (int did = row.didFirst; did <= row.didLast; ++did) {
            if (row.first == kAllModules) {
                for (quint16 id : chAllModules)
                    m_value_bytes.insert(quint32(did) << 16 | id, newZeroBytes(row.length));
                continue;
            }
            for (int i = row.first; i <= row.last; ++i)
                m_value_bytes.insert(quint32(did) << 16 | quint16(i), newZeroBytes(row.length));
        }
    }
    for (quint16 id : chAllModules)
        storeBytesInto(quint32(0xE2F0) << 16 | id, defaultChannelName(id).toUtf8(), true);
    storeBytesInto(quint32(0xF104) << 16, QByteArray("\x00\x01\x02\x00\x00\x00\x00\x01\x02", 9),
                   true);
    storeBytesInto(quint32(0xF300) << 16, QByteArray("\x07\x00\x00\x00\x00", 5), true);
    setVersionInformation(0, QStringLiteral("00.00.00 build 00000000"));
    setVersionInformation(1, QStringLiteral("Ver 0.0.0 build 000"));
    setVersionInformation(2, QStringLiteral("Ver 0.0.0 build 000"));
    storeBytesInto(quint32(0xF240) << 16,
                   QByteArrayLiteral("Aurivox-Vantrel version0.0.0 Wed Dec 02 10:08:12 2020 Build0000"),
                   true);
    storeBytesInto(quint32(0xF242) << 16, QByteArrayLiteral("000A"), true);
    storeBytesInto(quint32(0xF245) << 16, QByteArrayLiteral("000A"), true);
    storeBytesInto(quint32(0xF243) << 16, QByteArrayLiteral("version00.00 Build  0"), true);
    storeBytesInto(quint32(0xF244) << 16, QByteArrayLiteral("version00.00 Build  0"), true);
    storeBytesInto(quint32(0xF246) << 16, QByteArrayLiteral("version00.00 build00000"), true);
    storeBytesInto(quint32(0xF774) << 16,
                   QByteArrayLiteral("XR-WT32, CPU Ver 1.00 Build 000, FPGA Ver 1.00 Build 000"),
                   true);
}

void KvDidBank::setNScreens(int n)
{
    qDebug() << "void KvDidBank::setNScreens(int)" << n;
    m_nScreens = n;
    if (n == 2)
        m_kish = 0;
    else if (n == 3)
        m_kish = 1;
    else
        qDebug() << "ERROR" << n;
    initValueHashes();
}

void KvDidBank::setKish(int k)
{
    qDebug() << "void KvDidBank::setKish(int)" << k;
    m_kish = k;
    if (k == 0)
        m_nScreens = 2;
    else if (k == 1)
        m_nScreens = 3;
    else
        qDebug() << "ERROR" << k;
    initValueHashes();
}

void KvDidBank::initValueHashes()
{
    m_init_124hash = true;

    // The first registration sizes the tables once instead of growing them step by step.
    if (m_value_1byte.isEmpty() && m_value_2byte.isEmpty() && m_value_4byte.isEmpty()) {
        qsizetype counts[5] = {};
        for (const auto& row : kRegRows) {
            const KvRegSet& set = kRegSets[row.set];
            for (int r = set.start; r < set.start + set.count; ++r)
                counts[row.size == 1 || row.size == 2 || row.size == 4 ? row.size : 3] +=
                    kRegRanges[r].last - kRegRanges[r].first + 1;
        }
        m_value_1byte.reserve(counts[1] + 1);
        m_value_2byte.reserve(counts[2]);
        m_value_4byte.reserve(counts[4]);
        m_value_bytes.reserve(m_value_bytes.size() + counts[3]);
    }

    for (const auto& row : kRegRows) {
        const KvRegSet& set = kRegSets[row.set];
        QHash<quint32, qint32>* store = row.size == 1 ? &m_value_1byte
            : row.size == 2                        ? &m_value_2byte
            : row.size == 4                        ? &m_value_4byte
                                                   : nullptr;
        const bool ownDefaults = hasOwnDefaults(row.did);
        for (int r = set.start; r < set.start + set.count; ++r) {
            for (int i = kRegRanges[r].first; i <= kRegRanges[r].last; ++i) {
                const quint32 address = quint32(row.did) << 16 | quint16(i);
                if (store)
                    store->insert(address, ownDefaults ? defaultValue(row.did, i) : 0);
                else
                    m_value_bytes.insert(address, newZeroBytes(row.size));
            }
        }
    }

    for (const auto& r : kMainRRemoval) {
        for (int did = r[0]; did <= r[1]; ++did) {
            const quint32 address = quint32(did) << 16 | 1025u;
            if (m_value_1byte.remove(address) || m_value_2byte.remove(address)
                || m_value_4byte.remove(address))
                continue;
            m_value_bytes.remove(address);
        }
    }

    auto it = m_value_bytes.find(quint32(kDidLayerKeyAssign) << 16);
    if (it != m_value_bytes.end() && it.value().size() >= 7) {
        const bool small = m_nScreens == 2;
        const char layout[7] = {0, 1, char(small ? 2 : 6), 3, char(small ? 4 : 7), 5,
                                char(small ? 6 : 8)};
        std::memcpy(it.value().data(), layout, 7);
    }
    m_value_1byte.insert(quint32(kDidModelType) << 16, m_kish);

    m_init_124hash = false;
}
