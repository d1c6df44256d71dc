/*
 * Tests QmSlider, a rotary knob that draws a ring of dots lit up to its value, a disc with a
 * pointer, an optional translucent pointer for a modulated value, and a value label for typed
 * entry. The helpers are checked by value: litDotCount, value formatting, the clamping setters,
 * and the value-box bounds under a ScopedLayoutSize. Typed entry goes through the label's setText
 * with a synchronous notification, so the knob has parsed and redisplayed before the next line
 * runs. The painting tests give each part its own colour through colourForProbes. They then sample
 * pixels at polar positions worked out for a 100-pixel knob at the default layout.
 */
#include <gtest/gtest.h>

#include "ControlPainting.h"
#include "ui/controls/Palette.h"
#include "ui/controls/QmSlider.h"

#include <cmath>
#include <limits>

using controltest::ScopedLayoutSize;

namespace
{
// Distinct colours so a probe tells lit dots, unlit dots, disc and pointer apart.
const juce::Colour lit { 255, 0, 0 }, unlit { 0, 0, 255 }, disc { 0, 255, 0 }, pointer { 255, 255, 0 };
const juce::Colour background { 0, 0, 0 };

// These are the editor's palette colours, used only by the gallery so its pictures look as the
// knob does on screen.
void colourLikeTheEditor (QmSlider& knob)
{
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, bgRaised);
    knob.setColour (juce::Slider::rotarySliderFillColourId, textBright);
    knob.setColour (juce::Slider::thumbColourId, accentBright);
    knob.setColour (juce::Slider::textBoxBackgroundColourId, bgDark);
    knob.setColour (juce::Slider::textBoxOutlineColourId, accentDark);
    knob.setColour (juce::Slider::textBoxTextColourId, textBright);
    knob.ringStartColour = accentDark;
    knob.ringEndColour = accentBright;
}

// The ring's start and end colours are both set to lit, so every lit dot is the same colour
// whatever gradient runs between them. A single colour distance then separates lit dots from unlit
// ones.
void colourForProbes (QmSlider& knob)
{
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, unlit);
    knob.setColour (juce::Slider::rotarySliderFillColourId, pointer);
    knob.setColour (juce::Slider::thumbColourId, disc);
    knob.ringStartColour = lit;
    knob.ringEndColour = lit;
    // The value box vanishes into the background, so probes see only the knob.
    for (auto id : { juce::Slider::textBoxBackgroundColourId, juce::Slider::textBoxOutlineColourId, juce::Slider::textBoxTextColourId })
        knob.setColour (id, background);
}

// Where the knob puts an angle on a circle of the given radius around its centre (a
// 100-pixel knob at the default window: centre 50, 50; ring radius 36; pointer radius 8).
constexpr float knobCentre = 50.0f, ringRadius = 36.0f, pointerRadius = 8.0f;
// The arc starts 0.72π to the left of straight up and sweeps 1.44π, so it ends 0.72π to the right.
// It is symmetric about the top, with a gap at the bottom where the value box sits.
constexpr float startAngle = -0.72f * juce::MathConstants<float>::pi;
constexpr float arc = 1.44f * juce::MathConstants<float>::pi;

// Angle 0 points straight up and positive angles turn clockwise, since y grows downward. For
// example, π / 2 at the ring radius lands at (86, 50).
juce::Point<float> pointAt (float angle, float radius)
{
    return { knobCentre + radius * std::sin (angle), knobCentre - radius * std::cos (angle) };
}

// The coordinates are floored so the probe reads the pixel that contains the point, not a rounded
// neighbour.
juce::Colour pixelAt (const juce::Image& image, juce::Point<float> point)
{
    return image.getPixelAt ((int) std::floor (point.x), (int) std::floor (point.y));
}

juce::Colour pixelAt (const juce::Image& image, float angle, float radius)
{
    return pixelAt (image, pointAt (angle, radius));
}

// Dots are spread evenly, with the first at startAngle and the last at the arc's end. Dot 18 of 36
// therefore sits at startAngle + arc × 18 / 35.
juce::Colour dotPixel (const juce::Image& image, int dot, int dots = 36)
{
    return pixelAt (image, startAngle + arc * (float) dot / (float) (dots - 1), ringRadius);
}

