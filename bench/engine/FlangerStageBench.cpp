/*
 * Times the flanger stage alone at depth 0.6 and rate 0.5, in microseconds.
 */
#include "StageBench.h"

namespace
{
void flangerStage (benchmark::State& state)
{
    stagebench::run (state, { {}, {}, [] (BlockValues& v) { v.flangerDepth = 0.6f; v.flangerRate = 0.5f; } },
                     &BCAP::applyFlanger);
}
BENCHMARK (flangerStage)->Unit (benchmark::kMicrosecond);
} // namespace
