#include "engine/processor/BCAP.h"
#include "engine/dsp/GainRamp.h"
#include "engine/dsp/InputGuard.h"
#include "engine/dsp/LevelMeasure.h"

#include <cmath>
#include <utility>

namespace
{
constexpr double autoGainFadeInSeconds = 0.5;
constexpr double autoGainReleaseSeconds = 0.01;
constexpr double meterDecaySeconds = 0.1;
} // namespace

void BCAP::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    hostBypassed = false;
    forEachPiece (buffer, [this] { return longestChainPiece(); },
                  [this] (juce::AudioBuffer<float>& piece) { processPiece (piece); });
}

// The host's bypass fades to the dry copy and back as the bypass switch does.
void BCAP::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    hostBypassed = true;
    forEachPiece (buffer, [this] { return longestChainPiece(); },
                  [this] (juce::AudioBuffer<float>& piece) { processPiece (piece); });
}

// Guards the input and reads the chain order, then runs fn on views of at most the prepared
// block size (and at most longestPiece()) over the first two channels; a block before any
// prepareToPlay, or of no samples, is left alone.
template <typename LimitFn, typename PieceFn>
void BCAP::forEachPiece (juce::AudioBuffer<float>& buffer, LimitFn&& longestPiece, PieceFn&& fn)
{
    juce::ScopedNoDenormals noDenormals;
    guardInputSamples (buffer);

    for (int ch = getTotalNumInputChannels(); ch < buffer.getNumChannels(); ++ch)
        buffer.clear (ch, 0, buffer.getNumSamples());

    const int total = buffer.getNumSamples();
    const int channels = juce::jmin (buffer.getNumChannels(), maxChainChannels);
    if (total <= 0 || channels <= 0 || hostBlockCapacity <= 0)
        return;
    readChainOrder();

    for (int start = 0; start < total;)
    {
        const int n = juce::jmin (hostBlockCapacity, total - start, longestPiece());
        juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(), channels, start, n);
        fn (piece);
        start += n;
    }
}

int BCAP::dryLatency (bool oversampled) const noexcept
{
    return oversampled ? juce::roundToInt (oversampling.getLatencyInSamples()) : 0;
}

// A reset, a new chain order or running rate waits until the output has faded out, then
// fades in; one the output does not carry (the first block, a dry output) is taken at once.
// The reset request stays set until it is carried out. Returns the fade's target.
float BCAP::followChainSwitch (bool heard) noexcept
{
    const bool oversample = isOn (RawParam::oversample);
    const auto& order = chainOrder.order();
    const bool primed = std::exchange (chainSwitchPrimed, true);
    const bool resetWaits = dspResetPending.load (std::memory_order_relaxed) || transportResetWaiting;
    if (! resetWaits && oversample == runningOversampled && order == runningSlots)
        return 1.0f;
    if (heard && primed && ! chainSwitchFade.isAt (0.0f))
        return 0.0f;
    if (dspResetPending.exchange (false))
        clearDspState();
    if (std::exchange (transportResetWaiting, false))
        resetOnTransportStop();
    runningOversampled = oversample;
    runningSlots = order;
    return 1.0f;
}