struct QmSliderPaint : public ::testing::Test
{
    QmSliderPaint()
    {
        knob.setRange (0.0, 1.0);
        knob.setSize (100, 100);
        colourForProbes (knob);
    }
    QmSlider knob;
};

// Setting the label's text synchronously runs the knob's label listener at once, so the parsed
// value and the redisplayed text can be checked straight away.
void type (QmSlider& knob, const juce::String& text)
{
    knob.getValueLabel().setText (text, juce::sendNotificationSync);
}

// Builds a single-click event at the position, with the knob as both event and original component.
// mouseDown and mouseUp are called directly, so no real mouse input or message loop is needed.
void clickAt (QmSlider& knob, juce::Point<float> position)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent e (juce::Desktop::getInstance().getMainMouseSource(), position, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                              0.0f, &knob, &knob, now, position, now, 1, false);
    knob.mouseDown (e);
    knob.mouseUp (e);
}
} // namespace

TEST (QmSliderArithmetic, litDotsFollowTheClampedProportion)
{
    struct Case { int dots; float p; int lit; };
    // The proportion is clamped to 0 to 1 and the result floored: 0.49 × 36 = 17.64 gives 17, and
    // 0.99 × 8 = 7.92 gives 7. NaN and both infinities give 0, so even +inf lights nothing rather
    // than every dot.
    for (const auto& c : { Case { 36, 0.0f, 0 }, Case { 36, 1.0f, 36 }, Case { 36, 0.5f, 18 }, Case { 36, 0.49f, 17 },
                           Case { 36, -0.3f, 0 }, Case { 36, 1.7f, 36 }, Case { 8, 0.99f, 7 },
                           // Non-finite proportions light nothing (an unclamped NaN once gave INT_MIN).
                           Case { 36, std::numeric_limits<float>::quiet_NaN(), 0 },
                           Case { 36, std::numeric_limits<float>::infinity(), 0 },
                           Case { 36, -std::numeric_limits<float>::infinity(), 0 } })
        EXPECT_EQ (QmSlider::litDotCount (c.dots, c.p), c.lit) << c.dots << " dots at " << c.p;
}

TEST (QmSliderArithmetic, valueTextShowsNearIntegersWholeAndTheRestWithTwoDecimals)
{
    QmSlider knob;
    struct Case { double value; const char* text; };
    // Whole-number display does not use the nearest integer. 3.004 and -1.003 show whole, but
    // 2.996, just as close to 3, shows "3.00". The rows fit a check on the distance to the integer
    // toward zero; everything else is rounded to two decimals, so 1234.5678 shows "1234.57".
    for (const auto& c : { Case { 3.004, "3" }, Case { 2.996, "3.00" }, Case { -1.003, "-1" }, Case { 0.5, "0.50" },
                           Case { 7.0, "7" }, Case { -2.5, "-2.50" }, Case { 1234.5678, "1234.57" } })
        EXPECT_EQ (knob.getTextFromValue (c.value), c.text) << c.value;

    // An installed value-to-text function replaces the built-in formatting entirely. Installing an
    // empty function brings the two-decimal text back.
    knob.setValueToTextFunction ([] (double v) { return juce::String (v * 2.0) + " Hz"; });
    EXPECT_EQ (knob.getTextFromValue (1.5), "3 Hz");
    knob.setValueToTextFunction ({});
    EXPECT_EQ (knob.getTextFromValue (1.5), "1.50");
}

TEST (QmSliderArithmetic, settersKeepTheirRanges)
{
    QmSlider knob;
    // The setters clamp instead of rejecting. The dot count stays within 8 to 128, the dot size
    // within 0.5 to 10 and the text scale within 0.2 to 2, and a pointer size of 10 is cut to 4.
    knob.setDotCount (200);
    EXPECT_EQ (knob.getDotCount(), 128);
    knob.setDotCount (0);
    EXPECT_EQ (knob.getDotCount(), 8);
    knob.setDotSize (0.1f);
    EXPECT_FLOAT_EQ (knob.getDotSize(), 0.5f);
    knob.setDotSize (20.0f);
    EXPECT_FLOAT_EQ (knob.getDotSize(), 10.0f);
    knob.setPointerSize (10.0f);
    EXPECT_FLOAT_EQ (knob.getPointerSize(), 4.0f);
    knob.setTextScale (0.1f);
    EXPECT_FLOAT_EQ (knob.getTextScale(), 0.2f);
    knob.setTextScale (5.0f);
    EXPECT_FLOAT_EQ (knob.getTextScale(), 2.0f);
}

