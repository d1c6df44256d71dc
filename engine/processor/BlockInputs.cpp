/*
 * Reads each block's inputs: parameter values into the smoothers, then into BlockValues and
 * ChainSettings, plus the host tempo, play state and beat clock. The usual order is
 * setSmootherTargets to aim the smoothers, then skipBlockRateSmoothers to advance them, then
 * fillBlockValues to read their current values. A block's caller sets graskAmount before calling
 * fillBlockValues. followTransport and advanceBeatClock share beatPosition, which a transport
 * start rewinds to zero. advanceWhileBypassed runs the smoother and transport steps when no chain
 * runs, so nothing jumps when processing resumes.
 */
#include "engine/processor/BCAP.h"

#include <cmath>

namespace
{
constexpr float defaultBpm = 120.0f;
// Host tempos are held to this range; none, zero, negative or not a number reads as 120.
constexpr double minHostBpm = 10.0, maxHostBpm = 999.0;
// The delay feedback is derived from the mix: for example, a mix of 0.6 gives a feedback of 0.51.
constexpr float delayFeedbackPerMix = 0.85f;

// These smoothers are advanced once per block. smMix is absent because it is handed to the dry/wet
// mix instead.
constexpr std::array blockRateSmoothers {
    BCAP::smGrask, BCAP::smReverbSize, BCAP::smReverbMix, BCAP::smNoise, BCAP::smWowFlutter, BCAP::smChorus,
    BCAP::smTremoloDepth, BCAP::smVibratoDepth, BCAP::smDelayMixL, BCAP::smDelayMixR, BCAP::smOutput
};
constexpr std::array blockRateLfoDepths { LfoId::reverb, LfoId::flanger, LfoId::noise, LfoId::wow, LfoId::grask, LfoId::phaser };

// A tempo that is not finite, or is at or below zero, reads as 120. Other tempos are clamped, so 5
// becomes 10 and 1200 becomes 999.
float sanitisedBpm (double hostBpm) noexcept
{
    if (! std::isfinite (hostBpm) || hostBpm <= 0.0)
        return defaultBpm;
    return static_cast<float> (std::clamp (hostBpm, minHostBpm, maxHostBpm));
}
} // namespace

void BCAP::setSmootherTargets (bool withDelayTimes) noexcept
{
    // This index match relies on smoothers and smoothedParamValues both following the
    // SmoothedParam order. These pointers are dereferenced without a check, but LFO depth pointers
    // may be null and are then skipped.
    for (size_t i = 0; i < smoothers.size(); ++i)
        smoothers[i].setTargetValue (smoothedParamValues[i]->load (std::memory_order_relaxed));
    for (size_t i = 0; i < lfos.size(); ++i)
        if (lfoParams[i].depth != nullptr)
            lfos[i].depth.setTargetValue (lfoParams[i].depth->load (std::memory_order_relaxed));
    for (auto* stage : stages.all())
        stage->followParameters();

    // The bypassed advance passes false, so the delay times are aimed only while the chain runs.
    if (withDelayTimes)
        stages.delay.aimTimes (raw (RawParam::delayTimeLeft), raw (RawParam::delayTimeRight));
}

void BCAP::skipBlockRateSmoothers (int runningSamples) noexcept
{
    // The skip counts running samples, not host samples. For example, 256 host samples while
    // oversampling skip 512.
    for (auto index : blockRateSmoothers)
        smoothers[(size_t) index].skip (runningSamples);
    for (auto id : blockRateLfoDepths)
        lfo (id).depth.skip (runningSamples);
}

BCAP::Transport BCAP::readTransport()
{
    Transport t { defaultBpm, false };
    // Without a play head or position, the block keeps 120 bpm and counts as not playing. A
    // position without a tempo keeps 120 but still reports play state.
    if (auto* head = getPlayHead())
    {
        if (const auto position = head->getPosition())
        {
            if (const auto hostBpm = position->getBpm())
                t.bpm = sanitisedBpm (*hostBpm);
            t.playing = position->getIsPlaying();
        }
    }
    return t;
}

void BCAP::resetOnTransportStop() noexcept
{
    for (auto* stage : stages.all())
        stage->transportStopped();
    for (auto& f : dcBlockers)
        f.reset();
}

float BCAP::modulatedGraskAmount() const noexcept
{
    const auto amount = smoothers[smGrask].getCurrentValue();
    return blockSwing (lfo (LfoId::grask), 0).applyA (amount);
}

