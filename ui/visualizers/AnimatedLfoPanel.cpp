/*
 * Drives the LFO panels' animation timer and holds the sweep state the flanger and phaser panels
 * share. The timer runs only while the panel is visible and movesOnItsOwn is true. Each tick
 * passes the timer interval in seconds to advance and repaints only when it reports movement.
 * SweepPanel's setters keep depth and rate inside their ranges, so travelPerSecond grows linearly
 * with where the rate sits in its range.
 */
#include "ui/visualizers/AnimatedLfoPanel.h"

#include "ui/visualizers/FiniteValue.h"

namespace
{
constexpr int animationHz = 40;
// The travel steps are tuned per frame of the 40 Hz animation.
constexpr float baseTravelPerFrame = 0.002f;
constexpr float rateTravelPerFrame = 0.06f;
} // namespace

AnimatedLfoPanel::AnimatedLfoPanel (const LfoPointerRules& rulesToUse) : LfoPanel (rulesToUse) {}

AnimatedLfoPanel::~AnimatedLfoPanel()
{
    // Stopped explicitly so that no tick arrives while the panel is being torn down.
    stopTimer();
}

void AnimatedLfoPanel::visibilityChanged()
{
    LfoPanel::visibilityChanged();
    if (isVisible() && movesOnItsOwn())
        startTimerHz (animationHz);
    else
        stopTimer();
}

bool AnimatedLfoPanel::advance (double) { return false; }

void AnimatedLfoPanel::timerCallback()
{
    // At 40 Hz the interval is 25 ms, so advance receives 0.025 s.
    if (advance (getTimerInterval() / 1000.0))
        repaint();
}

SweepPanel::SweepPanel() : AnimatedLfoPanel (plotPanelRules) {}

void SweepPanel::setDepth (float newDepth)
{
    storeClamped (depth, newDepth, 0.0f, 1.0f);
}

void SweepPanel::setRate (float hz, float lowestHz, float highestHz)
{
    // An empty or reversed range, or a NaN bound, is ignored, which keeps rateFraction's divisor
    // above zero.
    if (! (lowestHz < highestHz))
        return;
    lowestRateHz = lowestHz;
    highestRateHz = highestHz;
    assignClamped (rateHz, hz, lowestHz, highestHz);
}

void SweepPanel::setTraceColour (juce::Colour colour)
{
    store (traceColour, colour);
}

float SweepPanel::rateFraction() const noexcept
{
    return std::clamp ((rateHz - lowestRateHz) / (highestRateHz - lowestRateHz), 0.0f, 1.0f);
}

float SweepPanel::travelPerSecond() const noexcept
{
    // Per-frame steps times 40 frames: the bottom of the range gives 0.002 * 40 = 0.08 phase per
    // second and the top gives 0.062 * 40 = 2.48.
    return (baseTravelPerFrame + rateTravelPerFrame * rateFraction()) * animationHz;
}
