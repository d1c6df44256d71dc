#pragma once

#include "engine/dsp/FilterLimits.h"
#include "engine/dsp/TptFilter.h"
#include "engine/lfo/LfoState.h"
#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/SmoothedParameter.h"

// The high-pass or the low-pass stage: a resonant filter per channel whose cut-off and
// resonance ramps, swung per sample by the stage's LFO, stay within their parameters' ranges.
class SweptFilterStage final : public ChainStageProcessor
{
public:
    struct Parameters
    {
        const char* cutoff;
        const char* resonance;
        TptFilter::Type type;
        int BlockValues::*lfoMode;
    };

    SweptFilterStage (juce::AudioProcessorValueTreeState&, const Parameters&, LfoState& stageLfo);

    void prepare (const StageSpec& spec) override { setRate (spec.deviceRate); }
    void setRunningRate (const RunningRate& r) noexcept override { setRate (r.rate); }
    void reset() noexcept override { filters.reset(); }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    void followParameters() noexcept override
    {
        cutoff.follow();
        resonance.follow();
    }
    void transportStopped() noexcept override { filters.reset(); }

    float cutoffNow() const noexcept { return cutoff.ramp.getCurrentValue(); }

private:
    void setRate (double rate) noexcept;

    SmoothedParameter cutoff, resonance;
    const FilterSweepRange sweep;
    const TptFilter::Type type;
    int BlockValues::*const lfoMode;
    LfoState& lfo;
    TptFilterBank filters;
};
