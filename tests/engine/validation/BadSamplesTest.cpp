/*
 * Pushes non-finite, huge and denormal samples, and then long silence, through the whole processor
 * via ProcessorFixture with every stage on, and checks that the output stays finite, bounded and
 * free of denormals. The first test builds a fresh fixture for each bad value and oversampling
 * setting, so no state carries over between cases. The second test relies on the order of
 * processing: loud noise first, then silence.
 */
#include "ValidationPatches.h"

#include <limits>

namespace
{
constexpr int blockSize = 256;
constexpr int badBlocks = 4;
constexpr int cleanBlocks = 200;
}

TEST (ValidationBadSamples, nanInfinityHugeAndDenormalInputNeverPoisonTheChain)
{
    // 100 times the smallest denormal is still below the smallest normal float, so the value
    // remains denormal.
    const float denormal = std::numeric_limits<float>::denorm_min() * 100.0f;
    struct Case { const char* name; float value; };
    const Case cases[] {
        { "nan", std::numeric_limits<float>::quiet_NaN() }, { "+inf", std::numeric_limits<float>::infinity() },
        { "-inf", -std::numeric_limits<float>::infinity() }, { "1e30", 1.0e30f }, { "denormal", denormal },
    };
    for (const auto& c : cases)
    {
        for (bool oversample : { false, true })
        {
            SCOPED_TRACE (testing::Message() << c.name << ", oversample " << oversample);
            ProcessorFixture f (blockSize);
            setEverythingOn (f, oversample);
            f.set ("reverb_mix", 0.6f);
            f.set ("delay_fb_loop", 1.0f);
            f.prepare();

            auto bad = noiseSignal (blockSize * badBlocks);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = ch; i < bad.getNumSamples(); i += 3)
                    bad.setSample (ch, i, c.value);
            const auto afterBad = f.process (bad, blockSize);
            // The input guard turns these into silence or a bounded level at once.
            EXPECT_TRUE (allFinite (afterBad));

            const auto clean = f.process (noiseSignal (blockSize * cleanBlocks, 2, 9), blockSize);
            ASSERT_TRUE (allFinite (clean));
            // Only the second half counts, so sound must still pass long after the bad blocks.
            EXPECT_GT (peakOf (clean, clean.getNumSamples() / 2), 0.01f) << "the chain still passes sound";
            // The bound is 0.8 with a relative slack of 1e-4 for rounding.
            EXPECT_LE (peakOf (clean), 0.8f * 1.0001f);
        }
    }
}

TEST (ValidationBadSamples, silenceAfterLoudInputDecaysWithoutDenormals)
{
    ProcessorFixture f (blockSize);
    setEverythingOn (f, false);
    f.set ("noise", 0.0f);
    f.set ("noise_lfo_depth", 0.0f);
    f.set ("gate", 0.0f);
    // A crusher turns silence into a constant offset, which the DC blocker removes; with its
    // LFO moving the bit depth that offset would become a modulated signal.
    f.set ("grask_lfo_depth", 0.0f);
    f.prepare();

    auto loud = noiseSignal (static_cast<int> (ProcessorFixture::rate));
    loud.applyGain (2.0f);
    f.process (loud, blockSize);

    juce::AudioBuffer<float> silence (2, static_cast<int> (ProcessorFixture::rate) * 30);
    silence.clear();
    const auto out = f.process (silence, blockSize);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < out.getNumSamples(); ++i)
        {
            const float v = std::abs (out.getSample (ch, i));
            // FLT_MIN is the smallest normal float, so any nonzero magnitude below it is a
            // denormal.
            ASSERT_TRUE (v == 0.0f || v >= std::numeric_limits<float>::min()) << "denormal at " << i;
        }
    // Only the last of the 30 seconds is measured, and that tail must be below 1e-3.
    EXPECT_LT (peakOf (out, out.getNumSamples() - static_cast<int> (ProcessorFixture::rate)), 1.0e-3f);
}
