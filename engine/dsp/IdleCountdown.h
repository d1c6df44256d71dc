#pragma once

// Tells a stage when its settings have left the signal unchanged long enough for its own
// ramps to settle, so that it may skip its work, and when it takes the work up again. A stage
// that resumes starts from empty memories: what they held dates from before it went idle.
class IdleCountdown
{
public:
    enum class Step
    {
        run,
        resume,
        skip
    };

    // identity: this block's settings make the settled stage an identity. settleSamples: how
    // long the stage's own ramps take to reach that state.
    Step next (bool identity, int settleSamples, int blockSamples) noexcept
    {
        if (! identity)
        {
            const bool wasIdle = idle;
            idle = false;
            remaining = settleSamples;
            return wasIdle ? Step::resume : Step::run;
        }
        if (idle || remaining <= 0)
        {
            idle = true;
            return Step::skip;
        }
        remaining -= blockSamples;
        return Step::run;
    }

private:
    int remaining = 0;
    bool idle = false;
};
