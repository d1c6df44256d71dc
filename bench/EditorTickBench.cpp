#include <benchmark/benchmark.h>

#include "bench/BenchSettings.h"
#include "engine/processor/BCAP.h"
#include "engine/processor/ParameterIds.h"
#include "tests/support/MessagePump.h"
#include "tests/support/RepaintRecorder.h"
#include "ui/editor/BCAPE.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

// One frame of the window as the desktop sees it: a refresh tick, then the repaint it asked
// for, painted into a window-sized software image clipped to the asked-for region, as the
// Linux window paints it; and the whole window painted. A sine plays through the processor
// and every LFO runs. Arguments: window width (the height follows at 4:3), and the
// animations: 0 the default settings (the can animated, the background still), 1 both
// animated, 2 both still. Counters: the median and slowest frame, the tick alone, and the
// share of the window repainted per frame. And the memory the animations take once every
// frame was shown.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 800; // one 60 Hz frame of audio
constexpr int framesPerRun = 600; // ten seconds of display
constexpr float lfoDepth = 0.6f;
constexpr double toneHz = 220.0;
constexpr float toneLevel = 0.7f;
// Positions swept from 0 to 1, close enough together that the animations show every frame.
constexpr int positionSteps = 2000;

enum Animations
{
    defaultAnimations,
    everyAnimation,
    noAnimation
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

// A processor playing a sine with every LFO running, and its window as the desktop shows it
// after the first paint, with the rest of its animations decoded.
struct PlayingWindow
{
    PlayingWindow (int width, int animations)
    {
        useSettings (settingsFor (animations, width));
        processor.prepareToPlay (sampleRate, blockSize);
        for (const auto& row : ParameterIds::lfoRows)
            if (row.depth != nullptr)
                setParameter (processor, row.depth, lfoDepth);
        editor = std::make_unique<BCAPE> (processor);
        editor->stopTimer();
        // A window on screen is visible; repaints of a hidden component go nowhere.
        editor->setVisible (true);
        // JUCE's badge deletes itself a few seconds after the first paint; no message loop runs here.
        for (int i = editor->getNumChildComponents(); --i >= 0;)
            if (auto* badge = dynamic_cast<juce::JUCESplashScreen*> (editor->getChildComponent (i)))
                delete badge;
        recorder = new RepaintRecorder (*editor);
        editor->setCachedComponentImage (recorder);
        image = juce::Image (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true, juce::SoftwareImageType());
        paint (editor->getLocalBounds());

        editor->decodeRemainingFrames();
        pumpMessagesUntil ([this] { return editor->canPreview == nullptr && editor->backgroundPreview == nullptr; },
                           patientDeadlineMs);
        recorder->region.clear();
    }

    // One 60 Hz frame of audio through the processor.
    void play()
    {
        for (int i = 0; i < blockSize; ++i, ++sample)
        {
            const auto phase = juce::MathConstants<double>::twoPi * toneHz * (double) sample / sampleRate;
            const auto x = toneLevel * (float) std::sin (phase);
            buffer.setSample (0, i, x);
            buffer.setSample (1, i, x);
        }
        processor.processBlock (buffer, midi);
    }

    void paint (const juce::RectangleList<int>& region)
    {
        juce::Graphics g (image);
        g.reduceClipRegion (region);
        editor->paintEntireComponent (g, true);
    }

    BCAP processor;
    std::unique_ptr<BCAPE> editor;
    RepaintRecorder* recorder = nullptr;
    juce::Image image;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
    long sample = 0;
};

using Clock = std::chrono::steady_clock;

double msSince (Clock::time_point start)
{
    return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
}

void editorTickAndRepaint (benchmark::State& state)
{
    PlayingWindow window (static_cast<int> (state.range (0)), static_cast<int> (state.range (1)));
    auto& region = window.recorder->region;
    const double windowArea = (double) window.image.getWidth() * window.image.getHeight();
    std::vector<double> frameMs;
    frameMs.reserve (framesPerRun);
    double repaintedShare = 0.0, tickMs = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        window.play();
        state.ResumeTiming();

        const auto start = Clock::now();
        window.editor->timerCallback();
        tickMs += msSince (start);
        if (! region.isEmpty())
            window.paint (region);
        frameMs.push_back (msSince (start));
        repaintedShare += area (region) / windowArea;
        region.clear();
    }
    std::sort (frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["tick_ms"] = tickMs / (double) frameMs.size();
    state.counters["worst_ms"] = frameMs.back();
    state.counters["repainted"] = repaintedShare / (double) frameMs.size();
}

// The whole window painted after a tick, as after a resize or when a screen closes.
void editorFullPaint (benchmark::State& state)
{
    PlayingWindow window (static_cast<int> (state.range (0)), static_cast<int> (state.range (1)));
    for (auto _ : state)
    {
        state.PauseTiming();
        window.play();
        window.editor->timerCallback();
        state.ResumeTiming();
        window.paint (window.editor->getLocalBounds());
    }
}

// Resident memory of the process after both animations showed every frame of theirs at a
// window width: the frames themselves plus whatever the window keeps to draw them. Counters:
// `rss_mb` at the end, `growth_mb` over the sweep.
double residentMb()
{
    const auto status = juce::File ("/proc/self/status").loadFileAsString();
    const auto line = status.fromFirstOccurrenceOf ("VmRSS:", false, false).upToFirstOccurrenceOf ("\n", false, false);
    return line.trim().getLargeIntValue() / 1024.0;
}

void animationMemory (benchmark::State& state)
{
    PlayingWindow window (static_cast<int> (state.range (0)), everyAnimation);
    auto& editor = *window.editor;
    juce::Image target (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    const double before = residentMb();
    for (auto _ : state)
    {
        for (int i = 0; i <= positionSteps; ++i)
        {
            for (auto* animation : { &editor.canAnimation, &editor.bgAnimation })
            {
                const int shown = animation->getFrameIndex();
                animation->setPosition (static_cast<float> (i) / positionSteps);
                if (animation->getFrameIndex() == shown)
                    continue;
                juce::Graphics g (target);
                animation->paintEntireComponent (g, false);
            }
        }
    }
    state.counters["rss_mb"] = residentMb();
    state.counters["growth_mb"] = residentMb() - before;
}
} // namespace

BENCHMARK (editorTickAndRepaint)
    ->ArgsProduct ({ { 1280, 2560 }, { defaultAnimations, everyAnimation, noAnimation } })
    ->Unit (benchmark::kMillisecond)
    ->Iterations (framesPerRun);
BENCHMARK (editorFullPaint)->ArgsProduct ({ { 1280, 2560 }, { defaultAnimations } })->Unit (benchmark::kMillisecond);
BENCHMARK (animationMemory)->Arg (1280)->Arg (2560)->Unit (benchmark::kMillisecond)->Iterations (1);
