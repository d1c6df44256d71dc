/*
 * Manages the editor's background images: a blurred snapshot of the panel taken with the screens
 * hidden, and a copy of it rescaled to the editor's size only when that size changes. It also
 * holds the animation frame lists for the three background themes and the can. Each load first
 * drops any preview list and its decoder, then fills the list. decodeRemainingFrames starts one
 * decoder per pending preview, and the decoder's callback swaps the full frame set into the list
 * and hands it to its animation. isPanelCovered reports whether a full-size screen hides the panel
 * while a backdrop exists.
 */
#include "ui/editor/BCAPE.h"

#include "ui/editor/FrameSets.h"

void BCAPE::makeBlurredSnapshot()
{
    // The backdrop shows the panel as it is under the screens, so the open ones step aside.
    std::vector<juce::Component*> hidden;
    for (auto* screen : screens())
    {
        if (screen->isVisible())
        {
            screen->setVisible (false);
            hidden.push_back (screen);
        }
    }

    // A snapshot that fails keeps the previous backdrop; a new one clears the scaled copy, so the
    // next request rescales it.
    if (auto backdrop = blurredBackdrop (*this); backdrop.isValid())
    {
        backdropImage = backdrop;
        scaledBackdropImage = {};
    }

    // Only the screens hidden here are shown again, so one that was closed before stays closed.
    for (auto* screen : hidden)
        screen->setVisible (true);
}

juce::Image BCAPE::screenBackdropImage()
{
    if (! blurEnabled || ! backdropImage.isValid())
        return {};
    // A zero-size editor gets the unscaled image rather than a rescale to nothing.
    if (getLocalBounds().isEmpty())
        return backdropImage;
    // An empty cached image has empty bounds, so the first request after a new snapshot always
    // rescales, and later ones rescale only after a resize.
    if (scaledBackdropImage.getBounds() != getLocalBounds())
        scaledBackdropImage = backdropImage.rescaled (getWidth(), getHeight(), juce::Graphics::mediumResamplingQuality);
    return scaledBackdropImage;
}

bool BCAPE::isPanelCovered() const
{
    if (! blurEnabled || ! backdropImage.isValid())
        return false;
    // helpOverlay is in screens() but not in this list, so the help screen never counts as
    // covering the panel.
    for (const auto* screen : { (const juce::Component*) &settingsOverlay, (const juce::Component*) &chainOverlay,
                                (const juce::Component*) &splashOverlay, (const juce::Component*) &updateOverlay,
                                (const juce::Component*) &bgAnimWarningOverlay })
        if (screen->getParentComponent() == this && screen->isVisible() && screen->getBounds().contains (getLocalBounds()))
            return true;
    return false;
}

std::array<juce::Component*, 6> BCAPE::screens() noexcept
{
    return { &settingsOverlay, &helpOverlay, &chainOverlay, &splashOverlay, &updateOverlay, &bgAnimWarningOverlay };
}

std::vector<juce::Image>& BCAPE::backgroundFrames (int theme)
{
    // Theme 1 is light and theme 2 is pb; 0 and any other value fall back to the dark list.
    switch (theme)
    {
        case 1: return bgLightFrames;
        case 2: return bgPbFrames;
        default: return bgDarkFrames;
    }
}

namespace
{
// A list holding only the frame shown at the start is no decoded set: it is emptied, and the
// decoding of its rest stops, before the list is filled by the count rule.
void dropPreview (std::vector<juce::Image>*& preview, std::unique_ptr<FrameSets::Decoder>& decoder)
{
    decoder.reset();
    if (preview != nullptr)
        preview->clear();
    preview = nullptr;
}
} // namespace

void BCAPE::loadBackgroundFrames (int theme)
{
    dropPreview (backgroundPreview, backgroundDecoder);
    // With the background animation off, only one frame is asked for; with it on, the whole set.
    FrameSets::fill (backgroundFrames (theme), FrameSets::backgroundSet (theme),
                     bgAnimEnabled ? FrameSets::backgroundFrames : 1);
}

void BCAPE::loadCanFrames()
{
    dropPreview (canPreview, canDecoder);
    FrameSets::fill (canFrames, FrameSets::canSet, canAnimEnabled ? FrameSets::canFrames : 1);
}

void BCAPE::decodeRemainingFrames()
{
    // Each delivery comes only while its decoder lives, and the editor owns the decoders.
    auto decodeRest = [this] (std::vector<juce::Image>*& preview, std::unique_ptr<FrameSets::Decoder>& decoder,
                              const char* set, int count, QmImgAni& animation)
    {
        // Nothing is started when no preview is pending or a decoder is already running, so
        // repeated calls start at most one decoder per list.
        if (preview == nullptr || decoder != nullptr)
            return;
        decoder = std::make_unique<FrameSets::Decoder> (set, count, [this, &preview, &decoder, &animation] (auto frames)
        {
            // A list whose preview has already been dropped, for example by a load, is left
            // untouched.
            if (preview == nullptr)
                return;
            auto& list = *preview;
            // Clearing preview marks the list as a full set, so later calls here and in
            // dropPreview leave it alone.
            preview = nullptr;
            decoder.reset();
            list = std::move (frames);
            animation.setFrames (list);
            // The new frames are placed at the grask knob's current value, so the animation shows
            // the frame it showed before the swap.
            animation.setPosition ((float) graskKnob.getValue());
        });
    };
    decodeRest (canPreview, canDecoder, FrameSets::canSet, FrameSets::canFrames, canAnimation);
    decodeRest (backgroundPreview, backgroundDecoder, FrameSets::backgroundSet (themeMode), FrameSets::backgroundFrames,
                bgAnimation);
}
