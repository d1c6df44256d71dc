/*
 * Checks the chain-order helpers. repairedChainOrder turns any 15-slot array into a permutation of
 * the stages, and shuffleChainOrder reorders one repeatably from a seeded juce::Random. Every
 * result is also passed through isChainPermutation.
 */
#include <gtest/gtest.h>

#include "ui/screens/ChainOrder.h"

TEST (ChainOrder, RepairKeepsFirstOccurrencesAndFillsMissingStagesInDefaultOrder)
{
    struct Case
    {
        const char* what;
        std::array<int, numChainSlots> slots;
        ChainOrder expected;
    };
    // In "all zero" only the first 0 survives, at position 0. The other fourteen stages follow in
    // default order, which is the default sequence with 0 taken out.
    const Case cases[] = {
        { "a permutation stays", { 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 },
          { 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 } },
        { "all zero", { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
          { 0, 2, 3, 10, 1, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6 } },
        // Stage 2 twice (positions 0 and 1); stage 3 is missing and takes the second place.
        { "one repeat", { 2, 2, 10, 1, 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6 },
          { 2, 3, 10, 1, 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6 } },
        // Out-of-range values count as missing; 2 and 3 are missing, in default order.
        { "out of range", { -1, 20, 10, 1, 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6 },
          { 2, 3, 10, 1, 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6 } },
        // A later repeat does not push an earlier stage out: 6 stays at position 0.
        { "repeat late", { 6, 3, 10, 1, 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6 },
          { 6, 3, 10, 1, 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 2 } },
    };
    for (const auto& c : cases)
    {
        // Each case keeps the first occurrence of every in-range stage in place. Repeats and
        // out-of-range values become holes, and the missing stages fill those holes in default
        // order.
        const auto repaired = repairedChainOrder (c.slots);
        EXPECT_EQ (repaired, c.expected) << c.what;
        EXPECT_TRUE (isChainPermutation (repaired)) << c.what;
    }
}

TEST (ChainOrder, ShuffleGivesPermutationsThatASeedRepeats)
{
    bool anyChanged = false;
    for (juce::int64 seed = 1; seed <= 50; ++seed)
    {
        ChainOrder order = defaultChainOrder, again = defaultChainOrder;
        juce::Random random (seed), sameSeed (seed);
        shuffleChainOrder (order, random);
        shuffleChainOrder (again, sameSeed);
        EXPECT_TRUE (isChainPermutation (order)) << seed;
        EXPECT_EQ (order, again) << seed;
        // One of the 50 seeds moving a stage is enough, since a single shuffle could by chance
        // return the default order.
        anyChanged = anyChanged || order != defaultChainOrder;
    }
    EXPECT_TRUE (anyChanged);
}
