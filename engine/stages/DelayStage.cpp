#include "engine/processor/BCAP.h"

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

void BCAP::applyDelay (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    if (stereoDelay.process (buffer, delaySettings (v)))
        delayLoopPending = true;
}

void BCAP::writeBackDelayLoop (const juce::AudioBuffer<float>& chainOutput, const BlockValues& v)
{
    stereoDelay.writeBack (chainOutput, delaySettings (v));
    delayLoopPending = false;
}
