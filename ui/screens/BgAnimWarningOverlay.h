#pragma once

#include "ui/screens/ScreenPainting.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Asked before the background animation is switched on for the first time: its frames can
// flash. Only its two buttons close it.
class BgAnimWarningOverlay : public juce::Component
{
public:
    explicit BgAnimWarningOverlay (BackdropSource backdrop);
    ~BgAnimWarningOverlay() override;

    // "enable": runs before the warning closes; the owner turns the animation on and notes
    // that the warning was accepted.
    std::function<void()> onEnable;
    // Runs after the warning hid itself, by either button.
    std::function<void()> onClose;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::TextButton enableButton, nevermindButton;

private:
    void close();

    BackdropSource backdrop;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BgAnimWarningOverlay)
};
