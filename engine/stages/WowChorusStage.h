#pragma once

#include <array>

#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/StageChoruses.h"

// Wow and flutter, then the chorus, all at the speed of "wow_speed".
class WowChorusStage final : public ChainStageProcessor
{
public:
    explicit WowChorusStage (RestingWork& restingWork) : resting (restingWork) { forgetSettings(); }

    void prepare (const StageSpec&) override;
    void setRunningRate (const RunningRate&) noexcept override;
    void reset() noexcept override { forgetSettings(); }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    bool emptyLines() noexcept override;

    // Whether every chorus takes its next settings afresh, none applied since the last preparation.
    bool holdsNoSettings() const noexcept { return lastWow[0] < 0.0f && lastFlutter[0] < 0.0f && lastChorus[0] < 0.0f; }

private:
    void forgetSettings() noexcept;

    RatePair<SweptChorus> wow, flutter, chorus;
    // The (amount, speed) last given to each: -1 for none since the last preparation.
    std::array<float, 2> lastWow, lastFlutter, lastChorus;
    RestingWork& resting;
};
