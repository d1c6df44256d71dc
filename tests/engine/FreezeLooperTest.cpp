/*
 * Tests FreezeLooper through FreezeRig, which prepares a 100000-sample recording at 48 kHz and
 * feeds a stereo signal through process block by block, setting the switch from a callback on each
 * block's first sample. The first test rebuilds the output sample by sample: the live input, then
 * a 240-sample crossfade into a loop of the 24000-sample slice that ended at the switch, each pass
 * faded at both ends and mixed across channels by width, then a crossfade back. The second bounds
 * every sample-to-sample step in free mode while switches land inside running crossfades. The
 * third checks that after reset the loop holds only what was recorded since.
 */
#include <gtest/gtest.h>

#include "engine/dsp/FreezeLooper.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double rate = 48000.0;
constexpr int fade = 240; // 5 ms at 48 kHz
constexpr int recordingLength = 100000;

struct FreezeRig
{
    FreezeRig() { looper.prepare (recordingLength, rate); }

    // Runs a stereo signal through in blocks; `isOn` says, for a block's first sample, whether
    // the freeze switch is on.
    template <typename IsOn>
    std::array<std::vector<float>, 2> run (std::array<std::vector<float>, 2> signal, FreezeLooper::Settings s,
                                           int blockSize, IsOn isOn)
    {
        const int total = static_cast<int> (signal[0].size());
        for (int start = 0; start < total; start += blockSize)
        {
            const int n = std::min (blockSize, total - start);
            // The block wraps the signal's own storage, so process writes in place and run returns
            // the processed copy it was given by value.
            float* channels[] = { signal[0].data() + start, signal[1].data() + start };
            juce::AudioBuffer<float> block (channels, 2, n);
            // The switch is decided once per block, so it can only change at a block start; the
            // first test rounds its switch points up to block multiples for that reason.
            s.on = isOn (start);
            looper.process (block, s);
        }
        return signal;
    }

    FreezeLooper looper;
};

FreezeLooper::Settings settingsAt120 (float width)
{
    FreezeLooper::Settings s;
    s.bpm = 120.0f;
    s.runningRate = rate;
    s.width = width;
    return s;
}

// Two sines whose periods do not divide the slice, so an unfaded splice would jump.
std::array<std::vector<float>, 2> tones (int length)
{
    std::array<std::vector<float>, 2> s { std::vector<float> (static_cast<size_t> (length)),
                                          std::vector<float> (static_cast<size_t> (length)) };
    for (int i = 0; i < length; ++i)
    {
        s[0][static_cast<size_t> (i)] = 0.8f * std::sin (0.0137f * static_cast<float> (i));
        s[1][static_cast<size_t> (i)] = 0.6f * std::sin (0.0291f * static_cast<float> (i) + 1.0f);
    }
    return s;
}

// For example roundUpTo (38400, 100) is 38400 and roundUpTo (38400, 4096) is 40960.
int roundUpTo (int value, int step) { return (value + step - 1) / step * step; }
} // namespace

