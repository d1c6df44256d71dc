#include "engine/dsp/StereoDelay.h"

#include "engine/dsp/DelayTime.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double dampingCutoffHz = 3000.0;

// An index of -length .. length - 1 brought into the line.
int wrapBelow (int index, int length) noexcept { return index < 0 ? index + length : index; }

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

    // The line `distance` samples back from the write index, interpolated. Slots not written
    // since the line was cleared read as silence.
    float tap (double distance) const noexcept
    {
        const double d = clampedDistance (distance, length);
        const int whole = static_cast<int> (d);
        const auto frac = static_cast<float> (d - whole);
        const int r = wrapBelow (writePos - whole, length);
        const float a = whole <= recorded ? samples[r] : 0.0f;
        const float b = whole < recorded ? samples[wrapBelow (r - 1, length)] : 0.0f;
        return a + (b - a) * frac;
    }

    // The echo: a tap through the low-pass.
    float damp (float tapped, float dampingCoefficient) noexcept
    {
        echo = tapped * (1.0f - dampingCoefficient) + dampingCoefficient * echo;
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

// The echo of one side at the distance its time value asks for. A new distance (a step to another
// division, or a free time gliding) is reached by crossfading the tap to it; a new distance that
// comes while a crossfade runs waits for its end. Moving the tap itself would sweep the pitch of
// every echo, by three times for a glide across a few divisions.
template <typename Side>
float echoOf (Cursor& line, Side& side, double wanted, int fadeLength, float damping) noexcept
{
    if (wanted != side.distance)
    {
        if (side.distance <= 0.0)
        {
            side.distance = wanted;
        }
        else if (side.fadeRemaining == 0)
        {
            side.fadingFrom = side.distance;
            side.distance = wanted;
            side.fadeRemaining = fadeLength;
        }
    }

    float tapped = line.tap (side.distance);
    if (side.fadeRemaining > 0)
    {
        const float leaving = static_cast<float> (side.fadeRemaining--) / static_cast<float> (fadeLength);
        tapped += (line.tap (side.fadingFrom) - tapped) * leaving;
    }
    return line.damp (tapped, damping);
}

float loopValue (float feedback, float chainOut, float stageIn) noexcept
{
    return std::clamp (feedback * chainOut + stageIn, -StereoDelay::loopClamp, StereoDelay::loopClamp);
}

// A steady ramp gives its value without the per-sample arithmetic.
float valueAt (const BlockRamp& ramp, int i, int n) noexcept { return ramp.isSteady() ? ramp.to : ramp.at (i, n); }
} // namespace

bool StereoDelay::sideRuns (const Side& side, float mix, bool channelExists) noexcept
{
    return channelExists && (mix > 0.0f || side.mix.lastValue() > 0.0f);
}

bool StereoDelay::runs (const Settings& s, int numChannels) const noexcept
{
    return sideRuns (sides[0], s.mixLeft, numChannels >= 1) || sideRuns (sides[1], s.mixRight, numChannels >= 2);
}

void StereoDelay::prepare (int lineLength, int maxRunningBlock, double deviceRate)
{
    for (auto& side : sides)
    {
        side.line.prepare (lineLength);
        side.scratch.assign (static_cast<size_t> (std::max (1, maxRunningBlock)), 0.0f);
        side.time.reset (static_cast<int> (std::floor (timeRampSeconds * deviceRate)));
        side.time.setCurrentAndTargetValue (initialTime);
        side.damping = 0.0f;
        side.distance = side.fadingFrom = 0.0;
        side.fadeRemaining = 0;
        side.mix.forget();
        side.feedback.forget();
    }
}

