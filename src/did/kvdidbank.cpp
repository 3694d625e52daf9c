#include "did/kvdidbank.h"
#include "did/wvdid.h"

#include <QDebug>
#include <array>
#include <cstring>

KvDidBank* g_didbank = nullptr;
bool g_fxTypeChangeNotify = true;

QList<quint16> KvDidBank::chLinkLeft;
QList<quint16> KvDidBank::chInputs;
QList<quint16> KvDidBank::chChannelsFxReturnsMixes;
QList<quint16> KvDidBank::chModules;
QList<quint16> KvDidBank::chModulesDca;
QList<quint16> KvDidBank::chAllModules;
QList<quint16> KvDidBank::chInputSide;
QList<quint16> KvDidBank::chSendSources;
QList<quint16> KvDidBank::chChannelsMixesMain;
QList<quint16> KvDidBank::chMixesMain;
QList<quint16> KvDidBank::chFxReturnsMixes;
QList<quint16> KvDidBank::chFxReturns;
QList<quint16> KvDidBank::chMixes;
QList<quint16> KvDidBank::chMixFxSends;
QList<quint16> KvDidBank::chOutputsExtended;
QList<quint16> KvDidBank::chSystem;
QList<quint16> KvDidBank::chModulesAndSystem;
QList<quint16> KvDidBank::chDcaMuteGroups;

namespace {

bool s_listsBuilt = false;

constexpr quint16 kDidRouterAsgnV200 = 0xE2D0;
constexpr quint16 kDidRouterAsgnLockV200 = 0xE2D1;
constexpr quint16 kDidRouterAsgn = 0xE2D3;
constexpr quint16 kDidRouterAsgnLock = 0xE2D4;
constexpr quint16 kDidDyn2TriggerSel = 0xE192;
constexpr quint16 kDidLink = 0xE270;
constexpr quint16 kDidVersionInfo = 0xA0F1;
constexpr int kVersionTextMax = 40;
constexpr qint32 kBytesChanged = qint32(0x88888888u);

void appendRange(std::initializer_list<QList<quint16>*> lists, int first, int last)
{
    for (int id = first; id <= last; ++id)
        for (auto* l : lists)
            l->append(quint16(id));
}

} // namespace

KvDidBank::KvDidBank(QObject* parent)
    : QObject(parent)
    , zHash1(*this)
    , zHash2(*this)
    , zHash4(*this)
{
    if (!s_listsBuilt)
        buildChannelLists();
    initByteStrings();
    setNScreens(2);
}

KvDidBank::~KvDidBank()
{
    if (g_didbank == this)
        g_didbank = nullptr;
}

void KvDidBank::buildChannelLists()
{
    s_listsBuilt = true;
    appendRange({&chLinkLeft}, 0, 38);
    appendRange({&chLinkLeft}, 768, 788);
    appendRange({&chInputs, &chModules, &chModulesDca, &chChannelsMixesMain, &chInputSide,
                 &chAllModules, &chChannelsFxReturnsMixes, &chSendSources, &chModulesAndSystem},
                0, 47);
    appendRange({&chInputs, &chModules, &chModulesDca, &chInputSide, &chAllModules,
                 &chSendSources, &chModulesAndSystem},
                256, 257);
    appendRange({&chModules, &chModulesDca, &chInputSide, &chChannelsFxReturnsMixes,
                 &chAllModules, &chSendSources, &chModulesAndSystem, &chFxReturnsMixes,
                 &chFxReturns},
                512, 515);
    appendRange({&chModules, &chModulesDca, &chChannelsMixesMain, &chChannelsFxReturnsMixes,
                 &chAllModules, &chSendSources, &chModulesAndSystem, &chMixesMain,
                 &chOutputsExtended, &chFxReturnsMixes, &chMixes, &chMixFxSends},
                768, 789);
    appendRange({&chModules, &chModulesDca, &chChannelsMixesMain, &chAllModules,
                 &chModulesAndSystem, &chMixesMain, &chOutputsExtended},
                1024, 1025);
    appendRange({&chMixFxSends}, 1280, 1283);
    appendRange({&chModulesDca, &chAllModules, &chDcaMuteGroups}, 1536, 1543);
    appendRange({&chAllModules, &chDcaMuteGroups}, 1792, 1799);
    appendRange({&chSystem, &chModulesAndSystem}, 0xF000, 0xF018);
    for (int id : {3840, 3841, 3842, 3843, 3856, 3857, 3858, 3859, 3872, 3873, 3874, 3875, 3888,
                   7936, 7952, 7953, 7968, 7984})
        chOutputsExtended.append(quint16(id));
}

