/*
 * Times stereo width at 0.8 followed by the noise stage. The same function is registered twice, so
 * the noise amount is the only difference between the two cases.
 */
#include "StageBench.h"

namespace
{
// Width then noise and crackle, as the chain runs them.
void noiseAndWidth (benchmark::State& state, float noise)
{
    stagebench::run (state, { { { "width", 0.8f } }, {}, [noise] (BlockValues& v) { v.noiseAmount = noise; } },
                     [] (BCAP& p, juce::AudioBuffer<float>& b, const BlockValues& v)
                     {
                         p.applyStereoWidth (b, v);
                         p.applyNoise (b, v);
                     });
}
// Google Benchmark names these cases noiseAndWidth/noiseOff and noiseAndWidth/noiseFull, passing
// 0.0 or 1.0 as the noise amount.
BENCHMARK_CAPTURE (noiseAndWidth, noiseOff, 0.0f)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (noiseAndWidth, noiseFull, 1.0f)->Unit (benchmark::kMicrosecond);
} // namespace
