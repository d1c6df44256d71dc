#include "ui/controls/ImageBlit.h"

#include "engine/dsp/FloatLanes.h"
#include "ui/controls/NearestStretch.h"
#include "ui/controls/SoftwareTarget.h"

#include <cstdint>
#include <cstring>

#if VORLASH_SOFTWARE_TARGET
namespace
{
using SoftwareTarget::SavedState;

constexpr std::uint32_t opaqueAlpha = 0xff000000u;
constexpr int rgbBytes = 3, argbBytes = 4;

// One row of RGB pixels (blue, green, red bytes) into ARGB words, four pixels per three
// words read.
void rgbRowToArgb (std::uint8_t* dest, const std::uint8_t* source, int count)
{
    int i = 0;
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
    for (; i < count; ++i)
    {
        const auto* s = source + 3 * i;
        const std::uint32_t pixel = opaqueAlpha | (std::uint32_t (s[2]) << 16) | (std::uint32_t (s[1]) << 8) | s[0];
        std::memcpy (dest + 4 * i, &pixel, sizeof (pixel));
    }
}

// One pixel of premultiplied ARGB blended over a `Dest` pixel as JUCE's image fill blends it
// at full opacity.
template <typename Dest>
void blendPixel (Dest& to, const juce::PixelARGB& from)
{
    const auto alpha = from.getAlpha();
    if (alpha == 0xff)
        to.set (from);
    else if (alpha != 0)
        to.blend (from);
}

// Four premultiplied ARGB pixels over four ARGB pixels, each channel as JUCE blends it:
// dest * (256 - source alpha) / 256 plus source, at most 255. One pixel to a lane of xsimd
// words, a channel at a time; the product is worked in float, where it is exact (at most 16
// bits), as xsimd 8.1 multiplies integers one lane at a time on SSE2.
void blendFour (juce::PixelARGB* to, const std::uint32_t* from)
{
    using Ints = xsimd::batch<std::int32_t, FloatLanes::arch_type>;
    constexpr int channelBits = 8;
    const Ints channel (0xff);
    const Ints source = Ints::load_unaligned (reinterpret_cast<const std::int32_t*> (from));
    std::int32_t pixels[FloatLanes::size];
    std::memcpy (pixels, to, sizeof (pixels));
    const Ints dest = Ints::load_unaligned (pixels);
    const Ints alpha = (source >> (channelBits * juce::PixelARGB::indexA)) & channel;
    const FloatLanes keep = xsimd::to_float (Ints (0x100) - alpha) * FloatLanes (1.0f / 0x100);
    Ints out (0);
    for (int c = 0; c < argbBytes; ++c)
    {
        const Ints d = (dest >> (channelBits * c)) & channel, s = (source >> (channelBits * c)) & channel;
        const Ints blended = xsimd::to_int (xsimd::to_float (d) * keep) + s;
        out = out | (xsimd::select (blended > channel, channel, blended) << (channelBits * c));
    }
    out.store_unaligned (pixels);
    std::memcpy (to, pixels, sizeof (pixels));
}

// A row of them. Artwork with alpha is mostly fully opaque or fully clear: four pixels of
// either kind are copied or skipped at once.
template <typename Dest>
void blendRow (std::uint8_t* dest, const std::uint8_t* source, int count)
{
    auto* to = reinterpret_cast<Dest*> (dest);
    const auto* from = reinterpret_cast<const juce::PixelARGB*> (source);
    int i = 0;
    if constexpr (sizeof (Dest) == argbBytes)
    {
        for (; i + 4 <= count; i += 4)
        {
            std::uint32_t w[4];
            std::memcpy (w, from + i, sizeof (w));
            if (((w[0] | w[1] | w[2] | w[3]) & opaqueAlpha) == 0)
                continue;
            if ((w[0] & w[1] & w[2] & w[3] & opaqueAlpha) == opaqueAlpha)
            {
                std::memcpy (to + i, w, sizeof (w));
                continue;
            }
            blendFour (to + i, w);
        }
    }
    for (; i < count; ++i)
        blendPixel (to[i], from[i]);
}

void drawArea (juce::Image target, juce::Rectangle<int> area, const juce::Image& image, juce::Point<int> origin,
               bool everyPixelOpaque)
{
    const juce::Image::BitmapData to (target, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                      juce::Image::BitmapData::readWrite);
    const juce::Image::BitmapData from (image, area.getX() - origin.x, area.getY() - origin.y, area.getWidth(),
                                        area.getHeight());
    const auto width = area.getWidth();
    for (int row = 0; row < area.getHeight(); ++row)
    {
        auto* d = to.getLinePointer (row);
        const auto* s = from.getLinePointer (row);
        if (from.pixelFormat == juce::Image::ARGB)
        {
            if (everyPixelOpaque && to.pixelFormat == juce::Image::ARGB)
                std::memcpy (d, s, (size_t) (width * argbBytes));
            else if (to.pixelFormat == juce::Image::ARGB)
                blendRow<juce::PixelARGB> (d, s, width);
            else
                blendRow<juce::PixelRGB> (d, s, width);
        }
        else if (to.pixelFormat == juce::Image::RGB)
            std::memcpy (d, s, (size_t) (width * rgbBytes));
        else
            rgbRowToArgb (d, s, width);
    }
}

bool isPacked (const juce::Image& image)
{
    const juce::Image::BitmapData pixels (image, 0, 0, 1, 1);
    return pixels.pixelStride == (image.getFormat() == juce::Image::RGB ? rgbBytes : argbBytes);
}

// The renderer's state when `g` draws into a software image this can write itself: a plain
// target at full opacity, packed RGB or ARGB pixels. Null otherwise; `nothingToDraw` is set
// instead where the clip is empty.
SavedState* directTarget (juce::Graphics& g, const juce::Image& image, bool& nothingToDraw)
{
    auto* state = SoftwareTarget::plainTarget (g, nothingToDraw);
    if (state == nullptr || ! image.isValid())
        return nullptr;
    const auto drawable = [] (juce::Image::PixelFormat f) { return f == juce::Image::ARGB || f == juce::Image::RGB; };
    // Below full opacity JUCE's blend of a pixel depends on where its run of the edge table
    // starts: only JUCE reproduces that.
    if (state->fillType.colour.getAlpha() != 0xff || ! drawable (image.getFormat()) || ! drawable (state->image.getFormat())
        || ! isPacked (image) || ! isPacked (state->image))
        return nullptr;
    return state;
}

// Each rectangle of the clip within `placed`, in the target's pixels.
template <typename Draw>
void forEachClipArea (const SavedState& state, juce::Rectangle<int> placed, Draw&& draw)
{
    const auto within = placed.getIntersection (state.image.getBounds());
    for (const auto& r : SoftwareTarget::clipRectangles (state))
        if (const auto area = r.getIntersection (within); ! area.isEmpty())
            draw (area);
}
} // namespace

