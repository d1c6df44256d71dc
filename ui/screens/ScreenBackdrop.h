#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// What a screen draws behind itself: the blurred picture of the panel when blur is on and a
// picture exists, otherwise an invalid image.
using BackdropSource = std::function<juce::Image()>;

// The backdrop stretched over the area under a black veil, or, with no backdrop, the flat veil.
void paintScreenBackdrop (juce::Graphics& g, juce::Rectangle<float> area, const juce::Image& backdrop, juce::Colour flatVeil);
