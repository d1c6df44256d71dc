/*
 * Evaluates the tremolo gain at a cycle position by blending a ramp with a raised cosine. A morph
 * below 0.5 blends in the falling ramp, and a morph above it the rising one.
 */
#include "ui/visualizers/TremoloShape.h"

#include <cmath>

#include <juce_core/juce_core.h>

namespace
{

float smoothstep (float v) noexcept { return (3.0f - 2.0f * v) * v * v; }
} // namespace

float tremoloShape (float o, float morph, float edge) noexcept
{
    const float q = 1.0f - edge;
    const float cosine = 0.5f + 0.5f * std::cos (juce::MathConstants<float>::twoPi * o);

    if (morph < 0.5f)
    {
        const float u = o / q;
        // The ramp goes from 1 to 0 over the first q of the cycle, then climbs back by smoothstep
        // over the edge. Morph 0.25 lands halfway between the ramp and the cosine.
        const float falling = o < q ? (1.0f - u) * (1.0f - u * u) : smoothstep ((o - q) / edge);
        return falling + 2.0f * morph * (cosine - falling);
    }

    const float u = o / q;
    // The ramp goes from 0 to 1, since at u = 1 it gives 1 + 1 − 1. It then falls back by
    // smoothstep over the edge.
    const float rising = o < q ? u + u * u - u * u * u : 1.0f - smoothstep ((o - q) / edge);
    return cosine + 2.0f * (morph - 0.5f) * (rising - cosine);
}
