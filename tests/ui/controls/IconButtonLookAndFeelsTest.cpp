#include <gtest/gtest.h>

#include "ControlPainting.h"
#include "ui/controls/IconButtonLookAndFeels.h"
#include "ui/controls/Palette.h"
#include "ui/controls/QmButtonStyles.h"

using controltest::colourDistance;

namespace
{
const juce::Colour background { 0, 0, 0 };
constexpr float halfPi = juce::MathConstants<float>::halfPi;

// An opaque white bar across the middle of a transparent square.
juce::Image barIcon() { return controltest::barIcon (40, { 0, 15, 40, 10 }); }

// Some fully opaque pixel of an icon, to check its tint.
juce::Colour firstOpaquePixel (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); y += 3)
        for (int x = 0; x < image.getWidth(); x += 3)
            if (const auto c = image.getPixelAt (x, y); c.getAlpha() == 255)
                return c;
    return {};
}

// The look-and-feel outlives the button: declared first, destroyed last.
template <typename LookAndFeel>
struct StyledButton
{
    explicit StyledButton (bool toggles, int width = 100, int height = 100)
    {
        if (toggles)
            QmButton::applyIconToggleStyle (button, lookAndFeel);
        else
            QmButton::applyIconButtonStyle (button, lookAndFeel);
        button.setSize (width, height);
    }

    juce::Image paint (bool on)
    {
        button.setToggleState (on, juce::dontSendNotification);
        return controltest::paint (button, background);
    }

    LookAndFeel lookAndFeel;
    juce::TextButton button { "text" };
};
} // namespace

TEST (FreezeButtonLook, tintsTheEmbeddedIconForBothStates)
{
    QmButton::FreezeButtonLookAndFeel look;
    ASSERT_TRUE (look.offIcon.isValid() && look.onIcon.isValid());
    EXPECT_EQ (look.offIcon.getWidth(), 756);
    EXPECT_EQ (firstOpaquePixel (look.offIcon), textBright);
    EXPECT_EQ (firstOpaquePixel (look.onIcon), accentBright);

    struct Case { float phase, opacity; };
    for (const auto& c : { Case { -halfPi, 0.4f }, Case { 0.0f, 0.7f }, Case { halfPi, 1.0f } })
        EXPECT_NEAR (QmButton::FreezeButtonLookAndFeel::pulseOpacity (c.phase), c.opacity, 1.0e-6f) << c.phase;
}

TEST (FreezeButtonLook, frozenIconTurnsWithTheRotationAndPulses)
{
    StyledButton<QmButton::FreezeButtonLookAndFeel> freeze (true);
    freeze.lookAndFeel.onIcon = barIcon();
    freeze.lookAndFeel.offIcon = barIcon().rescaled (20, 20);
    freeze.lookAndFeel.rotation = 1.0f;

    // The bar's axis through the centre at 1 radian, and the spot it left.
    const juce::Point<int> onTurnedBar { 50 + juce::roundToInt (35.0f * std::cos (1.0f)), 50 + juce::roundToInt (35.0f * std::sin (1.0f)) };
    const juce::Point<int> onLevelBar { 90, 50 };

    freeze.lookAndFeel.pulsePhase = halfPi;
    const auto bright = freeze.paint (true);
    EXPECT_EQ (bright.getPixelAt (onTurnedBar.x, onTurnedBar.y), juce::Colours::white);
    EXPECT_EQ (bright.getPixelAt (onLevelBar.x, onLevelBar.y), background);

    freeze.lookAndFeel.pulsePhase = -halfPi;
    EXPECT_LE (colourDistance (freeze.paint (true).getPixelAt (onTurnedBar.x, onTurnedBar.y), juce::Colour (102, 102, 102)), 6);

    // Off: the other icon, turned as well, at full opacity whatever the pulse.
    EXPECT_EQ (freeze.paint (false).getPixelAt (onTurnedBar.x, onTurnedBar.y), juce::Colours::white);

    // No icon, no text: nothing at all.
    freeze.lookAndFeel.onIcon = {};
    const auto empty = freeze.paint (true);
    for (int y = 0; y < 100; y += 4)
        for (int x = 0; x < 100; x += 4)
            ASSERT_EQ (empty.getPixelAt (x, y), background) << x << ", " << y;
}

TEST (FreezeButtonLook, iconKeepsItsAspectRatioInWideButtons)
{
    StyledButton<QmButton::FreezeButtonLookAndFeel> freeze (true, 200, 100);
    freeze.lookAndFeel.offIcon = barIcon();
    const auto image = freeze.paint (false);
    // Fitted into the middle 100 x 100: the bar spans x 50..150 only.
    EXPECT_EQ (image.getPixelAt (60, 50), juce::Colours::white);
    EXPECT_EQ (image.getPixelAt (40, 50), background);
    EXPECT_EQ (image.getPixelAt (160, 50), background);
}

TEST (PhaseButtonLook, pillPulsesWhileOnAndShowsTheIconWithoutText)
{
    StyledButton<QmButton::PhaseButtonLookAndFeel> phase (false, 60, 30);
    EXPECT_EQ (firstOpaquePixel (phase.lookAndFeel.icon), textBright);
    EXPECT_TRUE (phase.button.getButtonText().isEmpty());

    EXPECT_EQ (phase.paint (false).getPixelAt (8, 15), bgRaised);
    phase.lookAndFeel.pulsePhase = halfPi;
    EXPECT_EQ (phase.paint (true).getPixelAt (8, 15), accentBright);
    phase.lookAndFeel.pulsePhase = -halfPi;
    EXPECT_LE (colourDistance (phase.paint (true).getPixelAt (8, 15), background.interpolatedWith (accentBright, 0.3f)), 6);

    // The icon keeps its shape in the middle 72 % of the pill's middle square, so the pencil's
    // ends reach the frame and no further.
    const auto withIcon = phase.paint (false);
    const auto savedIcon = phase.lookAndFeel.icon;
    phase.lookAndFeel.icon = {};
    const auto withoutIcon = phase.paint (false);
    int differing = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            if (withIcon.getPixelAt (x, y) != withoutIcon.getPixelAt (x, y))
            {
                ++differing;
                EXPECT_TRUE (x >= 19 && x < 41 && y >= 4 && y < 26) << x << ", " << y;
            }
    EXPECT_GT (differing, 20);
    phase.lookAndFeel.icon = savedIcon;

    struct Case { float phase, alpha; };
    for (const auto& c : { Case { -halfPi, 0.3f }, Case { halfPi, 1.0f } })
        EXPECT_NEAR (QmButton::PhaseButtonLookAndFeel::pulseAlpha (c.phase), c.alpha, 1.0e-6f);
}
