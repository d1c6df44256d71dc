#pragma once

#include "engine/dsp/IdleCountdown.h"
#include "engine/dsp/ModulationSettings.h"

#include <algorithm>
#include <initializer_list>

// Tells choruses whose wet proportion is the amount when they may skip their work, and which
// wet proportion they take. Once the amount has been 0 long enough for their mix ramps to
// settle they pass the signal unchanged and are skipped. Resuming, they start from empty lines
// (what the lines held dates from before they went idle), whose first reads are silence: their
// wet proportion stays at 0 until the lines hold the longest delay they read, then ramps in.
class ChorusIdle
{
public:
    // Whether the choruses run this block.
    bool run (float amount, double runningRate, int blockSamples, float centreDelayMs,
              std::initializer_list<SweptChorus*> choruses) noexcept
    {
        const auto step = idle.next (amount <= 0.0f, chorusMixRampSamples (runningRate), blockSamples);
        if (step == IdleCountdown::Step::skip)
            return false;
        if (step == IdleCountdown::Step::resume)
        {
            for (auto* c : choruses)
                c->reset();
            holdRemaining = chorusReachSamples (centreDelayMs, runningRate);
        }
        const bool wasHeld = held;
        held = holdRemaining > 0;
        released = wasHeld && ! held;
        holdRemaining = std::max (0, holdRemaining - blockSamples);
        return true;
    }

    // The wet proportion the choruses take this block in place of the wanted one.
    float wet (float wanted) const noexcept { return held ? 0.0f : wanted; }

    // Whether the hold ends with this block, so that the settings must be given again.
    bool releasedNow() const noexcept { return released; }

private:
    IdleCountdown idle;
    int holdRemaining = 0;
    bool held = false, released = false;
};
