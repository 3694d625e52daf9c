// Bulk packets: setData picks the applier of each bulk DID from one table and
// passes the index, the record and the layout flags the table gives.
#include "bulkroutes.h"

#include <algorithm>
#include <iterator>

#include "wvdatamanager.h"
#include "did/wvloadsetting.h"

namespace BulkRoutes {
namespace {

using M = WvDataManager;
constexpr std::array<bool, 3> kNoFlags{false, false, false};

// Shorthands for the call shapes of the appliers.
#define ROUTE_DATA(fn) [](M& m, const Call& c) { m.fn(c.data); }
#define ROUTE_CHANNEL(fn) [](M& m, const Call& c) { m.fn(ushort(c.index), c.data); }
#define ROUTE_FLAG1(fn) [](M& m, const Call& c) { m.fn(ushort(c.index), c.data, c.flags[0]); }
#define ROUTE_FLAG2(fn) [](M& m, const Call& c) { m.fn(ushort(c.index), c.data, c.flags[0], c.flags[1]); }
#define ROUTE_FLAG3(fn) \
    [](M& m, const Call& c) { m.fn(ushort(c.index), c.data, c.flags[0], c.flags[1], c.flags[2]); }
#define ROUTE_TYPE(fn) [](M& m, const Call& c) { m.fn(c.index, c.data); }
#define ROUTE_BYTES(fn) [](M& m, const Call& c) { m.fn(c.index, c.bytes); }

// Flags are cumulative: each later layout keeps the earlier ones set.
const Route kRoutes[] = {
    // Mixing packets.
    {0xB107, "setBulkPacketOscInput", IndexRule::KNone, 0, kNoFlags, 0, ROUTE_DATA(setBulkPacketOscInput)},
    {0xB10B, "setBulkPacketInsertSw", IndexRule::KNone, 0, kNoFlags, 0, ROUTE_DATA(setBulkPacketInsertSw)},
    {0xB110, "setBulkPacketDyn1Param", IndexRule::KIndex, 1, {false}, 0, ROUTE_FLAG1(setBulkPacketDyn1Param)},
    {0xB80E, "setBulkPacketDyn1Param", IndexRule::KIndex, 1, {true}, 0, ROUTE_FLAG1(setBulkPacketDyn1Param)},
    {0xB150, "setBulkPacketEqParam", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacketEqParam)},
    {0xB170, "setBulkPacketGEqParam", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacketGEqParam)},
    {0xB190, "setBulkPacketDyn2Param", IndexRule::KIndex, 1, {false}, 0, ROUTE_FLAG1(setBulkPacketDyn2Param)},
    {0xB700, "setBulkPacketDyn2Param", IndexRule::KIndex, 1, {true}, 0, ROUTE_FLAG1(setBulkPacketDyn2Param)},
    {0xB1D1, "setBulkPacketFader", IndexRule::KTypeByte, 0, kNoFlags, 0, ROUTE_TYPE(setBulkPacketFader)},
    {0xB1D3, "setBulkPacketSolo", IndexRule::KTypeZero, 0, kNoFlags, 0, ROUTE_TYPE(setBulkPacketSolo)},
    {0xB1E0, "setBulkPacketPanBal", IndexRule::KPanValue, 0, kNoFlags, 22, ROUTE_BYTES(setBulkPacketPanBal)},
    {0xB1F0, "setBulkPacketMixSendParam", IndexRule::KIndex, 0, kNoFlags, 352, ROUTE_BYTES(setBulkPacketMixSendParam)},
    {0xB1F1, "setBulkPacketFxSendParam", IndexRule::KIndex, 0, kNoFlags, 64, ROUTE_BYTES(setBulkPacketFxSendParam)},
    {0xB1FF, "setBulkPacketSendLvlXX", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacketSendLvlXX)},
    {0xB270, "setBulkPacketStLink", IndexRule::KNone, 0, kNoFlags, 0, ROUTE_DATA(setBulkPacketStLink)},
    {0xB271, "setBulkPacketBussFixed", IndexRule::KNone, 0, kNoFlags, 0, ROUTE_DATA(setBulkPacketBussFixed)},
    {0xB290, "setBulkPacketChannelDcaAssign", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacketChannelDcaAssign)},
    {0xB2A0, "setBulkPacketMuteGrp", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacketMuteGrp)},
    {0xB2B0, "setBulkPacketFxParam", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacketFxParam)},
    {0xB2D0, "setBulkPacketRouterAsgn", IndexRule::KNone, 0, kNoFlags, 0, ROUTE_DATA(setBulkPacketRouterAsgn)},
    {0xB2E0, "setBulkPacketDirOutAsgn", IndexRule::KNone, 0, kNoFlags, 0, ROUTE_DATA(setBulkPacketDirOutAsgn)},
    {0xB350, "setBulkPacketAutoMixerParams", IndexRule::KNone, 0, kNoFlags, 0,
     ROUTE_DATA(setBulkPacketAutoMixerParams)},
    {0xB420, "setBulkPacketAfvParams", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacketAfvParams)},
    {0xB42B, "setBulkPacketAfvModuleStatus", IndexRule::KNone, 0, kNoFlags, 0,
     ROUTE_DATA(setBulkPacketAfvModuleStatus)},
    // Library and module-library packets.
    {0xB800, "setBulkPacket_Library_Dyn1", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacket_Library_Dyn1)},
    {0xB801, "setBulkPacket_Library_Eq", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacket_Library_Eq)},
    {0xB802, "setBulkPacket_Library_Geq", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacket_Library_Geq)},
    {0xB803, "setBulkPacket_Library_Dyn2", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacket_Library_Dyn2)},
    {0xB804, "setBulkPacket_Library_Fx", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacket_Library_Fx)},
    {0xB805, "setBulkPacket_ModuleLib_Input", IndexRule::KIndex, 3, {false, false, false}, 0,
     ROUTE_FLAG3(setBulkPacket_ModuleLib_Input)},
    {0xB701, "setBulkPacket_ModuleLib_Input", IndexRule::KIndex, 3, {true, false, false}, 0,
     ROUTE_FLAG3(setBulkPacket_ModuleLib_Input)},
    {0xB703, "setBulkPacket_ModuleLib_Input", IndexRule::KIndex, 3, {true, true, false}, 0,
     ROUTE_FLAG3(setBulkPacket_ModuleLib_Input)},
    {0xB80C, "setBulkPacket_ModuleLib_Input", IndexRule::KIndex, 3, {true, true, true}, 0,
     ROUTE_FLAG3(setBulkPacket_ModuleLib_Input)},
    {0xB807, "setBulkPacket_ModuleLib_Output", IndexRule::KIndex, 2, {false, false}, 0,
     ROUTE_FLAG2(setBulkPacket_ModuleLib_Output)},
    {0xB702, "setBulkPacket_ModuleLib_Output", IndexRule::KIndex, 2, {true, false}, 0,
     ROUTE_FLAG2(setBulkPacket_ModuleLib_Output)},
    {0xB704, "setBulkPacket_ModuleLib_Output", IndexRule::KIndex, 2, {true, true}, 0,
     ROUTE_FLAG2(setBulkPacket_ModuleLib_Output)},
    {0xB806, "setBulkPacket_ModuleLib_Fx", IndexRule::KIndex, 1, {false}, 0, ROUTE_FLAG1(setBulkPacket_ModuleLib_Fx)},
    {0xB705, "setBulkPacket_ModuleLib_Fx", IndexRule::KIndex, 1, {true}, 0, ROUTE_FLAG1(setBulkPacket_ModuleLib_Fx)},
    {0xB808, "setBulkPacket_ModuleLib_Dyn1", IndexRule::KIndex, 1, {false}, 0,
     ROUTE_FLAG1(setBulkPacket_ModuleLib_Dyn1)},
    {0xB80D, "setBulkPacket_ModuleLib_Dyn1", IndexRule::KIndex, 1, {true}, 0,
     ROUTE_FLAG1(setBulkPacket_ModuleLib_Dyn1)},
    {0xB809, "setBulkPacket_ModuleLib_Eq", IndexRule::KIndex, 0, kNoFlags, 0, ROUTE_CHANNEL(setBulkPacket_ModuleLib_Eq)},
    {0xB80A, "setBulkPacket_ModuleLib_Geq", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_ModuleLib_Geq)},
    {0xB80B, "setBulkPacket_ModuleLib_Dyn2", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_ModuleLib_Dyn2)},
    {0xB810, "setBulkPacketCollectiveSetPanLink", IndexRule::KIndex, 0, kNoFlags, 26,
     ROUTE_BYTES(setBulkPacketCollectiveSetPanLink)},
    // User-defined-control library blocks: each feeds its records back through setData.
    {0xB900, "setBulkPacket_UDCLib_UserKeyAsgn", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_UDCLib_UserKeyAsgn)},
    {0xB901, "setBulkPacket_UDCLib_UserKeyColor", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_UDCLib_UserKeyColor)},
    {0xB902, "setBulkPacket_UDCLib_UserKeyName", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_UDCLib_UserKeyName)},
    {0xB903, "setBulkPacket_UDCLib_ExtUserKeyAsgn", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_UDCLib_ExtUserKeyAsgn)},
    {0xB904, "setBulkPacket_UDCLib_ExtUserKeyColor", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_UDCLib_ExtUserKeyColor)},
    {0xB905, "setBulkPacket_UDCLib_ExtUserKeyName", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_UDCLib_ExtUserKeyName)},
    {0xB906, "setBulkPacket_UDCLib_GPIOInAsgn", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_UDCLib_GPIOInAsgn)},
    {0xB907, "setBulkPacket_UDCLib_GPIOOutAsgn", IndexRule::KIndex, 0, kNoFlags, 0,
     ROUTE_CHANNEL(setBulkPacket_UDCLib_GPIOOutAsgn)},
    {0xB908, "setBulkPacket_GPIOGrpMute", IndexRule::KIndex, 0, kNoFlags, 376, ROUTE_BYTES(setBulkPacket_GPIOGrpMute)},
    {0xB909, "setBulkPacket_GPIOGrpSolo", IndexRule::KIndex, 0, kNoFlags, 344, ROUTE_BYTES(setBulkPacket_GPIOGrpSolo)},
};

