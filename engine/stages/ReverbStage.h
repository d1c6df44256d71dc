#pragma once

#include <array>

#include "engine/dsp/CombReverb.h"
#include "engine/dsp/GainRamp.h"
#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/RatePair.h"
#include "engine/stages/RestingWork.h"

// The reverb, blended with the dry signal by the squared mix.
class ReverbStage final : public ChainStageProcessor
{
public:
    explicit ReverbStage (RestingWork&);

    void prepare (const StageSpec&) override;
    void setRunningRate (const RunningRate&) noexcept override;
    void reset() noexcept override { lastReverbSettings.fill (-1.0f); }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    bool emptyLines() noexcept override
    {
        reverbs->reset();
        return true;
    }

    const juce::Reverb::Parameters& parameters() const noexcept { return reverbParameters; }
    float lastSize() const noexcept { return lastReverbSettings[0]; }
    int dryCopyLength() const noexcept { return reverbBuffer.getNumSamples(); }

private:
    RatePair<CombReverb> reverbs;
    juce::Reverb::Parameters reverbParameters;
    std::array<float, 2> lastReverbSettings;
    juce::AudioBuffer<float> reverbBuffer; // the dry copy
    BlockRampedValue reverbWet; // the wet proportion, moved per sample from block to block
    RestingWork& resting;
};