TEST (FreezeLooper, loopsTheLatestSliceWithFadedEndsAndCrossfadesAtBothSwitches)
{
    constexpr int slice = 24000; // delay time 0 at 120 BPM
    constexpr float width = 0.5f;
    for (int blockSize : { 64, 100, 4096 })
    {
        const int on = roundUpTo (38400, blockSize);
        const int off = roundUpTo (on + 60000, blockSize);
        const auto input = tones (off + 3000);
        FreezeRig rig;
        const auto out = rig.run (input, settingsAt120 (width), blockSize,
                                  [=] (int start) { return start >= on && start < off; });

        const auto loop = [&] (size_t c, int k)
        {
            const int p = (k - on) % slice;
            // Each pass fades in and out over 240 samples: p = 120 gives 0.5, p = 23900 gives 100
            // / 240.
            const float gain = std::min ({ 1.0f, static_cast<float> (p) / fade, static_cast<float> (slice - p) / fade });
            // The loop replays the slice that ended at the switch, so offset p reads input sample
            // on - 24000 + p.
            const auto at = static_cast<size_t> (on - slice + p);
            const float own = input[c][at] * gain, other = input[1 - c][at] * gain;
            // At width 0.5 each side gets 0.75 of its own channel and 0.25 of the other; width 1
            // keeps the channels apart.
            return (1.0f - width) * 0.5f * other + (0.5f + width * 0.5f) * own;
        };
        for (size_t c = 0; c < 2; ++c)
        {
            for (int k = 0; k < static_cast<int> (input[c].size()); ++k)
            {
                const float live = input[c][static_cast<size_t> (k)];
                float expected = live;
                if (k >= on && k < off)
                {
                    // The crossfade into the loop takes 240 samples; the loop keeps running
                    // underneath after it.
                    const float a = std::min (1.0f, static_cast<float> (k - on) / fade);
                    expected = (1.0f - a) * live + a * loop (c, k);
                }
                else if (k >= off && k < off + fade)
                {
                    // After the switch goes off the loop keeps playing while it fades out over 240
                    // samples.
                    const float a = static_cast<float> (k - off) / fade;
                    expected = a * live + (1.0f - a) * loop (c, k);
                }
                ASSERT_NEAR (out[c][static_cast<size_t> (k)], expected, 2e-5f)
                    << "block " << blockSize << " channel " << c << " sample " << k;
            }
        }
    }
}

TEST (FreezeLooper, noStepIsLargerThanTheFadesAllowEvenWhenSwitchedMidCrossfade)
{
    // Free mode at 0.3: a 20400-sample slice, and switches that land inside running crossfades.
    const auto input = tones (150000);
    float inputStep = 0.0f;
    for (const auto& ch : input)
        for (size_t i = 1; i < ch.size(); ++i)
            inputStep = std::max (inputStep, std::abs (ch[i] - ch[i - 1]));

    for (int blockSize : { 32, 64, 512, 2048 })
    {
        FreezeRig rig;
        auto s = settingsAt120 (0.5f);
        s.freeMode = true;
        s.timeValue = { 0.3f, 0.3f };
        const auto isOn = [] (int start)
        {
            // The switch goes off at 30128 and on again at 30200, and off at 70000 and on at
            // 70100, each time inside a 240-sample crossfade.
            return (start >= 30000 && start < 30128) || (start >= 30200 && start < 70000)
                   || (start >= 70100 && start < 100000) || start >= 130000;
        };
        const auto out = rig.run (input, s, blockSize, isOn);
        for (const auto& ch : out)
            for (size_t i = 1; i < ch.size(); ++i)
                ASSERT_LE (std::abs (ch[i] - ch[i - 1]), inputStep + 2.0f / fade + 1e-4f)
                    << "block " << blockSize << " sample " << i;
    }
}

TEST (FreezeLooper, afterAResetTheLoopHoldsOnlyWhatWasRecordedSince)
{
    constexpr int slice = 24000; // delay time 0 at 120 BPM
    constexpr int recordedSince = 10000;
    FreezeRig rig;
    // Fills the whole recording and wraps past its 100000-sample length with the switch off.
    rig.run (tones (recordingLength + 20000), settingsAt120 (1.0f), 512, [] (int) { return false; });

    rig.looper.reset();
    rig.run (tones (recordedSince), settingsAt120 (1.0f), 500, [] (int) { return false; });
    std::array<std::vector<float>, 2> quiet { std::vector<float> (slice), std::vector<float> (slice) };
    // Switched on at once over silence, the output is just the latest 24000-sample slice.
    const auto out = rig.run (quiet, settingsAt120 (1.0f), 500, [] (int) { return true; });

    for (size_t c = 0; c < 2; ++c)
    {
        // Only the last 10000 samples of the slice were recorded after reset, so its first 14000
        // must be exactly zero.
        for (int k = 0; k < slice - recordedSince; ++k)
            ASSERT_EQ (out[c][static_cast<size_t> (k)], 0.0f) << "channel " << c << " sample " << k;
        float later = 0.0f;
        for (int k = slice - recordedSince; k < slice; ++k)
            later = std::max (later, std::abs (out[c][static_cast<size_t> (k)]));
        // With width 1 each channel replays its own tone, whose peaks of 0.8 and 0.6 clear 0.5.
        EXPECT_GT (later, 0.5f) << c;
    }
}
