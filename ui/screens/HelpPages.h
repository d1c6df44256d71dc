#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The three help pages, drawn over the whole window. Each is a large picture (decoded, about
// 70 MB): a page is decoded only when it is first shown and scaled once to the window's size,
// and only the scaled copies are kept; a new window size decodes again when next shown.
class HelpPages
{
public:
    static constexpr int count = 3;

    // Page 1..count at the given size; an invalid image for any other page or a page that
    // does not decode.
    juce::Image page (int number, int width, int height);

    // How many pages are held decoded at the moment.
    int heldPages() const noexcept;

private:
    std::array<juce::Image, count> scaled;
    int scaledWidth = 0, scaledHeight = 0;
};
