/*
 * This test compares StereoBiquad against one JUCE IIR filter per channel. StereoBiquad filters
 * one or two channels in place from a raw coefficient array and keeps separate state for each
 * channel. For each block size it runs 24 blocks of random input. The two must give equal floats
 * on every sample through mono and stereo blocks, coefficient changes and a reset.
 */
#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

#include "engine/dsp/StereoBiquad.h"

#include <vector>

// Each channel must come out with the bits of its own JUCE biquad on the same coefficients,
// for blocks of any length, mono or stereo in turn, through coefficient changes and a reset.
TEST (StereoBiquad, givesEachChannelTheBitsOfJucesBiquad)
{
    using Filter = juce::dsp::IIR::Filter<float>;
    using Coefficients = juce::dsp::IIR::Coefficients<float>;
    constexpr double rate = 96000.0;

    for (const int blockSize : { 1, 3, 64, 511, 4096 })
        {
            // Both reference filters hold this one Coefficients object, so assigning through it
            // later retunes both at once. The same raw array is passed to ours on every call.
            Coefficients::Ptr coefficients = Coefficients::makeLowPass (rate, 2000.0f, 0.7071f);
            std::array<Filter, 2> reference;
            for (auto& f : reference)
            {
                f.coefficients = coefficients;
                f.reset();
            }
            StereoBiquad ours;

            // A fixed seed makes the random inputs and the random coefficient changes repeat from
            // run to run.
            juce::Random random (7);
            std::vector<std::vector<float>> expected (2, std::vector<float> ((size_t) blockSize)), actual = expected;
            for (int block = 0; block < 24; ++block)
            {
                // Mono blocks between stereo ones must leave the second channel's state be.
                const size_t channels = block % 3 == 1 ? 1 : 2;
                // Blocks 3, 11 and 19 get a new low-pass with a cut-off from 50 to 40050 Hz, below
                // the 48 kHz Nyquist limit, and a Q from 0.3 to 3.3.
                if (block % 8 == 3)
                    *coefficients = juce::dsp::IIR::ArrayCoefficients<float>::makeLowPass (
                        rate, 50.0f + random.nextFloat() * 40000.0f, 0.3f + random.nextFloat() * 3.0f);
                // The reset at block 12 has to zero both implementations' state at the same point,
                // or every later sample would differ.
                if (block == 12)
                {
                    for (auto& f : reference)
                        f.reset();
                    ours.reset();
                }

                for (size_t ch = 0; ch < channels; ++ch)
                    for (size_t i = 0; i < (size_t) blockSize; ++i)
                        expected[ch][i] = actual[ch][i] = random.nextFloat() * 2.0f - 1.0f;
                for (size_t ch = 0; ch < channels; ++ch)
                    for (auto& x : expected[ch])
                        x = reference[ch].processSample (x);
                // Both pointers are passed even for a mono block; the channel count alone has to
                // stop ours from touching the second channel.
                float* pointers[] { actual[0].data(), actual[1].data() };
                ours.process (coefficients->getRawCoefficients(), pointers, channels, (size_t) blockSize);

                for (size_t ch = 0; ch < channels; ++ch)
                    for (size_t i = 0; i < (size_t) blockSize; ++i)
                        ASSERT_EQ (actual[ch][i], expected[ch][i]) << channels << " channels, blocks of " << blockSize
                                                                   << ", block " << block << ", channel " << ch
                                                                   << ", sample " << i;
            }
        }
}
