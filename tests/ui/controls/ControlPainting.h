#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "support/ScopedLayoutSize.h"

#include <vector>

// Headless painting of controls for pixel probes and for the galleries a person looks at.
namespace controltest
{
// The component and its children painted over an opaque background.
juce::Image paint (juce::Component& component, juce::Colour background);

// Channel-wise distance between two colours, ignoring alpha.
int colourDistance (juce::Colour a, juce::Colour b);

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
