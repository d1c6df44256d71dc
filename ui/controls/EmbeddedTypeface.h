#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>

// A typeface read from font bytes built into the program, with the outlines, advances and
// kerning JUCE's FreeType typeface gives for the same bytes. JUCE's loader lists every font
// installed on the system before it reads the first one; this one reads only its own bytes.
class EmbeddedTypeface final : public juce::CustomTypeface
{
public:
    // The face held in `data`, which must outlive it; nullptr when the bytes are no font.
    static juce::Typeface::Ptr create (const void* data, size_t size);
    ~EmbeddedTypeface() override;

    bool loadGlyphIfPossible (juce::juce_wchar character) override;

private:
    struct Face;
    explicit EmbeddedTypeface (std::unique_ptr<Face>);

    std::unique_ptr<Face> face;

    JUCE_DECLARE_NON_COPYABLE (EmbeddedTypeface)
};
