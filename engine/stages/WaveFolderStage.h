/*
 * A chain stage around the wave folder whose fold and symmetry parameters glide through smoothed
 * ramps. Preparation and every new running rate re-prime those ramps at the parameters' current
 * values, and the stage's level memory is offered to the chain through autoGain.
 */
#pragma once

#include "engine/lfo/LfoState.h"
#include "engine/processor/ParameterIds.h"
#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/SmoothedParameter.h"

// The wave folder, its fold and symmetry swung per sample by the wf LFO.
class WaveFolderStage final : public ChainStageProcessor
{
public:
    WaveFolderStage (juce::AudioProcessorValueTreeState& tree, LfoState& wfLfo)
        : fold (tree, ParameterIds::wfFold), symmetry (tree, ParameterIds::wfSymmetry), lfo (wfLfo) {}

    void prepare (const StageSpec& spec) override { prime (spec.deviceRate); }
    void setRunningRate (const RunningRate& r) noexcept override { prime (r.rate); }
    // Reset clears only the level memory; the ramps keep their current and target values.
    void reset() noexcept override { levelMatch = {}; }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    void followParameters() noexcept override
    {
        fold.follow();
        symmetry.follow();
    }
    StageAutoGain* autoGain() noexcept override { return &levelMatch; }

private:
    void prime (double rate) noexcept
    {
        fold.prime (rate);
        symmetry.prime (rate);
    }

    SmoothedParameter fold, symmetry;
    LfoState& lfo;
    StageAutoGain levelMatch;
};
