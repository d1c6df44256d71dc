/*
 * Checks the editor's bordered sliders, bordered buttons, button styles and image tinting by
 * painting each control over a plain background and reading pixels at chosen points. StyledSlider
 * styles a slider as the editor does and detaches its look-and-feel on destruction, and barIcon
 * supplies an icon with both opaque and transparent parts. The slider tests set the level, phase
 * and threshold fields and then check where the marker lands and what colour it takes. The button
 * tests set toggle, press and hover states and check that only the states a style shows change the
 * picture. The gallery test paints every control in its states at both layout sizes into one PNG
 * for viewing.
 */
#include <gtest/gtest.h>

#include "ControlPainting.h"
#include "support/Contrast.h"
#include "ui/controls/BorderedButtons.h"
#include "ui/controls/BorderedSliders.h"
#include "ui/controls/ButtonPainting.h"
#include "ui/controls/IconButtonLookAndFeels.h"
#include "ui/controls/ImageTint.h"
#include "ui/controls/Palette.h"
#include "ui/controls/QmButtonLookAndFeels.h"
#include "ui/controls/QmButtonStyles.h"
#include "ui/controls/VUMeterLookAndFeel.h"

#include <functional>
#include <vector>

using controltest::ScopedLayoutSize;
using controltest::colourDistance;

namespace
{
// Pure black, which none of the palette colours checked here are, so a probe that reads it knows
// nothing was painted at that point.
const juce::Colour background { 0, 0, 0 };
// The default fill that StyledSlider passes to applyBarSliderStyle.
const juce::Colour barColour { 0, 200, 0 };

// Styled as the editor styles its bar sliders.
template <typename SliderType>
struct StyledSlider
{
    // The range is set before the value, so a value such as 1.0 is taken on the 0..1 range and not
    // on the slider's earlier one. With the default 0.0 the bar starts at the bottom of its range.
    StyledSlider (int width = 200, int height = 20, double value = 0.0, juce::Colour colour = barColour)
    {
        applyBarSliderStyle (slider, colour);
        slider.setLookAndFeel (&vuMeterLookAndFeel());
        slider.setRange (0.0, 1.0);
        slider.setValue (value);
        slider.setSize (width, height);
    }
    // Detaches the shared look-and-feel before the slider member is destroyed, so the slider does
    // not leave the shared object holding a reference to it.
    ~StyledSlider() { slider.setLookAndFeel (nullptr); }
    SliderType slider;
};

// A synthetic icon: an opaque bar across the middle of a transparent square.
juce::Image barIcon (int size = 40)
{
    // The image is cleared to transparent, so only the bar is opaque. At the default size of 40
    // the bar fills rows 15 to 24 (40 * 3 / 8 = 15, and its height is 40 / 4 = 10).
    juce::Image image (juce::Image::ARGB, size, size, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::red);
    g.fillRect (0, size * 3 / 8, size, size / 4);
    return image;
}

using Button = juce::TextButton;
} // namespace

// The five pixels cover transparent, opaque and half- and quarter-transparent colours. Every pixel
// must keep its alpha and, where it is visible at all, take the tint's colour.
TEST (ImageTint, keepsEachPixelsAlphaAndTakesTheTintColour)
{
    juce::Image image (juce::Image::ARGB, 5, 1, true);
    const juce::Colour pixels[] = { juce::Colours::transparentBlack, juce::Colour (255, 0, 0), juce::Colour (10, 200, 30),
                                    juce::Colour ((juce::uint8) 0, 0, 255, (juce::uint8) 128),
                                    juce::Colour ((juce::uint8) 255, 255, 255, (juce::uint8) 64) };
    for (int x = 0; x < 5; ++x)
        image.setPixelAt (x, 0, pixels[x]);

    const auto tinted = tintImage (image, accentBright);
    for (int x = 0; x < 5; ++x)
    {
        const auto in = image.getPixelAt (x, 0), out = tinted.getPixelAt (x, 0);
        EXPECT_EQ (out.getAlpha(), in.getAlpha()) << x;
        if (in.getAlpha() > 0)
        {
            // The distance allows for the premultiplied storage, which rounds the colour of pixels
            // with little alpha.
            EXPECT_LE (colourDistance (out, accentBright), 6) << x; // premultiplied storage rounds faint pixels
        }
    }
    EXPECT_EQ (image.getPixelAt (1, 0), juce::Colour (255, 0, 0)); // the original is untouched

    // An RGB image has no alpha, so every pixel becomes the tint at full opacity, including the
    // untouched black one at x = 1.
    juce::Image opaque (juce::Image::RGB, 2, 1, true);
    opaque.setPixelAt (0, 0, juce::Colours::red);
    const auto tintedOpaque = tintImage (opaque, accentBright);
    for (int x = 0; x < 2; ++x)
        EXPECT_EQ (tintedOpaque.getPixelAt (x, 0), accentBright.withAlpha (1.0f)) << x;
    EXPECT_EQ (opaque.getPixelAt (0, 0), juce::Colours::red);
    // An invalid image gives back an invalid image and not a tinted one.
    EXPECT_FALSE (tintImage ({}, accentBright).isValid());
}

