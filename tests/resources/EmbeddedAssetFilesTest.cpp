/*
 * Checks the embedded asset table against a list of expected images built in table order: file
 * names, the count, and for each image the PNG header fields and a full decode. The list must
 * match the table index by index, since both tests walk resourceNames and sourceFileNames by
 * position. The two fonts follow the 164 images.
 */
#include <gtest/gtest.h>

#include "resources/EmbeddedAssets.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The values are the PNG colour-type codes stored in the header: 2 truecolour, 4 greyscale with
// alpha, 6 truecolour with alpha.
enum class Channels
{
    rgb = 2,
    greyAlpha = 4,
    rgba = 6
};

struct ExpectedImage
{
    std::string file;
    int width, height;
    Channels channels;
};

// Three background sets of 30, then 60 can frames, then 14 single images: 90 + 60 + 14 = 164
// entries, in the order the table holds them.
std::vector<ExpectedImage> expectedImages()
{
    std::vector<ExpectedImage> images;
    const auto frames = [&images] (const char* set, int count, int w, int h, Channels c)
    {
        for (int i = 1; i <= count; ++i)
            images.push_back ({ juce::String::formatted ("%s_%04d.png", set, i).toStdString(), w, h, c });
    };
    frames ("bgdark", 30, 1280, 960, Channels::rgb);
    frames ("bglight", 30, 1280, 960, Channels::rgb);
    frames ("bgpb", 30, 1280, 960, Channels::rgb);
    frames ("can", 60, 320, 900, Channels::rgba);

    for (const auto& single : std::vector<ExpectedImage> { { "dice.png", 256, 256, Channels::greyAlpha },
                                                           { "edit.png", 756, 756, Channels::rgba },
                                                           { "eye.png", 742, 406, Channels::rgba },
                                                           { "file.png", 756, 756, Channels::rgba },
                                                           { "folder.png", 756, 756, Channels::rgba },
                                                           { "freeze.png", 756, 756, Channels::rgba },
                                                           { "gear.png", 474, 474, Channels::rgba },
                                                           { "help1.png", 4838, 3628, Channels::rgba },
                                                           { "help2.png", 4838, 3628, Channels::rgba },
                                                           { "help3.png", 4838, 3628, Channels::rgba },
                                                           { "logo.png", 756, 189, Channels::rgba },
                                                           { "logo_alpha_clipped.png", 1505, 254, Channels::rgba },
                                                           { "moon.png", 256, 256, Channels::rgba },
                                                           { "sun.png", 256, 256, Channels::rgba } })
        images.push_back (single);
    return images;
}

std::uint32_t bigEndian32 (const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*> (p);
    // PNG stores integers most significant byte first; reading through unsigned char keeps bytes
    // of 0x80 and above from sign extending, so bytes 00 00 05 00 give 1280.
    return (std::uint32_t (b[0]) << 24) | (std::uint32_t (b[1]) << 16) | (std::uint32_t (b[2]) << 8) | b[3];
}
} // namespace

TEST (EmbeddedAssetFiles, tableHoldsEveryFileInOrder)
{
    const auto images = expectedImages();
    // The 166 entries are the 164 images plus the two fonts at indices 164 and 165.
    ASSERT_EQ (EmbeddedAssets::resourceCount, 166);
    ASSERT_EQ (images.size(), 164u);

    for (size_t i = 0; i < images.size(); ++i)
        EXPECT_EQ (EmbeddedAssets::sourceFileNames[i], images[i].file) << i;
    EXPECT_STREQ (EmbeddedAssets::sourceFileNames[164], "font2.ttf");
    EXPECT_STREQ (EmbeddedAssets::sourceFileNames[165], "font.ttf");
    EXPECT_STREQ (EmbeddedAssets::resourceNames[0], "bgdark_0001_png");
    EXPECT_STREQ (EmbeddedAssets::getOriginalFileName ("logo_alpha_clipped_png"), "logo_alpha_clipped.png");
}

TEST (EmbeddedAssetFiles, eachImageHasItsSizeAndChannelsAndDecodes)
{
    const auto images = expectedImages();

    for (size_t i = 0; i < images.size(); ++i)
    {
        const auto& expected = images[i];
        SCOPED_TRACE (expected.file);
        int size = 0;
        const char* data = EmbeddedAssets::findResource (EmbeddedAssets::resourceNames[i], size);
        ASSERT_NE (data, nullptr);
        // 33 bytes cover the 8-byte signature and the whole IHDR chunk: 4 length bytes, 4 type
        // bytes, 13 data bytes and 4 CRC bytes.
        ASSERT_GT (size, 33);

        // The signature, then the header chunk: width, height, bit depth, colour type.
        ASSERT_EQ (std::memcmp (data, "\x89PNG\r\n\x1a\n", 8), 0);
        ASSERT_EQ (std::memcmp (data + 12, "IHDR", 4), 0);
        // After the signature come the chunk length at offset 8 and the type at offset 12, so the
        // width sits at 16 and the height at 20.
        EXPECT_EQ (bigEndian32 (data + 16), (std::uint32_t) expected.width);
        EXPECT_EQ (bigEndian32 (data + 20), (std::uint32_t) expected.height);
        // Byte 24 is the bit depth, 8 bits per channel for every image here, and byte 25 is the
        // colour type.
        EXPECT_EQ (data[24], 8);
        EXPECT_EQ (data[25], (char) expected.channels);

        const auto image = juce::ImageFileFormat::loadFrom (data, (size_t) size);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), expected.width);
        EXPECT_EQ (image.getHeight(), expected.height);
        // Only the truecolour images lack alpha; the greyscale-with-alpha and RGBA images both
        // report one.
        EXPECT_EQ (image.hasAlphaChannel(), expected.channels != Channels::rgb);
    }
}
