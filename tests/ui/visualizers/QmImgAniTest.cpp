/*
 * Tests QmImgAni, a component that shows one image from a sequence, chosen by a position mapped
 * through an exponent. The helpers make small solid frames whose red channel is their index, so a
 * drawn pixel tells which frame was painted. Each test drives setFrames, setExponent and
 * setPosition, then checks getFrameIndex, repaint counts (through RepaintCounter or
 * RepaintRecorder) or pixels from snapshots and controltest::paint. The static helpers
 * stretchedNearest and FrameTiles::changedBounds are also tested on their own.
 */
#include <gtest/gtest.h>

#include "RepaintCounter.h"
#include "support/RepaintRecorder.h"
#include "ui/controls/ControlPainting.h"
#include "ui/visualizers/QmImgAni.h"

#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace
{
// A 4 x 3 frame, made uncleared and then filled whole, so every pixel is the colour; being smaller
// than every component here, it shows whether drawing stretches it.
juce::Image solidFrame (juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, 4, 3, false);
    image.clear (image.getBounds(), colour);
    return image;
}

// Frame i has red i, so a painted pixel gives back the index; the uint8 cast keeps this one-to-one
// only up to 256 frames.
std::vector<juce::Image> numberedFrames (int count)
{
    std::vector<juce::Image> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back (solidFrame (juce::Colour ((juce::uint8) i, 100, 200)));
    return frames;
}

// Snapshots the whole component and reads its middle pixel, (4, 4) for an 8 x 8 one, which lies
// inside any stretched frame.
juce::Colour centreColour (QmImgAni& animation)
{
    const auto snapshot = animation.createComponentSnapshot (animation.getLocalBounds(), false);
    return snapshot.getPixelAt (snapshot.getWidth() / 2, snapshot.getHeight() / 2);
}

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinite = std::numeric_limits<float>::infinity();
} // namespace

// With 60 frames the last index is 59, and every case fits rounding position to the power of
// exponent times 59: 0.5 gives 29.5, so 30; 0.49 gives 28.91, so 29; exponent 0.5 at 0.25 gives
// 0.5, so 30; exponent 2 at 0.5 gives 14.75, so 15. Positions outside 0 to 1 clamp, and NaN goes
// to 0.
TEST (QmImgAni, positionPicksTheFrameThroughTheExponentRoundedAndClampedToTheEnds)
{
    struct Case
    {
        float exponent, position;
        int expected;
    };

    for (const auto c : { Case { 1.0f, 0.0f, 0 }, Case { 1.0f, 1.0f, 59 }, Case { 1.0f, 0.5f, 30 },
                          Case { 1.0f, 0.49f, 29 }, Case { 0.5f, 0.25f, 30 }, Case { 2.0f, 0.5f, 15 },
                          Case { 1.0f, -0.5f, 0 }, Case { 1.0f, 7.0f, 59 }, Case { 1.0f, notANumber, 0 },
                          Case { 1.0f, infinite, 59 }, Case { 1.0f, -infinite, 0 },
                          // An exponent of 0 or below is stored as 0.01: nearly every position is the end.
                          Case { 0.0f, 0.5f, 59 }, Case { -3.0f, 0.5f, 59 }, Case { -3.0f, 0.0f, 0 },
                          Case { notANumber, 0.5f, 59 } })
    {
        // A new animation per case, so no case starts from an earlier case's frame.
        QmImgAni animation (numberedFrames (60));
        animation.setExponent (c.exponent);
        animation.setPosition (0.3f); // away from 0, so every case is an actual change or a no-op
        animation.setPosition (c.position);
        EXPECT_EQ (animation.getFrameIndex(), c.expected) << "exponent " << c.exponent << ", position " << c.position;
    }
}

// One frame holds index 0 for every position, NaN included. With no frames the index stays 0 and
// nothing is painted, so the centre is transparent.
TEST (QmImgAni, shortAndEmptySequencesStayAtTheirOnlyFrame)
{
    QmImgAni single (numberedFrames (1));
    for (const auto p : { 0.0f, 0.5f, 1.0f, notANumber })
    {
        single.setPosition (p);
        EXPECT_EQ (single.getFrameIndex(), 0);
    }

    QmImgAni empty;
    empty.setBounds (0, 0, 8, 8);
    empty.setPosition (1.0f);
    EXPECT_EQ (empty.getFrameIndex(), 0);
    EXPECT_TRUE (centreColour (empty).isTransparent());
}

