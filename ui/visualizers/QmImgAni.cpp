#include "ui/visualizers/QmImgAni.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float minimumExponent = 0.01f;

// The frame a position lands on in a sequence of `frameCount` (at least one) frames.
int frameIndexFor (float position, float exponent, int frameCount)
{
    // NaN fails every comparison, so it becomes 0 here rather than reaching the int conversion.
    const auto p = position > 0.0f ? std::min (position, 1.0f) : 0.0f;
    const auto a = std::pow (p, exponent);
    const auto last = frameCount - 1;
    return juce::jlimit (0, last, static_cast<int> (a * static_cast<float> (last) + 0.5f));
}
} // namespace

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
    dropScaledFrames();
    frameIndex = 0;
    repaint();
}

void QmImgAni::setPosition (float position)
{
    if (frames.empty())
        return;

    const auto index = frameIndexFor (position, exponent, static_cast<int> (frames.size()));

    if (index != frameIndex)
    {
        frameIndex = index;
        repaint();
    }
}

void QmImgAni::setExponent (float e) { exponent = e > minimumExponent ? e : minimumExponent; }

void QmImgAni::setCached (bool shouldBeCached) { setBufferedToImage (shouldBeCached); }

void QmImgAni::resized() { dropScaledFrames(); }

void QmImgAni::dropScaledFrames()
{
    scaledFrames.assign (frames.size(), juce::Image());
}

void QmImgAni::paint (juce::Graphics& g)
{
    if (! hasFrames || frameIndex < 0 || frameIndex >= static_cast<int> (frames.size()))
        return;

    const auto& frame = frames[static_cast<size_t> (frameIndex)];
    if (! frame.isValid())
        return;

    // Stretching a full-window frame costs tens of milliseconds at most sizes: each frame is
    // stretched once for the current size and blitted from then on.
    const auto size = getLocalBounds();
    if (frame.getBounds() == size)
    {
        g.drawImageAt (frame, 0, 0);
        return;
    }
    auto& scaled = scaledFrames[static_cast<size_t> (frameIndex)];
    if (scaled.getBounds() != size)
        scaled = frame.rescaled (size.getWidth(), size.getHeight(), juce::Graphics::highResamplingQuality);
    g.drawImageAt (scaled, 0, 0);
}
