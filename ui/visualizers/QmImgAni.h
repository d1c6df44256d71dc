#pragma once

#include "ui/visualizers/FrameTiles.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <vector>

// Shows one frame of an image sequence, stretched over its bounds, chosen by a position
// between 0 and 1 that the owner moves. It repaints only when the chosen frame changes. A frame
// of another size than the component is stretched when it is painted, nearest pixel to
// nearest pixel (the artwork is blocky): no scaled copy of every frame is kept, so the memory
// stays that of the frames whatever the window size.
class QmImgAni : public juce::Component
{
public:
    QmImgAni();
    explicit QmImgAni (const std::vector<juce::Image>& sequence);
    explicit QmImgAni (std::vector<juce::Image>&& sequence);
    ~QmImgAni() override;

    // A new sequence restarts at frame 0.
    void setFrames (const std::vector<juce::Image>& sequence);
    void setFrames (std::vector<juce::Image>&& sequence);

    // Position 0..1 (outside acts as the nearer end, NaN as 0), shaped by the exponent.
    void setPosition (float position);

    // Below 1 the early frames go by faster, above 1 they linger; never below 0.01.
    void setExponent (float e);

    // Redraw an unchanged frame from a cached image: the frame at the component's size, kept
    // until the frame or the size changes (a frame of that size is its own, except the single
    // frame of a sequence without alpha, kept as an opaque ARGB copy). Without it a stretched
    // frame is stretched again at every paint, as the frames of a moving sequence without alpha
    // always are, straight into the window.
    void setCached (bool shouldBeCached);

    int getFrameIndex() const noexcept { return frameIndex; }

    // The frame a position picks in a sequence of `frameCount` (at least one) frames.
    static int frameIndexFor (float position, float exponent, int frameCount);

    void paint (juce::Graphics& g) override;

    // `source` stretched to width x height as ARGB (opaque for a source without alpha), each
    // pixel taken from the source pixel under its centre; `reuse` is filled instead of a new
    // image when it has that size and format, and then only within `area` when one is given.
    static juce::Image stretchedNearest (const juce::Image& source, int width, int height, juce::Image reuse = {},
                                         juce::Rectangle<int> area = {});

private:
    void adoptedNewFrames();
    // Where the component shows a difference between two frames.
    juce::Rectangle<int> changedArea (int fromFrame, int toFrame);
    // Repaints `area` except where opaque siblings in front of the component cover it.
    void repaintWhereSeen (juce::Rectangle<int> area);

    int frameIndex = 0;
    std::vector<juce::Image> frames;
    bool hasFrames = false;
    float exponent = 1.0f;
    // The last frame stretched (or copied) to the component's size, its pixels reused by the
    // next, and which frame it holds (-1 none): while cached, a repaint of part of the component
    // over the same frame, as the controls above it cause at every tick, copies it instead of
    // stretching again. A buffered component image would add a second copy at every frame change.
    // Frames without alpha are stretched straight into a software target instead, except the
    // single frame of a still sequence.
    juce::Image stretched;
    int stretchedFrame = -1;
    bool cached = false;
    // Which tiles of each frame hold paint at the size they were taken for, taken when the
    // frame is first drawn at that size.
    std::vector<FrameTiles> frameTiles;
    // Where each ordered pair of frames differs, in the frames' own pixels, once compared.
    std::vector<std::optional<juce::Rectangle<int>>> frameDifferences;
    juce::Rectangle<int> frameTilesSize;
};
