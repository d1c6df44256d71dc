#include "ui/controls/NearestStretch.h"

#include "engine/dsp/CpuFeatures.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <vector>

namespace
{
constexpr juce::uint8 opaque = 0xff;
constexpr std::uint32_t opaqueAlpha = 0xff000000u;
constexpr int gatherLanes = 8;
constexpr int rgbBytes = 3, argbBytes = 4;

// One line of the stretch, `Stride` bytes a pixel: a fixed size, so each pixel is one move.
template <size_t Stride>
void copyColumns (juce::uint8* line, const juce::uint8* sourceLine, const int* columns, int count)
{
    for (int x = 0; x < count; ++x)
    {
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
        line[juce::PixelARGB::indexA] = opaque;
        line += argbBytes;
    }
}

// Eight ARGB pixels at a time, each a word gathered from the source by its byte offset and
// given `alpha`: from RGB the word holds the next source pixel's first byte as well, which the
// alpha covers, so the caller hands over only columns whose word lies within the line. Returns
// how many pixels it wrote, a multiple of eight.
[[gnu::target ("avx2")]] int gatherColumns (juce::uint8* line, const juce::uint8* sourceLine, const int* columns,
                                            int count, std::uint32_t alpha)
{
    const auto alphaLanes = _mm256_set1_epi32 (static_cast<int> (alpha));
    int x = 0;
    for (; x + gatherLanes <= count; x += gatherLanes)
    {
        const auto offsets = _mm256_loadu_si256 (reinterpret_cast<const __m256i*> (columns + x));
        const auto pixels = _mm256_i32gather_epi32 (reinterpret_cast<const int*> (sourceLine), offsets, 1);
        _mm256_storeu_si256 (reinterpret_cast<__m256i*> (line + argbBytes * x), _mm256_or_si256 (pixels, alphaLanes));
    }
    return x;
}

// The source pixel under the centre of pixel i of outCount, over inCount source pixels.
int centreOf (int i, int outCount, int inCount)
{
    return static_cast<int> ((2 * static_cast<juce::int64> (i) + 1) * inCount / (2 * static_cast<juce::int64> (outCount)));
}
} // namespace

void stretchNearestInto (const juce::Image::BitmapData& from, const juce::Image::BitmapData& to,
                         juce::Rectangle<int> placement, juce::Rectangle<int> area)
{
    if (area.isEmpty() || placement.isEmpty() || from.width <= 0 || from.height <= 0)
        return;
    const int width = placement.getWidth(), height = placement.getHeight();
    const int left = area.getX() - placement.getX();
    const auto stride = from.pixelStride, outStride = to.pixelStride;
    std::vector<int> columns (static_cast<size_t> (area.getWidth()));
    for (int x = 0; x < area.getWidth(); ++x)
        columns[static_cast<size_t> (x)] = centreOf (left + x, width, from.width) * stride;
    // A word read at the last source pixel of RGB would reach past the line, and past the
    // image's memory on its last line: the columns before it are gathered, the rest copied.
    const auto lastRgbColumn = (from.width - 1) * stride;
    const int gathered = ! processorHasAvx2 || outStride != argbBytes ? 0
                         : stride == argbBytes ? area.getWidth()
                         : stride == rgbBytes ? static_cast<int> (std::lower_bound (columns.begin(), columns.end(), lastRgbColumn) - columns.begin())
                                              : 0;
    const std::uint32_t gatherAlpha = stride == rgbBytes ? opaqueAlpha : 0;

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
            std::memcpy (line, to.getLinePointer (y - 1) + offset, lineBytes);
            continue;
        }
        lastRow = row;
        const auto* sourceLine = from.getLinePointer (row);
        const int done = gathered > 0 ? gatherColumns (line, sourceLine, columns.data(), gathered, gatherAlpha) : 0;
        const auto* rest = columns.data() + done;
        const int restCount = area.getWidth() - done;
        line += static_cast<size_t> (done) * static_cast<size_t> (outStride);
        if (stride == outStride && stride == argbBytes)
            copyColumns<argbBytes> (line, sourceLine, rest, restCount);
        else if (stride == outStride && stride == rgbBytes)
            copyColumns<rgbBytes> (line, sourceLine, rest, restCount);
        else if (stride == rgbBytes && outStride == argbBytes)
            copyColumnsOpaque (line, sourceLine, rest, restCount);
        else
            for (int x = done; x < area.getWidth(); ++x)
                to.setPixelColour (area.getX() + x, y, from.getPixelColour (centreOf (left + x, width, from.width), row));
    }
}
