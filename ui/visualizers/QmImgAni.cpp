#include "ui/visualizers/QmImgAni.h"

#include "ui/controls/ImageBlit.h"
#include "ui/controls/NearestStretch.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float minimumExponent = 0.01f;
} // namespace

int QmImgAni::frameIndexFor (float position, float exponent, int frameCount)
{
    // NaN fails every comparison, so it becomes 0 here rather than reaching the int conversion.
    const auto p = position > 0.0f ? std::min (position, 1.0f) : 0.0f;
    const auto a = std::pow (p, exponent);
    const auto last = frameCount - 1;
    return juce::jlimit (0, last, static_cast<int> (a * static_cast<float> (last) + 0.5f));
}

QmImgAni::QmImgAni() = default;

QmImgAni::QmImgAni (const std::vector<juce::Image>& sequence) { setFrames (sequence); }

QmImgAni::QmImgAni (std::vector<juce::Image>&& sequence) { setFrames (std::move (sequence)); }

QmImgAni::~QmImgAni() = default;

void QmImgAni::setFrames (const std::vector<juce::Image>& sequence)
{
    if (&sequence != &frames)
        frames = sequence;

    adoptedNewFrames();
}

void QmImgAni::setFrames (std::vector<juce::Image>&& sequence)
{
    if (&sequence != &frames)
        frames = std::move (sequence);

    adoptedNewFrames();
}

void QmImgAni::adoptedNewFrames()
{
    hasFrames = ! frames.empty() && frames.front().isValid();
    // Frames without alpha cover the component, so nothing behind it needs painting and
    // its cached image is drawn as a copy rather than blended.
    setOpaque (! frames.empty() && std::all_of (frames.begin(), frames.end(), [] (const juce::Image& frame) {
                   return frame.isValid() && ! frame.hasAlphaChannel();
               }));
    frameIndex = 0;
    stretchedFrame = -1;
    frameTiles.assign (frames.size(), {});
    frameDifferences.assign (frames.size() * frames.size(), std::nullopt);
    repaint();
}

void QmImgAni::setPosition (float position)
{
    if (frames.empty())
        return;

    const auto index = frameIndexFor (position, exponent, static_cast<int> (frames.size()));

    if (index != frameIndex)
    {
        const auto changed = changedArea (frameIndex, index);
        frameIndex = index;
        // Successive frames of the can differ only in a band of it.
        if (! changed.isEmpty())
            repaintWhereSeen (changed);
    }
}

void QmImgAni::repaintWhereSeen (juce::Rectangle<int> area)
{
    // The background's frames differ almost everywhere: without this, the panels over it
    // would be painted again, unchanged, at every frame change.
    juce::RectangleList<int> seen (area);
    if (auto* parent = getParentComponent(); parent != nullptr && ! isTransformed())
        for (int i = parent->getIndexOfChildComponent (this) + 1; i < parent->getNumChildComponents(); ++i)
        {
            const auto* sibling = parent->getChildComponent (i);
            if (sibling->isVisible() && sibling->isOpaque() && sibling->getAlpha() >= 1.0f && ! sibling->isTransformed())
                seen.subtract (sibling->getBounds() - getPosition());
        }
    for (const auto& r : seen)
        repaint (r);
}

juce::Rectangle<int> QmImgAni::changedArea (int fromFrame, int toFrame)
{
    const auto& to = frames[static_cast<size_t> (toFrame)];
    // Comparing two frames reads both whole; the position swings back and forth over the same
    // few frames, so each pair is compared once.
    auto& known = frameDifferences[static_cast<size_t> (fromFrame) * frames.size() + static_cast<size_t> (toFrame)];
    if (! known)
        known = FrameTiles::changedBounds (frames[static_cast<size_t> (fromFrame)], to);
    const auto changed = *known;
    if (changed.isEmpty() || to.getBounds() == getLocalBounds() || to.getWidth() <= 0 || to.getHeight() <= 0)
        return changed;
    // Stretched, a changed source pixel covers the component pixels whose centres fall in it:
    // a pixel more at each side keeps the rounding of the stretch inside.
    const auto scaled = [] (int v, int out, int in) { return static_cast<int> (static_cast<juce::int64> (v) * out / in); };
    const int w = getWidth(), h = getHeight();
    return juce::Rectangle<int>::leftTopRightBottom (scaled (changed.getX(), w, to.getWidth()) - 1,
                                                     scaled (changed.getY(), h, to.getHeight()) - 1,
                                                     scaled (changed.getRight(), w, to.getWidth()) + 2,
                                                     scaled (changed.getBottom(), h, to.getHeight()) + 2)
        .getIntersection (getLocalBounds());
}

