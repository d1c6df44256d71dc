#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The three help pages, drawn over the whole window. Each is a large picture (67 MB decoded):
// a page is decoded and scaled to the window's size while it is decoded, when it is first
// shown at that size, and only the scaled copies are kept; a new window size decodes again.
class HelpPages
{
public:
    static constexpr int count = 3;

    // Page 1..count at the given size, decoded and scaled unless it is held at that size; an
    // invalid image for any other page or a page that does not decode.
    juce::Image page (int number, int width, int height);

    // The page when it is held at that size, else an invalid image: never decodes, for paint.
    juce::Image held (int number, int width, int height) const;

    // How many pages are held decoded at the moment.
    int heldPages() const noexcept;

private:
    std::array<juce::Image, count> scaled;
    int scaledWidth = 0, scaledHeight = 0;
};
