#pragma once

#include "resources/EmbeddedAssets.h"

#include <juce_graphics/juce_graphics.h>

// A stand-in for the editor's backdrop: a background frame at a third of the window's size,
// blurred as the editor blurs its snapshot.
inline juce::Image blurredBackground (int width, int height)
{
    auto frame = juce::ImageCache::getFromMemory (EmbeddedAssets::bgdark_0001_png, EmbeddedAssets::bgdark_0001_pngSize);
    auto small = frame.rescaled (width / 3, height / 3);
    juce::ImageConvolutionKernel kernel (7);
    kernel.createGaussianBlur (4.0f);
    kernel.applyToImage (small, small, small.getBounds());
    return small;
}

#include <juce_gui_basics/juce_gui_basics.h>

// What a click on the button runs: a toggle flips first, as a real click does.
inline void click (juce::Button& button)
{
    if (button.getClickingTogglesState())
        button.setToggleState (! button.getToggleState(), juce::dontSendNotification);
    button.onClick();
}
