/*
 * Turns a scale factor into a window size that fits the display, and into the label for its
 * button.
 */
#include "ui/screens/WindowScale.h"

#include "ui/editor/WindowSizing.h"

#include <cmath>

namespace WindowScale
{
Choice forFactor (float factor, juce::Rectangle<int> room)
{
    Choice choice { juce::roundToInt ((float) baseWidth * factor), juce::roundToInt ((float) baseHeight * factor), false };
    // The widest 4:3 width the room allows, passed to WindowSizing::snap: a 1920 x 1080 room gives
    // min(1920, 1080 * 4 / 3 = 1440) = 1440.
    const auto largest = WindowSizing::snap (juce::jmin (room.getWidth(), room.getHeight() * 4 / 3));
    if (choice.width > largest.width || choice.height > largest.height)
        choice = { largest.width, largest.height, true };
    return choice;
}

juce::String buttonText (float factor, bool clamped)
{
    // Whole factors ask for no decimal places and others for one, and " fit" is added when
    // clamped.
    return juce::String (factor, factor == std::floor (factor) ? 0 : 1) + "x" + (clamped ? " fit" : "");
}
} // namespace WindowScale
