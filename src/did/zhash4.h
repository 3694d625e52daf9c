#pragma once

#include <QtGlobal>

class KvDidBank;

// Accessor of the bank's 4-byte width class.
class ZHash4
{
public:
    explicit ZHash4(KvDidBank& bank) : m_bank(bank) {}

    qint32 value(quint32 did) const;
    void insert(quint32 did, qint32 value, bool force);

private:
    KvDidBank& m_bank;
};
