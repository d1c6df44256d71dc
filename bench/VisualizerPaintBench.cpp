/*
 * Times the editor's controls painting into software images after one simulated refresh tick. It
 * covers the eleven LFO panels, the twenty-nine knobs and the vertical scope, each group alone or
 * all together; then one panel at a time; then frame changes of a full-window image animation at
 * several widths. advance moves every LFO phase, knob pointer and scope curve outside the timed
 * region, so only the paints are measured. The first two benchmarks set the layout size to the
 * window's before they make any control.
 */
#include <benchmark/benchmark.h>

#include "ui/controls/QmSlider.h"
#include "ui/controls/Units.h"
#include "ui/visualizers/CombFilterVisualizer.h"
#include "ui/visualizers/FlangerVisualizer.h"
#include "ui/visualizers/LfoFilterVisualizer.h"
#include "ui/visualizers/PhaserVisualizer.h"
#include "ui/visualizers/QmImgAni.h"
#include "ui/visualizers/ReverbVisualizer.h"
#include "ui/visualizers/StereoVisualizerComponent.h"
#include "ui/visualizers/TremoloVisualizer.h"
#include "ui/visualizers/VisualizerComponent.h"

#include <cmath>
#include <memory>
#include <vector>

// What the window repaints on a busy refresh tick, at the editor's own sizes for a
// 1280 x 960 window: a panel is 20w x 10w, the row knobs 9w, the crush and mix knobs 15w,
// the output and delay-mix knobs 10.125w, the scope 10w x 105h. Each paint goes into a
// software image on the message thread, the LFOs running so every moving part moves.
namespace
{
constexpr int windowWidth = 1280, windowHeight = 960;
// With w = 12.8 px and h = 9.6 px, a hundredth of each window side, a panel of 20w x 10w is 256 x
// 128.
constexpr int panelWidth = 256, panelHeight = 128;
// 9w = 115.2 gives 115, 15w gives 192, and 10.125w = 129.6 is truncated to 129.
constexpr int rowKnob = 115, bigKnob = 192, outputKnob = 129;
// The scope is 10w = 128 wide and 105h = 1008 tall.
constexpr int scopeWidth = 128, scopeHeight = 1008;
// 800 samples at 48 kHz is one 60 Hz frame, the audio one refresh tick brings.
constexpr int scopePairs = 800;

// A control paired with the image it always paints into, so no paint allocates an image.
struct Painted
{
    std::unique_ptr<juce::Component> component;
    juce::Image image;
};

// Every panel gets the same LFO depth, mode and rate, and only its caption differs.
void busyLfo (LfoPanel& panel, const juce::String& caption)
{
    panel.setLfoDepth (0.6f);
    panel.setLfoMode (2);
    panel.setLfoRate (9.0f);
    panel.setLabel (caption);
}

template <typename Panel>
Panel& addPanel (std::vector<Painted>& list, const juce::String& caption)
{
    // The returned reference stays valid after later push_backs, because the vector moves only the
    // unique_ptr and not the panel it owns.
    auto panel = std::make_unique<Panel>();
    busyLfo (*panel, caption);
    panel->setSize (panelWidth, panelHeight);
    auto& ref = *panel;
    list.push_back ({ std::move (panel), juce::Image (juce::Image::ARGB, panelWidth, panelHeight, true) });
    return ref;
}

// Samples shape at n evenly spaced points from 0 to 1 inclusive: with n = 256, i = 255 gives x =
// 1. n must be at least 2, since n = 1 gives 0/0.
std::vector<float> curveOf (int n, float (*shape) (float))
{
    std::vector<float> values (static_cast<size_t> (n));
    for (int i = 0; i < n; ++i)
        values[static_cast<size_t> (i)] = shape (static_cast<float> (i) / static_cast<float> (n - 1));
    return values;
}

// The eleven panels, as the editor dresses them.
std::vector<Painted> makePanels()
{
    std::vector<Painted> panels;
    // transfer is an S-curve through (0.5, 0.5) that runs from about 0.0025 at x = 0 to about
    // 0.9975 at x = 1. wave swings 0.5 ± 0.4 over 12 radians, a little under two cycles.
    const auto transfer = curveOf (256, [] (float x) { return std::tanh (3.0f * (2.0f * x - 1.0f)) * 0.5f + 0.5f; });
    const auto wave = curveOf (256, [] (float x) { return 0.5f + 0.4f * std::sin (12.0f * x); });

    // The push order fixes singlePanel's index: 0 noise, 1 tremolo, 2 sat, 3 fold, 4 high-pass
    // cutoff, 5 low-pass cutoff, 6 comb, 7 room, 8 flange, 9 wow, 10 phaser.
    addPanel<StereoVisualizerComponent> (panels, "noise").setWidthAndNoise (0.5f, 0.5f);
    auto& tremolo = addPanel<TremoloVisualizer> (panels, "");
    tremolo.setTremoloDepth (0.7f);
    tremolo.setVibratoDepth (0.3f);
    for (auto* name : { "sat", "fold" })
    {
        auto& p = addPanel<LfoFilterVisualizer> (panels, name);
        p.setShowFilterResponse (false);
        p.setCurve (0, transfer.data(), 256);
        p.setModulationCurves (transfer, wave);
    }
    for (const bool highPass : { true, false })
    {
        auto& p = addPanel<LfoFilterVisualizer> (panels, "cutoff");
        p.setHighPass (highPass);
        p.setCutoff (2000.0f);
        p.setResonance (1.4f);
    }
    auto& comb = addPanel<CombFilterVisualizer> (panels, "freq");
    comb.setFeedback (0.8f);
    comb.setFrequency (0.4f);
    addPanel<ReverbVisualizer> (panels, "room").setMix (1.0f);
    addPanel<FlangerVisualizer> (panels, "flange").setDepth (0.7f);
    auto& wow = addPanel<LfoFilterVisualizer> (panels, "wow");
    wow.setShowFilterResponse (false);
    // The wow panel gets five curves, at indices 0 to 4, all the same wave.
    for (int i = 0; i < 5; ++i)
        wow.setCurve (i, wave.data(), 256);
    addPanel<PhaserVisualizer> (panels, "depth").setDepth (0.7f);
    return panels;
}

std::vector<Painted> makeKnobs()
{
    std::vector<Painted> knobs;
    const auto add = [&knobs] (int size)
    {
        auto knob = std::make_unique<QmSlider>();
        knob->setRange (0.0, 1.0);
        knob->setValue (0.6);
        knob->showModulatedValue = true;
        knob->setSize (size, size);
        knobs.push_back ({ std::move (knob), juce::Image (juce::Image::ARGB, size, size, true) });
    };
    for (int i = 0; i < 24; ++i)
        add (rowKnob);
    for (int i = 0; i < 2; ++i)
        add (bigKnob);
    for (int i = 0; i < 3; ++i)
        add (outputKnob);
    return knobs;
}

// Axes swapped on a 128 x 1008 component, with grid and border off.
std::unique_ptr<VisualizerComponent> makeScope()
{
    auto scope = std::make_unique<VisualizerComponent>();
    scope->setSwapAxes (true);
    scope->setShowGrid (false);
    scope->setShowBorder (false);
    scope->setSize (scopeWidth, scopeHeight);
    return scope;
}

// One tick of the editor's refresh: the LFOs and the knobs' modulated pointers move,
// the scope takes a new block of samples.
void advance (std::vector<Painted>& panels, std::vector<Painted>& knobs, VisualizerComponent& scope, int tick)
{
    // The phase advances 0.013 per tick and wraps at 1, a full cycle in about 77 ticks; tick 100
    // gives 1.3, wrapped to 0.3.
    const float phase = std::fmod (0.013f * static_cast<float> (tick), 1.0f);
    for (auto& p : panels)
    {
        // Every entry came from addPanel, whose panel was passed to busyLfo as an LfoPanel, so the
        // cast holds for all eleven.
        auto& panel = static_cast<LfoPanel&> (*p.component);
        panel.setLfoPhase (phase);
        if (auto* tremolo = dynamic_cast<TremoloVisualizer*> (&panel))
            tremolo->pushLfoPhase (phase, 1.0 + tick / 60.0);
        if (auto* animated = dynamic_cast<AnimatedLfoPanel*> (&panel))
            animated->advance (1.0 / 60.0);
        // The editor hands these two their values with the LFO already applied.
        const float swing = 0.5f + 0.3f * std::sin (6.28f * phase);
        if (auto* reverb = dynamic_cast<ReverbVisualizer*> (&panel))
        {
            reverb->setSize (swing);
            reverb->setMix (0.5f + 0.5f * swing);
        }
        if (auto* stereo = dynamic_cast<StereoVisualizerComponent*> (&panel))
            stereo->setWidthAndNoise (swing, 1.0f - swing);
    }
    for (auto& k : knobs)
        static_cast<QmSlider&> (*k.component).modulatedValue = 0.5 + 0.4 * std::sin (6.28 * phase);

    // Static, so the two buffers are allocated once and refilled on every tick, across every
    // benchmark that calls advance.
    static std::vector<float> left (scopePairs), right (scopePairs);
    for (int i = 0; i < scopePairs; ++i)
    {
        // t counts on from where the last tick ended, tick * 800 + i samples at 48 kHz. 6.28
        // stands in for two pi, and the two channels are 220 and 331 Hz sines between 0.05 and
        // 0.95.
        const float t = static_cast<float> (tick * scopePairs + i) / 48000.0f;
        left[static_cast<size_t> (i)] = 0.5f + 0.45f * std::sin (6.28f * 220.0f * t);
        right[static_cast<size_t> (i)] = 0.5f + 0.45f * std::sin (6.28f * 331.0f * t);
    }
    scope.setCurve (0, left.data(), scopePairs);
    scope.setCurve (1, right.data(), scopePairs);
}

// Into the same image every time: in the window the backdrop under a control is painted
// by the background, whose frame blit is measured on its own below.
void paintInto (Painted& p)
{
    juce::Graphics g (p.image);
    p.component->paintEntireComponent (g, false);
    benchmark::DoNotOptimize (p.image.getPixelData());
}

// The enumerators' values 0 to 3 are the benchmark arguments below.
enum class Part { panels, knobs, scope, all };

void windowControls (benchmark::State& state)
{
    setLayoutSize (windowWidth, windowHeight);
    const auto part = static_cast<Part> (state.range (0));
    auto panels = makePanels();
    auto knobs = makeKnobs();
    auto scope = makeScope();
    // Only its image is used; the scope itself stays owned by scope.
    Painted scopePainted { nullptr, juce::Image (juce::Image::ARGB, scopeWidth, scopeHeight, true) };

    int tick = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // advance runs with timing paused, so each measured paint sees moved values but the move
        // itself is not counted.
        advance (panels, knobs, *scope, ++tick);
        state.ResumeTiming();

        if (part == Part::panels || part == Part::all)
            for (auto& p : panels)
                paintInto (p);
        if (part == Part::knobs || part == Part::all)
            for (auto& k : knobs)
                paintInto (k);
        if (part == Part::scope || part == Part::all)
        {
            juce::Graphics g (scopePainted.image);
            scope->paintEntireComponent (g, false);
            benchmark::DoNotOptimize (scopePainted.image.getPixelData());
        }
    }
}

