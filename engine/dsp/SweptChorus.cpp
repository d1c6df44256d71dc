#include "engine/dsp/SweptChorus.h"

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
    // Only the slots written since the last clear hold anything: the `written` ones after the
    // position, which moves backwards.
    const int first = position + 1 == lineLength ? 0 : position + 1;
    const int upToEnd = std::min (written, lineLength - first);
    for (auto& line : lines)
    {
        std::fill_n (line.begin() + first, upToEnd, 0.0f);
        std::fill_n (line.begin(), written - upToEnd, 0.0f);
    }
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

void SweptChorus::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const int channels = static_cast<int> (std::min<size_t> (maxChannels, block.getNumChannels()));
    const int n = static_cast<int> (block.getNumSamples());
    float* data[maxChannels] {};
    for (int ch = 0; ch < channels; ++ch)
        data[ch] = block.getChannelPointer (static_cast<size_t> (ch));

    const float baseIncrement = juce::MathConstants<float>::twoPi / static_cast<float> (sampleRate);
    const auto longestDelay = static_cast<float> (lineLength - 1);

    for (int i = 0; i < n; ++i)
    {
        const float sweep = std::sin (phase.advance (baseIncrement * lfoFrequency.getNextValue())
                                      - juce::MathConstants<float>::pi)
                            * lfoVolume.getNextValue();
        const float delayMs = std::max (shortestDelayMs, sweepMsPerLfo * sweep + centreDelay);
        const float delay = juce::jlimit (0.0f, longestDelay, static_cast<float> (delayMs * sampleRate / 1000.0));
        // Never negative, so truncation is the floor.
        const int whole = static_cast<int> (delay);
        const float fraction = delay - static_cast<float> (whole);

        // Both indices stay below twice the length: one subtraction wraps them.
        int index1 = position + whole, index2 = index1 + 1;
        if (index1 >= lineLength)
            index1 -= lineLength;
        if (index2 >= lineLength)
            index2 -= lineLength;

        const float wetGain = wetVolume.getNextValue();
        const float dryGain = dryVolume.getNextValue();
        for (int ch = 0; ch < channels; ++ch)
        {
            auto& line = lines[static_cast<size_t> (ch)];
            const float dry = data[ch][i];
            line[static_cast<size_t> (position)] = dry - lastOutput[static_cast<size_t> (ch)];
            const float v1 = line[static_cast<size_t> (index1)];
            const float v2 = line[static_cast<size_t> (index2)];
            const float wet = v1 + fraction * (v2 - v1);
            lastOutput[static_cast<size_t> (ch)] = wet * feedbackVolume[static_cast<size_t> (ch)].getNextValue();
            data[ch][i] = wet * wetGain + dry * dryGain;
        }
        position = position == 0 ? lineLength - 1 : position - 1;
    }
    written = std::min (lineLength, written + n);
}
