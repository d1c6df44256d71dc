/*
 * Times saturation drive followed by tone, with drive 0.5 and tone 0.3, either static or swept
 * according to the boolean captured at registration.
 */
#include "StageBench.h"

namespace
{
void saturationDriveAndTone (benchmark::State& state, bool swept)
{
    // The swept case lists the saturation LFO and writes mode 2; the static case lists no LFO and
    // writes mode 3.
    stagebench::Setup setup { { { "sat_drive", 0.5f }, { "sat_tone", 0.3f } },
                              swept ? std::vector<LfoId> { LfoId::sat } : std::vector<LfoId> {},
                              [swept] (BlockValues& v) { v.satLfoMode = swept ? 2 : 3; } };
    // Drive then tone, as the chain runs them.
    stagebench::run (state, setup, [] (BCAP& p, juce::AudioBuffer<float>& b, const BlockValues& v)
    {
        p.applySaturationDrive (b, v);
        p.applySaturationTone (b, v);
    });
}
BENCHMARK_CAPTURE (saturationDriveAndTone, static, false)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (saturationDriveAndTone, swept, true)->Unit (benchmark::kMicrosecond);
} // namespace
