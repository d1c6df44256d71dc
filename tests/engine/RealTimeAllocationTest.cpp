/*
 * Checks that neither processBlock nor processBlockBypassed allocates after prepare. Each case
 * runs a scripted series of blocks with their own sizes, parameter changes, transport states, a
 * reset with a resync, and host bypass. AllocationScope counts the allocations made while it
 * lives, and a second test shows the counter does see them. everyStageOn turns every stage and LFO
 * on before prepare, so the busiest paths are covered.
 */
#include "support/ProcessorFixture.h"
#include "support/AllocationCounter.h"

namespace
{
// Every stage running, every LFO swinging both of its targets.
void everyStageOn (ProcessorFixture& f)
{
    // Null entries in stageBypass are skipped; 0 means the stage runs.
    for (const char* id : ParameterIds::stageBypass)
        if (id != nullptr)
            f.set (id, 0.0f);
    f.set ("bypass_split", 0.0f);
    for (const auto& [id, value] : std::initializer_list<std::pair<const char*, float>> {
             { "grask", 0.7f }, { "slew", 0.4f }, { "sat_drive", 0.6f }, { "wf_fold", 0.5f }, { "noise", 0.5f },
             { "tremolo_depth", 0.8f }, { "vibrato_depth", 0.5f }, { "wow_flutter", 0.6f }, { "chorus", 0.5f },
             { "reverb_mix", 0.5f }, { "flanger_depth", 0.6f }, { "phaser_depth", 0.6f }, { "gate", 0.2f },
             { "comb_feedback", 0.6f }, { "comb_freq", 0.3f }, { "delay_mix_l", 0.5f }, { "delay_mix_r", 0.5f },
             { "delay_time_l", 2.0f }, { "delay_time_r", 3.0f }, { "hp_cut", 200.0f }, { "lp_cut", 3000.0f },
             { "split_cut", 1000.0f }, { "autogain", 1.0f }, { "split_filter", 1.0f }, { "quantize", 1.0f } })
        f.set (id, value);
    // Every LFO row gets depth 1, mode 2 and shape 4, and the null checks skip controls a row does
    // not have.
    for (const auto& ids : ParameterIds::lfoRows)
    {
        if (ids.depth != nullptr)
            f.set (ids.depth, 1.0f);
        if (ids.mode != nullptr)
            f.set (ids.mode, 2.0f);
        if (ids.shape != nullptr)
            f.set (ids.shape, 4.0f);
    }
}

// One block of the script: its length, the parameter changes applied just before it, and whether
// the host bypasses it.
struct Step
{
    int samples;
    std::initializer_list<std::pair<const char*, float>> changes {};
    bool hostBypass = false;
};
} // namespace

// After prepareToPlay no block allocates, whatever the settings, the block size (up to the
// prepared maximum and beyond it) or a switch of the running rate.
TEST (RealTimeAllocation, noBlockAllocatesAfterPrepare)
{
    // In sanitizer builds the counter cannot count, so the test is skipped instead of passing with
    // zero.
    if (! AllocationScope::available())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";

    struct Case
    {
        const char* name;
        bool allOn;
        std::vector<Step> steps;
    };
    // The 2000-sample first step of "longer than prepared" is the block that exceeds the prepared
    // size. Oversampling, freeze, vibrato and mix are switched between blocks so that each change
    // of path is crossed.
    const std::vector<Case> cases {
        { "defaults", false, { { 512 }, { 512 }, { 100 } } },
        { "oversampling on and off at changing sizes", false,
          { { 512 }, { 512, { { "oversample", 1.0f } } }, { 1 }, { 333 }, { 512, { { "oversample", 0.0f } } },
            { 17 }, { 512, { { "oversample", 1.0f } } } } },
        { "every stage on", true, { { 512 }, { 200 }, { 512, { { "freeze", 1.0f } } }, { 512 }, { 512, { { "freeze", 0.0f } } },
                                    { 512, { { "vibrato_depth", 0.0f } } }, { 512 }, { 512, { { "vibrato_depth", 0.5f } } } } },
        { "every stage on, oversampled", true,
          { { 512, { { "oversample", 1.0f } } }, { 512 }, { 64, { { "delay_fb_loop", 1.0f } } }, { 512, { { "oversample", 0.0f } } } } },
        { "longer than prepared, mix and bypass", true,
          { { 2000 }, { 700, { { "mix", 0.0f } } }, { 512, { { "mix", 0.5f }, { "bypass", 1.0f } } }, { 512, { { "bypass", 0.0f } } } } },
        { "host bypass and reset", true, { { 512, {}, true }, { 512 }, { 512, { { "limiter", 0.0f } } } } },
    };

    for (const auto& c : cases)
    {
        ProcessorFixture f;
        if (c.allOn)
            everyStageOn (f);
        FixedPlayHead head;
        f.processor.setPlayHead (&head);
        f.prepare();

        // The scratch buffer is allocated here, outside any scope, at 2000 samples to fit the
        // longest step.
        juce::AudioBuffer<float> buffer (2, 2000);
        juce::MidiBuffer midi;
        long allocations = 0;
        int stepIndex = 0;
        for (const auto& step : c.steps)
        {
            for (const auto& [id, value] : step.changes)
                f.set (id, value);
            // Odd steps play and even ones stop, so the transport flips on every block.
            head.playing = stepIndex % 2 == 1;
            // The third step resets the DSP and asks for a resync outside the scope, so only the
            // work the block does for them is counted.
            if (stepIndex == 2)
            {
                f.processor.resetDspState();
                f.processor.requestLfoResync();
            }
            const auto input = noiseSignal (step.samples, 2, stepIndex);
            for (int ch = 0; ch < 2; ++ch)
                buffer.copyFrom (ch, 0, input, ch, 0, step.samples);
            // The view refers to the buffer's own channel pointers and is built before the scope
            // opens, so making it is never counted.
            juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, 0, step.samples);

            {
                // The scope covers only the processing call, not the input copy or the changes
                // before it.
                AllocationScope scope;
                if (step.hostBypass)
                    f.processor.processBlockBypassed (block, midi);
                else
                    f.processor.processBlock (block, midi);
                allocations += scope.count();
            }
            ++stepIndex;
        }
        EXPECT_EQ (allocations, 0) << c.name;
    }
}

TEST (RealTimeAllocation, theCounterSeesAllocations)
{
    if (! AllocationScope::available())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";
    AllocationScope scope;
    // The buffer's storage is one counted allocation, and the vector below adds at least one more,
    // hence the minimum of 2.
    juce::AudioBuffer<float> buffer (2, 100);
    // Through a volatile pointer: Clang leaves out an allocation whose memory nothing reads.
    std::vector<int>* volatile held = new std::vector<int> (10);
    delete held;
    EXPECT_GE (scope.count(), 2);
}
