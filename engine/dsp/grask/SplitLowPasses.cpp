/*
 * Keeps the split's two low-pass banks and one buffer of per-sample tunings, which tune fills and
 * both passes of run then read.
 */
#include "engine/dsp/grask/SplitLowPasses.h"

#include <algorithm>

#include "engine/dsp/TptTunings.h"

void SplitLowPasses::prepare (double sampleRate, int maxSamples)
{
    // The only allocation; a negative maxSamples leaves the buffer empty, so tune then derives
    // nothing.
    tunings.assign (static_cast<size_t> (std::max (0, maxSamples)), TptTuning {});
    setRate (sampleRate);
}

void SplitLowPasses::setRate (double sampleRate) noexcept
{
    rate = sampleRate;
    for (auto& bank : banks)
        bank.prepare (sampleRate, TptFilter::Type::lowpass);
}

void SplitLowPasses::reset() noexcept
{
    for (auto& bank : banks)
        bank.reset();
}

void SplitLowPasses::tune (const float* cutoffs, const float* resonances, int n) noexcept
{
    // n is clamped to the prepared block, so samples beyond it keep their older tunings.
    makeTptTunings (cutoffs, resonances, std::min (n, static_cast<int> (tunings.size())), rate, tunings.data());
}