TEST (QmSliderArithmetic, valueBoxFollowsTheWindowAndHangsBelowTheKnob)
{
    struct Case { int layoutW, layoutH, knobW, knobH; bool clamp; juce::Rectangle<int> box; };
    for (const auto& c : {
             // At 1280 × 960 a 100-pixel knob gets a centred 60 × 25 box with its top at 79. With
             // clamping the top moves to 75 = 100 − 25, keeping the box inside the knob; at 640 ×
             // 480 the box is 30 × 12 and moves from 92 to 88 the same way. The label is always
             // placed at these same bounds.
             Case { 1280, 960, 100, 100, false, { 20, 79, 60, 25 } },
             Case { 1280, 960, 100, 100, true, { 20, 75, 60, 25 } },
             Case { 640, 480, 100, 100, false, { 35, 92, 30, 12 } },
             Case { 640, 480, 100, 100, true, { 35, 88, 30, 12 } },
             Case { 1280, 960, 40, 30, false, { 0, 6, 40, 25 } },   // narrower knob: box limited to it
             Case { 200, 150, 16, 16, false, { -2, 6, 20, 10 } },   // tiny window: 20 x 10 at least
             Case { 1280, 960, 100, 10, false, { 20, 0, 60, 25 } }, // top never above the knob
         })
    {
        ScopedLayoutSize layout (c.layoutW, c.layoutH);
        QmSlider knob;
        knob.clampValueBox = c.clamp;
        knob.setSize (c.knobW, c.knobH);
        EXPECT_EQ (knob.getValueBoxBounds(), c.box) << c.layoutW << "x" << c.layoutH << " knob " << c.knobW << "x" << c.knobH;
        EXPECT_EQ (knob.getValueLabel().getBounds(), c.box);
    }
}

TEST (QmSliderTypedEntry, percentModeShowsAndReadsWholePercentages)
{
    QmSlider knob;
    knob.setRange (0.0, 1.0);
    knob.setValue (0.456);
    knob.setShowPercent (true);
    // The value 0.456 shows as 46, a rounded whole percentage.
    EXPECT_EQ (knob.getValueLabel().getText(), "46");

    struct Case { const char* typed; double value; const char* shown; };
    // Typed percentages are rounded to whole numbers before dividing by 100, so "45.6" becomes
    // 0.46. They are clamped to the range, so "150" and "1e300" give 1. Spaces and a percent sign
    // are accepted. Text that does not start with a finite number sets the value to 0 rather than
    // being rejected, unlike plain entry.
    for (const auto& c : { Case { "45.6", 0.46, "46" }, Case { "150", 1.0, "100" }, Case { "-3", 0.0, "0" },
                           Case { " 12 % ", 0.12, "12" }, Case { "1e300", 1.0, "100" },
                           // text that does not begin with a finite number reads as 0
                           Case { "abc", 0.0, "0" }, Case { "nan", 0.0, "0" }, Case { "inf", 0.0, "0" },
                           Case { "-", 0.0, "0" }, Case { "%", 0.0, "0" } })
    {
        knob.setValue (0.3);
        type (knob, c.typed);
        EXPECT_DOUBLE_EQ (knob.getValue(), c.value) << c.typed;
        EXPECT_EQ (knob.getValueLabel().getText(), c.shown) << c.typed;
    }

    knob.setValue (0.3);
    knob.setShowPercent (false);
    EXPECT_EQ (knob.getValueLabel().getText(), "0.30");
}

