#pragma once

#include <juce_graphics/juce_graphics.h>

// The two embedded faces, each parsed once on first use and released at exit.
juce::Typeface::Ptr getDisplayTypeface();
juce::Typeface::Ptr getMonoTypeface();

// Fonts of a given pixel height in either face; the one place fonts are built from them.
juce::Font displayFont (float height);
juce::Font monoFont (float height);
