#pragma once

#include <juce_dsp/juce_dsp.h>

#include "engine/processor/BlockValues.h"
#include "engine/stages/StageAutoGain.h"

// What a stage is prepared for in prepareToPlay: the device rate and its largest block. The
// chain may run at twice that rate, on blocks of twice that length.
struct StageSpec
{
    double deviceRate = 44100.0;
    int maxHostBlock = 0;
    juce::uint32 channels = 2;
};

// The rate the chain runs at from this block on, and the host block it was set for.
struct RunningRate
{
    double rate = 44100.0;
    bool doubled = false; // oversampling
    int hostSamples = 0;
};

// What a stage does with a block: nothing, its work in place, or its work on a copy that is
// not heard (a stage that must keep its memory running while it is switched out).
enum class StageWork { none, inPlace, onCopy };

// One stage of the chain. It owns its kernels, its parameter ramps and the settings it last
// gave its effects; the chain calls it through this interface in the order of the slots.
class ChainStageProcessor
{
public:
    virtual ~ChainStageProcessor() = default;

    virtual void prepare (const StageSpec&) = 0;
    // The running rate changed, or a block grew past the one prepared for.
    virtual void setRunningRate (const RunningRate&) noexcept {}
    // Empties every memory (a reset request); the next block prepares for its running rate again.
    virtual void reset() noexcept {}
    // Works in place on the first two channels of the running block at v.runningRate.
    virtual void process (juce::AudioBuffer<float>&, const BlockValues& v) = 0;
    // Switched out, a stage does nothing by default; with settings that leave the signal as it
    // is, a stage may skip its work even while it is switched in.
    virtual StageWork workFor (const BlockValues&, bool bypassed) const noexcept
    {
        return bypassed ? StageWork::none : StageWork::inPlace;
    }
    // Switched back in: empties the lines the stage reads its past input from, and says whether
    // it has any.
    virtual bool emptyLines() noexcept { return false; }
    // Once per block: the targets of the ramps the stage moves per sample.
    virtual void followParameters() noexcept {}
    // A transport stop restarts the filters and the crusher.
    virtual void transportStopped() noexcept {}
    // The level match the chain runs around the stage, for a stage that has one.
    virtual StageAutoGain* autoGain() noexcept { return nullptr; }
};

inline juce::dsp::ProcessSpec deviceSpecOf (const StageSpec& spec) noexcept
{
    return { spec.deviceRate, static_cast<juce::uint32> (spec.maxHostBlock), spec.channels };
}
