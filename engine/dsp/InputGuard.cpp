/*
 * Clamps each channel of a host buffer in place: a NaN becomes 0, and any other sample beyond
 * maxInputMagnitude, infinities included, takes that magnitude with its own sign.
 */
#include "engine/dsp/InputGuard.h"
#include "engine/dsp/SampleScan.h"

#include <cmath>

void guardInputSamples (juce::AudioBuffer<float>& buffer) noexcept
{
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
    {
        // Looking first leaves the usual clean channel untouched.
        if (! anyBeyond (buffer.getReadPointer (ch), buffer.getNumSamples(), maxInputMagnitude))
            continue;

        auto* x = buffer.getWritePointer (ch);
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            const float v = x[i];
            // The negated form also catches NaN, which fails every comparison.
            if (! (std::abs (v) <= maxInputMagnitude))
                x[i] = std::isnan (v) ? 0.0f : std::copysign (maxInputMagnitude, v);
        }
    }
}
