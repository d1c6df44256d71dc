/*
 * Checks GraskRateReducer. Its process call downsamples by holding, jittering, picking randomly
 * among recent captures or cubic-interpolating by a fractional factor. Its counters and generator
 * persist between calls, and reset clears them. applyAntiAlias tunes a low-pass for a target rate,
 * and getAntiAliasCutoff reports -1 when no filter has been tuned. Most tests feed a ramp whose
 * value is its index plus one, so each output names the sample it came from. The tests pin capture
 * timing, the independence from block cuts, the range limits after mode or factor jumps, the
 * filter response and retuning, and the channels that are left alone.
 */
#include <gtest/gtest.h>

#include "GraskTestSignals.h"
#include "engine/dsp/grask/GraskRateReducer.h"

#include <algorithm>
#include <vector>

namespace
{
using Mode = GraskRateReducer::Mode;
constexpr double rate = 48000.0;

// Indices where channel 0 of a processed ramp (x[i] = i + 1) changes value.
std::vector<int> changes (const juce::AudioBuffer<float>& b)
{
    std::vector<int> at;
    float last = 0.0f;
    for (int i = 0; i < b.getNumSamples(); ++i)
        if (b.getSample (0, i) != last)
        {
            at.push_back (i);
            last = b.getSample (0, i);
        }
    return at;
}

// Adding 1 makes sample i hold i + 1, so the capture of sample 0 cannot be mistaken for the
// initial silence.
juce::AudioBuffer<float> countingRamp (int n)
{
    auto b = graskTest::ramp (n);
    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::add (b.getWritePointer (ch), 1.0f, n);
    return b;
}

// Only channels 0 and 1 count, the ones the reducer processes.
double peakOf (const juce::AudioBuffer<float>& b)
{
    return std::max (b.getMagnitude (0, 0, b.getNumSamples()), b.getMagnitude (1, 0, b.getNumSamples()));
}
} // namespace

TEST (GraskRateReducer, holdKeepsEachCaptureForTheFactorAndCarriesTheRemainder)
{
    struct Case { float factor; std::vector<int> captures; };
    // The fractional remainder carries over. At factor 2.5 the gaps run 3, 2, 3, 2, 3, 2, which
    // averages 2.5 over time. At 1.75 the gaps are mostly 2 with a 1 every fourth.
    for (const auto& c : { Case { 4.0f, { 3, 7, 11, 15 } }, Case { 3.0f, { 2, 5, 8, 11, 14 } },
                           Case { 2.5f, { 2, 4, 7, 9, 12, 14 } }, Case { 1.75f, { 1, 3, 5, 6, 8, 10, 12, 13, 15 } } })
    {
        auto b = countingRamp (16);
        GraskRateReducer r;
        r.process (b, c.factor, rate, Mode::hold, false);
        EXPECT_EQ (changes (b), c.captures) << c.factor;
        for (const auto at : c.captures)
            EXPECT_EQ (b.getSample (1, at), static_cast<float> (at + 1)) << "holds the sample captured at " << at;
        EXPECT_EQ (b.getSample (0, 0), 0.0f) << "0 until the first capture";
    }
}

TEST (GraskRateReducer, outputDoesNotDependOnHowTheSignalIsCutIntoBlocks)
{
    for (const auto mode : { Mode::hold, Mode::jitter, Mode::random, Mode::cubic })
    {
        // The random modes draw from one generator for both channels, channel by channel.
        const bool draws = mode == Mode::jitter || mode == Mode::random;
        // A whole two-channel buffer draws all of channel 0 before channel 1, while pieces would
        // interleave the draws per piece. So the random modes run mono here.
        const auto in = graskTest::sine (1234.0, rate, 1000, 0.8f, draws ? 1 : 2);
        auto whole = in, pieces = in;
        GraskRateReducer a, b;
        a.setSeed (3);
        b.setSeed (3);
        // 5.3 is not a whole number, so remainders cross the block borders.
        a.process (whole, 5.3f, rate, mode, true);
        // The lengths run 1, 4, 13, 40, 25, 76, 35 and so on, modulo 97. The last piece is clipped
        // to the buffer end.
        for (int start = 0, len = 1; start < 1000; start += len, len = len * 3 % 97 + 1)
        {
            len = std::min (len, 1000 - start);
            juce::dsp::AudioBlock<float> block (pieces);
            b.process (block.getSubBlock ((size_t) start, (size_t) len), 5.3f, rate, mode, true);
        }
        EXPECT_TRUE (graskTest::bitIdentical (whole, pieces)) << static_cast<int> (mode);
    }
}

