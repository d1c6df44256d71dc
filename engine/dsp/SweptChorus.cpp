#include "engine/dsp/SweptChorus.h"

#include "engine/dsp/PhaseSteps.h"

#include <algorithm>
#include <cmath>

void SweptChorus::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    const auto longestMs = sweepReachMs + longestCentreDelayMs;
    lineLength = std::max (shortestLine, static_cast<int> (std::ceil (longestMs * sampleRate / 1000.0)) + 1);
    for (auto& line : lines)
        line.assign (static_cast<size_t> (lineLength), 0.0f);
    written = 0;
    position = 0;
    update();
    reset();
}

void SweptChorus::reset() noexcept
{
    // Slots not written since the reset read as silence until the line has been written all the
    // way round, so nothing needs clearing however long the line is.
    written = 0;
    position = 0;
    lastOutput.fill (0.0f);

    // JUCE's oscillator keeps its rate in single precision.
    phase.reset();
    lfoFrequency.reset (static_cast<float> (sampleRate), rampSeconds);
    lfoVolume.reset (sampleRate, rampSeconds);
    for (auto& volume : feedbackVolume)
        volume.reset (sampleRate, rampSeconds);
    dryVolume.reset (sampleRate, rampSeconds);
    wetVolume.reset (sampleRate, rampSeconds);
}

void SweptChorus::setCentreDelay (float ms) noexcept
{
    centreDelay = juce::jlimit (shortestCentreDelayMs, longestCentreDelayMs, ms);
}

void SweptChorus::update() noexcept
{
    lfoFrequency.setTargetValue (rate);
    lfoVolume.setTargetValue (depth * lfoVolumePerDepth);
    for (auto& volume : feedbackVolume)
        volume.setTargetValue (feedback);
    const float wet = juce::jlimit (0.0f, 1.0f, mix);
    dryVolume.setTargetValue (1.0f - wet);
    wetVolume.setTargetValue (wet);
}

// Works in two passes over short stretches: first every sample's delay, with the sine calls
// back to back and free of the line's memory traffic, then each channel's line on its own.
void SweptChorus::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const int channels = static_cast<int> (std::min<size_t> (maxChannels, block.getNumChannels()));
    const int n = static_cast<int> (block.getNumSamples());
    float* data[maxChannels] {};
    for (int ch = 0; ch < channels; ++ch)
        data[ch] = block.getChannelPointer (static_cast<size_t> (ch));

    for (int start = 0; start < n; start += stretchLength)
    {
        const int length = std::min (stretchLength, n - start);
        Stretch stretch;
        sweepStretch (stretch, length, channels);
        float* samples[maxChannels] { channels > 0 ? data[0] + start : nullptr, channels > 1 ? data[1] + start : nullptr };
        const bool fresh = written < lineLength;
        if (channels == 2)
            fresh ? runLines<2, true> (stretch, samples, length) : runLines<2, false> (stretch, samples, length);
        else if (channels == 1)
            fresh ? runLines<1, true> (stretch, samples, length) : runLines<1, false> (stretch, samples, length);
        position = ((position - length) % lineLength + lineLength) % lineLength;
        written = std::min (lineLength, written + length);
    }
}

namespace
{
template <typename Smoothed>
struct RampOutput
{
    Smoothed* ramp;
    float* out;
};

// Each ramp's next n values; a ramp standing still gives its target throughout. The moving
// ramps advance in one loop, so that their chains of additions run alongside each other.
template <typename Smoothed, size_t capacity>
void takeRamps (const std::array<RampOutput<Smoothed>, capacity>& ramps, size_t count, int n) noexcept
{
    std::array<RampOutput<Smoothed>, capacity> moving;
    size_t m = 0;
    for (size_t k = 0; k < count; ++k)
    {
        if (ramps[k].ramp->isSmoothing())
            moving[m++] = ramps[k];
        else
            std::fill_n (ramps[k].out, n, ramps[k].ramp->getTargetValue());
    }
    for (int i = 0; i < n; ++i)
        for (size_t k = 0; k < m; ++k)
            moving[k].out[i] = moving[k].ramp->getNextValue();
}
} // namespace

