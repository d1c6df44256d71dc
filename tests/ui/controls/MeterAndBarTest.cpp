/*
 * Tests the segmented level displays. VUMeter's helpers map a linear level to 0 to 12 lit segments
 * and a segment index to its colour; paintColumn stacks those segments, and a sized meter paints
 * one column per channel. The bar-slider look turns a slider value into a segment index plus a
 * fraction of that segment, then paints 16 segments lit up to the value, with the value's own
 * segment partly filled. The BarSlider helper wires up applyBarSliderStyle, the shared
 * vuMeterLookAndFeel and a 0 to 1 range. The gallery test writes a picture of both at two window
 * sizes, plus the dialog look's controls.
 */
#include <gtest/gtest.h>

#include "ControlPainting.h"
#include "ui/controls/FileDialogLookAndFeel.h"
#include "ui/controls/Palette.h"
#include "ui/controls/VUMeter.h"
#include "ui/controls/VUMeterLookAndFeel.h"

#include <limits>

using controltest::colourDistance;

namespace
{
const juce::Colour background { 0, 0, 0 };
const juce::Colour litColour { 0, 200, 0 };

// An unlit segment is accentDark at 35 % alpha, which is segmentColour (i, false). Composited over
// the black background, it is what the probes expect for unlit centres.
juce::Colour unlitOverBackground() { return background.overlaidWith (accentDark.withAlpha (0.35f)); }

// vuMeterLookAndFeel returns the same object on every call, as the last style test checks. The
// destructor therefore detaches it, so no slider keeps pointing at the shared look after it is
// gone.
struct BarSlider
{
    BarSlider (juce::Slider::SliderStyle style, int width, int height)
    {
        // The style goes on first and setSliderStyle runs after it. That way each test's
        // orientation replaces the LinearBar that applyBarSliderStyle chooses.
        applyBarSliderStyle (slider, litColour);
        slider.setSliderStyle (style);
        slider.setLookAndFeel (&vuMeterLookAndFeel());
        slider.setRange (0.0, 1.0);
        slider.setSize (width, height);
    }
    ~BarSlider() { slider.setLookAndFeel (nullptr); }

    juce::Image paintAt (double value)
    {
        slider.setValue (value);
        return controltest::paint (slider, background);
    }

    juce::Slider slider;
};
} // namespace

TEST (VUMeter, lightsTwelveSegmentsOverFortyDecibels)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case { float level; int lit; };
    // Twelve segments span 40 dB. 0.01 (-40 dB) lights none, 0.1 (-20 dB) lights 20 / 40 × 12 = 6,
    // and 0.5 (about -6 dB) gives about 10.2, so 10. Levels above 1 and +inf stop at 12; negative
    // levels and NaN light nothing.
    for (const auto& c : { Case { 0.0f, 0 }, Case { 0.005f, 0 }, Case { 0.01f, 0 }, Case { 0.1f, 6 }, Case { 0.5f, 10 },
                           Case { 1.0f, 12 }, Case { 4.0f, 12 }, Case { -1.0f, 0 }, Case { nan, 0 }, Case { inf, 12 } })
        EXPECT_EQ (VUMeter::litSegmentCount (c.level), c.lit) << c.level;
}

TEST (VUMeter, segmentsRiseFromDarkAccentToNearWhite)
{
    // Segment i blends accentDark toward accentBright by i / 11, so segment 8 sits 8 / 11 of the
    // way. The top segment, 11, is instead accentBright moved 0.8 of the way toward white. Unlit
    // segments use the same colour at every index.
    EXPECT_EQ (VUMeter::segmentColour (0, true), accentDark);
    EXPECT_EQ (VUMeter::segmentColour (8, true), accentDark.interpolatedWith (accentBright, 8.0f / 11.0f));
    EXPECT_EQ (VUMeter::segmentColour (11, true), accentBright.interpolatedWith (juce::Colours::white, 0.8f));
    EXPECT_EQ (VUMeter::segmentColour (5, false), accentDark.withAlpha (0.35f));
}

