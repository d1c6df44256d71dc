#include "engine/dsp/grask/SplitLowPasses.h"

#include <algorithm>

void SplitLowPasses::prepare (double sampleRate, int maxSamples)
{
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
    n = std::min (n, static_cast<int> (tunings.size()));
    for (int i = 0; i < n; ++i)
    {
        const auto c = cutoffs[i], r = resonances[i];
        // A setting that holds from one sample to the next keeps its tuning.
        tunings[static_cast<size_t> (i)] = i > 0 && c == cutoffs[i - 1] && r == resonances[i - 1]
                                               ? tunings[static_cast<size_t> (i - 1)]
                                               : TptTuning::make (c, r, rate);
    }
}
