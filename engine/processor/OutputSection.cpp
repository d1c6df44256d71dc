#include "engine/processor/BCAP.h"

void BCAP::applyDcBlocker (juce::AudioBuffer<float>& buffer) noexcept
{
    for (int ch = 0; ch < juce::jmin (buffer.getNumChannels(), (int) dcBlockers.size()); ++ch)
    {
        auto& filter = dcBlockers[(size_t) ch];
        auto* x = buffer.getWritePointer (ch);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            x[i] = static_cast<float> (filter.processSample (static_cast<double> (x[i])));
    }
}

void BCAP::pushToScopeFifo (const juce::AudioBuffer<float>& buffer) noexcept
{
    if (buffer.getNumChannels() < 2)
        return;
    scopeFifo.push (buffer.getReadPointer (0), buffer.getReadPointer (1), buffer.getNumSamples());
}
