/*
 * Declares the phaser stage, which holds one all-pass phaser for each running rate and the last
 * rate and depth it applied. Construction, prepare, a change of running rate and reset all refill
 * that pair with -1, which the next process compares against. emptyLines clears only the phaser in
 * use.
 */
#pragma once

#include <array>

#include "engine/dsp/AllPassPhaser.h"
#include "engine/stages/ChainStageProcessor.h"
#include "engine/stages/RatePair.h"

// The phaser, fully wet: the all-pass chain alone, its cut-offs swept by the depth.
class PhaserStage final : public ChainStageProcessor
{
public:
    PhaserStage() { lastSettings.fill (-1.0f); }

    void prepare (const StageSpec& spec) override
    {
        phasers.prepare (deviceSpecOf (spec), [] (AllPassPhaser& p, const juce::dsp::ProcessSpec& s) { p.prepare (s); });
        lastSettings.fill (-1.0f);
    }
    void setRunningRate (const RunningRate& r) noexcept override
    {
        phasers.use (r.doubled);
        lastSettings.fill (-1.0f);
    }
    void reset() noexcept override { lastSettings.fill (-1.0f); }
    void process (juce::AudioBuffer<float>&, const BlockValues&) override;
    bool emptyLines() noexcept override
    {
        phasers->reset();
        return true;
    }

private:
    RatePair<AllPassPhaser> phasers;
    std::array<float, 2> lastSettings; // (rate, depth)
};
