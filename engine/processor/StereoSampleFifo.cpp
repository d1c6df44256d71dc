/*
 * Keeps stereo pairs interleaved in one vector of 2 * capacity floats, so pair slot k uses entries
 * 2k and 2k + 1. The AbstractFifo hands out slot positions; a write or read that wraps past the
 * end comes as two regions, and both are copied before the position moves on.
 */
#include "engine/processor/StereoSampleFifo.h"

// The AbstractFifo keeps one slot free, so at most capacity - 1 pairs are held at once.
StereoSampleFifo::StereoSampleFifo (int capacity)
    : fifo (capacity), interleaved (static_cast<size_t> (2 * capacity), 0.0f)
{
}

void StereoSampleFifo::push (float left, float right) noexcept
{
    push (&left, &right, 1);
}

void StereoSampleFifo::push (const float* left, const float* right, int count) noexcept
{
    int start1, size1, start2, size2;
    // The two regions together cover at most the free space, so pairs beyond it are never copied.
    fifo.prepareToWrite (count, start1, size1, start2, size2);

    int in = 0;
    auto copyRegion = [&] (int start, int size)
    {
        // One counter runs across both regions: if the write starts at slot 6 of 8 with a count of
        // 4, the first region fills slots 6 and 7 from source pairs 0 and 1, and the second fills
        // slots 0 and 1 from pairs 2 and 3.
        for (int k = start; k < start + size; ++k, ++in)
        {
            interleaved[static_cast<size_t> (2 * k)] = left[in];
            interleaved[static_cast<size_t> (2 * k + 1)] = right[in];
        }
    };
    copyRegion (start1, size1);
    copyRegion (start2, size2);
    // The write position moves only by the pairs actually copied, after they are in place.
    fifo.finishedWrite (in);
}

// Returns how many pairs were copied, from 0 up to maxPairs.
int StereoSampleFifo::pop (float* left, float* right, int maxPairs) noexcept
{
    int start1, size1, start2, size2;
    fifo.prepareToRead (maxPairs, start1, size1, start2, size2);

    int out = 0;
    auto copyRegion = [&] (int start, int size)
    {
        for (int k = start; k < start + size; ++k, ++out)
        {
            left[out] = interleaved[static_cast<size_t> (2 * k)];
            right[out] = interleaved[static_cast<size_t> (2 * k + 1)];
        }
    };
    copyRegion (start1, size1);
    copyRegion (start2, size2);

    fifo.finishedRead (out);
    return out;
}
