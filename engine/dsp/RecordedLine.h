#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

// A circular line of samples that knows how much of it was written since it was last cleared.
// A slot not written since then reads as silence, so clearing costs nothing however long the
// line is: a reset fits in any block, and nothing recorded before it can sound after it.
class RecordedLine
{
public:
    // When the memory of a line is first touched. It comes zeroed from the system, so a line
    // only ever written where it is used need not touch it before: a page then costs nothing
    // until the line first writes to it. A line written from the first block on (the freeze's
    // recording) is better touched while preparing, off the audio thread.
    enum class Pages { onFirstWrite, touchedNow };

    // Allocates `length` samples of silence (at least one).
    void prepare (int length, Pages pages = Pages::onFirstWrite)
    {
        const auto count = static_cast<size_t> (std::max (1, length));
        samples.reset (static_cast<float*> (std::calloc (count, sizeof (float))));
        if (samples == nullptr)
            throw std::bad_alloc();
        capacity = static_cast<int> (count);
        if (pages == Pages::touchedNow)
        {
            volatile float* touched = samples.get();
            for (size_t i = 0; i < count; i += floatsPerPage)
                touched[i] = 0.0f;
        }
        clear();
    }

    void clear() noexcept
    {
        writeIndex = 0;
        recorded = 0;
    }

    int size() const noexcept { return capacity; }
    int writePosition() const noexcept { return writeIndex; }
    // Samples written since the last clear, at most the length.
    int recordedLength() const noexcept { return recorded; }

    // The slot at index (0 .. size - 1), silence when it was not written since the last clear.
    float at (int index) const noexcept
    {
        const int back = writeIndex > index ? writeIndex - index : writeIndex - index + size();
        return back <= recorded ? samples[static_cast<size_t> (index)] : 0.0f;
    }

    // Writers write from writePosition on through data() and then say how far they got.
    float* data() noexcept { return samples.get(); }
    void advance (int count) noexcept
    {
        const int length = size();
        writeIndex = (writeIndex + count % length) % length;
        recorded = count >= length - recorded ? length : recorded + count;
    }

private:
    static constexpr size_t floatsPerPage = 4096 / sizeof (float); // the smallest common page

    struct Free
    {
        void operator() (float* p) const noexcept { std::free (p); }
    };

    std::unique_ptr<float[], Free> samples;
    int capacity = 0;
    int writeIndex = 0;
    int recorded = 0;
};
