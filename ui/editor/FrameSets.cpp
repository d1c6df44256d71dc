/*
 * Finds the embedded numbered PNG frames and decodes them, filling a frame list either in place or
 * on a Decoder thread that delivers its result on the message thread. Also paints a blurred
 * backdrop of a component at a third of its size.
 */
#include "ui/editor/FrameSets.h"

#include "resources/EmbeddedAssets.h"
#include "ui/controls/EmbeddedImages.h"
#include "ui/visualizers/QmImgAni.h"

#include <juce_events/juce_events.h>

namespace
{
// Backdrop scale divisor and Gaussian blur settings: a 7-tap kernel of radius 4.
constexpr int backdropDivisor = 3;
constexpr int blurKernelSize = 7;
constexpr float blurRadius = 4.0f;
} // namespace

const char* FrameSets::frameData (const char* set, int number, int& size)
{
    // Set "can" and number 7 give the symbol "can_0007_png".
    const auto symbol = juce::String (set) + "_" + juce::String (number).paddedLeft ('0', 4) + "_png";
    return EmbeddedAssets::findResource (symbol.toRawUTF8(), size);
}

juce::Image FrameSets::decode (const char* set, int number)
{
    int size = 0;
    const auto* data = frameData (set, number, size);
    return data != nullptr ? EmbeddedImages::decode (data, size) : juce::Image();
}

int FrameSets::shownFrame (float position, float exponent, int count)
{
    // frameIndexFor counts from 0, so adding 1 gives a frame number counted from 1.
    return 1 + QmImgAni::frameIndexFor (position, exponent, count);
}

const char* FrameSets::backgroundSet (int theme)
{
    switch (theme)
    {
        case 1: return "bglight";
        case 2: return "bgpb";
        default: return "bgdark";
    }
}

bool FrameSets::fill (std::vector<juce::Image>& frames, const char* set, int count)
{
    // Only the count is compared, so a list that already holds count frames is left as it is.
    if ((int) frames.size() == count)
        return false;

    frames.clear();
    frames.reserve ((size_t) count);
    for (int number = 1; number <= count; ++number)
        frames.push_back (decode (set, number));
    return true;
}

FrameSets::Decoder::Decoder (const char* set, int count, Delivery onDecoded)
{
    // wanted is captured by value as a shared pointer, so the message-thread delivery can still
    // check it after the Decoder is gone; the thread itself reads only stop.
    thread = std::thread ([this, set, count, onDecoded = std::move (onDecoded), wantedHere = wanted]
    {
        std::vector<juce::Image> frames;
        frames.reserve ((size_t) count);
        for (int number = 1; number <= count; ++number)
        {
            // Stopping is checked before each frame, so a stop request waits at most for one
            // decode.
            if (stop.load())
                return;
            frames.push_back (decode (set, number));
        }
        juce::MessageManager::callAsync ([onDecoded, wantedHere, frames = std::move (frames)]
        {
            // A Decoder destroyed before this runs has set wanted to false, and the frames are
            // then dropped.
            if (*wantedHere)
                onDecoded (frames);
        });
    });
}

FrameSets::Decoder::~Decoder()
{
    *wanted = false;
    stop = true;
    thread.join();
}

juce::Image blurredBackdrop (juce::Component& panel)
{
    const auto width = panel.getWidth() / backdropDivisor;
    const auto height = panel.getHeight() / backdropDivisor;
    // A panel under 3 pixels in either direction gives 0 and returns an invalid image.
    if (width < 1 || height < 1)
        return {};

    // Painted straight at the small size: a full-size picture reduced afterwards costs about
    // four times as much and, blurred, looks the same.
    juce::Image small (panel.isOpaque() ? juce::Image::RGB : juce::Image::ARGB, width, height, true);
    {
        juce::Graphics g (small);
        g.addTransform (juce::AffineTransform::scale ((float) width / (float) panel.getWidth(),
                                                      (float) height / (float) panel.getHeight()));
        panel.paintEntireComponent (g, true);
    }
    juce::ImageConvolutionKernel kernel (blurKernelSize);
    kernel.createGaussianBlur (blurRadius);
    // Blurring an image into itself reads pixels it has already written, smearing the
    // picture down and to the right; a second handle makes the kernel write into a copy.
    const juce::Image source (small);
    kernel.applyToImage (small, source, small.getBounds());
    return small;
}
