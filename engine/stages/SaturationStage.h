/*
 * A chain stage whose drive and tone parameters glide through smoothed ramps and whose level
 * memory is offered to the chain through autoGain. Preparation and every new running rate both
 * re-prime the ramps at the parameters' current values, while followParameters only moves their
 * targets.
 */
#pragma once

#include <array>

#include "engine/lfo/LfoState.h"
#include "engine/processor/ParameterIds.h"
#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/SmoothedParameter.h"

// Drive, then tone, both swung per sample by the sat LFO.
class SaturationStage final : public ChainStageProcessor
{
public:
    SaturationStage (juce::AudioProcessorValueTreeState& tree, LfoState& satLfo)
        : drive (tree, ParameterIds::satDrive), tone (tree, ParameterIds::satTone), lfo (satLfo) {}

    void prepare (const StageSpec& spec) override { prime (spec.deviceRate); }
    void setRunningRate (const RunningRate& r) noexcept override { prime (r.rate); }
    void reset() noexcept override
    {
        // Clears the per-channel tone memory and the level memory but leaves the ramps where they
        // stand; only prime resets those.
        toneState = {};
        levelMatch = {};
    }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    void followParameters() noexcept override
    {
        drive.follow();
        tone.follow();
    }
    StageAutoGain* autoGain() noexcept override { return &levelMatch; }

private:
    void prime (double rate) noexcept
    {
        drive.prime (rate);
        tone.prime (rate);
    }

    SmoothedParameter drive, tone;
    LfoState& lfo;
    std::array<float, 2> toneState {};
    SmoothedParameter::Ramp lfoDepthAtDrive; // the sat LFO's depth ramp as the drive found it this block
    StageAutoGain levelMatch;
};
