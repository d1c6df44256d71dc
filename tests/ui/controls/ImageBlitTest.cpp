#include <gtest/gtest.h>

#include "support/ClipWithHoles.h"
#include "ui/controls/ImageBlit.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A picture whose every pixel differs from its neighbours, so a pixel copied from the wrong
// place, or a row cut short, shows; with alpha, some rows are opaque, some clear and the rest
// mix clear, opaque and partly transparent pixels.
juce::Image pattern (juce::Image::PixelFormat format, bool opaque, int width, int height)
{
    juce::Image image (format, width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto mixed = x % 3 == 1 ? 255 : x % 3 == 0 ? 0 : y * 15;
            const auto alpha = (juce::uint8) (opaque || y % 4 == 0 ? 255 : y % 4 == 1 ? 0 : mixed);
            image.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 37 + y), (juce::uint8) (y * 53 + x),
                                                  (juce::uint8) (x * y + 11), alpha));
        }
    return image;
}

// The target after `prepare` and a draw at (x, y), by JUCE's own draw or by the copy (which
// tells through `copied` whether it drew by itself).
juce::Image drawn (juce::Image::PixelFormat format, const std::function<void (juce::Graphics&)>& prepare,
                   const juce::Image& image, int x, int y, bool byCopy, bool opaque = false, bool* copied = nullptr)
{
    juce::Image target (format, 31, 23, false);
    target.clear (target.getBounds(), juce::Colour (10, 20, 30));
    juce::Graphics g (target);
    prepare (g);
    const bool direct = byCopy && tryBlitImage (g, image, x, y, opaque);
    if (copied != nullptr)
        *copied = direct;
    if (! direct)
        g.drawImageAt (image, x, y);
    return target;
}
struct ClipCase
{
    const char* name;
    juce::Image::PixelFormat target;
    std::function<void (juce::Graphics&)> prepare;
    int x, y;
    // Whether a renderer with this clip and transform is one the blit writes into itself.
    bool direct;
};

std::vector<ClipCase> clipCases()
{
    const auto holes = clipToRectanglesWithAHole;
    return {
        { "whole target", juce::Image::ARGB, [] (juce::Graphics&) {}, 0, 0, true },
        { "rectangles with a hole", juce::Image::ARGB, holes, 3, 2, true },
        { "hanging over the edges", juce::Image::ARGB, holes, -6, 9, true },
        { "under an origin", juce::Image::ARGB, [=] (juce::Graphics& g) { holes (g); g.setOrigin ({ 4, -3 }); }, 1, 5, true },
        { "into an RGB target", juce::Image::RGB, holes, 3, 2, true },
        { "at half opacity", juce::Image::ARGB, [=] (juce::Graphics& g) { holes (g); g.setOpacity (0.5f); }, 3, 2, false },
        { "nearly opaque into RGB", juce::Image::RGB, [=] (juce::Graphics& g) { holes (g); g.setOpacity (0.98f); }, 3, 2, false },
        { "scaled", juce::Image::ARGB, [] (juce::Graphics& g) { g.addTransform (juce::AffineTransform::scale (1.5f)); }, 2, 1, false },
        { "clipped to a path", juce::Image::ARGB, [] (juce::Graphics& g) {
              juce::Path p;
              p.addEllipse (3.0f, 2.0f, 20.0f, 15.0f);
              g.reduceClipRegion (p);
          }, 1, 1, false },
        { "clipped away", juce::Image::ARGB, [] (juce::Graphics& g) { g.reduceClipRegion ({ 0, 0, 0, 0 }); }, 0, 0, true },
    };
}

void expectSamePixels (const juce::Image& actual, const juce::Image& expected, const std::string& what)
{
    for (int y = 0; y < expected.getHeight(); ++y)
        for (int x = 0; x < expected.getWidth(); ++x)
            ASSERT_EQ (actual.getPixelAt (x, y), expected.getPixelAt (x, y)) << what << " at " << x << ", " << y;
}

// `source` stretched to width x height the plain way: each pixel from the source pixel under
// its centre.
juce::Image stretchedByHand (const juce::Image& source, int width, int height)
{
    juce::Image out (source.getFormat(), width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.setPixelAt (x, y, source.getPixelAt ((int) std::floor ((x + 0.5) * source.getWidth() / width),
                                                     (int) std::floor ((y + 0.5) * source.getHeight() / height)));
    return out;
}
} // namespace

// Whatever the image, clip, origin, opacity or target, the blit leaves exactly the pixels JUCE's
// draw leaves: inside the clip the image, copied or blended, outside it the target untouched;
// and it draws by itself wherever it can write into the target.
TEST (ImageBlit, drawsExactlyWhatDrawImageAtDraws)
{
    struct Source { juce::Image::PixelFormat format; bool opaque; const char* name; };
    for (const auto& source : { Source { juce::Image::RGB, true, "RGB" }, Source { juce::Image::ARGB, false, "ARGB" },
                                Source { juce::Image::ARGB, true, "opaque ARGB" } })
    {
        const auto image = pattern (source.format, source.opaque, 19, 17);
        for (const auto& c : clipCases())
        {
            const auto expected = drawn (c.target, c.prepare, image, c.x, c.y, false);
            bool copied = false;
            const auto actual = drawn (c.target, c.prepare, image, c.x, c.y, true, source.opaque, &copied);
            EXPECT_EQ (copied, c.direct) << c.name << ", " << source.name;
            expectSamePixels (actual, expected, std::string (c.name) + ", " + source.name);
        }
    }
}

// Stretched up, doubled or shrunk, under every clip the blit writes into itself, a picture without
// alpha leaves what its stretched copy drawn by JUCE leaves; elsewhere, and for a picture with
// alpha, it draws nothing and says so.
TEST (ImageBlit, aStretchedImageLeavesWhatItsStretchedPictureLeaves)
{
    const auto image = pattern (juce::Image::RGB, true, 19, 17);
    for (const auto size : { juce::Point<int> (29, 21), juce::Point<int> (38, 34), juce::Point<int> (11, 9) })
        for (const auto& c : clipCases())
        {
            const juce::Rectangle<int> placement (c.x, c.y, size.x, size.y);
            const auto what = std::string (c.name) + " at " + std::to_string (size.x) + " x " + std::to_string (size.y);
            juce::Image untouched (c.target, 31, 23, false);
            untouched.clear (untouched.getBounds(), juce::Colour (10, 20, 30));
            auto actual = untouched.createCopy();
            bool drewDirectly = false;
            {
                juce::Graphics g (actual);
                c.prepare (g);
                drewDirectly = tryBlitStretched (g, image, placement);
            }
            EXPECT_EQ (drewDirectly, c.direct) << what;
            const auto expected = c.direct ? drawn (c.target, c.prepare, stretchedByHand (image, size.x, size.y), c.x, c.y, false)
                                           : untouched;
            expectSamePixels (actual, expected, what);
        }

    juce::Image target (juce::Image::ARGB, 31, 23, true);
    juce::Graphics g (target);
    EXPECT_FALSE (tryBlitStretched (g, pattern (juce::Image::ARGB, false, 19, 17), { 0, 0, 29, 21 }));
}
