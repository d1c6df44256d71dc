#pragma once

#include <benchmark/benchmark.h>

#include "engine/BCAP.h"

// One stage of the chain on a prepared processor at 48 kHz stereo, fed a fresh block of noise
// each iteration (the copy is part of the figure), reported in nanoseconds per stereo frame.
// The block size is the benchmark's first argument.
struct StageBench
{
    static constexpr double rate = 48000.0;

    explicit StageBench (const benchmark::State& state)
        : blockSize (static_cast<int> (state.range (0))), source (2, blockSize), work (2, blockSize)
    {
        processor.setPlayConfigDetails (2, 2, rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
        juce::Random random (1);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                source.setSample (ch, i, random.nextFloat() * 0.5f - 0.25f);
        values.hostRate = values.runningRate = rate;
        values.hostSamples = blockSize;
    }

    template <typename Stage>
    void run (benchmark::State& state, Stage&& stage)
    {
        juce::ScopedNoDenormals noDenormals;
        for (auto _ : state)
        {
            work.makeCopyOf (source, true);
            stage (processor, work, values);
            benchmark::DoNotOptimize (work.getReadPointer (0));
        }
        state.counters["ns_per_frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * blockSize,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }

    int blockSize;
    BCAP processor;
    juce::AudioBuffer<float> source, work;
    BlockValues values;
};

#define STAGE_BENCHMARK(name) BENCHMARK (name)->Arg (512)->Arg (64)->Unit (benchmark::kMicrosecond)
