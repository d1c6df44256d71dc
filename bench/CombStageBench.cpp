#include "bench/StageBench.h"

namespace
{
// Its LFO on both the frequency and the feedback: the delay and the loop gain move every sample.
void combStage (benchmark::State& state)
{
    StageBench bench;
    bench.processor.smoothers[BCAP::smCombFeedback].setCurrentAndTargetValue (0.6f);
    bench.processor.smoothers[BCAP::smCombFreq].setCurrentAndTargetValue (0.4f);
    auto& lfo = bench.processor.lfos[(size_t) LfoId::comb];
    lfo.depth.setCurrentAndTargetValue (0.5f);
    lfo.rate = 2.0f;
    bench.values.combLfoMode = 2;
    bench.run (state, [] (BCAP& p, auto& b, const auto& v) { p.applyComb (b, v); });
}
BENCHMARK (combStage)->Unit (benchmark::kMicrosecond);
} // namespace
