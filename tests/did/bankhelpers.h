#pragma once

#include "did/kvdidbank.h"

// Small helpers shared by the parameter-bank tests.
inline quint32 A(int did, int index)
{
    return quint32(did) << 16 | quint16(index);
}

// The bank's value at (did, index), or `fallback` when it holds none.
inline qint32 val(const KvDidBank& b, int did, int index, qint32 fallback = -12345)
{
    qint32 v = fallback;
    b.value(A(did, index), v);
    return v;
}
