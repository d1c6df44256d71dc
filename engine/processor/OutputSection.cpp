#include "engine/processor/BCAP.h"

void BCAP::filterDc (juce::AudioBuffer<float>& buffer) noexcept
{
    for (int ch = 0; ch < juce::jmin (buffer.getNumChannels(), (int) dcBlockers.size()); ++ch)
    {
        auto& filter = dcBlockers[(size_t) ch];
        auto* x = buffer.getWritePointer (ch);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            x[i] = static_cast<float> (filter.processSample (static_cast<double> (x[i])));
    }
}

// Switched in or out, the blocker crossfades with the unfiltered signal, so that the offset it
// removes comes and goes gradually; switched in, it starts from rest rather than from what it
// held when it stopped.
bool BCAP::applyDcBlocker (juce::AudioBuffer<float>& buffer, bool wanted) noexcept
{
    const float target = wanted ? 1.0f : 0.0f;
    if (dcBlockerFade.settle (target))
    {
        if (wanted)
            filterDc (buffer);
        return wanted;
    }
    if (dcBlockerFade.isAt (0.0f))
        for (auto& f : dcBlockers)
            f.reset();

    const int n = buffer.getNumSamples();
    const int channels = juce::jmin (buffer.getNumChannels(), stageFadeInput.getNumChannels());
    for (int ch = 0; ch < channels; ++ch)
        stageFadeInput.copyFrom (ch, 0, buffer, ch, 0, n);
    filterDc (buffer);
    dcBlockerFade.crossfade (buffer.getArrayOfWritePointers(), stageFadeInput.getArrayOfReadPointers(), channels, n,
                             target, preparedRate);
    return true;
}

void BCAP::pushToScopeFifo (const juce::AudioBuffer<float>& buffer) noexcept
{
    if (buffer.getNumChannels() < 2)
        return;
    scopeFifo.push (buffer.getReadPointer (0), buffer.getReadPointer (1), buffer.getNumSamples());
}