void StereoDelay::reset() noexcept
{
    for (auto& side : sides)
    {
        side.line.clear();
        side.damping = 0.0f;
        side.distance = side.fadingFrom = 0.0;
        side.fadeRemaining = 0;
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
    const bool runLeft = sideRuns (left, s.mixLeft, buffer.getNumChannels() >= 1);
    const bool runRight = sideRuns (right, s.mixRight, stereo);
    left.mixRamp = left.mix.take (s.mixLeft);
    right.mixRamp = right.mix.take (s.mixRight);
    left.feedbackRamp = left.feedback.take (s.feedbackLeft);
    right.feedbackRamp = right.feedback.take (s.feedbackRight);

    if (! runLeft && ! runRight)
    {
        left.time.skip (n);
        right.time.skip (n);
        return false;
    }

    jassert (! s.loopMode || (static_cast<int> (left.scratch.size()) >= n && static_cast<int> (right.scratch.size()) >= n));

    const auto damping = static_cast<float> (std::exp (-juce::MathConstants<double>::twoPi * dampingCutoffHz / s.runningRate));
    const double samplesPerBeat = delaySamplesPerBeat (s.bpm, s.runningRate, s.slowMode);
    const float cross = (1.0f - s.width) * 0.5f;
    const float direct = cross + s.width;
    const int fadeLength = std::max (1, static_cast<int> (tapCrossfadeSeconds * s.runningRate));
    float* inOutLeft = buffer.getWritePointer (0);
    float* inOutRight = stereo ? buffer.getWritePointer (1) : nullptr;

    // A time that is not gliding gives one distance for the whole block. A free time goes
    // straight to its new value, which the tap crossfades to: a glide would make every distance
    // between heard in turn, and with them every phase of the echoes against the input.
    const auto distanceOf = [&s, samplesPerBeat] (Smoother& time)
    {
        return delayTimeToBeats (time.getNextValue(), s.freeMode) * samplesPerBeat;
    };
    if (s.freeMode)
        for (auto* side : { &left, &right })
            side->time.setCurrentAndTargetValue (side->time.getTargetValue());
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
        const float echoLeft = runLeft ? echoOf (lineLeft, left, distanceLeft, fadeLength, damping) : 0.0f;
        const float echoRight = runRight ? echoOf (lineRight, right, distanceRight, fadeLength, damping) : 0.0f;
        const float outLeft = (direct * echoLeft + cross * echoRight) * valueAt (left.mixRamp, i, n) + inLeft;
        const float outRight = (direct * echoRight + cross * echoLeft) * valueAt (right.mixRamp, i, n) + inRight;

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
            const float feedback = valueAt (left.feedbackRamp, i, n);
            lineLeft.writeAndAdvance (s.loopMode ? loopValue (feedback, outLeft, inLeft) : echoLeft * feedback + inLeft);
        }
        if (runRight)
        {
            if (s.loopMode)
                scratchRight[i] = inRight;
            const float feedback = valueAt (right.feedbackRamp, i, n);
            lineRight.writeAndAdvance (s.loopMode ? loopValue (feedback, outRight, inRight) : echoRight * feedback + inRight);
        }
    }
    lineLeft.store();
    lineRight.store();
    return s.loopMode;
}

void StereoDelay::writeBack (const juce::AudioBuffer<float>& chainOutput) noexcept
{
    const int n = chainOutput.getNumSamples();
    const bool stereo = chainOutput.getNumChannels() >= 2;

    const auto feedBack = [n] (Side& side, const float* out)
    {
        const int length = side.line.size();
        float* samples = side.line.data();
        int pos = wrapBelow (side.line.writePosition() - n % length, length);
        for (int k = 0; k < n; ++k)
        {
            samples[pos] = loopValue (valueAt (side.feedbackRamp, k, n), out[k], side.scratch[static_cast<size_t> (k)]);
            pos = pos + 1 == length ? 0 : pos + 1;
        }
    };

    // The sides process ran, which took this block's mixes as their last values.
    const auto ran = [] (const Side& side) { return side.mixRamp.from > 0.0f || side.mixRamp.to > 0.0f; };
    if (ran (sides[0]) && chainOutput.getNumChannels() >= 1)
        feedBack (sides[0], chainOutput.getReadPointer (0));
    if (ran (sides[1]) && stereo)
        feedBack (sides[1], chainOutput.getReadPointer (1));
}

double StereoDelay::shortestDistance (const Settings& s, int numChannels, float targetLeft, float targetRight) const noexcept
{
    const double samplesPerBeat = delaySamplesPerBeat (s.bpm, s.runningRate, s.slowMode);
    const std::array<bool, 2> runs { sideRuns (sides[0], s.mixLeft, numChannels >= 1),
                                     sideRuns (sides[1], s.mixRight, numChannels >= 2) };
    const std::array<float, 2> targets { targetLeft, targetRight };
    double shortest = 0.0;
    for (size_t c = 0; c < sides.size(); ++c)
    {
        if (! runs[c])
            continue;
        // The beats fall as the time value rises, so a glide reads no closer than its two ends;
        // a running crossfade still reads its old tap, and a waiting step the tap in use.
        const auto& side = sides[c];
        const auto distanceOf = [&] (float t) { return delayTimeToBeats (t, s.freeMode) * samplesPerBeat; };
        for (const double d : { distanceOf (side.time.getCurrentValue()), distanceOf (targets[c]), side.distance,
                                side.fadeRemaining > 0 ? side.fadingFrom : 0.0 })
        {
            if (d <= 0.0)
                continue;
            const double clamped = clampedDistance (d, side.line.size());
            shortest = shortest > 0.0 ? std::min (shortest, clamped) : clamped;
        }
    }
    return shortest;
}