// The pixel-data pointers are compared, so equality means the very same filed image is returned
// and not a fresh copy with equal pixels.
TEST (ImageTint, givesTheCopyFiledForThatImageAndTintUntilForgotten)
{
    const auto icon = barIcon();
    const auto twin = icon.createCopy();
    const auto filed = makeTintedCopy (icon, accentBright);
    fileTintedCopy (icon, accentBright, filed);

    EXPECT_EQ (tintImage (icon, accentBright).getPixelData(), filed.getPixelData());
    EXPECT_NE (tintImage (icon, textBright).getPixelData(), filed.getPixelData()) << "another tint";
    // The twin has the same pixels but is a different image, so the filed copies are looked up by
    // image identity and not by content.
    EXPECT_NE (tintImage (twin, accentBright).getPixelData(), filed.getPixelData()) << "another image, same pixels";
    forgetTintedCopies();
    // Once the copies are forgotten, the same image and tint give a new copy.
    EXPECT_NE (tintImage (icon, accentBright).getPixelData(), filed.getPixelData());
}

// The level maps linearly from -40 dB (position 0) to 0 dB (position 1) and is clamped beyond
// these. For example, -20 dB gives 0.5, and both -60 and +3 dB are clamped.
TEST (BorderedSliders, gateMarkerFollowsTheLevelAndLightsUnderTheThreshold)
{
    struct Case { float db, position; };
    for (const auto& c : { Case { -60.0f, 0.0f }, Case { -40.0f, 0.0f }, Case { -20.0f, 0.5f }, Case { 0.0f, 1.0f },
                           Case { 3.0f, 1.0f } })
        EXPECT_FLOAT_EQ (GateSlider::levelPosition (c.db), c.position) << c.db;

    StyledSlider<GateSlider> gate;
    gate.slider.threshold = 0.5f;
    struct Probe { float db; int x; juce::Colour colour; };
    // With the threshold at 0.5, levels whose position lies below it (-60 and -30 dB) paint
    // textBright. From -20 dB (exactly 0.5) upward they paint accentDark. Each x is the column in
    // the 200-pixel bar where that level's marker lands.
    for (const auto& p : { Probe { -60.0f, 2, textBright }, Probe { -30.0f, 50, textBright }, Probe { -20.0f, 100, accentDark },
                           Probe { -10.0f, 146, accentDark }, Probe { 3.0f, 197, accentDark } })
    {
        gate.slider.level = p.db;
        EXPECT_EQ (gate.slider.markerColour(), p.colour) << p.db;
        EXPECT_EQ (controltest::paint (gate.slider, background).getPixelAt (p.x, 10), p.colour) << p.db;
    }

    // With the level hidden, the column where the -20 dB marker was shows only the unlit bar's
    // bgRaised.
    gate.slider.showLevel = false;
    EXPECT_EQ (controltest::paint (gate.slider, background).getPixelAt (100, 10), bgRaised);
}

