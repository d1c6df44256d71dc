/*
 * Draws the reverb panel as rings between a fifth of the outer radius and the outer radius. The
 * outer radius grows with the room size, and each ring's opacity comes from its weight for the
 * mix. Over the rings come a core circle, the LfoPanel markers and caption, and, while the LFO is
 * active outside mode 3, faint range rings at the edges of the modulated size or mix. The setters
 * clamp and store through LfoPanel helpers.
 */
#include "ui/visualizers/ReverbVisualizer.h"

#include "ui/controls/Palette.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float activeDepth = 0.01f;
constexpr float hiddenWeight = 0.001f;
constexpr float innerShare = 0.2f;
constexpr float sizeRangeAlpha = 0.25f;
constexpr float mixRangeAlpha = 0.15f;

float ringRadius (int j, float outer) noexcept
{
    // Equal steps from 0.2 × outer at ring 0 to the full outer radius at the last ring.
    return innerShare * outer + static_cast<float> (j) / (ReverbVisualizer::rings - 1) * (1.0f - innerShare) * outer;
}
} // namespace

ReverbVisualizer::ReverbVisualizer() : LfoPanel (ringPanelRules) {}

void ReverbVisualizer::setMix (float newMix) { storeClamped (mix, newMix, 0.0f, 1.0f); }

void ReverbVisualizer::setSize (float newSize) { storeClamped (size, newSize, 0.0f, 1.0f); }

void ReverbVisualizer::setAccentColour (int index, juce::Colour colour)
{
    store (accentColours[index == 0 ? 0 : 1], colour);
}

float ReverbVisualizer::outerRadius (float roomSize, float side) noexcept
{
    // Size 0 gives 0.4 × side and size 1 gives 0.8 × side.
    return 0.8f * side * (0.5f + 0.5f * roomSize);
}

float ReverbVisualizer::ringWeight (int j, float ringMix) noexcept
{
    // The outermost ring is always at full weight. Ring j gets mix × 15 / (j + 1), capped at 1, so
    // the inner rings fill first. At mix 0.2, ring 2 gets 3/3 = 1, ring 5 gets 0.5 and ring 14
    // gets 0.2. At mix 0 only the outer ring shows.
    return j == rings - 1 ? 1.0f : std::clamp (ringMix * (rings - 1) / static_cast<float> (j + 1), 0.0f, 1.0f);
}

void ReverbVisualizer::drawRangeSets (juce::Graphics& g, float radius, std::initializer_list<float> mixes, float alpha) const
{
    // Sets at one size lie on the same rings: each ring is filled once at the opacity the
    // sets give together.
    const auto centre = getLocalBounds().toFloat().getCentre();
    for (int j = 0; j < rings; ++j)
    {
        // The transparency left after every set's layer, so 1 − clear is their stacked opacity.
        // For example, two weights of 1 and 0.5 at alpha 0.15 give clear = 0.85 × 0.925 ≈ 0.786,
        // so about 0.21 opacity.
        float clear = 1.0f;
        for (const float ringMix : mixes)
        {
            const float weight = ringWeight (j, ringMix);
            if (weight > hiddenWeight)
                clear *= 1.0f - weight * alpha;
        }
        // No set reaches this ring, so nothing is drawn for it.
        if (clear >= 1.0f)
            continue;
        g.setColour (accentMagenta.withAlpha (1.0f - clear));
        outlineCircle (g, centre, ringRadius (j, radius), stroke (1.5f));
    }
}

void ReverbVisualizer::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    drawBackdrop (g);
    const auto centre = getLocalBounds().toFloat().getCentre();
    const float side = static_cast<float> (std::min (getWidth(), getHeight()));
    const float radius = outerRadius (size, side);

    // Each ring is laid twice, a depth shade and then its weight; both in one colour, so a
    // single fill at the combined opacity gives the same picture.
    for (int j = 0; j < rings; ++j)
    {
        const float weight = ringWeight (j, mix);
        if (weight <= hiddenWeight)
            continue;
        // Ranges from 0.2 at the innermost ring to 0.7 at the outermost, scaled by the ring's
        // weight.
        const float depthShade = (0.2f + 0.5f * static_cast<float> (j) / (rings - 1)) * weight;
        // The opacity of the shade laid under the weight. At the outer ring with weight 1 this
        // gives 1, and at weight 0.5 on ring 15 it gives 1 − 0.65 × 0.5 = 0.675.
        const float combined = 1.0f - (1.0f - depthShade) * (1.0f - weight);
        g.setColour (accentColours[j % 2].withAlpha (combined));
        outlineCircle (g, centre, ringRadius (j, radius), stroke (2.0f));
    }

    // The core grows from 0.1 to 0.25 of the outer radius as the mix goes from 0 to 1.
    const float core = 0.1f * radius + 0.15f * radius * mix;
    if (core > 0.0f)
    {
        g.setColour (accentColours[0].withAlpha (0.5f + 0.3f * mix));
        outlineCircle (g, centre, core, stroke (3.0f));
    }

    if (! phaseEditMode && ! shapeEditMode)
        drawMarkers (g, ringMarkers (markerColour));
    drawCaptionAndRate (g, true, rateTextAlpha);

    if (lfoDepth > activeDepth && lfoMode != 3)
    {
        // The size range draws two sets of rings, at size ± depth/2 clamped to 0..1, each at the
        // current mix.
        if (lfoMovesFirstTarget())
            for (const float edge : { size - lfoDepth / 2.0f, size + lfoDepth / 2.0f })
                drawRangeSets (g, outerRadius (std::clamp (edge, 0.0f, 1.0f), side), { mix }, sizeRangeAlpha);
        // The mix range keeps the current radius and passes both edge mixes together, so each ring
        // is filled once for the pair.
        if (lfoMovesSecondTarget())
            drawRangeSets (g, radius, { std::clamp (mix - lfoDepth / 2.0f, 0.0f, 1.0f), std::clamp (mix + lfoDepth / 2.0f, 0.0f, 1.0f) },
                           mixRangeAlpha);
    }

    // The border and then the edit overlays come last, so they lie over everything drawn before
    // them.
    drawBorder (g);
    drawEditOverlays (g);
}
