/*
 * These tests drive StereoDelay through DelayRig, which prepares the delay at 48 kHz, sets both
 * time values and then feeds stereo vectors through it in blocks. When process returns true, the
 * rig scales the block and hands it to writeBack. Echo positions are found as the first non-zero
 * sample after the impulse and compared with the damped first echo value. The cases cover synced,
 * slow and free times, width, tempo limits, feedback decay, loop mode with large blocks, clamping
 * of what is written back, bypass at zero mix, reset, and time changes that must crossfade.
 */
#include <gtest/gtest.h>

#include "engine/dsp/DelayTime.h"
#include "engine/dsp/StereoDelay.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// The expected sample positions and dampingFirstSample both assume this rate.
constexpr double rate = 48000.0;

// A prepared delay with both time values set.
struct DelayRig
{
    // The default maxBlock of 8192 covers the largest block used here, which is 2048.
    explicit DelayRig (int lineLength, float time = 0.0f, int maxBlock = 8192)
    {
        delay.prepare (lineLength, maxBlock, rate);
        delay.setTimes (time, time);
    }

    // Runs a stereo signal through in blocks; in loop mode the chain after the stage multiplies
    // by chainGain before the write-back.
    std::array<std::vector<float>, 2> run (std::array<std::vector<float>, 2> signal, const StereoDelay::Settings& s,
                                           int blockSize, float chainGain = 1.0f)
    {
        // signal is taken by value, so run processes its own copy in place and returns it.
        const int total = static_cast<int> (signal[0].size());
        for (int start = 0; start < total; start += blockSize)
        {
            // The final block is shorter when the length is not a multiple of blockSize.
            const int n = std::min (blockSize, total - start);
            float* channels[] = { signal[0].data() + start, signal[1].data() + start };
            // The buffer points into the vectors' own memory, so processing writes straight into
            // signal.
            juce::AudioBuffer<float> block (channels, 2, n);
            if (delay.process (block, s))
            {
                block.applyGain (chainGain);
                delay.writeBack (block);
            }
        }
        return signal;
    }

    // This copies the line's contents by index, from 0 to size - 1, so tests can compare or scan
    // them.
    std::vector<float> contents (size_t side) const
    {
        const auto& line = delay.line (side);
        std::vector<float> v;
        for (int i = 0; i < line.size(); ++i)
            v.push_back (line.at (i));
        return v;
    }

    StereoDelay delay;
};

std::array<std::vector<float>, 2> impulse (int length, bool left = true, bool right = true)
{
    std::array<std::vector<float>, 2> s { std::vector<float> (static_cast<size_t> (length)),
                                          std::vector<float> (static_cast<size_t> (length)) };
    s[0][0] = left ? 1.0f : 0.0f;
    s[1][0] = right ? 1.0f : 0.0f;
    return s;
}

// Returns settings at the test rate and 120 BPM with both mixes at 1; the fields not set here keep
// their defaults.
StereoDelay::Settings echoOnly (float width = 1.0f)
{
    StereoDelay::Settings s;
    s.runningRate = rate;
    s.bpm = 120.0f;
    s.width = width;
    s.mixLeft = s.mixRight = 1.0f;
    return s;
}

// Returns -1 if every sample from `from` on is zero; the tests start at 1 so the impulse at sample
// 0 is skipped.
int firstNonZeroAfter (const std::vector<float>& v, int from)
{
    for (int i = from; i < static_cast<int> (v.size()); ++i)
        if (v[static_cast<size_t> (i)] != 0.0f)
            return i;
    return -1;
}

// 1 − e^(−2π·3000/48000) ≈ 1 − 0.675 ≈ 0.325 is the level the first echo of a unit impulse must
// have.
float dampingFirstSample() { return 1.0f - static_cast<float> (std::exp (-6.283185307179586 * 3000.0 / rate)); }
} // namespace

