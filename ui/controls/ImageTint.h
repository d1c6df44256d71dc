#pragma once

#include <juce_graphics/juce_graphics.h>

// A copy of the image (in ARGB) in one flat colour: every pixel keeps its own alpha and takes the
// tint's red, green and blue, so icons keep their shape and soft edges.
juce::Image tintImage (const juce::Image& image, juce::Colour tint);
