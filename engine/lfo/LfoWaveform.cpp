#include "engine/lfo/LfoWaveform.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float twoPi = 6.283185307179586f;
constexpr float edgePerHz = 0.00125f;
constexpr float minEdge = 0.0001f;
constexpr float maxEdge = 0.25f;

float smooth (float t) noexcept { return (3.0f - 2.0f * t) * t * t; }
} // namespace

float lfoWaveform (float p, int s, float o, float e) noexcept
{
    float x = p + o;
    if (x >= 1.0f)
        x -= std::floor (x);
    if (x < 0.0f)
        x += std::ceil (-x);

    switch (s)
    {
        case 1:
            return x < 1.0f - e ? x / (1.0f - e) : 1.0f - smooth ((x - (1.0f - e)) / e);
        case 2:
            return x < 1.0f - e ? 1.0f - x / (1.0f - e) : smooth ((x - (1.0f - e)) / e);
        case 3:
            return x < 0.5f ? 2.0f * x : 2.0f * (1.0f - x);
        case 4:
            if (x < e)
                return smooth (x / e);
            if (x < 0.5f - e / 2.0f)
                return 1.0f;
            if (x < 0.5f + e / 2.0f)
                return 1.0f - smooth ((x - (0.5f - e / 2.0f)) / e);
            return 0.0f;
        default:
            return 0.5f * std::cos (twoPi * x) + 0.5f;
    }
}

float lfoEdgeForRate (float rate) noexcept
{
    return std::clamp (rate * edgePerHz, minEdge, maxEdge);
}
