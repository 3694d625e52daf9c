#include "wvsystemdidsets.h"

#include <array>
#include <initializer_list>

namespace {

struct Range
{
    quint16 first;
    quint16 last;
};

// Runs shared by the three module kinds: pan, image, mono, stereo assign and
// the sends to the 22 mixes and 4 effect sends.
#define SENDS {0xE1F0, 0xE209}, {0xE210, 0xE228}, {0xE230, 0xE249}, {0xE250, 0xE269}

const std::initializer_list<Range> kEq = {{0xE151, 0xE161}, {0xE164, 0xE164}};
const std::initializer_list<Range> kEffect = {{0xE2B0, 0xE2B0}, {0xE2B2, 0xE2B4}, {0xE2C0, 0xE2C7}};
const std::initializer_list<Range> kGraphicEq = {{0x9000, 0x901E}};
const std::initializer_list<Range> kComp = {{0xE191, 0xE191}, {0xE1A0, 0xE1A5}, {0xE1B0, 0xE1B2}};
const std::initializer_list<Range> kGate = {{0xE111, 0xE111}, {0xE120, 0xE124}, {0xE130, 0xE134}, {0xE140, 0xE143}};
const std::initializer_list<Range> kInputModule = {
    {0xE2E0, 0xE2E0}, {0xE2E2, 0xE2E2}, {0xE1C0, 0xE1C1}, {0xE1D1, 0xE1D2}, {0xE290, 0xE297}, {0xE2A0, 0xE2A7},
    {0xF234, 0xF234}, {0xE2F0, 0xE2F2}, {0xE103, 0xE106}, {0xE110, 0xE111}, {0xE120, 0xE124}, {0xE130, 0xE134},
    {0xE140, 0xE143}, {0xE150, 0xE161}, {0xE164, 0xE165}, {0xE190, 0xE196}, {0xE1A0, 0xE1A6}, {0xE1B0, 0xE1B2},
    {0xE1E0, 0xE1E0}, {0xE1E2, 0xE1E3}, {0xE1D4, 0xE1D4}, SENDS};
const std::initializer_list<Range> kFxReturnModule = {
    {0xE1D1, 0xE1D2}, {0xE290, 0xE297}, {0xE2A0, 0xE2A7}, {0xF234, 0xF234}, {0xE2F0, 0xE2F2}, {0xE2B0, 0xE2B0},
    {0xE2B2, 0xE2B4}, {0xE2C0, 0xE2C7}, {0xE150, 0xE161}, {0xE164, 0xE165}, {0xE105, 0xE106}, {0xE1E0, 0xE1E0},
    {0xE1E2, 0xE1E3}, {0xE1D4, 0xE1D4}, SENDS};
const std::initializer_list<Range> kOutputModule = {
    {0xE280, 0xE280}, {0xE1C0, 0xE1C1}, {0xE1D1, 0xE1D2}, {0xE290, 0xE297}, {0xE2A0, 0xE2A7}, {0xF234, 0xF234},
    {0xE103, 0xE103}, {0xE2F0, 0xE2F2}, {0xE150, 0xE161}, {0xE164, 0xE165}, {0xE105, 0xE106}, {0xE187, 0xE188},
    {0xE170, 0xE186}, {0xE190, 0xE196}, {0xE1A0, 0xE1A6}, {0xE1B0, 0xE1B2}, {0xE1E0, 0xE1E0}, {0xE1E2, 0xE1E3},
    {0xE1D4, 0xE1D4}, SENDS};
const std::initializer_list<Range> kSnapshot = {};
// DHCP, static IP, subnet mask, gateway, DNS address, machine name, DNS mode,
// NTP server, clock update hour, time zone.
const std::initializer_list<Range> kNetworkExclusion = {
    {0xF211, 0xF211}, {0xF213, 0xF216}, {0xF218, 0xF219}, {0xF222, 0xF224}};

#undef SENDS

QSet<quint16> build(std::initializer_list<Range> ranges)
{
    QSet<quint16> s;
    for (const Range& r : ranges)
        for (int g = r.first; g <= r.last; ++g)
            s.insert(quint16(g));
    return s;
}

} // namespace

const QSet<quint16>& WvSystemDidSets::set(Kind kind)
{
    static const std::array<QSet<quint16>, KKindCount> sets = {
        build(kEq), build(kEffect), build(kGraphicEq), build(kComp), build(kGate),
        build(kInputModule), build(kFxReturnModule), build(kOutputModule), build(kSnapshot),
        build(kNetworkExclusion)};
    static const QSet<quint16> none;
    return kind >= 0 && kind < KKindCount ? sets[size_t(kind)] : none;
}
