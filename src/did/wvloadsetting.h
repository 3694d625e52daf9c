#pragma once

#include "did/diddictionaryrow.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The parameter dictionary: every DID with its index rule, value size, range and sign,
// read once from the built-in DID table. Read-only after loading.
class WvLoadSetting : public QObject
{
    Q_OBJECT
public:
    static const char* const kTablePath; // ":/resources/DID.csv"

    explicit WvLoadSetting(QObject* parent = nullptr);
    // Reads another table file (tools and tests); the application uses the built-in one.
    explicit WvLoadSetting(const QString& path, QObject* parent = nullptr);
    ~WvLoadSetting() override;

    // The row describing the 32-bit DID address; valid tells whether its index is accepted.
    // A miss returns the stand-by row (or a zero row when the table is empty) with valid false.
    // The row stays valid until the table is reloaded.
    const DidDictionaryRow& findDid(uint32_t address, bool* valid = nullptr) const;
    // The same answer from a plain walk over all rows, without the index.
    const DidDictionaryRow& findDidByWalk(uint32_t address, bool* valid = nullptr) const;

    int dataSize(uint32_t address, bool* valid = nullptr) const;
    bool isRangeValid(uint32_t address, bool* valid = nullptr) const;
    int32_t minValue(uint32_t address, bool* hasRange = nullptr) const;
    int32_t maxValue(uint32_t address, bool* hasRange = nullptr) const;
    bool isValueValid(uint32_t address, int value) const;

    void reload();
    void dumpRows() const;

    // Replaces the rows with the table given as bytes (tests of malformed tables).
    void loadFromData(const QByteArray& csv);

    const QList<DidDictionaryRow>& rows() const { return m_rows; }
    QString path() const { return m_path; }

    // Whether a negative Counts code -1 .. -35 accepts the index.
    static bool ruleAccepts(int32_t code, uint16_t index);

    // The number a DID record's value bytes stand for under the row: Size 1 sign-extended
    // when the row is signed, else zero-extended; Size 2 zero-extended; Size 4 signed;
    // any other size (byte blocks) 0. False when fewer than size bytes are available.
    static bool recordValue(const DidDictionaryRow& row, const char* data, qsizetype available,
                            int32_t* value);
    // The value bytes for a record (little-endian, the row's size) of an integer row;
    // empty for byte-block rows.
    static QByteArray recordBytes(const DidDictionaryRow& row, int32_t value);

private:
    void load();
    void parse(const QByteArray& data);
    void buildIndex();
    // One step of the walk: true when the row ends the walk, with the verdict in valid.
    bool tryRow(int32_t counts, uint32_t address, bool& valid) const;
    const DidDictionaryRow& missing(uint32_t address) const;

    QString m_path;
    QList<DidDictionaryRow> m_rows;
    // Rows grouped by DID, file order kept within a DID. DIDs are paged by their high
    // byte (the table uses a few dozen pages): the rows of DID d are
    // m_byDid[begin .. end) with begin = m_firstOfDid[p * 257 + (d & 0xFF)] and end the
    // entry after it, p = m_pageOf[d >> 8] (-1: no row). Two array reads per lookup
    // instead of a search; the counts sit beside the row number so a chain of rows is
    // walked without touching the rows themselves.
    struct Step
    {
        int32_t counts;
        uint32_t row;
    };
    std::array<int16_t, 256> m_pageOf{};
    std::vector<uint32_t> m_firstOfDid;
    std::vector<Step> m_byDid;
};

// The process-wide dictionary, published by the data manager that owns it; null before.
extern WvLoadSetting* g_loadsetting;
void setGlobalLoadSetting(WvLoadSetting* dictionary);
