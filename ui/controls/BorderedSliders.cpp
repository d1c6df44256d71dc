/*
 * Paints the panel's bar sliders. Each draws the stock slider and then a frame in bgMid, and on
 * top either a full-height marker bar or a caption on a dark plate. The gate and speed sliders
 * turn their value into a proportion with a static position function. moveMarker uses the same
 * function to repaint just the strips at the old and new places. Sizes are in vw and vh units.
 */
#include "ui/controls/BorderedSliders.h"

#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"

#include <cmath>

namespace
{
constexpr float outlineVw = 0.5f;
constexpr float slewOutlineVw = 0.3f;
constexpr float markerWidthVw = 0.6f;
constexpr float captionHeightVh = 1.5f;
// The caption sits on a dark plate as wide as its text plus this many caption heights, so it
// stays legible over a lit bar.
constexpr float captionPlatePadding = 0.3f;
constexpr float captionPlateAlpha = 0.8f;
constexpr float gateFloorDb = -40.0f;
} // namespace

BorderedSlider::~BorderedSlider() = default;

void BorderedSlider::paint (juce::Graphics& g) { paintFramed (g, vw (outlineVw)); }

void BorderedSlider::paintFramed (juce::Graphics& g, float outlineThickness)
{
    juce::Slider::paint (g);
    g.setColour (bgMid);
    g.drawRect (getLocalBounds().toFloat(), outlineThickness);
}

void BorderedSlider::paintMarker (juce::Graphics& g, float p, juce::Colour colour)
{
    const auto bounds = getLocalBounds().toFloat();
    const float m = vw (markerWidthVw);
    g.setColour (colour);
    // The bar's left edge travels over the width less its own width, so p 0 is flush left and p 1
    // flush right. For a 200-px slider with a 6-px bar, p 0.5 puts the bar at x 97.
    g.fillRect (juce::Rectangle<float> (bounds.getX() + (bounds.getWidth() - m) * p, bounds.getY(), m, bounds.getHeight()));
}

juce::Rectangle<int> BorderedSlider::markerArea (float p) const
{
    if (! std::isfinite (p))
        return getLocalBounds();
    const auto bounds = getLocalBounds().toFloat();
    const float m = vw (markerWidthVw);
    // Uses the same x as paintMarker, rounded out to whole pixels and widened by one each side, so
    // the repainted strip covers the bar's antialiased edges.
    return juce::Rectangle<float> (bounds.getX() + (bounds.getWidth() - m) * p, bounds.getY(), m, bounds.getHeight())
        .getSmallestIntegerContainer()
        .expanded (1, 0);
}

void BorderedSlider::moveMarker (float& field, float value, bool shown, float (*position) (float))
{
    if (field == value)
        return;
    // The old position is taken before the field changes, so both the strip it leaves and the
    // strip it reaches are repainted.
    const float before = position (field);
    field = value;
    // While the marker is hidden, the value is still stored, so the marker returns at the right
    // place once shown.
    if (shown)
    {
        repaint (markerArea (before));
        repaint (markerArea (position (field)));
    }
}

void BorderedSlider::paintCaption (juce::Graphics& g, const juce::String& caption)
{
    const auto font = displayFont (vh (captionHeightVh));
    const auto bounds = getLocalBounds().toFloat();
    const float padding = font.getHeight() * captionPlatePadding;
    // The plate is the text width plus padding on each side by the font height plus one padding,
    // centred and clipped to the slider. A 10-px font gives 3-px padding, so a 40-px caption gets
    // a 46 by 13 plate.
    const auto plate = bounds.withSizeKeepingCentre (font.getStringWidthFloat (caption) + 2.0f * padding,
                                                     font.getHeight() + padding)
                           .getIntersection (bounds);
    g.setColour (bgDark.withAlpha (captionPlateAlpha));
    g.fillRect (plate);
    g.setColour (textBright);
    g.setFont (font);
    g.drawText (caption, bounds, juce::Justification::centred, true);
}

GateSlider::GateSlider() = default;
GateSlider::~GateSlider() = default;

float GateSlider::levelPosition (float levelDb)
{
    // Clamps to -40..0 dB and maps linearly: -40 dB gives 0, -20 dB gives 0.5, and the initial -60
    // dB also gives 0.
    return (juce::jlimit (gateFloorDb, 0.0f, levelDb) - gateFloorDb) / -gateFloorDb;
}

juce::Colour GateSlider::markerColour() const
{
    // threshold is compared as a 0..1 proportion against the level's proportion, not in dB. The
    // marker is bright while the level's position lies below it.
    return threshold > levelPosition (level) ? textBright : accentDark;
}

void GateSlider::setLevel (float levelDb) { moveMarker (level, levelDb, showLevel, levelPosition); }

void GateSlider::paint (juce::Graphics& g)
{
    BorderedSlider::paint (g);
    if (showLevel)
        paintMarker (g, levelPosition (level), markerColour());
}

SpeedSlider::SpeedSlider() = default;
SpeedSlider::~SpeedSlider() = default;

float SpeedSlider::swingPosition (float phase)
{
    // One phase cycle swings from the centre to the right edge, back through the centre to the
    // left edge and back. Phase 0 gives 0.5, 0.25 gives 1, and 0.75 gives 0.
    return std::sin (phase * juce::MathConstants<float>::twoPi) * 0.5f + 0.5f;
}

void SpeedSlider::setPhase (float newPhase) { moveMarker (phase, newPhase, showMarker, swingPosition); }

void SpeedSlider::paint (juce::Graphics& g)
{
    BorderedSlider::paint (g);
    if (showMarker)
        paintMarker (g, swingPosition (phase), accentBright);
}

DelayWidthSlider::~DelayWidthSlider() = default;

void DelayWidthSlider::paint (juce::Graphics& g)
{
    BorderedSlider::paint (g);
    paintCaption (g, "DWIDTH");
}

SlewSlider::~SlewSlider() = default;

void SlewSlider::paint (juce::Graphics& g)
{
    // A thinner frame than its siblings.
    paintFramed (g, vw (slewOutlineVw));
    // This skips BorderedSlider::paint and calls paintFramed itself, so only the thinner frame is
    // drawn.
    paintCaption (g, "SLEW");
}
