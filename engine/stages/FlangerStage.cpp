#include "engine/processor/BCAP.h"
#include "engine/dsp/ModulationBlock.h"
#include "engine/dsp/ModulationSettings.h"

namespace
{
constexpr float flangerCentreDelayMs = 2.0f;
constexpr float flangerFeedback = 0.5f;
} // namespace

// The depth is also the wet proportion, so a depth of 0 passes the dry signal.
void BCAP::applyFlanger (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    if (! chorusesRun (flangerIdle, v.flangerDepth, v.runningRate, buffer.getNumSamples(), { &flangerChorus }))
        return;

    const float rate = limitEffectRate (v.flangerRate);
    flangerChorus.setRate (rate);

    const bool fresh = nothingApplied (lastFlangerSettings.data());
    if (takeIfChanged (lastFlangerSettings.data(), v.flangerDepth, rate))
    {
        flangerChorus.setCentreDelay (flangerCentreDelayMs);
        flangerChorus.setFeedback (flangerFeedback);
        applyChorusSettings (flangerChorus, { v.flangerDepth, v.flangerDepth, rate }, fresh);
    }
    processFirstTwoChannels (flangerChorus, buffer);
}
