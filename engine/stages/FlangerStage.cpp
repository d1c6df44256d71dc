#include "engine/stages/FlangerStage.h"

// The depth is also the wet proportion, so a depth of 0 passes the dry signal.
void FlangerStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    auto& chorus = *flanger;
    const float rate = limitEffectRate (v.flangerRate);
    chorus.setRate (rate);

    const bool fresh = nothingApplied (lastSettings.data());
    if (takeIfChanged (lastSettings.data(), v.flangerDepth, rate))
    {
        chorus.setCentreDelay (flangerPreset.centreDelayMs);
        chorus.setFeedback (flangerPreset.feedback);
        applyChorusSettings (chorus, { v.flangerDepth, v.flangerDepth, rate }, fresh);
    }
    runChorus (chorus, buffer, resting);
}
