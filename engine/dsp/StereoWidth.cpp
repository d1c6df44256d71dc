/*
 * Widens or narrows the stereo image in mid/side form, scaling each pair's side by twice the width
 * on the first two channels; a still ramp is read once per block.
 */
#include "engine/dsp/StereoWidth.h"

void widenPair (float& left, float& right, float width) noexcept
{
    const float mid = (left + right) * 0.5f;
    const float sideGain = 2.0f * width;
    if (sideGain <= 0.0f)
    {
        left = right = mid;
        return;
    }
    // Left 1, right 0, width 1: mid 0.5, side 1, giving 1.5 and -0.5.
    const float side = (left - right) * 0.5f * sideGain;
    left = mid + side;
    right = mid - side;
}

void processStereoWidth (juce::AudioBuffer<float>& buffer, PerSampleLfo::Smoother& width) noexcept
{
    if (buffer.getNumChannels() < 2)
        return;

    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);
    if (! width.isSmoothing())
    {
        const float w = width.getTargetValue();
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            widenPair (left[i], right[i], w);
        return;
    }
    for (int i = 0; i < buffer.getNumSamples(); ++i)
        widenPair (left[i], right[i], width.getNextValue());
}
