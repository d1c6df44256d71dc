#include <benchmark/benchmark.h>

#include "engine/processor/BCAP.h"
#include "engine/processor/ParameterIds.h"
#include "ui/editor/BCAPE.h"

#include <algorithm>
#include <chrono>
#include <cmath>

// One refresh tick of the whole window and a full paint of it into a software image, with a
// sine playing through the processor and every LFO running. Arguments: window width (the
// height follows at 4:3), and 1 with the background and can animations on. The counter
// "worst_ms" is the slowest frame of the run.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 800; // one 60 Hz frame of audio

void setParameter (BCAP& processor, const char* id, float plainValue)
{
    auto* param = processor.apvts.getParameter (id);
    param->setValueNotifyingHost (param->convertTo0to1 (plainValue));
}

void editorTickAndPaint (benchmark::State& state)
{
    const int width = static_cast<int> (state.range (0));
    const int height = width * 3 / 4;
    const bool animations = state.range (1) != 0;

    BCAP processor;
    processor.prepareToPlay (sampleRate, blockSize);
    for (const auto& row : ParameterIds::lfoRows)
        if (row.depth != nullptr)
            setParameter (processor, row.depth, 0.6f);
    BCAPE editor (processor);
    editor.stopTimer();
    editor.bgAnimEnabled = animations;
    editor.canAnimEnabled = animations;
    editor.bgAnimation.setVisible (animations);
    editor.canAnimation.setVisible (animations);
    editor.setSize (width, height);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    long sample = 0;
    double worst = 0.0;

    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < blockSize; ++i, ++sample)
        {
            const auto x = 0.7f * (float) std::sin (juce::MathConstants<double>::twoPi * 220.0 * sample / sampleRate);
            buffer.setSample (0, i, x);
            buffer.setSample (1, i, x);
        }
        processor.processBlock (buffer, midi);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        editor.timerCallback();
        {
            juce::Graphics g (image);
            editor.paintEntireComponent (g, true);
        }
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worst = std::max (worst, took.count());
    }
    state.counters["worst_ms"] = worst;
}
} // namespace

BENCHMARK (editorTickAndPaint)->Args ({ 1280, 0 })->Args ({ 1280, 1 })->Args ({ 2560, 0 })->Args ({ 2560, 1 })
    ->Unit (benchmark::kMillisecond)->MinTime (2.0);
