#include <gtest/gtest.h>

#include "support/ProcessorFixture.h"
#include "engine/processor/ChainOrderReader.h"
#include "engine/processor/ParameterIds.h"

#include <cmath>

namespace
{
using Slots = ChainOrderReader::Slots;

// The default order with saturation's position (0) named by another stage instead.
Slots withoutSaturation()
{
    auto slots = defaultChainOrder;
    slots[0] = (int) ChainStage::noiseWidth;
    return slots;
}

// The default order with the first two positions swapped: saturation still runs.
Slots swappedFront()
{
    auto slots = defaultChainOrder;
    std::swap (slots[0], slots[1]);
    return slots;
}

// Only the saturation stage is on, hard, so a block shows whether it ran.
struct SaturationOnly : ProcessorFixture
{
    static constexpr int block = 256;

    SaturationOnly()
    {
        prepare();
        bypassEverything();
        set (ParameterIds::bypassSat, 0.0f);
        set (ParameterIds::satDrive, 1.0f);
        write (defaultChainOrder);
    }

    void write (const Slots& slots)
    {
        for (size_t i = 0; i < slots.size(); ++i)
            set (ParameterIds::slots[i], (float) slots[i]);
    }

    bool blockSaturates()
    {
        juce::AudioBuffer<float> sine (2, block);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < block; ++i)
                sine.setSample (ch, i, 0.5f * std::sin (0.05f * (float) (i + phase)));
        phase += block;
        const auto out = process (sine, block);
        float largest = 0.0f;
        for (int i = 0; i < block; ++i)
            largest = juce::jmax (largest, std::abs (out.getSample (0, i) - sine.getSample (0, i)));
        return largest > 0.05f;
    }

    int phase = 0;
};
} // namespace

TEST (ChainOrderReader, TakesPermutationsAtOnceAndOtherChangesOnlyWhenReadTwice)
{
    struct Step { const char* what; Slots read; Slots runs; };
    const auto half = withoutSaturation();
    const Step steps[] = {
        { "the first read is taken as it is", half, half },
        { "a permutation at once", swappedFront(), swappedFront() },
        { "a half-written order waits", half, swappedFront() },
        { "the same values again are taken", half, half },
        { "and stay", half, half },
        { "a permutation after a non-permutation at once", defaultChainOrder, defaultChainOrder },
    };
    ChainOrderReader reader;
    for (const auto& s : steps)
        EXPECT_EQ (reader.adopt (s.read), s.runs) << s.what;

    reader.forget();
    EXPECT_EQ (reader.adopt (half), half) << "after forget";
}

TEST (ChainOrderReader, TheProcessorNeverRunsAHalfWrittenOrder)
{
    SaturationOnly f;
    EXPECT_TRUE (f.blockSaturates());

    // A block that starts between two slot writes keeps the old order.
    f.write (withoutSaturation());
    EXPECT_TRUE (f.blockSaturates()) << "the half-written order must not skip the saturation";
    // Read unchanged at the next block start, the order is meant: the output fades out over that
    // block and in over the next with saturation named nowhere.
    f.blockSaturates();
    f.blockSaturates();
    EXPECT_FALSE (f.blockSaturates());
    EXPECT_FALSE (f.blockSaturates());

    // A complete order is taken at once.
    f.write (swappedFront());
    EXPECT_TRUE (f.blockSaturates());
}
