#include "engine/processor/BCAP.h"
#include "engine/dsp/LevelMeasure.h"

namespace
{
// The first n samples of the running buffer's channels copied into a scratch buffer prepared
// for the largest block, and a view of them there (no allocation: the view refers to the
// scratch buffer's own channels).
juce::AudioBuffer<float> copyInto (juce::AudioBuffer<float>& scratch, const juce::AudioBuffer<float>& running,
                                   int channels, int n) noexcept
{
    for (int ch = 0; ch < channels; ++ch)
        scratch.copyFrom (ch, 0, running, ch, 0, n);
    return { scratch.getArrayOfWritePointers(), channels, n };
}
} // namespace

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

// The split runs whenever it is switched in or fading; without it the crusher and the slew run
// while either has an amount.
bool BCAP::graskSplitWorks (const BlockValues& v, const ChainSettings& chain) noexcept
{
    return ! chain.splitBypassed || ! splitFade.isAt (0.0f) || v.graskAmount > 0.0f || v.slew > 0.0f;
}

// The split switched in or out crossfades from the plain crusher's output to the split's, both
// worked from the same input; switched in, the split's filters start from rest.
void BCAP::runGraskSplit (juce::AudioBuffer<float>& running, const BlockValues& v, const ChainSettings& chain)
{
    const bool crushing = v.graskAmount > 0.0f || v.slew > 0.0f;
    const float target = chain.splitBypassed ? 0.0f : 1.0f;
    if (splitFade.settle (target))
    {
        if (! chain.splitBypassed)
            applyGraskSplit (running, v);
        else if (crushing)
        {
            applyGrask (running, v);
            applySlew (running, v);
        }
        return;
    }
    if (splitFade.isAt (0.0f))
        splitLowPasses.reset();

    const int n = std::min (running.getNumSamples(), splitFadeBuffer.getNumSamples());
    const int channels = std::min (running.getNumChannels(), splitFadeBuffer.getNumChannels());
    auto split = copyInto (splitFadeBuffer, running, channels, n);
    applyGraskSplit (split, v);
    if (crushing)
    {
        applyGrask (running, v);
        applySlew (running, v);
    }
    splitFade.crossfade (split.getArrayOfWritePointers(), running.getArrayOfReadPointers(), channels, n, target, v.runningRate);
    for (int ch = 0; ch < channels; ++ch)
        running.copyFrom (ch, 0, split, ch, 0, n);
}

// Empties the lines a stage reads its past input from; says whether it has any. Switched back
// in, such a stage starts from empty lines and takes its input in from silence, so that neither
// what the lines held when it stopped nor the edge of what it writes anew is heard.
bool BCAP::emptyStageMemories (ChainStage stage) noexcept
{
    switch (stage)
    {
        case ChainStage::tremolo: vibratoChorus.reset(); return true;
        case ChainStage::reverb:  reverb.reset(); return true;
        case ChainStage::flanger: flangerChorus.reset(); return true;
        case ChainStage::wowChorus:
            for (auto* c : { &wowChorus, &flutterChorus, &chorus })
                c->reset();
            return true;
        case ChainStage::phaser:  phaser.reset(); return true;
        case ChainStage::delay:   stereoDelay.reset(); return true;
        case ChainStage::comb: // kept running while bypassed, so its ring is never stale
        case ChainStage::noiseWidth:
        case ChainStage::saturation:
        case ChainStage::waveFold:
        case ChainStage::highPass:
        case ChainStage::graskSplit:
        case ChainStage::lowPass:
        case ChainStage::gate:
        case ChainStage::freeze:
            return false;
    }
    return false;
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
            if (bypassed && stage == ChainStage::comb)
            {
                // A resonant comb started from silence overshoots its steady level for several
                // round trips; kept running on a copy, it resumes as if it had never stopped.
                auto copy = copyInto (stageFadeInput, running, channels, n);
                applyComb (copy, v);
            }
            else if (stage == ChainStage::graskSplit ? graskSplitWorks (v, chain) : ! bypassed)
            {
                runningRmsKnown = false;
                fadeInputIn();
                runStageWork (stage, running, v, chain);
            }
            return;
        }
        if (target == 1.0f && fade.isAt (0.0f) && emptyStageMemories (stage))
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
        runStageWork (stage, running, unbypassed, chain);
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
    if (stage == ChainStage::saturation)
        keepAutoGain (autoGainSat, autoGainSatKept);
    else if (stage == ChainStage::waveFold)
        keepAutoGain (autoGainWavefold, autoGainWavefoldKept);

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
        case ChainStage::graskSplit: runGraskSplit (running, v, chain); break;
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
