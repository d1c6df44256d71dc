#pragma once

#include "engine/dsp/ResidentBuffer.h"

#include <algorithm>

// A circular line of samples that knows how much of it was written since it was last cleared.
// A slot not written since then reads as silence, so clearing costs nothing however long the
// line is: a reset fits in any block, and nothing recorded before it can sound after it.
class RecordedLine
{
public:
    // Allocates `length` samples of silence (at least one), every page already in memory.
    void prepare (int length)
    {
        samples.allocate (static_cast<size_t> (std::max (1, length)));
        clear();
    }

    void clear() noexcept
    {
        writeIndex = 0;
        recorded = 0;
    }

    int size() const noexcept { return static_cast<int> (samples.size()); }
    int writePosition() const noexcept { return writeIndex; }
    // Samples written since the last clear, at most the length.
    int recordedLength() const noexcept { return recorded; }

    // The slot at index (0 .. size - 1), silence when it was not written since the last clear.
    float at (int index) const noexcept
    {
        const int back = writeIndex > index ? writeIndex - index : writeIndex - index + size();
        return back <= recorded ? samples.data()[index] : 0.0f;
    }

    // Writers write from writePosition on through data() and then say how far they got.
    float* data() noexcept { return samples.data(); }
    void advance (int count) noexcept
    {
        const int length = size();
        writeIndex = (writeIndex + count % length) % length;
        recorded = count >= length - recorded ? length : recorded + count;
    }

private:
    ResidentBuffer samples;
    int writeIndex = 0;
    int recorded = 0;
};