TEST (QmSliderTypedEntry, plainEntryTakesOnlyWholeFiniteNumbers)
{
    QmSlider knob;
    knob.setRange (0.0, 10.0);
    struct Case { const char* typed; double value; const char* shown; };
    // Plain entry accepts only an optional sign, digits and at most one decimal point, with
    // surrounding spaces trimmed. Accepted numbers are clamped to 0 to 10, so "12" gives 10 and
    // "-4" gives 0. Exponents, units, lone signs or points, repeated signs or points, and empty
    // text all leave the value at 2.
    for (const auto& c : { Case { "5.5", 5.5, "5.50" }, Case { "  7 ", 7.0, "7" }, Case { "12", 10.0, "10" },
                           Case { "-4", 0.0, "0" }, Case { "2.0", 2.0, "2" },
                           // rejected: the value stays at 2
                           Case { "1e3", 2.0, "2" }, Case { "5 Hz", 2.0, "2" }, Case { "-", 2.0, "2" },
                           Case { ".", 2.0, "2" }, Case { "1-2", 2.0, "2" }, Case { "1.2.3", 2.0, "2" },
                           Case { "", 2.0, "2" } })
    {
        knob.setValue (2.0);
        type (knob, c.typed);
        EXPECT_DOUBLE_EQ (knob.getValue(), c.value) << "'" << c.typed << "'";
        EXPECT_EQ (knob.getValueLabel().getText(), c.shown) << "'" << c.typed << "'";
    }
}

TEST (QmSliderTypedEntry, anInstalledParserIsUsedButNeverWritesANonFiniteValue)
{
    QmSlider knob;
    knob.setRange (0.0, 10.0);
    knob.setValue (2.0);
    // Once a text-to-value function is installed, it is used in place of the built-in parsing.
    // "4000 ms" reads as 4000 through getDoubleValue and is then divided by 1000.
    knob.setTextToValueFunction ([] (juce::String text)
    {
        if (text == "huge") return std::numeric_limits<double>::infinity();
        if (text == "bad") return std::numeric_limits<double>::quiet_NaN();
        return text.getDoubleValue() / 1000.0;
    });

    type (knob, "4000 ms");
    EXPECT_DOUBLE_EQ (knob.getValue(), 4.0);
    for (const char* typed : { "huge", "bad" })
    {
        // Infinite and NaN results from the parser are dropped. The value stays at 4 and the label
        // shows that value again instead of the typed text.
        type (knob, typed);
        EXPECT_DOUBLE_EQ (knob.getValue(), 4.0) << typed;
        EXPECT_EQ (knob.getValueLabel().getText(), "4") << typed;
    }
}

TEST (QmSliderTypedEntry, theFirstClickOnTheValueBoxShowsTheLabelForGood)
{
    // On screen, as a knob a user clicks is: the shown label takes the keyboard focus.
    QmSlider knob;
    knob.setSize (100, 100);
    knob.addToDesktop (0);
    knob.setVisible (true);
    clickAt (knob, { 50.0f, 50.0f });
    EXPECT_FALSE (knob.getValueLabel().isVisible());
    clickAt (knob, { 79.5f, 103.5f }); // right and bottom edges are outside
    EXPECT_FALSE (knob.getValueLabel().isVisible());
    // A 100-pixel knob's box is (20, 79, 60, 25) per the bounds test, so this click lands on its
    // top-left corner. Once shown, the label stays visible even after the later click on the
    // knob's centre.
    clickAt (knob, { 20.0f, 79.0f });
    EXPECT_TRUE (knob.getValueLabel().isVisible());
    clickAt (knob, { 50.0f, 50.0f });
    EXPECT_TRUE (knob.getValueLabel().isVisible());
}

TEST (QmSliderTypedEntry, colourChangesReachTheLabel)
{
    // Each of the slider's text-box colour ids is forwarded to the matching label colour id.
    QmSlider knob;
    knob.setColour (juce::Slider::textBoxTextColourId, lit);
    knob.setColour (juce::Slider::textBoxBackgroundColourId, disc);
    knob.setColour (juce::Slider::textBoxOutlineColourId, unlit);
    EXPECT_EQ (knob.getValueLabel().findColour (juce::Label::textColourId), lit);
    EXPECT_EQ (knob.getValueLabel().findColour (juce::Label::backgroundColourId), disc);
    EXPECT_EQ (knob.getValueLabel().findColour (juce::Label::outlineColourId), unlit);
}