// ---- width classes ----

qint32 ZHash1::value(quint32 did) const
{
    const quint16 index = quint16(did);
    quint16 group = WvDid::fxReturnSendDid(quint16(did >> 16), index);
    if (group == kDidRouterAsgnLockV200)
        group = kDidRouterAsgnLock;
    return m_bank.m_value_1byte.value(quint32(group) << 16 | index, 0);
}

qint32 ZHash2::value(quint32 did) const
{
    return m_bank.m_value_2byte.value(did, 0);
}

qint32 ZHash4::value(quint32 did) const
{
    const quint16 index = quint16(did);
    quint16 group = WvDid::fxReturnSendDid(quint16(did >> 16), index);
    if (group == kDidRouterAsgnV200)
        group = kDidRouterAsgn;
    return m_bank.m_value_4byte.value(quint32(group) << 16 | index, 0);
}

bool KvDidBank::value(quint32 did, qint32& out) const
{
    if (m_value_1byte.contains(did)) {
        out = zHash1.value(did);
        return true;
    }
    if (m_value_2byte.contains(did)) {
        out = zHash2.value(did);
        if ((did >> 16) == kDidDyn2TriggerSel)
            out &= 0xFFFF;
        return true;
    }
    if (m_value_4byte.contains(did)) {
        out = zHash4.value(did);
        return true;
    }
    return false;
}

int KvDidBank::widthClass(quint32 did) const
{
    if (m_value_bytes.contains(did))
        return -1;
    if (m_value_1byte.contains(did))
        return 1;
    if (m_value_2byte.contains(did))
        return 2;
    if (m_value_4byte.contains(did))
        return 4;
    return 0;
}

// ---- byte strings ----

const QByteArray* KvDidBank::bytesValue(quint32 did) const
{
    auto it = m_value_bytes.constFind(did);
    return it == m_value_bytes.constEnd() ? nullptr : &it.value();
}

const QByteArray* KvDidBank::findBytes(quint32 did) const
{
    return bytesValue(did);
}

// Copies into the stored array without changing its length.
void KvDidBank::storeBytesInto(quint32 did, const QByteArray& src, bool zeroRest)
{
    auto it = m_value_bytes.find(did);
    if (it == m_value_bytes.end())
        return;
    QByteArray& dst = it.value();
    const int n = int(qMin(dst.size(), src.size()));
    char* d = dst.data();
    if (zeroRest)
        std::memset(d, 0, size_t(dst.size()));
    if (n > 0)
        std::memcpy(d, src.constData(), size_t(n));
}

bool KvDidBank::setBytes(quint32 did, const QByteArray& bytes)
{
    if (!m_value_bytes.contains(did))
        return false;
    storeBytesInto(did, bytes, true);
    Q_EMIT sig_hook_insert_value(did, kBytesChanged, kBytesChanged);
    return true;
}

bool KvDidBank::setExDanteBytes(quint16 did, quint16 index, const QByteArray& bytes)
{
    quint32 address = quint32(did) << 16 | index;
    if (index >= 256 && index <= 260) {
        if (did == 0xF3EA)
            address = quint32(0xF5EA) << 16 | quint16(index - 256);
        else if (did >= 0xF400 && did <= 0xF4FF)
            address = quint32(did + 0x100) << 16 | quint16(index - 256);
    }
    return setBytes(address, bytes);
}

void KvDidBank::setVersionInformation(int n, const QString& text)
{
    if (n < 0 || n > 0xFFFF)
        return;
    auto it = m_value_bytes.find(quint32(kDidVersionInfo) << 16 | quint16(n));
    if (it == m_value_bytes.end())
        return;
    const QByteArray utf8 = text.toUtf8();
    QByteArray& dst = it.value();
    const int k = int(qMin(qMin(dst.size(), utf8.size()), qsizetype(kVersionTextMax)));
    // Cleared first so that a shorter text does not keep the tail of a longer one.
    dst.fill('\0');
    std::memcpy(dst.data(), utf8.constData(), size_t(k));
}

