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
