#pragma once

#include <juce_core/juce_core.h>
#include <juce_dsp/juce_dsp.h>
#include <array>

// The plain quantiser: 2^bits levels (bits may be fractional) spread evenly over -1..1,
// the result clamped to -1..1. Works on the first two channels.
void quantiseToBits (juce::dsp::AudioBlock<float> block, float bits) noexcept;

// The quantisers of the grask stage that keep state: glitch ("COR") and error feedback ("NSH").
class GraskQuantiser
{
public:
    enum class Mode
    {
        glitch,
        errorFeedback
    };

    // amount (0..1) sets the glitch probability; the error-feedback mode ignores it.
    void process (juce::dsp::AudioBlock<float> block, float bits, float amount, Mode mode) noexcept;

    // Zeroes the error and glitch memories and reseeds the random generator.
    void reset() noexcept;

    // A fixed seed, for reproducible output.
    void setSeed (juce::int64 seed) noexcept { random.setSeed (seed); }

private:
    void glitch (juce::dsp::AudioBlock<float> block, float bits, float amount) noexcept;
    void feedBackError (juce::dsp::AudioBlock<float> block, float bits) noexcept;

    juce::Random random;
    std::array<float, 2> error {};
    std::array<int, 2> glitchCountdown {};
    std::array<float, 2> glitchValue {};
};
