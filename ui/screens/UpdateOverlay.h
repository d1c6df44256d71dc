#pragma once

#include "ui/screens/ScreenPainting.h"

#include <juce_gui_basics/juce_gui_basics.h>

class DesktopOpener;

// Tells that a newer version exists and offers its download. A click anywhere closes it.
class UpdateOverlay : public juce::Component
{
public:
    UpdateOverlay (BackdropSource backdrop, DesktopOpener& opener);
    ~UpdateOverlay() override;

    // Runs after the notice hid itself.
    std::function<void()> onClose;
    // Runs before the notice closes: turn the start-up check off and save that.
    std::function<void()> onDontCheck;

    // The download address of the last check that found an update; "get update" opens it.
    juce::String downloadUrl;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::TextButton closeButton, getUpdateButton, dontCheckButton;

private:
    void close();

    BackdropSource backdrop;
    DesktopOpener& opener;
    juce::Image logoImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UpdateOverlay)
};
