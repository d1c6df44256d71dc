#pragma once

#include <juce_graphics/juce_graphics.h>

// The two embedded faces, parsed on first use and released when JUCE shuts down.
juce::Typeface::Ptr getDisplayTypeface();
juce::Typeface::Ptr getMonoTypeface();

// No text is drawn smaller than this many pixels, the least that stays legible in the
// smallest window (640 x 480), where window-relative heights would fall below it.
inline constexpr float minimumTextHeight = 10.0f;

// The height text is drawn at for a wanted height: the wanted one, never below the minimum.
float legibleTextHeight (float height);

// Fonts of a given pixel height in either face; the one place fonts are built from them.
// Both keep to the legible height.
juce::Font displayFont (float height);
juce::Font monoFont (float height);
