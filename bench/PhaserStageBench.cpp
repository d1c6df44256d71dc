/*
 * Times the phaser stage alone, with depth 0.7 and rate 0.5 in the block values it reads.
 */
#include "bench/StageBench.h"

namespace
{
void phaserStage (benchmark::State& state)
{
    StageBench bench;
    bench.values.phaserDepth = 0.7f;
    bench.values.phaserRate = 0.5f;
    bench.run (state, [] (BCAP& p, auto& b, const auto& v) { p.applyPhaser (b, v); });
}
BENCHMARK (phaserStage)->Unit (benchmark::kMicrosecond);
} // namespace
