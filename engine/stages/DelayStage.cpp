#include "engine/processor/BCAP.h"

#include <algorithm>
#include <limits>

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
    const auto settings = delaySettings (v);
    // In feedback-loop mode a delay with nothing to mix does not run at all.
    if (settings.loopMode && ! stereoDelay.runs (settings, buffer.getNumChannels()))
        return;
    if (stereoDelay.process (buffer, settings))
        delayLoopPending = true;
}

void BCAP::writeBackDelayLoop (const juce::AudioBuffer<float>& chainOutput)
{
    stereoDelay.writeBack (chainOutput);
    delayLoopPending = false;
}

// In loop mode the chain's output is fed back once the whole chain has run on a piece, so no
// piece may be longer than the delay: every echo then reads what the chain made of the audio it
// repeats, whatever the host's block size.
int BCAP::longestChainPiece() noexcept
{
    constexpr int unlimited = std::numeric_limits<int>::max();
    if (! isOn (RawParam::delayFeedbackLoop) || bypassParams[(size_t) ChainStage::delay]->load (std::memory_order_relaxed) > 0.5f)
        return unlimited;

    const bool oversampled = isOn (RawParam::oversample);
    StereoDelay::Settings s;
    s.runningRate = oversampled ? 2.0 * preparedRate : preparedRate;
    s.bpm = readTransport().bpm;
    s.freeMode = isOn (RawParam::delayFree);
    s.slowMode = isOn (RawParam::slowDelay);
    // A mix gliding to or from 0 still runs its side for part of the piece.
    const auto mixOf = [this] (SmoothedParam p) { return std::max (smoothers[p].getCurrentValue(), smoothedParamValues[p]->load (std::memory_order_relaxed)); };
    s.mixLeft = mixOf (smDelayMixL);
    s.mixRight = mixOf (smDelayMixR);

    const auto distance = stereoDelay.shortestDistance (s, maxChainChannels, raw (RawParam::delayTimeLeft), raw (RawParam::delayTimeRight));
    if (distance <= 0.0)
        return unlimited;
    const int runningSamples = static_cast<int> (distance);
    return std::max (1, oversampled ? runningSamples / 2 : runningSamples);
}
