#include "support/ProcessorFixture.h"
#include "support/ProcessorProbe.h"

#include <cmath>

// A stage whose settings leave the signal unchanged skips the work that cannot be heard. Skipping
// must not change what is heard once the stage is asked to act again: from a change made after a
// second at rest, on a sample inside a host block, the output follows the same processor whose
// stages never skip, within -100 dB once the stage's own ramps have run (the choruses' 50 ms, the
// reverb mix's 20 ms).
namespace
{
constexpr double rate = ProcessorFixture::rate;
constexpr int hostBlock = 512;
const int change = static_cast<int> (rate) + 200;
const int total = change + static_cast<int> (0.3 * rate);
constexpr float hundredDecibelsDown = 1.0e-5f;

struct Case
{
    const char* name;
    PatchValues patch, changed;
    double rampSeconds;
    std::uint64_t RestingWork::* restingBlocks; // counts the blocks the resting stage skipped
};

juce::AudioBuffer<float> run (const Case& c, bool skipping, std::uint64_t& restingBlocks)
{
    ProcessorFixture f (hostBlock);
    ProcessorProbe::stages (f.processor).resting.skip = skipping;
    f.apply (c.patch);
    f.prepare();
    auto io = noiseSignal (total);
    juce::MidiBuffer midi;
    for (int start = 0; start < total;)
    {
        if (start == change)
            f.apply (c.changed);
        const int n = std::min (hostBlock - start % hostBlock, (start < change ? change : total) - start);
        juce::AudioBuffer<float> view (io.getArrayOfWritePointers(), 2, start, n);
        f.processor.processBlock (view, midi);
        start += n;
    }
    restingBlocks = ProcessorProbe::stages (f.processor).resting.*c.restingBlocks;
    return io;
}
} // namespace

TEST (RestingStages, aStageTakenUpFromRestSoundsAsIfItHadNeverSkipped)
{
    const PatchValues fastWow { { "wow_speed", 0.8f } };
    constexpr double chorusRamp = 0.05, reverbRamp = 0.02;
    constexpr auto chorusBlocks = &RestingWork::chorusBlocks;
    constexpr auto reverbBlocks = &RestingWork::reverbBlocks;
    for (const auto& c : { Case { "flanger depth 0 to 1", {}, { { "flanger_depth", 1.0f } }, chorusRamp, chorusBlocks },
                           Case { "chorus 0 to 1", fastWow, { { "chorus", 1.0f } }, chorusRamp, chorusBlocks },
                           Case { "wow and flutter 0 to 1", fastWow, { { "wow_flutter", 1.0f } }, chorusRamp, chorusBlocks },
                           Case { "chorus 0 to 0.4, oversampled", { { "oversample", 1.0f } }, { { "chorus", 0.4f } }, chorusRamp, chorusBlocks },
                           Case { "reverb mix 0 to 0.5", {}, { { "reverb_mix", 0.5f } }, reverbRamp, reverbBlocks },
                           Case { "reverb mix 0 to 1, size 0.9", { { "reverb_size", 0.9f } }, { { "reverb_mix", 1.0f } }, reverbRamp, reverbBlocks } })
    {
        std::uint64_t skipped = 0, unused = 0;
        const auto skipping = run (c, true, skipped);
        const auto neverSkipping = run (c, false, unused);
        EXPECT_GT (skipped, 0u) << c.name << ": the resting stage skipped its work";
        EXPECT_EQ (unused, 0u) << c.name;

        // The stage acts after the change, and both processors agree on what it does.
        const auto input = noiseSignal (total);
        float largest = 0.0f, acted = 0.0f;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = change + static_cast<int> (c.rampSeconds * rate) + 1; i < total; ++i)
            {
                largest = std::max (largest, std::abs (skipping.getSample (ch, i) - neverSkipping.getSample (ch, i)));
                acted = std::max (acted, std::abs (neverSkipping.getSample (ch, i) - input.getSample (ch, i)));
            }
        EXPECT_GT (acted, 0.1f) << c.name;
        EXPECT_LE (largest, hundredDecibelsDown) << c.name;
    }
}
