/*
 * Runs and prepares the choruses that stages keep as rate pairs, letting a resting chorus skip its
 * audio work when the shared resting bookkeeping allows it.
 */
#include "engine/stages/StageChoruses.h"
#include "engine/dsp/ModulationBlock.h"

void runChorus (SweptChorus& c, juce::AudioBuffer<float>& buffer, RestingWork& resting) noexcept
{
    // Skips only when skipping is allowed and the chorus is also at rest.
    if (! resting.skip || ! c.isAtRest())
    {
        processFirstTwoChannels (c, buffer);
        return;
    }
    // Each skipped block is counted in the shared tally.
    ++resting.chorusBlocks;
    juce::dsp::AudioBlock<float> block (buffer);
    // A mono buffer gives a one-channel block, and more than two channels are cut to two.
    auto stereo = block.getSubsetChannelBlock (0, std::min<size_t> (2, block.getNumChannels()));
    c.keepWarm (juce::dsp::ProcessContextReplacing<float> (stereo));
}

void prepareChorus (RatePair<SweptChorus>& pair, const juce::dsp::ProcessSpec& device, ChorusPreset preset)
{
    pair.prepare (device, [preset] (SweptChorus& c, const juce::dsp::ProcessSpec& spec)
    {
        c.prepare (spec);
        c.setRate (preset.rateHz);
        c.setCentreDelay (preset.centreDelayMs);
        c.setFeedback (preset.feedback);
    });
}
