/*
 * Caches rotated renderings of one icon, one picture per whole degree within a single symmetry
 * period, each drawn only the first time an angle maps to it. at() drops the whole cache when the
 * icon, the fitted rectangle, the area's size or the symmetry changes. stepFor then maps the angle
 * to a slot.
 */
#include "ui/controls/TurnedIcon.h"

#include <cmath>

namespace
{
constexpr float stepAngle = juce::MathConstants<float>::twoPi / (float) TurnedIcon::stepsPerTurn;
} // namespace

int TurnedIcon::stepFor (float angle, int symmetry)
{
    // E.g. symmetry 4 gives 90 steps, and an angle of 100 degrees rounds to step 100, which wraps
    // to 10, since the icon looks the same turned by 90 degrees.
    const int steps = stepsPerTurn / symmetry;
    if (! std::isfinite (angle))
        return 0;
    // The remainder of a negative step is negative; -5 with 90 steps becomes 85 below.
    const auto step = static_cast<long> (std::lround (angle / stepAngle)) % steps;
    return static_cast<int> (step < 0 ? step + steps : step);
}

const juce::Image& TurnedIcon::at (const juce::Image& icon, juce::Rectangle<float> fitted, juce::Rectangle<int> area,
                                   float angle, int symmetry)
{
    if (icon != source || fitted != place || area.getWidth() != size.getWidth() || area.getHeight() != size.getHeight()
        || symmetry != folds)
    {
        source = icon;
        place = fitted;
        size = area;
        folds = symmetry;
        // The area's position is not compared, because every picture is drawn at its top left.
        turns.assign (static_cast<size_t> (stepsPerTurn / symmetry), {});
    }
    const int step = stepFor (angle, symmetry);
    auto& turned = turns[static_cast<size_t> (step)];
    if (! turned.isValid())
    {
        turned = juce::Image (juce::Image::ARGB, std::max (1, area.getWidth()), std::max (1, area.getHeight()), true);
        juce::Graphics g (turned);
        // The icon is scaled to the fitted size, moved there, then turned about the fitted centre
        // by the step's angle rather than the exact one asked for.
        const auto transform = juce::AffineTransform::scale (fitted.getWidth() / (float) icon.getWidth(),
                                                             fitted.getHeight() / (float) icon.getHeight())
                                   .translated (fitted.getX(), fitted.getY())
                                   .rotated ((float) step * stepAngle, fitted.getCentreX(), fitted.getCentreY());
        g.drawImageTransformed (icon, transform);
    }
    return turned;
}
