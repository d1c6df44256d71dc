#include "engine/StereoDelay.h"

#include "engine/DelayTime.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double dampingCutoffHz = 3000.0;
constexpr double twoPi = 6.283185307179586;

// An index of -length .. length - 1 brought into the line.
int wrapBelow (int index, int length) noexcept { return index < 0 ? index + length : index; }

bool sideRuns (float mix, bool channelExists) noexcept { return mix > 0.0f && channelExists; }

// The echo of one side: the line `distance` samples back from the write index, interpolated, then
// low-passed. The distance is kept within 1 .. length - 1, so it never reads the slot about to be
// written and never past the oldest sample (a non-number distance reads the newest sample).
float tapAndDamp (const StereoDelay::Side& side, double distance, float damping) noexcept
{
    const int length = static_cast<int> (side.line.size());
    const double d = distance > 1.0 ? std::min (distance, static_cast<double> (length - 1)) : 1.0;
    const int whole = static_cast<int> (d);
    const auto frac = static_cast<float> (d - whole);
    const int r = wrapBelow (side.writePos - whole, length);
    const float a = side.line[static_cast<size_t> (r)];
    const float b = side.line[static_cast<size_t> (wrapBelow (r - 1, length))];
    const float tap = a + (b - a) * frac;

    side.damping = tap * (1.0f - damping) + damping * side.damping;
    return side.damping;
}

void writeAndAdvance (const StereoDelay::Side& side, float value) noexcept
{
    side.line[static_cast<size_t> (side.writePos)] = value;
    side.writePos = side.writePos + 1 == static_cast<int> (side.line.size()) ? 0 : side.writePos + 1;
}

float loopValue (float feedback, float chainOut, float stageIn) noexcept
{
    return std::clamp (feedback * chainOut + stageIn, -StereoDelay::loopClamp, StereoDelay::loopClamp);
}
} // namespace

bool StereoDelay::process (juce::AudioBuffer<float>& buffer, const Settings& s) noexcept
{
    const int n = buffer.getNumSamples();
    const bool stereo = buffer.getNumChannels() >= 2;
    const bool runLeft = sideRuns (s.mixLeft, buffer.getNumChannels() >= 1);
    const bool runRight = sideRuns (s.mixRight, stereo);

    if (! runLeft && ! runRight)
    {
        left.time.skip (n);
        right.time.skip (n);
        return false;
    }

    jassert (! s.loopMode || (static_cast<int> (left.scratch.size()) >= n && static_cast<int> (right.scratch.size()) >= n));

    const auto damping = static_cast<float> (std::exp (-twoPi * dampingCutoffHz / s.runningRate));
    const double samplesPerBeat = delaySamplesPerBeat (s.bpm, s.runningRate, s.slowMode);
    const float cross = (1.0f - s.width) * 0.5f;
    const float direct = cross + s.width;
    float* inOutLeft = buffer.getWritePointer (0);
    float* inOutRight = stereo ? buffer.getWritePointer (1) : nullptr;

    for (int i = 0; i < n; ++i)
    {
        const double distanceLeft = delayTimeToBeats (left.time.getNextValue(), s.freeMode) * samplesPerBeat;
        const double distanceRight = delayTimeToBeats (right.time.getNextValue(), s.freeMode) * samplesPerBeat;
        const float inLeft = inOutLeft[i];
        const float inRight = stereo ? inOutRight[i] : 0.0f;
        const float echoLeft = runLeft ? tapAndDamp (left, distanceLeft, damping) : 0.0f;
        const float echoRight = runRight ? tapAndDamp (right, distanceRight, damping) : 0.0f;
        const float outLeft = (direct * echoLeft + cross * echoRight) * s.mixLeft + inLeft;
        const float outRight = (direct * echoRight + cross * echoLeft) * s.mixRight + inRight;

        inOutLeft[i] = outLeft;
        if (stereo)
            inOutRight[i] = outRight;

        // In loop mode the line gets, until the write-back replaces it, what the loop would feed
        // back if nothing followed this stage: a delay shorter than the block then repeats this
        // block's audio instead of reading slots the loop has not written yet.
        if (runLeft)
        {
            if (s.loopMode)
                left.scratch[static_cast<size_t> (i)] = inLeft;
            writeAndAdvance (left, s.loopMode ? loopValue (s.feedbackLeft, outLeft, inLeft)
                                              : echoLeft * s.feedbackLeft + inLeft);
        }
        if (runRight)
        {
            if (s.loopMode)
                right.scratch[static_cast<size_t> (i)] = inRight;
            writeAndAdvance (right, s.loopMode ? loopValue (s.feedbackRight, outRight, inRight)
                                               : echoRight * s.feedbackRight + inRight);
        }
    }
    return s.loopMode;
}

void StereoDelay::writeBack (const juce::AudioBuffer<float>& chainOutput, const Settings& s) noexcept
{
    const int n = chainOutput.getNumSamples();
    const bool stereo = chainOutput.getNumChannels() >= 2;

    const auto feedBack = [n] (const Side& side, const float* out, float feedback)
    {
        const int length = static_cast<int> (side.line.size());
        int pos = wrapBelow (side.writePos - n % length, length);
        for (int k = 0; k < n; ++k)
        {
            side.line[static_cast<size_t> (pos)] = loopValue (feedback, out[k], side.scratch[static_cast<size_t> (k)]);
            pos = pos + 1 == length ? 0 : pos + 1;
        }
    };

    if (sideRuns (s.mixLeft, chainOutput.getNumChannels() >= 1))
        feedBack (left, chainOutput.getReadPointer (0), s.feedbackLeft);
    if (sideRuns (s.mixRight, stereo))
        feedBack (right, chainOutput.getReadPointer (1), s.feedbackRight);
}