// The ramps and the LFO's phase run first, each in a loop of its own and held in locals, then
// the sine calls, then the delays in a loop free of calls and dependencies, which the compiler
// vectorises.
void SweptChorus::sweepStretch (Stretch& stretch, int length, int channels) noexcept
{
    const float baseIncrement = juce::MathConstants<float>::twoPi / static_cast<float> (sampleRate);
    float sweep[stretchLength], volume[stretchLength], frequency[stretchLength];
    std::array<RampOutput<Smoothed>, 4 + maxChannels> ramps { { { &lfoFrequency, frequency }, { &lfoVolume, volume },
                                                                  { &wetVolume, stretch.wetGain }, { &dryVolume, stretch.dryGain } } };
    size_t count = 4;
    for (int ch = 0; ch < channels; ++ch)
        ramps[count++] = { &feedbackVolume[static_cast<size_t> (ch)], stretch.feedback[ch] };
    takeRamps (ramps, count, length);

    auto lfo = phase;
    for (int i = 0; i < length; ++i)
        sweep[i] = lfo.advance (baseIncrement * frequency[i]) - juce::MathConstants<float>::pi;
    phase = lfo;
    // The C library's sine, as JUCE's chorus takes it: a vector sine within its 2 ulp moves the
    // delays enough to stand out of JUCE's output at -60 dB, and is hardly faster.
    for (int i = 0; i < length; ++i)
        sweep[i] = std::sin (sweep[i]) * volume[i];

    const auto longestDelay = static_cast<float> (lineLength - 1);
    auto toDelays = [&] (auto msToSamples)
    {
        float delays[stretchLength];
        for (int i = 0; i < length; ++i)
        {
            const float delayMs = std::max (shortestDelayMs, sweepMsPerLfo * sweep[i] + centreDelay);
            delays[i] = std::min (std::max (static_cast<float> (msToSamples (delayMs)), 0.0f), longestDelay);
        }
        // A loop without branches, which the compiler vectorises.
        for (int i = 0; i < length; ++i)
        {
            // Never negative, so truncation is the floor.
            const int whole = static_cast<int> (delays[i]);
            stretch.whole[i] = whole;
            stretch.fraction[i] = delays[i] - static_cast<float> (whole);
        }
    };
    // A whole number of samples per millisecond makes the product exact, so it gives what the
    // division gives without its cost.
    const double samplesPerMs = sampleRate / 1000.0;
    if (samplesPerMs == std::floor (samplesPerMs) && samplesPerMs * 1000.0 == sampleRate)
        toDelays ([samplesPerMs] (float ms) { return ms * samplesPerMs; });
    else
        toDelays ([hz = sampleRate] (float ms) { return ms * hz / 1000.0; });
}

// Both channels' lines advance in one loop on the indices they share, so that the two
// channels' steps run alongside each other; each channel keeps its own order of steps.
template <size_t channels, bool fresh>
void SweptChorus::runLines (const Stretch& stretch, float* const* samples, int length) noexcept
{
    // Fresh: the line has not been written all the way round since the reset, and a slot as far
    // back as the writes since then or further reads as silence.
    int writes = written;
    float* line[channels];
    float last[channels];
    for (size_t ch = 0; ch < channels; ++ch)
    {
        line[ch] = lines[ch].data();
        last[ch] = lastOutput[ch];
    }
    const int size = lineLength;
    int pos = position;

    for (int i = 0; i < length; ++i)
    {
        // Both indices stay below twice the length: one subtraction wraps them.
        int index1 = pos + stretch.whole[i], index2 = index1 + 1;
        if (index1 >= size)
            index1 -= size;
        if (index2 >= size)
            index2 -= size;

        if constexpr (fresh)
            ++writes;
        for (size_t ch = 0; ch < channels; ++ch)
        {
            const float dry = samples[ch][i];
            line[ch][pos] = dry - last[ch];
            float v1 = line[ch][index1];
            float v2 = line[ch][index2];
            if constexpr (fresh)
            {
                v1 = stretch.whole[i] < writes ? v1 : 0.0f;
                v2 = stretch.whole[i] + 1 < writes ? v2 : 0.0f;
            }
            const float wet = v1 + stretch.fraction[i] * (v2 - v1);
            last[ch] = wet * stretch.feedback[ch][i];
            samples[ch][i] = wet * stretch.wetGain[i] + dry * stretch.dryGain[i];
        }
        pos = pos == 0 ? size - 1 : pos - 1;
    }
    for (size_t ch = 0; ch < channels; ++ch)
        lastOutput[ch] = last[ch];
}

bool SweptChorus::isAtRest() const noexcept
{
    const auto settled = [] (const Smoothed& s, float value) { return ! s.isSmoothing() && s.getTargetValue() == value; };
    for (const auto& volume : feedbackVolume)
        if (volume.isSmoothing())
            return false;
    return ! lfoFrequency.isSmoothing() && settled (lfoVolume, 0.0f) && settled (wetVolume, 0.0f) && settled (dryVolume, 1.0f);
}

// The conversion sweepStretch makes, for one sample.
float SweptChorus::delayFor (float sweep) const noexcept
{
    const float ms = std::max (sweepMsPerLfo * sweep + centreDelay, shortestDelayMs);
    const double samplesPerMs = sampleRate / 1000.0;
    const bool whole = samplesPerMs == std::floor (samplesPerMs) && samplesPerMs * 1000.0 == sampleRate;
    const double samples = whole ? ms * samplesPerMs : ms * sampleRate / 1000.0;
    return std::min (std::max (static_cast<float> (samples), 0.0f), static_cast<float> (lineLength - 1));
}

