/*
 * Scales the edge width with the rate, held within 0.0001..0.25, so 8 Hz gives 0.01.
 */
#include "engine/lfo/LfoWaveform.h"

#include <algorithm>

namespace
{
constexpr float edgePerHz = 0.00125f;
constexpr float minEdge = 0.0001f;
constexpr float maxEdge = 0.25f;
} // namespace

float lfoEdgeForRate (float rate) noexcept
{
    return std::clamp (rate * edgePerHz, minEdge, maxEdge);
}
