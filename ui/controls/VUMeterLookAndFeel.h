#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Bar sliders drawn as sixteen segments, vertical or horizontal, lit up to the value in the
// slider's track colour over its background colour.
class VUMeterLookAndFeel : public juce::LookAndFeel_V4
{
public:
    static constexpr int segmentCount = 16;

    // The segment holding the value and how much of it is lit; the range is taken from 0
    // to the slider's maximum, and a maximum not above 0 lights nothing.
    struct BarFill
    {
        int index = 0;
        float fraction = 0.0f;
    };
    static BarFill barFill (double value, double maximum);

    ~VUMeterLookAndFeel() override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawHorizontalBar (juce::Graphics&, int x, int y, int width, int height, juce::Slider&, juce::Slider::SliderStyle);
};

// The one instance the panel's bar sliders share, made on first use.
VUMeterLookAndFeel& vuMeterLookAndFeel();

// Turns a slider into a horizontal sixteen-segment bar lit in the given colour; the owner
// then gives it vuMeterLookAndFeel().
void applyBarSliderStyle (juce::Slider& slider, juce::Colour colour);
