#include "engine/processor/BCAP.h"
#include "engine/dsp/ModulationBlock.h"
#include "engine/dsp/ModulationSettings.h"

// The depth is also the wet proportion, so a depth of 0 passes the dry signal.
void BCAP::applyFlanger (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    if (! flangerIdle.run (v.flangerDepth, v.runningRate, buffer.getNumSamples(), flangerPreset.centreDelayMs, { &flangerChorus }))
        return;

    const float rate = limitEffectRate (v.flangerRate);
    flangerChorus.setRate (rate);

    const bool fresh = nothingApplied (lastFlangerSettings.data());
    if (takeIfChanged (lastFlangerSettings.data(), v.flangerDepth, rate) || flangerIdle.releasedNow())
    {
        flangerChorus.setCentreDelay (flangerPreset.centreDelayMs);
        flangerChorus.setFeedback (flangerPreset.feedback);
        applyChorusSettings (flangerChorus, { v.flangerDepth, flangerIdle.wet (v.flangerDepth), rate }, fresh);
    }
    processFirstTwoChannels (flangerChorus, buffer);
}
