#include "StageBench.h"

namespace
{
// Stage 1's two halves, each alone: the gain curve, then the vibrato chorus.
void tremoloStage (benchmark::State& state)
{
    stagebench::run (state, { {}, {}, [] (BlockValues& v) { v.tremoloDepth = 0.7f; v.tremoloShape = 0.3f; } },
                     &BCAP::applyTremolo);
}

void vibratoStage (benchmark::State& state)
{
    stagebench::run (state, { {}, {}, [] (BlockValues& v) { v.vibratoDepth = 0.5f; } }, &BCAP::applyVibrato);
}
BENCHMARK (tremoloStage)->Unit (benchmark::kMicrosecond);
BENCHMARK (vibratoStage)->Unit (benchmark::kMicrosecond);
} // namespace
