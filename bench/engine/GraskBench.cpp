#include "PerFrame.h"
#include "tests/support/Signals.h"
#include "engine/dsp/grask/GraskCrusher.h"

namespace
{
constexpr double benchRate = 48000.0;
constexpr int benchBlock = 512;
constexpr float benchAmount = 0.7f;

constexpr juce::int64 noiseSeed = 1;

// The crusher alone, amount 0.7 with the anti-alias filter, one algorithm per argument
// (0 "STD" .. 7 "NSH"), as the time per stereo frame at 48 kHz.
void graskStage (benchmark::State& state)
{
    const auto source = noiseSignal (benchBlock, 2, noiseSeed);
    auto buffer = source;
    GraskRateReducer reducer;
    GraskQuantiser quantiser;
    const auto settings = graskSettingsFor (benchAmount, benchRate, benchRate, false);
    const auto algorithm = static_cast<int> (state.range (0));

    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        crushGrask (buffer, settings, algorithm, benchAmount, benchRate, true, reducer, quantiser);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    reportTimePerFrame (state, benchBlock);
}
BENCHMARK (graskStage)->DenseRange (0, 7)->Unit (benchmark::kMicrosecond);

} // namespace