TEST (GraskRateReducer, cubicInterpolatesThePreviousSegmentFromTheCounterBeforeEachStep)
{
    // Catmull-Rom reproduces a ramp exactly, which shows where on its segment each sample lies:
    // points arrive at 3, 7, 11, 15, 19; the arrival sample sits at t = 3/4 of the new segment.
    auto b = countingRamp (20);
    GraskRateReducer r;
    r.process (b, 4.0f, rate, Mode::cubic, false);
    // 11 is 8 to 12 at t = 3/4. Then 8, 9 and 10 are 8 to 12 at t = 0, 1/4 and 1/2. Finally 15 is
    // 12 to 16 at t = 3/4.
    const std::vector<float> expected { 11.0f, 8.0f, 9.0f, 10.0f, 15.0f };
    for (int i = 15; i < 20; ++i)
        EXPECT_FLOAT_EQ (b.getSample (0, i), expected[(size_t) (i - 15)]) << i;
}

TEST (GraskRateReducer, randomPicksAmongTheLastFourCaptures)
{
    auto b = countingRamp (4000);
    GraskRateReducer r;
    r.setSeed (11);
    r.process (b, 16.0f, rate, Mode::random, false); // a capture every 4 samples

    std::set<float> picked;
    for (const auto at : changes (b))
    {
        EXPECT_EQ ((at + 1) % 4, 0) << "changes only on a capture, at " << at;
        const auto newest = static_cast<float> (at + 1);
        const auto v = b.getSample (0, at);
        // The value must be the newest capture or one 4, 8 or 12 samples older, which are the last
        // four captures.
        EXPECT_TRUE (v <= newest && v > newest - 16.0f && std::fmod (newest - v, 4.0f) == 0.0f) << v << " at " << at;
        picked.insert (newest - v);
    }
    // Offsets 0, 4, 8 and 12 must all occur across the roughly 1000 captures.
    EXPECT_EQ (picked.size(), 4u) << "every slot gets picked";
}

TEST (GraskRateReducer, jitterDrawsHoldLengthsAroundTheFactor)
{
    auto b = countingRamp (20000);
    GraskRateReducer r;
    r.setSeed (5);
    r.process (b, 20.0f, rate, Mode::jitter, false);
    const auto at = changes (b);
    std::set<int> lengths;
    for (size_t i = 1; i < at.size(); ++i)
        lengths.insert (at[i] - at[i - 1]);
    // A period is drawn on every sample, from 17 to 23 samples, so the first draw that the
    // count reaches ends the hold: lengths vary, never beyond the longest period.
    EXPECT_GE (lengths.size(), 5u);
    EXPECT_LE (*lengths.rbegin(), 24);
    // The average gap is (last change - first change) divided by the number of gaps.
    const auto meanLength = (at.back() - at.front()) / static_cast<double> (at.size() - 1);
    EXPECT_GT (meanLength, 12.0);
    EXPECT_LT (meanLength, 20.0);
}

TEST (GraskRateReducer, staysWithinTheInputRangeWhenModeAndFactorJump)
{
    // Every mode shares one counter per channel. A factor far above the next one, or the random
    // mode's sub-sample step, must not leave a counter that the cubic mode reads as a position
    // far outside its segment. Catmull-Rom itself overshoots by at most a quarter of the range.
    struct Step { Mode mode; float factor; };
    struct Case { Step before, after; };
    for (const auto& c : { Case { { Mode::random, 2.0f }, { Mode::cubic, 2.0f } },
                           Case { { Mode::random, 3.0f }, { Mode::cubic, 1.6f } },
                           Case { { Mode::hold, 64.0f }, { Mode::cubic, 2.0f } },
                           Case { { Mode::cubic, 64.0f }, { Mode::cubic, 1.6f } },
                           Case { { Mode::jitter, 40.0f }, { Mode::cubic, 3.0f } },
                           Case { { Mode::random, 1.6f }, { Mode::hold, 2.0f } } })
    {
        GraskRateReducer r;
        r.setSeed (1);
        for (int block = 0; block < 20; ++block)
        {
            const auto& step = block < 10 ? c.before : c.after;
            // The frequency rises by 50 Hz each block, so every block gives the reducer new
            // content.
            auto b = graskTest::sine (3000.0 + 50.0 * block, rate, 512, 0.8f);
            r.process (b, step.factor, rate, step.mode, false);
            // The allowed peak is the 0.8 amplitude plus a quarter overshoot: 1.25·0.8 = 1.0.
            ASSERT_LE (peakOf (b), 1.25 * 0.8 + 1.0e-5)
                << static_cast<int> (c.before.mode) << " x" << c.before.factor << " -> "
                << static_cast<int> (c.after.mode) << " x" << c.after.factor << ", block " << block;
        }
    }
}

