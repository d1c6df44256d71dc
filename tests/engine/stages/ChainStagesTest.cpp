#include <gtest/gtest.h>

#include "support/StandaloneStages.h"

// The slot parameters name stages by the values of the chain-order table: the chain must call,
// for each value, the stage of that row.
TEST (ChainStages, eachSlotValueCallsTheStageOfItsRow)
{
    StandaloneStages s;
    auto& c = s.stages;
    const std::pair<int, ChainStageProcessor*> rows[] {
        { 0, &c.noiseWidth }, { 1, &c.tremolo }, { 2, &c.saturation }, { 3, &c.waveFold }, { 4, &c.highPass },
        { 5, &c.graskSplit }, { 6, &c.lowPass }, { 7, &c.comb }, { 8, &c.reverb }, { 9, &c.flanger },
        { 10, &c.wowChorus }, { 11, &c.phaser }, { 12, &c.gate }, { 13, &c.freeze }, { 14, &c.delay },
    };
    ASSERT_EQ (std::size (rows), (size_t) numChainStages);
    for (const auto& [value, stage] : rows)
        EXPECT_EQ (&c[static_cast<ChainStage> (value)], stage) << "slot value " << value;
}
