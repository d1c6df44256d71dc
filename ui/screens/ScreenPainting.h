#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// What a screen draws behind itself: the blurred picture of the panel when blur is on and a
// picture exists, otherwise an invalid image.
using BackdropSource = std::function<juce::Image()>;

// The backdrop stretched over the area under a black veil, or, with no backdrop, the flat veil.
void paintScreenBackdrop (juce::Graphics& g, juce::Rectangle<float> area, const BackdropSource& backdrop, juce::Colour flatVeil);

// An image of the given height and the width its proportions give, centred on centreX with its
// top at top, in whole pixels, at the given opacity; an invalid image draws nothing.
void drawCentredImage (juce::Graphics& g, const juce::Image& image, float centreX, float top, float height, float opacity = 1.0f);