TEST_F (QmSliderPaint, ringLightsDotsUpToTheValue)
{
    struct Case { double value; int firstUnlit; };
    for (const auto& c : { Case { 0.0, 0 }, Case { 0.5, 18 }, Case { 0.75, 27 }, Case { 1.0, 36 } })
    {
        knob.setValue (c.value);
        const auto image = controltest::paint (knob, background);
        // Probe the dots on the upper half of the arc, away from the pointer disc and the value box.
        for (int dot = 6; dot < 30; ++dot)
        {
            // Dots within 2 of value × 35 are skipped because the pointer disc covers them. For
            // example, at 0.5 the disc sits over 17.5, so dots 16 to 19 are not probed.
            if (std::abs (dot - c.value * 35.0) < 2.0)
                continue;
            // firstUnlit is litDotCount (36, value): 0.75 × 36 = 27, so dots below 27 must be lit.
            const auto expected = dot < c.firstUnlit ? lit : unlit;
            EXPECT_LT (controltest::colourDistance (dotPixel (image, dot), expected), 30)
                << "value " << c.value << " dot " << dot;
        }
    }
}

// A value or a modulated value that is not a number (a host can send one) paints as at the
// minimum instead of looping over two billion dots.
TEST_F (QmSliderPaint, aNanValuePaintsAsTheMinimum)
{
    // The picture at the minimum is the reference. With both the value and the modulated value set
    // to NaN, every probed dot must match it.
    knob.setValue (0.0);
    const auto atMinimum = controltest::paint (knob, background);

    knob.showModulatedValue = true;
    knob.modulatedValue = std::numeric_limits<double>::quiet_NaN();
    knob.setValue (std::numeric_limits<double>::quiet_NaN(), juce::dontSendNotification);
    const auto image = controltest::paint (knob, background);
    for (int dot = 6; dot < 30; ++dot)
        EXPECT_EQ (dotPixel (image, dot), dotPixel (atMinimum, dot)) << "dot " << dot;

    const float nan = std::numeric_limits<float>::quiet_NaN();
    juce::Image drawn (juce::Image::ARGB, 100, 100, true);
    juce::Graphics g (drawn);
    // drawKnob is also called directly with a NaN proportion, which must paint the ring unlit
    // rather than fail.
    knob.drawKnob (g, 0, 0, 100, 100, nan, startAngle, startAngle + arc);
    EXPECT_EQ (dotPixel (drawn, 20), unlit);
}

TEST_F (QmSliderPaint, pointerSitsAtTheValueAngle)
{
    knob.setValue (0.5);
    const auto image = controltest::paint (knob, background);
    // Straight up: the triangle points inward over the disc on the ring; the disc shows
    // beside the triangle's narrow inner part.
    EXPECT_LT (controltest::colourDistance (pixelAt (image, 0.0f, 38.0f), pointer), 30);
    // Six pixels to the right of the ring's top point is still on the disc, beside the narrow
    // inner part of the pointer triangle.
    EXPECT_LT (controltest::colourDistance (pixelAt (image, pointAt (0.0f, ringRadius) + juce::Point<float> (6.0f, 0.0f)), disc), 30);
    // At radius 10 the knob's centre area is left unpainted.
    EXPECT_EQ (pixelAt (image, 0.0f, 10.0f), background);
    // At value 0.5, the dot at π / 2 lies past the middle of the arc, so it must be unlit.
    EXPECT_EQ (pixelAt (image, juce::MathConstants<float>::pi * 0.5f, ringRadius), unlit);
}

TEST_F (QmSliderPaint, modulatedPointerShowsTranslucentAndBeyondTheArc)
{
    knob.setValue (0.5);
    const auto plain = controltest::paint (knob, background);
    // The translucent pointer's ring outline reaches 0.85 × 8 = 6.8 pixels beyond the dot ring, so
    // the probe is at radius 42.8.
    const float rimRadius = 0.85f * pointerRadius;

    struct Case { double modulated; float angle; };
    // The value 1.2 is past the maximum, and its angle is expected to carry on past the arc's end
    // instead of stopping there.
    for (const auto& c : { Case { 0.25, startAngle + 0.25f * arc }, Case { 1.2, startAngle + 1.2f * arc } })
    {
        knob.modulatedValue = c.modulated;
        knob.showModulatedValue = true;
        const auto image = controltest::paint (knob, background);
        // The outer point of the pointer's ring outline, clear of the dots and its small triangle.
        const auto rim = pointAt (c.angle, ringRadius + rimRadius);
        EXPECT_EQ (pixelAt (plain, rim), background) << c.modulated;
        // The pointer colour at alpha 0.45 over black.
        EXPECT_LT (controltest::colourDistance (pixelAt (image, rim), juce::Colour (115, 115, 0)), 40) << c.modulated;
    }
}

