/*
 * Moves the display's animated phases on by one refresh tick. Each function takes the current
 * phase and returns the next one, and the caller keeps that value for the next tick.
 */
#include "ui/editor/DisplayClocks.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace
{
constexpr float panelPulseStep = 0.01667f;
constexpr float ticksPerFreezeTurnPerBpm = 14400.0f;  // 60 ticks a second, four beats a turn
constexpr float travelPerSpeed = 0.075f;
constexpr float travelAtRest = 0.005f;
constexpr float graskStepToSpeed = 0.0625f;
constexpr float markerShareOfTravel = 0.25f;

float travel (float speed) noexcept
{
    return speed * travelPerSpeed + travelAtRest;
}

float wrapOnce (float phase) noexcept
{
    return phase > 1.0f ? phase - 1.0f : phase;
}
} // namespace

float advancePanelPulse (float phase) noexcept
{
    return std::fmod (phase + panelPulseStep, 1.0f);
}

float freezeIconStep (float bpm) noexcept
{
    // Example: at 120 bpm, 120 × 2π / 14400 ≈ 0.0524 radians per tick, a full turn in 120 ticks,
    // which is two seconds or four beats.
    return bpm * juce::MathConstants<float>::twoPi / ticksPerFreezeTurnPerBpm;
}

float advanceAngle (float angle, float step) noexcept
{
    return std::fmod (angle + step, juce::MathConstants<float>::twoPi);
}

float advanceWowCurvePhase (float phase, float speed, bool graskLfoOn) noexcept
{
    // While the grask LFO is on, its step (0..16) is scaled by 1/16, so step 16 moves like speed
    // 1: 1 × 0.075 + 0.005 = 0.08 per tick.
    return wrapOnce (phase + travel (graskLfoOn ? speed * graskStepToSpeed : speed));
}

float advanceSpeedMarkerPhase (float phase, float speed) noexcept
{
    // The marker takes a quarter of the same travel, so at speed 1 it moves 0.02 per tick.
    return wrapOnce (phase + travel (speed) * markerShareOfTravel);
}
