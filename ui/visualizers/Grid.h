#pragma once

#include <juce_graphics/juce_graphics.h>

// Nine vertical and nine horizontal 1 px lines, on whole pixels, dividing a width x height
// area into ten by ten cells.
void drawTenByTenGrid (juce::Graphics& g, float width, float height, juce::Colour colour);
