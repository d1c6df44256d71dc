#include <benchmark/benchmark.h>

#include "ui/controls/QmSlider.h"
#include "ui/controls/VUMeter.h"

// The editor repaints its 29 knobs and the meter up to 60 times a second: one paint each
// in the software renderer, at the default window's sizes.
namespace
{
void paintRepeatedly (benchmark::State& state, juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        component.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelData());
    }
}

void knobPaint (benchmark::State& state)
{
    QmSlider knob;
    knob.setRange (0.0, 1.0);
    knob.setValue (0.6);
    knob.modulatedValue = 0.8;
    knob.showModulatedValue = true;
    knob.setSize (110, 110);
    paintRepeatedly (state, knob);
}

void meterPaint (benchmark::State& state)
{
    VUMeter meter;
    meter.levelLeft = 0.5f;
    meter.levelRight = 0.2f;
    meter.setSize (40, 144);
    paintRepeatedly (state, meter);
}
BENCHMARK (knobPaint)->Unit (benchmark::kMicrosecond);
BENCHMARK (meterPaint)->Unit (benchmark::kMicrosecond);
} // namespace
