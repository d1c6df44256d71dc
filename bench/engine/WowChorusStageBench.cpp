#include "StageBench.h"

namespace
{
// Stage 10 in full: the wow and flutter choruses, then the chorus.
void wowChorusStage (benchmark::State& state)
{
    stagebench::run (state, { {}, {}, [] (BlockValues& v) { v.wowAmount = 0.5f; v.chorusAmount = 0.5f; v.wowSpeed = 0.5f; } },
                     [] (BCAP& p, juce::AudioBuffer<float>& b, const BlockValues& v)
                     {
                         p.applyWowFlutter (b, v);
                         p.applyChorus (b, v);
                     });
}
BENCHMARK (wowChorusStage)->Unit (benchmark::kMicrosecond);
} // namespace