void BCAP::fillBlockValues (BlockValues& v, ChainSettings& chain) const noexcept
{
    v.delayFree = isOn (RawParam::delayFree);
    v.slowDelay = isOn (RawParam::slowDelay);
    v.delayWidth = raw (RawParam::delayWidth);
    v.delayMixLeft = smoothers[smDelayMixL].getCurrentValue();
    v.delayMixRight = smoothers[smDelayMixR].getCurrentValue();
    v.delayFeedbackLeft = v.delayMixLeft * delayFeedbackPerMix;
    v.delayFeedbackRight = v.delayMixRight * delayFeedbackPerMix;
    v.delayFeedbackLoop = isOn (RawParam::delayFeedbackLoop);
    v.freeze = isOn (RawParam::freeze);
    v.delayTimeLeft = raw (RawParam::delayTimeLeft);
    v.delayTimeRight = raw (RawParam::delayTimeRight);

    v.reverbSize = smoothers[smReverbSize].getCurrentValue();
    v.reverbMix = smoothers[smReverbMix].getCurrentValue();
    v.flangerDepth = raw (RawParam::flangerDepth);
    v.flangerRate = raw (RawParam::flangerRate);
    v.phaserDepth = raw (RawParam::phaserDepth);
    v.phaserRate = raw (RawParam::phaserRate);
    v.noiseAmount = smoothers[smNoise].getCurrentValue();
    v.wowAmount = smoothers[smWowFlutter].getCurrentValue();
    v.chorusAmount = smoothers[smChorus].getCurrentValue();
    v.wowSpeed = raw (RawParam::wowSpeed);
    v.tremoloDepth = smoothers[smTremoloDepth].getCurrentValue();
    v.vibratoDepth = smoothers[smVibratoDepth].getCurrentValue();
    v.tremoloShape = raw (RawParam::tremoloShape);
    v.gate = raw (RawParam::gate);

    v.antiAlias = isOn (RawParam::antiAlias);
    v.quantize = isOn (RawParam::quantize);
    v.splitFilter = isOn (RawParam::splitFilter);
    // The algorithm index truncates the stored float.
    v.graskAlgo = static_cast<int> (raw (RawParam::graskAlgo));
    auto modeOf = [this] (LfoId id) { return static_cast<int> (lfoParams[(size_t) id].mode->load (std::memory_order_relaxed)); };
    v.hpfLfoMode = modeOf (LfoId::hpf);
    v.lpfLfoMode = modeOf (LfoId::lpf);
    v.satLfoMode = modeOf (LfoId::sat);
    v.wfLfoMode = modeOf (LfoId::wf);
    v.splitLfoMode = modeOf (LfoId::split);
    v.combLfoMode = modeOf (LfoId::comb);

    // A stage with no bypass parameter counts as running.
    for (size_t i = 0; i < chain.bypassed.size(); ++i)
        chain.bypassed[i] = bypassParams[i] != nullptr && bypassParams[i]->load (std::memory_order_relaxed) > 0.5f;
    v.splitBypassed = isOn (RawParam::bypassSplit);
    chain.autoGain[static_cast<size_t> (ChainStage::saturation)] = isOn (RawParam::autogainSat);
    chain.autoGain[static_cast<size_t> (ChainStage::waveFold)] = isOn (RawParam::autogainWavefold);

    // v.graskAmount already holds the modulated amount here. Its pre-bypass copy lets a
    // crossfading grask split run as if unbypassed.
    const bool graskBypassed = chain.bypassed[(size_t) ChainStage::graskSplit];
    v.unbypassedGraskAmount = v.graskAmount;
    v.unbypassedSlew = raw (RawParam::slew);
    v.slew = graskBypassed ? 0.0f : v.unbypassedSlew;
    if (graskBypassed)
        v.graskAmount = 0.0f;

    // The chain takes the order it is running, not the one just read. followChainSwitch adopts a
    // new order only once the output has faded out.
    chain.slots = runningSlots;
}

void BCAP::readChainOrder() noexcept
{
    ChainOrderReader::Slots read {};
    for (size_t i = 0; i < read.size(); ++i)
        read[i] = static_cast<int> (slotParams[i]->load (std::memory_order_relaxed));
    chainOrder.adopt (read);
}

void BCAP::advanceWhileBypassed (int n)
{
    setSmootherTargets (false);
    // This reads the oversample parameter rather than runningOversampled.
    skipBlockRateSmoothers (isOn (RawParam::oversample) ? 2 * n : n);

    const auto transport = readTransport();
    followTransport (transport);
    advanceBeatClock (n, transport.bpm);
}

void BCAP::followTransport (Transport transport) noexcept
{
    // Only a stopped-to-playing edge rewinds the beat clock and the LFO phases. wasPlaying is
    // updated on every call.
    if (! wasPlaying && transport.playing)
    {
        beatPosition.store (0.0, std::memory_order_relaxed);
        for (auto& l : lfos)
            l.phase.store (0.0f, std::memory_order_relaxed);
    }
    wasPlaying = transport.playing;
    bpm.store (transport.bpm, std::memory_order_relaxed);
}

void BCAP::advanceBeatClock (int hostSamples, float tempo) noexcept
{
    // Beats equal seconds times bpm over 60, using host samples at the device rate. For example,
    // 512 samples at 48000 Hz and 120 bpm advance about 0.0213 beats.
    const auto beats = (hostSamples / preparedRate) * tempo / 60.0;
    beatPosition.store (beatPosition.load (std::memory_order_relaxed) + beats, std::memory_order_relaxed);
}
