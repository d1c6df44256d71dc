#pragma once

#include "ui/screens/ScreenPainting.h"

#include <juce_gui_basics/juce_gui_basics.h>

class DesktopOpener;

// The welcome note: the logos, a word from the developer, links to the maker's site and chat
// community, and a way to stop it opening with the window. A click anywhere closes it.
class SplashOverlay : public juce::Component
{
public:
    SplashOverlay (BackdropSource backdrop, DesktopOpener& opener);
    ~SplashOverlay() override;

    // Runs after the splash hid itself.
    std::function<void()> onClose;
    // Runs before the splash closes: turn the splash off at start-up and save that.
    std::function<void()> onDontShowAgain;

    static juce::String welcomeText();
    // The box the welcome text must fit for the screen's current size (above the buttons),
    // and where its glyphs actually fall.
    juce::Rectangle<float> welcomeTextArea() const;
    juce::Rectangle<float> welcomeTextBounds() const;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::TextButton closeButton, siteButton, communityButton, dontShowAgainButton;

private:
    void close();
    juce::GlyphArrangement layOutWelcomeText() const;

    BackdropSource backdrop;
    DesktopOpener& opener;
    juce::Image logoImage, smallLogoImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SplashOverlay)
};
