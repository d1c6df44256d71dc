/*
 * Times opening the window on the message thread: building and tearing down the editor under three
 * settings variants, its first full paint into a window-sized image, decoding frame sets alone,
 * and the blurred backdrop snapshot. Each case writes its settings through useSettings before it
 * makes any editor, and the frame-set case needs no settings at all.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchSettings.h"
#include "ui/editor/BCAPE.h"
#include "ui/editor/FrameSets.h"

// What opening the window costs on the message thread: the editor's construction with the
// settings that decide what it decodes, its first full paint, and the pieces on their own.
namespace
{
// Variant 1 is the only one with the background animation on, and only variant 2 turns the can
// off, so variant 0 keeps the can and a still background.
AppSettings settingsFor (int variant)
{
    AppSettings settings;
    settings.bgAnimEnabled = variant == 1;
    settings.canEnabled = variant != 2;
    return settings;
}

// 0: the default settings; 1: the background animated; 2: no can.
void editorOpen (benchmark::State& state)
{
    useSettings (settingsFor ((int) state.range (0)));
    BCAP processor;
    for (auto _ : state)
    {
        // The editor goes out of scope at the end of each iteration, so its teardown is timed
        // along with its construction.
        BCAPE editor (processor);
        benchmark::DoNotOptimize (editor.getWidth());
    }
}
BENCHMARK (editorOpen)->Arg (0)->Arg (1)->Arg (2)->Unit (benchmark::kMillisecond);

void editorFirstPaint (benchmark::State& state)
{
    useSettings (settingsFor (0));
    BCAP processor;
    for (auto _ : state)
    {
        state.PauseTiming();
        // Building the editor and allocating the image are left out of the timing, but the
        // previous iteration's editor and image are destroyed at the end of the loop body, while
        // timing runs.
        auto editor = std::make_unique<BCAPE> (processor);
        juce::Image image (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
        state.ResumeTiming();
        juce::Graphics g (image);
        editor->paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelData());
    }
}
BENCHMARK (editorFirstPaint)->Unit (benchmark::kMillisecond);

void frameSetDecode (benchmark::State& state)
{
    const auto count = (int) state.range (0);
    // A count equal to the can's frame count picks the can set; any other count, 1 included,
    // decodes that many frames from background set 0.
    const auto* set = count == FrameSets::canFrames ? FrameSets::canSet : FrameSets::backgroundSet (0);
    for (auto _ : state)
    {
        // A fresh vector on each pass, so every frame is decoded again rather than kept from the
        // last pass.
        std::vector<juce::Image> frames;
        FrameSets::fill (frames, set, count);
        benchmark::DoNotOptimize (frames.data());
    }
}
BENCHMARK (frameSetDecode)->Arg (1)->Arg (FrameSets::backgroundFrames)->Arg (FrameSets::canFrames)->Unit (benchmark::kMillisecond);

void backdropSnapshot (benchmark::State& state)
{
    useSettings (settingsFor (0));
    BCAP processor;
    // One editor for the whole run, so only the snapshot is timed, not its construction.
    BCAPE editor (processor);
    for (auto _ : state)
    {
        editor.makeBlurredSnapshot();
        benchmark::DoNotOptimize (editor.backdropImage.getPixelData());
    }
}
BENCHMARK (backdropSnapshot)->Unit (benchmark::kMillisecond);
} // namespace
