/*
 * Times the Grask crusher two ways on the same seeded stereo noise. The first is crushGrask alone,
 * with its own reducer and quantiser state, once per algorithm index. The second is the
 * processor's split stage around it, with the split LFO still or moving. Each iteration restores
 * the noise first, so every block crushes the same input, and both cases report through the same
 * per-frame counter.
 */
#include <benchmark/benchmark.h>

#include "engine/processor/BCAP.h"
#include "engine/dsp/grask/GraskCrusher.h"

namespace
{
constexpr double benchRate = 48000.0;
constexpr int benchBlock = 512;
constexpr float benchAmount = 0.7f;

// Seed 1 makes the noise the same on every run; the samples lie in [-0.5, 0.5) on both channels.
juce::AudioBuffer<float> noiseBlock()
{
    juce::AudioBuffer<float> buffer (2, benchBlock);
    juce::Random random (1);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < benchBlock; ++i)
            buffer.setSample (ch, i, random.nextFloat() - 0.5f);
    return buffer;
}

void perFrame (benchmark::State& state)
{
    // kIsRate divides the value by the elapsed seconds and kInvert flips the result, so the
    // counter reads the elapsed time divided by the frames processed, 512 per iteration.
    state.counters["ns_per_frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * benchBlock,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The crusher alone, amount 0.7 with the anti-alias filter, one algorithm per argument
// (0 "STD" .. 7 "NSH"), in nanoseconds per stereo frame at 48 kHz.
void graskStage (benchmark::State& state)
{
    const auto source = noiseBlock();
    auto buffer = source;
    GraskRateReducer reducer;
    GraskQuantiser quantiser;
    const auto settings = graskSettingsFor (benchAmount, benchRate, benchRate, false);
    const auto algorithm = static_cast<int> (state.range (0));

    for (auto _ : state)
    {
        // Copying from source on every pass keeps the input identical; without it each block would
        // crush the previous block's output.
        buffer.makeCopyOf (source, true);
        crushGrask (buffer, settings, algorithm, benchAmount, benchRate, true, reducer, quantiser);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    perFrame (state);
}
BENCHMARK (graskStage)->DenseRange (0, 7)->Unit (benchmark::kMicrosecond);

// The frequency split around the crusher ("STD"), with its LFO moving the crossover per sample.
void graskSplitStage (benchmark::State& state)
{
    BCAP processor;
    processor.prepareToPlay (benchRate, benchBlock);
    // The crossover starts at 2000 with no ramp, so the only movement comes from the LFO.
    processor.smoothers[BCAP::smSplitCut].setCurrentAndTargetValue (2000.0f);
    auto& lfo = processor.lfos[static_cast<size_t> (LfoId::split)];
    // Argument 0 leaves the split LFO at zero depth, a fixed crossover; 1 gives it depth 0.5 at
    // rate 2, so the crossover moves within the block.
    lfo.depth.setCurrentAndTargetValue (state.range (0) != 0 ? 0.5f : 0.0f);
    lfo.rate = 2.0f;

    BlockValues v;
    v.hostRate = v.runningRate = benchRate;
    v.hostSamples = benchBlock;
    v.graskAmount = benchAmount;

    const auto source = noiseBlock();
    auto buffer = source;
    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        processor.applyGraskSplit (buffer, v);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    perFrame (state);
}
BENCHMARK (graskSplitStage)->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond);
} // namespace
