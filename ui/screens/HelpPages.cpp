#include "ui/screens/HelpPages.h"

#include "resources/EmbeddedAssets.h"

namespace
{
juce::Image decodePage (int number)
{
    const char* const names[HelpPages::count] = { "help1_png", "help2_png", "help3_png" };
    int size = 0;
    const char* data = EmbeddedAssets::findResource (names[number - 1], size);
    return data != nullptr ? juce::ImageFileFormat::loadFrom (data, (size_t) size) : juce::Image();
}
} // namespace

juce::Image HelpPages::page (int number, int width, int height)
{
    if (number < 1 || number > count || width < 1 || height < 1)
        return {};

    if (width != scaledWidth || height != scaledHeight)
    {
        scaled = {};
        scaledWidth = width;
        scaledHeight = height;
    }

    auto& held = scaled[(size_t) (number - 1)];
    if (! held.isValid())
    {
        const auto source = decodePage (number);
        if (source.isValid())
            held = source.rescaled (width, height, juce::Graphics::highResamplingQuality);
    }
    return held;
}

int HelpPages::heldPages() const noexcept
{
    int held = 0;
    for (const auto& image : scaled)
        held += image.isValid() ? 1 : 0;
    return held;
}
