#include "engine/dsp/StereoDelay.h"

#include "engine/dsp/DelayTime.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double dampingCutoffHz = 3000.0;
constexpr double twoPi = 6.283185307179586;

// An index of -length .. length - 1 brought into the line.
int wrapBelow (int index, int length) noexcept { return index < 0 ? index + length : index; }

bool sideRuns (float mix, bool channelExists) noexcept { return mix > 0.0f && channelExists; }

// One side's line while a block runs, held in locals so the sample loop keeps it in registers;
// store() hands the write index and the low-pass state back.
class Cursor
{
public:
    explicit Cursor (const StereoDelay::Side& s) noexcept
        : side (s), line (s.line.data()), length (static_cast<int> (s.line.size())), writePos (s.writePos),
          echo (s.damping)
    {
    }

    // The echo: the line `distance` samples back from the write index, interpolated, then
    // low-passed. The distance is kept within 1 .. length - 1, so it never reads the slot about to
    // be written and never past the oldest sample (a non-number distance reads the newest sample).
    float tapAndDamp (double distance, float damping) noexcept
    {
        const double d = distance > 1.0 ? std::min (distance, static_cast<double> (length - 1)) : 1.0;
        const int whole = static_cast<int> (d);
        const auto frac = static_cast<float> (d - whole);
        const int r = wrapBelow (writePos - whole, length);
        const float a = line[r];
        const float b = line[wrapBelow (r - 1, length)];
        echo = (a + (b - a) * frac) * (1.0f - damping) + damping * echo;
        return echo;
    }

    void writeAndAdvance (float value) noexcept
    {
        line[writePos] = value;
        writePos = writePos + 1 == length ? 0 : writePos + 1;
    }

    void store() const noexcept
    {
        side.writePos = writePos;
        side.damping = echo;
    }

private:
    const StereoDelay::Side& side;
    float* line;
    int length, writePos;
    float echo;
};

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

    // A time that is not gliding gives one distance for the whole block.
    const auto distanceOf = [&s, samplesPerBeat] (Smoother& time)
    {
        return delayTimeToBeats (time.getNextValue(), s.freeMode) * samplesPerBeat;
    };
    const bool glideLeft = left.time.isSmoothing(), glideRight = right.time.isSmoothing();
    const double steadyLeft = glideLeft ? 0.0 : distanceOf (left.time);
    const double steadyRight = glideRight ? 0.0 : distanceOf (right.time);

    Cursor lineLeft (left), lineRight (right);
    float* scratchLeft = left.scratch.data();
    float* scratchRight = right.scratch.data();

    for (int i = 0; i < n; ++i)
    {
        const double distanceLeft = glideLeft ? distanceOf (left.time) : steadyLeft;
        const double distanceRight = glideRight ? distanceOf (right.time) : steadyRight;
        const float inLeft = inOutLeft[i];
        const float inRight = stereo ? inOutRight[i] : 0.0f;
        const float echoLeft = runLeft ? lineLeft.tapAndDamp (distanceLeft, damping) : 0.0f;
        const float echoRight = runRight ? lineRight.tapAndDamp (distanceRight, damping) : 0.0f;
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
                scratchLeft[i] = inLeft;
            lineLeft.writeAndAdvance (s.loopMode ? loopValue (s.feedbackLeft, outLeft, inLeft)
                                                 : echoLeft * s.feedbackLeft + inLeft);
        }
        if (runRight)
        {
            if (s.loopMode)
                scratchRight[i] = inRight;
            lineRight.writeAndAdvance (s.loopMode ? loopValue (s.feedbackRight, outRight, inRight)
                                                  : echoRight * s.feedbackRight + inRight);
        }
    }
    lineLeft.store();
    lineRight.store();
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
