/*
 * Fills part of a target bitmap with a source bitmap scaled nearest pixel to nearest pixel.
 * stretchNearestInto first works out, once per output column, the byte offset of its source pixel,
 * then walks the rows. A row that samples the same source row as the one above is copied from the
 * line above; any other row goes through a fixed-size byte copy chosen by the two pixel strides,
 * or through Colour pixel by pixel when no copy fits.
 */
#include "ui/controls/NearestStretch.h"

#include <cstring>
#include <vector>

namespace
{
constexpr juce::uint8 opaque = 0xff;
constexpr int rgbBytes = 3, argbBytes = 4;

// One line of the stretch, `Stride` bytes a pixel: a fixed size, so each pixel is one move.
template <size_t Stride>
void copyColumns (juce::uint8* line, const juce::uint8* sourceLine, const int* columns, int count)
{
    for (int x = 0; x < count; ++x)
    {
        // columns already holds byte offsets scaled by the source stride, so each pixel needs no
        // multiply.
        std::memcpy (line, sourceLine + columns[x], Stride);
        line += Stride;
    }
}

// The same from RGB into opaque ARGB.
void copyColumnsOpaque (juce::uint8* line, const juce::uint8* sourceLine, const int* columns, int count)
{
    for (int x = 0; x < count; ++x)
    {
        std::memcpy (line, sourceLine + columns[x], rgbBytes);
        // An RGB source has no alpha, so after its three bytes are copied the pixel's alpha byte
        // is set to opaque.
        line[juce::PixelARGB::indexA] = opaque;
        line += argbBytes;
    }
}

// The source pixel under the centre of pixel i of outCount, over inCount source pixels.
int centreOf (int i, int outCount, int inCount)
{
    // Rounds the centre, (i + 0.5) / outCount of the way along, down to a source index, in 64
    // bits. For example, 3 source pixels over 6: i = 0 gives 3/12 = 0, i = 2 gives 15/12 = 1, i =
    // 5 gives 33/12 = 2.
    return static_cast<int> ((2 * static_cast<juce::int64> (i) + 1) * inCount / (2 * static_cast<juce::int64> (outCount)));
}
} // namespace

void stretchNearestInto (const juce::Image::BitmapData& from, const juce::Image::BitmapData& to,
                         juce::Rectangle<int> placement, juce::Rectangle<int> area)
{
    // The early return also keeps centreOf from dividing by a zero placement size.
    if (area.isEmpty() || placement.isEmpty() || from.width <= 0 || from.height <= 0)
        return;
    const int width = placement.getWidth(), height = placement.getHeight();
    const int left = area.getX() - placement.getX();
    const auto stride = from.pixelStride, outStride = to.pixelStride;
    std::vector<int> columns (static_cast<size_t> (area.getWidth()));
    for (int x = 0; x < area.getWidth(); ++x)
        columns[static_cast<size_t> (x)] = centreOf (left + x, width, from.width) * stride;
    // The area's byte span within one target line is also the span copied when a row repeats.
    const auto offset = static_cast<size_t> (area.getX()) * static_cast<size_t> (outStride);
    const auto lineBytes = static_cast<size_t> (area.getWidth()) * static_cast<size_t> (outStride);
    int lastRow = -1;
    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        auto* line = to.getLinePointer (y) + offset;
        const int row = centreOf (y - placement.getY(), height, from.height);
        // Rows taken from the same source row are the same: copied whole.
        if (row == lastRow)
        {
            // The previous iteration has just written the line above. This branch is never taken
            // on the first row, since lastRow starts at -1.
            std::memcpy (line, to.getLinePointer (y - 1) + offset, lineBytes);
            continue;
        }
        lastRow = row;
        const auto* sourceLine = from.getLinePointer (row);
        const auto* columnOffsets = columns.data();
        const int count = area.getWidth();
        // Any pairing other than these three, such as ARGB into RGB, is read and written through
        // Colour.
        if (stride == outStride && stride == argbBytes)
            copyColumns<argbBytes> (line, sourceLine, columnOffsets, count);
        else if (stride == outStride && stride == rgbBytes)
            copyColumns<rgbBytes> (line, sourceLine, columnOffsets, count);
        else if (stride == rgbBytes && outStride == argbBytes)
            copyColumnsOpaque (line, sourceLine, columnOffsets, count);
        else
            for (int x = 0; x < count; ++x)
                to.setPixelColour (area.getX() + x, y, from.getPixelColour (centreOf (left + x, width, from.width), row));
    }
}
