#include "engine/processor/BCAP.h"
#include "engine/dsp/LevelMeasure.h"
#include "engine/stages/ScratchCopy.h"

// The caller says whether the running buffer's RMS is known (runningRmsKnown, knownRunningRms).
void BCAP::runChain (juce::AudioBuffer<float>& running, const BlockValues& v, const ChainSettings& chain)
{
    forEachChainStage (chain.slots, [&] (ChainStage stage) { runStage (stage, running, v, chain); });
    stages.delay.writeBackLoop (running);
}

float BCAP::runningRms (const juce::AudioBuffer<float>& running) noexcept
{
    if (! runningRmsKnown)
    {
        knownRunningRms = LevelMeasure::rms (running);
        runningRmsKnown = true;
    }
    return knownRunningRms;
}

// The saturation and the wave folder level-match their output to their input; the levels
// are followed even while the stage is bypassed, so switching it back in starts settled.
// Bypassed stages in between leave the block as it is, and with it its measured RMS.
template <typename StageFn>
void BCAP::runWithStageAutoGain (juce::AudioBuffer<float>& running, const BlockValues& v, AutoGainState& state,
                                 bool autoGainOn, StageFn&& stage)
{
    const auto blockSeconds = v.hostSamples / v.hostRate;
    LevelMeasure::follow (state.inputRms, runningRms (running), blockSeconds);
    stage();
    const auto r = runningRms (running);
    LevelMeasure::follow (state.outputRms, r, blockSeconds);
    if (autoGainOn)
    {
        applyAutoGain (running, state, v.runningRate, r, LevelMeasure::peak (running));
        runningRmsKnown = false;
    }
}

// A stage switched in or out crossfades between its input and its output; once out, it does
// no work. Saturation and wave folder keep measuring while bypassed; "bypass_grask" has
// already zeroed the grask amount and the slew in v, with which the split still runs.
void BCAP::runStage (ChainStage stage, juce::AudioBuffer<float>& running, const BlockValues& v, const ChainSettings& chain)
{
    const bool bypassed = chain.bypassed[(size_t) stage];
    auto& stageProcessor = stages[stage];
    auto& fade = stageFades[(size_t) stage];
    const float target = bypassed ? 0.0f : 1.0f;
    const bool fading = ! fade.settle (target);

    auto& inputFade = stageInputFades[(size_t) stage];
    const int n = running.getNumSamples();
    const int channels = std::min (running.getNumChannels(), stageFadeInput.getNumChannels());
    auto fadeInputIn = [&]
    {
        if (! inputFade.settle (1.0f))
            inputFade.fade (running.getArrayOfWritePointers(), channels, n, 1.0f, v.runningRate);
    };

    auto work = [&]
    {
        if (! fading)
        {
            const auto stageWork = stageProcessor.workFor (v, bypassed);
            if (stageWork == StageWork::onCopy)
            {
                auto copy = copyInto (stageFadeInput, running, channels, n);
                stageProcessor.process (copy, v);
            }
            else if (stageWork == StageWork::inPlace)
            {
                runningRmsKnown = false;
                fadeInputIn();
                stageProcessor.process (running, v);
            }
            return;
        }
        if (target == 1.0f && fade.isAt (0.0f) && stageProcessor.emptyLines())
        {
            inputFade.forget();
            inputFade.settle (0.0f);
        }
        runningRmsKnown = false;
        copyInto (stageFadeInput, running, channels, n);
        auto unbypassed = v;
        unbypassed.graskAmount = v.unbypassedGraskAmount;
        unbypassed.slew = v.unbypassedSlew;
        fadeInputIn();
        stageProcessor.process (running, unbypassed);
        fade.crossfade (running.getArrayOfWritePointers(), stageFadeInput.getArrayOfReadPointers(), channels, n,
                        target, v.runningRate);
    };

    // A stage switched back in takes up the output level it measured when it was switched out, so
    // that its auto-gain does not spend the level's slow follow boosting it; the gain itself moves on
    // at its own pace, which no jump may skip.
    auto keepAutoGain = [&] (AutoGainState& state, AutoGainState& kept)
    {
        if (target == 0.0f && fade.isAt (1.0f))
            kept = state;
        else if (target == 1.0f && fade.isAt (0.0f))
            state.outputRms = kept.outputRms;
    };
    auto* levelMatch = stageProcessor.autoGain();
    if (levelMatch == nullptr)
    {
        work();
        return;
    }
    keepAutoGain (levelMatch->state, levelMatch->kept);
    runWithStageAutoGain (running, v, levelMatch->state, chain.autoGain[(size_t) stage], work);
}
