/*
 * Records the input into two rings while the freeze is off and, once it is on, loops the most
 * recent slice of that recording, with a slice length that follows the smoothed time values.
 * process runs once per block: it detects switch edges, saves the input under any crossfade, then
 * either records or renders the loop, and blends the two across the fade. startLoop and renderLoop
 * share each channel's slice start, read position and length in st. prepare must run before the
 * first block.
 */
#include "engine/dsp/FreezeLooper.h"

#include "engine/dsp/DelayTime.h"

#include <algorithm>
#include <cmath>

namespace
{
// Each helper wraps by one length only, so an index must lie within one length of the ring.
int wrapBelow (int index, int length) noexcept { return index < 0 ? index + length : index; }
int wrapAbove (int index, int length) noexcept { return index >= length ? index - length : index; }
} // namespace

int FreezeLooper::fadeLength (double runningRate) noexcept
{
    // Never below 1, so the crossfade divisions stay defined; 48 kHz gives 240 samples.
    return std::max (1, static_cast<int> (fadeSeconds * runningRate));
}

void FreezeLooper::prepare (int recordingLength, double deviceRate)
{
    for (size_t c = 0; c < 2; ++c)
    {
        recording[c].prepare (recordingLength);
        // Sized at twice the device rate so an oversampled running rate still fits; process caps
        // each crossfade at this size.
        capture[c].assign (static_cast<size_t> (fadeLength (2.0 * deviceRate)), 0.0f);
        // At 48 kHz, 10 ms is 480 ramp steps, one per getNextValue call.
        time[c].reset (static_cast<int> (std::floor (timeRampSeconds * deviceRate)));
        time[c].setCurrentAndTargetValue (0.0f);
    }
    st = {};
    // A crossfade left running would go on at the old rate's length, past the new capture.
    crossfadePos = crossfadeLength = 0;
}

void FreezeLooper::reset() noexcept
{
    for (auto& r : recording)
        r.clear();
    st = {};
    crossfadePos = crossfadeLength = 0;
}

float FreezeLooper::sliceLength (float timeValue, const Settings& s, double samplesPerBeat) const noexcept
{
    const auto samples = static_cast<float> (delayTimeToBeats (timeValue, s.freeMode) * samplesPerBeat);
    const auto longest = static_cast<float> (recording[0].size());
    // Lengths under one sample become 1, and the recording's size caps them, so a slice never
    // spans more than was recorded.
    return samples > 1.0f ? std::min (samples, longest) : 1.0f;
}

void FreezeLooper::process (juce::AudioBuffer<float>& buffer, const Settings& s) noexcept
{
    const int n = buffer.getNumSamples();
    const int numChannels = std::min (2, buffer.getNumChannels());
    const bool started = s.on && ! st.wasOn;
    const bool stopped = ! s.on && st.wasOn;
    st.wasOn = s.on;

    if (started || stopped)
    {
        // A switch during a crossfade turns it around where it stands instead of jumping back to
        // its start.
        const int length = std::min (fadeLength (s.runningRate), static_cast<int> (capture[0].size()));
        const bool turning = crossfadePos < crossfadeLength;
        // A 240-sample fade-in stopped at 60 restarts as a fade-out at 180, where the loop's share
        // is again 0.25.
        crossfadePos = turning ? length - crossfadePos * length / crossfadeLength : 0;
        crossfadeLength = length;
    }

    const bool fading = crossfadePos < crossfadeLength;
    // The input under the fade is saved before the loop overwrites the buffer, and the blend below
    // mixes it back in.
    const int x = fading ? std::min (n, crossfadeLength - crossfadePos) : 0;
    for (int c = 0; c < numChannels; ++c)
        std::copy_n (buffer.getReadPointer (c), x, capture[static_cast<size_t> (c)].data());

    const double samplesPerBeat = delaySamplesPerBeat (s.bpm, s.runningRate, s.slowMode);
    if (s.on || fading)
    {
        for (int c = 0; c < 2; ++c)
            time[static_cast<size_t> (c)].setTargetValue (s.timeValue[static_cast<size_t> (c)]);
        // Switched on again while the loop still fades out, the same loop plays on.
        if (started && ! st.active)
            startLoop (s, samplesPerBeat);
        // Fading out, only the crossfade needs the loop: the rest of the block is live input again.
        if (st.active)
            renderLoop (buffer, s.on ? n : x, s, samplesPerBeat);
    }
    else
    {
        // Fully off, the loop stops and recording resumes; recording only then keeps the frozen
        // material unchanged while a fading loop still reads it.
        st.active = false;
        record (buffer);
    }

    for (int c = 0; c < numChannels; ++c)
    {
        const float* captured = capture[static_cast<size_t> (c)].data();
        float* out = buffer.getWritePointer (c);
        for (int i = 0; i < x; ++i)
        {
            // a runs from 0 toward 1 over the whole fade, across blocks: it is the loop's share
            // when switching on and the input's share when switching off.
            const float a = static_cast<float> (i + crossfadePos) / static_cast<float> (crossfadeLength);
            const float loopShare = s.on ? a : 1.0f - a;
            out[i] = (1.0f - loopShare) * captured[i] + loopShare * out[i];
        }
    }
    crossfadePos += x;
}