TEST (QmImgAni, repaintsOnlyWhenTheFrameChanges)
{
    int repaints = 0;
    QmImgAni animation (numberedFrames (60));
    animation.setBounds (0, 0, 8, 8);
    animation.setVisible (true);
    // The counter is installed after sizing and showing, and the count is reset, so only the calls
    // below are counted.
    animation.setCachedComponentImage (new RepaintCounter (repaints));
    repaints = 0;

    // Position 0 keeps frame 0: no repaint.
    animation.setPosition (0.0f);
    EXPECT_EQ (repaints, 0);
    // 0.5 maps to frame 30, the first change.
    animation.setPosition (0.5f);
    EXPECT_EQ (repaints, 1);
    animation.setPosition (0.505f); // still frame 30
    animation.setPosition (0.5f);
    // Exponent 2 would map 0.5 to frame 15, yet the count stays 1: setting the exponent alone does
    // not repaint.
    animation.setExponent (2.0f);
    EXPECT_EQ (repaints, 1);

    // A new sequence restarts at frame 0 and repaints.
    animation.setFrames (numberedFrames (10));
    EXPECT_EQ (animation.getFrameIndex(), 0);
    EXPECT_EQ (repaints, 2);
    animation.setPosition (1.0f);
    EXPECT_EQ (animation.getFrameIndex(), 9);
    // From frame 9, the setPosition above made repaint 3 and this second sequence of the same
    // length makes 4, since it also restarts at frame 0.
    animation.setFrames (numberedFrames (10));
    EXPECT_EQ (animation.getFrameIndex(), 0);
    EXPECT_EQ (repaints, 4);
}

TEST (QmImgAni, drawsTheChosenFrameStretchedOverItsBounds)
{
    QmImgAni animation (numberedFrames (60));
    animation.setBounds (0, 0, 40, 10);
    // With no position set, frame 0 is shown.
    EXPECT_EQ (centreColour (animation), juce::Colour ((juce::uint8) 0, 100, 200));

    // The 4 x 3 frame covers the whole 40 x 10 component, to its corners.
    animation.setPosition (1.0f);
    const auto snapshot = animation.createComponentSnapshot (animation.getLocalBounds(), false);
    for (const auto& p : { juce::Point<int> (3, 2), juce::Point<int> (36, 7), juce::Point<int> (20, 5) })
        EXPECT_EQ (snapshot.getPixelAt (p.x, p.y), juce::Colour ((juce::uint8) 59, 100, 200));
    // The corners only need alpha above half: edge pixels may blend, but the stretch must reach
    // them.
    for (const auto& corner : { juce::Point<int> (0, 0), juce::Point<int> (39, 9) })
        EXPECT_GT (snapshot.getPixelAt (corner.x, corner.y).getAlpha(), 128);
}

// After a resize, or a new sequence, the picture is the new one, never a stale stretch; at the
// frames' own size they are drawn as they are.
TEST (QmImgAni, aStretchedFrameFollowsResizesAndNewSequences)
{
    // The split frame is left-coloured on its left two columns and right-coloured on its right
    // two, so a stale or wrongly scaled picture shows at the sampled x.
    const auto left = juce::Colour (200, 0, 0), right = juce::Colour (0, 0, 200);
    // Frames with alpha and without; a single frame without alpha is shown from an opaque copy
    // even at its own size.
    for (const auto format : { juce::Image::ARGB, juce::Image::RGB })
    {
        juce::Image split (format, 4, 3, false);
        split.clear ({ 0, 0, 2, 3 }, left);
        split.clear ({ 2, 0, 2, 3 }, right);
        juce::Image green (format, 4, 3, false);
        green.clear (green.getBounds(), juce::Colours::green);

        QmImgAni animation;
        animation.setCached (true);
        animation.setFrames (std::vector<juce::Image> { split, green });
        struct Case { int w, h; };
        // 40 x 30 is drawn twice to check a repeated draw at an unchanged size; 80 x 12 changes
        // the aspect; 4 x 3 is the frames' own size. The samples at w / 8 and w - 1 - w / 8 fall
        // in the left and right halves: x = 5 and 34 at width 40, x = 0 and 3 at width 4.
        for (const auto& c : { Case { 40, 30 }, Case { 40, 30 }, Case { 80, 12 }, Case { 4, 3 } })
        {
            animation.setBounds (0, 0, c.w, c.h);
            const auto snapshot = animation.createComponentSnapshot (animation.getLocalBounds(), false);
            EXPECT_EQ (snapshot.getPixelAt (c.w / 8, c.h / 2), left) << c.w << "x" << c.h;
            EXPECT_EQ (snapshot.getPixelAt (c.w - 1 - c.w / 8, c.h / 2), right) << c.w << "x" << c.h;
        }

        // With two frames, position 1 is frame 1, the green one.
        animation.setPosition (1.0f);
        EXPECT_EQ (centreColour (animation), juce::Colours::green) << "the next frame at the frames' own size";
        animation.setBounds (0, 0, 40, 30);
        animation.setPosition (0.0f);
        (void) centreColour (animation);
        animation.setFrames (std::vector<juce::Image> { green });
        EXPECT_EQ (centreColour (animation), juce::Colours::green);
        animation.setBounds (0, 0, 4, 3);
        EXPECT_EQ (centreColour (animation), juce::Colours::green) << "a single frame at its own size";
        animation.setFrames (std::vector<juce::Image> { split });
        // Bounds are still 4 x 3, so pixel (0, 1) is in the left half of the new frame.
        EXPECT_EQ (controltest::paint (animation, juce::Colours::black).getPixelAt (0, 1), left) << "a new single frame";
    }
}

