#pragma once

#include "engine/dsp/CombFilter.h"
#include "engine/lfo/LfoState.h"
#include "engine/processor/ParameterIds.h"
#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/SmoothedParameter.h"

// The comb filter, its frequency and feedback swung per sample by the comb LFO.
class CombStage final : public ChainStageProcessor
{
public:
    CombStage (juce::AudioProcessorValueTreeState& tree, LfoState& combLfo)
        : frequency (tree, ParameterIds::combFreq), feedback (tree, ParameterIds::combFeedback), lfo (combLfo) {}

    void prepare (const StageSpec& spec) override
    {
        comb.prepare (spec.deviceRate);
        prime (spec.deviceRate);
    }
    void setRunningRate (const RunningRate& r) noexcept override { prime (r.rate); }
    void reset() noexcept override { comb.reset(); }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    // A resonant comb started from silence overshoots its steady level for several round trips;
    // kept running on a copy while switched out, it resumes as if it had never stopped, and its
    // ring is never stale.
    StageWork workFor (const BlockValues&, bool bypassed) const noexcept override
    {
        return bypassed ? StageWork::onCopy : StageWork::inPlace;
    }
    void followParameters() noexcept override
    {
        frequency.follow();
        feedback.follow();
    }

    const CombFilter& filter() const noexcept { return comb; }

private:
    void prime (double rate) noexcept
    {
        frequency.prime (rate);
        feedback.prime (rate);
    }

    SmoothedParameter frequency, feedback;
    LfoState& lfo;
    CombFilter comb;
};
