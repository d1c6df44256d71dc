#pragma once

#include <array>

// The filter panel's stylised response: 256 values across the frequency axis.
inline constexpr int filterResponsePoints = 256;
inline constexpr float filterAxisLowHz = 20.0f;
inline constexpr float filterAxisHighHz = 20000.0f;
using FilterCurve = std::array<float, filterResponsePoints>;

// Fraction 0..1 of the plot width at which f Hz sits: the square of its logarithmic
// position between 20 Hz and 20 kHz. Frequencies outside that range sit at its ends.
float frequencyToAxis (float f) noexcept;

// Height 0..1 of the resonance peak at the cut-off for a resonance 0.1..2.
float resonancePeakLevel (float resonance) noexcept;

// Response values (0 at the bottom of the plot) for a cut-off in Hz and a resonance.
void filterResponseCurve (float cutoffHz, float resonance, bool highPass, FilterCurve& values) noexcept;
