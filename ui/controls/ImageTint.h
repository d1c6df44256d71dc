#pragma once

#include <juce_graphics/juce_graphics.h>

// A copy of the image (in ARGB) in one flat colour: every pixel keeps its own alpha and takes
// the tint's red, green and blue, so icons keep their shape and soft edges. On any thread.
juce::Image makeTintedCopy (const juce::Image& image, juce::Colour tint);

// The same, on the message thread: the copy filed for this very image and tint when there is
// one (made ahead on another thread), else a new one.
juce::Image tintImage (const juce::Image& image, juce::Colour tint);

// Files a copy made ahead by makeTintedCopy for tintImage to return, until the copies are
// forgotten. The message thread only.
void fileTintedCopy (const juce::Image& image, juce::Colour tint, const juce::Image& tinted);
void forgetTintedCopies();
