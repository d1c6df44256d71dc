#pragma once

#include "ui/visualizers/LfoPanel.h"

// An LFO panel that animates on its own 40 Hz timer, running while the panel is visible and has
// something that moves on its own: otherwise the timer would only wake the message thread.
class AnimatedLfoPanel : public LfoPanel, private juce::Timer
{
public:
    ~AnimatedLfoPanel() override;

    void visibilityChanged() override;
    bool isAnimating() const noexcept { return isTimerRunning(); }

    // Moves the animation on by the given time and tells whether the picture moved; the
    // timer calls it with its interval and repaints only then. Nothing moves by default
    // (the comb panel changes only through its setters).
    virtual bool advance (double seconds);

protected:
    explicit AnimatedLfoPanel (const LfoPointerRules& rulesToUse);

    // Whether `advance` ever moves anything.
    virtual bool movesOnItsOwn() const noexcept { return false; }

private:
    void timerCallback() override;
};

// The flanger and phaser panels: the effect's depth and sweep rate drawn as moving traces.
class SweepPanel : public AnimatedLfoPanel
{
public:
    void setDepth (float newDepth);
    // The sweep rate within its range (the rate parameter's). Does not repaint: the timer does.
    void setRate (float hz, float lowestHz, float highestHz);
    void setTraceColour (juce::Colour colour);

protected:
    SweepPanel();

    bool movesOnItsOwn() const noexcept override { return true; }

    // The sweep rate as a fraction of its range.
    float rateFraction() const noexcept;
    // How far the travelling phases move per second at the current rate.
    float travelPerSecond() const noexcept;
    static float wrap (float phase) noexcept { return phase - std::floor (phase); }

    float depth = 0.0f;
    float rateHz = 0.5f;
    float lowestRateHz = 0.0f, highestRateHz = 1.0f;
    juce::Colour traceColour = juce::Colours::white;
};