void SweptChorus::keepWarm (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const int channels = static_cast<int> (std::min<size_t> (maxChannels, block.getNumChannels()));
    const int n = static_cast<int> (block.getNumSamples());
    if (channels == 2)
        keepLinesWarm<2> (block, n);
    else if (channels == 1)
        keepLinesWarm<1> (block, n);
    else
        phase.phase = advancePhase (phase.phase, lfoIncrement(), n);
    position = ((position - n) % lineLength + lineLength) % lineLength;
    written = std::min (lineLength, written + n);
}

// The LFO's step per sample, as sweepStretch takes it for a frequency that is not ramping.
float SweptChorus::lfoIncrement() const noexcept
{
    return juce::MathConstants<float>::twoPi / static_cast<float> (sampleRate) * lfoFrequency.getTargetValue();
}

// With no sweep every sample reads at the centre delay. The LFO takes its n steps at once.
template <size_t channels>
void SweptChorus::keepLinesWarm (const juce::dsp::AudioBlock<float>& block, int n) noexcept
{
    phase.phase = advancePhase (phase.phase, lfoIncrement(), n);
    const float delay = delayFor (0.0f);
    const int whole = static_cast<int> (delay);
    const float fraction = delay - static_cast<float> (whole);
    const int size = lineLength;
    const float* in[channels];
    float* line[channels];
    float loopGain[channels], last[channels];
    bool fedBack = false;
    for (size_t ch = 0; ch < channels; ++ch)
    {
        in[ch] = block.getChannelPointer (ch);
        line[ch] = lines[ch].data();
        loopGain[ch] = feedbackVolume[ch].getTargetValue();
        last[ch] = lastOutput[ch];
        fedBack = fedBack || loopGain[ch] != 0.0f;
    }
    int pos = position;

    if (! fedBack)
    {
        // Nothing fed back: the lines take the input as it is, written backwards in runs that
        // stop where the line wraps.
        for (int i = 0; i < n;)
        {
            const int run = std::min (n - i, pos + 1);
            for (size_t ch = 0; ch < channels; ++ch)
            {
                float* newest = line[ch] + pos;
                const float* from = in[ch] + i;
                for (int k = 0; k < run; ++k)
                    newest[-k] = from[k];
            }
            i += run;
            pos -= run;
            if (pos < 0)
                pos += size;
        }
        lastOutput.fill (0.0f);
        return;
    }

    const bool fresh = written < lineLength;
    for (int i = 0; i < n;)
    {
        // A run that reads only slots written before it, where neither the reads nor the writes
        // wrap, goes through in three simple passes instead of sample by sample.
        const int run = std::min ({ n - i, whole, stretchLength, pos + 1 });
        if (! fresh && run > 1 && pos + whole + 1 < size)
        {
            const int base = pos + whole - (run - 1); // the oldest slot read, at the run's last sample
            for (size_t ch = 0; ch < channels; ++ch)
            {
                float wet[stretchLength], values[stretchLength];
                const float* older = line[ch] + base;
                for (int j = 0; j < run; ++j)
                    wet[j] = older[j] + fraction * (older[j + 1] - older[j]);
                // wet[run - 1 - k] belongs to sample i + k.
                values[0] = in[ch][i] - last[ch];
                for (int k = 1; k < run; ++k)
                    values[k] = in[ch][i + k] - wet[run - k] * loopGain[ch];
                last[ch] = wet[0] * loopGain[ch];
                float* newest = line[ch] + pos;
                for (int k = 0; k < run; ++k)
                    newest[-k] = values[k];
            }
            i += run;
            pos -= run;
            if (pos < 0)
                pos += size;
            continue;
        }

        int index1 = pos + whole, index2 = index1 + 1;
        if (index1 >= size)
            index1 -= size;
        if (index2 >= size)
            index2 -= size;
        for (size_t ch = 0; ch < channels; ++ch)
        {
            line[ch][pos] = in[ch][i] - last[ch];
            float v1 = line[ch][index1], v2 = line[ch][index2];
            if (fresh)
            {
                v1 = whole < written + i + 1 ? v1 : 0.0f;
                v2 = whole + 1 < written + i + 1 ? v2 : 0.0f;
            }
            const float wet = v1 + fraction * (v2 - v1);
            last[ch] = wet * loopGain[ch];
        }
        pos = pos == 0 ? size - 1 : pos - 1;
        ++i;
    }
    for (size_t ch = 0; ch < channels; ++ch)
        lastOutput[ch] = last[ch];
}
