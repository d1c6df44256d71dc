#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/controls/ScaledIcon.h"

// Flat framed buttons; neither shows hover, press or toggle state.
class BorderedTextButton : public juce::TextButton
{
public:
    explicit BorderedTextButton (const juce::String& buttonText);
    ~BorderedTextButton() override;
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
};

class BorderedImageButton : public juce::ImageButton
{
public:
    BorderedImageButton();
    ~BorderedImageButton() override;

    // Keeps a copy of the image in the bright text colour.
    void setIcon (const juce::Image& image);
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    juce::Image icon;

private:
    ScaledIcon scaledIcon;
};
