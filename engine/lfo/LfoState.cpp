/*
 * Steps an LFO's phase and rate, evaluates its wave, and turns its depth and mode into a per-block
 * swing on up to two targets. updateRate sets the rate that advance is given, value reads the same
 * atomics, and blockSwing combines value with the depth ramp's current value.
 */
#include "engine/lfo/LfoState.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float minSwingDepth = 0.001f;
constexpr int modeTargetA = 0, modeTargetB = 1, modeBoth = 2;

float swung (float base, float amount, bool active, float lo, float hi, float scale) noexcept
{
    // An inactive target keeps base unchanged; an active one moves by scale times amount, clamped
    // to lo..hi.
    return active ? std::clamp (base + scale * amount, lo, hi) : base;
}
} // namespace

void LfoState::advance (float r, float t) noexcept
{
    auto p = phase.load (std::memory_order_relaxed) + r * t;
    // Only whole turns are removed: 0.9 plus 0.3 gives 1.2, which wraps to 0.2.
    if (p >= 1.0f)
        p -= std::floor (p);
    phase.store (p, std::memory_order_relaxed);
}

void LfoState::updateRate (float x, float bpm, double b, std::span<const double> divisions) noexcept
{
    const int last = static_cast<int> (divisions.size()) - 1;
    const auto step = std::clamp (x, 0.0f, static_cast<float> (last));
    const double secondsPerBeat = 60.0 / bpm;
    double beats;

    if (freeRate)
    {
        const int i = std::clamp (static_cast<int> (std::floor (step)), 0, last);
        const int j = std::min (i + 1, last);
        const auto d = divisions[(size_t) i];
        // Fractional steps interpolate between divisions: step 2.5 gives 24 + (16 - 24) x 0.5 = 20
        // beats, so at 120 bpm the rate is 1 / (0.5 x 20) = 0.1 Hz.
        beats = d + (divisions[(size_t) j] - d) * (step - std::floor (step));
    }
    else
    {
        const int i = std::clamp (static_cast<int> (std::round (step)), 0, last);
        beats = divisions[(size_t) i];
        // The first call, while lastSyncIndex is -1, only records the index. Later changes set the
        // phase to the fractional part of b / beats, so b = 10 with 4 beats gives 0.5.
        if (i != lastSyncIndex && lastSyncIndex >= 0)
            phase.store (static_cast<float> (std::fmod (b / beats, 1.0)), std::memory_order_relaxed);
        lastSyncIndex = i;
    }

    rate.store (static_cast<float> (1.0 / (secondsPerBeat * beats)), std::memory_order_relaxed);
}

float LfoState::value() const noexcept
{
    const auto r = rate.load (std::memory_order_relaxed);
    return lfoWaveform (phase.load (std::memory_order_relaxed), shape.load (std::memory_order_relaxed),
                        phaseOffset.load (std::memory_order_relaxed), lfoEdgeForRate (r));
}

float LfoSwing::applyA (float base, float lo, float hi, float scale) const noexcept
{
    return swung (base, amount, targetA, lo, hi, scale);
}

float LfoSwing::applyB (float base, float lo, float hi, float scale) const noexcept
{
    return swung (base, amount, targetB, lo, hi, scale);
}

LfoSwing blockSwing (const LfoState& lfo, int mode) noexcept
{
    const auto d = lfo.depth.getCurrentValue();
    // A mode outside 0..2 or a negligible depth gives the default swing with no target; otherwise
    // a depth of 0.5 at value 0.8 gives an amount of 0.15.
    if (d <= minSwingDepth || mode < modeTargetA || mode > modeBoth)
        return {};
    return { (lfo.value() - 0.5f) * d, mode == modeTargetA || mode == modeBoth, mode == modeTargetB || mode == modeBoth };
}
