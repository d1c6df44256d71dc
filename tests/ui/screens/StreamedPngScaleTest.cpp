/*
 * Checks that scaledPng, given a PNG's bytes and a target size, gives exactly the pixels JUCE
 * produces when it decodes the whole picture and rescales it at the same quality. It also checks
 * that bytes which are not a picture, or no bytes at all, give an invalid image. The pictures are
 * a synthetic ARGB image encoded on the spot through pngOf, plus embedded help screens looked up
 * by resource name. Each picture is compared at four window sizes with largestDifference, which
 * must come out zero.
 */
#include <gtest/gtest.h>

#include "resources/EmbeddedAssets.h"
#include "ui/screens/StreamedPngScale.h"

namespace
{
// Encodes the image as PNG into a fresh block, and flushes before returning so every written byte
// has reached the block.
juce::MemoryBlock pngOf (const juce::Image& image)
{
    juce::MemoryBlock block;
    juce::MemoryOutputStream out (block, false);
    juce::PNGImageFormat().writeImageToStream (image, out);
    out.flush();
    return block;
}

// The largest difference of any channel of any pixel; -1 when the sizes differ.
int largestDifference (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return -1;
    int largest = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            // The channels are cast to int before subtracting, so two uint8 values such as 10 and
            // 250 give -240 and then 240 rather than wrapping.
            for (const auto& [u, v] : { std::pair { p.getAlpha(), q.getAlpha() }, { p.getRed(), q.getRed() },
                                        { p.getGreen(), q.getGreen() }, { p.getBlue(), q.getBlue() } })
                largest = std::max (largest, std::abs ((int) u - (int) v));
        }
    return largest;
}

// A picture with alpha whose rows the encoder filters in every way: flat runs, ramps, noise.
juce::Image texturedPicture (int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    // A fixed seed makes the noise, and so the encoded PNG, the same on every run.
    juce::Random random (3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Rows go in bands of seven, and band = (y / 7) % 4. For example y = 20 gives 2, the
            // band with noisy alpha and noisy green.
            const auto band = (y / 7) % 4;
            const auto noise = (juce::uint8) random.nextInt (256);
            // Masking wraps the ramp at 256: x = 100, y = 5 gives 305 & 0xff = 49.
            const auto ramp = (juce::uint8) ((x * 3 + y) & 0xff);
            const juce::uint8 alpha = band == 0 ? 255 : band == 1 ? ramp : band == 2 ? noise : (juce::uint8) 0x80;
            image.setPixelAt (x, y, juce::Colour (ramp, (juce::uint8) (band == 2 ? noise : 40), (juce::uint8) (x & 0xff), alpha));
        }
    return image;
}
} // namespace

TEST (StreamedPngScale, givesThePixelsOfTheWholeDecodedPictureRescaled)
{
    struct Picture
    {
        const char* what;
        juce::MemoryBlock png;
    };
    std::vector<Picture> pictures;
    pictures.push_back ({ "a textured picture", pngOf (texturedPicture (701, 523)) });
    for (const char* name : { "help1_png", "help2_png", "help3_png" })
    {
        int size = 0;
        // findResource reports the byte count through size. A null result fails the test for that
        // name and ends it, so no empty block is ever scaled.
        const char* data = EmbeddedAssets::findResource (name, size);
        ASSERT_NE (data, nullptr) << name;
        pictures.push_back ({ name, juce::MemoryBlock (data, (size_t) size) });
    }
    // The window's sizes from the smallest to the largest, one that is not 4:3 and one larger
    // than the textured picture.
    const std::pair<int, int> sizes[] { { 640, 480 }, { 1280, 960 }, { 1001, 751 }, { 2560, 1920 } };
    for (const auto& picture : pictures)
    {
        // The reference is the picture decoded at once by JUCE, and the test stops if that fails.
        const auto whole = juce::ImageFileFormat::loadFrom (picture.png.getData(), picture.png.getSize());
        ASSERT_TRUE (whole.isValid()) << picture.what;
        for (const auto& [w, h] : sizes)
        {
            const auto expected = whole.rescaled (w, h, juce::Graphics::highResamplingQuality);
            const auto scaled = scaledPng (picture.png.getData(), picture.png.getSize(), w, h, juce::Graphics::highResamplingQuality);
            // There is zero tolerance. One channel off by one fails, and so does the -1 that
            // largestDifference returns for mismatched sizes.
            EXPECT_EQ (largestDifference (scaled, expected), 0) << picture.what << " at " << w << " x " << h;
        }
    }
}

TEST (StreamedPngScale, foreignDataGivesAnInvalidImage)
{
    const juce::String text ("not a picture");
    struct Case
    {
        const char* what;
        const void* data;
        size_t size;
    };
    // Text bytes and a null pointer with size zero must both give an invalid image.
    for (const auto& c : { Case { "text", text.toRawUTF8(), text.getNumBytesAsUTF8() }, Case { "nothing", nullptr, 0 } })
        EXPECT_FALSE (scaledPng (c.data, c.size, 32, 24, juce::Graphics::highResamplingQuality).isValid()) << c.what;
}
