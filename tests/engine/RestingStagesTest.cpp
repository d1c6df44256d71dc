#include "support/ProcessorFixture.h"
#include "support/ProcessorProbe.h"

#include <cmath>

// A stage whose settings leave the signal unchanged skips the work that cannot be heard. Skipping
// must not change what is heard once the stage is asked to act again: from a change made after a
// second at rest, on a sample inside a host block, the output follows the same processor whose
// stages never skip, within -100 dB once the stage's own ramps (50 ms) have run.
namespace
{
constexpr double rate = ProcessorFixture::rate;
constexpr int hostBlock = 512;
const int change = static_cast<int> (rate) + 200;
const int rampSamples = static_cast<int> (0.05 * rate) + 1;
const int total = change + static_cast<int> (0.3 * rate);
constexpr float hundredDecibelsDown = 1.0e-5f;

juce::AudioBuffer<float> run (const PatchValues& patch, const PatchValues& changed, bool skipping, std::uint64_t& restingBlocks)
{
    ProcessorFixture f (hostBlock);
    ProcessorProbe::stages (f.processor).resting.skip = skipping;
    f.apply (patch);
    f.prepare();
    auto io = noiseSignal (total);
    juce::MidiBuffer midi;
    for (int start = 0; start < total;)
    {
        if (start == change)
            f.apply (changed);
        const int n = std::min (hostBlock - start % hostBlock, (start < change ? change : total) - start);
        juce::AudioBuffer<float> view (io.getArrayOfWritePointers(), 2, start, n);
        f.processor.processBlock (view, midi);
        start += n;
    }
    restingBlocks = ProcessorProbe::stages (f.processor).resting.chorusBlocks;
    return io;
}
} // namespace

TEST (RestingStages, aStageTakenUpFromRestSoundsAsIfItHadNeverSkipped)
{
    struct Case { const char* name; PatchValues patch, changed; };
    const PatchValues fastWow { { "wow_speed", 0.8f } };
    for (const auto& c : { Case { "flanger depth 0 to 1", {}, { { "flanger_depth", 1.0f } } },
                           Case { "chorus 0 to 1", fastWow, { { "chorus", 1.0f } } },
                           Case { "wow and flutter 0 to 1", fastWow, { { "wow_flutter", 1.0f } } },
                           Case { "chorus 0 to 0.4, oversampled", { { "oversample", 1.0f } }, { { "chorus", 0.4f } } } })
    {
        std::uint64_t skipped = 0, unused = 0;
        const auto skipping = run (c.patch, c.changed, true, skipped);
        const auto neverSkipping = run (c.patch, c.changed, false, unused);
        EXPECT_GT (skipped, 0u) << c.name << ": the resting stage skipped its work";
        EXPECT_EQ (unused, 0u) << c.name;

        float largest = 0.0f, heard = 0.0f;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = change + rampSamples; i < total; ++i)
            {
                largest = std::max (largest, std::abs (skipping.getSample (ch, i) - neverSkipping.getSample (ch, i)));
                heard = std::max (heard, std::abs (neverSkipping.getSample (ch, i)));
            }
        EXPECT_GT (heard, 0.1f) << c.name;
        EXPECT_LE (largest, hundredDecibelsDown) << c.name;
    }
}
