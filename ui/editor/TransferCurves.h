#pragma once

#include <juce_graphics/juce_graphics.h>

// The curves the editor draws into its saturation, wave-folder and wow-and-chorus panels:
// n points from 0 to 1 over x = 0..1.

// The saturator's transfer curve: tanh over -1..1 at drive 0, steeper with drive.
void computeSaturationCurve (float drive, float* out, int n);

// One period of a sine through the wave folder: amplitude 1 at fold 0, 24 at fold 1, offset by
// the symmetry, folded back into -1..1.
void computeWavefoldCurve (float fold, float symmetry, float* out, int n);

// The wow and chorus panel's five curves: 0 in the centre, odd ones below, even ones above.
inline constexpr int numWowCurves = 5;
void computeWowCurve (int curve, float wow, float travelPhase, float* out, int n);

// Curve 0 is always opaque; the outer ones fade in one after another as chorus rises to 1.
juce::Colour wowCurveColour (int curve, float chorus);

// The colour of the saturation and wave-folder curves: dark at 0, bright at 1 (tone, symmetry).
juce::Colour transferCurveColour (float amount);
