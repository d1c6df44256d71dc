/*
 * Times the phaser stage alone at depth 0.7 and rate 0.5, in microseconds.
 */
#include "StageBench.h"

namespace
{
void phaserStage (benchmark::State& state)
{
    stagebench::run (state, { {}, {}, [] (BlockValues& v) { v.phaserDepth = 0.7f; v.phaserRate = 0.5f; } },
                     &BCAP::applyPhaser);
}
BENCHMARK (phaserStage)->Unit (benchmark::kMicrosecond);
} // namespace
