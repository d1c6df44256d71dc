#include <benchmark/benchmark.h>

#include "engine/BCAP.h"

namespace
{
constexpr double benchRate = 48000.0;
constexpr int benchBlock = 512;

// Whole processor at its defaults, 48 kHz stereo, in nanoseconds per stereo frame.
void processorDefaults (benchmark::State& state)
{
    BCAP processor;
    processor.setPlayConfigDetails (2, 2, benchRate, benchBlock);
    processor.prepareToPlay (benchRate, benchBlock);

    juce::AudioBuffer<float> buffer (2, benchBlock);
    juce::Random random (1);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < benchBlock; ++i)
            buffer.setSample (ch, i, random.nextFloat() * 0.5f - 0.25f);
    juce::MidiBuffer midi;

    for (auto _ : state)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    state.counters["ns_per_frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * benchBlock,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (processorDefaults)->Unit (benchmark::kMicrosecond);
} // namespace
