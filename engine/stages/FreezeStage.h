#pragma once

#include "engine/dsp/FreezeLooper.h"
#include "engine/stages/ChainStageProcessor.h"

// The freeze: it records its input while off and loops a slice of it while on.
class FreezeStage final : public ChainStageProcessor
{
public:
    void prepare (const StageSpec&) override;
    void reset() noexcept override { looper.reset(); }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;

    const FreezeLooper& freezeLooper() const noexcept { return looper; }

private:
    FreezeLooper looper;
};
