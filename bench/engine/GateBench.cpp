/*
 * Times the gate stage alone at a gate value of 0.5, in microseconds.
 */
#include "bench/engine/StageBench.h"

namespace
{
void gateStage (benchmark::State& state)
{
    stagebench::run (state, { {}, {}, [] (BlockValues& v) { v.gate = 0.5f; } }, &BCAP::applyGate);
}
BENCHMARK (gateStage)->Unit (benchmark::kMicrosecond);
} // namespace
