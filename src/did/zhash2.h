#pragma once

#include <QtGlobal>

class KvDidBank;

// Accessor of the bank's 2-byte width class.
class ZHash2
{
public:
    explicit ZHash2(KvDidBank& bank) : m_bank(bank) {}

    qint32 value(quint32 did) const;
    void insert(quint32 did, qint32 value, bool force);

private:
    KvDidBank& m_bank;
};