bool tryBlitImage (juce::Graphics& g, const juce::Image& image, int x, int y, bool everyPixelOpaque)
{
    bool nothingToDraw = false;
    auto* state = directTarget (g, image, nothingToDraw);
    if (state == nullptr)
        return nothingToDraw;
    const auto origin = juce::Point<int> (x, y) + state->transform.offset;
    forEachClipArea (*state, image.getBounds() + origin,
                     [&] (juce::Rectangle<int> area) { drawArea (state->image, area, image, origin, everyPixelOpaque); });
    return true;
}

bool tryBlitStretched (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> placement)
{
    if (image.hasAlphaChannel())
        return false;
    bool nothingToDraw = false;
    auto* state = directTarget (g, image, nothingToDraw);
    if (state == nullptr)
        return nothingToDraw;
    const auto placed = placement + state->transform.offset;
    const juce::Image::BitmapData from (image, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (state->image, juce::Image::BitmapData::readWrite);
    forEachClipArea (*state, placed, [&] (juce::Rectangle<int> area) { stretchNearestInto (from, to, placed, area); });
    return true;
}

#else
bool tryBlitImage (juce::Graphics&, const juce::Image&, int, int, bool) { return false; }

bool tryBlitStretched (juce::Graphics&, const juce::Image&, juce::Rectangle<int>) { return false; }
#endif

void blitImage (juce::Graphics& g, const juce::Image& image, int x, int y, bool everyPixelOpaque)
{
    if (! tryBlitImage (g, image, x, y, everyPixelOpaque))
        g.drawImageAt (image, x, y);
}
