#include "bench/engine/StageBench.h"

namespace
{
// Both sides at a musical middle: mixes 0.5, a quarter and an eighth of a beat, width 0.5. In loop
// mode the write-back after the chain is part of the figure.
void runDelay (benchmark::State& state, bool loopMode)
{
    const auto values = [loopMode] (BlockValues& v)
    {
        v.delayFeedbackLoop = loopMode;
        v.delayMixLeft = v.delayMixRight = 0.5f;
        v.delayFeedbackLeft = v.delayFeedbackRight = 0.85f * 0.5f;
    };
    stagebench::run (state, { {}, {}, values }, [] (BCAP& p, juce::AudioBuffer<float>& buffer, const BlockValues& v)
    {
        p.stereoDelay.setTimeTargets (3.0f, 5.0f);
        p.applyDelay (buffer, v);
        if (p.delayLoopPending)
            p.writeBackDelayLoop (buffer, v);
    });
}

void delayStage (benchmark::State& state) { runDelay (state, false); }
void delayStageLoopMode (benchmark::State& state) { runDelay (state, true); }
BENCHMARK (delayStage)->Unit (benchmark::kMicrosecond);
BENCHMARK (delayStageLoopMode)->Unit (benchmark::kMicrosecond);
} // namespace
