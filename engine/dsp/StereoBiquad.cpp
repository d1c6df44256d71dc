/*
 * Runs each channel through a transposed direct-form II biquad. Its two state values per channel
 * carry over between calls in first and second until reset.
 */
#include "engine/dsp/StereoBiquad.h"

void StereoBiquad::process (const float* coefficients, float* const* channels, size_t numChannels, size_t n) noexcept
{
    // An empty call returns before channels[0] is read.
    if (numChannels == 0 || n == 0)
        return;

    const float b0 = coefficients[0], b1 = coefficients[1], b2 = coefficients[2], a1 = coefficients[3],
                a2 = coefficients[4];
    // One channel's recurrence, its state in locals, which a store through the samples cannot alias.
    const auto run = [&] (float* x, size_t ch)
    {
        float s1 = first[ch], s2 = second[ch];
        for (size_t i = 0; i < n; ++i)
        {
            const float in = x[i];
            const float y = b0 * in + s1;
            // Both states take the new output y, so these three lines must stay in this order.
            s1 = b1 * in - a1 * y + s2;
            s2 = b2 * in - a2 * y;
            x[i] = y;
        }
        first[ch] = s1;
        second[ch] = s2;
    };
    run (channels[0], 0);
    if (numChannels > 1)
        run (channels[1], 1);
}

void StereoBiquad::reset() noexcept
{
    first = {};
    second = {};
}
