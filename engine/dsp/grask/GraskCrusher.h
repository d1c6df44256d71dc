#pragma once

#include "engine/dsp/grask/GraskQuantiser.h"
#include "engine/dsp/grask/GraskRateReducer.h"
#include "engine/dsp/grask/GraskSettings.h"

#include <optional>

// What each of the eight crush algorithms ("grask_algo") combines.
struct GraskAlgorithm
{
    enum class Quantiser
    {
        none,
        plain,
        glitch,
        errorFeedback
    };

    std::optional<GraskRateReducer::Mode> reduction; // none: the rate is never reduced
    Quantiser quantiser = Quantiser::plain;
};

// The algorithm of a "grask_algo" value; none for a value outside 0..7.
std::optional<GraskAlgorithm> graskAlgorithm (int index) noexcept;

// Rate factors up to this leave the rate alone: only the quantiser runs.
inline constexpr float minReducedRateFactor = 1.5f;

// Crushes the first two channels in place: rate reduction (with its anti-alias filter when
// antiAlias is set), then the algorithm's quantiser. An unknown algorithm changes nothing.
void crushGrask (juce::dsp::AudioBlock<float> block, const GraskSettings& settings, int algorithm, float amount,
                 double runningRate, bool antiAlias, GraskRateReducer& reducer, GraskQuantiser& quantiser) noexcept;
