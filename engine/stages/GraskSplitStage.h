#pragma once

#include <array>
#include <vector>

#include "engine/dsp/FilterLimits.h"
#include "engine/dsp/SwitchFade.h"
#include "engine/dsp/grask/GraskQuantiser.h"
#include "engine/dsp/grask/GraskRateReducer.h"
#include "engine/dsp/grask/SplitLowPasses.h"
#include "engine/lfo/LfoState.h"
#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/SmoothedParameter.h"

// Bit and rate reduction with the slew after it, on the whole signal or, with the split
// switched in, on the band below the split's cut-off only.
class GraskSplitStage final : public ChainStageProcessor
{
public:
    GraskSplitStage (juce::AudioProcessorValueTreeState&, LfoState& splitLfo);

    void prepare (const StageSpec&) override;
    void setRunningRate (const RunningRate&) noexcept override;
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    // The split runs whenever it is switched in or fading; without it the crusher and the slew
    // run while either has an amount.
    StageWork workFor (const BlockValues&, bool bypassed) const noexcept override;
    void followParameters() noexcept override
    {
        cutoff.follow();
        resonance.follow();
    }
    void transportStopped() noexcept override;

    // The split path alone, whatever the switch.
    void processSplit (juce::AudioBuffer<float>&, const BlockValues&);
    // The longest running block the split's memories hold.
    int splitCapacity() const noexcept { return static_cast<int> (cutoffs.size()); }

private:
    void crush (juce::AudioBuffer<float>&, const BlockValues&);
    void slew (juce::AudioBuffer<float>&, const BlockValues&);
    void resize (int samples, bool preparing);

    SmoothedParameter cutoff, resonance;
    const FilterSweepRange sweep;
    LfoState& lfo;

    GraskQuantiser quantiser;
    GraskRateReducer rateReducer;
    std::array<float, 2> slewState {};

    SplitLowPasses lowPasses;
    std::vector<float> cutoffs, resonances;
    juce::AudioBuffer<float> lowBand;
    // The split switched in or out fades between the two paths; the split path runs on a copy.
    SwitchFade splitFade;
    juce::AudioBuffer<float> splitFadeBuffer;
};
