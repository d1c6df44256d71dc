/*
 * Quantises the first two channels of a block in place to a fractional bit depth, either plainly,
 * with random glitches, or with error feedback. The glitch mode runs the plain quantiser first and
 * then may replace a sample with a corrupted code, holding it for one to three samples. Its
 * countdown and held value carry across blocks. The error-feedback mode carries each channel's
 * last rounding error into the next block. reset clears all three memories and reseeds the one
 * random generator both modes share.
 */
#include "engine/dsp/grask/GraskQuantiser.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr size_t maxChannels = 2;
constexpr float glitchProbabilityPerAmount = 0.005f;
constexpr float glitchFreeBits = 16.0f;
constexpr int glitchKinds = 3;
constexpr int maxGlitchHold = 3;

size_t channelsOf (const juce::dsp::AudioBlock<float>& block) noexcept
{
    return std::min (block.getNumChannels(), maxChannels);
}

// Quantisation steps over -1..1 for a fractional bit depth.
float stepsFor (float bits) noexcept { return std::exp2 (bits) - 1.0f; }

// The nearest level before clamping (the error-feedback mode needs it unclamped). The width
// of a step is passed in so that the loops multiply rather than divide.
float nearestLevel (float x, float steps, float stepWidth) noexcept
{
    // Maps -1..1 onto 0..steps, rounds half up and maps back; at 2 bits (steps 3, width 2/3) the
    // levels are -1, -1/3, 1/3 and 1, and x = 0.1 gives floor(2.15) = 2, so 1/3.
    return std::floor ((x + 1.0f) * 0.5f * steps + 0.5f) * stepWidth - 1.0f;
}

float clampUnit (float x) noexcept { return std::clamp (x, -1.0f, 1.0f); }
} // namespace

void quantiseToBits (juce::dsp::AudioBlock<float> block, float bits) noexcept
{
    const auto steps = stepsFor (bits);
    const auto stepWidth = 2.0f / steps;
    for (size_t ch = 0; ch < channelsOf (block); ++ch)
    {
        auto* d = block.getChannelPointer (ch);
        for (size_t i = 0; i < block.getNumSamples(); ++i)
            d[i] = clampUnit (nearestLevel (d[i], steps, stepWidth));
    }
}

void GraskQuantiser::process (juce::dsp::AudioBlock<float> block, float bits, float amount, Mode mode) noexcept
{
    if (mode == Mode::glitch)
        glitch (block, bits, amount);
    else
        feedBackError (block, bits);
}

void GraskQuantiser::glitch (juce::dsp::AudioBlock<float> block, float bits, float amount) noexcept
{
    quantiseToBits (block, bits);
    // Glitches are added only strictly between 0 and 16 bits; outside that range the plain
    // quantisation stands.
    if (bits >= glitchFreeBits || bits <= 0.0f)
        return;

    // The highest integer code for the whole part of the depth: at 4.6 bits, exp2 gives 24.25, so
    // top is 23.
    const auto top = static_cast<int> (std::exp2 (bits)) - 1;
    const auto probability = glitchProbabilityPerAmount * amount;
    const auto lowBitsKept = std::max (0, static_cast<int> (bits) - 1);
    // The code bits above the lowest (bits - 1) whole bits: at 4.6 bits three low bits are kept,
    // so the mask is 23 & ~7 = 16 and a flip turns code 5 into 21.
    const auto highMask = top & ~((1 << lowBitsKept) - 1);

    for (size_t ch = 0; ch < channelsOf (block); ++ch)
    {
        auto* d = block.getChannelPointer (ch);
        auto& countdown = glitchCountdown[ch];
        auto& held = glitchValue[ch];

        for (size_t i = 0; i < block.getNumSamples(); ++i)
        {
            // A pending glitch overwrites the quantised input with its held value until the
            // countdown runs out, also across block boundaries.
            if (countdown > 0)
            {
                d[i] = held;
                --countdown;
                continue;
            }

            // Each sample outside a hold starts a glitch with probability 0.005 * amount, so about
            // one in 200 at amount 1.
            if (random.nextFloat() >= probability)
                continue;

            // The quantised sample as an integer code 0..top, truncated.
            const auto code = static_cast<int> ((d[i] + 1.0f) * 0.5f * static_cast<float> (top));
            int corrupted = 0;
            switch (random.nextInt (glitchKinds))
            {
                case 0: corrupted = top - code; break;  // inverted
                case 1: corrupted = 0; break;           // dropped to the floor
                default: corrupted = code ^ highMask; break; // high bits flipped
            }
            corrupted &= top;

            // The held value goes back to -1..1 and lasts 1 to 3 more samples; only this first
            // glitched sample is passed through tanh.
            held = static_cast<float> (corrupted) / static_cast<float> (top) * 2.0f - 1.0f;
            countdown = random.nextInt (maxGlitchHold) + 1;
            d[i] = std::tanh (held);
        }
    }
}

void GraskQuantiser::feedBackError (juce::dsp::AudioBlock<float> block, float bits) noexcept
{
    const auto steps = stepsFor (bits);
    const auto stepWidth = 2.0f / steps;
    for (size_t ch = 0; ch < channelsOf (block); ++ch)
    {
        auto* d = block.getChannelPointer (ch);
        // The error left at the end of the previous block, so the shaping runs on without a break
        // at block boundaries.
        auto e = error[ch];
        for (size_t i = 0; i < block.getNumSamples(); ++i)
        {
            const auto s = d[i] + e;
            const auto q = nearestLevel (s, steps, stepWidth);
            // The error is taken against the unclamped level, so only rounding feeds back, not
            // clipping at ±1; at 2 bits, s = 0.5 rounds to 1/3 and about 0.167 is added to the
            // next sample.
            e = s - q;
            d[i] = clampUnit (q);
        }
        error[ch] = e;
    }
}

void GraskQuantiser::reset() noexcept
{
    error = {};
    glitchCountdown = {};
    glitchValue = {};
    // A random reseed undoes setSeed, so a fixed seed has to be set again after each reset.
    random.setSeedRandomly();
}
