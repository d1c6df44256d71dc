/*
 * Builds the splash screen. It loads two logos from embedded PNG data, creates four buttons, and
 * paints a veiled backdrop, both logos and the welcome text centred above the button column. The
 * welcome text is laid out by layOutWelcomeText, and both paint and welcomeTextBounds use it, so
 * the measured bounds match the drawn glyphs. Every way out goes through close(): the close
 * button, the don't-show-again button and a click on the screen. close() hides the component
 * before it runs onClose. The splash starts hidden, and its owner shows it.
 */
#include "ui/screens/SplashOverlay.h"

#include "resources/EmbeddedAssets.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"
#include "ui/screens/OpenerAlert.h"
#include "ui/screens/ScreenButtons.h"
#include "ui/screens/ScreenLinks.h"

namespace
{
constexpr float flatVeilAlpha = 0.92f;
constexpr float logoOpacity = 0.9f, logoHeightVh = 14.0f, logoTopVh = 12.0f;
constexpr float smallLogoOpacity = 0.85f, smallLogoHeightVh = 6.0f, smallLogoBottomGapVh = 3.0f;
constexpr float textHeightVh = 2.4f, textLeftVw = 10.0f, textBaselineVh = 28.0f;
constexpr float buttonsTopVh = 68.0f, buttonWidthVw = 20.0f, buttonHeightVh = 4.0f, buttonStepVh = 5.0f;
} // namespace

SplashOverlay::SplashOverlay (BackdropSource backdropSource, DesktopOpener& desktopOpener)
    : backdrop (std::move (backdropSource)), opener (desktopOpener)
{
    // The logos are loaded once here rather than on every paint.
    logoImage = juce::ImageCache::getFromMemory (EmbeddedAssets::logo_png, EmbeddedAssets::logo_pngSize);
    smallLogoImage = juce::ImageCache::getFromMemory (EmbeddedAssets::logo_alpha_clipped_png, EmbeddedAssets::logo_alpha_clipped_pngSize);

    ScreenButtons::makeBordered (closeButton, "CLOSE", "Close splash screen", [this] { close(); });
    // The button's text is the domain itself, and its tooltip puts "Visit " in front of the
    // domain.
    ScreenButtons::makeBordered (siteButton, ScreenLinks::makerSiteDomain, "Visit " + juce::String (ScreenLinks::makerSiteDomain),
                                 [this] { OpenerAlert::openAddress (opener, ScreenLinks::makerSiteAddress); });
    ScreenButtons::makeBordered (communityButton, "Join Discord", "Join the Discord server",
                                 [this] { OpenerAlert::openAddress (opener, ScreenLinks::communityAddress); });
    // onDontShowAgain runs before close(), so its work is done before onClose fires.
    ScreenButtons::makeQuiet (dontShowAgainButton, "don't show again", "Disable splash screen on startup", [this]
                              {
                                  // With no handler set, the button only closes the splash.
                                  if (onDontShowAgain != nullptr)
                                      onDontShowAgain();
                                  close();
                              });
    for (auto* b : { &closeButton, &siteButton, &communityButton, &dontShowAgainButton })
        addAndMakeVisible (b);
    setVisible (false);
}

SplashOverlay::~SplashOverlay() = default;

juce::String SplashOverlay::welcomeText()
{
    // Empty entries become blank lines once joined with newlines, which gives the spacing above,
    // between and below the paragraphs.
    const juce::StringArray lines {
        "",
        "Hey, Tobrin here. ",
        "Thanks for using Vorlash!",
        "",
        "This software was built with love by a single developer (me).",
        "",
        "If you run into any issues, need help, or want to share what you made,",
        "join the Discord and let me know.",
        "The link is available below. ",
        "",
        "If you prefer email, feel free to contact me at:",
        "",
        ScreenLinks::contactEmail,
        "",
        "Have fun!",
        "",
        "",
    };
    return lines.joinIntoString ("\n");
}

juce::Rectangle<float> SplashOverlay::welcomeTextArea() const
{
    // Insets the box by textLeftVw on each side and runs it from the top down to buttonsTopVh,
    // where the button column begins.
    return { vw (textLeftVw), 0.0f, (float) getWidth() - 2.0f * vw (textLeftVw), vh (buttonsTopVh) };
}

juce::Rectangle<float> SplashOverlay::welcomeTextBounds() const
{
    // Glyph 0 with a count of -1 means every glyph, and true counts whitespace too.
    return layOutWelcomeText().getBoundingBox (0, -1, true);
}

juce::GlyphArrangement SplashOverlay::layOutWelcomeText() const
{
    // The same arrangement drawMultiLineText makes, so the text can be measured as drawn.
    juce::GlyphArrangement glyphs;
    const auto area = welcomeTextArea();
    // The first baseline sits at textBaselineVh. Lines wrap to the area's width, but the area's
    // height is not used here, which is why welcomeTextBounds exists to compare against it.
    glyphs.addJustifiedText (monoFont (vh (textHeightVh)), welcomeText(), area.getX(), vh (textBaselineVh),
                             area.getWidth(), juce::Justification::horizontallyCentred);
    return glyphs;
}

void SplashOverlay::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    paintScreenBackdrop (g, area, backdrop, bgDark.withAlpha (flatVeilAlpha));
    drawCentredImage (g, logoImage, area.getCentreX(), vh (logoTopVh), vh (logoHeightVh), logoOpacity);
    // Placed so the small logo's bottom edge sits smallLogoBottomGapVh above the screen's bottom.
    drawCentredImage (g, smallLogoImage, area.getCentreX(), area.getHeight() - vh (smallLogoHeightVh) - vh (smallLogoBottomGapVh),
                      vh (smallLogoHeightVh), smallLogoOpacity);

    g.setColour (textBright);
    layOutWelcomeText().draw (g);
}

void SplashOverlay::resized()
{
    // The four buttons are stacked in this order, starting buttonsTopVh down, with the column
    // constants above.
    ScreenButtons::placeColumn ({ &closeButton, &siteButton, &communityButton, &dontShowAgainButton }, getWidth(),
                                buttonsTopVh, buttonWidthVw, buttonHeightVh, buttonStepVh);
}

// Clicks that land on a button go to that button, so only the background reaches this and closes
// the splash.
void SplashOverlay::mouseDown (const juce::MouseEvent&) { close(); }

void SplashOverlay::close()
{
    setVisible (false);
    if (onClose != nullptr)
        onClose();
}
