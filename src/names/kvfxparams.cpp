#include "kvfxparams.h"

KvFxParams::KvFxParams(QObject* parent)
    : QObject(parent)
    , m_libraryName(kUnits)
{
}

KvFxParams::~KvFxParams() = default;

void KvFxParams::setLibraryName(int unit, const QString& name)
{
    if (unit < 0 || unit >= m_libraryName.size() || m_libraryName.at(unit) == name)
        return;
    m_libraryName[unit] = name;
    Q_EMIT libraryNameChanged();
}

double KvFxParams::getFxParamValue_app(double x, int fxType, int paramNo) const
{
    Q_UNUSED(fxType)
    Q_UNUSED(paramNo)
    // Without the text tables the typed number is taken as the stored value.
    return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
}

QString KvFxParams::doubleToText(double value, int fxType, int paramNo) const
{
    Q_UNUSED(value)
    Q_UNUSED(fxType)
    Q_UNUSED(paramNo)
    return QString();
}

namespace {
// Encoder steps per detent as denominators of 1/n, {coarse, fine}; {0, 0} marks
// an empty position.
struct StepDenominators {
    int coarse;
    int fine;
};
constexpr StepDenominators kNoStep{0, 0};
constexpr StepDenominators kEncoderSteps[12][8] = {
    // REVERB
    {kNoStep, {3, 3}, {20, 200}, {30, 60}, {20, 100}, kNoStep, kNoStep, kNoStep},
    // STEREO REVERB
    {{1, 1}, {20, 200}, {35, 70}, {20, 100}, {24, 48}, {16, 48}, {24, 48}, {16, 48}},
    // PLATE REVERB
    {kNoStep, {3, 3}, {20, 200}, {30, 60}, {20, 60}, kNoStep, kNoStep, kNoStep},
    // GATE REVERB
    {kNoStep, {1, 1}, {24, 48}, {20, 200}, kNoStep, kNoStep, kNoStep, kNoStep},
    // MONO DELAY
    {kNoStep, {30, 3000}, {20, 100}, kNoStep, {20, 60}, kNoStep, kNoStep, kNoStep},
    // STEREO DELAY
    {kNoStep, {15, 1500}, {20, 100}, kNoStep, {20, 60}, kNoStep, kNoStep, kNoStep},
    // PING-PONG DELAY
    {kNoStep, {15, 1500}, {20, 100}, kNoStep, {20, 60}, kNoStep, kNoStep, kNoStep},
    // DELAY LCR
    {{20, 60}, {30, 3000}, {30, 3000}, {30, 3000}, {20, 100}, {20, 100}, {20, 100}, {20, 100}},
    // CHORUS
    {{20, 100}, {20, 100}, kNoStep, {20, 100}, {26, 78}, {20, 60}, {20, 100}, kNoStep},
    // FLANGER
    {kNoStep, {20, 100}, {20, 100}, {20, 100}, {18, 180}, kNoStep, kNoStep, kNoStep},
    // PHASER
    {kNoStep, {20, 100}, {3, 3}, {10, 10}, {18, 180}, kNoStep, kNoStep, kNoStep},
    // PITCH SHIFTER
    {kNoStep, {24, 48}, {20, 100}, {24, 48}, {20, 100}, kNoStep, kNoStep, kNoStep},
};
} // namespace

double KvFxParams::encoderStep(bool fine, int delta, int fxType, int position)
{
    if (fxType < 0 || fxType >= 12 || position < 0 || position >= 8)
        return 0.0;
    const StepDenominators& step = kEncoderSteps[fxType][position];
    const int denominator = fine ? step.fine : step.coarse;
    return denominator == 0 ? 0.0 : delta * (1.0 / denominator);
}

namespace {
// Unit texts by effect type and position; empty where a position has none.
const char* const kUnitTexts[12][8] = {
    {"", "", "msec", "sec", "%", "", "", ""},
    {"", "msec", "sec", "%", "dB", "Hz", "dB", "Hz"},
    {"", "", "msec", "sec", "Hz", "", "", ""},
    {"", "", "dB", "msec", "", "", "", ""},
    {"", "msec", "", "", "Hz", "", "", ""},
    {"", "msec", "", "", "Hz", "", "", ""},
    {"", "msec", "", "", "Hz", "", "", ""},
    {"", "msec", "msec", "msec", "", "", "", ""},
    {"", "%", "", "msec", "Hz", "Hz", "%", ""},
    {"", "Hz", "%", "msec", "deg", "", "", ""},
    {"", "Hz", "", "", "deg", "", "", ""},
    {"", "", "Cent", "", "Cent", "", "", ""},
};
// Drop-down selectors (the reverb types), which have steps but no number to type.
bool isDropDown(int fxType, int position)
{
    return (position == 1 && (fxType == 0 || fxType == 2 || fxType == 3)) || (position == 0 && fxType == 1);
}
} // namespace

void KvFxParams::setfxUnitList_app(int fxType)
{
    while (m_fxUnitList.size() < 8)
        m_fxUnitList.append(QString());
    for (int i = 0; i < 8; ++i)
        m_fxUnitList[i] = fxType >= 0 && fxType < 12 ? QString::fromLatin1(kUnitTexts[fxType][i]) : QString();
    Q_EMIT fxUnitListChanged();
}

bool KvFxParams::paramExist_app(int arg_type, int arg_pos_index) const
{
    if (arg_type < 0 || arg_type >= 12 || arg_pos_index < 0 || arg_pos_index >= 8 || isDropDown(arg_type, arg_pos_index))
        return false;
    return int(encoderStep(true, 10000, arg_type, arg_pos_index)) != 0;
}