TEST (GraskRateReducer, antiAliasFilterRemovesWhatTheReducedRateCannotHold)
{
    // Target rate 6 kHz: cut-off 2.7 kHz.
    struct Case { double hz; double minGainDb, maxGainDb; };
    // 200 Hz must pass within ±0.5 dB, and 10 kHz, above the 6 kHz target's range, must fall by at
    // least 20 dB.
    for (const auto& c : { Case { 200.0, -0.5, 0.5 }, Case { 10000.0, -100.0, -20.0 } })
    {
        auto b = graskTest::sine (c.hz, rate, 4800);
        GraskRateReducer r;
        r.applyAntiAlias (b, rate, 6000.0);
        // Measuring from sample 2400 skips the filter's start-up. Dividing by √0.5, the RMS of a
        // unit sine, turns the RMS into gain.
        const auto gainDb = juce::Decibels::gainToDecibels (graskTest::rms (b, 0, 2400) / std::sqrt (0.5));
        EXPECT_GE (gainDb, c.minGainDb) << c.hz;
        EXPECT_LE (gainDb, c.maxGainDb) << c.hz;
    }
}

TEST (GraskRateReducer, antiAliasFilterIsRetunedWhenOnlyTheRunningRateChanges)
{
    // Oversampling doubles both the running rate and the factor, so the cut-off stays; the
    // coefficients must still follow the new rate.
    GraskRateReducer used, fresh;
    auto warmUp = graskTest::sine (4000.0, rate, 4800);
    used.applyAntiAlias (warmUp, rate, 6000.0);

    auto a = graskTest::sine (4000.0, 2.0 * rate, 9600), b = a;
    used.applyAntiAlias (a, 2.0 * rate, 6000.0);
    fresh.applyAntiAlias (b, 2.0 * rate, 6000.0);
    // Only the last 4800 samples are compared, so the two filters' differing start-up transients
    // do not count.
    EXPECT_NEAR (graskTest::rms (a, 0, 4800), graskTest::rms (b, 0, 4800), 1.0e-4);
}

TEST (GraskRateReducer, antiAliasStaysStableForAnyTargetAtLowRunningRates)
{
    // Targets at, below and four times above the running rate all must keep the cutoff under
    // Nyquist and a unit sine under 1.5.
    for (const double running : { 32000.0, 44100.0 })
        for (const double target : { 0.5 * running, running, 4.0 * running })
        {
            auto b = graskTest::sine (1000.0, running, 8000);
            GraskRateReducer r;
            r.applyAntiAlias (b, running, target);
            EXPECT_LT (r.getAntiAliasCutoff(), 0.5 * running);
            EXPECT_LE (peakOf (b), 1.5) << running << " / " << target;
        }
}

TEST (GraskRateReducer, resetStartsAgainFromSilence)
{
    const auto in = countingRamp (64);
    auto first = in, again = in;
    GraskRateReducer r;
    r.process (first, 6.5f, rate, Mode::hold, true);
    r.reset();
    // Reset clears the tuned filter as well as the hold counters.
    EXPECT_EQ (r.getAntiAliasCutoff(), -1.0f);
    r.process (again, 6.5f, rate, Mode::hold, true);
    // The second run matches the first, so no counter, held value or filter memory survives the
    // reset.
    EXPECT_TRUE (graskTest::bitIdentical (first, again));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (again.getSample (0, i), 0.0f) << "ceil(6.5) - 1 samples of silence";
}

TEST (GraskRateReducer, leavesTheSignalAtFactorOneAndFurtherChannelsAlways)
{
    auto in = graskTest::sine (440.0, rate, 256, 0.5f, 3);
    auto b = in;
    GraskRateReducer r;
    r.process (b, 1.0f, rate, Mode::hold, false);
    // Factor 1 must pass the buffer bit for bit.
    EXPECT_TRUE (graskTest::bitIdentical (b, in));
    r.process (b, 8.0f, rate, Mode::cubic, true);
    // Channel 2 must stay untouched even with cubic mode at factor 8 and the final flag set.
    EXPECT_EQ (std::memcmp (b.getReadPointer (2), in.getReadPointer (2), 256 * sizeof (float)), 0);
}
