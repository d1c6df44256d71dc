/*
 * Copies the dry path's output over the channels all three counts share, then feeds the scope and
 * advances the bypassed state.
 */
#include "engine/processor/BCAP.h"

void BCAP::outputDry (juce::AudioBuffer<float>& buffer)
{
    const int n = buffer.getNumSamples();
    const auto& dry = dryPath.output();
    for (int ch = 0; ch < juce::jmin (buffer.getNumChannels(), getTotalNumOutputChannels(), dry.getNumChannels()); ++ch)
        buffer.copyFrom (ch, 0, dry, ch, 0, n);
    pushToScopeFifo (buffer);
    advanceWhileBypassed (n);
}
