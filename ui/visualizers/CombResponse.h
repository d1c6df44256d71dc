#pragma once

#include <array>

// The comb panel's response: 256 logarithmic frequencies from 20 Hz to 20 kHz.
inline constexpr int combResponsePoints = 256;
using CombCurve = std::array<float, combResponsePoints>;

// Delay of the comb in milliseconds for a frequency-knob position 0..1 (30 ms down to 0.1 ms).
float combDelayMs (float position) noexcept;

// Magnitude of a feedback comb of gain g and delay d seconds at f Hz (10 where it has a pole).
float combMagnitude (float f, float g, float d) noexcept;

// Plot fractions (0 at the top) for a feedback and a knob position: magnitude 1 sits at
// 0.85 of the plot height, magnitude 10 or more at its top.
void combResponseCurve (float feedback, float position, CombCurve& fractions) noexcept;
