/*
 * Checks that forEachChainStage turns each slot's value into a stage and calls the visitor in slot
 * order, skipping values outside 0 to 14 and values already used.
 */
#include <gtest/gtest.h>

#include "engine/processor/ChainStage.h"

#include <vector>

TEST (ChainStage, slotsRunTheirStagesInOrderAndOutOfRangeValuesRunNothing)
{
    using S = ChainStage;
    struct Case { const char* name; std::array<int, numChainSlots> slots; std::vector<S> expected; };
    // In the last case only 4, 0 and 14 are in range: 4 runs the high-pass once (the second 4 is
    // skipped), 0 runs noise width, and 14 runs the delay.
    const Case cases[] {
        { "default", defaultChainOrder,
          { S::saturation, S::waveFold, S::wowChorus, S::tremolo, S::noiseWidth, S::highPass, S::comb, S::flanger,
            S::phaser, S::graskSplit, S::delay, S::freeze, S::gate, S::reverb, S::lowPass } },
        { "reversed", { 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 },
          { S::delay, S::freeze, S::gate, S::phaser, S::wowChorus, S::flanger, S::reverb, S::comb, S::lowPass,
            S::graskSplit, S::highPass, S::waveFold, S::saturation, S::tremolo, S::noiseWidth } },
        { "out of range and repeated", { -1, 15, 99, 4, 4, 0, -7, 14, 16, 20, 30, 40, 50, 60, 70 },
          { S::highPass, S::noiseWidth, S::delay } },
    };

    for (const auto& c : cases)
    {
        std::vector<S> ran;
        forEachChainStage (c.slots, [&] (S s) { ran.push_back (s); });
        EXPECT_EQ (ran, c.expected) << c.name;
    }
}