// Each pixel comes from the source pixel under its centre, opaque from a source without alpha; a reused
// image of the right size is filled in place instead of a new one being made.
TEST (QmImgAni, theNearestStretchTakesThePixelUnderEachCentre)
{
    const juce::Colour r (200, 0, 0), g (0, 200, 0), b (0, 0, 200);
    juce::Image row (juce::Image::RGB, 3, 1, false);
    for (const auto& [x, colour] : { std::pair { 0, r }, std::pair { 1, g }, std::pair { 2, b } })
        row.setPixelAt (x, 0, colour);

    struct Case { int w, h; std::vector<juce::Colour> expected; };
    // Output pixel x takes source column (2x + 1) * 3 / (2w): at width 2, x = 0 gives 3 / 4, so 0
    // (r), and x = 1 gives 9 / 4, so 2 (b). Width 6 repeats each column twice, and width 3 copies.
    for (const auto& c : { Case { 6, 2, { r, r, g, g, b, b } }, Case { 2, 1, { r, b } }, Case { 3, 1, { r, g, b } } })
    {
        const auto out = QmImgAni::stretchedNearest (row, c.w, c.h);
        // The result is ARGB even though the source is RGB.
        EXPECT_EQ (out.getFormat(), juce::Image::ARGB);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                EXPECT_EQ (out.getPixelAt (x, y), c.expected[static_cast<size_t> (x)]) << c.w << "x" << c.h << " at " << x;
    }

    // Wide enough for lines taken eight pixels at a time, from each format, whole and in part.
    for (const auto format : { juce::Image::RGB, juce::Image::ARGB })
    {
        // 13 columns hold one whole group of eight plus five more; each pixel's colour encodes its
        // x and y.
        juce::Image source (format, 13, 3, false);
        for (int y = 0; y < source.getHeight(); ++y)
            for (int x = 0; x < source.getWidth(); ++x)
                source.setPixelAt (x, y, juce::Colour ((juce::uint8) (19 * x), (juce::uint8) (80 * y), (juce::uint8) (x + y), (juce::uint8) 255));
        struct Wide { int w, h; juce::Rectangle<int> area; };
        // 26 x 6 is an exact doubling, 13 x 3 is a copy, and the last case fills only the
        // rectangle 3, 1, 30, 4 of a 37 x 7 image.
        for (const auto& c : { Wide { 37, 7, {} }, Wide { 26, 6, {} }, Wide { 13, 3, {} }, Wide { 37, 7, { 3, 1, 30, 4 } } })
        {
            auto reuse = QmImgAni::stretchedNearest (source, c.w, c.h);
            // Clearing the reused image makes every pixel left unfilled read as transparent
            // juce::Colour().
            reuse.clear (reuse.getBounds());
            const auto out = QmImgAni::stretchedNearest (source, c.w, c.h, reuse, c.area);
            // An empty area fills the whole image.
            const auto filled = c.area.isEmpty() ? out.getBounds() : c.area;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    EXPECT_EQ (out.getPixelAt (x, y), filled.contains (x, y)
                                   ? source.getPixelAt ((2 * x + 1) * 13 / (2 * c.w), (2 * y + 1) * 3 / (2 * c.h))
                                   : juce::Colour())
                        << c.w << "x" << c.h << " at " << x << "," << y;
        }
    }

    const auto first = QmImgAni::stretchedNearest (row, 6, 2);
    // A reused image of the requested size keeps its pixel data; at 5 x 2 the result has other
    // pixel data.
    EXPECT_EQ (QmImgAni::stretchedNearest (row, 6, 2, first).getPixelData(), first.getPixelData());
    EXPECT_NE (QmImgAni::stretchedNearest (row, 5, 2, first).getPixelData(), first.getPixelData());
    // An invalid source gives an invalid result.
    EXPECT_FALSE (QmImgAni::stretchedNearest (juce::Image(), 6, 2).isValid());
}

