#include "ValidationPatches.h"
#include "support/AllocationCounter.h"

namespace
{
constexpr int fuzzBlocks = 4000;
constexpr int fuzzBlockSize = 128;
// With the limiter off, extreme settings stack legitimate gains (a stage in several slots,
// resonant filters in series, stage auto-gain, output 2) to a few hundred; a feedback path
// that ran away would pass any bound within a few blocks.
constexpr float runawayBound = 1.0e4f;

// A parameter value biased towards the ends of its range, where faults live.
float randomNormalised (juce::Random& random)
{
    switch (random.nextInt (4))
    {
        case 0: return 0.0f;
        case 1: return 1.0f;
        default: return random.nextFloat();
    }
}
} // namespace

TEST (ValidationParameterFuzz, randomParametersEveryBlockKeepTheOutputFiniteAndBoundedWithoutAllocating)
{
    ProcessorFixture f (fuzzBlockSize);
    setEverythingOn (f, false);
    f.prepare();

    auto& params = f.processor.getParameters();
    juce::Random random (20261216);
    auto block = noiseSignal (fuzzBlockSize, 2, 5);
    const auto source = block;
    juce::MidiBuffer midi;
    long allocations = 0;

    for (int b = 0; b < fuzzBlocks; ++b)
    {
        for (int k = random.nextInt (8); k > 0; --k)
            params[random.nextInt (params.size())]->setValueNotifyingHost (randomNormalised (random));
        if (b % 97 == 0)
            f.set ("oversample", random.nextBool() ? 1.0f : 0.0f);
        if (b % 53 == 0)
            for (const char* id : ParameterIds::stageBypass)
                if (id != nullptr)
                    f.set (id, random.nextBool() ? 1.0f : 0.0f);

        block.makeCopyOf (source, true);
        const int n = 1 + random.nextInt (fuzzBlockSize);
        juce::AudioBuffer<float> view (block.getArrayOfWritePointers(), 2, 0, n);
        {
            AllocationScope scope;
            f.processor.processBlock (view, midi);
            allocations += scope.count();
        }
        ASSERT_TRUE (allFinite (view)) << "block " << b;
        ASSERT_LE (peakOf (view), runawayBound) << "block " << b;
    }
    if (AllocationScope::available())
    {
        EXPECT_EQ (allocations, 0);
    }
}
