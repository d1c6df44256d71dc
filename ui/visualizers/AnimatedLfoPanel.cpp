#include "ui/visualizers/AnimatedLfoPanel.h"

#include "ui/visualizers/FiniteValue.h"

namespace
{
constexpr int animationHz = 40;
constexpr float minRateHz = 0.01f;
constexpr float maxRateHz = 20.0f;
// The travel steps are tuned per frame of the 40 Hz animation.
constexpr float baseTravelPerFrame = 0.002f;
constexpr float rateTravelPerFrame = 0.06f;
} // namespace

AnimatedLfoPanel::AnimatedLfoPanel (const LfoPointerRules& rulesToUse) : LfoPanel (rulesToUse) {}

AnimatedLfoPanel::~AnimatedLfoPanel()
{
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
    if (advance (getTimerInterval() / 1000.0))
        repaint();
}

SweepPanel::SweepPanel() : AnimatedLfoPanel (plotPanelRules) {}

void SweepPanel::setDepth (float newDepth)
{
    storeClamped (depth, newDepth, 0.0f, 1.0f);
}

void SweepPanel::setRate (float hz)
{
    assignClamped (rateHz, hz, minRateHz, maxRateHz);
}

void SweepPanel::setTraceColour (juce::Colour colour)
{
    store (traceColour, colour);
}

float SweepPanel::rateFraction() const noexcept
{
    return std::clamp ((rateHz - minRateHz) / (maxRateHz - minRateHz), 0.0f, 1.0f);
}

float SweepPanel::travelPerSecond() const noexcept
{
    return (baseTravelPerFrame + rateTravelPerFrame * rateFraction()) * animationHz;
}