TEST (QmImgAni, anInvalidFirstFrameDrawsNothingEvenWhenLaterFramesAreValid)
{
    auto frames = numberedFrames (3);
    // Only the first frame is invalid; the two after it are solid.
    frames[0] = juce::Image();
    QmImgAni animation;
    animation.setFrames (std::move (frames));
    animation.setBounds (0, 0, 8, 8);

    for (const auto p : { 0.0f, 0.5f, 1.0f })
    {
        animation.setPosition (p);
        EXPECT_TRUE (centreColour (animation).isTransparent()) << p;
    }
    // The index still moves with the position, to 2 of 0..2, even though nothing is drawn.
    EXPECT_EQ (animation.getFrameIndex(), 2);
}

TEST (QmImgAni, isOpaqueOnlyWhileEveryFrameIsValidAndWithoutAlpha)
{
    // A cleared RGB frame, which has no alpha channel.
    auto rgbFrame = [] { return juce::Image (juce::Image::RGB, 4, 3, true); };
    struct Case
    {
        const char* name;
        std::vector<juce::Image> frames;
        bool opaque;
    };
    const Case cases[] = {
        { "no frames", {}, false },
        { "frames without alpha", { rgbFrame(), rgbFrame() }, true },
        { "a frame with alpha", { rgbFrame(), solidFrame (juce::Colours::red) }, false },
        { "an invalid frame", { rgbFrame(), juce::Image() }, false },
    };
    // One animation takes every sequence in turn, so isOpaque must follow each setFrames back to
    // false as well as to true.
    QmImgAni animation;
    for (const auto& c : cases)
    {
        animation.setFrames (c.frames);
        EXPECT_EQ (animation.isOpaque(), c.opaque) << c.name;
    }
}

// A frame change repaints only where the next frame differs from the shown one, at the frames'
// own size and stretched, and what the repaint leaves is the new frame; fully transparent parts
// are not drawn at all. A frame of 3 x 200 tiles, its band between rows 70 and 90 changing.
TEST (QmImgAni, aFrameChangeRepaintsOnlyWhereTheFramesDiffer)
{
    constexpr int frameWidth = 150, frameHeight = 200;
    // The bottom half is opaque orange; the 60 x 20 band at 20, 70 is the only part that differs
    // between the two frames; the rest stays transparent.
    const auto frameWithBand = [] (juce::Colour band) {
        juce::Image image (juce::Image::ARGB, frameWidth, frameHeight, true);
        image.clear ({ 0, 100, frameWidth, 100 }, juce::Colours::orange);
        image.clear ({ 20, 70, 60, 20 }, band);
        return image;
    };
    struct Case
    {
        int w, h;
        juce::Rectangle<int> mostRepainted;
    };
    // At its own size the repaint may cover at most the band; at 300 x 400 the band doubles to 40,
    // 140, 120, 40, and two more pixels on each side are allowed, 124 x 44 = 5456 pixels.
    for (const auto& c : { Case { frameWidth, frameHeight, { 20, 70, 60, 20 } }, Case { 300, 400, { 38, 138, 124, 44 } } })
    {
        QmImgAni animation (std::vector<juce::Image> { frameWithBand (juce::Colours::red), frameWithBand (juce::Colours::blue) });
        animation.setCached (true);
        animation.setBounds (0, 0, c.w, c.h);
        const auto before = controltest::paint (animation, juce::Colours::black);
        int area = 0;
        // Paints over the previous picture only where the change repainted, and reports that area.
        const auto after = controltest::repaintedAfter (animation, juce::Colours::black, before,
                                                        [&] { animation.setPosition (1.0f); }, area);
        EXPECT_GT (area, 0) << c.w;
        EXPECT_LE (area, c.mostRepainted.getWidth() * c.mostRepainted.getHeight()) << c.w;
        EXPECT_EQ (controltest::largestDifference (after, controltest::paint (animation, juce::Colours::black)), 0) << c.w;
        // (37, 80) at 150 x 200 and (75, 160) at 300 x 400 both lie inside the band.
        EXPECT_EQ (after.getPixelAt (c.w / 4, c.h * 4 / 10), juce::Colours::blue) << c.w;
        // An animation holding only the blue frame is the reference for what a full repaint of the
        // new frame shows.
        QmImgAni fresh (std::vector<juce::Image> { frameWithBand (juce::Colours::blue) });
        fresh.setBounds (animation.getBounds());
        EXPECT_EQ (controltest::largestDifference (after, controltest::paint (fresh, juce::Colours::black)), 0)
            << c.w << ": the new frame as a window opened on it shows it";
    }
}

