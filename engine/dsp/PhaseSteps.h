#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

// The phase juce::dsp::Phase<float> reaches after `steps` calls of advance (step), bit for bit,
// without taking the steps one by one. Between two powers of two the floats are evenly spaced,
// so each addition of the same step moves the phase by the same rounded amount; those stretches
// are taken at once, and only the steps that cross a power of two or 2 pi, or whose rounding
// is a tie, one at a time. Needs 0 <= phase < 2 pi and 0 <= step < 2 pi.
inline float advancePhase (float phase, float step, int steps) noexcept
{
    constexpr float twoPi = juce::MathConstants<float>::twoPi;
    const auto single = [step] (float p)
    {
        auto next = p + step;
        while (next >= twoPi)
            next -= twoPi;
        return next;
    };
    // Steps kept back from a stretch's end, so that no step taken at once rounds differently.
    constexpr int margin = 2;

    if (step == 0.0f)
        return phase;
    while (steps > 0)
    {
        const float next = single (phase);
        --steps;
        if (phase <= 0.0f || next <= phase || steps == 0)
        {
            phase = next;
            continue;
        }
        // The spacing of the floats at this phase, and the amount one step added.
        int exponent = 0;
        std::frexp (phase, &exponent); // phase = m x 2^exponent, 0.5 <= m < 1
        const double spacing = std::ldexp (1.0, exponent - 24);
        const double moved = static_cast<double> (next) - static_cast<double> (phase);
        const double inSpacings = static_cast<double> (step) / spacing;
        const bool tie = inSpacings - std::floor (inSpacings) == 0.5;
        const double top = std::min (std::ldexp (1.0, exponent), static_cast<double> (twoPi));
        phase = next;
        if (tie)
            continue;
        const double room = (top - static_cast<double> (phase) - static_cast<double> (step)) / moved;
        const int stretch = std::min (steps, static_cast<int> (std::floor (room)) - margin);
        if (stretch <= 0)
            continue;
        phase = static_cast<float> (static_cast<double> (phase) + moved * stretch);
        steps -= stretch;
    }
    return phase;
}
