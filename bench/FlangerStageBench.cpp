/*
 * Times the flanger stage alone, with depth 0.6 and rate 0.5 in the block values it reads.
 */
#include "bench/StageBench.h"

namespace
{
void flangerStage (benchmark::State& state)
{
    StageBench bench;
    bench.values.flangerDepth = 0.6f;
    bench.values.flangerRate = 0.5f;
    bench.run (state, [] (BCAP& p, auto& b, const auto& v) { p.applyFlanger (b, v); });
}
BENCHMARK (flangerStage)->Unit (benchmark::kMicrosecond);
} // namespace
