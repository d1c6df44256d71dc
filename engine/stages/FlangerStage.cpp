#include "engine/processor/BCAP.h"
#include "engine/dsp/ModulationBlock.h"
#include "engine/dsp/ModulationSettings.h"

// The depth is also the wet proportion, so a depth of 0 passes the dry signal.
void BCAP::applyFlanger (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    const float rate = limitEffectRate (v.flangerRate);
    flangerChorus.setRate (rate);

    const bool fresh = nothingApplied (lastFlangerSettings.data());
    if (takeIfChanged (lastFlangerSettings.data(), v.flangerDepth, rate))
    {
        flangerChorus.setCentreDelay (flangerPreset.centreDelayMs);
        flangerChorus.setFeedback (flangerPreset.feedback);
        applyChorusSettings (flangerChorus, { v.flangerDepth, v.flangerDepth, rate }, fresh);
    }
    runChorus (flangerChorus, buffer);
}

// A chorus at rest passes its input unchanged; it then only keeps its LFO and line moving, so that
// taking it up again sounds as if it had run all along.
void BCAP::runChorus (SweptChorus& c, juce::AudioBuffer<float>& buffer) noexcept
{
    if (! restingStagesSkipWork || ! c.isAtRest())
    {
        processFirstTwoChannels (c, buffer);
        return;
    }
    ++restingChorusBlocks;
    juce::dsp::AudioBlock<float> block (buffer);
    auto stereo = block.getSubsetChannelBlock (0, std::min<size_t> (2, block.getNumChannels()));
    c.keepWarm (juce::dsp::ProcessContextReplacing<float> (stereo));
}
