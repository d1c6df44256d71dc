#pragma once

#include <benchmark/benchmark.h>

#include "engine/BCAP.h"

// One effect stage alone on a prepared processor: 48 kHz stereo noise in 512-sample blocks,
// each block fresh from the same source, reported per stereo frame.
class StageBench
{
public:
    static constexpr double rate = 48000.0;
    static constexpr int block = 512;

    StageBench()
    {
        processor.prepareToPlay (rate, block);
        values.hostRate = values.runningRate = rate;
        values.hostSamples = block;
        juce::Random random (1);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < block; ++i)
                source.setSample (ch, i, random.nextFloat() * 0.5f - 0.25f);
    }

    template <typename Stage>
    void run (benchmark::State& state, Stage stage)
    {
        for (auto _ : state)
        {
            for (int ch = 0; ch < 2; ++ch)
                buffer.copyFrom (ch, 0, source, ch, 0, block);
            stage (processor, buffer, values);
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }
        state.counters["ns_per_frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * block,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }

    BCAP processor;
    BlockValues values;

private:
    juce::AudioBuffer<float> source { 2, block }, buffer { 2, block };
};
