#include <benchmark/benchmark.h>

#include "bench/BenchSettings.h"
#include "engine/processor/BCAP.h"
#include "engine/processor/ParameterIds.h"
#include "ui/editor/BCAPE.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// One frame of the window as the desktop sees it: a refresh tick, then the repaint it asked
// for, painted into a window-sized software image clipped to the asked-for region, as the
// Linux window paints it. A sine plays through the processor and every LFO runs.
// Arguments: window width (the height follows at 4:3), and the animations: 0 the default
// settings (the can animated, the background still), 1 both animated, 2 both still.
// Counters: the median and slowest frame, the tick alone, and the share of the window
// repainted per frame.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 800; // one 60 Hz frame of audio
constexpr int framesPerRun = 600; // ten seconds of display
constexpr float lfoDepth = 0.6f;
constexpr double toneHz = 220.0;
constexpr float toneLevel = 0.7f;

enum Animations
{
    defaultAnimations,
    everyAnimation,
    noAnimation
};

// Collects what the editor asks to repaint, where the window's peer would.
struct RepaintRecorder : juce::CachedComponentImage
{
    explicit RepaintRecorder (juce::Component& c) : owner (c) {}
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        region.add (owner.getLocalBounds());
        return false;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        region.add (area);
        return false;
    }
    void releaseResources() override {}

    juce::Component& owner;
    juce::RectangleList<int> region;
};

void setParameter (BCAP& processor, const char* id, float plainValue)
{
    auto* param = processor.apvts.getParameter (id);
    param->setValueNotifyingHost (param->convertTo0to1 (plainValue));
}

AppSettings settingsFor (int animations, int width)
{
    AppSettings settings;
    settings.splashEnabled = false;
    settings.windowWidth = width;
    settings.windowHeight = width * 3 / 4;
    settings.canAnimEnabled = animations != noAnimation;
    settings.bgAnimEnabled = animations == everyAnimation;
    return settings;
}

double area (const juce::RectangleList<int>& region)
{
    double sum = 0.0;
    for (const auto& r : region)
        sum += (double) r.getWidth() * r.getHeight();
    return sum;
}

void editorTickAndRepaint (benchmark::State& state)
{
    const int width = static_cast<int> (state.range (0));
    useSettings (settingsFor (static_cast<int> (state.range (1)), width));

    BCAP processor;
    processor.prepareToPlay (sampleRate, blockSize);
    for (const auto& row : ParameterIds::lfoRows)
        if (row.depth != nullptr)
            setParameter (processor, row.depth, lfoDepth);
    BCAPE editor (processor);
    editor.stopTimer();
    // A window on screen is visible; repaints of a hidden component go nowhere.
    editor.setVisible (true);
    // JUCE's badge deletes itself a few seconds after the first paint; no message loop runs here.
    for (int i = editor.getNumChildComponents(); --i >= 0;)
        if (auto* badge = dynamic_cast<juce::JUCESplashScreen*> (editor.getChildComponent (i)))
            delete badge;
    const int height = editor.getHeight();
    auto* recorder = new RepaintRecorder (editor);
    editor.setCachedComponentImage (recorder);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    {
        juce::Graphics g (image);
        editor.paintEntireComponent (g, true);
    }
    recorder->region.clear();

    long sample = 0;
    std::vector<double> frameMs;
    double repaintedShare = 0.0, tickMs = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < blockSize; ++i, ++sample)
        {
            const auto phase = juce::MathConstants<double>::twoPi * toneHz * (double) sample / sampleRate;
            const auto x = toneLevel * (float) std::sin (phase);
            buffer.setSample (0, i, x);
            buffer.setSample (1, i, x);
        }
        processor.processBlock (buffer, midi);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        editor.timerCallback();
        tickMs += std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
        if (! recorder->region.isEmpty())
        {
            juce::Graphics g (image);
            g.reduceClipRegion (recorder->region);
            editor.paintEntireComponent (g, true);
        }
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        frameMs.push_back (took.count());
        repaintedShare += area (recorder->region) / ((double) width * height);
        recorder->region.clear();
    }
    std::sort (frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["tick_ms"] = tickMs / (double) frameMs.size();
    state.counters["worst_ms"] = frameMs.back();
    state.counters["repainted"] = repaintedShare / (double) frameMs.size();
}
} // namespace

BENCHMARK (editorTickAndRepaint)
    ->ArgsProduct ({ { 1280, 2560 }, { defaultAnimations, everyAnimation, noAnimation } })
    ->Unit (benchmark::kMillisecond)
    ->Iterations (framesPerRun);
