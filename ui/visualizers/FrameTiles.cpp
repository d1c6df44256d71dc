/*
 * Splits an image into square tiles of side pixels, records which of them hold any pixel with
 * non-zero alpha, and draws only those tiles that meet the clip. An image without alpha marks
 * every tile as painted, and the two-argument draw passes a default-constructed FrameTiles.
 * changedBounds finds the rectangle where two images of the same size and format differ. It trims
 * equal rows from the top and bottom, then narrows the columns with word-sized comparisons.
 */
#include "ui/visualizers/FrameTiles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
constexpr size_t wordBytes = sizeof (std::uint64_t);

// Whether the bytes from `offset` to the next word boundary, or to the end of the line, differ.
bool wordDiffers (const juce::uint8* p, const juce::uint8* q, size_t offset, size_t lineBytes)
{
    // The last chunk of a line may be shorter than a word: a 10-byte line compares 8 bytes at
    // offset 0 and 2 bytes at offset 8.
    const auto n = std::min (wordBytes, lineBytes - offset);
    if (n == wordBytes)
    {
        // Copied into words rather than read through a cast, since line offsets need not be
        // aligned.
        std::uint64_t a, b;
        std::memcpy (&a, p + offset, wordBytes);
        std::memcpy (&b, q + offset, wordBytes);
        return a != b;
    }
    return std::memcmp (p + offset, q + offset, n) != 0;
}
} // namespace

FrameTiles::FrameTiles (const juce::Image& image)
    : columns ((image.getWidth() + side - 1) / side)
{
    // Rounded up: a 100-pixel side with tiles of 64 gives 2 rows.
    const int rows = (image.getHeight() + side - 1) / side;
    // Without alpha every tile starts painted and no scan is done; with alpha every tile starts
    // empty and the scan sets them.
    painted.assign (static_cast<size_t> (columns * rows), ! image.hasAlphaChannel());
    if (! image.hasAlphaChannel() || ! image.isValid())
        return;

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < pixels.height; ++y)
    {
        // Checks the alpha byte of each pixel; one non-zero pixel is enough to mark its tile.
        const auto* line = pixels.getLinePointer (y);
        for (int x = 0; x < pixels.width; ++x)
            if (line[x * pixels.pixelStride + juce::PixelARGB::indexA] != 0)
                painted[static_cast<size_t> ((y / side) * columns + x / side)] = true;
    }
}

bool FrameTiles::holdsPaint (int column, int row) const noexcept
{
    const auto index = static_cast<size_t> (row * columns + column);
    // Indices past the end count as painted, so a mismatch between the tiles and the image draws
    // rather than drops.
    return ! isScanned() || index >= painted.size() || painted[index];
}

void FrameTiles::draw (juce::Graphics& g, const juce::Image& image, const FrameTiles& tiles)
{
    const auto area = g.getClipBounds().getIntersection (image.getBounds());
    // Starts at the tile boundary at or before the clip's corner: a clip x of 70 with 64-pixel
    // tiles starts at 64.
    for (int y = area.getY() / side * side; y < area.getBottom(); y += side)
        for (int x = area.getX() / side * side; x < area.getRight(); x += side)
        {
            if (! tiles.holdsPaint (x / side, y / side))
                continue;
            // Edge tiles are cut to the clipped image area, so no pixels outside the image are
            // requested.
            const auto tile = juce::Rectangle<int> (x, y, side, side).getIntersection (area);
            if (g.clipRegionIntersects (tile))
                g.drawImageAt (image.getClippedImage (tile), tile.getX(), tile.getY());
        }
}

void FrameTiles::draw (juce::Graphics& g, const juce::Image& image) { draw (g, image, FrameTiles()); }

juce::Rectangle<int> FrameTiles::changedBounds (const juce::Image& a, const juce::Image& b)
{
    // Images that cannot be compared count as wholly changed.
    if (! a.isValid() || ! b.isValid() || a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return b.getBounds();

    const juce::Image::BitmapData from (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (b, juce::Image::BitmapData::readOnly);
    const auto stride = from.pixelStride;
    const auto lineBytes = static_cast<size_t> (from.width * stride);
    const auto differs = [&] (int y) { return std::memcmp (from.getLinePointer (y), to.getLinePointer (y), lineBytes) != 0; };

    int top = 0, bottom = from.height;
    // Equal rows are trimmed from the top, then from the bottom; if every row is equal the result
    // is empty.
    while (top < bottom && ! differs (top))
        ++top;
    while (bottom > top && ! differs (bottom - 1))
        --bottom;
    if (top == bottom)
        return {};

    // Each differing row is searched only outside the columns already known to differ, eight
    // bytes at a time: the bounds may take in a pixel more at either side.
    int left = from.width, right = 0;
    // The row loop stops early once the columns cover the full width.
    for (int y = top; y < bottom && (left > 0 || right < from.width); ++y)
    {
        if (! differs (y))
            continue;
        const auto* p = from.getLinePointer (y);
        const auto* q = to.getLinePointer (y);
        const auto leftEnd = static_cast<size_t> (left * stride);
        // Only bytes left of the known left edge are searched, and dividing the byte offset rounds
        // down: offset 8 with 3-byte pixels gives pixel 2, possibly one pixel early.
        for (size_t i = 0; i < leftEnd; i += wordBytes)
            if (wordDiffers (p, q, i, lineBytes))
            {
                left = static_cast<int> (i) / stride;
                break;
            }
        const auto rightStart = static_cast<size_t> (right * stride);
        // Starts at the first word boundary past the line's end (16 for a 10-byte line) and walks
        // back while above the known right edge.
        for (size_t i = (lineBytes - 1) / wordBytes * wordBytes + wordBytes; i > rightStart;)
        {
            i -= wordBytes;
            if (wordDiffers (p, q, i, lineBytes))
            {
                // The end of the differing chunk is rounded up to whole pixels: a chunk ending at
                // byte 16 with 3-byte pixels gives (16 + 2) / 3 = 6.
                right = std::max (right, static_cast<int> (std::min (i + wordBytes, lineBytes) + static_cast<size_t> (stride) - 1) / stride);
                break;
            }
        }
    }
    return juce::Rectangle<int>::leftTopRightBottom (left, top, right, bottom);
}
