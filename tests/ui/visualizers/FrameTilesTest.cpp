#include <gtest/gtest.h>

#include "ui/controls/ControlPainting.h"
#include "ui/visualizers/FrameTiles.h"

namespace
{
// JUCE's software renderer, counting the images drawn through it: a tile skipped is one
// fewer, so a test sees that the skipping ran and not only that the picture came out right.
struct CountingRenderer : juce::LowLevelGraphicsSoftwareRenderer
{
    using juce::LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

    void drawImage (const juce::Image& image, const juce::AffineTransform& transform) override
    {
        ++imagesDrawn;
        juce::LowLevelGraphicsSoftwareRenderer::drawImage (image, transform);
    }

    int imagesDrawn = 0;
};

juce::Image background (int width, int height)
{
    juce::Image image (juce::Image::ARGB, width, height, false);
    image.clear (image.getBounds(), juce::Colour (30, 40, 50));
    return image;
}
} // namespace

// A frame drawn tile by tile is the frame drawn whole, through any clip, and only the tiles
// the clip reaches that hold paint are drawn at all.
TEST (FrameTiles, aFrameDrawnByTilesIsTheWholeDrawWithoutItsEmptyTiles)
{
    constexpr int side = FrameTiles::side, width = 4 * side, height = 3 * side;
    // Paint in two of the twelve tiles, (1, 0) and (2, 2); translucent, so blending shows.
    juce::Image frame (juce::Image::ARGB, width, height, true);
    frame.clear ({ side + 12, 10, 50, 60 }, juce::Colour (0xc0ff4020));
    frame.clear ({ 2 * side + 40, 2 * side + 44, 20, 20 }, juce::Colours::white);
    const FrameTiles scanned (frame, width, height);

    struct Case
    {
        const char* what;
        juce::RectangleList<int> clip;
        int scannedTiles, unscannedTiles;
    };
    juce::RectangleList<int> scattered;
    for (const auto& r : { juce::Rectangle<int> (0, 0, 64, 64), { side + 20, 20, 10, 10 }, { 2 * side + 4, 2 * side + 4, 200, 100 } })
        scattered.add (r);
    const Case cases[] = {
        { "the whole frame", juce::RectangleList<int> (frame.getBounds()), 2, 12 },
        { "scattered repaints", scattered, 2, 4 },
        { "only empty tiles", juce::RectangleList<int> ({ 0, side, width, side }), 0, 4 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto direct = background (width, height);
        {
            juce::Graphics g (direct);
            g.reduceClipRegion (c.clip);
            g.drawImageAt (frame, 0, 0);
        }
        for (const auto& [tiles, expected] : { std::pair { scanned, c.scannedTiles }, std::pair { FrameTiles(), c.unscannedTiles } })
        {
            auto tiled = background (width, height);
            CountingRenderer renderer (tiled);
            {
                juce::Graphics g (renderer);
                g.reduceClipRegion (c.clip);
                FrameTiles::draw (g, frame, tiles);
            }
            EXPECT_EQ (controltest::largestDifference (tiled, direct), 0) << (tiles.isScanned() ? "scanned" : "unscanned");
            EXPECT_EQ (renderer.imagesDrawn, expected) << (tiles.isScanned() ? "scanned" : "unscanned");
        }
    }
}