TEST (StereoDelay, anImpulseComesBackAfterTheStatedNumberOfSamples)
{
    // At 120 BPM a beat is 24000 samples. Synced time 0 gives one beat and time 7 gives 750
    // samples. In slow mode time 0 gives 48000 and time 3 gives 12000. Free time 0.5 gives 18000.
    struct Case { float time; bool free, slow; int samples; };
    for (const auto& c : { Case { 0.0f, false, false, 24000 }, Case { 7.0f, false, false, 750 },
                           Case { 0.0f, false, true, 48000 }, Case { 3.0f, false, true, 12000 },
                           Case { 0.5f, true, false, 18000 } })
    {
        // The line must hold the 48000-sample slow echo.
        DelayRig rig (delayLineLengthFor (rate), c.time);
        auto s = echoOnly();
        s.freeMode = c.free;
        s.slowMode = c.slow;
        // The input is 100 samples longer than the delay, so the echo lands inside the output.
        const auto out = rig.run (impulse (c.samples + 100), s, 512);
        EXPECT_EQ (firstNonZeroAfter (out[0], 1), c.samples) << c.time;
        EXPECT_EQ (firstNonZeroAfter (out[1], 1), c.samples) << c.time;
        EXPECT_FLOAT_EQ (out[0][static_cast<size_t> (c.samples)], dampingFirstSample());
    }
}

TEST (StereoDelay, widthSplitsTheEchoBetweenTheSides)
{
    struct Case { float width, own, other; };
    // The impulse is on the left only. Width 1 keeps the echo on its own side, 0.5 sends a quarter
    // across, and 0 splits it evenly.
    for (const auto& c : { Case { 1.0f, 1.0f, 0.0f }, Case { 0.5f, 0.75f, 0.25f }, Case { 0.0f, 0.5f, 0.5f } })
    {
        DelayRig rig (4096, 7.0f);
        const auto out = rig.run (impulse (1024, true, false), echoOnly (c.width), 256);
        EXPECT_FLOAT_EQ (out[0][750], c.own * dampingFirstSample()) << c.width;
        EXPECT_FLOAT_EQ (out[1][750], c.other * dampingFirstSample()) << c.width;
    }
}

TEST (StereoDelay, theReadDistanceStaysInsideTheLineForAnyTempo)
{
    constexpr int line = 1000;
    struct Case { float bpm; bool slow; int echoAt; };
    // NaN falls back to 120 BPM, a 24000-sample beat that is capped at line - 1 = 999. 5760 BPM
    // gives 48000 · 60 / 5760 = 500 samples. Infinite or huge tempos would go below one sample and
    // are held at 1.
    for (const auto& c : { Case { 1.0f, true, line - 1 },   // far longer than the line
                           Case { std::numeric_limits<float>::quiet_NaN(), false, line - 1 }, // 120 BPM
                           Case { 5760.0f, false, 500 },
                           Case { std::numeric_limits<float>::infinity(), false, 1 }, // never below one sample
                           Case { 1e9f, false, 1 } })
    {
        DelayRig rig (line);
        auto s = echoOnly();
        s.bpm = c.bpm;
        s.slowMode = c.slow;
        const auto out = rig.run (impulse (2 * line), s, 128);
        EXPECT_EQ (firstNonZeroAfter (out[0], 1), c.echoAt) << c.bpm;
        // No tempo may let NaN or infinity reach the output.
        for (float v : out[0])
            ASSERT_TRUE (std::isfinite (v)) << c.bpm;
    }
}

TEST (StereoDelay, feedbackDecaysForEverySettingInBothModes)
{
    // 1/32 beat at 120 BPM: 64 round trips a second.
    for (bool loop : { false, true })
        for (float mix : { 0.3f, 0.7f, 1.0f })
            for (float width : { 0.0f, 0.5f, 1.0f })
            {
                // A 4096-sample line with 750-sample echoes.
                DelayRig rig (4096, 7.0f);
                auto s = echoOnly (width);
                s.loopMode = loop;
                s.mixLeft = mix;
                // The right mix is half the left, so the two sides feed back by different amounts.
                s.mixRight = mix * 0.5f;
                s.feedbackLeft = 0.85f * s.mixLeft;
                s.feedbackRight = 0.85f * s.mixRight;

                std::array<std::vector<float>, 2> signal { std::vector<float> (96000), std::vector<float> (96000) };
                juce::Random random (7);
                // One echo period of noise followed by silence; everything after sample 750 comes
                // from feedback.
                for (int i = 0; i < 750; ++i)
                    signal[0][static_cast<size_t> (i)] = signal[1][static_cast<size_t> (i)] = random.nextFloat() - 0.5f;
                const auto out = rig.run (signal, s, 512);

                const auto peakOver = [&out] (int from, int to)
                {
                    float p = 0.0f;
                    for (int i = from; i < to; ++i)
                        p = std::max ({ p, std::abs (out[0][static_cast<size_t> (i)]), std::abs (out[1][static_cast<size_t> (i)]) });
                    return p;
                };
                const auto info = ::testing::Message() << "loop " << loop << " mix " << mix << " width " << width;
                // The second half-second must peak lower than the first, and the last half-second
                // must be almost silent.
                EXPECT_LT (peakOver (24000, 48000), peakOver (750, 24000)) << info;
                EXPECT_LT (peakOver (72000, 96000), 1e-3f) << info;
            }
}

