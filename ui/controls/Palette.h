#pragma once

#include <juce_graphics/juce_graphics.h>

// The eight opaque colours shared by the editor and the visualizers.
inline const juce::Colour accentBright { 180, 80, 255 };
inline const juce::Colour accentDark { 120, 60, 180 };
inline const juce::Colour accentMagenta { 136, 50, 156 };
inline const juce::Colour bgDark { 20, 16, 32 };
inline const juce::Colour bgMid { 38, 30, 54 };
inline const juce::Colour bgRaised { 56, 44, 76 };
inline const juce::Colour textBright { 220, 200, 255 };
inline const juce::Colour textDim { 140, 120, 180 };
