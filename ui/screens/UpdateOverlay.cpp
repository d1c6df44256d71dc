/*
 * Builds the update notice: a column of three buttons over a veiled backdrop, with a title, a line
 * of text and the logo painted above them. Every button and any click on the overlay itself end in
 * close(), which hides the component and then runs onClose. "get update" first opens downloadUrl,
 * but only when it is set, and "don't check" first runs onDontCheck. The component starts hidden,
 * so its owner has to show it.
 */
#include "ui/screens/UpdateOverlay.h"

#include "resources/EmbeddedAssets.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"
#include "ui/screens/OpenerAlert.h"
#include "ui/screens/ScreenButtons.h"

namespace
{
// Alpha of the flat veil colour handed to the backdrop painter; the sizes below go through vh and
// vw.
constexpr float flatVeilAlpha = 0.92f;
constexpr float titleHeightVh = 5.0f, titleBoxWidthVw = 45.0f, titleBoxHeightVh = 6.0f, titleTopVh = 20.0f;
constexpr float textHeightVh = 2.4f, textLeftVw = 12.0f, textBaselineVh = 32.0f;
constexpr float logoHeightVh = 20.0f, logoTopVh = 44.0f;
constexpr float buttonsTopVh = 68.0f, buttonWidthVw = 20.0f, buttonHeightVh = 4.0f, buttonStepVh = 5.0f;
} // namespace

UpdateOverlay::UpdateOverlay (BackdropSource backdropSource, DesktopOpener& desktopOpener)
    : backdrop (std::move (backdropSource)), opener (desktopOpener)
{
    // Loaded through ImageCache, so overlays built from the same embedded data share one decoded
    // logo.
    logoImage = juce::ImageCache::getFromMemory (EmbeddedAssets::logo_png, EmbeddedAssets::logo_pngSize);

    ScreenButtons::makeBordered (closeButton, "CLOSE", "Close update dialog", [this] { close(); });
    ScreenButtons::makeBordered (getUpdateButton, "get update", "Download the latest version", [this]
                                 {
                                     // With an empty address there is nothing to open, but the
                                     // notice still closes.
                                     if (downloadUrl.isNotEmpty())
                                         OpenerAlert::openAddress (opener, downloadUrl);
                                     close();
                                 });
    ScreenButtons::makeQuiet (dontCheckButton, "don't check", "Disable startup update checks", [this]
                              {
                                  if (onDontCheck != nullptr)
                                      onDontCheck();
                                  close();
                              });
    for (auto* b : { &closeButton, &getUpdateButton, &dontCheckButton })
        addAndMakeVisible (b);
    // Hidden until its owner shows it; close() hides it again.
    setVisible (false);
}

UpdateOverlay::~UpdateOverlay() = default;

void UpdateOverlay::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    paintScreenBackdrop (g, area, backdrop, bgDark.withAlpha (flatVeilAlpha));

    g.setColour (accentBright);
    g.setFont (monoFont (vh (titleHeightVh)));
    const float titleWidth = vw (titleBoxWidthVw);
    // The title box is titleBoxWidthVw wide and centred on the component's middle, and the final
    // true lets drawText shorten the text with an ellipsis when it does not fit.
    g.drawText ("UPDATE AVAILABLE", juce::Rectangle<float> (area.getCentreX() - titleWidth / 2.0f, vh (titleTopVh), titleWidth, vh (titleBoxHeightVh)),
                juce::Justification::centred, true);

    g.setColour (textBright);
    g.setFont (monoFont (vh (textHeightVh)));
    // The text block starts textLeftVw from the left and leaves the same margin on the right, with
    // its first baseline at textBaselineVh.
    g.drawMultiLineText ("A new version of Vorlash is available for download.", (int) vw (textLeftVw), (int) vh (textBaselineVh),
                         (int) (area.getWidth() - 2.0f * vw (textLeftVw)), juce::Justification::horizontallyCentred);

    drawCentredImage (g, logoImage, area.getCentreX(), vh (logoTopVh), vh (logoHeightVh));
}

void UpdateOverlay::resized()
{
    // The raw unit values go to placeColumn with the component's width, and the buttons are
    // stacked in the order close, get update, don't check.
    ScreenButtons::placeColumn ({ &closeButton, &getUpdateButton, &dontCheckButton }, getWidth(), buttonsTopVh,
                                buttonWidthVw, buttonHeightVh, buttonStepVh);
}

// Only clicks that land on the overlay and not on a child button reach here; any such click closes
// it.
void UpdateOverlay::mouseDown (const juce::MouseEvent&) { close(); }

void UpdateOverlay::close()
{
    // Hidden before onClose runs, so the callback already sees the notice hidden.
    setVisible (false);
    if (onClose != nullptr)
        onClose();
}
