#include "bench/StageBench.h"

namespace
{
// The second argument: 0 records (freeze off), 1 loops a half-beat slice (freeze on).
void freezeStage (benchmark::State& state)
{
    StageBench bench (state);
    auto& v = bench.values;
    v.delayTimeLeft = v.delayTimeRight = 1.0f;
    v.freeze = state.range (1) != 0;
    bench.run (state, [] (BCAP& p, auto& buffer, const BlockValues& values) { p.applyFreeze (buffer, values); });
}
BENCHMARK (freezeStage)->ArgsProduct ({ { 512, 64 }, { 0, 1 } })->Unit (benchmark::kMicrosecond);
} // namespace
