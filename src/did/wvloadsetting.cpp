#include "did/wvloadsetting.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDebug>
#include <QFile>
#include <QLoggingCategory>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <vector>

WvLoadSetting* g_loadsetting = nullptr;

void setGlobalLoadSetting(WvLoadSetting* dictionary)
{
    g_loadsetting = dictionary;
}

const char* const WvLoadSetting::kTablePath = ":/resources/DID.csv";

// The lookup's step-by-step lines cost more than the lookup; they are off unless asked
// for (QT_LOGGING_RULES="aurivox.did.lookup.debug=true").
Q_LOGGING_CATEGORY(lcDidLookup, "aurivox.did.lookup", QtInfoMsg)

namespace {

constexpr int kFieldId = 0;
constexpr int kFieldDid = 1;
constexpr int kFieldCounts = 2;
constexpr int kFieldSymbol = 3;
constexpr int kFieldSize = 4;
constexpr int kFieldMin = 5;
constexpr int kFieldMax = 6;
constexpr int kFieldSigned = 7;
constexpr int kFieldsNeeded = kFieldSigned + 1;

constexpr int32_t kLowestRule = -35;

// Decimal with an optional sign; anything else, or a value outside int32, reads as 0.
int32_t toInt32(QByteArrayView cell)
{
    int pos = 0;
    bool negative = false;
    if (pos < cell.size() && (cell[pos] == '+' || cell[pos] == '-')) {
        negative = cell[pos] == '-';
        ++pos;
    }
    if (pos >= cell.size())
        return 0;
    int64_t value = 0;
    for (; pos < cell.size(); ++pos) {
        const char c = cell[pos];
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        if (value > int64_t(INT32_MAX) + 1)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return 0;
    return int32_t(value);
}

// Hexadecimal address, either case, optional plus sign; only bits 31-16 are kept.
uint16_t toDid(QByteArrayView cell)
{
    int pos = 0;
    if (pos < cell.size() && cell[pos] == '+')
        ++pos;
    if (pos >= cell.size())
        return 0;
    uint64_t value = 0;
    for (; pos < cell.size(); ++pos) {
        const char c = cell[pos];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return 0;
        value = (value << 4) | uint64_t(digit);
        if (value > UINT32_MAX)
            return 0;
    }
    return uint16_t(value >> 16);
}

// The rows' symbols: decoded into one shared buffer instead of one allocation per
// row. Each symbol is a slice of the buffer holding a reference to it like any
// implicitly shared string, so a copied row outlives the table and a change to a
// symbol detaches it first. The tail of the buffer no slice covers is written in
// place; a full buffer is left to its slices and a new one started.
class SymbolPool
{
public:
    explicit SymbolPool(qsizetype capacity) : m_chunk(capacity) {}

    // The cell decoded as QString::fromUtf8 decodes it.
    QString take(QByteArrayView cell)
    {
        // UTF-16 never takes more units than UTF-8 takes bytes; one more for a NUL.
        if (m_capacity - m_used < cell.size() + 1)
            startBuffer(std::max(m_chunk, cell.size() + 1));
        QChar* const out = m_out + m_used;
        qsizetype n = 0;
        for (; n < cell.size(); ++n) {
            const char c = cell[n];
            if (uchar(c) >= 0x80)
                break;
            out[n] = QLatin1Char(c);
        }
        if (n < cell.size()) {
            const QString decoded = QString::fromUtf8(cell);
            std::copy(decoded.cbegin(), decoded.cend(), out);
            n = decoded.size();
        }
        out[n] = QChar(0); // utf16() of a slice ends there
        QString::DataPointer slice = m_buffer.data_ptr(); // takes a reference
        slice.setBegin(reinterpret_cast<char16_t*>(out));
        slice.size = n;
        m_used += n + 1;
        return QString(std::move(slice));
    }

private:
    void startBuffer(qsizetype capacity)
    {
        m_buffer = QString(capacity, Qt::Uninitialized);
        m_out = m_buffer.data();
        m_capacity = capacity;
        m_used = 0;
    }

    qsizetype m_chunk;
    QString m_buffer;
    QChar* m_out = nullptr;
    qsizetype m_capacity = 0;
    qsizetype m_used = 0;
};

bool in(uint16_t i, uint16_t lo, uint16_t hi)
{
    return i >= lo && i <= hi;
}

// Channel-id groups of the rules.
bool isCh40(uint16_t i) { return i <= 39; }
bool isStIn(uint16_t i) { return in(i, 256, 257); }
bool isFxRtn(uint16_t i) { return in(i, 512, 515); }
bool isMix(uint16_t i) { return in(i, 768, 789); }
bool isFxSend(uint16_t i) { return in(i, 1280, 1283); }
bool isDca(uint16_t i) { return in(i, 1536, 1543); }
bool isMuteGrp(uint16_t i) { return in(i, 1792, 1799); }
bool isTalkbackRange(uint16_t i) { return in(i & 0xFFF, 0xF00, 0xF30); }
bool isInputsToMain(uint16_t i)
{
    return isCh40(i) || isStIn(i) || isFxRtn(i) || isMix(i) || i == 1024;
}

} // namespace

WvLoadSetting::WvLoadSetting(QObject* parent)
    : WvLoadSetting(QString::fromLatin1(kTablePath), parent)
{
}

WvLoadSetting::WvLoadSetting(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
{
    load();
}

WvLoadSetting::~WvLoadSetting()
{
    if (g_loadsetting == this)
        g_loadsetting = nullptr;
}

void WvLoadSetting::load()
{
    // The built-in table is stored uncompressed: parse it in place, without a copy.
    if (m_path.startsWith(QLatin1Char(':'))) {
        const QResource resource(m_path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
            && resource.data()) {
            parse(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          qsizetype(resource.size())));
            return;
        }
    }
    QFile file(m_path);
    // Binary read: parse() ends lines at LF and drops a CR before it itself.
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Fail to config file open";
        buildIndex();
        return;
    }
    const QByteArray data = file.readAll();
    file.close();
    parse(data);
}

