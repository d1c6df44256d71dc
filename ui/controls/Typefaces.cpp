#include "ui/controls/Typefaces.h"

#include "resources/EmbeddedAssets.h"
#include "ui/controls/EmbeddedTypeface.h"

#include <algorithm>

namespace
{
// The faces go when JUCE shuts down, with its other singletons: their glyphs then die before
// the static destructors, where JUCE's leak detector counts the glyphs still alive.
class EmbeddedFaces final : private juce::DeletedAtShutdown
{
public:
    EmbeddedFaces() = default;
    ~EmbeddedFaces() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr display = EmbeddedTypeface::create (
        EmbeddedAssets::font_ttf, static_cast<size_t> (EmbeddedAssets::font_ttfSize));
    const juce::Typeface::Ptr mono = EmbeddedTypeface::create (
        EmbeddedAssets::font2_ttf, static_cast<size_t> (EmbeddedAssets::font2_ttfSize));

    JUCE_DECLARE_SINGLETON (EmbeddedFaces, false)
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedFaces)
} // namespace

juce::Typeface::Ptr getDisplayTypeface() { return EmbeddedFaces::getInstance()->display; }
juce::Typeface::Ptr getMonoTypeface() { return EmbeddedFaces::getInstance()->mono; }

float legibleTextHeight (float height) { return std::max (height, minimumTextHeight); }

juce::Font displayFont (float height) { return juce::Font (getDisplayTypeface()).withHeight (legibleTextHeight (height)); }
juce::Font monoFont (float height) { return juce::Font (getMonoTypeface()).withHeight (legibleTextHeight (height)); }