void BCAP::processPiece (juce::AudioBuffer<float>& io)
{
    const int n = io.getNumSamples();
    const double sr = preparedRate;
    const double blockSeconds = n / sr;

    // The processor's bypass crossfades from the processed output to the dry copy, and back. A
    // mix of 0 takes the dry path once the mix has ramped down to it.
    const float bypassTarget = isOn (RawParam::bypass) || hostBypassed ? 0.0f : 1.0f;
    auto& mixSmoother = smoothers[smMix];
    if (! chainSwitchPrimed) // nothing sounded yet to fade from
        mixSmoother.setCurrentAndTargetValue (raw (RawParam::mix));
    const bool mixAtZero = raw (RawParam::mix) <= 0.0f && ! mixSmoother.isSmoothing() && mixSmoother.getCurrentValue() <= 0.0f;
    const bool dryOnly = mixAtZero || (bypassFade.settle (bypassTarget) && bypassTarget == 0.0f);
    const auto transport = readTransport();
    // The stop's reset of the filters and the grask state waits for the output's fade, as a reset does.
    if (! dryOnly && wasPlaying && ! transport.playing)
        transportResetWaiting = true;
    const float switchTarget = followChainSwitch (! dryOnly);
    const bool oversampled = runningOversampled;
    const int latency = dryLatency (oversampled);
    dryPath.process (io, latency);

    if (dryOnly)
    {
        outputDry (io);
        return;
    }

    const auto satDrive = raw (RawParam::satDrive);
    const auto inputRms = LevelMeasure::rms (io);
    LevelMeasure::follow (autoGainMain.inputRms, inputRms, blockSeconds);

    setSmootherTargets (true);
    skipBlockRateSmoothers (oversampled ? 2 * n : n);

    BlockValues v;
    v.hostRate = sr;
    v.hostSamples = n;
    const auto graskAmount = modulatedGraskAmount();
    v.graskAmount = graskAmount;

    v.bpm = transport.bpm;

    ChainSettings chain;
    fillBlockValues (v, chain);
    const auto outputGain = smoothers[smOutput].getCurrentValue();

    runLfoSection (v, transport);

    const int runningSamples = oversampled ? 2 * n : n;
    if (oversampled != oversamplingWasOn || static_cast<unsigned> (runningSamples) > static_cast<unsigned> (preparedBlockSize))
        prepareForRunningRate (oversampled, n, latency);

    fadeStageAutoGains (chain, n);
    const bool inputFading = ! chainInputFade.settle (1.0f);
    if (inputFading)
        chainInputFade.fade (io.getArrayOfWritePointers(), io.getNumChannels(), n, 1.0f, sr);

    juce::dsp::AudioBlock<float> hostBlock (io);
    if (oversampled)
    {
        auto up = oversampling.processSamplesUp (hostBlock);
        float* channels[maxChainChannels] {};
        for (size_t ch = 0; ch < up.getNumChannels(); ++ch)
            channels[ch] = up.getChannelPointer (ch);
        juce::AudioBuffer<float> running (channels, static_cast<int> (up.getNumChannels()), static_cast<int> (up.getNumSamples()));
        v.runningRate = 2.0 * sr;
        runningRmsKnown = false;
        runChain (running, v, chain);
        oversampling.processSamplesDown (hostBlock);
    }
    else
    {
        // The chain runs on io itself: until a stage changes it, its RMS is the one measured above.
        v.runningRate = sr;
        knownRunningRms = inputRms;
        runningRmsKnown = ! inputFading;
        runChain (io, v, chain);
    }

    const bool waveFolding = ! chain.bypassed[(size_t) ChainStage::waveFold] && raw (RawParam::wfFold) > 0.0f;
    const bool dcBlocked = applyDcBlocker (io, graskAmount > 0.0f || satDrive > 0.0f || waveFolding);

    // A chain that left io as it was leaves its RMS known.
    const auto outRms = ! oversampled && ! dcBlocked && runningRmsKnown ? knownRunningRms : LevelMeasure::rms (io);
    LevelMeasure::follow (autoGainMain.outputRms, outRms, blockSeconds);
    if (isOn (RawParam::autogain))
        applyAutoGain (io, autoGainMain, sr, outRms, LevelMeasure::peak (io));

    applyDryWetMix (io, dryPath.output(), smoothers[smMix]);
    if (! chainSwitchFade.settle (switchTarget))
        chainSwitchFade.fade (io.getArrayOfWritePointers(), io.getNumChannels(), n, switchTarget, sr);
    if (isOn (RawParam::limiter))
        applyLimiter (io, limiterGain, sr);
    pushToScopeFifo (io);
    applyGainRamp (io, std::exchange (outputGainApplied, outputGain), outputGain);
    if (! bypassFade.isAt (bypassTarget))
    {
        const auto& dry = dryPath.output();
        bypassFade.crossfade (io.getArrayOfWritePointers(), dry.getArrayOfReadPointers(),
                              std::min (io.getNumChannels(), dry.getNumChannels()), n, bypassTarget, sr);
    }
    updateMeters (io);
}

void BCAP::fadeStageAutoGains (const ChainSettings& chain, int hostSamples) noexcept
{
    const double seconds = hostSamples / preparedRate;
    const auto fadeStep = static_cast<float> (seconds / autoGainFadeInSeconds);
    const auto release = static_cast<float> (1.0 - std::exp (-seconds / autoGainReleaseSeconds));

    auto fade = [fadeStep, release] (AutoGainState& state, bool on)
    {
        if (on)
        {
            state.fadeIn = std::min (state.fadeIn + fadeStep, 1.0f);
        }
        else
        {
            state.fadeIn = 0.0f;
            state.gain += (1.0f - state.gain) * release;
        }
    };
    fade (autoGainMain, isOn (RawParam::autogain));
    for (size_t i = 0; i < numChainStages; ++i)
        if (auto* levelMatch = stages[static_cast<ChainStage> (i)].autoGain())
            fade (levelMatch->state, chain.autoGain[i]);
}

void BCAP::updateMeters (const juce::AudioBuffer<float>& io) noexcept
{
    const auto left = LevelMeasure::peak (io, 0);
    const auto right = io.getNumChannels() > 1 ? LevelMeasure::peak (io, 1) : left;
    const auto decay = static_cast<float> (std::exp (-(io.getNumSamples() / preparedRate) / meterDecaySeconds));
    outputPeakLeft.store (std::max (outputPeakLeft.load (std::memory_order_relaxed) * decay, left), std::memory_order_relaxed);
    outputPeakRight.store (std::max (outputPeakRight.load (std::memory_order_relaxed) * decay, right), std::memory_order_relaxed);
}
