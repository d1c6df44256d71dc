#pragma once

#include <juce_graphics/juce_graphics.h>

// Fills `area` of `to` with `from` stretched over `placement` (both in `to`'s pixels), each
// pixel taken from the source pixel under its centre. An RGB source gives opaque pixels; an
// ARGB source is copied as it is, alpha and all, into an ARGB target. `area` must lie within
// both `placement` and `to`.
void stretchNearestInto (const juce::Image::BitmapData& from, const juce::Image::BitmapData& to,
                         juce::Rectangle<int> placement, juce::Rectangle<int> area);