TEST (VUMeter, columnsStackSegmentsFromTheBottomWithGapsBetween)
{
    // The sizes of a 143.7-pixel meter: 10-pixel segments, 1.7-pixel gaps, 5 pixels on top;
    // each segment's centre pins the 11.7-pixel pitch.
    juce::Image image (juce::Image::ARGB, 10, 150, true);
    {
        juce::Graphics g (image);
        g.fillAll (background);
        // Level 0.1 is passed, which lights 6 segments according to the first test, so the lower
        // six probes see lit colours and the upper six see unlit ones.
        VUMeter().paintColumn (g, 0.0f, 0.0f, 5.0f, 10.0f, 1.7f, 0.1f);
    }
    for (int i = 0; i < 12; ++i)
    {
        // Segments are numbered from the bottom. Segment 0's top is 5 + 11 × 11.7 = 133.7, so its
        // centre probe is at y 138; segment 11's top is 5, with its centre at y 10.
        const float top = 5.0f + (float) (11 - i) * 11.7f;
        const auto centre = image.getPixelAt (5, (int) (top + 5.0f));
        const auto expected = i < 6 ? background.overlaidWith (VUMeter::segmentColour (i, true)) : unlitOverBackground();
        EXPECT_LE (colourDistance (centre, expected), 6) << "segment " << i;
    }
}

TEST (VUMeter, eachColumnShowsItsOwnLevel)
{
    VUMeter meter;
    meter.setSize (40, 144);
    meter.levelLeft = 1.0f;
    meter.levelRight = std::numeric_limits<float>::quiet_NaN();
    const auto image = controltest::paint (meter, background);
    // s = 10.02: left column at x 8.3..18.3, right at 21.8..31.8; the top segment's centre at y 10.
    EXPECT_LE (colourDistance (image.getPixelAt (13, 10), VUMeter::segmentColour (11, true)), 6);
    // The right channel is NaN, so both its top segment and its bottom one (y 137) must be unlit.
    // This shows that NaN does not light even the lowest segment.
    EXPECT_LE (colourDistance (image.getPixelAt (26, 10), unlitOverBackground()), 6);
    EXPECT_LE (colourDistance (image.getPixelAt (26, 137), unlitOverBackground()), 6);
}

TEST (BarSlider, segmentAndFractionOfTheValue)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case { double value, maximum; int index; float fraction; };
    // With 16 segments, value / maximum × 16 splits into an index and a fraction. 0.53 gives 8.48,
    // so index 8 and fraction 0.48; 0.03 gives 0.48, so index 0. A full or larger value stops at
    // index 15 with fraction 1. A maximum that is zero, negative, NaN or infinite lights nothing.
    for (const auto& c : { Case { 0.5, 1.0, 8, 0.0f }, Case { 1.0, 1.0, 15, 1.0f }, Case { 0.53, 1.0, 8, 0.48f },
                           Case { 0.03, 1.0, 0, 0.48f }, Case { 0.0, 1.0, 0, 0.0f }, Case { -0.2, 1.0, 0, 0.0f },
                           Case { 2.0, 1.0, 15, 1.0f }, Case { 5.0, 10.0, 8, 0.0f },
                           // a range that is empty from 0 up lights nothing
                           Case { 0.5, 0.0, 0, 0.0f }, Case { -0.5, -1.0, 0, 0.0f },
                           // non-finite values never reach the int conversion
                           Case { nan, 1.0, 0, 0.0f }, Case { inf, 1.0, 15, 1.0f }, Case { -inf, 1.0, 0, 0.0f },
                           Case { 0.5, nan, 0, 0.0f }, Case { 0.5, inf, 0, 0.0f } })
    {
        const auto fill = VUMeterLookAndFeel::barFill (c.value, c.maximum);
        EXPECT_EQ (fill.index, c.index) << c.value << " of " << c.maximum;
        EXPECT_NEAR (fill.fraction, c.fraction, 1.0e-5f) << c.value << " of " << c.maximum;
    }
}