// The cases fit a sine swing around the centre: phase 0 and 0.5 give the middle, 0.25 the right
// end and 0.75 the left end. 1.25 lands as 0.25 does, so whole cycles wrap.
TEST (BorderedSliders, speedMarkerSwingsOncePerPhaseCycle)
{
    struct Case { float phase, position; };
    for (const auto& c : { Case { 0.0f, 0.5f }, Case { 0.25f, 1.0f }, Case { 0.5f, 0.5f }, Case { 0.75f, 0.0f }, Case { 1.25f, 1.0f } })
        EXPECT_NEAR (SpeedSlider::swingPosition (c.phase), c.position, 1.0e-6f) << c.phase;

    StyledSlider<SpeedSlider> speed;
    struct Probe { float phase; int x; };
    // Phase 0.25 puts the marker at the right edge (x = 197), 0.75 at the left (x = 2) and 0 at
    // the centre (x = 100).
    for (const auto& p : { Probe { 0.25f, 197 }, Probe { 0.75f, 2 }, Probe { 0.0f, 100 } })
    {
        speed.slider.phase = p.phase;
        EXPECT_EQ (controltest::paint (speed.slider, background).getPixelAt (p.x, 10), accentBright) << p.phase;
    }
    speed.slider.showMarker = false;
    EXPECT_EQ (controltest::paint (speed.slider, background).getPixelAt (100, 10), bgRaised);
}

// The refresh moves both markers every frame: only their old and new places are repainted,
// and those alone bring the picture up to date; a hidden marker moves without a repaint.
TEST (BorderedSliders, movingAMarkerRepaintsOnlyWhereItWasAndGoes)
{
    StyledSlider<GateSlider> gate;
    StyledSlider<SpeedSlider> speed;
    gate.slider.threshold = 0.5f;
    // Pairs each slider with a way to move its marker and to hide it, so both marker kinds run
    // through the same checks.
    struct Move { juce::Slider& slider; std::function<void (float)> move; std::function<void (bool)> show; };
    // The level goes from -40 to 0 dB as v goes from 0 to 1, which is exactly levelPosition's
    // span, so the marker's position is v.
    for (const auto& m : { Move { gate.slider, [&] (float v) { gate.slider.setLevel (-40.0f + 40.0f * v); },
                                  [&] (bool on) { gate.slider.showLevel = on; } },
                           Move { speed.slider, [&] (float v) { speed.slider.setPhase (v); },
                                  [&] (bool on) { speed.slider.showMarker = on; } } })
    {
        auto picture = controltest::paint (m.slider, background);
        for (const float v : { 0.1f, 0.15f, 0.8f })
        {
            int repainted = 0;
            picture = controltest::repaintedAfter (m.slider, background, picture, [&] { m.move (v); }, repainted);
            // The area repainted for one move must be at most a quarter of the slider's area, so a
            // move cannot repaint the whole bar.
            EXPECT_LE (repainted, m.slider.getWidth() * m.slider.getHeight() / 4) << v;
            // Patching only the repainted areas onto the old picture must match a full fresh
            // paint, apart from rounding at the clip edges.
            EXPECT_LE (controltest::largestDifference (picture, controltest::paint (m.slider, background)), controltest::clipRounding) << v;
        }
        m.show (false);
        // Starts at -1, so the check below only passes if repaintedAfter really reports zero
        // repainted pixels.
        int repainted = -1;
        controltest::repaintedAfter (m.slider, background, picture, [&] { m.move (0.5f); }, repainted);
        EXPECT_EQ (repainted, 0);
    }
}

TEST (BorderedSliders, slewBarHasTheThinnerFrame)
{
    // Frames of vw (0.5) = 6.4 and vw (0.3) = 3.84 pixels at the default window.
    StyledSlider<DelayWidthSlider> width;
    StyledSlider<SlewSlider> slew;
    // At x = 5 the delay-width bar is still inside its 6.4-pixel frame (bgMid). The slew bar is
    // already past its 3.84-pixel frame there (bgRaised), but at x = 2 it is still in its frame.
    EXPECT_EQ (controltest::paint (width.slider, background).getPixelAt (5, 10), bgMid);
    EXPECT_EQ (controltest::paint (slew.slider, background).getPixelAt (5, 10), bgRaised);
    EXPECT_EQ (controltest::paint (slew.slider, background).getPixelAt (2, 10), bgMid);
}

