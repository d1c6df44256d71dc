#pragma once

#include <juce_graphics/juce_graphics.h>

// The picture at a much smaller size: scaled straight down to a few pixels it skips most of
// its pixels and breaks up, so it is halved step by step, each step averaging 2 x 2 pixels,
// before the last step to the exact size.
juce::Image downscaled (const juce::Image& image, int width, int height);

// An icon's downscaled copy, kept for as long as the icon and the size stay the same.
class ScaledIcon
{
public:
    const juce::Image& at (const juce::Image& icon, int width, int height);

private:
    juce::Image source, scaled;
};
