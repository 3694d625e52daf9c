// The console's fader law: level in dB and linear gain of each of the 1024
// fader positions, built once from the law's breakpoints.
#include "sim/consoleparm.h"

#include <cmath>
#include <iterator>

namespace {

constexpr float kFloorDB = -200.0f;

struct Breakpoint
{
    int index;
    double dB;
};

// Piecewise linear in dB between these positions; 0-10 is the off zone,
// 815-817 and 1017-1023 are flat.
constexpr Breakpoint kBreakpoints[] = {
    {11, -120.0}, {51, -70.0}, {107, -50.0}, {219, -40.0}, {339, -30.0}, {467, -20.0},
    {615, -10.0}, {815, 0.0}, {817, 0.0}, {1017, 10.0}, {1023, 10.0},
};

struct FaderLaw
{
    float dB[kFaderLawSize];
    float coeff[kFaderLawSize];

    FaderLaw()
    {
        for (int i = 0; i < kFaderLawSize; ++i) {
            if (i < kBreakpoints[0].index) {
                dB[i] = kFloorDB;
                coeff[i] = 0.0f;
                continue;
            }
            double level = kBreakpoints[0].dB;
            for (size_t b = 0; b + 1 < std::size(kBreakpoints); ++b) {
                const Breakpoint& lo = kBreakpoints[b];
                const Breakpoint& hi = kBreakpoints[b + 1];
                if (i >= lo.index && i <= hi.index) {
                    level = lo.dB + (hi.dB - lo.dB) * (i - lo.index) / (hi.index - lo.index);
                    break;
                }
            }
            // Four decimals in dB, seven in the coefficient, as the console holds them.
            const double held = std::round(level * 1e4) / 1e4;
            dB[i] = float(held);
            coeff[i] = float(std::round(std::pow(10.0, held / 20.0) * 1e7) / 1e7);
        }
    }
};

const FaderLaw& law()
{
    static const FaderLaw table;
    return table;
}

// Nine halving probes from the middle, then one final step down.
int inverseLookup(const float* column, float floor, float x)
{
    if (x == floor)
        return 0;
    int a = 512;
    int s = 256;
    float c = column[a];
    for (int adjustments = 0; adjustments < 9; ++adjustments) {
        if (x == c)
            return a > 10 ? a : 0;
        if (x > c)
            a += s;
        else
            a -= s; // below, or unordered (NaN)
        c = column[a];
        s /= 2;
    }
    if (x < column[a])
        a -= 1;
    return a > 10 ? a : 0;
}

} // namespace

float ConvFaderParmIndextoDB(uint index)
{
    return index < uint(kFaderLawSize) ? law().dB[index] : kFloorDB;
}

float ConvFaderParmIndextoCoeff(uint index)
{
    return index < uint(kFaderLawSize) ? law().coeff[index] : 0.0f;
}

int ConvFaderDBtoParmIndex(float dB)
{
    return inverseLookup(law().dB, kFloorDB, dB);
}

int ConvFaderCoefftoParmIndex(float coefficient)
{
    return inverseLookup(law().coeff, 0.0f, coefficient);
}
