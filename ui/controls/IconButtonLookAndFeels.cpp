/*
 * Paints three kinds of buttons. The freeze look tints one decoded snowflake twice and picks the
 * accent copy while the button is toggled on. It fits that copy to the button, turns it by its
 * public rotation through caches kept per state, and blits it with a sine pulse of opacity driven
 * by pulsePhase. The phase look fills a framed pill, with a pulsing accent alpha while on, and
 * draws either the pencil icon or the text. The cached-image look keeps each image button's face
 * in a layer kept with the button, painted by JUCE again only when its key changes.
 */
#include "ui/controls/IconButtonLookAndFeels.h"

#include "resources/EmbeddedAssets.h"
#include "ui/controls/ButtonPainting.h"
#include "ui/controls/EmbeddedImages.h"
#include "ui/controls/ImageBlit.h"
#include "ui/controls/ImageTint.h"
#include "ui/controls/KeptWithComponent.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"

#include <algorithm>
#include <cmath>

namespace
{
// With these depths and floors the freeze pulse runs from 0.4 (sine -1) to 1.0 (sine 1), and the
// phase pulse from 0.3 to 1.0.
constexpr float freezePulseDepth = 0.6f, freezePulseFloor = 0.4f;
constexpr float phasePulseDepth = 0.7f, phasePulseFloor = 0.3f;
constexpr float phaseTextHeight = 0.55f;
// The pencil runs corner to corner of this share of the pill's middle square, so its ends
// reach the frame and it stays a pencil in the smallest window.
constexpr float pencilShare = 0.72f;
constexpr float phaseTextOffAlpha = 0.5f;

// A pulse between floor and 1 that follows a sine of the phase.
float pulse (float phase, float depth, float floor)
{
    // At phase 0 the sine is 0, giving half the depth plus the floor: 0.3 + 0.4 = 0.7 for freeze.
    return (std::sin (phase) + 1.0f) * 0.5f * depth + floor;
}

// The largest rectangle of the image's aspect ratio that fits the bounds, centred in them.
juce::Rectangle<float> fitKeepingAspect (const juce::Image& image, juce::Rectangle<float> bounds)
{
    const float imageAspect = (float) image.getWidth() / (float) image.getHeight();
    const float boundsAspect = bounds.getWidth() / bounds.getHeight();
    // A 200×100 image (aspect 2) in 50×50 bounds (aspect 1) is wider, so it becomes 50×25,
    // centred.
    const auto fitted = imageAspect > boundsAspect
                            ? juce::Rectangle<float> (bounds.getWidth(), bounds.getWidth() / imageAspect)
                            : juce::Rectangle<float> (bounds.getHeight() * imageAspect, bounds.getHeight());
    return fitted.withCentre (bounds.getCentre());
}
} // namespace

namespace QmButton
{
FreezeButtonLookAndFeel::FreezeButtonLookAndFeel()
{
    // One decode feeds both tints.
    const auto image = EmbeddedImages::decode (EmbeddedAssets::freeze_png, EmbeddedAssets::freeze_pngSize);
    offIcon = tintImage (image, textBright);
    onIcon = tintImage (image, accentBright);
}

float FreezeButtonLookAndFeel::pulseOpacity (float phase) { return pulse (phase, freezePulseDepth, freezePulseFloor); }

void FreezeButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    const bool on = button.getToggleState();
    const auto& icon = on ? onIcon : offIcon;
    // Without an icon nothing is drawn.
    if (! icon.isValid())
        return;

    // The icon turns every frame: the copy already at the button's size is turned, once per
    // degree of a sixth of a turn, the snowflake's symmetry.
    const auto fitted = fitKeepingAspect (icon, button.getLocalBounds().toFloat());
    // Each state has its own scaled and turned cache. Sizes are kept at least 1 pixel, so a tiny
    // button still gets a copy.
    const auto& sized = (on ? onScaled : offScaled)
                            .at (icon, std::max (1, juce::roundToInt (fitted.getWidth())),
                                 std::max (1, juce::roundToInt (fitted.getHeight())));
    // rotation and iconSymmetry come from the public members the owner advances between repaints.
    const auto& turned = (on ? onTurned : offTurned).at (sized, fitted, button.getLocalBounds(), rotation, iconSymmetry);
    if (on)
        g.setOpacity (pulseOpacity (pulsePhase));
    blitImage (g, turned, 0, 0);
    // Opacity is reset so later drawing with the same Graphics is not faded.
    g.setOpacity (1.0f);
}

// Empty so that any button text is never shown over the icon.
void FreezeButtonLookAndFeel::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

PhaseButtonLookAndFeel::PhaseButtonLookAndFeel()
    : icon (tintImage (EmbeddedImages::decode (EmbeddedAssets::edit_png, EmbeddedAssets::edit_pngSize), textBright))
{
}

float PhaseButtonLookAndFeel::pulseAlpha (float phase) { return pulse (phase, phasePulseDepth, phasePulseFloor); }

void PhaseButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    // Off fills with the raised background; on fills with the accent at the pulsing alpha.
    const auto fill = button.getToggleState() ? accentBright.withAlpha (pulseAlpha (pulsePhase)) : bgRaised;
    paintFramedPill (g, button.getLocalBounds().toFloat(), fill);
}

void PhaseButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto bounds = button.getLocalBounds().toFloat();
    // The icon is drawn only when the button has no text and the icon decoded. Otherwise the text
    // path runs, which shows nothing for empty text.
    if (button.getButtonText().isEmpty() && icon.isValid())
    {
        // A square of the pill's shorter side: an 80×30 pill gives a centred 30×30 square, and the
        // pencil spans 0.72 of it.
        const float side = std::min (bounds.getWidth(), bounds.getHeight());
        drawIconInMiddle (g, icon, bounds.withSizeKeepingCentre (side, side), pencilShare, scaledIcon);
        return;
    }

    // Text is 0.55 of the button's height, and is dimmed to half alpha while the button is off.
    g.setFont (displayFont (phaseTextHeight * bounds.getHeight()));
    g.setColour (button.getToggleState() ? textBright : textBright.withAlpha (phaseTextOffAlpha));
    g.drawText (button.getButtonText(), bounds, juce::Justification::centred, true);
}

void CachedImageLookAndFeel::drawImageButton (juce::Graphics& g, juce::Image* image, int imageX, int imageY, int imageW,
                                              int imageH, const juce::Colour& overlayColour, float imageOpacity,
                                              juce::ImageButton& button)
{
    if (image == nullptr || ! image->isValid())
        return;
    // The key joins the image's pixel-data address, the image rectangle, the overlay colour, the
    // opacity and the enabled state. Any change gives a new key, and the layer paints again; an
    // unchanged key lets the stored face be copied.
    const auto key = juce::String::toHexString ((juce::pointer_sized_int) image->getPixelData()) + " "
                     + juce::Rectangle<int> (imageX, imageY, imageW, imageH).toString() + " " + overlayColour.toString()
                     + " " + juce::String (imageOpacity) + (button.isEnabled() ? "" : " disabled");
    keptWith<CachedLayer> (button, faceKey).draw (g, button.getLocalBounds(), key, [&] (juce::Graphics& layer) {
        // The base class's drawing paints into the layer rather than straight onto the screen.
        juce::LookAndFeel_V4::drawImageButton (layer, image, imageX, imageY, imageW, imageH, overlayColour, imageOpacity, button);
    });
}
} // namespace QmButton