TEST (BarSlider, verticalBarLightsSegmentsFromTheBottom)
{
    BarSlider bar (juce::Slider::LinearBarVertical, 20, 160);
    // Segments are 10 pixels apart from the bottom of the 160-pixel bar, so segment i's centre is
    // at y 160 − 10i − 5.
    const auto segmentCentre = [] (const juce::Image& image, int i) { return image.getPixelAt (10, 160 - i * 10 - 5); };

    const auto half = bar.paintAt (0.5);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (segmentCentre (half, i), i < 8 ? litColour : bgRaised) << "segment " << i;
    // A tolerance of 40 allows for anti-aliased edges next to the dark spacing.
    EXPECT_LE (colourDistance (half.getPixelAt (10, 89), background), 40) << "the 1-pixel spacing above segment 6";

    const auto full = bar.paintAt (1.0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (segmentCentre (full, i), litColour) << "segment " << i;

    // A fraction fills the value's segment from the left.
    const auto part = bar.paintAt (0.53);
    // At 0.53, segment 8 (centre y 75) is 0.48 full. In a vertical bar it fills from the left, so
    // x 3 is lit while x 15, beyond 0.48 of 20, is not.
    EXPECT_EQ (part.getPixelAt (3, 75), litColour);
    EXPECT_EQ (part.getPixelAt (15, 75), bgRaised);
}

TEST (BarSlider, horizontalBarFillsTheValueSegmentFromItsBottom)
{
    // Each segment is 10 pixels wide, so x = i × 10 + 4 lands inside segment i. Segment 8 is
    // skipped here because it is only partly lit.
    BarSlider bar (juce::Slider::LinearBar, 160, 20);
    const auto image = bar.paintAt (0.53);
    for (int i = 0; i < 16; ++i)
    {
        if (i == 8)
            continue;
        EXPECT_EQ (image.getPixelAt (i * 10 + 4, 10), i < 8 ? litColour : bgRaised) << "segment " << i;
    }
    // Segment 8 lit to 0.48 of its 19-pixel height, measured from its bottom edge at 19.5.
    EXPECT_EQ (image.getPixelAt (84, 17), litColour);
    // The fill reaches 19.5 − 0.48 × 19 ≈ 10.4 from the bottom edge upward, so y 11 is lit and y 8
    // is not.
    EXPECT_EQ (image.getPixelAt (84, 11), litColour);
    EXPECT_EQ (image.getPixelAt (84, 8), bgRaised);
    EXPECT_LE (colourDistance (image.getPixelAt (89, 10), background), 40) << "the 1-pixel spacing";
}

TEST (BarSlider, rangeEmptyFromZeroPaintsEverySegmentUnlit)
{
    BarSlider bar (juce::Slider::LinearBar, 160, 20);
    // The range's maximum is 0, so barFill lights nothing whatever the value, as the empty-range
    // rows of the fill test show.
    bar.slider.setRange (-1.0, 0.0);
    const auto image = bar.paintAt (-0.5);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (image.getPixelAt (i * 10 + 4, 10), bgRaised) << "segment " << i;
}

TEST (BarSlider, styleMakesAHorizontalBarWithoutTextBox)
{
    juce::Slider slider;
    applyBarSliderStyle (slider, litColour);
    EXPECT_EQ (slider.getSliderStyle(), juce::Slider::LinearBar);
    EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_EQ (slider.findColour (juce::Slider::trackColourId), litColour);
    EXPECT_EQ (slider.findColour (juce::Slider::thumbColourId), litColour);
    EXPECT_EQ (slider.findColour (juce::Slider::backgroundColourId), bgRaised);
    EXPECT_EQ (slider.findColour (juce::Slider::textBoxOutlineColourId), juce::Colours::transparentWhite);
    // Both calls give the same address, which is what lets BarSlider detach one shared look.
    EXPECT_EQ (&vuMeterLookAndFeel(), &vuMeterLookAndFeel());
}

TEST (MeterBarDialogGallery, paintsTheMeterBarsAndDialogLookAtBothWindowSizes)
{
    controltest::Gallery gallery;
    for (const auto& [layoutW, layoutH, scale] : { std::tuple { 1280, 960, 1.0f }, std::tuple { 640, 480, 0.5f } })
    {
        controltest::ScopedLayoutSize layout (layoutW, layoutH);
        // The scale copy inside the capture is there because a structured binding cannot be
        // captured directly before C++20.
        const auto scaled = [scale = scale] (int length) { return juce::roundToInt ((float) length * scale); };

        struct Levels { const char* name; float left, right; };
        for (const auto& l : { Levels { "silence", 0.0f, 0.0f }, Levels { "-20 dB / -6 dB", 0.1f, 0.5f },
                               Levels { "full / NaN", 1.0f, std::numeric_limits<float>::quiet_NaN() } })
        {
            VUMeter meter;
            meter.setSize (scaled (40), scaled (144));
            meter.levelLeft = l.left;
            meter.levelRight = l.right;
            gallery.add (juce::String (layoutW) + " " + l.name, controltest::paint (meter, bgDark));
        }
        for (const double value : { 0.0, 0.5, 0.53, 1.0 })
        {
            BarSlider vertical (juce::Slider::LinearBarVertical, scaled (20), scaled (144));
            vertical.slider.setColour (juce::Slider::trackColourId, accentBright);
            gallery.add ("bar " + juce::String (value), vertical.paintAt (value));
        }
        gallery.startRow();
        for (const double value : { 0.0, 0.26, 0.53, 1.0 })
        {
            BarSlider horizontal (juce::Slider::LinearBar, scaled (200), scaled (24));
            horizontal.slider.setColour (juce::Slider::trackColourId, accentDark);
            gallery.add ("bar " + juce::String (value), horizontal.paintAt (value));
        }
        gallery.startRow();
    }

    // The dialog look on its own controls, as the patch dialogs show them.
    FileDialogLookAndFeel look;
    applyDialogColourScheme (look);
    juce::TextButton load ("Load");
    juce::ComboBox folders;
    juce::Label name ({}, "user/crunchy bass.vorl");
    folders.addItem ("Vorlash", 1);
    folders.setSelectedId (1, juce::dontSendNotification);
    for (auto* c : std::initializer_list<juce::Component*> { &load, &folders, &name })
        c->setLookAndFeel (&look);
    name.setColour (juce::Label::textColourId, textBright);
    load.setSize (90, 28);
    folders.setSize (180, 24);
    name.setSize (220, 20);
    gallery.add ("dialog button", controltest::paint (load, bgDark));
    gallery.add ("dialog path box", controltest::paint (folders, bgDark));
    gallery.add ("dialog label", controltest::paint (name, bgDark));
    for (const auto* drawable : { look.getDefaultFolderImage(), look.getDefaultDocumentFileImage() })
    {
        juce::Image icon (juce::Image::ARGB, 48, 48, true);
        juce::Graphics g (icon);
        g.fillAll (bgDark);
        drawable->drawWithin (g, { 0.0f, 0.0f, 48.0f, 48.0f }, juce::RectanglePlacement::centred, 1.0f);
        gallery.add ("dialog icon", icon);
    }
    for (auto* c : std::initializer_list<juce::Component*> { &load, &folders, &name })
        c->setLookAndFeel (nullptr);

    // write returns the written file, so existsAsFile confirms the gallery image was saved.
    EXPECT_TRUE (gallery.write ("meter-bars-dialog.png").existsAsFile());
}
