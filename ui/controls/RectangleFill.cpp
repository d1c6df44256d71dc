/*
 * Fills rectangles in the current solid colour, writing straight into a software renderer's pixels
 * when the Graphics allows it and using one fillRect per rectangle otherwise. tryFillRectangles
 * gets the renderer's state from SoftwareTarget and picks the pixel type. fillAll then builds one
 * SolidColour filler, moves each rectangle by the state's translation and hands it to fillClipped.
 * fillClipped walks the clip's rectangles and feeds the filler partial edge pixels, partial rows
 * and full spans.
 */
#include "ui/controls/RectangleFill.h"

#include "ui/controls/SoftwareTarget.h"

#if VORLASH_SOFTWARE_TARGET
namespace
{
using Rasterised = juce::RenderingHelpers::FloatRectangleRasterisingInfo;

// A rectangle with fractional edges cut by each rectangle of a clip, handed to a JUCE filler
// in the pieces and order JUCE's own clip of rectangles hands them (its iterator is private
// to that clip), so the pixels come out the same.
template <typename Filler>
void fillClipped (Filler& r, const juce::RectangleList<int>& clip, juce::Rectangle<float> area)
{
    // The area in pixel terms: whole rows top..bottom and columns left..right, a partial column at
    // totalLeft and at right, a partial row at totalTop and at bottom, and the alphas their
    // coverage; the total bounds include those partial pixels.
    const Rasterised f (area);
    for (const auto& i : clip)
    {
        const auto clipLeft = i.getX(), clipRight = i.getRight(), clipTop = i.getY(), clipBottom = i.getBottom();
        // Clip rectangles the area does not touch at all, partial pixels included, are skipped.
        if (! (f.totalBottom > clipTop && f.totalTop < clipBottom && f.totalRight > clipLeft && f.totalLeft < clipRight))
            continue;
        // y1 and h are the full rows inside this clip rectangle, e.g. full rows 3 to 10
        // (exclusive) under a clip rectangle from 5 to 8 give y1 5 and h 3; h is zero or less when
        // the clip rectangle holds only edge rows.
        const auto y1 = juce::jmax (clipTop, f.top);
        const auto h = juce::jmin (f.bottom, clipBottom) - y1;
        // An area within one pixel column goes down that column at f.left, weighted only by its
        // top and bottom coverage; the left and right alphas are not used.
        if (f.isOnePixelWide())
        {
            // The partial top row belongs to this clip rectangle only when it is not above
            // clipTop; the overlap test already put it above clipBottom.
            if (f.topAlpha != 0 && f.totalTop >= clipTop)
            {
                r.setEdgeTableYPos (f.totalTop);
                r.handleEdgeTablePixel (f.left, f.topAlpha);
            }
            if (h > 0)
                r.handleEdgeTableRectangleFull (f.left, y1, 1, h);
            if (f.bottomAlpha != 0 && f.bottom < clipBottom)
            {
                r.setEdgeTableYPos (f.bottom);
                r.handleEdgeTablePixel (f.left, f.bottomAlpha);
            }
            continue;
        }
        // The full columns narrowed to this clip rectangle; clippedWidth is zero or less when it
        // holds only edge columns.
        const auto clippedLeft = juce::jmax (f.left, clipLeft);
        const auto clippedWidth = juce::jmin (f.right, clipRight) - clippedLeft;
        // Each partial column is drawn only by the clip rectangle that contains it, so no pixel is
        // blended twice.
        const bool doLeftAlpha = f.leftAlpha != 0 && f.totalLeft >= clipLeft;
        const bool doRightAlpha = f.rightAlpha != 0 && f.right < clipRight;
        // A row of partial cover along the top or bottom edge, its corners weighted by both edges.
        const auto edgeRow = [&] (int y, int rowAlpha, int leftCorner, int rightCorner) {
            r.setEdgeTableYPos (y);
            if (doLeftAlpha)
                r.handleEdgeTablePixel (f.totalLeft, leftCorner);
            if (clippedWidth > 0)
                r.handleEdgeTableLine (clippedLeft, clippedWidth, rowAlpha);
            if (doRightAlpha)
                r.handleEdgeTablePixel (f.right, rightCorner);
        };
        if (f.topAlpha != 0 && f.totalTop >= clipTop)
            edgeRow (f.totalTop, f.topAlpha, f.getTopLeftCornerAlpha(), f.getTopRightCornerAlpha());
        // A single full row goes as one line with separate edge pixels, a taller band as
        // rectangles; the pieces and their order must stay as they are for the pixels to match an
        // ordinary fillRect.
        if (h == 1)
        {
            r.setEdgeTableYPos (y1);
            if (doLeftAlpha)
                r.handleEdgeTablePixel (f.totalLeft, f.leftAlpha);
            if (clippedWidth > 0)
                r.handleEdgeTableLineFull (clippedLeft, clippedWidth);
            if (doRightAlpha)
                r.handleEdgeTablePixel (f.right, f.rightAlpha);
        }
        else if (h > 1)
        {
            if (doLeftAlpha)
                r.handleEdgeTableRectangle (f.totalLeft, y1, 1, h, f.leftAlpha);
            if (clippedWidth > 0)
                r.handleEdgeTableRectangleFull (clippedLeft, y1, clippedWidth, h);
            if (doRightAlpha)
                r.handleEdgeTableRectangle (f.right, y1, 1, h, f.rightAlpha);
        }
        if (f.bottomAlpha != 0 && f.bottom < clipBottom)
            edgeRow (f.bottom, f.bottomAlpha, f.getBottomLeftCornerAlpha(), f.getBottomRightCornerAlpha());
    }
}

template <typename Pixel>
void fillAll (const SoftwareTarget::SavedState& state, const juce::Image::BitmapData& pixels,
              const juce::RectangleList<float>& rectangles)
{
    // One filler serves every rectangle; with false as its second argument it blends the colour
    // over the existing pixels rather than replacing them.
    juce::RenderingHelpers::EdgeTableFillers::SolidColour<Pixel, false> filler (pixels, state.fillType.colour.getPixelARGB());
    const auto& clip = SoftwareTarget::clipRectangles (state);
    // Rectangles arrive in the Graphics' coordinates; plainTarget only accepts a state whose whole
    // transform is this translation, so adding it gives image pixels.
    const auto offset = state.transform.offset.toFloat();
    for (const auto& rectangle : rectangles)
        fillClipped (filler, clip, rectangle + offset);
}
} // namespace

