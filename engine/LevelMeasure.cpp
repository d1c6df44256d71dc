/*
 * Measures buffer levels: rms takes the root mean square over every sample of every channel, peak
 * takes the largest magnitude of one channel or of all, and follow eases a running level toward
 * each block's level.
 */
#include "engine/LevelMeasure.h"

#include <cmath>

namespace
{
constexpr double levelTimeConstantSeconds = 0.2;
// A running level below this counts as unset, so follow takes the block's level at once instead of
// ramping up from near zero.
constexpr float unsetLevel = 1e-10f;
} // namespace

namespace LevelMeasure
{
float rms (const juce::AudioBuffer<float>& buffer) noexcept
{
    const int channels = buffer.getNumChannels(), samples = buffer.getNumSamples();
    if (channels <= 0 || samples <= 0)
        return 0.0f;

    double sum = 0.0;
    for (int ch = 0; ch < channels; ++ch)
    {
        const auto* x = buffer.getReadPointer (ch);
        for (int i = 0; i < samples; ++i)
            sum += static_cast<double> (x[i]) * x[i];
    }
    // Two channels of four samples at ±0.5 give a sum of 2, a mean of 0.25 and an rms of 0.5.
    return static_cast<float> (std::sqrt (sum / (static_cast<double> (channels) * samples)));
}

float peak (const juce::AudioBuffer<float>& buffer, int channel) noexcept
{
    const auto range = juce::FloatVectorOperations::findMinAndMax (buffer.getReadPointer (channel), buffer.getNumSamples());
    return juce::jmax (-range.getStart(), range.getEnd());
}

float peak (const juce::AudioBuffer<float>& buffer) noexcept
{
    float p = 0.0f;
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        p = juce::jmax (p, peak (buffer, ch));
    return p;
}

void follow (float& level, float blockLevel, double blockSeconds) noexcept
{
    if (level < unsetLevel)
        level = blockLevel;
    else
        level += (blockLevel - level) * static_cast<float> (1.0 - std::exp (-blockSeconds / levelTimeConstantSeconds));
}
} // namespace LevelMeasure
