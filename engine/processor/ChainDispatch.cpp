#include "engine/processor/BCAP.h"
#include "engine/dsp/LevelMeasure.h"

// The caller says whether the running buffer's RMS is known (runningRmsKnown, knownRunningRms).
void BCAP::runChain (juce::AudioBuffer<float>& running, const BlockValues& v, const ChainSettings& chain)
{
    delayLoopPending = false;
    forEachChainStage (chain.slots, [&] (ChainStage stage) { runStage (stage, running, v, chain); });

    if (delayLoopPending)
    {
        writeBackDelayLoop (running);
        delayLoopPending = false;
    }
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

// The split runs whenever it is switched in; without it the crusher and the slew run while
// either has an amount.
bool BCAP::graskSplitWorks (const BlockValues& v, const ChainSettings& chain) noexcept
{
    return ! chain.splitBypassed || v.graskAmount > 0.0f || v.slew > 0.0f;
}

// A stage switched in or out crossfades between its input and its output; once out, it does
// no work. Saturation and wave folder keep measuring while bypassed; "bypass_grask" has
// already zeroed the grask amount and the slew in v, with which the split still runs.
void BCAP::runStage (ChainStage stage, juce::AudioBuffer<float>& running, const BlockValues& v, const ChainSettings& chain)
{
    const bool bypassed = chain.bypassed[(size_t) stage];
    auto& fade = stageFades[(size_t) stage];
    const float target = bypassed ? 0.0f : 1.0f;
    const bool fading = ! fade.settle (target);

    auto work = [&]
    {
        if (! fading)
        {
            if (stage == ChainStage::graskSplit ? graskSplitWorks (v, chain) : ! bypassed)
            {
                runningRmsKnown = false;
                runStageWork (stage, running, v, chain);
            }
            return;
        }
        runningRmsKnown = false;
        const int n = running.getNumSamples();
        const int channels = std::min (running.getNumChannels(), stageFadeInput.getNumChannels());
        for (int ch = 0; ch < channels; ++ch)
            stageFadeInput.copyFrom (ch, 0, running, ch, 0, n);
        auto unbypassed = v;
        unbypassed.graskAmount = v.unbypassedGraskAmount;
        unbypassed.slew = v.unbypassedSlew;
        runStageWork (stage, running, unbypassed, chain);
        fade.crossfade (running.getArrayOfWritePointers(), stageFadeInput.getArrayOfReadPointers(), channels, n,
                        target, v.runningRate);
    };

    if (stage == ChainStage::saturation)
        runWithStageAutoGain (running, v, autoGainSat, chain.autoGainSat, work);
    else if (stage == ChainStage::waveFold)
        runWithStageAutoGain (running, v, autoGainWavefold, chain.autoGainWavefold, work);
    else
        work();
}

void BCAP::runStageWork (ChainStage stage, juce::AudioBuffer<float>& running, const BlockValues& v, const ChainSettings& chain)
{
    switch (stage)
    {
        case ChainStage::noiseWidth:
            if (running.getNumChannels() >= 2)
                applyStereoWidth (running, v);
            applyNoise (running, v);
            break;
        case ChainStage::tremolo:
            applyTremolo (running, v);
            applyVibrato (running, v);
            break;
        case ChainStage::saturation:
            applySaturationDrive (running, v);
            applySaturationTone (running, v);
            break;
        case ChainStage::waveFold: applyWaveFolder (running, v); break;
        case ChainStage::highPass: applyHighPass (running, v); break;
        case ChainStage::graskSplit:
            if (! chain.splitBypassed)
                applyGraskSplit (running, v);
            else if (graskSplitWorks (v, chain))
            {
                applyGrask (running, v);
                applySlew (running, v);
            }
            break;
        case ChainStage::lowPass:  applyLowPass (running, v); break;
        case ChainStage::comb:     applyComb (running, v); break;
        case ChainStage::reverb:   applyReverb (running, v); break;
        case ChainStage::flanger:  applyFlanger (running, v); break;
        case ChainStage::wowChorus:
            applyWowFlutter (running, v);
            applyChorus (running, v);
            break;
        case ChainStage::phaser:   applyPhaser (running, v); break;
        case ChainStage::gate:     applyGate (running, v); break;
        case ChainStage::freeze:   applyFreeze (running, v); break;
        case ChainStage::delay:    applyDelay (running, v); break;
    }
}