void WvLoadSetting::reload()
{
    m_rows.clear();
    load();
}

void WvLoadSetting::loadFromData(const QByteArray& csv)
{
    m_rows.clear();
    parse(csv);
}

void WvLoadSetting::parse(const QByteArray& data)
{
    const char* p = data.constData();
    const char* const end = p + data.size();
    const auto lineEndFrom = [end](const char* from) {
        const void* nl = std::memchr(from, '\n', size_t(end - from));
        return nl ? static_cast<const char*>(nl) : end;
    };
    p = lineEndFrom(p); // header
    p = p < end ? p + 1 : end;
    int lineNumber = 1;
    // About 45 bytes a line; a longer table only grows the list once more.
    const qsizetype firstNew = m_rows.size();
    m_rows.reserve(firstNew + data.size() / 40 + 1);
    SymbolPool symbols(data.size() / 2 + 64);
    while (p < end) {
        const char* lineEnd = lineEndFrom(p);
        const char* const line = p;
        p = lineEnd < end ? lineEnd + 1 : end;
        ++lineNumber;
        if (lineEnd > line && lineEnd[-1] == '\r')
            --lineEnd;
        if (lineEnd == line)
            continue;

        // Split at every comma, empty fields kept; only the first eight are read. The
        // bounds are left unset past the fields found: this runs once per line.
        const char* first[kFieldsNeeded];
        const char* last[kFieldsNeeded];
        int count = 0;
        first[0] = line;
        for (const char* c = line; c < lineEnd; ++c) {
            if (*c == ',') {
                last[count++] = c;
                if (count == kFieldsNeeded)
                    break;
                first[count] = c + 1;
            }
        }
        if (count < kFieldsNeeded)
            last[count++] = lineEnd;
        if (count < kFieldsNeeded) {
            qDebug() << "DID table line" << lineNumber << "has" << count << "fields, skipped";
            continue;
        }
        const auto field = [&first, &last](int k) { return QByteArrayView(first[k], last[k]); };
        DidDictionaryRow& row = m_rows.emplaceBack();
        row.id = toInt32(field(kFieldId));
        row.did = toDid(field(kFieldDid));
        row.counts = toInt32(field(kFieldCounts));
        row.symbol = symbols.take(field(kFieldSymbol));
        row.size = toInt32(field(kFieldSize));
        row.rangeValid = last[kFieldMin] != first[kFieldMin];
        if (row.rangeValid) {
            row.min = toInt32(field(kFieldMin));
            row.max = toInt32(field(kFieldMax));
        }
        row.isSigned = last[kFieldSigned] != first[kFieldSigned];
    }
    buildIndex();
}

