/*
 * Runs the full processor at six sample rates over a range of fixed and mixed block sizes, with
 * and without oversampling. It checks that the output stays finite and under the limiter ceiling
 * scaled by the output gain. Each case prepares for 512-sample blocks and then sends blocks both
 * smaller and larger than that.
 */
#include "ValidationPatches.h"

namespace
{
constexpr float limiterCeiling = 0.8f;
constexpr int preparedBlock = 512;

// Runs one second of noise through the full chain in blocks of the given sizes, cycling.
juce::AudioBuffer<float> runCase (double rate, const std::vector<int>& blockSizes, bool oversample, float outputGain)
{
    ProcessorFixture f (preparedBlock, rate);
    setEverythingOn (f, oversample);
    f.set ("output", outputGain);
    f.prepare();

    auto signal = noiseSignal (static_cast<int> (rate), 2, 11);
    signal.applyGain (1.6f);
    juce::MidiBuffer midi;
    // This index is wrapped with modulo, so the pattern repeats until the whole second of signal
    // is used.
    size_t next = 0;
    for (int start = 0; start < signal.getNumSamples();)
    {
        // The last block is cut to what remains, so a pattern does not need to divide the signal
        // length evenly.
        const int n = juce::jmin (blockSizes[next++ % blockSizes.size()], signal.getNumSamples() - start);
        // A view onto the signal's own channels, so processing writes in place and the returned
        // signal is the output.
        juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), 2, start, n);
        f.processor.processBlock (block, midi);
        start += n;
    }
    return signal;
}
} // namespace

class ValidationRatesAndBlocks : public testing::TestWithParam<double>
{
};

TEST_P (ValidationRatesAndBlocks, everyBlockSizeGivesFiniteOutputUnderTheLimiterCeiling)
{
    // Two patterns exceed the prepared 512: 4096 and 3 * 512 + 5 = 1541.
    const std::vector<std::vector<int>> blockPatterns {
        { 1 }, { 7 }, { 64 }, { 512 }, { 4096 }, { 3 * preparedBlock + 5 }, { 1, 512, 17, 300, 64, 2, 511 },
    };
    const double rate = GetParam();
    {
        for (const auto& blocks : blockPatterns)
        {
            // Single-sample blocks at the highest rates cost seconds each and add nothing new.
            if (blocks.size() == 1 && blocks[0] == 1 && rate > 48000.0)
                continue;
            for (bool oversample : { false, true })
            {
                const float gain = 1.5f;
                const auto out = runCase (rate, blocks, oversample, gain);
                SCOPED_TRACE (testing::Message() << rate << " Hz, first block " << blocks[0] << ", oversample " << oversample);
                ASSERT_TRUE (allFinite (out));
                // The bound is the ceiling times the output gain, 0.8 * 1.5 = 1.2, with a relative
                // slack of 1e-4.
                EXPECT_LE (peakOf (out), limiterCeiling * gain * 1.0001f);
            }
        }
    }
}

// The name generator turns 22050.0 into 22050Hz.
INSTANTIATE_TEST_SUITE_P (Rates, ValidationRatesAndBlocks, testing::Values (22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0),
                          [] (const auto& rate) { return std::to_string (static_cast<int> (rate.param)) + "Hz"; });
