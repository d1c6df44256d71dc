/*
 * Times the vibrato stage alone at depth 0.5, with the LFO at LfoId::tremolo set to rate 5.
 */
#include "bench/StageBench.h"

namespace
{
void vibratoStage (benchmark::State& state)
{
    StageBench bench;
    bench.values.vibratoDepth = 0.5f;
    bench.processor.lfos[(size_t) LfoId::tremolo].rate = 5.0f;
    bench.run (state, [] (BCAP& p, auto& b, const auto& v) { p.applyVibrato (b, v); });
}
BENCHMARK (vibratoStage)->Unit (benchmark::kMicrosecond);
} // namespace
