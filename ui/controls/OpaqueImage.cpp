/*
 * Draws an RGB image into a software renderer's target by copying rows straight into the target's
 * pixels. drawOpaqueImageAt reads the renderer's current state through StateAccess. When the clip
 * is a rectangle list, the transform a translation, the fill fully opaque and the target RGB or
 * ARGB, it copies every piece of the image that a clip rectangle covers through copyArea. Any
 * other case goes to drawImageAt.
 */
#include "ui/controls/OpaqueImage.h"

#include <cstdint>
#include <cstring>

namespace
{
using SavedState = juce::RenderingHelpers::SoftwareRendererSavedState;
using RectangleRegion = juce::RenderingHelpers::ClipRegions<SavedState>::RectangleListRegion;

// The renderer's current state: its target image, clip and transform. JUCE keeps the stack
// protected; a pointer to the member taken through a derived class reaches it.
struct StateAccess : juce::LowLevelGraphicsSoftwareRenderer
{
    static SavedState& current (juce::LowLevelGraphicsSoftwareRenderer& renderer)
    {
        // The member pointer is formed through the derived class and applied to the base object;
        // dereferencing the stack gives the state now in force.
        return *(renderer.*(&StateAccess::stack));
    }
};

constexpr std::uint32_t opaqueAlpha = 0xff000000u;
constexpr int rgbBytes = 3, argbBytes = 4;

// One row of RGB pixels (blue, green, red bytes) into ARGB words, four pixels per three
// words read.
void rgbRowToArgb (std::uint8_t* dest, const std::uint8_t* source, int count)
{
    int i = 0;
    // On a little-endian machine, three words hold four BGR pixels. For example, pixel 1 is bytes
    // 3 to 5: the top byte of w[0] and the low two bytes of w[1], joined by the shifts, with alpha
    // ORed into the top byte.
    for (; i + 4 <= count; i += 4)
    {
        std::uint32_t w[3], out[4];
        std::memcpy (w, source + 3 * i, sizeof (w));
        out[0] = w[0] | opaqueAlpha;
        out[1] = (w[0] >> 24) | (w[1] << 8) | opaqueAlpha;
        out[2] = (w[1] >> 16) | (w[2] << 16) | opaqueAlpha;
        out[3] = (w[2] >> 8) | opaqueAlpha;
        std::memcpy (dest + 4 * i, out, sizeof (out));
    }
    // The last one to three pixels are built byte by byte, blue lowest.
    for (; i < count; ++i)
    {
        const auto* s = source + 3 * i;
        const std::uint32_t pixel = opaqueAlpha | (std::uint32_t (s[2]) << 16) | (std::uint32_t (s[1]) << 8) | s[0];
        std::memcpy (dest + 4 * i, &pixel, sizeof (pixel));
    }
}

void copyArea (juce::Image target, juce::Rectangle<int> area, const juce::Image& image, juce::Point<int> origin)
{
    // Both bitmaps are opened on the same area, the source shifted back by origin, so a row and
    // column index the same pixel in each.
    const juce::Image::BitmapData to (target, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                      juce::Image::BitmapData::writeOnly);
    const juce::Image::BitmapData from (image, area.getX() - origin.x, area.getY() - origin.y, area.getWidth(),
                                        area.getHeight());
    const bool sameLayout = to.pixelFormat == from.pixelFormat && to.pixelStride == from.pixelStride;
    const bool packedIntoArgb = from.pixelStride == rgbBytes && to.pixelStride == argbBytes;
    for (int row = 0; row < area.getHeight(); ++row)
    {
        if (sameLayout)
            std::memcpy (to.getLinePointer (row), from.getLinePointer (row), (size_t) (area.getWidth() * from.pixelStride));
        else if (packedIntoArgb)
            rgbRowToArgb (to.getLinePointer (row), from.getLinePointer (row), area.getWidth());
        else
            for (int column = 0; column < area.getWidth(); ++column)
                to.setPixelColour (column, row, from.getPixelColour (column, row));
    }
}
} // namespace

void drawOpaqueImageAt (juce::Graphics& g, const juce::Image& image, int x, int y)
{
    auto* renderer = dynamic_cast<juce::LowLevelGraphicsSoftwareRenderer*> (&g.getInternalContext());
    if (renderer == nullptr || ! image.isValid() || image.getFormat() != juce::Image::RGB)
    {
        g.drawImageAt (image, x, y);
        return;
    }
    auto& state = StateAccess::current (*renderer);
    // A null clip draws nothing, not even through drawImageAt.
    if (state.clip == nullptr)
        return;
    const auto* region = dynamic_cast<const RectangleRegion*> (state.clip.get());
    const auto targetFormat = state.image.getFormat();
    // A scale, a partial opacity, an edge-table clip or another target format each need the
    // renderer's own compositing.
    const bool copiesRows = region != nullptr && state.transform.isOnlyTranslated && state.fillType.getOpacity() >= 1.0f
                            && (targetFormat == juce::Image::ARGB || targetFormat == juce::Image::RGB);
    if (! copiesRows)
    {
        g.drawImageAt (image, x, y);
        return;
    }
    // For example, drawn at (10, 5) under an offset of (100, 40), the image starts at target pixel
    // (110, 45).
    const auto origin = juce::Point<int> (x, y) + state.transform.offset;
    const auto placed = (image.getBounds() + origin).getIntersection (state.image.getBounds());
    // Each rectangle copies only the part of the image that it covers.
    for (const auto& r : region->clip)
        if (const auto area = r.getIntersection (placed); ! area.isEmpty())
            copyArea (state.image, area, image, origin);
}