// Over a bar lit to its end, the ground just beside the caption's first and last glyph keeps the
// bright text legible.
TEST (BorderedSliders, captionsStayLegibleOverALitBar)
{
    // Glyph columns are those with any pixel within 40 of textBright in the five rows around the
    // middle. The columns two pixels beyond the first and the last of these must contrast enough
    // with textBright.
    const auto check = [] (juce::Slider& slider, const char* name)
    {
        const auto picture = controltest::paint (slider, background);
        const int top = picture.getHeight() / 2 - 2, bottom = picture.getHeight() / 2 + 2;
        std::vector<int> glyphColumns;
        for (int x = 0; x < picture.getWidth(); ++x)
            for (int y = top; y <= bottom; ++y)
                if (colourDistance (picture.getPixelAt (x, y), textBright) < 40)
                    glyphColumns.push_back (x);
        // If no glyph were found, the front() and back() calls below would have no element to
        // read, so the check stops here.
        ASSERT_FALSE (glyphColumns.empty()) << name;
        for (const int x : { glyphColumns.front() - 2, glyphColumns.back() + 2 })
            for (int y = top; y <= bottom; ++y)
                EXPECT_GE (contrasttest::contrast (textBright, picture.getPixelAt (x, y)), contrasttest::legibleContrast)
                    << name << " at " << x << "," << y;
    };
    // A value of 1.0 in accentBright lights the bar to its end, so the caption sits entirely over
    // the lit fill.
    StyledSlider<DelayWidthSlider> width (200, 24, 1.0, accentBright);
    StyledSlider<SlewSlider> slew (200, 24, 1.0, accentBright);
    check (width.slider, "DWIDTH");
    check (slew.slider, "SLEW");
}

TEST (BorderedButtons, showTheirFillFrameAndIconButNeverTheirState)
{
    BorderedTextButton text ("LOAD");
    text.setColour (juce::TextButton::buttonColourId, bgRaised);
    text.setColour (juce::TextButton::textColourOffId, textBright);
    text.setSize (120, 40);
    const auto plain = controltest::paint (text, background);
    // (1, 1) lies in the frame and (5, 5) in the fill.
    EXPECT_EQ (plain.getPixelAt (1, 1), borderedButtonFrame);
    EXPECT_EQ (plain.getPixelAt (5, 5), bgRaised);
    // The button is both toggled on and held down, yet row 20, sampled every 7 pixels, must paint
    // as it did when plain.
    text.setToggleState (true, juce::dontSendNotification);
    text.setState (juce::Button::buttonDown);
    const auto pressed = controltest::paint (text, background);
    for (int x = 0; x < 120; x += 7)
        EXPECT_EQ (pressed.getPixelAt (x, 20), plain.getPixelAt (x, 20)) << x;

    BorderedImageButton image;
    image.setColour (juce::TextButton::buttonColourId, bgRaised);
    image.setSize (40, 40);
    const auto withoutIcon = controltest::paint (image, background);
    EXPECT_EQ (withoutIcon.getPixelAt (20, 20), bgRaised);
    EXPECT_EQ (withoutIcon.getPixelAt (1, 1), borderedButtonFrame);

    // The bar icon stretched over the middle half: textBright at 0.7 over the fill.
    image.setIcon (barIcon());
    const auto withIcon = controltest::paint (image, background);
    // On the 40-pixel button the middle half runs from 10 to 30. The icon's rows 15 to 24 stretch
    // onto about 17.5 to 22.5, so (20, 20) is covered and (20, 12) falls on the icon's transparent
    // rows.
    EXPECT_LE (colourDistance (withIcon.getPixelAt (20, 20), bgRaised.interpolatedWith (textBright, 0.7f)), 6);
    EXPECT_EQ (withIcon.getPixelAt (5, 20), bgRaised);  // outside the middle half
    EXPECT_EQ (withIcon.getPixelAt (20, 12), bgRaised); // the icon's transparent part
}

