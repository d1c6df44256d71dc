#include <gtest/gtest.h>

#include "support/ClipWithHoles.h"
#include "ui/controls/RectangleFill.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// Rectangles of every kind the rasteriser tells apart: fractional edges on all sides, inside one
// pixel, one whole pixel wide, a row a pixel high as the scope's trace is made of, tall and
// wide ones, overlapping ones and ones hanging over the target's edges.
juce::RectangleList<float> rectangles()
{
    juce::RectangleList<float> list;
    for (const auto& r : { juce::Rectangle<float> (2.3f, 1.6f, 7.45f, 5.2f), juce::Rectangle<float> (12.2f, 3.1f, 0.4f, 0.3f),
                           juce::Rectangle<float> (14.0f, 2.0f, 1.0f, 9.5f), juce::Rectangle<float> (3.7f, 9.0f, 13.2f, 1.0f),
                           juce::Rectangle<float> (20.5f, 4.0f, 1.0f, 1.0f), juce::Rectangle<float> (5.1f, 3.3f, 6.2f, 12.9f),
                           juce::Rectangle<float> (-3.4f, 15.25f, 9.0f, 4.5f), juce::Rectangle<float> (25.6f, -2.2f, 8.9f, 30.0f),
                           juce::Rectangle<float> (8.0f, 12.0f, 4.0f, 3.0f), juce::Rectangle<float> (16.2f, 17.0f, 0.6f, 1.0f) })
        list.addWithoutMerging (r);
    return list;
}

struct FillCase
{
    const char* name;
    juce::Image::PixelFormat target;
    std::function<void (juce::Graphics&)> prepare;
    // Whether a renderer with this clip and transform is one the fill writes into itself.
    bool direct;
};

std::vector<FillCase> fillCases()
{
    const auto holes = clipToRectanglesWithAHole;
    return {
        { "whole target", juce::Image::ARGB, [] (juce::Graphics&) {}, true },
        { "rectangles with a hole", juce::Image::ARGB, holes, true },
        { "under an origin", juce::Image::ARGB, [=] (juce::Graphics& g) { holes (g); g.setOrigin ({ 4, -3 }); }, true },
        { "into an RGB target", juce::Image::RGB, holes, true },
        { "at half opacity", juce::Image::ARGB, [=] (juce::Graphics& g) { holes (g); g.setOpacity (0.5f); }, true },
        { "scaled", juce::Image::ARGB, [] (juce::Graphics& g) { g.addTransform (juce::AffineTransform::scale (1.5f)); }, false },
        { "clipped to a path", juce::Image::ARGB, [] (juce::Graphics& g) {
              juce::Path p;
              p.addEllipse (3.0f, 2.0f, 20.0f, 15.0f);
              g.reduceClipRegion (p);
          }, false },
        { "clipped away", juce::Image::ARGB, [] (juce::Graphics& g) { g.reduceClipRegion ({ 0, 0, 0, 0 }); }, true },
    };
}

// The target after `prepare` and the fill of every rectangle in `colour`, one fillRect each or
// by the direct fill (which tells through `direct` whether it drew by itself).
juce::Image filled (const FillCase& c, juce::Colour colour, bool byDirectFill, bool* direct = nullptr)
{
    juce::Image target (c.target, 31, 23, false);
    target.clear (target.getBounds(), juce::Colour (10, 20, 30));
    juce::Graphics g (target);
    c.prepare (g);
    g.setColour (colour);
    const bool drewItself = byDirectFill && tryFillRectangles (g, rectangles());
    if (direct != nullptr)
        *direct = drewItself;
    if (! drewItself)
        for (const auto& r : rectangles())
            g.fillRect (r);
    return target;
}
} // namespace

// Whatever the clip, origin, opacity or target, the rectangles leave exactly the pixels one
// fillRect each leaves, partly covered edge pixels and overlaps included; and the fill draws by
// itself wherever it can write into the target.
TEST (RectangleFill, fillsExactlyWhatFillRectFills)
{
    for (const auto colour : { juce::Colour (180, 80, 255), juce::Colour ((juce::uint8) 120, 60, 180, (juce::uint8) 0x80) })
        for (const auto& c : fillCases())
        {
            const auto what = std::string (c.name) + ", colour " + colour.toString().toStdString();
            const auto expected = filled (c, colour, false);
            bool direct = false;
            const auto actual = filled (c, colour, true, &direct);
            EXPECT_EQ (direct, c.direct) << what;
            for (int y = 0; y < expected.getHeight(); ++y)
                for (int x = 0; x < expected.getWidth(); ++x)
                    ASSERT_EQ (actual.getPixelAt (x, y), expected.getPixelAt (x, y)) << what << " at " << x << ", " << y;
        }
}
