#pragma once

// Which decoder applies a snapshot chunk of a DID group, and which recall-safe
// category keeps it from being applied.

#include <cstdint>

namespace RiffDispatch {

// The channel ranges of a range payload, in their order in the payload.
enum Range : uint8_t {
    kCh = 1 << 0,
    kStIn = 1 << 1,
    kFxRtn = 1 << 2,
    kMix = 1 << 3,
    kMain = 1 << 4,
    kFxSend = 1 << 5,
    kDca = 1 << 6,
    kMuteGrp = 1 << 7,
};
constexpr int kRangeCount = 8;

// Parameter-safe categories (keys of the recall-safe set); kNone is always applied.
enum Category : int8_t {
    kNone = -1,
    kInputRouting = 0,
    kOutputRouting = 1,
    kInsertRouting = 2,
    kPortToPort = 3,
    kInputOsc = 4,
    kLabel = 5,
    kDcaMuteLayer = 6,
    kEffect = 7,
    kUserKey = 8,
    kGpioIn = 9,
    kGpioOut = 10,
    kOtherModule = 11,
};

enum class Decoder : uint8_t {
    Ignore,
    // range readers; `ranges` selects, `layerRanges` are read only while category 6 is off
    Range1,
    Range1Unchecked,
    Range8,
    Range8Signed,
    Range8Unsigned,
    Range16,
    Range32,
    // `count` plain entries with index 0 to count - 1
    Bits,
    SignedBytes,
    UnsignedBytes,
    Int16s,
    Int32s,
    ByteString,
    DataVersion,
    GeqMix,
    GeqMain,
    FxBypass,
    // operations of their own
    AnalogInputBytes,
    AnalogInputBits,
    PhaseSw,
    MountedChannelGains,
    MountedChannelBits,
    SendLevels,
    Link,
    BussFixed,
    RouterAssign,
    RouterLocks,
    InputRouterB,
    InputRoutingSwitch,
    DcaAssign,
    MuteGroupAssign,
    FxUnitBytes,
    FxUnitLevels,
    FxUnitParams,
    RecalledFxLibraryName,
    ChannelNames,
    InputPortNames,
    OutputPortNames,
    OscAssign,
    AutoMixerChBytes,
    AutoMixerChPriority,
    CustomLayerAssign,
    LayerKeyAssign,
    CustomLayerNames,
    TextElements16,
    TextElements9,
};

struct Row
{
    uint16_t first;
    uint16_t last; // groups first to last share the row
    Category category;
    Decoder decoder;
    uint8_t ranges;
    uint8_t layerRanges;
    bool pairs;
    uint8_t count;
};

// The row of a group, or null.
const Row* rowOf(uint16_t group);
// The whole table (for checks against images).
const Row* rows(int* count);

} // namespace RiffDispatch
