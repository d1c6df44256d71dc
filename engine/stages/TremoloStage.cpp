#include "engine/stages/TremoloStage.h"
#include "engine/dsp/ModulationSettings.h"
#include "engine/dsp/ModulationBlock.h"
#include "engine/dsp/TremoloGain.h"

#include <utility>

void TremoloStage::processTremolo (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    applyTremoloGain (buffer, std::exchange (depthApplied, v.tremoloDepth), v.tremoloDepth, v.tremoloShape,
                      { lfo.phase.load (std::memory_order_relaxed), lfo.phaseOffset.load (std::memory_order_relaxed),
                        lfo.rate.load (std::memory_order_relaxed) },
                      v.runningRate);
}

void TremoloStage::processVibrato (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    auto& vibratoChorus = *vibrato;
    auto* applied = lastVibrato.data();
    const float rate = limitEffectRate (lfo.rate.load (std::memory_order_relaxed));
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
