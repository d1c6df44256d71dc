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
    juce::String pictureKey();

    CachedLayer picture;
};
