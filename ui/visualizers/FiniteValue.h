#pragma once

#include <algorithm>
#include <cmath>

// Stores value clamped to lo..hi; a non-finite value is ignored. Returns whether it stored.
inline bool assignClamped (float& field, float value, float lo, float hi) noexcept
{
    if (! std::isfinite (value))
        return false;
    field = std::clamp (value, lo, hi);
    return true;
}