// True with nothing drawn when the clip is empty, so the caller skips its own drawing; false for a
// non-colour fill or a pixel format other than ARGB or RGB.
bool tryFillRectangles (juce::Graphics& g, const juce::RectangleList<float>& rectangles)
{
    bool nothingToDraw = false;
    auto* state = SoftwareTarget::plainTarget (g, nothingToDraw);
    if (state == nullptr)
        return nothingToDraw;
    if (! state->fillType.isColour())
        return false;
    // Read and write access, since the filler blends with what is already there.
    const juce::Image::BitmapData pixels (state->image, juce::Image::BitmapData::readWrite);
    if (pixels.pixelFormat == juce::Image::ARGB)
        fillAll<juce::PixelARGB> (*state, pixels, rectangles);
    else if (pixels.pixelFormat == juce::Image::RGB)
        fillAll<juce::PixelRGB> (*state, pixels, rectangles);
    else
        return false;
    return true;
}
#else
bool tryFillRectangles (juce::Graphics&, const juce::RectangleList<float>&) { return false; }
#endif

void fillRectangles (juce::Graphics& g, const juce::RectangleList<float>& rectangles)
{
    if (tryFillRectangles (g, rectangles))
        return;
    for (const auto& rectangle : rectangles)
        g.fillRect (rectangle);
}
