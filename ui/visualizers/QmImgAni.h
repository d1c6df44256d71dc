#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Shows one frame of an image sequence, stretched over its bounds, chosen by a position
// between 0 and 1 that the owner moves. It repaints only when the chosen frame changes, and
// stretches each frame once per size, so that a frame change costs a plain blit.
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

    // Redraw an unchanged frame from a cached image.
    void setCached (bool shouldBeCached);

    int getFrameIndex() const noexcept { return frameIndex; }

    // The frame a position picks in a sequence of `frameCount` (at least one) frames.
    static int frameIndexFor (float position, float exponent, int frameCount);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void adoptedNewFrames();
    void dropScaledFrames();

    int frameIndex = 0;
    std::vector<juce::Image> frames;
    bool hasFrames = false;
    float exponent = 1.0f;
    // Each frame stretched to the current size, made when first shown; empty where it is not
    // made yet, or where the frame has the component's size and is drawn as it is.
    std::vector<juce::Image> scaledFrames;
};
