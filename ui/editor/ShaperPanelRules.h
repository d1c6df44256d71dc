#pragma once

#include <juce_core/juce_core.h>

// What the saturation and wave-folder panels show for their knobs and LFO. The knob values,
// the LFO's depth d, its mode and its value w go in; the curve to draw, the range of the
// swing (two more curves) and the panel's caption come out.

struct SaturationView
{
    float drive = 0.0f, tone = 0.0f;               // after the LFO
    bool showsRange = false;
    float lowestDrive = 0.0f, highestDrive = 0.0f;  // the range curves' drives
};
SaturationView saturationView (float drive, float tone, float depth, int mode, float w) noexcept;

struct WavefoldView
{
    float fold = 0.0f, symmetry = 0.0f;  // after the LFO
    bool showsRange = false;             // the whole swing, shown while the LFO is active
    float lowFold = 0.0f, lowSymmetry = 0.0f, highFold = 0.0f, highSymmetry = 0.0f;
    int panelMode = 0;
    juce::String caption;
};
WavefoldView wavefoldView (float fold, float symmetry, float depth, int mode, float w);
