/*
 * Fills arrays of n samples in 0..1 that the panels draw, plus their colours. Each curve samples x
 * evenly with curveX, builds a bipolar value in -1..1 and maps it to 0..1 with toUnit; saturation
 * and folding share the gain 1 + 23 x setting squared.
 */
#include "ui/editor/TransferCurves.h"

#include "ui/controls/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr float fullSettingGain = 23.0f;  // gain 1 + 23 x setting squared: 24 at the full setting
constexpr float driveKnee = 0.15f;
constexpr float foldPeriod = 4.0f;
constexpr float wowDetunePerCurve = 0.02f;
constexpr std::array<float, numWowCurves> wowCurveOffsets { 0.0f, -0.24f, 0.24f, -0.48f, 0.48f };
constexpr float chorusPerCurve = 0.25f;

float curveX (int i, int n)
{
    return n > 1 ? static_cast<float> (i) / static_cast<float> (n - 1) : 0.0f;
}

float toUnit (float bipolar)
{
    return bipolar * 0.5f + 0.5f;
}

float foldIntoRange (float x)
{
    if (x >= -1.0f && x <= 1.0f)
        return x;
    // Reflects into a period-4 triangle: 1.5 gives d 2.5 and so 0.5, 3 gives -1, and -1.5 gives d
    // 3.5 after the wrap and so -0.5.
    float d = std::fmod (x + 1.0f, foldPeriod);
    if (d < 0.0f)
        d += foldPeriod;
    return 1.0f - std::abs (d - 2.0f);
}
} // namespace

void computeSaturationCurve (float drive, float* out, int n)
{
    const float gain = drive * drive * fullSettingGain + 1.0f;
    for (int i = 0; i < n; ++i)
    {
        const float b = (2.0f * curveX (i, n) - 1.0f) * gain;
        // The squared term pushes b further out on both sides alike, steepening the curve only
        // when drive is above 0.
        const float c = drive * driveKnee * b * b;
        out[i] = toUnit (std::tanh (b >= 0.0f ? b + c : b - c));
    }
}

void computeWavefoldCurve (float fold, float symmetry, float* out, int n)
{
    const float gain = fold * fold * fullSettingGain + 1.0f;
    for (int i = 0; i < n; ++i)
        out[i] = toUnit (foldIntoRange (std::sin (juce::MathConstants<float>::twoPi * curveX (i, n)) * gain + symmetry));
}

void computeWowCurve (int curve, float wow, float travelPhase, float* out, int n)
{
    const int index = std::clamp (curve, 0, numWowCurves - 1);
    const float detune = static_cast<float> (index - numWowCurves / 2) * wowDetunePerCurve;
    const float offset = wowCurveOffsets[static_cast<size_t> (index)];
    // Without wow every curve lies flat on its offset, wherever it travels.
    if (wow == 0.0f)
    {
        std::fill (out, out + std::max (n, 0), toUnit (std::clamp (offset, -1.0f, 1.0f)));
        return;
    }
    const float travel = juce::MathConstants<float>::twoPi * travelPhase;
    for (int j = 0; j < n; ++j)
    {
        const float x = juce::MathConstants<float>::twoPi * curveX (j, n);
        // Two sines near one and two cycles, shifted together by travel, averaged and scaled by
        // wow; clamped before and after adding the offset so the result stays in -1..1.
        const float v = (std::sin (x * (2.0f + detune) + travel) + std::sin (x * (1.0f + detune) + travel)) * 0.5f * wow;
        out[j] = toUnit (std::clamp (offset + std::clamp (v, -1.0f, 1.0f), -1.0f, 1.0f));
    }
}

juce::Colour wowCurveColour (int curve, float chorus)
{
    const auto base = curve % 2 == 0 ? accentBright : accentDark;
    if (curve == 0)
        return base;
    // Outer curves fade in over successive quarters of chorus: at chorus 0.6 curve 3 gets alpha
    // (0.6 - 0.5) / 0.25 = 0.4, curves 1 and 2 are opaque and curve 4 is clear.
    return base.withAlpha (std::clamp ((chorus - static_cast<float> (curve - 1) * chorusPerCurve) / chorusPerCurve, 0.0f, 1.0f));
}

juce::Colour transferCurveColour (float amount)
{
    return accentDark.interpolatedWith (accentBright, amount);
}
