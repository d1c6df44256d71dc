/*
 * Times the wow-and-flutter step followed by the chorus step on the same buffer, with wow amount,
 * chorus amount and wow speed all at 0.5.
 */
#include "bench/StageBench.h"

namespace
{
void wowChorusStage (benchmark::State& state)
{
    StageBench bench;
    bench.values.wowAmount = 0.5f;
    bench.values.chorusAmount = 0.5f;
    bench.values.wowSpeed = 0.5f;
    bench.run (state, [] (BCAP& p, auto& b, const auto& v)
    {
        p.applyWowFlutter (b, v);
        p.applyChorus (b, v);
    });
}
BENCHMARK (wowChorusStage)->Unit (benchmark::kMicrosecond);
} // namespace
