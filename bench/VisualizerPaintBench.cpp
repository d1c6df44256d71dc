#include <benchmark/benchmark.h>

#include "ui/controls/Units.h"
#include "ui/visualizers/CombFilterVisualizer.h"
#include "ui/visualizers/FlangerVisualizer.h"
#include "ui/visualizers/LfoFilterVisualizer.h"
#include "ui/visualizers/PhaserVisualizer.h"
#include "ui/visualizers/ReverbVisualizer.h"
#include "ui/visualizers/StereoVisualizerComponent.h"
#include "ui/visualizers/TremoloVisualizer.h"
#include "ui/visualizers/VisualizerComponent.h"

#include <vector>

namespace
{
// A panel of the default window's size, its LFO active, painted into a software image:
// microseconds per paint on the message thread.
constexpr int panelWidth = 320;
constexpr int panelHeight = 240;

void busyLfo (LfoPanel& panel)
{
    panel.setLfoDepth (0.6f);
    panel.setLfoMode (2);
    panel.setLfoPhase (0.3f);
    panel.setLfoRate (9.0f);
    panel.setLabel ("bench");
}

template <typename Panel>
void paintPanel (benchmark::State& state, Panel& panel)
{
    setLayoutSize (1280, 960);
    panel.setSize (panelWidth, panelHeight);
    juce::Image image (juce::Image::ARGB, panelWidth, panelHeight, true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        panel.paint (g);
        benchmark::DoNotOptimize (image.getPixelData());
    }
}

void combPanel (benchmark::State& state)
{
    CombFilterVisualizer panel;
    busyLfo (panel);
    panel.setFeedback (0.8f);
    panel.setFrequency (0.4f);
    paintPanel (state, panel);
}

void flangerPanel (benchmark::State& state)
{
    FlangerVisualizer panel;
    busyLfo (panel);
    panel.setDepth (0.7f);
    paintPanel (state, panel);
}

void phaserPanel (benchmark::State& state)
{
    PhaserVisualizer panel;
    busyLfo (panel);
    panel.setDepth (0.7f);
    paintPanel (state, panel);
}

void filterPanel (benchmark::State& state)
{
    LfoFilterVisualizer panel;
    busyLfo (panel);
    panel.setCutoff (2000.0f);
    panel.setResonance (1.4f);
    std::vector<float> curve (256, 0.5f);
    for (int i = 0; i < 5; ++i)
        panel.setCurve (i, curve.data(), 256);
    paintPanel (state, panel);
}

void reverbPanel (benchmark::State& state)
{
    ReverbVisualizer panel;
    busyLfo (panel);
    panel.setMix (1.0f);
    paintPanel (state, panel);
}

void stereoPanel (benchmark::State& state)
{
    StereoVisualizerComponent panel;
    busyLfo (panel);
    panel.setWidthAndNoise (0.5f, 0.5f);
    paintPanel (state, panel);
}

void tremoloPanel (benchmark::State& state)
{
    TremoloVisualizer panel;
    panel.setTremoloDepth (0.7f);
    panel.setVibratoDepth (0.3f);
    paintPanel (state, panel);
}

void outputScope (benchmark::State& state)
{
    VisualizerComponent scope;
    scope.showTestPattern();
    scope.setSwapAxes (true);
    scope.setShowGrid (false);
    paintPanel (state, scope);
}

BENCHMARK (combPanel)->Unit (benchmark::kMicrosecond);
BENCHMARK (flangerPanel)->Unit (benchmark::kMicrosecond);
BENCHMARK (phaserPanel)->Unit (benchmark::kMicrosecond);
BENCHMARK (filterPanel)->Unit (benchmark::kMicrosecond);
BENCHMARK (reverbPanel)->Unit (benchmark::kMicrosecond);
BENCHMARK (stereoPanel)->Unit (benchmark::kMicrosecond);
BENCHMARK (tremoloPanel)->Unit (benchmark::kMicrosecond);
BENCHMARK (outputScope)->Unit (benchmark::kMicrosecond);
} // namespace
