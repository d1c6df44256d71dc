/*
 * Delays each of two channels through its own ring: each block is written at writePos and read
 * back latency samples behind it into a buffer sized by prepare, which must run before process.
 */
#include "engine/dsp/DryDelay.h"

#include <algorithm>

namespace
{
void writeRing (std::vector<float>& ring, int start, const float* source, int n) noexcept
{
    const int length = static_cast<int> (ring.size());
    // A span splits at the ring's end: the first part fills up to it and the rest wraps to index
    // 0, so n must not exceed the ring length.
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

void DryDelay::prepare (int maxBlock, int margin)
{
    for (auto& ring : rings)
        ring.assign (static_cast<size_t> (maxBlock + margin), 0.0f);
    writePos = 0;
    delayed.setSize (static_cast<int> (rings.size()), maxBlock);
}

void DryDelay::process (const juce::AudioBuffer<float>& block, int latency) noexcept
{
    const int n = block.getNumSamples();
    const int length = ringLength();
    jassert (latency >= 0 && latency + n <= length);
    // Writing comes before reading, so a latency of 0 returns this block itself; with length 10,
    // writePos 3 and latency 4, reading starts at 9.
    const int readStart = (writePos + length - latency) % length;

    for (int ch = 0; ch < std::min (block.getNumChannels(), static_cast<int> (rings.size())); ++ch)
    {
        writeRing (rings[static_cast<size_t> (ch)], writePos, block.getReadPointer (ch), n);
        readRing (rings[static_cast<size_t> (ch)], readStart, delayed.getWritePointer (ch), n);
    }
    writePos = (writePos + n) % length;
}