void WvLoadSetting::buildIndex()
{
    // Counting sort by DID: stable, so rows of one DID keep their file order, which
    // decides lookups.
    constexpr size_t kPage = 257;
    m_pageOf.fill(-1);
    int16_t pages = 0;
    for (const DidDictionaryRow& row : std::as_const(m_rows)) {
        int16_t& page = m_pageOf[row.did >> 8];
        if (page < 0)
            page = pages++;
    }
    m_firstOfDid.assign(size_t(pages) * kPage, 0);
    for (const DidDictionaryRow& row : std::as_const(m_rows))
        ++m_firstOfDid[size_t(m_pageOf[row.did >> 8]) * kPage + (row.did & 0xFF) + 1];
    uint32_t total = 0;
    for (size_t p = 0; p < size_t(pages); ++p) {
        uint32_t* first = m_firstOfDid.data() + p * kPage;
        first[0] = total;
        for (size_t k = 1; k < kPage; ++k)
            first[k] += first[k - 1];
        total = first[kPage - 1];
    }
    m_byDid.resize(size_t(m_rows.size()));
    std::vector<uint32_t> next(m_firstOfDid);
    for (uint32_t r = 0; r < uint32_t(m_rows.size()); ++r) {
        const DidDictionaryRow& row = m_rows[int(r)];
        m_byDid[next[size_t(m_pageOf[row.did >> 8]) * kPage + (row.did & 0xFF)]++] = Step{row.counts, r};
    }
}

bool WvLoadSetting::ruleAccepts(int32_t code, uint16_t i)
{
    switch (code) {
    case -1:
        return isInputsToMain(i);
    case -2:
        return isCh40(i) || isMix(i) || in(i, 1024, 1025) || isTalkbackRange(i);
    case -3:
        return i <= 23 || in(i, 1024, 1025);
    case -4:
        return isCh40(i) || isMix(i) || i == 1024;
    case -5:
        return isInputsToMain(i) || isMuteGrp(i);
    case -6:
        return isInputsToMain(i) || isMuteGrp(i) || in(i, 2048, 2055);
    case -7:
        return isCh40(i) || isStIn(i) || isFxRtn(i) || isMix(i);
    case -8:
        return i <= 38 || isStIn(i) || isFxRtn(i);
    case -9:
        return isCh40(i) || isStIn(i) || isFxRtn(i);
    case -10:
        return i <= 38 || in(i, 768, 788);
    case -11:
        return isMix(i) || isFxSend(i);
    case -12:
        return isInputsToMain(i) || isDca(i) || isMuteGrp(i);
    case -13:
        return isMix(i) || i == 1024;
    case -14:
        return isMix(i);
    case -15:
        return in(i, 768, 788) || i == 1024;
    case -16:
        return i >= 0xF000 && (i & 0xF8) == 0;
    case -17:
    case -18:
    case -19:
        return false;
    case -20:
        return isCh40(i) || isStIn(i);
    case -21:
        return i <= 38 || isStIn(i);
    case -22:
        return isCh40(i) || isStIn(i) || isMix(i);
    case -23:
        return isInputsToMain(i) || isFxSend(i) || isDca(i) || in(i, 0xF000, 0xF017);
    case -24:
        return isInputsToMain(i) || isDca(i);
    case -25:
        return i == 0 || i == 256;
    case -26:
        return isMix(i) || in(i, 1024, 1025);
    case -27:
        return i <= 47 || isStIn(i) || isFxRtn(i) || isMix(i) || i == 1024;
    case -28:
        return i <= 47 || isStIn(i);
    case -29:
        return isDca(i);
    case -30:
        return i <= 47 || isStIn(i) || isFxRtn(i) || isMix(i) || i == 1024 || isDca(i)
            || isMuteGrp(i);
    case -31:
        return (i & 0xEFFF) < 82;
    case -32:
        return isMix(i) || i == 1024 || isTalkbackRange(i);
    case -33:
        return isStIn(i);
    case -34:
        return isCh40(i) || i == 254;
    case -35:
        return isFxRtn(i);
    default:
        return false;
    }
}

bool WvLoadSetting::tryRow(int32_t counts, uint32_t address, bool& valid) const
{
    const uint16_t index = uint16_t(address & 0xFFFF);
    if (counts < kLowestRule)
        return false;
    if (counts >= 0) {
        if (int32_t(index) < counts) {
            valid = true;
            return true;
        }
        // A later row of the same DID may cover the index (rows form a chain).
        qCDebug(lcDidLookup).noquote() << "DID is unmatch" << QString::number(address, 16) << ", continue."
                                       << index << counts;
        return false;
    }
    valid = ruleAccepts(counts, index);
    return true;
}

const DidDictionaryRow& WvLoadSetting::missing(uint32_t address) const
{
    qCDebug(lcDidLookup).noquote() << "DID is missing" << QString::number(address, 16);
    static const DidDictionaryRow none;
    if (m_rows.isEmpty())
        return none;
    return m_rows.first();
}

