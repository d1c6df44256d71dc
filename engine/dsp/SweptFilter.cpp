/*
 * Moves the filter bank's cut-off and resonance by an LFO swing and runs its filter pairs over a
 * buffer. When nothing moves, one setting tunes the bank for the whole block. Otherwise each
 * stretch of up to 64 samples fills its swings, turns them into cut-off factors, steps both
 * smoothers per sample and derives the stretch's tunings together before the bank runs them.
 */
#include "engine/dsp/SweptFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/dsp/CutoffLimit.h"
#include "engine/dsp/TptTunings.h"
#include "engine/dsp/VectorMaths.h"

namespace
{
// The octaves the cut-off moves per unit of swing.
constexpr float octavesPerSwing = 2.0f;

// The setting with the cut-off's factor 2^(octavesPerSwing x swing) already worked out.
FilterSetting settingWithFactor (float cutoffHz, float resonance, float swing, float factor, int lfoMode,
                                 FilterSweepRange range, double runningRate) noexcept
{
    if (lfoModulatesFirst (lfoMode))
        cutoffHz = std::clamp (cutoffHz * factor, range.minHz, range.maxHz);
    if (lfoModulatesSecond (lfoMode))
        resonance = std::clamp (resonance + swing, range.minResonance, range.maxResonance);
    // The range's clamp comes first; limitCutoff then holds the result to what the running rate
    // allows.
    return { limitCutoff (cutoffHz, runningRate), resonance };
}
} // namespace

FilterSetting sweptFilterSetting (float cutoffHz, float resonance, float swing, int lfoMode,
                                  FilterSweepRange range, double runningRate) noexcept
{
    // A swing of 0.5 gives 2^(2 x 0.5) = 2, one octave up; when the mode leaves the cut-off alone
    // the factor is 1.
    const float factor = lfoModulatesFirst (lfoMode) ? std::exp2 (octavesPerSwing * swing) : 1.0f;
    return settingWithFactor (cutoffHz, resonance, swing, factor, lfoMode, range, runningRate);
}

void processSweptFilters (juce::AudioBuffer<float>& buffer,
                          TptFilterBank& filters,
                          PerSampleLfo::Smoother& cutoff, PerSampleLfo::Smoother& resonance,
                          PerSampleLfo& lfo, int lfoMode, FilterSweepRange range, double runningRate) noexcept
{
    const int channels = std::min (2, buffer.getNumChannels());
    auto* const* data = buffer.getArrayOfWritePointers();

    auto write = [data] (int ch, int i, float y) { data[ch][i] = y; };
    const int n = buffer.getNumSamples();
    // With nothing moving the swing is 0, so one tuning serves every sample.
    if (! cutoff.isSmoothing() && ! resonance.isSmoothing() && lfo.isInert())
    {
        const auto setting = sweptFilterSetting (cutoff.getCurrentValue(), resonance.getCurrentValue(), 0.0f,
                                                 lfoMode, range, runningRate);
        filters.tune (setting.cutoffHz, setting.resonance);
        filters.processPairs (data, channels, n, write);
        return;
    }

    // Each stretch works out its settings and tangents first, then runs the filters on them.
    constexpr int stretch = 64;
    float swings[stretch], factors[stretch], cutoffs[stretch], resonances[stretch];
    TptTuning tunings[stretch];
    // Filled once: when the mode leaves the cut-off alone the factors are never rewritten and stay
    // 1.
    std::fill_n (factors, stretch, 1.0f);
    for (int start = 0; start < n; start += stretch)
    {
        const int m = std::min (stretch, n - start);
        lfo.fill (swings, m);
        if (lfoModulatesFirst (lfoMode))
        {
            for (int i = 0; i < m; ++i)
                factors[i] = octavesPerSwing * swings[i];
            VectorMaths::powersOfTwo (factors, factors, m);
        }
        for (int i = 0; i < m; ++i)
        {
            // Both smoothers step once per sample, in step with the LFO's swings.
            const float c = cutoff.getNextValue();
            const float r = resonance.getNextValue();
            const auto setting = settingWithFactor (c, r, swings[i], factors[i], lfoMode, range, runningRate);
            cutoffs[i] = setting.cutoffHz;
            resonances[i] = setting.resonance;
        }
        makeTptTunings (cutoffs, resonances, m, runningRate, tunings);
        // A missing second channel gets a null pointer, which the bank does not read when given
        // one channel.
        const float* in[] = { channels > 0 ? data[0] + start : nullptr, channels > 1 ? data[1] + start : nullptr };
        // The outputs go back at the stretch's offset in the buffer.
        filters.processPairs (in, channels, m, tunings, [data, start] (int ch, int i, float y) { data[ch][start + i] = y; });
    }
    // The bank remembers the setting it was last given, for the blocks that follow; within the
    // block every stretch hands its own tunings in.
    if (n > 0)
        filters.tune (cutoffs[(n - 1) % stretch], resonances[(n - 1) % stretch]);
}
