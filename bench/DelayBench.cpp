#include "bench/StageBench.h"

namespace
{
// Both sides at a musical middle: mixes 0.5, a quarter and an eighth of a beat, width 0.5.
// The second argument chooses the feedback-loop mode, whose write-back is part of the figure.
void delayStage (benchmark::State& state)
{
    StageBench bench (state);
    auto& v = bench.values;
    v.delayFeedbackLoop = state.range (1) != 0;
    v.delayMixLeft = v.delayMixRight = 0.5f;
    v.delayFeedbackLeft = v.delayFeedbackRight = 0.85f * 0.5f;
    bench.processor.delayTimeSmootherLeft.setCurrentAndTargetValue (3.0f);
    bench.processor.delayTimeSmootherRight.setCurrentAndTargetValue (5.0f);
    bench.run (state, [] (BCAP& p, auto& buffer, const BlockValues& values)
    {
        p.applyDelay (buffer, values);
        if (p.delayLoopPending)
            p.writeBackDelayLoop (buffer, values);
    });
}
BENCHMARK (delayStage)->ArgsProduct ({ { 512, 64 }, { 0, 1 } })->Unit (benchmark::kMicrosecond);
} // namespace
