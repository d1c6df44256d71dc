#pragma once

#include <benchmark/benchmark.h>
#include <functional>

#include "engine/processor/BCAP.h"

// One stage alone on a prepared processor: 48 kHz stereo noise in blocks of 512, reported in
// nanoseconds per stereo frame. Parameters are set before preparation so the ramps start there.
namespace stagebench
{
constexpr double rate = 48000.0;
constexpr int block = 512;

struct Setup
{
    std::vector<std::pair<const char*, float>> parameters;
    std::vector<LfoId> fullDepthLfos;
    std::function<void (BlockValues&)> values;
};

// stage: a BCAP member function, or any callable taking (BCAP&, buffer, block values).
template <typename Stage>
void run (benchmark::State& state, const Setup& setup, Stage stage)
{
    BCAP processor;
    for (const auto& [id, value] : setup.parameters)
    {
        auto* p = processor.apvts.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    }
    processor.setPlayConfigDetails (2, 2, rate, block);
    processor.prepareToPlay (rate, block);
    for (auto id : setup.fullDepthLfos)
    {
        auto& lfo = processor.lfos[(size_t) id];
        lfo.rate.store (5.0f);
        lfo.depth.setCurrentAndTargetValue (1.0f);
    }

    BlockValues v;
    v.hostRate = v.runningRate = rate;
    v.hostSamples = block;
    if (setup.values)
        setup.values (v);

    juce::AudioBuffer<float> source (2, block), buffer (2, block);
    juce::Random random (1);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < block; ++i)
            source.setSample (ch, i, random.nextFloat() * 0.5f - 0.25f);

    for (auto _ : state)
    {
        buffer.makeCopyOf (source, true);
        std::invoke (stage, processor, buffer, v);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    state.counters["ns_per_frame"] = benchmark::Counter (static_cast<double> (state.iterations()) * block,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace stagebench
