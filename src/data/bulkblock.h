#pragma once

#include <QtGlobal>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "did/wvloadsetting.h"

// The value bytes of one bulk packet, read as 32-bit little-endian words. Words
// beyond the block's dictionary size read as 0, so no layout reads past its block.
class BulkBlock
{
public:
    BulkBlock(const uchar* data, int size) : m_data(data), m_size(data ? qMax(0, size) : 0) {}

    // The block of a bulk DID and index, as long as the dictionary makes it; a block
    // of an index the dictionary refuses is empty.
    static BulkBlock of(const WvLoadSetting* dictionary, quint16 bulkDid, quint16 index, const uchar* data)
    {
        const quint32 address = quint32(bulkDid) << 16 | index;
        return BulkBlock(data, dictionary ? dictionary->dataSize(address) : 0);
    }

    int size() const { return m_size; }
    bool has(int word) const { return word >= 0 && 4 * qint64(word) + 4 <= m_size; }

    quint32 raw(int word) const
    {
        if (!has(word))
            return 0;
        const uchar* p = m_data + 4 * word;
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    }
    qint32 word(int i) const { return qint32(raw(i)); }
    // The word's bits as an IEEE 754 single-precision number.
    double real(int i) const
    {
        const quint32 bits = raw(i);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // A byte of the block; 0 beyond its end.
    uchar byte(int offset) const { return offset >= 0 && offset < m_size ? m_data[offset] : 0; }

private:
    const uchar* m_data;
    int m_size;
};

// A member list written as runs of consecutive DID groups, expanded once by its
// user; a run {0, n} stands for n filler words (group 0: the word is skipped).
inline std::vector<quint16> expandRuns(std::initializer_list<std::pair<quint16, quint16>> runs)
{
    std::vector<quint16> out;
    for (const auto& r : runs) {
        if (r.first == 0) {
            out.insert(out.end(), r.second, quint16(0));
            continue;
        }
        for (int g = r.first; g <= r.second; ++g)
            out.push_back(quint16(g));
    }
    return out;
}
