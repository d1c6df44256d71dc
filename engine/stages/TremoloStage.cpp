#include "engine/processor/BCAP.h"
#include "engine/dsp/ModulationSettings.h"
#include "engine/dsp/ModulationBlock.h"
#include "engine/dsp/TremoloGain.h"

#include <utility>

namespace
{
constexpr size_t vibratoPair = 6;
} // namespace

void BCAP::applyTremolo (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    const auto& lfo = lfos[static_cast<size_t> (LfoId::tremolo)];
    applyTremoloGain (buffer, std::exchange (tremoloDepthApplied, v.tremoloDepth), v.tremoloDepth, v.tremoloShape,
                      { lfo.phase.load (std::memory_order_relaxed), lfo.phaseOffset.load (std::memory_order_relaxed),
                        lfo.rate.load (std::memory_order_relaxed) },
                      v.runningRate);
}

void BCAP::applyVibrato (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    auto* applied = lastChorusSettings.data() + vibratoPair;
    const float rate = limitEffectRate (lfos[static_cast<size_t> (LfoId::tremolo)].rate.load (std::memory_order_relaxed));
    const bool wet = applied[0] > 0.0f;

    if (v.vibratoDepth > 0.0f)
    {
        if (! wet && vibratoFadeRemaining <= 0)
        {
            // Starting from the dry signal: empty the delay line of what it held when it last
            // ran and fade the delayed signal in from nothing.
            applyChorusSettings (vibratoChorus, { 0.0f, 0.0f, rate }, true);
            applied[0] = applied[1] = -1.0f;
        }
        vibratoFadeRemaining = 0;
        if (takeIfChanged (applied, v.vibratoDepth, rate))
            applyChorusSettings (vibratoChorus, vibratoSettings (v.vibratoDepth, rate), false);
    }
    else if (wet)
    {
        takeIfChanged (applied, 0.0f, rate);
        applyChorusSettings (vibratoChorus, { 0.0f, 0.0f, rate }, false);
        // Runs on while the wet proportion ramps down, so the delayed signal fades out.
        vibratoFadeRemaining = chorusMixRampSamples (v.runningRate);
    }
    else if (nothingApplied (applied))
    {
        // Reset since it last ran: its wet proportion jumped to its target, nothing to fade.
        vibratoFadeRemaining = 0;
    }

    if (v.vibratoDepth <= 0.0f && vibratoFadeRemaining <= 0)
        return;

    processFirstTwoChannels (vibratoChorus, buffer);
    if (v.vibratoDepth <= 0.0f)
        vibratoFadeRemaining -= buffer.getNumSamples();
}
