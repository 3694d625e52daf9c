#pragma once

// The DID records of a read reply or a write notification as the link hands them to
// the data manager: a 4-byte address, then as many value bytes as the dictionary gives.
#include <QByteArray>
#include <QtEndian>

#include "app/processobjects.h"
#include "did/wvloadsetting.h"
#include "link/wvnetapplication.h"

// Calls visit(address, value bytes) per record; returns the number of records.
template <typename Visit>
int forEachRecord(const QByteArray& data, WvNetApplication::eSID sid, Visit&& visit)
{
    if ((sid != 0x65 && sid != 0x32) || !g_loadsetting)
        return 0;
    int records = 0;
    qsizetype at = 0;
    while (at + 4 <= data.size()) {
        const quint32 address = qFromBigEndian<quint32>(data.constData() + at);
        bool valid = false;
        const int size = g_loadsetting->dataSize(address, &valid);
        if (!valid || size <= 0 || at + 4 + size > data.size())
            break;
        visit(address, data.mid(at + 4, size));
        at += 4 + size;
        ++records;
    }
    return records;
}
