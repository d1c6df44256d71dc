/*
 * A hidden full-window warning that paints the screen backdrop with a 0.92-alpha dark colour,
 * centred warning text and two bordered buttons in one column. The enable button calls onEnable
 * and then close; the other calls close alone, which hides the overlay before onClose runs, so the
 * owner always sees it already hidden.
 */
#include "ui/screens/BgAnimWarningOverlay.h"

#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"
#include "ui/screens/ScreenButtons.h"

namespace
{
constexpr float flatVeilAlpha = 0.92f;
constexpr float textHeightVh = 2.8f, textLeftVw = 10.0f, textBaselineVh = 38.0f;
constexpr float buttonsTopVh = 55.0f, buttonWidthVw = 20.0f, buttonHeightVh = 4.5f, buttonGapVh = 1.5f;
} // namespace

BgAnimWarningOverlay::BgAnimWarningOverlay (BackdropSource backdropSource) : backdrop (std::move (backdropSource))
{
    // The lambda checks onEnable for null, so an owner may leave it unset.
    ScreenButtons::makeBordered (enableButton, "enable", "Enable background animation (may cause flashing)", [this]
                                 {
                                     if (onEnable != nullptr)
                                         onEnable();
                                     close();
                                 });
    ScreenButtons::makeBordered (nevermindButton, "nevermind", "Keep background animation disabled", [this] { close(); });
    addAndMakeVisible (enableButton);
    addAndMakeVisible (nevermindButton);
    // Stays hidden until something calls setVisible (true).
    setVisible (false);
}

BgAnimWarningOverlay::~BgAnimWarningOverlay() = default;

void BgAnimWarningOverlay::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    paintScreenBackdrop (g, area, backdrop, bgDark.withAlpha (flatVeilAlpha));
    g.setColour (textBright);
    g.setFont (displayFont (vh (textHeightVh)));
    // The text wraps within the width less the left margin on both sides, centred in that band.
    g.drawMultiLineText ("Caution: Enabling the background animation can lead to rapidly flashing images.", (int) vw (textLeftVw),
                         (int) vh (textBaselineVh), (int) (area.getWidth() - 2.0f * vw (textLeftVw)),
                         juce::Justification::horizontallyCentred);
}

void BgAnimWarningOverlay::resized()
{
    // The buttons are passed a pitch of their height plus the gap.
    ScreenButtons::placeColumn ({ &enableButton, &nevermindButton }, getWidth(), buttonsTopVh, buttonWidthVw,
                                buttonHeightVh, buttonHeightVh + buttonGapVh);
}

void BgAnimWarningOverlay::close()
{
    setVisible (false);
    if (onClose != nullptr)
        onClose();
}
