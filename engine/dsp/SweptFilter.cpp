#include "engine/dsp/SweptFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/dsp/CutoffLimit.h"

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
                          TptFilterBank& filters,
                          PerSampleLfo::Smoother& cutoff, PerSampleLfo::Smoother& resonance,
                          PerSampleLfo& lfo, int lfoMode, FilterSweepRange range, double runningRate) noexcept
{
    const int channels = std::min (2, buffer.getNumChannels());
    auto* const* data = buffer.getArrayOfWritePointers();

    auto write = [data] (int ch, int i, float y) { data[ch][i] = y; };
    const int n = buffer.getNumSamples();
    if (! cutoff.isSmoothing() && ! resonance.isSmoothing() && lfo.isInert())
    {
        const auto setting = sweptFilterSetting (cutoff.getCurrentValue(), resonance.getCurrentValue(), 0.0f,
                                                 lfoMode, range, runningRate);
        filters.tune (setting.cutoffHz, setting.resonance);
        filters.processPairs (data, channels, n, [] (int) {}, write);
        return;
    }

    filters.processPairs (data, channels, n, [&] (int)
    {
        const float c = cutoff.getNextValue();
        const float r = resonance.getNextValue();
        const auto setting = sweptFilterSetting (c, r, lfo.next(), lfoMode, range, runningRate);
        filters.tune (setting.cutoffHz, setting.resonance);
    }, write);
}