// One panel of the eleven alone, in makePanels order, while its LFO runs.
void singlePanel (benchmark::State& state)
{
    setLayoutSize (windowWidth, windowHeight);
    auto panels = makePanels();
    // An empty knob list, so advance moves only the panels and the scope.
    auto knobs = std::vector<Painted>();
    auto scope = makeScope();
    // DenseRange gives arguments 0 to 10, one per panel in the makePanels order.
    auto& panel = panels[static_cast<size_t> (state.range (0))];
    int tick = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        advance (panels, knobs, *scope, ++tick);
        state.ResumeTiming();
        paintInto (panel);
    }
}

// A frame change of the full-window background at a window width (4:3): the cost of
// the repaint that follows.
void backgroundFrameChange (benchmark::State& state)
{
    const int width = static_cast<int> (state.range (0));
    const int height = width * 3 / 4;
    std::vector<juce::Image> frames;
    for (int i = 0; i < 4; ++i)
    {
        // Each frame is always 1280 x 960, whatever the argument, while the component and the
        // target take the argument's size. The white disc moves 100 px per frame, so no two frames
        // match.
        juce::Image frame (juce::Image::RGB, windowWidth, windowHeight, true);
        juce::Graphics g (frame);
        g.setGradientFill (juce::ColourGradient (juce::Colours::purple, 0, 0, juce::Colours::black, 1280, 960, false));
        g.fillAll();
        g.setColour (juce::Colours::white);
        g.fillEllipse (100.0f * i, 100.0f, 300.0f, 300.0f);
        frames.push_back (frame);
    }
    QmImgAni animation;
    animation.setFrames (frames);
    animation.setSize (width, height);
    juce::Image target (juce::Image::RGB, width, height, true);

    // Every frame once first, as a knob sweep would.
    for (int i = 0; i < 4; ++i)
    {
        // Positions 0, 1/3, 2/3 and 1.
        animation.setPosition (static_cast<float> (i) / 3.0f);
        juce::Graphics g (target);
        animation.paintEntireComponent (g, false);
    }
    int i = 0;
    for (auto _ : state)
    {
        // ++i % 4 runs 1, 2, 3, 0, 1, ..., so each timed paint follows a position change.
        animation.setPosition (static_cast<float> (++i % 4) / 3.0f);
        juce::Graphics g (target);
        animation.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (target.getPixelData());
    }
}

// The argument name lists each part with its number, so the output labels which Part was run.
BENCHMARK (windowControls)->Arg ((int) Part::panels)->Arg ((int) Part::knobs)->Arg ((int) Part::scope)->Arg ((int) Part::all)
    ->ArgName ("panels0knobs1scope2all3")->Unit (benchmark::kMillisecond);
BENCHMARK (singlePanel)->DenseRange (0, 10)->Unit (benchmark::kMicrosecond);
// Heights follow at 3/4: 768, 960, 1080, 1440 and 1920.
BENCHMARK (backgroundFrameChange)->Arg (1024)->Arg (1280)->Arg (1440)->Arg (1920)->Arg (2560)->Unit (benchmark::kMillisecond);
} // namespace
