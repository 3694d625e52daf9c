// User-defined-control library blocks (0xB900-0xB907): each block is split into
// one record per key or GPIO and fed back through setData under the per-item DID,
// so a library recall takes the same path as the single records.
#include "wvdatamanager.h"

namespace {
// A 4-byte head, then count items of size bytes each.
struct UdcBlock
{
    quint16 target;
    int count;
    int size;
    bool byteIsValue; // the colour blocks pass the item's byte as the value too
};

constexpr int kHead = 4;
constexpr UdcBlock kUserKeyAsgn{0xF204, 18, 16, false};
constexpr UdcBlock kUserKeyColor{0xF203, 18, 1, true};
constexpr UdcBlock kUserKeyName{0xF2C4, 18, 9, false};
constexpr UdcBlock kExtUserKeyAsgn{0xF2C1, 64, 16, false};
constexpr UdcBlock kExtUserKeyColor{0xF2C0, 64, 1, true};
constexpr UdcBlock kExtUserKeyName{0xF2C3, 64, 9, false};
constexpr UdcBlock kGpioInAsgn{0xF206, 40, 16, false};
constexpr UdcBlock kGpioOutAsgn{0xF207, 40, 16, false};

int splitBlock(WvDataManager& manager, const UdcBlock& block, ushort index, const uchar* data)
{
    // The blocks address the whole library entry: only index 0 exists.
    if (index != 0 || !data)
        return 0;
    for (int i = 0; i < block.count; ++i) {
        auto* item = const_cast<uint8_t*>(data + kHead + i * block.size);
        const int32_t value = block.byteIsValue ? int32_t(*item) : 0;
        manager.setData(WvDid::sEXDID{block.target, quint16(i)}, value, item);
    }
    return 0;
}
} // namespace

int WvDataManager::setBulkPacket_UDCLib_UserKeyAsgn(ushort index, const uchar* data)
{
    return splitBlock(*this, kUserKeyAsgn, index, data);
}

int WvDataManager::setBulkPacket_UDCLib_UserKeyColor(ushort index, const uchar* data)
{
    return splitBlock(*this, kUserKeyColor, index, data);
}

int WvDataManager::setBulkPacket_UDCLib_UserKeyName(ushort index, const uchar* data)
{
    return splitBlock(*this, kUserKeyName, index, data);
}

int WvDataManager::setBulkPacket_UDCLib_ExtUserKeyAsgn(ushort index, const uchar* data)
{
    return splitBlock(*this, kExtUserKeyAsgn, index, data);
}

int WvDataManager::setBulkPacket_UDCLib_ExtUserKeyColor(ushort index, const uchar* data)
{
    return splitBlock(*this, kExtUserKeyColor, index, data);
}

int WvDataManager::setBulkPacket_UDCLib_ExtUserKeyName(ushort index, const uchar* data)
{
    return splitBlock(*this, kExtUserKeyName, index, data);
}

int WvDataManager::setBulkPacket_UDCLib_GPIOInAsgn(ushort index, const uchar* data)
{
    return splitBlock(*this, kGpioInAsgn, index, data);
}

int WvDataManager::setBulkPacket_UDCLib_GPIOOutAsgn(ushort index, const uchar* data)
{
    return splitBlock(*this, kGpioOutAsgn, index, data);
}
