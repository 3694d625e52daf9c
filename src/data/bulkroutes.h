#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <cstdint>

#include "did/wvdid.h"

class WvDataManager;

// How setData hands a bulk packet to its applier: one row per bulk DID.
namespace BulkRoutes {

// What the applier's first argument is made of.
enum class IndexRule : quint8 {
    KNone,        // whole-console tables: no index argument
    KIndex,       // the DID index (channel id, bus, FX unit, GPIO output, library index)
    KTypeByte,    // fader packets: the channel type, index >> 8
    KTypeZero,    // solo packets: always type 0 (input channels)
    KPanValue,    // pan packets: stereo inputs and FX returns arrive as the value's four bytes
};

// The arguments setData passes, worked out before the call.
struct Call
{
    int index = 0;
    const uint8_t* data = nullptr;
    QByteArray bytes; // for the appliers that take the record as an array
    std::array<bool, 3> flags{};
};

struct Route
{
    quint16 did;
    const char* applier;
    IndexRule rule;
    quint8 flagCount;
    std::array<bool, 3> flags;
    // Record size for the appliers that take a byte array; 0 for pointer appliers.
    int bytes;
    void (*apply)(WvDataManager& manager, const Call& call);
};

// The row of a DID, or null when the DID is no bulk packet setData takes.
const Route* find(quint16 did);
// The arguments of a row for one record.
// recordSize: the record's size in the dictionary (the byte-array appliers get that
// many bytes); below 1 the row's own size.
Call arguments(const Route& route, WvDid::sEXDID exdid, int32_t value, uint8_t* data, int recordSize = 0);

} // namespace BulkRoutes
