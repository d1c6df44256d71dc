/*
 * Applies two filters in series per channel, for up to two channels. Cut-off and resonance are
 * recomputed every sample from smoothed values plus one LFO swing; sweptFilterSetting makes that
 * setting and processSweptFilters feeds it to all four filters.
 */
#include "engine/SweptFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/CutoffLimit.h"

namespace
{
// Setting a coefficient recomputes the filter (a tan per call): skip it when nothing moved.
void applySetting (juce::dsp::StateVariableTPTFilter<float>& f, FilterSetting s) noexcept
{
    if (f.getCutoffFrequency() != s.cutoffHz)
        f.setCutoffFrequency (s.cutoffHz);
    if (f.getResonance() != s.resonance)
        f.setResonance (s.resonance);
}
} // namespace

FilterSetting sweptFilterSetting (float cutoffHz, float resonance, float swing, int lfoMode,
                                  FilterSweepRange range, double runningRate) noexcept
{
    if (lfoModulatesFirst (lfoMode))
        cutoffHz = std::clamp (cutoffHz * std::exp2 (2.0f * swing), range.minHz, range.maxHz);
    if (lfoModulatesSecond (lfoMode))
        resonance = std::clamp (resonance + swing, minSweptResonance, maxSweptResonance);
    return { limitCutoff (cutoffHz, runningRate), resonance };
}

void processSweptFilters (juce::AudioBuffer<float>& buffer,
                          std::array<juce::dsp::StateVariableTPTFilter<float>, 4>& filters,
                          PerSampleLfo::Smoother& cutoff, PerSampleLfo::Smoother& resonance,
                          PerSampleLfo& lfo, int lfoMode, FilterSweepRange range, double runningRate) noexcept
{
    const int channels = std::min (2, buffer.getNumChannels());
    auto* const* data = buffer.getArrayOfWritePointers();

    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const float c = cutoff.getNextValue();
        const float r = resonance.getNextValue();
        // One setting per sample serves both channels, so the LFO and both smoothers advance once
        // per sample.
        const auto setting = sweptFilterSetting (c, r, lfo.next(), lfoMode, range, runningRate);

        for (int ch = 0; ch < channels; ++ch)
        {
            auto& first = filters[(size_t) (2 * ch)];
            auto& second = filters[(size_t) (2 * ch + 1)];
            applySetting (first, setting);
            applySetting (second, setting);
            // Filters 2ch and 2ch + 1 belong to channel ch, and the first one's output feeds the
            // second.
            data[ch][i] = second.processSample (0, first.processSample (0, data[ch][i]));
        }
    }
}
