/*
 * Maps an algorithm index to an optional rate-reduction mode and a quantiser, then runs the block
 * through the reducer and quantiser that the index names. Index 4 does no rate reduction. Indices
 * 5 to 7 hold the rate and vary the quantiser.
 */
#include "engine/dsp/grask/GraskCrusher.h"

#include <array>

namespace
{
using Mode = GraskRateReducer::Mode;
using Quantiser = GraskAlgorithm::Quantiser;

// "STD", "JIT", "RND", "CUB", "BTK", "DWN", "COR", "NSH".
constexpr std::array<GraskAlgorithm, 8> algorithms { {
    { Mode::hold, Quantiser::plain },
    { Mode::jitter, Quantiser::plain },
    { Mode::random, Quantiser::plain },
    { Mode::cubic, Quantiser::plain },
    { std::nullopt, Quantiser::plain },
    { Mode::hold, Quantiser::none },
    { Mode::hold, Quantiser::glitch },
    { Mode::hold, Quantiser::errorFeedback },
} };
} // namespace

std::optional<GraskAlgorithm> graskAlgorithm (int index) noexcept
{
    // Out-of-range indices yield no algorithm, so crushGrask leaves the block untouched.
    if (index < 0 || index >= static_cast<int> (algorithms.size()))
        return std::nullopt;
    return algorithms[static_cast<size_t> (index)];
}

void crushGrask (juce::dsp::AudioBlock<float> block, const GraskSettings& settings, int algorithm, float amount,
                 double runningRate, bool antiAlias, GraskRateReducer& reducer, GraskQuantiser& quantiser) noexcept
{
    const auto algo = graskAlgorithm (algorithm);
    if (! algo)
        return;

    // Reduction runs only for algorithms with a mode and a rate factor above minReducedRateFactor,
    // and it always precedes quantising.
    if (algo->reduction && settings.rateFactor > minReducedRateFactor)
        reducer.process (block, settings.rateFactor, runningRate, *algo->reduction, antiAlias);

    switch (algo->quantiser)
    {
        case Quantiser::none: break;
        case Quantiser::plain: quantiseToBits (block, settings.bits); break;
        case Quantiser::glitch: quantiser.process (block, settings.bits, amount, GraskQuantiser::Mode::glitch); break;
        case Quantiser::errorFeedback:
            quantiser.process (block, settings.bits, amount, GraskQuantiser::Mode::errorFeedback);
            break;
    }
}
