#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "support/ScopedLayoutSize.h"

#include <functional>
#include <vector>

// Headless painting of controls for pixel probes and for the galleries a person looks at.
namespace controltest
{
// The component and its children painted over an opaque background.
juce::Image paint (juce::Component& component, juce::Colour background);

// What a window shows after `change`: `before` with only the areas the change asked to repaint
// painted again over the background, as a window's peer paints them. `repaintedArea` gets the
// pixel count of those areas. Leaves the component without a cached image.
juce::Image repaintedAfter (juce::Component& component, juce::Colour background, juce::Image before,
                            const std::function<void()>& change, int& repaintedArea);

// The largest colour distance between two pictures' pixels; the largest int when their sizes differ.
int largestDifference (const juce::Image& a, const juce::Image& b);
// A picture brought up to date by repainting parts of it may differ from one painted whole by
// the rounding of a blend through a clip, never by more.
inline constexpr int clipRounding = 3;

// Channel-wise distance between two colours, ignoring alpha.
int colourDistance (juce::Colour a, juce::Colour b);

// A transparent square icon with an opaque white bar on it.
juce::Image barIcon (int side, juce::Rectangle<int> bar);

// Pictures with captions, laid out in rows and written as one PNG under the test output folder.
class Gallery
{
public:
    // While a gallery lives, JUCE's default face is the display face, as in the window.
    Gallery();
    ~Gallery();

    void add (const juce::String& caption, const juce::Image& picture);
    void startRow();
    // Returns the file written.
    juce::File write (const juce::String& fileName) const;

private:
    struct Entry
    {
        juce::String caption;
        juce::Image picture;
    };
    std::vector<std::vector<Entry>> rows { {} };
};
} // namespace controltest
