/*
 * Passes stereo sample pairs from a writer to a reader. The fifo member hands out slot indices,
 * and slot k keeps its left value at 2k and its right value at 2k + 1 of an interleaved vector
 * sized for capacity pairs.
 */
#include "engine/StereoSampleFifo.h"

StereoSampleFifo::StereoSampleFifo (int capacity)
    : fifo (capacity), interleaved (static_cast<size_t> (2 * capacity), 0.0f)
{
}

void StereoSampleFifo::push (float left, float right) noexcept
{
    int start1, size1, start2, size2;
    fifo.prepareToWrite (1, start1, size1, start2, size2);

    const int slot = size1 > 0 ? start1 : start2;
    // A full fifo gives no room: the pair is dropped and finishedWrite (0) moves nothing.
    const int written = size1 + size2;
    if (written > 0)
    {
        interleaved[static_cast<size_t> (2 * slot)] = left;
        interleaved[static_cast<size_t> (2 * slot + 1)] = right;
    }
    fifo.finishedWrite (written);
}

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
