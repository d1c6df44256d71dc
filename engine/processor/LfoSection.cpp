#include "engine/processor/BCAP.h"

namespace
{
constexpr float rateSwingScale = 2.0f;
} // namespace

// Once per block: LFO settings, the transport, the resync, rates, the block-rate modulation
// of the values in v, and the phase advance over the block. The order matters: a stage's
// modulation sees its own LFO before its advance, and the rates see the beat clock before
// this block moves it.
void BCAP::runLfoSection (BlockValues& v, Transport transport)
{
    const auto t = static_cast<float> (v.hostSamples / v.hostRate);
    auto param = [] (const std::atomic<float>* p) { return p->load (std::memory_order_relaxed); };
    auto refs = [this] (LfoId id) -> const LfoParamRefs& { return lfoParams[(size_t) id]; };

    for (size_t i = 0; i < lfos.size(); ++i)
    {
        const auto& r = lfoParams[i];
        if (r.free != nullptr)
            lfos[i].freeRate = param (r.free) > 0.5f;
        if (r.phase != nullptr)
            lfos[i].phaseOffset.store (param (r.phase), std::memory_order_relaxed);
        if (r.shape != nullptr)
            lfos[i].shape.store (static_cast<int> (param (r.shape)), std::memory_order_relaxed);
    }

    followTransport (transport);

    // A request aims at the next whole beat of the clock it saw. Once the clock is zeroed (a
    // transport start, a reset) that beat lies far ahead: the request takes the new clock's next.
    const auto beatNow = beatPosition.load (std::memory_order_relaxed);
    if (lfoResyncPending.load (std::memory_order_acquire) && lfoResyncBeat.load (std::memory_order_relaxed) > nextResyncBeat (beatNow))
        lfoResyncBeat.store (nextResyncBeat (beatNow), std::memory_order_relaxed);

    if (lfoResyncPending.load (std::memory_order_acquire) && beatNow >= lfoResyncBeat.load (std::memory_order_relaxed))
    {
        lfoResyncPending.store (false, std::memory_order_release);
        for (auto& l : lfos)
            l.phase.store (l.phaseOffset.load (std::memory_order_relaxed), std::memory_order_relaxed);
    }

    const double beat = beatPosition.load (std::memory_order_relaxed);
    auto updateRate = [&] (LfoId id) { lfo (id).updateRate (param (refs (id).rate), v.bpm, beat); };
    auto advance = [&] (LfoId id) { lfo (id).advance (lfo (id).rate.load (std::memory_order_relaxed), t); };
    auto swing = [&] (LfoId id) { return blockSwing (lfo (id), static_cast<int> (param (refs (id).mode))); };

    updateRate (LfoId::grask);
    lfo (LfoId::tremolo).updateRate (param (refs (LfoId::tremolo).rate), v.bpm, beat, tremoloBeatDivisions);
    for (auto id : { LfoId::lpf, LfoId::hpf, LfoId::split, LfoId::reverb })
        updateRate (id);

    const auto reverbSwing = swing (LfoId::reverb);
    v.reverbSize = reverbSwing.applyA (v.reverbSize);
    v.reverbMix = reverbSwing.applyB (v.reverbMix);
    advance (LfoId::reverb);

    // A swung rate stays within its parameter's range.
    auto depthAndRate = [&] (LfoId id, float& depth, float& rateHz, juce::Range<float> rateRange)
    {
        updateRate (id);
        const auto s = swing (id);
        depth = s.applyA (depth);
        rateHz = s.applyB (rateHz, rateRange.getStart(), rateRange.getEnd(), rateSwingScale);
        advance (id);
    };
    depthAndRate (LfoId::flanger, v.flangerDepth, v.flangerRate, flangerRateRange);
    depthAndRate (LfoId::phaser, v.phaserDepth, v.phaserRate, phaserRateRange);

    updateRate (LfoId::noise);
    const auto noiseSwing = swing (LfoId::noise);
    v.noiseAmount = noiseSwing.applyA (v.noiseAmount);
    if (noiseSwing.targetB)
        stages.noiseWidth.aimWidth (noiseSwing.applyB (raw (RawParam::width)));
    advance (LfoId::noise);

    for (auto id : { LfoId::sat, LfoId::wf, LfoId::wow })
        updateRate (id);
    const auto wowSwing = swing (LfoId::wow);
    v.wowAmount = wowSwing.applyA (v.wowAmount);
    v.chorusAmount = wowSwing.applyB (v.chorusAmount);
    advance (LfoId::wow);

    updateRate (LfoId::comb);
    for (auto id : { LfoId::comb, LfoId::tremolo, LfoId::lpf, LfoId::hpf, LfoId::split, LfoId::sat, LfoId::wf, LfoId::grask })
        advance (id);

    advanceBeatClock (v.hostSamples, v.bpm);
}
