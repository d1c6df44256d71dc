#pragma once

#include "ui/controls/CachedLayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A label whose text is painted once into a picture and copied while everything it shows (text,
// font, colours, placement, size, enabled state) stays the same: the captions lie over panels
// and the background, which repaint at every tick, and their glyphs cost far more than a copy.
class CaptionLabel : public juce::Label
{
public:
    using juce::Label::Label;

    void paint (juce::Graphics& g) override;

private:
    // Everything the look-and-feel's label drawing reads, but the size.
    struct Look
    {
        juce::String text;
        juce::Font font;
        juce::uint32 textColour = 0, background = 0, outline = 0;
        int justification = 0;
        juce::BorderSize<int> border;
        float minimumHorizontalScale = 0.0f;
        bool enabled = true;
        const juce::LookAndFeel* lookAndFeel = nullptr;

        bool operator== (const Look&) const = default;
    };
    Look currentLook();

    CachedLayer picture;
    Look shown;
    // Names the look the picture shows: a new one whenever the look changes.
    juce::String pictureKey;
    int looksShown = 0;
};
