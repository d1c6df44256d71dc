/*
 * Draws a left and a right circle, pushed apart horizontally by the stereo width, each with
 * sixteen spikes whose length follows the noise under a shimmer that moves with time. While the
 * LFO is active outside mode 3, faint traces of the base width and the base noise are drawn under
 * them. setWidthAndNoise repaints on a change or whenever there is noise, so the spikes move at
 * each call. setBaseWidthAndNoise does not repaint. The shimmer clock can be replaced, and
 * spikeLengths depends on the time alone.
 */
#include "ui/visualizers/StereoVisualizerComponent.h"

#include "ui/visualizers/FiniteValue.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float activeDepth = 0.001f;
constexpr float radiusShare = 0.35f;
constexpr float spreadShare = 0.35f;
// A fixed seed gives the same base pattern at every call, so only the shimmer changes from paint
// to paint.
constexpr int spikeSeed = 42;

struct Shimmer
{
    // spacing is the phase step from one spike to the next, speed is radians per second, and
    // amount is the length the sine adds or removes.
    float spacing, speed, amount;
};
// The amounts add up to 0.56, so with a random base of 0.5..1.5 a length can range from about
// −0.06 to 2.06 before it is clamped.
constexpr Shimmer shimmers[] {
    { 2.17f, 18.85f, 0.18f }, { 3.73f, 26.55f, 0.14f }, { 5.11f, 35.65f, 0.10f },
    { 7.43f, 48.75f, 0.08f }, { 11.27f, 21.95f, 0.06f },
};

double millisecondClockSeconds() { return juce::Time::getMillisecondCounterHiRes() / 1000.0; }
} // namespace

StereoVisualizerComponent::StereoVisualizerComponent()
    : LfoPanel (ringPanelRules), shimmerClock (millisecondClockSeconds)
{
}

void StereoVisualizerComponent::setWidthAndNoise (float newWidth, float newNoise)
{
    // Kept so that a change can be judged after clamping. A new value outside 0..1 that clamps to
    // the stored value counts as no change.
    const float oldWidth = width, oldNoise = noise;
    assignClamped (width, newWidth, 0.0f, 1.0f);
    assignClamped (noise, newNoise, 0.0f, 1.0f);
    // Visible spikes shimmer with time, so the refresh's every call moves them.
    if (width != oldWidth || noise != oldNoise || noise > 0.0f)
        repaint();
}

void StereoVisualizerComponent::setBaseWidthAndNoise (float newWidth, float newNoise)
{
    assignClamped (baseWidth, newWidth, 0.0f, 1.0f);
    assignClamped (baseNoise, newNoise, 0.0f, 1.0f);
}

void StereoVisualizerComponent::setAccentColours (juce::Colour left, juce::Colour right)
{
    if (accentColours[0] == left && accentColours[1] == right)
        return;
    accentColours[0] = left;
    accentColours[1] = right;
    repaint();
}

void StereoVisualizerComponent::setShimmerClock (std::function<double()> secondsNow)
{
    // An empty function falls back to the counter, so paint never calls an empty std::function.
    shimmerClock = secondsNow ? std::move (secondsNow) : millisecondClockSeconds;
}

StereoVisualizerComponent::SpikeLengths StereoVisualizerComponent::spikeLengths (double seconds)
{
    juce::Random random (spikeSeed);
    SpikeLengths lengths {};
    for (int i = 0; i < spikes; ++i)
    {
        double length = random.nextFloat() + 0.5;
        for (const auto& s : shimmers)
            length += s.amount * std::sin (s.spacing * i + s.speed * seconds);
        // A negative sum becomes 0, so a spike never points into the circle.
        lengths[static_cast<size_t> (i)] = static_cast<float> (std::max (0.0, length));
    }
    return lengths;
}

void StereoVisualizerComponent::drawSpikes (juce::Graphics& g, juce::Point<float> centre, float radius, float amount,
                                            const SpikeLengths& lengths, float thickness) const
{
    // The spikes of one circle never touch each other: filled as one path they look as
    // filled one by one, at the cost of one fill.
    juce::Path all;
    all.preallocateSpace (spikes * 16);
    for (int i = 0; i < spikes; ++i)
    {
        // π/8 per spike spreads the 16 spikes evenly around the whole circle, 22.5° apart.
        const float angle = static_cast<float> (i) * juce::MathConstants<float>::pi / 8.0f;
        const juce::Point<float> direction (std::cos (angle), std::sin (angle));
        // The spike runs from the rim to radius × (1 + amount × length). For example, noise 0.5
        // and length 1.2 reach 1.6 radii, and at noise 0 each spike has zero length.
        const float outer = radius + radius * amount * lengths[static_cast<size_t> (i)];
        all.addLineSegment (juce::Line<float> (centre + direction * radius, centre + direction * outer), thickness);
    }
    g.fillPath (all);
}

void StereoVisualizerComponent::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    drawBackdrop (g);
    const auto w = static_cast<float> (getWidth());
    const auto centre = getLocalBounds().toFloat().getCentre();
    // Each circle's radius is 0.35 of the panel's shorter side.
    const float radius = radiusShare * static_cast<float> (std::min (getWidth(), getHeight()));
    const auto circleCentres = [&] (float spread) {
        // Each centre is moved 0.35 × width × spread from the middle, so at spread 1 the two
        // centres lie 0.7 of the width apart.
        const float offset = spreadShare * w * spread;
        return std::array<juce::Point<float>, 2> { centre.translated (-offset, 0.0f), centre.translated (offset, 0.0f) };
    };
    // One set of lengths serves every spike in this paint, so the base-noise trace shimmers in
    // step with the live spikes.
    const auto lengths = spikeLengths (shimmerClock());
    const auto circles = circleCentres (width);

    // The LFO traces are drawn first, at 0.2 opacity, so the live circles cover them. Base-width
    // outlines are drawn for the second target, and base-noise spikes on the live centres for the
    // first.
    if (lfoDepth > activeDepth && lfoMode != 3)
    {
        g.setColour (markerColour.withAlpha (0.2f));
        if (lfoMovesSecondTarget())
            for (const auto& c : circleCentres (baseWidth))
                outlineCircle (g, c, radius, stroke (2.0f));
        if (lfoMovesFirstTarget())
            for (const auto& c : circles)
                drawSpikes (g, c, radius, baseNoise, lengths, stroke (2.0f));
    }

    // All the outlines go down before any spikes, so each circle's spikes lie over the other
    // circle's outline.
    for (size_t side = 0; side < 2; ++side)
    {
        g.setColour (accentColours[side]);
        outlineCircle (g, circles[side], radius, stroke (6.0f));
    }
    for (size_t side = 0; side < 2; ++side)
    {
        g.setColour (accentColours[side].withAlpha (0.5f));
        drawSpikes (g, circles[side], radius, noise, lengths, stroke (4.0f));
    }

    // In phase or shape edit mode the markers and caption are left out, and only the overlays and
    // border are drawn.
    if (! phaseEditMode && ! shapeEditMode)
    {
        drawMarkers (g, ringMarkers (markerColour));
        drawCaptionAndRate (g, true, rateTextAlpha);
    }
    drawEditOverlays (g);
    drawBorder (g);
}
