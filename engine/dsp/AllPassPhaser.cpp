#include "engine/dsp/AllPassPhaser.h"

#include <algorithm>
#include <cmath>

namespace
{
float allPass (float x, float g, float& s) noexcept
{
    const float v = g * (x - s);
    const float y = v + s;
    s = y + v;
    return 2.0f * y - x;
}
} // namespace

void AllPassPhaser::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    cutoffs.assign (spec.maximumBlockSize / updateInterval + 1, 0.0f);
    coefficients.assign (spec.maximumBlockSize, 0.0f);
    coefficient = coefficientFor (cutoffHz);
    lastSwingPosition = -1.0f; // the swept cut-offs depend on the rate
    update();
    reset();
}

void AllPassPhaser::reset() noexcept
{
    lastOutput = {};
    for (auto& channel : states)
        channel.fill (0.0f);
    phase.reset();
    lfoFrequency.reset (lfoRate(), rampSeconds);
    lfoVolume.reset (sampleRate / updateInterval, rampSeconds);
    for (auto& f : feedbackVolume)
        f.reset (sampleRate, rampSeconds);
    updateCounter = 0;
}

void AllPassPhaser::setRate (float hz) noexcept
{
    rate = hz;
    update();
}

void AllPassPhaser::setDepth (float newDepth) noexcept
{
    depth = newDepth;
    update();
}

void AllPassPhaser::setCentreFrequency (float hz) noexcept
{
    normCentre = juce::mapFromLog10 (hz, lowestHz, topHz());
}

void AllPassPhaser::setFeedback (float newFeedback) noexcept
{
    feedback = newFeedback;
    update();
}

void AllPassPhaser::update() noexcept
{
    lfoFrequency.setTargetValue (rate);
    lfoVolume.setTargetValue (depth * 0.5f);
    for (auto& f : feedbackVolume)
        f.setTargetValue (feedback);
}

float AllPassPhaser::topHz() const noexcept
{
    return static_cast<float> (std::min (static_cast<double> (highestHz), highestFractionOfRate * sampleRate));
}

float AllPassPhaser::lfoRate() const noexcept
{
    return static_cast<float> (sampleRate / updateInterval);
}

float AllPassPhaser::coefficientFor (float hz) const noexcept
{
    const auto g = static_cast<float> (std::tan (juce::MathConstants<double>::pi * hz / sampleRate));
    return g / (1.0f + g);
}

void AllPassPhaser::sweep (int updates) noexcept
{
    constexpr float pi = juce::MathConstants<float>::pi;
    const float baseIncrement = juce::MathConstants<float>::twoPi / lfoRate();
    if (lfoFrequency.isSmoothing())
    {
        for (int k = 0; k < updates; ++k)
            cutoffs[(size_t) k] = std::sin (phase.advance (baseIncrement * lfoFrequency.getNextValue()) - pi);
    }
    else
    {
        const float increment = baseIncrement * lfoFrequency.getNextValue();
        for (int k = 0; k < updates; ++k)
            cutoffs[(size_t) k] = std::sin (phase.advance (increment) - pi);
    }

    if (! lfoVolume.isSmoothing())
    {
        const float volume = lfoVolume.getTargetValue();
        for (int k = 0; k < updates; ++k)
            cutoffs[(size_t) k] *= volume;
    }
    else
    {
        for (int k = 0; k < updates; ++k)
            cutoffs[(size_t) k] *= lfoVolume.getNextValue();
    }

    const float top = topHz();
    for (int k = 0; k < updates; ++k)
    {
        const float position = juce::jlimit (0.0f, 1.0f, cutoffs[(size_t) k] + normCentre);
        if (position != lastSwingPosition)
        {
            lastSwingPosition = position;
            lastSweptHz = juce::mapToLog10 (position, lowestHz, top);
        }
        cutoffs[(size_t) k] = lastSweptHz;
    }
}

