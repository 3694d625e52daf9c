#pragma once

// A full 708-byte meter packet whose every level word is `level`, so that every
// meter object changes when two such packets alternate.
#include <QByteArray>

inline QByteArray meterPacketPattern(int level)
{
    QByteArray p(708, '\0');
    p[0] = char(0x07);
    p[283] = char(0x07); // analyser: two channels of 61 bands
    for (int offset = 1; offset + 1 < p.size(); offset += 2) {
        if (offset == 283 || offset == 248 || offset == 250)
            continue;
        p[offset] = char(level & 0xFF);
        p[offset + 1] = char(level >> 8);
    }
    p[706] = char(level & 0x55);
    p[707] = char(level & 0xAA);
    return p;
}
