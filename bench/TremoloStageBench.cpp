/*
 * Times the tremolo stage alone at depth 0.7 and shape 0.3, with the tremolo LFO's rate set to 4
 * before the run.
 */
#include "bench/StageBench.h"

namespace
{
void tremoloStage (benchmark::State& state)
{
    StageBench bench;
    bench.values.tremoloDepth = 0.7f;
    bench.values.tremoloShape = 0.3f;
    bench.processor.lfos[(size_t) LfoId::tremolo].rate = 4.0f;
    bench.run (state, [] (BCAP& p, auto& b, const auto& v) { p.applyTremolo (b, v); });
}
BENCHMARK (tremoloStage)->Unit (benchmark::kMicrosecond);
} // namespace
