#include "bench/engine/StageBench.h"

namespace
{
// Off, the freeze records its input; on, it loops a half-beat slice.
void runFreeze (benchmark::State& state, bool on)
{
    const auto values = [on] (BlockValues& v)
    {
        v.freeze = on;
        v.delayTimeLeft = v.delayTimeRight = 1.0f;
    };
    stagebench::run (state, { {}, {}, values }, &BCAP::applyFreeze);
}

void freezeStageRecording (benchmark::State& state) { runFreeze (state, false); }
void freezeStageLooping (benchmark::State& state) { runFreeze (state, true); }
BENCHMARK (freezeStageRecording)->Unit (benchmark::kMicrosecond);
BENCHMARK (freezeStageLooping)->Unit (benchmark::kMicrosecond);
} // namespace