#undef ROUTE_DATA
#undef ROUTE_CHANNEL
#undef ROUTE_FLAG1
#undef ROUTE_FLAG2
#undef ROUTE_FLAG3
#undef ROUTE_TYPE
#undef ROUTE_BYTES

constexpr int kStereoInType = 1;
constexpr int kFxReturnType = 2;

} // namespace

const Route* find(quint16 did)
{
    const auto at = std::find_if(std::begin(kRoutes), std::end(kRoutes), [did](const Route& r) { return r.did == did; });
    return at == std::end(kRoutes) ? nullptr : at;
}

Call arguments(const Route& route, WvDid::sEXDID exdid, int32_t value, uint8_t* data, int recordSize)
{
    Call call;
    call.data = data;
    call.flags = route.flags;
    switch (route.rule) {
    case IndexRule::KNone:
        call.index = 0;
        break;
    case IndexRule::KIndex:
        call.index = exdid.index;
        break;
    case IndexRule::KTypeByte:
        call.index = exdid.index >> 8;
        break;
    case IndexRule::KTypeZero:
        call.index = 0;
        break;
    case IndexRule::KPanValue: {
        call.index = exdid.index;
        const int type = exdid.index >> 8;
        if (type == kStereoInType || type == kFxReturnType) {
            // These short packets come as a value, not as bytes.
            QByteArray bytes(4, '\0');
            for (int i = 0; i < 4; ++i)
                bytes[i] = char(quint32(value) >> (8 * i) & 0xFF);
            call.bytes = bytes;
            call.data = nullptr;
            return call;
        }
        break;
    }
    }
    if (route.bytes > 0 && data)
        call.bytes = QByteArray(reinterpret_cast<const char*>(data), recordSize > 0 ? recordSize : route.bytes);
    return call;
}

} // namespace BulkRoutes

bool WvDataManager::routeBulkPacket(WvDid::sEXDID exdid, int32_t value, uint8_t* data)
{
    const BulkRoutes::Route* route = BulkRoutes::find(exdid.did);
    if (!route)
        return false; // the mute bulk and the gaps belong to the module fallback
    // The pan packets differ in size by channel type: the dictionary says how many bytes came.
    bool known = false;
    const int size = m_loadSetting ? m_loadSetting->dataSize(quint32(exdid.did) << 16 | exdid.index, &known) : 0;
    const BulkRoutes::Call call = BulkRoutes::arguments(*route, exdid, value, data, known ? size : 0);
    // Fader packets exist for the channel types 0-7 only.
    constexpr int kLastFaderType = 7;
    if (route->rule == BulkRoutes::IndexRule::KTypeByte && call.index > kLastFaderType)
        return true;
    // Without bytes (a value-only call from inside the program) no layout can be read.
    if (!call.data && call.bytes.isEmpty())
        return true;
    route->apply(*this, call);
    // A DCA's own assignment changes the nesting of the DCAs.
    constexpr int kDcaType = 6;
    if (exdid.did == 0xB290 && (exdid.index >> 8) == kDcaType)
        rebuildDcaHierarchy();
    return true;
}
