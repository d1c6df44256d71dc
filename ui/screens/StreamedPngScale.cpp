/*
 * Scales an embedded PNG to a requested size while decoding it row by row, so the full-size
 * picture is never built as one image. scaledPng tries this streamed path for 8-bit,
 * non-interlaced RGBA PNGs whose size differs from the target. In that path, PngRows checks the
 * chunks, inflates the joined IDAT data and unfilters one row per read. scaledWhileDecoding then
 * gathers the source rows into bands and draws each band with a shifted scale transform into a
 * clipped strip of the result. Any other image, an equal size, or a failure falls back to JUCE's
 * whole-image loader followed by rescaled.
 */
#include "ui/screens/StreamedPngScale.h"

#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace
{
constexpr std::uint8_t pngSignature[] = { 137, 80, 78, 71, 13, 10, 26, 10 };
constexpr size_t chunkFrame = 12; // length, type and checksum around a chunk's data
// IHDR fields are read at body offsets 0 to 12, so a shorter header is not used.
constexpr std::uint32_t headerLength = 13;
constexpr std::uint8_t eightBits = 8, rgbaColourType = 6;
constexpr int bytesPerPixel = 4;
// 65536 is the largest accepted side; clamping to one more keeps the int cast positive while still
// failing the size check in open.
constexpr int largestSide = 1 << 16;
// Destination rows drawn from one band, and the source rows a band keeps above and below the
// rows those sample, so that each drawn row lies wholly inside the band's picture.
constexpr int rowsPerBand = 16;
constexpr int bandMargin = 3;
// Bounds the one-float-at-a-time search in bandTransform.
constexpr int offsetSearchSteps = 64;

std::uint32_t bigEndian (const std::uint8_t* p)
{
    return (std::uint32_t (p[0]) << 24) | (std::uint32_t (p[1]) << 16) | (std::uint32_t (p[2]) << 8) | std::uint32_t (p[3]);
}

// Picks the neighbour nearest to left + up - upLeft, preferring left and then up on ties. With
// left 10, up 20 and upLeft 15, the estimate is 15, the distances are 5, 5 and 0, and upLeft wins.
int paeth (int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs (estimate - left), toUp = std::abs (estimate - up), toUpLeft = std::abs (estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// The rows of an 8-bit RGBA PNG one after the other, as the premultiplied pixels JUCE's
// loader makes of them.
class PngRows
{
public:
    bool open (const std::uint8_t* data, size_t size)
    {
        if (size < sizeof (pngSignature) || std::memcmp (data, pngSignature, sizeof (pngSignature)) != 0)
            return false;
        bool readable = false;
        // Walks the chunks after the signature until fewer than a chunk frame's bytes remain or
        // IEND is met.
        for (size_t at = sizeof (pngSignature); at + chunkFrame <= size;)
        {
            const auto length = bigEndian (data + at);
            const auto* type = data + at + 4;
            const auto* body = data + at + 8;
            // The loop condition keeps size - at - chunkFrame from going below zero; a chunk
            // claiming more data than is left refuses the file.
            if (length > size - at - chunkFrame)
                return false;
            if (std::memcmp (type, "IHDR", 4) == 0 && length >= headerLength)
            {
                width = (int) std::min (bigEndian (body), std::uint32_t (largestSide + 1));
                height = (int) std::min (bigEndian (body + 4), std::uint32_t (largestSide + 1));
                // Bit depth, colour type, compression, filtering, interlacing.
                readable = body[8] == eightBits && body[9] == rgbaColourType && body[10] == 0 && body[11] == 0 && body[12] == 0;
            }
            else if (std::memcmp (type, "IDAT", 4) == 0)
                compressed.append (body, length);
            else if (std::memcmp (type, "IEND", 4) == 0)
                break;
            at += chunkFrame + length;
        }
        if (! readable || width < 1 || height < 1 || width > largestSide || height > largestSide || compressed.isEmpty())
            return false;
        // filtered holds the filter-type byte plus one row, and previous starts zeroed, so the
        // first row sees a row of zeros above it.
        rowBytes = (size_t) width * bytesPerPixel;
        filtered.assign (rowBytes + 1, 0);
        previous.assign (rowBytes, 0);
        // The memory stream reads compressed in place without copying. compressed is declared
        // before inflater, so it is destroyed after it; the true lets the inflater delete the
        // memory stream.
        inflater = std::make_unique<juce::GZIPDecompressorInputStream> (new juce::MemoryInputStream (compressed, false), true,
                                                                        juce::GZIPDecompressorInputStream::zlibFormat);
        return true;
    }

    // The next row, width pixels; false when the data ends early or is damaged.
    bool read (juce::PixelARGB* out)
    {
        // A read may return fewer bytes than asked for, so this loops until the filter byte and
        // the whole row are filled; 0 or less means the stream ended.
        for (size_t got = 0; got < filtered.size();)
        {
            const int n = inflater->read (filtered.data() + got, (int) (filtered.size() - got));
            if (n <= 0)
                return false;
            got += (size_t) n;
        }
        auto* row = filtered.data() + 1;
        const auto before = [&] (size_t i) { return i >= bytesPerPixel ? (int) row[i - bytesPerPixel] : 0; };
        const auto aboveBefore = [&] (size_t i) { return i >= bytesPerPixel ? (int) previous[i - bytesPerPixel] : 0; };
        for (size_t i = 0; i < rowBytes; ++i)
        {
            int add = 0;
            // Bytes are unfiltered in place from left to right, so before(i) already gives the
            // reconstructed left byte. Average halves with integer division, and a filter type
            // above 4 fails the row.
            switch (filtered[0])
            {
                case 0: break;
                case 1: add = before (i); break;
                case 2: add = previous[i]; break;
                case 3: add = (before (i) + previous[i]) >> 1; break;
                case 4: add = paeth (before (i), previous[i], aboveBefore (i)); break;
                default: return false;
            }
            // The uint8 cast wraps the sum modulo 256.
            row[i] = (std::uint8_t) (row[i] + add);
        }
        for (int x = 0; x < width; ++x)
        {
            const auto* p = row + (size_t) x * bytesPerPixel;
            // PNG stores R, G, B, A, while setARGB takes alpha first.
            out[x].setARGB (p[3], p[0], p[1], p[2]);
            out[x].premultiply();
        }
        // The unpremultiplied bytes are kept as the row above for the next read's filters.
        std::memcpy (previous.data(), row, rowBytes);
        return true;
    }

    int width = 0, height = 0;

private:
    juce::MemoryBlock compressed;
    std::unique_ptr<juce::GZIPDecompressorInputStream> inflater;
    size_t rowBytes = 0;
    std::vector<std::uint8_t> filtered, previous;
};

// The scale shifted down by `top` source rows, such that its inverse undoes the shift exactly:
// a destination pixel then samples the band at the row where it samples the whole picture,
// with the same fractions.
std::optional<juce::AffineTransform> bandTransform (const juce::AffineTransform& scale, int top)
{
    // Starts from top times the vertical scale and nudges the offset one representable float at a
    // time, toward the side the inverse's miss points to. The loop stops when the inverse's
    // translation is exactly -top, or returns nullopt after offsetSearchSteps tries.
    const float wanted = -(float) top;
    float offset = (float) top * scale.mat11;
    for (int step = 0; step < offsetSearchSteps; ++step)
    {
        const juce::AffineTransform shifted (scale.mat00, 0.0f, 0.0f, 0.0f, scale.mat11, offset);
        const float back = shifted.inverted().mat12;
        if (back == wanted)
            return shifted;
        offset = std::nextafter (offset, back > wanted ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest());
    }
    return std::nullopt;
}

// The source row a destination row's samples start from, as the renderer works it out.
int sampledRow (const juce::AffineTransform& inverse, int y, int width)
{
    // Only y1 is used. At row centre 165.0, for example, 165*256 - 128 = 42112, and shifting right
    // by 8 gives row 164; a centre of 0.2 gives -1, which the caller's max with 0 absorbs.
    float x1 = 0.5f, y1 = (float) y + 0.5f, x2 = x1 + (float) width, y2 = y1;
    inverse.transformPoints (x1, y1, x2, y2);
    return ((int) (y1 * 256.0f) - 128) >> 8;
}

// Copies whole rows byte for byte; both images must have the same width and hold the requested
// rows.
void copyRows (const juce::Image& from, int fromRow, juce::Image& to, int toRow, int rows)
{
    const juce::Image::BitmapData source (from, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData target (to, juce::Image::BitmapData::writeOnly);
    for (int r = 0; r < rows; ++r)
        std::memcpy (target.getLinePointer (toRow + r), source.getLinePointer (fromRow + r), (size_t) from.getWidth() * bytesPerPixel);
}

juce::Image scaledWhileDecoding (PngRows& rows, int width, int height, juce::Graphics::ResamplingQuality quality)
{
    const auto scale = juce::AffineTransform::scale ((float) width / (float) rows.width, (float) height / (float) rows.height);
    const auto inverse = scale.inverted();
    // The result starts cleared, but each band image is not, because every band row is filled
    // either by copying or by decoding.
    juce::Image result (juce::Image::ARGB, width, height, true);
    juce::Image band;
    int bandTop = 0, decoded = 0;
    std::vector<juce::PixelARGB> row ((size_t) rows.width);
    for (int y0 = 0; y0 < height; y0 += rowsPerBand)
    {
        const int y1 = std::min (height, y0 + rowsPerBand);
        // Takes the lower of the renderer's sampled row and the proportional row, minus the
        // margin. For 1000 source rows scaled to 100 at y0 = 16, that is min(164, 160) - 3 = 157.
        const int top = std::max (0, std::min (sampledRow (inverse, y0, width), (int) ((juce::int64) y0 * rows.height / height)) - bandMargin);
        // Takes the later of the last row's sampled row plus 2 and the rounded-up proportional
        // row, plus the margin. For y1 = 32 that is max(316, 320) + 3 = 323, capped at the source
        // height.
        const int bottom = std::min (rows.height, std::max (sampledRow (inverse, y1 - 1, width) + 2,
                                                            (int) (((juce::int64) y1 * rows.height + height - 1) / height)) + bandMargin);
        const auto transform = bandTransform (scale, top);
        // An empty image here sends scaledPng to its fallback.
        if (! transform.has_value())
            return {};

        juce::Image next (juce::Image::ARGB, rows.width, bottom - top, false);
        // Rows the previous band already decoded are copied rather than read again, because the
        // inflater only moves forward.
        const int kept = std::max (0, std::min (decoded, bottom) - top);
        if (kept > 0)
            copyRows (band, top - bandTop, next, 0, kept);
        {
            juce::Image::BitmapData target (next, juce::Image::BitmapData::writeOnly);
            // Rows above top are still decoded and then dropped, since the filters need every row
            // in order.
            for (; decoded < bottom; ++decoded)
            {
                if (! rows.read (row.data()))
                    return {};
                if (decoded >= top)
                    std::memcpy (target.getLinePointer (decoded - top), row.data(), row.size() * sizeof (juce::PixelARGB));
            }
        }
        band = next;
        bandTop = top;

        juce::Graphics g (result);
        // Drawing is clipped to this band's destination rows only.
        g.reduceClipRegion (0, y0, width, y1 - y0);
        g.setImageResamplingQuality (quality);
        g.drawImageTransformed (band, *transform, false);
    }
    return result;
}
} // namespace

juce::Image scaledPng (const void* data, size_t size, int width, int height, juce::Graphics::ResamplingQuality quality)
{
    // Null data or a non-positive target size gives an empty image.
    if (data == nullptr || width < 1 || height < 1)
        return {};
    PngRows rows;
    // The streamed path is taken only for PNGs PngRows can read whose size differs from the
    // target.
    if (rows.open (static_cast<const std::uint8_t*> (data), size) && (rows.width != width || rows.height != height))
        if (auto scaled = scaledWhileDecoding (rows, width, height, quality); scaled.isValid())
            return scaled;
    // Reached for equal sizes, for images PngRows refuses, and whenever the streamed path returns
    // an empty image.
    const auto whole = juce::ImageFileFormat::loadFrom (data, size);
    return whole.isValid() ? whole.rescaled (width, height, quality) : juce::Image();
}