QByteArray KvDidBank::newZeroBytes(int n)
{
    // Tens of thousands of short values are made at every start: values of one length
    // share one zeroed buffer until written (a write through data() copies it first).
    static const std::array<QByteArray, 65> shared = [] {
        std::array<QByteArray, 65> zeros;
        for (int i = 0; i < int(zeros.size()); ++i)
            zeros[size_t(i)] = QByteArray(i, '\0');
        return zeros;
    }();
    if (n < int(shared.size()))
        return shared[size_t(qMax(0, n))];
    return QByteArray(n, '\0');
}

qint32 KvDidBank::readInt32At(const QByteArray& bytes, int offset)
{
    return readInt32LE(bytes, offset);
}

// ---- effect parameters ----

void KvDidBank::setFxParamTable(int n, const QByteArray& bytes)
{
    if (n < 0 || n > 7)
        return;
    for (int i = 0; i < 48; ++i) {
        if (4 * i + 4 > bytes.size())
            break;
        const quint32 raw = quint32(readInt32LE(bytes, 4 * i));
        float f;
        std::memcpy(&f, &raw, 4);
        quint32 stored = raw;
        const char* clampText = nullptr;
        if (!(f >= 0.0f)) { // NaN too: a memory value must stay a number
            clampText = "KDID_FxParamエンディアンおかしいかも0";
            stored = 0x00000000u;
        } else if (f > 1.0f) {
            clampText = "KDID_FxParamエンディアンおかしいかも1";
            stored = 0x3F800000u;
        }
        if (clampText) {
            qDebug().noquote() << QString::fromUtf8(clampText) << "setFxParam"
                               << QString::number(raw, 16) << f;
            qDebug().noquote() << QString::number(quint8(raw), 16)
                               << QString::number(quint8(raw >> 8), 16)
                               << QString::number(quint8(raw >> 16), 16)
                               << QString::number(quint8(raw >> 24), 16);
        }
        fxParamTable[i / 12][i % 12][n] = stored;
    }
}

quint32 KvDidBank::fxParam(int unit, int type, int param) const
{
    if (unit < 0 || unit > 3 || type < 0 || type > 11 || param < 0 || param > 7)
        return 0;
    return fxParamTable[unit][type][param];
}

bool KvDidBank::mixLinkPartner(quint16 chid, quint16& partner) const
{
    auto link = [this](quint16 id) {
        return m_value_1byte.value(quint32(kDidLink) << 16 | id, 0) != 0;
    };
    if (chid == 768) {
        partner = 769;
        return link(768);
    }
    if (chid < 768 || chid > 789) {
        partner = 0xFFFF;
        return false;
    }
    if (chid & 1) {
        if (link(quint16(chid - 1))) {
            partner = quint16(chid - 1);
            return true;
        }
        if (chid == 789) {
            partner = 0xFFFF;
            return false;
        }
    }
    partner = quint16(chid + 1);
    return link(chid);
}

// ---- little-endian helpers ----

qint32 KvDidBank::readInt32LE(const QByteArray& block, int pos)
{
    if (pos < 0 || pos + 4 > block.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(block.constData() + pos);
    return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
}

qint16 KvDidBank::readInt16LE(const QByteArray& block, int pos)
{
    if (pos < 0 || pos + 2 > block.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(block.constData() + pos);
    return qint16(quint16(p[0] | p[1] << 8));
}

void KvDidBank::appendInt32LE(QByteArray& buffer, int& pos, qint32 value)
{
    if (buffer.size() < pos + 4)
        buffer.resize(pos + 4);
    char* p = buffer.data() + pos;
    for (int i = 0; i < 4; ++i)
        p[i] = char(quint32(value) >> (8 * i));
    pos += 4;
}

QList<qint32> KvDidBank::toInt32List(const QByteArray& bytes, int n)
{
    QList<qint32> out;
    for (int i = 0; i < n && 4 * i + 4 <= bytes.size(); ++i)
        out.append(readInt32LE(bytes, 4 * i));
    return out;
}

QList<qint16> KvDidBank::toInt16List(const QByteArray& bytes, int n)
{
    QList<qint16> out;
    for (int i = 0; i < n && 2 * i + 2 <= bytes.size(); ++i)
        out.append(readInt16LE(bytes, 2 * i));
    return out;
}

QList<bool> KvDidBank::toBitList(const QByteArray& bytes, int n)
{
    QList<bool> out;
    for (int i = 0; i < n && i / 8 < bytes.size(); ++i)
        out.append((uchar(bytes[i / 8]) >> (i % 8)) & 1);
    return out;
}