TEST (StereoDelay, loopModeWithADelayShorterThanTheBlockRepeatsLikeSampleBySampleFeedback)
{
    // 750-sample echoes in 2048-sample blocks; sample-by-sample blocks write every repeat back
    // before it is read, so they are the reference.
    auto s = echoOnly (0.5f);
    s.loopMode = true;
    s.mixLeft = s.mixRight = 0.8f;
    s.feedbackLeft = s.feedbackRight = 0.85f * 0.8f;
    std::array<std::vector<float>, 2> signal { std::vector<float> (12000), std::vector<float> (12000) };
    for (int i = 0; i < 12000; ++i)
        signal[0][static_cast<size_t> (i)] = i < 300 ? std::sin (0.05f * static_cast<float> (i)) : 0.0f;

    // Two identical rigs: one is fed 2048-sample blocks, the other single samples.
    DelayRig bigBlocks (4096, 7.0f), oneSample (4096, 7.0f);
    const auto out = bigBlocks.run (signal, s, 2048);
    const auto reference = oneSample.run (signal, s, 1);
    for (size_t c = 0; c < 2; ++c)
        for (size_t i = 0; i < out[c].size(); ++i)
            ASSERT_FLOAT_EQ (out[c][i], reference[c][i]) << "channel " << c << " sample " << i;
    // Echoes at 850 and 1600 are still clearly audible, so the match is not just two silent
    // outputs.
    EXPECT_GT (std::abs (out[0][750 + 100]), 0.1f);
    EXPECT_GT (std::abs (out[0][1500 + 100]), 0.05f);
}

TEST (StereoDelay, loopModeClampsWhatTheChainFeedsBack)
{
    DelayRig rig (4096, 7.0f);
    auto s = echoOnly();
    s.loopMode = true;
    s.feedbackLeft = s.feedbackRight = 0.85f;
    // Constant ±0.5 with a chain gain of 10 would write back ±5. Every value stored in the line
    // must stay within loopClamp.
    std::array<std::vector<float>, 2> signal { std::vector<float> (20000, 0.5f), std::vector<float> (20000, -0.5f) };
    rig.run (signal, s, 512, 10.0f);
    const auto left = rig.contents (0), right = rig.contents (1);
    for (size_t i = 0; i < left.size(); ++i)
    {
        ASSERT_LE (std::abs (left[i]), StereoDelay::loopClamp);
        ASSERT_LE (std::abs (right[i]), StereoDelay::loopClamp);
    }
    // The sample written last (writePosition - 1) sits exactly at the clamp, and the right side
    // keeps its negative sign.
    EXPECT_FLOAT_EQ (left[static_cast<size_t> (rig.delay.line (0).writePosition() - 1)], StereoDelay::loopClamp);
    EXPECT_FLOAT_EQ (right[static_cast<size_t> (rig.delay.line (1).writePosition() - 1)], -StereoDelay::loopClamp);
}

