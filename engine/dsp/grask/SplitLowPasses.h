#pragma once

#include "engine/dsp/TptFilter.h"

#include <array>
#include <utility>
#include <vector>

// The frequency split's low-passes: on each of the first two channels a pair in series that takes
// the low band out, and another pair that filters the crushed low band again. Both passes follow
// the same cut-off and resonance at every sample, so each sample's tuning (a tangent) is derived
// once for both instead of once per pass.
class SplitLowPasses
{
public:
    enum Pass { takeOut = 0, filterAgain = 1 };

    // Room for blocks of up to maxSamples (this allocates), the rate, and cleared memories.
    void prepare (double sampleRate, int maxSamples);
    // A new rate with cleared memories; allocates nothing.
    void setRate (double sampleRate) noexcept;
    void reset() noexcept;

    // The tunings of the next block's n samples (at most the prepared block) for both passes.
    void tune (const float* cutoffs, const float* resonances, int n) noexcept;

    // Runs n samples of the first `channels` (up to two) channels through a pass's pairs with the
    // tunings tune derived; write (channel, i, y) takes each output.
    template <typename Write>
    void run (Pass pass, const float* const* in, int channels, int n, Write&& write) noexcept
    {
        banks[pass].processPairs (in, channels, n, tunings.data(), std::forward<Write> (write));
    }

private:
    std::array<TptFilterBank, 2> banks;
    std::vector<TptTuning> tunings;
    double rate = 44100.0;
};
