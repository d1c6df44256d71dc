/*
 * Declares the flanger stage, which holds one swept chorus for each running rate and the last
 * depth and rate it applied. Construction, prepare, a change of running rate and reset all refill
 * that pair with -1, and the next process compares the block's values against it.
 */
#pragma once

#include <array>

#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/StageChoruses.h"

// The flanger: a short swept delay with feedback, its depth also the wet proportion.
class FlangerStage final : public ChainStageProcessor
{
public:
    explicit FlangerStage (RestingWork& restingWork) : resting (restingWork) { lastSettings.fill (-1.0f); }

    void prepare (const StageSpec& spec) override
    {
        prepareChorus (flanger, deviceSpecOf (spec), flangerPreset);
        lastSettings.fill (-1.0f);
    }
    void setRunningRate (const RunningRate& r) noexcept override
    {
        flanger.use (r.doubled);
        lastSettings.fill (-1.0f);
    }
    void reset() noexcept override { lastSettings.fill (-1.0f); }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    bool emptyLines() noexcept override
    {
        flanger->reset();
        return true;
    }

private:
    RatePair<SweptChorus> flanger;
    std::array<float, 2> lastSettings;
    // Shared with other stages, so the object it refers to must outlive this stage.
    RestingWork& resting;
};