TEST (StereoDelay, withBothMixesAtZeroTheLinesKeepTheirRepeatsForLater)
{
    DelayRig rig (4096, 7.0f);
    auto s = echoOnly();
    s.feedbackLeft = s.feedbackRight = 0.5f;
    // One 650-sample block ends before the 750-sample echo, so the impulse is still waiting in the
    // line.
    rig.run (impulse (650), s, 650);
    s.mixLeft = s.mixRight = 0.0f;
    rig.run (impulse (50, false, false), s, 50); // the block whose mixes ramp down to 0 still runs
    const auto lineBefore = rig.contents (0);
    const int writeBefore = rig.delay.line (0).writePosition();

    // A time change while both mixes are 0 must not move the line, its write position or the
    // audio.
    rig.delay.setTimeTargets (0.0f, 7.0f);
    std::array<std::vector<float>, 2> live { std::vector<float> (512, 0.25f), std::vector<float> (512, 0.25f) };
    const auto passed = rig.run (live, s, 512);
    EXPECT_EQ (passed, live);
    EXPECT_EQ (rig.contents (0), lineBefore);
    EXPECT_EQ (rig.delay.line (0).writePosition(), writeBefore);

    s.mixLeft = s.mixRight = 1.0f;
    // 700 samples have been written so far, so the impulse's 750-sample echo falls at index 50 of
    // this 100-sample block. The mix ramps from 0 to 1 over the block, which gives a gain of
    // 51/100 there.
    rig.delay.setTimes (7.0f, 7.0f);
    const auto back = rig.run (impulse (100, false, false), s, 100);
    // The impulse of 750 samples ago, at the mix that ramps up from 0 over the block.
    EXPECT_FLOAT_EQ (back[0][50], dampingFirstSample() * 51.0f / 100.0f);
}

TEST (StereoDelay, aResetSilencesAWrappedLineAndEchoesComeOnlyFromLaterInput)
{
    constexpr int line = 1000;
    DelayRig rig (line, 7.0f); // 750-sample echoes
    auto s = echoOnly();
    s.feedbackLeft = s.feedbackRight = 0.5f;
    // 3000 samples of noise wrap the 1000-sample line three times.
    std::array<std::vector<float>, 2> noise { std::vector<float> (3 * line), std::vector<float> (3 * line) };
    juce::Random random (3);
    for (auto& ch : noise)
        for (auto& x : ch)
            x = random.nextFloat() - 0.5f;
    rig.run (noise, s, 128);

    rig.delay.reset();
    const auto out = rig.run (impulse (1600), s, 128);
    for (size_t c = 0; c < 2; ++c)
    {
        // An echo first appearing at 750 and matching the clean damped level shows that no noise
        // survived the reset.
        EXPECT_EQ (firstNonZeroAfter (out[c], 1), 750) << c;
        EXPECT_FLOAT_EQ (out[c][750], dampingFirstSample()) << c;
    }
}

TEST (StereoDelay, aSyncedTimeChangeCrossfadesTheTapsInsteadOfJumping)
{
    // A 200 Hz sine at 0.5 steps by at most 0.013 a sample; with its echoes (mix 0.5, feedback
    // 0.425) the sum stays below 0.94, so no sample may step by more than 0.025 and a little.
    constexpr float largestStep = 0.03f;
    struct Case { float from, to; };
    for (const auto& c : { Case { 0.0f, 7.0f }, Case { 7.0f, 0.0f }, Case { 3.0f, 4.0f }, Case { 1.0f, 6.0f } })
    {
        DelayRig rig (delayLineLengthFor (rate), c.from);
        auto s = echoOnly();
        s.mixLeft = s.mixRight = 0.5f;
        s.feedbackLeft = s.feedbackRight = 0.85f * 0.5f;
        const auto sine = [] (int from, int length)
        {
            std::array<std::vector<float>, 2> v { std::vector<float> (static_cast<size_t> (length)), {} };
            for (int i = 0; i < length; ++i)
                v[0][static_cast<size_t> (i)] = 0.5f * std::sin (6.283185307f * 200.0f * static_cast<float> (from + i) / 48000.0f);
            v[1] = v[0];
            return v;
        };
        // One second lets the echoes and feedback build up before the time changes.
        const int settle = static_cast<int> (rate);
        const auto before = rig.run (sine (0, settle), s, 512);
        // The new time is set as a target between blocks, so the next block has to move from the
        // old taps to the new ones.
        rig.delay.setTimeTargets (c.to, c.to);
        const auto after = rig.run (sine (settle, settle / 2), s, 512);

        // The step across the block boundary counts as well, since a jump could land there.
        float step = std::abs (after[0][0] - before[0].back());
        for (size_t i = 1; i < after[0].size(); ++i)
            step = std::max (step, std::abs (after[0][i] - after[0][i - 1]));
        EXPECT_LT (step, largestStep) << c.from << " -> " << c.to;
    }
}
