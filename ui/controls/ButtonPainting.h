#pragma once

#include <juce_graphics/juce_graphics.h>

#include "ui/controls/ScaledIcon.h"

// The frame colour of the bordered text and icon buttons.
inline const juce::Colour borderedButtonFrame { 50, 50, 60 };

// A filled rectangle with a 3-pixel frame drawn inside its edge.
void paintFramedRectangle (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour fill, juce::Colour frame);

// The same as a pill (a circle when square): corner size half the width, frame in bgMid.
void paintFramedPill (juce::Graphics& g, juce::Rectangle<float> bounds, juce::Colour fill);

// An icon scaled over the middle `share` of the bounds in each direction, at opacity 0.7;
// `cache` keeps the scaled copy between paints.
void drawIconInMiddle (juce::Graphics& g, const juce::Image& icon, juce::Rectangle<float> bounds, float share, ScaledIcon& cache);

// The same over the middle half.
void drawIconInMiddleHalf (juce::Graphics& g, const juce::Image& icon, juce::Rectangle<float> bounds, ScaledIcon& cache);
