/*
 * Drives and tone-shapes the saturation stage. processSaturationDrive writes each sample's gained
 * and pushed argument in place, then runs the vectorised tanh over every channel. The argument
 * uses one drive value for a resting block; otherwise it steps the drive and the LFO swing once
 * per sample, shared by all channels. processSaturationTone runs a one-pole low-pass per channel,
 * whose memory lives in the caller's two-element state between blocks, and blends the input with
 * its low or high part by the tone.
 */
#include "engine/dsp/Saturation.h"
#include "engine/dsp/RestingSetting.h"
#include "engine/dsp/VectorTanh.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace
{
constexpr float maxExtraGain = 23.0f;
constexpr float pushAmount = 0.15f;
constexpr float toneBaseHz = 250.0f;
constexpr float toneSpan = 24.0f;
} // namespace

namespace
{
// The gain is 1 + 23k², so k = 1 gives 24x, and the push 0.15·k·l·|l| keeps the sign of l. At x =
// 0.1 and k = 1, l = 2.4, the push is 0.864 and the argument is 3.264.
float driveArgument (float x, float drive) noexcept
{
    const float l = (maxExtraGain * drive * drive + 1.0f) * x;
    return l + pushAmount * drive * l * std::abs (l);
}
} // namespace

float saturationDrive (float x, float drive) noexcept
{
    return std::tanh (driveArgument (x, drive));
}

float toneCutoffHz (float tone) noexcept
{
    return toneBaseHz * std::pow (toneSpan, tone);
}

// g = exp(-2π fc / rate). At tone 0 and 48 kHz, fc is 250 Hz and g is about 0.968. A higher
// cut-off lowers g, so z follows x faster.
float toneCoefficient (float tone, double runningRate) noexcept
{
    return static_cast<float> (std::exp (-juce::MathConstants<double>::twoPi * toneCutoffHz (tone) / runningRate));
}

// z advances even at tone 0.5, so the memory is current when the tone moves off the identity. h
// runs -1..1: tone 0 returns z alone, tone 1 returns x - z, and tone 0.75 gives x - 0.5z.
float toneSample (float x, float& z, float tone, float g) noexcept
{
    z = (1.0f - g) * x + g * z;
    const float h = (tone - 0.5f) * 2.0f;
    return h > 0.0f ? (1.0f - h) * x + h * (x - z)
                    : (1.0f + h) * x - h * z;
}

void processSaturationDrive (juce::AudioBuffer<float>& buffer, PerSampleLfo::Smoother& drive,
                             PerSampleLfo& lfo, int lfoMode) noexcept
{
    const bool modulated = lfoModulatesFirst (lfoMode);
    auto* const* data = buffer.getArrayOfWritePointers();
    const int n = buffer.getNumSamples();

    if (isAtRest (drive, lfo))
    {
        // The LFO's swing is 0 here, so this one k matches what every per-sample step would give.
        const float k = restingValue (drive, modulated);
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < n; ++i)
                data[ch][i] = driveArgument (data[ch][i], k);
    }
    else
    {
        lfo.forEachSwing (n, [&] (int i, float swing)
        {
            float k = drive.getNextValue();
            if (modulated)
                k = std::clamp (k + swing, 0.0f, 1.0f);

            for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
                data[ch][i] = driveArgument (data[ch][i], k);
        });
    }
    // saturationDrive's std::tanh within 2 ulp, four samples at a time.
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        VectorTanh::inPlace (data[ch], buffer.getNumSamples());
}

void processSaturationTone (juce::AudioBuffer<float>& buffer, std::array<float, 2>& state,
                            PerSampleLfo::Smoother& tone, PerSampleLfo& lfo, int lfoMode,
                            double runningRate) noexcept
{
    const bool modulated = lfoModulatesSecond (lfoMode);
    // state holds two memories, so channels past the second pass through untouched, and a buffer
    // with no channels does no work.
    const int channels = std::min (2, buffer.getNumChannels());
    auto* const* data = buffer.getArrayOfWritePointers();

    if (isAtRest (tone, lfo))
    {
        const float t = restingValue (tone, modulated);
        const float g = toneCoefficient (t, runningRate);
        // The memories stay in registers, both channels' recurrences side by side.
        auto run = [&] (auto count)
        {
            // The channel count arrives as a type, so the inner loop's bound and the size of z are
            // known at compile time.
            constexpr size_t c = decltype (count)::value;
            float z[c];
            for (size_t ch = 0; ch < c; ++ch)
                z[ch] = state[ch];
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                for (size_t ch = 0; ch < c; ++ch)
                    data[ch][i] = toneSample (data[ch][i], z[ch], t, g);
            for (size_t ch = 0; ch < c; ++ch)
                state[ch] = z[ch];
        };
        if (channels == 2)
            run (std::integral_constant<size_t, 2> {});
        else if (channels == 1)
            run (std::integral_constant<size_t, 1> {});
        return;
    }

    // A lastTone of -1 makes the first sample compute g, since a tone in 0..1 never equals it.
    // After that, the exp runs only when the tone changes.
    float lastTone = -1.0f, g = 0.0f;
    lfo.forEachSwing (buffer.getNumSamples(), [&] (int i, float swing)
    {
        float t = tone.getNextValue();
        if (modulated)
            t = std::clamp (t + swing, 0.0f, 1.0f);
        if (t != lastTone)
        {
            g = toneCoefficient (t, runningRate);
            lastTone = t;
        }

        for (int ch = 0; ch < channels; ++ch)
            data[ch][i] = toneSample (data[ch][i], state[(size_t) ch], t, g);
    });
}