void QmImgAni::setExponent (float e) { exponent = e > minimumExponent ? e : minimumExponent; }

void QmImgAni::setCached (bool shouldBeCached)
{
    cached = shouldBeCached;
    stretchedFrame = -1;
}

juce::Image QmImgAni::stretchedNearest (const juce::Image& source, int width, int height, juce::Image reuse,
                                       juce::Rectangle<int> area)
{
    if (! source.isValid() || width <= 0 || height <= 0)
        return {};
    const bool reusable = reuse.isValid() && reuse.getWidth() == width && reuse.getHeight() == height
                          && reuse.getFormat() == juce::Image::ARGB;
    auto out = reusable ? reuse : juce::Image (juce::Image::ARGB, width, height, false);
    const auto fill = reusable && ! area.isEmpty() ? area.getIntersection (out.getBounds()) : out.getBounds();

    const juce::Image::BitmapData from (source, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (out, juce::Image::BitmapData::readWrite);
    stretchNearestInto (from, to, out.getBounds(), fill);
    return out;
}

void QmImgAni::paint (juce::Graphics& g)
{
    if (! hasFrames || frameIndex < 0 || frameIndex >= static_cast<int> (frames.size()))
        return;

    const auto& frame = frames[static_cast<size_t> (frameIndex)];
    if (! frame.isValid())
        return;

    const auto size = getLocalBounds();
    // A still frame without alpha is shown from an opaque ARGB copy, which the window's image
    // takes line by line as it is; so is a frame with alpha of another size, stretched once
    // instead of at every paint. The copy changes only where the next frame differs from the one
    // it holds. A sequence of frames the component's size would convert each new frame whole for
    // the one repaint it gets: those are drawn as they are.
    const bool opaque = ! frame.hasAlphaChannel();
    const bool still = cached && frames.size() == 1;
    // A moving sequence without alpha is stretched straight into the window: a copy would be
    // rewritten almost whole at each frame change and then copied again.
    if (opaque && ! still && frame.getBounds() != size && tryBlitStretched (g, frame, size))
    {
        // The copy a still preview frame left behind is a window's worth of memory.
        stretched = {};
        stretchedFrame = -1;
        return;
    }
    const bool fromCopy = frame.getBounds() != size || (opaque && still);
    if (fromCopy)
    {
        if (! cached || stretchedFrame < 0 || stretched.getBounds() != size)
            stretched = stretchedNearest (frame, size.getWidth(), size.getHeight(), stretched);
        else if (stretchedFrame != frameIndex)
            if (const auto changed = changedArea (stretchedFrame, frameIndex); ! changed.isEmpty())
                stretched = stretchedNearest (frame, size.getWidth(), size.getHeight(), stretched, changed);
        stretchedFrame = frameIndex;
    }
    const auto& shown = fromCopy ? stretched : frame;
    if (tryBlitImage (g, shown, 0, 0, opaque))
        return;

    if (frameTilesSize != size)
    {
        frameTiles.assign (frames.size(), {});
        frameTilesSize = size;
    }
    auto& tiles = frameTiles[static_cast<size_t> (frameIndex)];
    if (! tiles.isScanned())
        tiles = FrameTiles (frame, size.getWidth(), size.getHeight());
    FrameTiles::draw (g, shown, tiles);
}
