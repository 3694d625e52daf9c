#pragma once

// Bank reads shared by the simulator's console-side routines. Every read of an
// unregistered DID gives 0, as on the console; nothing here allocates.
#include "did/didaddress.h"
#include "did/kvdidbank.h"
#include "sim/zhardsim.h"

#include <QByteArray>

namespace SimBank {

inline qint32 value(int group, int index)
{
    qint32 v = 0;
    if (g_didbank)
        g_didbank->value(DidAddress::address(group, index), v);
    return v;
}

inline bool on(int group, int index)
{
    return value(group, index) != 0;
}

// The left channel of a stereo pair stands for the pair.
inline int leftChannel(int chid)
{
    return chid > 0 && on(0xE270, chid - 1) ? chid - 1 : chid;
}

// A record of four 32-bit little-endian words (key or GPIO-output assignment);
// false, and a record of zeros, when the bank holds no such string.
inline bool record(int group, int index, ZKeyFuncRecord& out)
{
    out = ZKeyFuncRecord();
    const QByteArray* bytes = g_didbank ? g_didbank->bytesValue(DidAddress::address(group, index)) : nullptr;
    if (!bytes || bytes->size() < 16)
        return false;
    const uchar* p = reinterpret_cast<const uchar*>(bytes->constData());
    auto word = [p](int at) {
        return quint32(p[at]) | quint32(p[at + 1]) << 8 | quint32(p[at + 2]) << 16
            | quint32(p[at + 3]) << 24;
    };
    out.func = word(0);
    out.p1 = word(4);
    out.p2 = word(8);
    out.p3 = word(12);
    return true;
}

} // namespace SimBank
