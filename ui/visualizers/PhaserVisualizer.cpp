/*
 * Animates and paints the phaser panel: `advance` moves a free spin phase and adds up the LFO
 * phase's change into a travel value, `ringRotation` joins the two into one angle, and `paint`
 * draws notch arcs, fixed ticks, rotating spokes with discs and a spin hand over the shared
 * backdrop, then the shared markers, border, edit overlays and texts. Depth widens the notch gaps
 * and brightens and enlarges the spokes' discs. The ring moves only as far as the calls to
 * `advance` between paints carry it.
 */
#include "ui/visualizers/PhaserVisualizer.h"

#include "ui/controls/Palette.h"

#include <algorithm>
#include <cmath>

namespace
{
// With this rate, five cycles make two whole turns.
constexpr float turnsPerLfoCycle = 0.4f;
// Five LFO cycles are two whole turns: wrapping the travel there leaves the ring where it is.
constexpr float travelWrap = 5.0f;
constexpr int notches = 6;
constexpr int ticks = 12;
constexpr float pi = juce::MathConstants<float>::pi;

juce::Point<float> polar (juce::Point<float> centre, float radius, float angle) noexcept
{
    return { centre.x + radius * std::cos (angle), centre.y + radius * std::sin (angle) };
}
} // namespace

bool PhaserVisualizer::advance (double seconds)
{
    spinPhase = wrap (spinPhase + travelPerSecond() * static_cast<float> (seconds));

    // Folding the change into ±0.5 keeps a wrap of the phase from reading as a jump: 0.95 to 0.05
    // gives -0.9, folded to +0.1, so the ring carries on forward.
    float delta = lfoPhase - lastLfoPhase;
    if (delta > 0.5f)
        delta -= 1.0f;
    else if (delta < -0.5f)
        delta += 1.0f;
    // `fmod` keeps the travel between -5 and 5, keeping its sign.
    lfoTravel = std::fmod (lfoTravel + delta, travelWrap);
    lastLfoPhase = lfoPhase;
    // The ring spins at every depth.
    return true;
}

float PhaserVisualizer::ringRotation() const noexcept
{
    return juce::MathConstants<float>::twoPi * (turnsPerLfoCycle * lfoTravel + spinPhase);
}

void PhaserVisualizer::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    drawBackdrop (g);
    const auto area = plot();
    const juce::Point<float> centre (area.left + area.width / 2.0f, area.top + area.height / 2.0f);
    const float radius = 0.44f * std::min (area.width, area.height);
    const float rot = ringRotation();
    // Depth 0 gives a0 = 0.2 and a 0.03 rad gap at each notch end; depth 1 gives 0.8 and 0.07.
    const float a0 = 0.2f + 0.6f * depth;
    const float gap = 0.03f + 0.04f * depth;
    constexpr float sector = pi / 3.0f;

    g.setColour (traceColour.withAlpha (0.35f));
    for (int i = 0; i < notches; ++i)
    {
        juce::Path arc;
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, rot + i * sector + gap, rot + (i + 1) * sector - gap, true);
        g.strokePath (arc, juce::PathStrokeType (stroke (2.0f)));
    }

    g.setColour (traceColour.withAlpha (0.25f));
    for (int i = 0; i < ticks; ++i)
    {
        // Twelve ticks every 30° that do not rotate, alternating long ones from 0.75 of the radius
        // and short ones from 0.88.
        const float angle = i * pi / 6.0f;
        const float inner = (i % 2 == 0 ? 0.75f : 0.88f) * radius;
        g.drawLine (juce::Line<float> (polar (centre, inner, angle), polar (centre, radius, angle)), stroke (1.5f));
    }

    for (int i = 0; i < notches; ++i)
    {
        const float angle = rot + i * sector;
        g.setColour (traceColour.withAlpha (0.35f + 0.25f * a0));
        g.drawLine (juce::Line<float> (polar (centre, radius / 2.0f, angle), polar (centre, 0.95f * radius, angle)), stroke (1.5f));
        g.setColour (traceColour.withAlpha (0.6f + 0.3f * a0));
        fillDisc (g, polar (centre, 0.9f * radius, angle), stroke (2.5f + 2.0f * depth));
    }

    // The hand follows the free spin alone, while the notches also carry the LFO travel.
    const float hand = juce::MathConstants<float>::twoPi * spinPhase;
    const auto tip = polar (centre, radius, hand);
    g.setColour (accentBright.withAlpha (0.35f));
    g.drawLine (juce::Line<float> (polar (centre, radius / 2.0f, hand), tip), stroke (2.5f));
    g.setColour (accentBright.withAlpha (0.25f));
    fillDisc (g, tip, stroke (7.0f));
    g.setColour (accentBright);
    fillDisc (g, tip, stroke (4.5f));
    g.setColour (juce::Colours::white.withAlpha (0.8f));
    fillDisc (g, tip, stroke (2.0f));

    g.setColour (traceColour.withAlpha (0.5f));
    fillDisc (g, centre, stroke (3.0f));

    // Markers are left out while either edit overlay is showing.
    if (! phaseEditMode && ! shapeEditMode)
        drawMarkers (g, edgeMarkers());
    drawBorder (g);
    drawEditOverlays (g);
    drawCaptionAndRate (g, true, rateTextAlpha);
}
