#pragma once

#include <juce_graphics/juce_graphics.h>

// The window sizes the settings screen's scale buttons ask for.
namespace WindowScale
{
inline constexpr int baseWidth = 1280, baseHeight = 960;

struct Choice
{
    int width = 0, height = 0;
    bool clamped = false; // the display holds less than the factor asks
};

// The factor's size (1280 x 960 times the factor, rounded), or, when that does not fit into
// room (the space the window may take on its display), the largest legal 4:3 size that does.
Choice forFactor (float factor, juce::Rectangle<int> room);

// What a scale button reads: "2x", or "2x fit" when the display clamps it.
juce::String buttonText (float factor, bool clamped);
} // namespace WindowScale
