#include <gtest/gtest.h>

#include "engine/dsp/LevelMeasure.h"

#include <cmath>

// The block RMS gives the bits of its sum in double over eight partial sums (sample i of every
// channel into sum i mod 8, a tail past the last whole eight into the first), added up in
// order, on whatever path this processor takes: mono and stereo, block lengths around the
// register widths.
TEST (LevelMeasure, rmsGivesTheBitsOfItsPartialSums)
{
    juce::Random random (4);
    for (const int channels : { 1, 2 })
        for (const int n : { 1, 3, 4, 7, 8, 9, 15, 16, 17, 333, 512 })
        {
            juce::AudioBuffer<float> b (channels, n);
            double sums[8] {};
            for (int ch = 0; ch < channels; ++ch)
            {
                const int whole = n / 8 * 8;
                for (int i = 0; i < n; ++i)
                {
                    const float x = (2.0f * random.nextFloat() - 1.0f) * std::pow (10.0f, -3.0f * random.nextFloat());
                    b.setSample (ch, i, x);
                    sums[i < whole ? i % 8 : 0] += static_cast<double> (x) * x;
                }
            }
            double sum = 0.0;
            for (const double s : sums)
                sum += s;
            const auto expected = static_cast<float> (std::sqrt (sum / (static_cast<double> (channels) * n)));
            ASSERT_EQ (LevelMeasure::rms (b), expected) << channels << " channels, " << n << " samples";
        }
}
