/*
 * Hands out help page images that are decoded from embedded PNG resources and scaled to one window
 * size, with each page kept once it is decoded. page fills a slot when it is asked for one. held
 * only reads the slots, so painting never decodes. Asking for a different size empties every slot,
 * so each page is decoded again at the new size.
 */
#include "ui/screens/HelpPages.h"

#include "resources/EmbeddedAssets.h"
#include "ui/screens/StreamedPngScale.h"

namespace
{
juce::Image decodePage (int number, int width, int height)
{
    const char* const names[HelpPages::count] = { "help1_png", "help2_png", "help3_png" };
    int size = 0;
    // names[number - 1] relies on page having already checked the number with isPage; a name that
    // is not found gives an invalid image.
    const char* data = EmbeddedAssets::findResource (names[number - 1], size);
    return data != nullptr ? scaledPng (data, (size_t) size, width, height, juce::Graphics::highResamplingQuality)
                           : juce::Image();
}

bool isPage (int number) { return number >= 1 && number <= HelpPages::count; }
} // namespace

juce::Image HelpPages::page (int number, int width, int height)
{
    if (! isPage (number) || width < 1 || height < 1)
        return {};

    // A new size drops all three held pages at once: after 800x600, a request at 1600x1200 frees
    // every page before it decodes the one it was asked for.
    if (width != scaledWidth || height != scaledHeight)
    {
        scaled = {};
        scaledWidth = width;
        scaledHeight = height;
    }

    auto& held = scaled[(size_t) (number - 1)];
    // A page that failed to decode stays invalid, so the next request tries to decode it again.
    if (! held.isValid())
        held = decodePage (number, width, height);
    return held;
}

juce::Image HelpPages::held (int number, int width, int height) const
{
    if (! isPage (number) || width != scaledWidth || height != scaledHeight)
        return {};
    return scaled[(size_t) (number - 1)];
}

int HelpPages::heldPages() const noexcept
{
    int held = 0;
    for (const auto& image : scaled)
        held += image.isValid() ? 1 : 0;
    return held;
}
