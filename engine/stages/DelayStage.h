#pragma once

#include "engine/dsp/StereoDelay.h"
#include "engine/stages/ChainStageProcessor.h"

// The stereo delay. In feedback-loop mode its feedback is the chain's output, written back by
// writeBackLoop once the whole chain has run.
class DelayStage final : public ChainStageProcessor
{
public:
    void prepare (const StageSpec&) override;
    void reset() noexcept override { stereoDelay.reset(); }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    bool emptyLines() noexcept override
    {
        stereoDelay.reset();
        return true;
    }

    // Once per block, from the raw "delay_time_l" and "delay_time_r": the delay-time ramps' targets.
    void aimTimes (float left, float right) noexcept { stereoDelay.setTimeTargets (left, right); }
    // Whether the last block left the loop's feedback to be written back.
    bool loopPending() const noexcept { return pending; }
    void writeBackLoop (const juce::AudioBuffer<float>& chainOutput);

    const StereoDelay& delay() const noexcept { return stereoDelay; }

private:
    StereoDelay stereoDelay;
    bool pending = false;
};
