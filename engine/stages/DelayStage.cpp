/*
 * Turns the block's values into the stereo delay's settings and runs the delay. When the delay
 * reports feedback left over, the stage flags it; writeBackLoop later hands the chain's output to
 * the delay once and clears the flag.
 */
#include "engine/stages/DelayStage.h"
#include "engine/dsp/DelayTime.h"

namespace
{
StereoDelay::Settings delaySettings (const BlockValues& v) noexcept
{
    StereoDelay::Settings s;
    s.runningRate = v.runningRate;
    s.bpm = v.bpm;
    s.freeMode = v.delayFree;
    s.slowMode = v.slowDelay;
    s.loopMode = v.delayFeedbackLoop;
    s.width = v.delayWidth;
    s.mixLeft = v.delayMixLeft;
    s.mixRight = v.delayMixRight;
    s.feedbackLeft = v.delayFeedbackLeft;
    s.feedbackRight = v.delayFeedbackRight;
    return s;
}
} // namespace

void DelayStage::prepare (const StageSpec& spec)
{
    stereoDelay.prepare (delayLineLengthFor (spec.deviceRate), 2 * spec.maxHostBlock, spec.deviceRate);
}

void DelayStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    const auto settings = delaySettings (v);
    // In feedback-loop mode a delay with nothing to mix does not run at all.
    if (settings.loopMode && ! stereoDelay.runs (settings, buffer.getNumChannels()))
        return;
    // The flag is only set here and never cleared here, so a block that returns false keeps an
    // earlier write-back still pending.
    if (stereoDelay.process (buffer, settings))
        pending = true;
}

void DelayStage::writeBackLoop (const juce::AudioBuffer<float>& chainOutput)
{
    if (! pending)
        return;
    stereoDelay.writeBack (chainOutput);
    pending = false;
}
