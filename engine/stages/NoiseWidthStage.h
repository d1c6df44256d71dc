/*
 * Declares the stage that sets stereo width from a smoothed ramp and then adds crackle. The ramp
 * follows the width parameter through followParameters, but aimWidth can retarget it directly.
 * prepare and setRunningRate prime the ramp for the rate in use, and prepare and reset also clear
 * the crackle generator.
 */
#pragma once

#include "engine/dsp/CrackleGenerator.h"
#include "engine/processor/ParameterIds.h"
#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/SmoothedParameter.h"

// Stereo width, then noise and crackle.
class NoiseWidthStage final : public ChainStageProcessor
{
public:
    explicit NoiseWidthStage (juce::AudioProcessorValueTreeState& tree) : width (tree, ParameterIds::width) {}

    void prepare (const StageSpec& spec) override
    {
        crackle.reset();
        width.prime (spec.deviceRate);
    }
    void setRunningRate (const RunningRate& r) noexcept override { width.prime (r.rate); }
    void reset() noexcept override { crackle.reset(); }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    void followParameters() noexcept override { width.follow(); }

    // The noise LFO's second target moves the width's ramp in place of the parameter.
    void aimWidth (float target) noexcept { width.ramp.setTargetValue (target); }
    // Reports where the ramp is heading, not the value it has reached.
    float widthTarget() const noexcept { return width.ramp.getTargetValue(); }

private:
    SmoothedParameter width;
    CrackleGenerator crackle;
};
