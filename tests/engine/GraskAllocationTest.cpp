#include "support/ProcessorFixture.h"
#include "support/AllocationCounter.h"

// The crusher retunes its anti-alias filter whenever the amount or the running rate moves, and
// the split retunes its filters per sample: none of it may allocate, in any algorithm.
TEST (GraskAllocation, noBlockAllocatesWhileTheCrusherRetunes)
{
    if (! AllocationScope::available())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";

    ProcessorFixture f;
    f.bypassEverything();
    f.set ("bypass_grask", 0.0f);
    f.set ("slew", 0.3f);
    f.set ("split_filter", 1.0f);
    f.set ("split_lfo_depth", 1.0f);
    f.set ("split_lfo_mode", 2.0f);
    f.prepare();

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    for (const bool oversample : { false, true })
    {
        f.set ("oversample", oversample ? 1.0f : 0.0f);
        f.processor.processBlock (buffer, midi); // a switch of the running rate may size buffers

        for (int algorithm = 0; algorithm < 8; ++algorithm)
        {
            f.set ("grask_algo", (float) algorithm);
            long allocations = 0;
            for (int step = 0; step < 6; ++step)
            {
                f.set ("bypass_split", step < 3 ? 1.0f : 0.0f);
                f.set ("grask", 0.2f + 0.13f * (float) step);
                buffer.makeCopyOf (noiseSignal (512, 2, step), true);
                AllocationScope scope;
                f.processor.processBlock (buffer, midi);
                allocations += scope.count();
            }
            EXPECT_EQ (allocations, 0) << "algorithm " << algorithm << (oversample ? ", oversampled" : "");
        }
    }
}
