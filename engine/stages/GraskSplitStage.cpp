#include "engine/processor/BCAP.h"

#include "engine/dsp/SplitModulation.h"

#include <algorithm>

namespace
{
constexpr int maxChannels = 2;
} // namespace

void BCAP::applyGraskSplit (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    // The split memories are sized for the largest running block; anything beyond passes unchanged.
    const auto n = std::min ({ buffer.getNumSamples(), splitBuffer.getNumSamples(), static_cast<int> (splitCutoffs.size()) });
    const auto numChannels = std::min ({ buffer.getNumChannels(), splitBuffer.getNumChannels(), maxChannels });

    modulateSplit (smoothers[smSplitCut], smoothers[smSplitRes], lfos[static_cast<size_t> (LfoId::split)],
                   v.splitLfoMode, splitSweep, v.runningRate, splitCutoffs.data(), splitResonances.data(), n);
    splitLowPasses.tune (splitCutoffs.data(), splitResonances.data(), n);

    auto* const* x = buffer.getArrayOfWritePointers();
    auto* const* low = splitBuffer.getArrayOfWritePointers();
    splitLowPasses.run (SplitLowPasses::takeOut, x, numChannels, n, [x, low] (int ch, int i, float y)
    {
        low[ch][i] = y;
        x[ch][i] -= y;
    });

    // Refers to the split buffer's first n samples; a view of two channels allocates nothing.
    juce::AudioBuffer<float> lowBand (splitBuffer.getArrayOfWritePointers(), numChannels, n);
    applyGrask (lowBand, v);

    if (v.splitFilter)
        splitLowPasses.run (SplitLowPasses::filterAgain, low, numChannels, n, [low] (int ch, int i, float y) { low[ch][i] = y; });

    applySlew (lowBand, v);

    for (int ch = 0; ch < numChannels; ++ch)
        juce::FloatVectorOperations::add (buffer.getWritePointer (ch), splitBuffer.getReadPointer (ch), n);
}
