#include "engine/processor/BCAP.h"

#include <algorithm>
#include <limits>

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

    const auto distance = stages.delay.delay().shortestDistance (s, maxChainChannels, raw (RawParam::delayTimeLeft), raw (RawParam::delayTimeRight));
    if (distance <= 0.0)
        return unlimited;
    const int runningSamples = static_cast<int> (distance);
    return std::max (1, oversampled ? runningSamples / 2 : runningSamples);
}
