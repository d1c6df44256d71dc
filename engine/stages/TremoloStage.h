#pragma once

#include <array>

#include "engine/lfo/LfoState.h"
#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/StageChoruses.h"

// Tremolo, then vibrato, both at the rate of the tremolo LFO.
class TremoloStage final : public ChainStageProcessor
{
public:
    explicit TremoloStage (LfoState& tremoloLfo) : lfo (tremoloLfo) { lastVibrato.fill (-1.0f); }

    void prepare (const StageSpec& spec) override
    {
        prepareChorus (vibrato, deviceSpecOf (spec), vibratoPreset);
        lastVibrato.fill (-1.0f);
    }
    void setRunningRate (const RunningRate& r) noexcept override
    {
        vibrato.use (r.doubled);
        lastVibrato.fill (-1.0f);
    }
    void reset() noexcept override { lastVibrato.fill (-1.0f); }
    void process (juce::AudioBuffer<float>& buffer, const BlockValues& v) override
    {
        processTremolo (buffer, v);
        processVibrato (buffer, v);
    }
    bool emptyLines() noexcept override
    {
        vibrato->reset();
        return true;
    }

    // The depth the tremolo's gain starts from, where no block has run yet.
    void startAtDepth (float depth) noexcept { depthApplied = depth; }

    void processTremolo (juce::AudioBuffer<float>&, const BlockValues&);
    // Does nothing while its depth is 0, once its wet signal has faded out.
    void processVibrato (juce::AudioBuffer<float>&, const BlockValues&);

private:
    LfoState& lfo;
    float depthApplied = 0.0f; // the depth the tremolo's last block ended on
    RatePair<SweptChorus> vibrato;
    std::array<float, 2> lastVibrato; // (depth, rate)
    int vibratoFadeRemaining = 0;     // samples the vibrato still runs while its wet signal fades out
};