// The refresh moves the translucent pointer every frame: only where it was and where it goes
// are repainted, and painting just those over the old picture gives the new one exactly.
TEST_F (QmSliderPaint, aMovedModulatedPointerRepaintsOnlyItsOldAndNewPlaces)
{
    knob.setValue (0.5);
    struct Step { bool show; double value; };
    auto picture = controltest::paint (knob, background);
    for (const auto& step : { Step { true, 0.25 }, Step { true, 0.3 }, Step { true, 1.2 }, Step { false, 0.0 } })
    {
        int repainted = 0;
        // repaintedAfter applies the change, repaints only the regions the knob invalidates on top
        // of the old picture, and counts the repainted pixels. The result must match a fresh paint
        // within clipRounding.
        picture = controltest::repaintedAfter (knob, background, picture, [&] { knob.setModulation (step.show, step.value); },
                                               repainted);
        // Repainting at most half the knob's area shows that only the pointer's old and new places
        // are invalidated, not the whole knob.
        EXPECT_LE (repainted, knob.getWidth() * knob.getHeight() / 2) << step.value;
        EXPECT_LE (controltest::largestDifference (picture, controltest::paint (knob, background)), controltest::clipRounding) << step.value;
    }
    // The first step changes the value while the modulation is already hidden (the loop above
    // ended with show false), which must repaint nothing. The second sets the same modulation
    // twice.
    for (const auto& step : { Step { false, 0.7 }, Step { true, 0.4 } })
    {
        int repainted = -1;
        if (step.show)
            knob.setModulation (true, step.value);
        controltest::repaintedAfter (knob, background, picture, [&] { knob.setModulation (step.show, step.value); }, repainted);
        EXPECT_EQ (repainted, 0) << "nothing moved, nothing repainted: " << step.value;
    }
}

TEST (QmSliderGallery, paintsItsStatesAtBothWindowSizes)
{
    controltest::Gallery gallery;
    const auto addKnob = [&gallery] (const juce::String& caption, int size, double value, auto&& setUp)
    {
        QmSlider knob;
        colourLikeTheEditor (knob);
        knob.setRange (0.0, 1.0);
        knob.setValue (value);
        knob.setSize (size, size);
        setUp (knob);
        const auto image = controltest::paint (knob, bgMid);
        gallery.add (caption, image);
        return image;
    };
    const auto nothing = [] (QmSlider&) {};

    for (const auto& [layoutW, layoutH, size] : { std::tuple { 1280, 960, 110 }, std::tuple { 640, 480, 60 } })
    {
        ScopedLayoutSize layout (layoutW, layoutH);
        addKnob (juce::String (layoutW) + " 0", size, 0.0, nothing);
        addKnob ("0.37", size, 0.37, nothing);
        addKnob ("1", size, 1.0, nothing);
        addKnob ("percent", size, 0.456, [] (QmSlider& k) { k.setShowPercent (true); });
        addKnob ("modulated", size, 0.5, [] (QmSlider& k) { k.modulatedValue = 0.8; k.showModulatedValue = true; });
        addKnob ("label shown", size, 0.62, [] (QmSlider& k) { k.getValueLabel().setVisible (true); });
        // resized is called after setting the flag because the label's bounds are set only on
        // layout. In the bounds test the flag is set before setSize, which lays the knob out.
        addKnob ("clamped box", size, 0.62, [] (QmSlider& k) { k.clampValueBox = true; k.resized(); });
        addKnob ("12 big dots", size, 0.5, [] (QmSlider& k) { k.setDotCount (12); k.setDotSize (2.5f); });
        gallery.startRow();
    }
    // write returns the written file, so existsAsFile confirms the gallery image was saved.
    EXPECT_TRUE (gallery.write ("knob.png").existsAsFile());
}
