#include "riffdispatch.h"

#include <algorithm>
#include <iterator>

namespace RiffDispatch {

namespace {

using D = Decoder;
constexpr uint8_t kModules = kCh | kStIn | kFxRtn | kMix | kMain;
constexpr uint8_t kChMixMain = kCh | kMix | kMain;

// first, last, category, decoder, ranges, ranges read while category 6 is off, pairs, count
constexpr Row kRows[] = {
    // layer-key colours: the eighth byte is not read
    {0xE05E, 0xE05E, kDcaMuteLayer, D::SignedBytes, 0, 0, false, 7},
    // input section
    {0xE100, 0xE100, kInputOsc, D::AnalogInputBytes, 0, 0, false, 0},
    {0xE101, 0xE101, kInputOsc, D::AnalogInputBits, 0, 0, false, 0},
    {0xE103, 0xE103, kInputOsc, D::PhaseSw, 0, 0, false, 0},
    {0xE104, 0xE104, kInputOsc, D::Range8, kCh | kStIn, 0, false, 0},
    {0xE105, 0xE105, kInputOsc, D::Range8, kCh, 0, false, 0},
    {0xE106, 0xE106, kInputOsc, D::Range1, kCh, 0, false, 0},
    {0xE107, 0xE107, kInputOsc, D::Range1, kCh | kStIn, 0, false, 0},
    {0xE108, 0xE108, kInputOsc, D::AnalogInputBits, 0, 0, false, 0},
    {0xE109, 0xE109, kInputOsc, D::Range1, kCh | kStIn, 0, true, 0},
    // the chunk carries the insert points as flags, one bit per module
    {0xE10A, 0xE10A, kInsertRouting, D::Range1, kChMixMain, 0, false, 0},
    {0xE10B, 0xE10B, kInsertRouting, D::Range1, kChMixMain, 0, false, 0},
    {0xE10E, 0xE10E, kInputOsc, D::Range8, kStIn, 0, false, 0},
    {0xE10F, 0xE10F, kInputOsc, D::Range1, kStIn, 0, false, 0},
    // dynamics, EQ, delay, fader, pan
    {0xE110, 0xE110, kOtherModule, D::Range1, kCh, 0, false, 0},
    {0xE111, 0xE111, kOtherModule, D::Range8, kCh, 0, false, 0},
    {0xE112, 0xE112, kOtherModule, D::Range16, kCh, 0, false, 0},
    // key-in filter switches travel as one byte per module
    {0xE113, 0xE113, kOtherModule, D::Range8, kCh, 0, false, 0},
    {0xE114, 0xE116, kOtherModule, D::Range8, kCh, 0, false, 0},
    {0xE120, 0xE124, kOtherModule, D::Range8, kCh, 0, false, 0},
    {0xE130, 0xE134, kOtherModule, D::Range8, kCh, 0, false, 0},
    {0xE140, 0xE143, kOtherModule, D::Range8, kCh, 0, false, 0},
    {0xE150, 0xE154, kOtherModule, D::Range1, kModules, 0, false, 0},
    {0xE155, 0xE158, kOtherModule, D::Range16, kModules, 0, false, 0},
    {0xE159, 0xE164, kOtherModule, D::Range8, kModules, 0, false, 0},
    {0xE165, 0xE165, kOtherModule, D::Range1, kModules, 0, false, 0},
    {0xE170, 0xE185, kOtherModule, D::GeqMix, 0, 0, false, 31},
    {0xE186, 0xE186, kOtherModule, D::GeqMain, 0, 0, false, 31},
    {0xE187, 0xE188, kOtherModule, D::Range1, kMix | kMain, 0, false, 0},
    {0xE190, 0xE190, kOtherModule, D::Range1, kChMixMain, 0, false, 0},
    {0xE191, 0xE191, kOtherModule, D::Range8, kChMixMain, 0, false, 0},
    {0xE192, 0xE192, kOtherModule, D::Range16, kChMixMain, 0, false, 0},
    {0xE193, 0xE193, kOtherModule, D::Range8, kChMixMain, 0, false, 0},
    {0xE194, 0xE196, kOtherModule, D::Range8, kChMixMain, 0, false, 0},
    {0xE1A0, 0xE1A3, kOtherModule, D::Range8, kChMixMain, 0, false, 0},
    {0xE1A4, 0xE1A4, kOtherModule, D::Range1, kChMixMain, 0, false, 0},
    {0xE1A5, 0xE1A6, kOtherModule, D::Range8, kChMixMain, 0, false, 0},
    {0xE1B0, 0xE1B3, kOtherModule, D::Range8Unsigned, kChMixMain, 0, false, 0},
    {0xE1C0, 0xE1C0, kOtherModule, D::Range32, kChMixMain, 0, false, 0},
    {0xE1C1, 0xE1C1, kOtherModule, D::Range1, kChMixMain, 0, false, 0},
    {0xE1C2, 0xE1C3, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    {0xE1D1, 0xE1D1, kOtherModule, D::Range16, kModules, kDca, false, 0},
    {0xE1D2, 0xE1D2, kOtherModule, D::Range8, kModules, kDca | kMuteGrp, false, 0},
    {0xE1D3, 0xE1D3, kOtherModule, D::Range8, kModules, 0, false, 0},
    {0xE1D4, 0xE1D4, kOtherModule, D::Range1, kCh | kStIn | kFxRtn | kMix, 0, false, 0},
    {0xE1E0, 0xE1E0, kOtherModule, D::Range8Unsigned, kCh | kStIn | kFxRtn | kMix, 0, false, 0},
    {0xE1E1, 0xE1E1, kOtherModule, D::Range1, kMix | kFxSend, 0, true, 0},
    {0xE1E2, 0xE1E3, kOtherModule, D::Range8Signed, kCh | kStIn | kFxRtn, 0, true, 0},
    // sends, routing and buses
    {0xE1F0, 0xE209, kInputRouting, D::SendLevels, 0, 0, false, 0},
    {0xE20A, 0xE20D, kInputRouting, D::Range16, kFxRtn, 0, false, 0},
    {0xE210, 0xE224, kInputRouting, D::Range8Unsigned, kModules, 0, false, 0},
    {0xE225, 0xE228, kInputRouting, D::Range8Unsigned, kCh | kStIn | kMix, 0, false, 0},
    // pre/post switches are flags in the chunk: read bit by bit
    {0xE230, 0xE245, kInputRouting, D::Range1, kCh | kStIn | kFxRtn, 0, false, 0},
    {0xE246, 0xE249, kInputRouting, D::Range1, kCh | kStIn, 0, false, 0},
    {0xE24A, 0xE24D, kInputRouting, D::Range1, kFxRtn, 0, false, 0},
    {0xE250, 0xE265, kInputRouting, D::Range1, kModules, 0, false, 0},
    {0xE266, 0xE269, kInputRouting, D::Range1, kCh | kStIn | kMix, 0, false, 0},
    {0xE26A, 0xE26D, kInputRouting, D::Range1, kFxRtn, 0, false, 0},
    {0xE270, 0xE270, kNone, D::Link, 0, 0, false, 0},
    {0xE271, 0xE271, kOutputRouting, D::BussFixed, 0, 0, false, 0},
    {0xE272, 0xE272, kOutputRouting, D::Range1, kMix | kFxSend, 0, false, 0},
    {0xE280, 0xE280, kOtherModule, D::Range16, kMix, 0, false, 0},
    {0xE281, 0xE281, kOtherModule, D::Range8Unsigned, kMix, 0, false, 0},
    {0xE282, 0xE282, kOtherModule, D::Range1, kMix, 0, false, 0},
    {0xE290, 0xE297, kDcaMuteLayer, D::DcaAssign, 0, 0, false, 0},
    {0xE2A0, 0xE2A7, kDcaMuteLayer, D::MuteGroupAssign, 0, 0, false, 0},
    // effects, names, talkback, oscillator, monitor, solo, meters, automatic mixer
    {0xE2B0, 0xE2B1, kEffect, D::FxUnitBytes, 0, 0, false, 0},
    {0xE2B2, 0xE2B3, kEffect, D::FxUnitLevels, 0, 0, false, 0},
    {0xE2B4, 0xE2B4, kEffect, D::FxUnitBytes, 0, 0, false, 0},
    {0xE2B6, 0xE2B6, kEffect, D::FxBypass, 0, 0, false, 4},
    {0xE2C0, 0xE2C7, kEffect, D::FxUnitParams, 0, 0, false, 0},
    {0xE2D0, 0xE2D0, kNone, D::RouterAssign, 0, 0, false, 0},
    {0xE2D1, 0xE2D1, kNone, D::RouterLocks, 0, 0, false, 0},
    {0xE2D3, 0xE2D3, kNone, D::RouterAssign, 0, 0, false, 0},
    {0xE2D4, 0xE2D4, kNone, D::RouterLocks, 0, 0, false, 0},
    {0xE2D6, 0xE2D6, kInputRouting, D::InputRouterB, 0, 0, false, 0},
    {0xE2D7, 0xE2D7, kInputRouting, D::InputRoutingSwitch, 0, 0, false, 0},
    {0xE2E0, 0xE2E0, kOtherModule, D::Range1, kCh, 0, false, 0},
    {0xE2E1, 0xE2E1, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    {0xE2E2, 0xE2E2, kOtherModule, D::Range16, kCh, 0, false, 0},
    {0xE2E3, 0xE2E3, kOtherModule, D::Int16s, 0, 0, false, 1},
    {0xE2F0, 0xE2F0, kLabel, D::ChannelNames, 0, 0, false, 0},
    {0xE2F1, 0xE2F2, kLabel, D::Range8, kModules | kDca | kMuteGrp, 0, false, 0},
    {0xE2F3, 0xE2F3, kLabel, D::UnsignedBytes, 0, 0, false, 2},
    {0xE2F4, 0xE2F4, kLabel, D::UnsignedBytes, 0, 0, false, 1},
    {0xE2F5, 0xE2F5, kLabel, D::InputPortNames, 0, 0, false, 0},
    {0xE2F6, 0xE2F6, kLabel, D::OutputPortNames, 0, 0, false, 0},
    // label ports are 32-bit entries in the chunk
    {0xE2FA, 0xE2FA, kLabel, D::Range32, kMix | kMain, 0, false, 0},
    {0xE300, 0xE300, kOtherModule, D::Bits, 0, 0, false, 1},
    {0xE302, 0xE302, kOtherModule, D::Range1, kMix | kMain, 0, false, 0},
    {0xE303, 0xE304, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    {0xE30E, 0xE30E, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    {0xE310, 0xE310, kInputOsc, D::Bits, 0, 0, false, 1},
    {0xE311, 0xE311, kInputOsc, D::OscAssign, 0, 0, false, 0},
    {0xE312, 0xE314, kInputOsc, D::SignedBytes, 0, 0, false, 1},
    {0xE320, 0xE320, kOtherModule, D::Int16s, 0, 0, false, 6},
    {0xE321, 0xE321, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    {0xE322, 0xE323, kOtherModule, D::Bits, 0, 0, false, 1},
    {0xE324, 0xE324, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    {0xE325, 0xE325, kOtherModule, D::Int32s, 0, 0, false, 1},
    {0xE326, 0xE326, kOtherModule, D::Bits, 0, 0, false, 1},
    {0xE327, 0xE327, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    {0xE330, 0xE331, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    // the solo level is a 16-bit chunk; a 32-bit read would find no whole value
    {0xE332, 0xE332, kOtherModule, D::Int16s, 0, 0, false, 1},
    {0xE350, 0xE351, kOtherModule, D::Bits, 0, 0, false, 1},
    {0xE352, 0xE352, kOtherModule, D::UnsignedBytes, 0, 0, false, 1},
    {0xE353, 0xE354, kOtherModule, D::Bits, 0, 0, false, 4},
    {0xE355, 0xE356, kOtherModule, D::UnsignedBytes, 0, 0, false, 4},
    {0xE357, 0xE357, kOtherModule, D::AutoMixerChBytes, 0, 0, false, 0},
    {0xE358, 0xE358, kOtherModule, D::AutoMixerChPriority, 0, 0, false, 0},
    {0xE359, 0xE359, kOtherModule, D::AutoMixerChBytes, 0, 0, false, 0},
    {0xE35A, 0xE35A, kOtherModule, D::Bits, 0, 0, false, 4},
    {0xE360, 0xE363, kEffect, D::RecalledFxLibraryName, 0, 0, false, 0},
    // audio-follow-video
    {0xE420, 0xE420, kOtherModule, D::Bits, 0, 0, false, 1},
    {0xE421, 0xE421, kOtherModule, D::Range1, kModules, 0, false, 0},
    {0xE422, 0xE427, kOtherModule, D::Range8Unsigned, kModules, 0, false, 0},
    {0xE428, 0xE429, kOtherModule, D::Range16, kModules, 0, false, 0},
    // meters
    {0xF000, 0xF004, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    {0xF010, 0xF011, kOtherModule, D::SignedBytes, 0, 0, false, 1},
    // layers, keys, GPIO and system values
    {0xF100, 0xF100, kDcaMuteLayer, D::CustomLayerAssign, 0, 0, false, 0},
    {0xF101, 0xF101, kDcaMuteLayer, D::LayerKeyAssign, 0, 0, false, 0},
    {0xF102, 0xF102, kNone, D::Ignore, 0, 0, false, 0},
    {0xF105, 0xF105, kDcaMuteLayer, D::CustomLayerNames, 0, 0, false, 0},
    {0xF106, 0xF106, kDcaMuteLayer, D::Int16s, 0, 0, false, 1},
    {0xF10A, 0xF10F, kDcaMuteLayer, D::CustomLayerAssign, 0, 0, false, 0},
    {0xF200, 0xF200, kNone, D::SignedBytes, 0, 0, false, 1},
    {0xF201, 0xF201, kOtherModule, D::SignedBytes, 0, 0, false, 4},
    {0xF202, 0xF202, kNone, D::UnsignedBytes, 0, 0, false, 3},
    {0xF203, 0xF203, kUserKey, D::UnsignedBytes, 0, 0, false, 18},
    {0xF204, 0xF204, kUserKey, D::TextElements16, 0, 0, false, 18},
    {0xF205, 0xF205, kGpioIn, D::TextElements16, 0, 0, false, 1},
    {0xF206, 0xF206, kGpioIn, D::TextElements16, 0, 0, false, 8},
    {0xF207, 0xF207, kGpioOut, D::TextElements16, 0, 0, false, 8},
    {0xF208, 0xF208, kNone, D::SignedBytes, 0, 0, false, 1},
    {0xF209, 0xF209, kNone, D::Int16s, 0, 0, false, 1},
    {0xF230, 0xF230, kNone, D::ByteString, 0, 0, false, 0},
    {0xF23B, 0xF23B, kNone, D::DataVersion, 0, 0, false, 0},
    {0xF2C0, 0xF2C0, kUserKey, D::UnsignedBytes, 0, 0, false, 64},
    {0xF2C1, 0xF2C1, kUserKey, D::TextElements16, 0, 0, false, 64},
    {0xF2C2, 0xF2C2, kUserKey, D::UnsignedBytes, 0, 0, false, 1},
    {0xF2C3, 0xF2C3, kUserKey, D::TextElements9, 0, 0, false, 64},
    {0xF2C4, 0xF2C4, kUserKey, D::TextElements9, 0, 0, false, 18},
    {0xF2C6, 0xF2C6, kUserKey, D::Int32s, 0, 0, false, 1},
    {0xF2D0, 0xF2D7, kNone, D::Range1Unchecked, kModules | kDca | kMuteGrp, 0, false, 0},
    {0xF2D8, 0xF2DF, kNone, D::Range1Unchecked, kModules | kDca, 0, false, 0},
    {0xF510, 0xF51F, kInputOsc, D::MountedChannelGains, 0, 0, false, 0},
    {0xF520, 0xF53F, kInputOsc, D::MountedChannelBits, 0, 0, false, 0},
    {0xF600, 0xF600, kGpioIn, D::TextElements16, 0, 0, false, 32},
    {0xF601, 0xF601, kGpioOut, D::TextElements16, 0, 0, false, 32},
};

} // namespace

const Row* rowOf(uint16_t group)
{
    const Row* end = std::end(kRows);
    const Row* it = std::upper_bound(std::begin(kRows), end, group,
                                     [](uint16_t g, const Row& r) { return g < r.first; });
    if (it == std::begin(kRows))
        return nullptr;
    --it;
    return group <= it->last ? it : nullptr;
}

const Row* rows(int* count)
{
    if (count)
        *count = int(std::size(kRows));
    return kRows;
}

} // namespace RiffDispatch
