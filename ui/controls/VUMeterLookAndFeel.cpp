/*
 * Paints bar sliders as a row or column of segments, each lit in the track colour or left in the
 * background colour. barFill maps the value to the index of the segment holding it and the lit
 * share of that segment. paintSegments loops over the segments and takes two callables: one gives
 * each segment's rectangle and one trims the partly lit segment. This lets the vertical and
 * horizontal bars share the colouring. Every other slider style is handed to LookAndFeel_V4.
 */
#include "ui/controls/VUMeterLookAndFeel.h"

#include "ui/controls/Palette.h"
#include "ui/controls/SharedLookAndFeel.h"

#include <cmath>

namespace
{
constexpr float segmentInset = 0.5f;
constexpr float segmentSpacing = 1.0f;

struct SegmentColours
{
    juce::Colour lit, unlit;
};

SegmentColours segmentColours (const juce::Slider& slider)
{
    return { slider.findColour (juce::Slider::trackColourId), slider.findColour (juce::Slider::backgroundColourId) };
}

// Segments below the value's segment lit, those above unlit, and the value's segment unlit
// with its lit share painted over it.
template <typename SegmentBounds, typename LitPart>
void paintSegments (juce::Graphics& g, const juce::Slider& slider, SegmentBounds segmentBounds, LitPart litPart)
{
    const auto colours = segmentColours (slider);
    const auto fill = VUMeterLookAndFeel::barFill (slider.getValue(), slider.getMaximum());
    for (int i = 0; i < VUMeterLookAndFeel::segmentCount; ++i)
    {
        const auto segment = segmentBounds (i);
        g.setColour (i < fill.index ? colours.lit : colours.unlit);
        g.fillRect (segment);
        if (i == fill.index)
        {
            g.setColour (colours.lit);
            g.fillRect (litPart (segment, fill.fraction));
        }
    }
}
} // namespace

VUMeterLookAndFeel::BarFill VUMeterLookAndFeel::barFill (double value, double maximum)
{
    // step is the value span of one segment. When the maximum is 0 or below, NaN or infinite, the
    // step fails the test and barFill returns index 0 with fraction 0.
    const double step = maximum / segmentCount;
    if (! (step > 0.0) || ! std::isfinite (step))
        return {};

    // Converting a NaN to int is undefined: NaN lights nothing, infinities sit at the ends.
    value = std::isnan (value) ? 0.0 : juce::jlimit (0.0, maximum, value);
    // Example: maximum 16 and value 5.25 give step 1, index 5 and fraction 0.25. At value 16,
    // trunc gives 16, which is clamped to 15 with fraction 1, so the top segment is fully lit.
    const double index = juce::jlimit (0.0, (double) (segmentCount - 1), std::trunc (value / step));
    const double fraction = juce::jlimit (0.0, 1.0, (value - index * step) / step);
    return { (int) index, (float) fraction };
}

VUMeterLookAndFeel::~VUMeterLookAndFeel() = default;

void VUMeterLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                           juce::Slider& slider)
{
    if (style == juce::Slider::LinearBar)
    {
        drawHorizontalBar (g, x, y, width, height, slider, style);
        return;
    }
    if (style != juce::Slider::LinearBarVertical)
    {
        juce::LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        return;
    }

    // Segment 0 is the bottom one, and its top is y + height - h. The partly lit segment is filled
    // from its left edge by its fraction of the width.
    const float h = (float) height / segmentCount;
    paintSegments (
        g, slider,
        [&] (int i)
        {
            // Each segment is inset 0.5 from the left and made 1 pixel smaller in both directions,
            // which leaves a line between neighbours.
            return juce::Rectangle<float> ((float) x + segmentInset, (float) (y + height) - (float) (i + 1) * h,
                                           (float) width - segmentSpacing, h - segmentSpacing);
        },
        [] (juce::Rectangle<float> segment, float f) { return segment.withWidth (segment.getWidth() * f); });
}

void VUMeterLookAndFeel::drawHorizontalBar (juce::Graphics& g, int x, int y, int width, int height, juce::Slider& slider,
                                            juce::Slider::SliderStyle)
{
    // Segment 0 is the leftmost one. The partly lit segment is filled upward from its bottom by
    // its fraction of the height.
    const float w = (float) width / segmentCount;
    paintSegments (
        g, slider,
        [&] (int i)
        {
            return juce::Rectangle<float> ((float) x + (float) i * w, (float) y + segmentInset, w - segmentSpacing,
                                           (float) height - segmentSpacing);
        },
        [] (juce::Rectangle<float> segment, float f)
        { return segment.withTop (segment.getBottom() - segment.getHeight() * f); });
}

VUMeterLookAndFeel& vuMeterLookAndFeel() { return sharedLookAndFeel<VUMeterLookAndFeel>(); }

void applyBarSliderStyle (juce::Slider& slider, juce::Colour colour)
{
    // LinearBar sends drawing through drawHorizontalBar. trackColourId and backgroundColourId
    // become the lit and unlit colours that segmentColours reads.
    slider.setSliderStyle (juce::Slider::LinearBar);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.setColour (juce::Slider::trackColourId, colour);
    slider.setColour (juce::Slider::thumbColourId, colour);
    slider.setColour (juce::Slider::backgroundColourId, bgRaised);
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colours::transparentWhite);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentWhite);
}
