#pragma once

#include <atomic>

#include "engine/stages/ChainStageProcessor.h"

// The level gate, and the level it shows the editor.
class GateStage final : public ChainStageProcessor
{
public:
    static constexpr float restingLevelDb = -60.0f;

    void prepare (const StageSpec&) override {}
    void reset() noexcept override;
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;

    // Read by the message thread.
    float levelDb() const noexcept { return shownLevelDb.load (std::memory_order_relaxed); }

private:
    float envelope = 0.0f;
    float gain = 1.0f;
    std::atomic<float> shownLevelDb { restingLevelDb };
};