TEST (ButtonLookAndFeels, compactCircleIsSixtyPercentOfTheShorterSide)
{
    struct Case { int w, h; juce::Rectangle<float> circle; };
    // For 40 x 40, 60% of the side is 24, centred at offset (40 - 24) / 2 = 8.
    for (const auto& c : { Case { 40, 40, { 8, 8, 24, 24 } }, Case { 60, 40, { 18, 18, 24, 4 } },
                           Case { 40, 100, { 8, 8, 24, 84 } } })
        EXPECT_EQ (QmButton::CompactRoundedLookAndFeel::circleBounds ({ 0, 0, (float) c.w, (float) c.h }), c.circle) << c.w << "x" << c.h;
    // A 100 x 40 area gives empty bounds, so such a compact button draws no circle.
    EXPECT_TRUE (QmButton::CompactRoundedLookAndFeel::circleBounds ({ 0, 0, 100, 40 }).isEmpty());

    Button square, wide;
    for (auto* b : { &square, &wide })
        QmButton::applyCompactToggleStyle (*b, bgRaised, accentBright, textBright);
    square.setSize (40, 40);
    wide.setSize (100, 40);

    const auto circle = controltest::paint (square, background);
    // The circle spans 8 to 32 around its centre (20, 20). (12, 20) is inside it and (4, 20) is
    // outside it. (9, 9) is inside the bounding square but about 15.6 from the centre, which is
    // beyond the radius of 12.
    EXPECT_EQ (circle.getPixelAt (12, 20), bgRaised);
    EXPECT_EQ (circle.getPixelAt (4, 20), background);
    EXPECT_EQ (circle.getPixelAt (9, 9), background);

    // Since its circle bounds are empty, the too-wide button leaves the background untouched,
    // checked every third pixel.
    const auto nothing = controltest::paint (wide, background);
    for (int y = 0; y < 40; y += 3)
        for (int x = 0; x < 100; x += 3)
            ASSERT_EQ (nothing.getPixelAt (x, y), background) << x << ", " << y;
}

TEST (ButtonLookAndFeels, toggleStylesFillWithTheStateColourAndIgnoreHover)
{
    using Style = void (*) (juce::Button&, juce::Colour, juce::Colour, juce::Colour);
    struct Case { const char* name; Style style; juce::Point<int> probe; };
    for (const auto& c : { Case { "bordered", QmButton::applyBorderedToggleStyle, { 6, 6 } },
                           Case { "rounded", QmButton::applyRoundedToggleStyle, { 20, 10 } },
                           Case { "compact", QmButton::applyCompactToggleStyle, { 14, 20 } } })
    {
        Button button;
        c.style (button, bgRaised, accentBright, textBright);
        // The compact style needs a square button for its circle to exist, so it alone gets a
        // width of 40.
        button.setSize (c.name == std::string ("compact") ? 40 : 80, 40);
        EXPECT_EQ (controltest::paint (button, background).getPixelAt (c.probe.x, c.probe.y), bgRaised) << c.name;

        button.setToggleState (true, juce::dontSendNotification);
        const auto on = controltest::paint (button, background);
        EXPECT_EQ (on.getPixelAt (c.probe.x, c.probe.y), accentBright) << c.name;

        // Hover on a toggled-on button must keep the on colour, not switch to a hover fill.
        button.setState (juce::Button::buttonOver);
        EXPECT_EQ (controltest::paint (button, background).getPixelAt (c.probe.x, c.probe.y), accentBright) << c.name;
    }
}