void FreezeLooper::startLoop (const Settings& s, double samplesPerBeat) noexcept
{
    const int length = recording[0].size();
    for (size_t c = 0; c < 2; ++c)
    {
        st.loopLength[c] = sliceLength (s.timeValue[c], s, samplesPerBeat);
        // The slice ends at the write position, so the loop plays the latest loopLength samples;
        // wrapBelow covers a slice that crosses the ring's start.
        st.readStart[c] = wrapBelow (recording[c].writePosition() - static_cast<int> (st.loopLength[c]), length);
        st.readPos[c] = 0.0f;
        // The ramp jumps to the current time so a new loop starts at its full length instead of
        // gliding from an old value.
        time[c].setCurrentAndTargetValue (s.timeValue[c]);
    }
    st.active = true;
}

void FreezeLooper::renderLoop (juce::AudioBuffer<float>& buffer, int numSamples, const Settings& s,
                               double samplesPerBeat) noexcept
{
    const int length = recording[0].size();
    const bool stereo = buffer.getNumChannels() >= 2;
    const int numChannels = stereo ? 2 : 1;
    const auto edge = static_cast<float> (fadeLength (s.runningRate));
    // Width 1 keeps each side's own channel (cross 0, direct 1), width 0 gives both sides half of
    // each (0.5, 0.5), and the default 0.5 gives 0.25 and 0.75.
    const float cross = (1.0f - s.width) * 0.5f;
    const float direct = cross + s.width;
    float* outLeft = buffer.getWritePointer (0);
    float* outRight = stereo ? buffer.getWritePointer (1) : nullptr;

    // A time that is not gliding gives one slice length for the whole block.
    std::array<bool, 2> glide {};
    std::array<float, 2> steadyLength {};
    for (size_t c = 0; c < 2; ++c)
    {
        glide[c] = time[c].isSmoothing();
        steadyLength[c] = glide[c] ? 0.0f : sliceLength (time[c].getNextValue(), s, samplesPerBeat);
    }

    for (int i = 0; i < numSamples; ++i)
    {
        std::array<float, 2> v {};
        for (size_t c = 0; c < static_cast<size_t> (numChannels); ++c)
        {
            // A new time stretches the slice around the same relative read position.
            const float newLength = glide[c] ? sliceLength (time[c].getNextValue(), s, samplesPerBeat) : steadyLength[c];
            if (newLength != st.loopLength[c])
            {
                if (st.loopLength[c] > 0.0f)
                    st.readPos[c] = st.readPos[c] / st.loopLength[c] * newLength;
                st.loopLength[c] = newLength;
                st.readStart[c] = wrapBelow (recording[c].writePosition() - static_cast<int> (newLength), length);
            }

            const float readPos = st.readPos[c];
            // The gain rises over the slice's first edge samples and falls over its last, so the
            // wrap point is faded; with edge 240, length 1000 and readPos 900 it is 100 / 240 ≈
            // 0.42.
            const float gain = st.loopLength[c] > 1.0f
                                   ? std::clamp (std::min ((st.loopLength[c] - readPos) / edge, readPos / edge), 0.0f, 1.0f)
                                   : 1.0f;
            const auto whole = static_cast<int> (readPos);
            const int j = wrapAbove (st.readStart[c] + whole, length);
            const auto& rec = recording[c];
            const float a = rec.at (j);
            const float b = rec.at (wrapAbove (j + 1, length));
            // Linear interpolation between neighbouring samples serves the fractional read
            // positions that length changes produce.
            v[c] = (a + (b - a) * (readPos - static_cast<float> (whole))) * gain;

            st.readPos[c] = readPos + 1.0f;
            // Subtracting keeps the fractional part, so a non-integer slice length plays without
            // drift.
            if (st.readPos[c] >= st.loopLength[c])
                st.readPos[c] -= st.loopLength[c];
        }

        if (stereo)
        {
            outLeft[i] = cross * v[1] + direct * v[0];
            outRight[i] = cross * v[0] + direct * v[1];
        }
        else
        {
            outLeft[i] = v[0];
        }
    }
}

void FreezeLooper::record (const juce::AudioBuffer<float>& buffer) noexcept
{
    const int n = buffer.getNumSamples();
    for (int c = 0; c < std::min (2, buffer.getNumChannels()); ++c)
    {
        auto& rec = recording[static_cast<size_t> (c)];
        const int length = rec.size();
        const float* in = buffer.getReadPointer (c);
        for (int done = 0; done < n;)
        {
            // Each chunk ends at the block's end or at the ring's end, so no copy runs past the
            // ring's storage.
            const int chunk = std::min (n - done, length - rec.writePosition());
            std::copy_n (in + done, chunk, rec.data() + rec.writePosition());
            rec.advance (chunk);
            done += chunk;
        }
    }
}