// Under opaque siblings in front a frame change is not seen, so it repaints only around them;
// a sibling behind, a hidden one, a transformed one or one that lets the frame through changes
// nothing.
TEST (QmImgAni, aFrameChangeLeavesOutWhatOpaqueSiblingsInFrontCover)
{
    juce::Component window;
    window.setBounds (0, 0, 100, 80);
    window.setVisible (true);
    juce::Component behind, panel, hidden, glass, turned;
    QmImgAni animation (numberedFrames (2));
    // Children are stacked in the order added, so behind lies under the animation and the other
    // four lie over it.
    for (auto* c : std::initializer_list<juce::Component*> { &behind, &animation, &panel, &hidden, &glass, &turned })
        window.addAndMakeVisible (c);
    animation.setBounds (10, 10, 80, 60);
    // Glass is left non-opaque, so the frame shows through it.
    for (auto* c : { &behind, &panel, &hidden, &turned })
        c->setOpaque (true);
    // Its bounds lie over the animation's right half, its picture elsewhere.
    turned.setBounds (50, 0, 50, 80);
    turned.setTransform (juce::AffineTransform::scale (0.1f));
    behind.setBounds (0, 0, 100, 80);
    panel.setBounds (0, 0, 50, 80); // the left half of the animation's 10..90
    hidden.setBounds (50, 0, 50, 40);
    hidden.setVisible (false);
    glass.setBounds (50, 40, 50, 40);
    // The recorder gathers the window's repainted region; it is cleared after installing, so only
    // the frame change is recorded.
    auto* recorder = new RepaintRecorder (window);
    window.setCachedComponentImage (recorder);
    recorder->region.clear();

    // With two frames, position 1 moves from frame 0 to frame 1.
    animation.setPosition (1.0f);
    const auto& region = recorder->region;
    EXPECT_FALSE (region.intersectsRectangle ({ 0, 0, 50, 80 })) << "under the panel";
    EXPECT_TRUE (region.containsRectangle ({ 50, 10, 40, 60 })) << "the rest of the animation";
    // The animation covers 10..90 by 10..70 and the panel takes x below 50, so exactly 50, 10, 40,
    // 60 is left.
    EXPECT_EQ (region.getBounds(), juce::Rectangle<int> (50, 10, 40, 60));
}

TEST (QmImgAni, changedBoundsCoverEveryDifferingPixel)
{
    juce::Image a (juce::Image::ARGB, 10, 8, true), b (juce::Image::ARGB, 10, 8, true);
    // Two identical cleared images give an empty rectangle.
    EXPECT_TRUE (FrameTiles::changedBounds (a, b).isEmpty());
    b.setPixelAt (3, 2, juce::Colours::red);
    b.setPixelAt (7, 5, juce::Colours::red);
    // Rows exactly; columns are searched a few bytes at a time, so a pixel more may be taken in.
    const auto band = FrameTiles::changedBounds (a, b);
    // Columns 3 to 7 and rows 2 to 5 hold the two changed pixels.
    const juce::Rectangle<int> exact (3, 2, 5, 4);
    EXPECT_TRUE (band.contains (exact)) << band.toString();
    EXPECT_TRUE (exact.expanded (1, 0).contains (band)) << band.toString();
    b.setPixelAt (0, 7, juce::Colours::red);
    b.setPixelAt (9, 0, juce::Colours::red);
    // Changes at opposite corners widen the result to the whole image.
    EXPECT_EQ (FrameTiles::changedBounds (a, b), b.getBounds());
    EXPECT_EQ (FrameTiles::changedBounds (a, juce::Image (juce::Image::RGB, 10, 8, true)), b.getBounds()) << "another format";
    // Images of different sizes give the second image's whole bounds, 4 x 4 here.
    EXPECT_EQ (FrameTiles::changedBounds (a, juce::Image (juce::Image::ARGB, 4, 4, true)), juce::Rectangle<int> (0, 0, 4, 4));
}
