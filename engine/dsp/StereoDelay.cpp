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

// The read distance kept within 1 .. length - 1, so that it never reads the slot about to be
// written and never past the oldest sample (a non-number distance reads the newest sample).
double clampedDistance (double distance, int length) noexcept
{
    return distance > 1.0 ? std::min (distance, static_cast<double> (length - 1)) : 1.0;
}

// One side's line while a block runs, held in locals so the sample loop keeps it in registers;
// store() hands the writes and the low-pass state back.
class Cursor
{
public:
    Cursor (RecordedLine& l, float& d) noexcept
        : line (l), damping (d), samples (l.data()), length (l.size()), writePos (l.writePosition()),
          recorded (l.recordedLength()), echo (d)
    {
    }

    // The echo: the line `distance` samples back from the write index, interpolated, then
    // low-passed. Slots not written since the line was cleared read as silence.
    float tapAndDamp (double distance, float dampingCoefficient) noexcept
    {
        const double d = clampedDistance (distance, length);
        const int whole = static_cast<int> (d);
        const auto frac = static_cast<float> (d - whole);
        const int r = wrapBelow (writePos - whole, length);
        const float a = whole <= recorded ? samples[r] : 0.0f;
        const float b = whole < recorded ? samples[wrapBelow (r - 1, length)] : 0.0f;
        echo = (a + (b - a) * frac) * (1.0f - dampingCoefficient) + dampingCoefficient * echo;
        return echo;
    }

    void writeAndAdvance (float value) noexcept
    {
        samples[writePos] = value;
        writePos = writePos + 1 == length ? 0 : writePos + 1;
        recorded = std::min (recorded + 1, length);
        ++writes;
    }

    void store() const noexcept
    {
        line.advance (writes);
        damping = echo;
    }

private:
    RecordedLine& line;
    float& damping;
    float* samples;
    int length, writePos, recorded;
    int writes = 0;
    float echo;
};

float loopValue (float feedback, float chainOut, float stageIn) noexcept
{
    return std::clamp (feedback * chainOut + stageIn, -StereoDelay::loopClamp, StereoDelay::loopClamp);
}
} // namespace

void StereoDelay::prepare (int lineLength, int maxRunningBlock, double deviceRate)
{
    for (auto& side : sides)
    {
        side.line.prepare (lineLength);
        side.scratch.assign (static_cast<size_t> (std::max (1, maxRunningBlock)), 0.0f);
        side.time.reset (static_cast<int> (std::floor (timeRampSeconds * deviceRate)));
        side.time.setCurrentAndTargetValue (initialTime);
        side.damping = 0.0f;
    }
}

void StereoDelay::reset() noexcept
{
    for (auto& side : sides)
    {
        side.line.clear();
        side.damping = 0.0f;
    }
}

void StereoDelay::setTimeTargets (float left, float right) noexcept
{
    sides[0].time.setTargetValue (left);
    sides[1].time.setTargetValue (right);
}

void StereoDelay::setTimes (float left, float right) noexcept
{
    sides[0].time.setCurrentAndTargetValue (left);
    sides[1].time.setCurrentAndTargetValue (right);
}

bool StereoDelay::process (juce::AudioBuffer<float>& buffer, const Settings& s) noexcept
{
    auto& left = sides[0];
    auto& right = sides[1];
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

    Cursor lineLeft (left.line, left.damping), lineRight (right.line, right.damping);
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

    const auto feedBack = [n] (Side& side, const float* out, float feedback)
    {
        const int length = side.line.size();
        float* samples = side.line.data();
        int pos = wrapBelow (side.line.writePosition() - n % length, length);
        for (int k = 0; k < n; ++k)
        {
            samples[pos] = loopValue (feedback, out[k], side.scratch[static_cast<size_t> (k)]);
            pos = pos + 1 == length ? 0 : pos + 1;
        }
    };

    if (sideRuns (s.mixLeft, chainOutput.getNumChannels() >= 1))
        feedBack (sides[0], chainOutput.getReadPointer (0), s.feedbackLeft);
    if (sideRuns (s.mixRight, stereo))
        feedBack (sides[1], chainOutput.getReadPointer (1), s.feedbackRight);
}