TEST (ButtonStyles, eachStyleSharesItsOwnLookAndFeelAndSetsWhetherClicksToggle)
{
    using Style = void (*) (juce::Button&, juce::Colour, juce::Colour, juce::Colour);
    struct Case { Style style; bool toggles; };
    const Case cases[] = { { QmButton::applyBorderedStyle, false }, { QmButton::applyBorderedToggleStyle, true },
                           { QmButton::applyRoundedToggleStyle, true }, { QmButton::applyCompactToggleStyle, true } };

    std::vector<juce::LookAndFeel*> shared;
    for (const auto& c : cases)
    {
        Button first ("A"), second ("B");
        c.style (first, bgMid, accentBright, textBright);
        // A second button with other colours must still get the same look-and-feel object, so
        // colours are stored per button and not in the shared look.
        c.style (second, bgDark, accentDark, textDim);
        EXPECT_EQ (&first.getLookAndFeel(), &second.getLookAndFeel());
        EXPECT_EQ (first.getClickingTogglesState(), c.toggles);
        EXPECT_EQ (first.findColour (juce::TextButton::buttonColourId), bgMid);
        // Only the pointer is kept. After the loop the pointers are compared and never followed.
        shared.push_back (&first.getLookAndFeel());
    }
    std::sort (shared.begin(), shared.end());
    // After sorting, std::unique returns end() only if no two styles gave the same pointer.
    EXPECT_EQ (std::unique (shared.begin(), shared.end()), shared.end()) << "every style has an instance of its own";

    Button plain;
    // In the plain style the third colour is the off text and the fourth the on text.
    QmButton::applyBorderedStyle (plain, bgMid, textDim, textBright);
    EXPECT_EQ (plain.findColour (juce::TextButton::textColourOffId), textDim);
    EXPECT_EQ (plain.findColour (juce::TextButton::textColourOnId), textBright);
    EXPECT_TRUE (plain.isConnectedOnLeft() && plain.isConnectedOnRight());

    Button toggle;
    // In the toggle style the third colour is the on fill, and the fourth colour serves as both
    // text colours.
    QmButton::applyBorderedToggleStyle (toggle, bgMid, accentBright, textDim);
    EXPECT_EQ (toggle.findColour (juce::TextButton::buttonOnColourId), accentBright);
    EXPECT_EQ (toggle.findColour (juce::TextButton::textColourOffId), textDim);
    EXPECT_EQ (toggle.findColour (juce::TextButton::textColourOnId), textDim);

    // Declared before the buttons, so it is destroyed after them while they still point to it.
    juce::LookAndFeel_V4 own;
    Button iconToggle ("text"), iconButton ("text");
    QmButton::applyIconToggleStyle (iconToggle, own);
    QmButton::applyIconButtonStyle (iconButton, own);
    for (auto* b : { &iconToggle, &iconButton })
    {
        EXPECT_EQ (&b->getLookAndFeel(), &own);
        EXPECT_TRUE (b->getButtonText().isEmpty());
    }
    EXPECT_TRUE (iconToggle.getClickingTogglesState());
    EXPECT_FALSE (iconButton.getClickingTogglesState());
}