void AllPassPhaser::setCutoff (float hz) noexcept
{
    if (hz != cutoffHz)
    {
        cutoffHz = hz;
        coefficient = coefficientFor (hz);
    }
}

void AllPassPhaser::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const int n = static_cast<int> (block.getNumSamples());
    const int channels = std::min (maxChannels, static_cast<int> (block.getNumChannels()));

    const int firstUpdate = (updateInterval - updateCounter) % updateInterval;
    const int updates = n > firstUpdate ? (n - firstUpdate + updateInterval - 1) / updateInterval : 0;
    if (updates > 0)
        sweep (updates);

    float* data[maxChannels] {};
    for (int ch = 0; ch < channels; ++ch)
        data[ch] = block.getChannelPointer (static_cast<size_t> (ch));

    if (n > 0 && runsWithoutFeedback (data, channels, n))
    {
        processWithoutFeedback (data, channels, n);
        updateCounter = (updateCounter + n) % updateInterval;
        return;
    }

    int counter = updateCounter, k = 0;
    for (int i = 0; i < n; ++i)
    {
        if (counter == 0)
            setCutoff (cutoffs[(size_t) k++]);
        for (int ch = 0; ch < channels; ++ch)
        {
            auto& s = states[(size_t) ch];
            float out = data[ch][i] - lastOutput[(size_t) ch];
            for (auto& stage : s)
                out = allPass (out, coefficient, stage);
            data[ch][i] = out;
            lastOutput[(size_t) ch] = out * feedbackVolume[(size_t) ch].getNextValue();
        }
        if (++counter == updateInterval)
            counter = 0;
    }
    updateCounter = (updateCounter + n) % updateInterval;
}

// With the feedback at rest at 0 and its last product 0, each sample's input minus that product
// is the input itself, unless the input is -0 (which gives +0) or not finite (whose product the
// next sample would take).
bool AllPassPhaser::runsWithoutFeedback (float* const* data, int channels, int n) const noexcept
{
    for (int ch = 0; ch < channels; ++ch)
    {
        const auto& volume = feedbackVolume[(size_t) ch];
        if (volume.isSmoothing() || volume.getTargetValue() != 0.0f || lastOutput[(size_t) ch] != 0.0f)
            return false;
    }
    bool plain = true;
    for (int ch = 0; ch < channels; ++ch)
        for (int i = 0; i < n; ++i)
        {
            const float x = data[ch][i];
            plain &= std::isfinite (x) && ! (x == 0.0f && std::signbit (x));
        }
    return plain;
}

// No stage then waits for the last stage's output of the sample before: stage k runs sample i
// while stage k + 1 runs sample i - 1, so that the twelve recurrences of both channels overlap.
void AllPassPhaser::processWithoutFeedback (float* const* data, int channels, int n) noexcept
{
    int counter = updateCounter, k = 0;
    for (int i = 0; i < n; ++i)
    {
        if (counter == 0)
            setCutoff (cutoffs[(size_t) k++]);
        coefficients[(size_t) i] = coefficient;
        if (++counter == updateInterval)
            counter = 0;
    }

    auto run = [&] (int ch, int stage, int i)
    {
        data[ch][i] = allPass (data[ch][i], coefficients[(size_t) i], states[(size_t) ch][(size_t) stage]);
    };
    for (int t = 0; t < n + numStages - 1; ++t)
    {
        const bool allStages = t >= numStages - 1 && t < n;
        for (int ch = 0; ch < channels; ++ch)
        {
            if (allStages)
            {
                for (int stage = 0; stage < numStages; ++stage)
                    run (ch, stage, t - stage);
                continue;
            }
            for (int stage = std::max (0, t - n + 1); stage <= std::min (t, numStages - 1); ++stage)
                run (ch, stage, t - stage);
        }
    }

    for (int ch = 0; ch < channels; ++ch)
        lastOutput[(size_t) ch] = data[ch][n - 1] * feedbackVolume[(size_t) ch].getTargetValue();
}