const DidDictionaryRow& WvLoadSetting::findDid(uint32_t address, bool* valid) const
{
    const uint16_t did = uint16_t(address >> 16);
    bool ok = false;
    const int16_t page = m_pageOf[did >> 8];
    if (page >= 0) {
        const uint32_t* first = m_firstOfDid.data() + size_t(page) * 257 + (did & 0xFF);
        const uint32_t end = first[1];
        for (uint32_t k = first[0]; k < end; ++k) {
            const Step& step = m_byDid[k];
            if (tryRow(step.counts, address, ok)) {
                if (valid)
                    *valid = ok;
                return m_rows[int(step.row)];
            }
        }
    }
    if (valid)
        *valid = false;
    return missing(address);
}

const DidDictionaryRow& WvLoadSetting::findDidByWalk(uint32_t address, bool* valid) const
{
    const uint16_t did = uint16_t(address >> 16);
    bool ok = false;
    for (const DidDictionaryRow& row : m_rows) {
        if (row.did != did)
            continue;
        if (tryRow(row.counts, address, ok)) {
            if (valid)
                *valid = ok;
            return row;
        }
    }
    if (valid)
        *valid = false;
    return missing(address);
}

int WvLoadSetting::dataSize(uint32_t address, bool* valid) const
{
    bool ok = false;
    const DidDictionaryRow& row = findDid(address, &ok);
    if (valid)
        *valid = ok;
    return ok ? row.size : 0;
}

bool WvLoadSetting::isRangeValid(uint32_t address, bool* valid) const
{
    bool ok = false;
    const DidDictionaryRow& row = findDid(address, &ok);
    if (valid)
        *valid = ok;
    return ok && row.rangeValid;
}

int32_t WvLoadSetting::minValue(uint32_t address, bool* hasRange) const
{
    bool ok = false;
    const DidDictionaryRow& row = findDid(address, &ok);
    const bool ranged = ok && row.rangeValid;
    if (hasRange)
        *hasRange = ranged;
    return ranged ? row.min : 0;
}

int32_t WvLoadSetting::maxValue(uint32_t address, bool* hasRange) const
{
    bool ok = false;
    const DidDictionaryRow& row = findDid(address, &ok);
    const bool ranged = ok && row.rangeValid;
    if (hasRange)
        *hasRange = ranged;
    return ranged ? row.max : 0;
}

bool WvLoadSetting::isValueValid(uint32_t address, int value) const
{
    bool ok = false;
    const DidDictionaryRow& row = findDid(address, &ok);
    if (!ok)
        return false;
    if (!row.rangeValid)
        return true;
    if (row.min <= value && value <= row.max)
        return true;
    qDebug().noquote() << "bool WvLoadSetting::isValueValid(uint32_t, int) const" << value << row.min
                       << row.max << row.symbol;
    return false;
}

bool WvLoadSetting::recordValue(const DidDictionaryRow& row, const char* data, qsizetype available,
                                int32_t* value)
{
    if (row.size < 0 || available < row.size || (row.size > 0 && !data))
        return false;
    const auto* b = reinterpret_cast<const uint8_t*>(data);
    int32_t v = 0;
    switch (row.size) {
    case 1:
        v = row.isSigned ? int32_t(int8_t(b[0])) : int32_t(b[0]);
        break;
    case 2:
        v = int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8));
        break;
    case 4:
        v = int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16)
                    | (uint32_t(b[3]) << 24));
        break;
    default:
        break;
    }
    if (value)
        *value = v;
    return true;
}

QByteArray WvLoadSetting::recordBytes(const DidDictionaryRow& row, int32_t value)
{
    if (row.size != 1 && row.size != 2 && row.size != 4)
        return QByteArray();
    QByteArray bytes(row.size, '\0');
    const uint32_t u = uint32_t(value);
    for (int k = 0; k < row.size; ++k)
        bytes[k] = char((u >> (8 * k)) & 0xFF);
    return bytes;
}

void WvLoadSetting::dumpRows() const
{
    for (const DidDictionaryRow& row : m_rows) {
        qDebug().noquote() << QString::asprintf(
            "Addr:%08x Count:%d Symbol:%s Size:%d Range Valid: %d Min: %d Max: %d", unsigned(row.did),
            row.counts, row.symbol.toUtf8().constData(), row.size, row.rangeValid ? 1 : 0, row.min,
            row.max);
    }
}
