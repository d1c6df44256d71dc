/*
 * Computes block levels. rms adds the squares of every channel into eight double sums and divides
 * once by channels x samples. peak takes the larger magnitude of each channel's extremes. follow
 * smooths a level the caller keeps from block to block.
 */
#include "engine/dsp/LevelMeasure.h"

#include <array>
#include <cmath>
#include <numeric>

namespace
{
constexpr double levelTimeConstantSeconds = 0.2;
constexpr float unsetLevel = 1e-10f;
constexpr int partialSums = 8;
using Sums = std::array<double, partialSums>;

// Independent partial sums let the compiler keep several additions in flight.
void addSquares (const float* x, int samples, Sums& sums) noexcept
{
    int i = 0;
    for (; i + partialSums <= samples; i += partialSums)
        for (int k = 0; k < partialSums; ++k)
            sums[(size_t) k] += static_cast<double> (x[i + k]) * x[i + k];
    // Leftovers go into the first sum; 20 samples make two full rounds plus four into sums[0].
    for (; i < samples; ++i)
        sums[0] += static_cast<double> (x[i]) * x[i];
}
} // namespace

namespace LevelMeasure
{
float rms (const juce::AudioBuffer<float>& buffer) noexcept
{
    const int channels = buffer.getNumChannels(), samples = buffer.getNumSamples();
    if (channels <= 0 || samples <= 0)
        return 0.0f;

    Sums sums {};
    for (int ch = 0; ch < channels; ++ch)
        addSquares (buffer.getReadPointer (ch), samples, sums);
    const double sum = std::accumulate (sums.begin(), sums.end(), 0.0);
    // For two channels of four samples at 0.5, the sum is 2, 2 / 8 = 0.25, and its root is 0.5.
    return static_cast<float> (std::sqrt (sum / (static_cast<double> (channels) * samples)));
}

float peak (const juce::AudioBuffer<float>& buffer, int channel) noexcept
{
    const auto range = juce::FloatVectorOperations::findMinAndMax (buffer.getReadPointer (channel), buffer.getNumSamples());
    // The negated minimum covers negative peaks: a range of -0.9..0.3 gives 0.9.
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