TEST (BorderedControlsGallery, paintsEveryControlInItsStatesAtBothWindowSizes)
{
    controltest::Gallery gallery;
    for (const auto& [layoutW, layoutH, scale] : { std::tuple { 1280, 960, 1.0f }, std::tuple { 640, 480, 0.5f } })
    {
        ScopedLayoutSize layout (layoutW, layoutH);
        // At the half-size layout the lengths halve with rounding, for example 200 to 100 and 36
        // to 18.
        const auto scaled = [scale = scale] (int length) { return juce::roundToInt ((float) length * scale); };
        // Prefixes the layout width to the first caption of each size, so the two halves of the
        // image can be told apart.
        const auto tag = [&] (const char* caption) { return juce::String (layoutW) + " " + caption; };

        {
            StyledSlider<GateSlider> open (scaled (200), scaled (24), 0.5, accentDark);
            open.slider.threshold = 0.5f;
            open.slider.level = -30.0f;
            gallery.add (tag ("gate under threshold"), controltest::paint (open.slider, bgDark));
            open.slider.level = -8.0f;
            gallery.add ("gate over threshold", controltest::paint (open.slider, bgDark));
            StyledSlider<SpeedSlider> speed (scaled (200), scaled (24), 0.3, accentDark);
            speed.slider.phase = 0.1f;
            gallery.add ("speed", controltest::paint (speed.slider, bgDark));
            StyledSlider<DelayWidthSlider> width (scaled (200), scaled (24), 0.7, accentDark);
            gallery.add ("delay width", controltest::paint (width.slider, bgDark));
            StyledSlider<SlewSlider> slew (scaled (200), scaled (24), 0.2, accentDark);
            gallery.add ("slew", controltest::paint (slew.slider, bgDark));
        }
        gallery.startRow();

        using Style = void (*) (juce::Button&, juce::Colour, juce::Colour, juce::Colour);
        struct Look { const char* name; Style style; int width; const char* text; };
        for (const auto& look : { Look { "bordered", QmButton::applyBorderedStyle, 90, "ROUTE" },
                                  Look { "bordered toggle", QmButton::applyBorderedToggleStyle, 90, "SYNC" },
                                  Look { "rounded", QmButton::applyRoundedToggleStyle, 90, "LINK" },
                                  Look { "compact", QmButton::applyCompactToggleStyle, 36, "M" } })
        {
            // The plain bordered style never toggles: its third state is a press.
            const bool toggles = look.style != QmButton::applyBorderedStyle;
            struct State { const char* name; bool on; juce::Button::ButtonState state; };
            // The middle state shows a toggling style switched on, and the plain style pressed
            // down.
            for (const auto& state : { State { "off", false, juce::Button::buttonNormal },
                                       toggles ? State { "on", true, juce::Button::buttonNormal } : State { "down", false, juce::Button::buttonDown },
                                       State { "hover", false, juce::Button::buttonOver } })
            {
                Button button (look.text);
                look.style (button, bgRaised, accentBright, textBright);
                button.setSize (scaled (look.width), scaled (36));
                button.setToggleState (state.on, juce::dontSendNotification);
                button.setState (state.state);
                gallery.add (juce::String (look.name) + " " + state.name, controltest::paint (button, bgDark));
            }
        }
        gallery.startRow();

        BorderedTextButton text ("LOAD");
        text.setColour (juce::TextButton::buttonColourId, bgRaised);
        text.setColour (juce::TextButton::textColourOffId, textBright);
        text.setSize (scaled (90), scaled (36));
        gallery.add ("bordered text", controltest::paint (text, bgDark));
        BorderedImageButton image;
        image.setColour (juce::TextButton::buttonColourId, bgRaised);
        image.setSize (scaled (40), scaled (40));
        gallery.add ("icon, none", controltest::paint (image, bgDark));
        image.setIcon (barIcon());
        gallery.add ("icon", controltest::paint (image, bgDark));
        Button wide ("W");
        QmButton::applyCompactToggleStyle (wide, bgRaised, accentBright, textBright);
        wide.setSize (scaled (100), scaled (40));
        gallery.add ("compact, too wide", controltest::paint (wide, bgDark));
        gallery.startRow();

        // The editor's own icon looks, declared before their buttons so they outlive them.
        QmButton::FreezeButtonLookAndFeel freezeLook;
        QmButton::PhaseButtonLookAndFeel phaseLook;
        juce::TextButton freeze, phase, phaseText ("LFO");
        QmButton::applyIconToggleStyle (freeze, freezeLook);
        QmButton::applyIconButtonStyle (phase, phaseLook);
        phaseText.setLookAndFeel (&phaseLook);
        freeze.setSize (scaled (48), scaled (48));
        phase.setSize (scaled (60), scaled (30));
        phaseText.setSize (scaled (60), scaled (30));
        struct Frame { const char* name; bool on; float rotation, pulse; };
        // The rotation and pulse fields live on the look-and-feels, not on the buttons, so each
        // frame sets them before painting all three buttons.
        for (const auto& f : { Frame { "off", false, 0.0f, 0.0f }, Frame { "on, turned 1", true, 1.0f, 1.5708f },
                               Frame { "on, pulse low", true, 1.0f, -1.5708f } })
        {
            freezeLook.rotation = f.rotation;
            // phaseLook draws both the icon-only phase button and the one with the "LFO" text, so
            // one pulse value drives both.
            freezeLook.pulsePhase = phaseLook.pulsePhase = f.pulse;
            for (auto* b : { &freeze, &phase, &phaseText })
                b->setToggleState (f.on, juce::dontSendNotification);
            gallery.add (juce::String ("freeze ") + f.name, controltest::paint (freeze, bgDark));
            gallery.add (juce::String ("phase ") + f.name, controltest::paint (phase, bgDark));
            gallery.add (juce::String ("phase text ") + f.name, controltest::paint (phaseText, bgDark));
        }
        gallery.startRow();
    }
    // The image holds every row added above. The test only requires that the PNG file exists.
    EXPECT_TRUE (gallery.write ("bordered-controls.png").existsAsFile());
}
