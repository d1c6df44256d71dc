#pragma once

#include <juce_graphics/juce_graphics.h>

// Adds the ring a circle stroked with the given thickness covers, as an outer polygon one
// way round and an inner one the other, fine enough to stay within a tenth of a pixel.
// Filling it costs far less than stroking the circle: no curves to flatten, no stroke to build.
void addRing (juce::Path& path, juce::Point<float> centre, float radius, float thickness);
