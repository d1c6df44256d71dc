#include "engine/processor/BCAP.h"

#include <algorithm>

namespace
{
void writeRing (std::vector<float>& ring, int start, const float* source, int n) noexcept
{
    const int length = static_cast<int> (ring.size());
    const int first = std::min (n, length - start);
    std::copy (source, source + first, ring.begin() + start);
    std::copy (source + first, source + n, ring.begin());
}

void readRing (const std::vector<float>& ring, int start, float* dest, int n) noexcept
{
    const int length = static_cast<int> (ring.size());
    const int first = std::min (n, length - start);
    std::copy (ring.begin() + start, ring.begin() + start + first, dest);
    std::copy (ring.begin(), ring.begin() + (n - first), dest + first);
}
} // namespace

// The dry copy is the input delayed by the oversampler's latency, so that it lines up with
// the chain's output in the mix and in the bypass.
void BCAP::writeDryPath (const juce::AudioBuffer<float>& buffer, int latency) noexcept
{
    const int n = buffer.getNumSamples();
    const int length = dryRingLength;
    jassert (latency >= 0 && latency + n <= length);
    const int readStart = (dryRingWritePos + length - latency) % length;

    std::vector<float>* rings[] = { &dryRingLeft, &dryRingRight };
    for (int ch = 0; ch < juce::jmin (buffer.getNumChannels(), 2); ++ch)
    {
        writeRing (*rings[ch], dryRingWritePos, buffer.getReadPointer (ch), n);
        readRing (*rings[ch], readStart, dryBuffer.getWritePointer (ch), n);
    }
    dryRingWritePos = (dryRingWritePos + n) % length;
}

void BCAP::outputDry (juce::AudioBuffer<float>& buffer)
{
    const int n = buffer.getNumSamples();
    for (int ch = 0; ch < juce::jmin (buffer.getNumChannels(), getTotalNumOutputChannels(), dryBuffer.getNumChannels()); ++ch)
        buffer.copyFrom (ch, 0, dryBuffer, ch, 0, n);
    pushToScopeFifo (buffer);
    advanceWhileBypassed (n);
}
