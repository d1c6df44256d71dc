#include <gtest/gtest.h>

#include "ControlPainting.h"
#include "ui/controls/TurnedIcon.h"

#include <limits>

namespace
{
constexpr float degree = juce::MathConstants<float>::twoPi / 360.0f;

// A bar off centre, so that a picture turned by the wrong angle or about the wrong point shows.
juce::Image barIcon() { return controltest::barIcon (30, { 15, 10, 15, 6 }); }

// What JUCE draws turning the icon itself.
juce::Image turnedDirectly (const juce::Image& icon, juce::Rectangle<float> fitted, juce::Rectangle<int> area, float angle)
{
    juce::Image out (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g (out);
    g.drawImageTransformed (icon, juce::AffineTransform::scale (fitted.getWidth() / (float) icon.getWidth(),
                                                                fitted.getHeight() / (float) icon.getHeight())
                                      .translated (fitted.getX(), fitted.getY())
                                      .rotated (angle, fitted.getCentreX(), fitted.getCentreY()));
    return out;
}
} // namespace

TEST (TurnedIcon, anAngleShowsTheNearestWholeDegreeWithinOneSymmetryStep)
{
    struct Case { float angle; int symmetry, step; };
    for (const auto& c : { Case { 0.0f, 6, 0 }, Case { 1.4f * degree, 6, 1 }, Case { 1.6f * degree, 6, 2 },
                           Case { 59.6f * degree, 6, 0 }, Case { 61.0f * degree, 6, 1 }, Case { -1.0f * degree, 6, 59 },
                           Case { 725.0f * degree, 6, 5 }, Case { 200.0f * degree, 1, 200 },
                           Case { std::numeric_limits<float>::quiet_NaN(), 6, 0 } })
        EXPECT_EQ (TurnedIcon::stepFor (c.angle, c.symmetry), c.step) << c.angle / degree << " degrees";
}

// Each picture is JUCE's own turn at its whole degree; a new icon, place or size never shows a
// picture made for the old one.
TEST (TurnedIcon, picturesAreTheTurnedIconAndFollowItsIconPlaceAndSize)
{
    TurnedIcon turned;
    const auto icon = barIcon();
    struct Case { juce::Image icon; juce::Rectangle<float> fitted; juce::Rectangle<int> area; float angle; };
    const Case cases[] = {
        { icon, { 5.0f, 5.0f, 30.0f, 30.0f }, { 0, 0, 40, 40 }, 20.0f * degree },
        { icon, { 5.0f, 5.0f, 30.0f, 30.0f }, { 0, 0, 40, 40 }, 20.3f * degree },
        { icon, { 5.0f, 5.0f, 30.0f, 30.0f }, { 0, 0, 40, 40 }, 45.0f * degree },
        { icon, { 10.0f, 2.0f, 20.0f, 20.0f }, { 0, 0, 40, 40 }, 45.0f * degree },
        { icon, { 10.0f, 2.0f, 20.0f, 20.0f }, { 0, 0, 50, 30 }, 45.0f * degree },
        { icon.rescaled (20, 20), { 10.0f, 2.0f, 20.0f, 20.0f }, { 0, 0, 50, 30 }, 45.0f * degree },
    };
    for (const auto& c : cases)
    {
        const auto wholeDegrees = (float) TurnedIcon::stepFor (c.angle, 6) * degree;
        EXPECT_EQ (controltest::largestDifference (turned.at (c.icon, c.fitted, c.area, c.angle, 6),
                                                   turnedDirectly (c.icon, c.fitted, c.area, wholeDegrees)),
                   0)
            << c.fitted.toString() << " in " << c.area.toString() << " at " << c.angle / degree;
    }

    // An angle within the same whole degree shows the picture made before, not a new turn.
    const auto& last = cases[std::size (cases) - 1];
    const auto* made = turned.at (last.icon, last.fitted, last.area, 45.2f * degree, 6).getPixelData();
    EXPECT_EQ (turned.at (last.icon, last.fitted, last.area, 44.8f * degree, 6).getPixelData(), made);
}
