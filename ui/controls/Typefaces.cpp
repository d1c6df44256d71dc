#include "ui/controls/Typefaces.h"

#include "resources/EmbeddedAssets.h"
#include "ui/controls/EmbeddedTypeface.h"

#include <algorithm>

juce::Typeface::Ptr getDisplayTypeface()
{
    static const juce::Typeface::Ptr face = EmbeddedTypeface::create (
        EmbeddedAssets::font_ttf, static_cast<size_t> (EmbeddedAssets::font_ttfSize));
    return face;
}

juce::Typeface::Ptr getMonoTypeface()
{
    static const juce::Typeface::Ptr face = EmbeddedTypeface::create (
        EmbeddedAssets::font2_ttf, static_cast<size_t> (EmbeddedAssets::font2_ttfSize));
    return face;
}

float legibleTextHeight (float height) { return std::max (height, minimumTextHeight); }

juce::Font displayFont (float height) { return juce::Font (getDisplayTypeface()).withHeight (legibleTextHeight (height)); }
juce::Font monoFont (float height) { return juce::Font (getMonoTypeface()).withHeight (legibleTextHeight (height)); }
