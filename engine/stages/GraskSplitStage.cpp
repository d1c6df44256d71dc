#include "engine/BCAP.h"

#include "engine/SplitModulation.h"

#include <algorithm>

namespace
{
constexpr int maxChannels = 2;

// Retunes only on a change: each retune of a state-variable filter costs a tangent.
void tune (BCAP::Svf& f, float cutoff, float resonance) noexcept
{
    if (f.getCutoffFrequency() != cutoff)
        f.setCutoffFrequency (cutoff);
    if (f.getResonance() != resonance)
        f.setResonance (resonance);
}

// The pair of low-passes of one channel (filters 2ch and 2ch + 1 of a bank), in series,
// retuned per sample.
template <typename Write>
void lowPassPair (std::array<BCAP::Svf, 4>& bank, int ch, const float* in, const float* cutoffs,
                  const float* resonances, int n, Write write) noexcept
{
    auto& first = bank[static_cast<size_t> (2 * ch)];
    auto& second = bank[static_cast<size_t> (2 * ch + 1)];
    for (int i = 0; i < n; ++i)
    {
        tune (first, cutoffs[i], resonances[i]);
        tune (second, cutoffs[i], resonances[i]);
        write (i, second.processSample (0, first.processSample (0, in[i])));
    }
}
} // namespace

void BCAP::applyGraskSplit (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    // The split memories are sized for the largest running block; anything beyond passes unchanged.
    const auto n = std::min ({ buffer.getNumSamples(), splitBuffer.getNumSamples(), static_cast<int> (splitCutoffs.size()) });
    const auto numChannels = std::min ({ buffer.getNumChannels(), splitBuffer.getNumChannels(), maxChannels });
    const auto* cutoffs = splitCutoffs.data();
    const auto* resonances = splitResonances.data();

    modulateSplit (smoothers[smSplitCut], smoothers[smSplitRes], lfos[static_cast<size_t> (LfoId::split)],
                   v.splitLfoMode, v.runningRate, splitCutoffs.data(), splitResonances.data(), n);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        auto* x = buffer.getWritePointer (ch);
        auto* low = splitBuffer.getWritePointer (ch);
        lowPassPair (splitFilters, ch, x, cutoffs, resonances, n, [x, low] (int i, float y)
        {
            low[i] = y;
            x[i] -= y;
        });
    }

    // Refers to the split buffer's first n samples; a view of two channels allocates nothing.
    juce::AudioBuffer<float> lowBand (splitBuffer.getArrayOfWritePointers(), numChannels, n);
    applyGrask (lowBand, v);

    if (v.splitFilter)
    {
        for (int ch = 0; ch < numChannels; ++ch)
        {
            auto* low = splitBuffer.getWritePointer (ch);
            lowPassPair (splitPostFilters, ch, low, cutoffs, resonances, n, [low] (int i, float y) { low[i] = y; });
        }
    }

    applySlew (lowBand, v);

    for (int ch = 0; ch < numChannels; ++ch)
        juce::FloatVectorOperations::add (buffer.getWritePointer (ch), splitBuffer.getReadPointer (ch), n);
}
