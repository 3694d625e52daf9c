#pragma once

// Function numbers of a key assignment (WvKeyAssign::keyFunc), the application's
// own numbering; the console's codes are mapped to these on arrival.
namespace UserKeyFunc {
enum Func {
    NoAssign = 0,
    Snapshot = 1,
    Monitor = 2,
    Solo = 3,
    OSC = 4,
    Talkback = 5,
    ReturnTB = 6,
    AutoMixer = 7,
    AudioFollowVideo = 8,
    LedIndication = 9,
    OnAirTallyInput = 10,
    SendsOnFader = 11,
    DcaSpill = 12,
    RecPlay = 13,
    Mtr = 14,
    InputSource = 15,
    InsertOnOff = 16,
    SendOnOff = 17,
    Mute = 18,
    FxBypass = 19,
    TapTempo = 20,
    Screen = 21,
    LabelDisplayMode = 22,
    UserKeyLibrary = 23,
};

// The console numbers the LEDs of keys 0-5 as 12-17 and of keys 6-17 as 0-11;
// extension keys keep their index.
constexpr int ledIndex(int key)
{
    return key < 6 ? key + 12 : (key < 18 ? key - 6 : key);
}
} // namespace UserKeyFunc
