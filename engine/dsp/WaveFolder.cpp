/*
 * Folds every channel through a gained, offset triangle. When both smoothed settings and the LFO
 * are at rest, one fixed fold and symmetry serve the whole block. Otherwise each sample advances
 * both smoothers, lets the LFO swing move them by mode, and folds with those values.
 */
#include "engine/dsp/WaveFolder.h"
#include "engine/dsp/RestingSetting.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float maxExtraGain = 23.0f;
constexpr float foldPeriod = 4.0f;

// Fold 0 gives gain 1 and fold 1 gives 24; fold 0.5 gives 23 x 0.25 + 1 = 6.75.
float foldGain (float fold) noexcept { return maxExtraGain * fold * fold + 1.0f; }

bool folds (float v) noexcept { return v > 1.0f || v < -1.0f; }

// A block at rest takes the sum and difference alone while no sample folds, in a loop the
// compiler vectorises; one that folds anywhere takes foldSample throughout.
void foldAtRest (float* x, int n, float fold, float symmetry) noexcept
{
    const float gain = foldGain (fold);
    int any = 0;
    for (int i = 0; i < n; ++i)
    {
        const float v = gain * x[i] + symmetry;
        // A bitwise or rather than a branch, so the scan can vectorise.
        any |= static_cast<int> (v > 1.0f) | static_cast<int> (v < -1.0f);
    }
    if (any != 0)
    {
        for (int i = 0; i < n; ++i)
            x[i] = foldSample (x[i], fold, symmetry);
        return;
    }
    // Adding and then subtracting symmetry repeats foldSample's unfolded roundings, so both paths
    // give equal samples.
    for (int i = 0; i < n; ++i)
        x[i] = (gain * x[i] + symmetry) - symmetry;
}
} // namespace

float foldSample (float x, float fold, float symmetry) noexcept
{
    float v = foldGain (fold) * x + symmetry;
    if (folds (v))
    {
        float o = std::fmod (v + 1.0f, foldPeriod);
        if (o < 0.0f)
            o += foldPeriod;
        // For v = 1.5, o = fmod (2.5, 4) = 2.5 and the result is 1 - 0.5 = 0.5, the reflection of
        // 1.5 about 1.
        v = 1.0f - std::abs (o - 2.0f);
    }
    return v - symmetry;
}

void processWaveFolder (juce::AudioBuffer<float>& buffer, PerSampleLfo::Smoother& fold,
                        PerSampleLfo::Smoother& symmetry, PerSampleLfo& lfo, int lfoMode) noexcept
{
    auto* const* data = buffer.getArrayOfWritePointers();

    if (isAtRest (fold, lfo) && isAtRest (symmetry, lfo))
    {
        const float f = restingValue (fold, lfoModulatesFirst (lfoMode));
        const float m = restingValue (symmetry, lfoModulatesSecond (lfoMode));
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            foldAtRest (data[ch], buffer.getNumSamples(), f, m);
        return;
    }

    lfo.forEachSwing (buffer.getNumSamples(), [&] (int i, float swing)
    {
        float f = fold.getNextValue();
        float m = symmetry.getNextValue();
        applyUnitSwing (swing, lfoMode, f, m);

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            data[ch][i] = foldSample (data[ch][i], f, m);
    });
}
