#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of everything that has none of its own, the alert windows above all: JUCE's V4
// look, with the alert's icon drawn whole inside the room JUCE leaves for it left of the
// text, where V4 pushes it past the top-left corner and cuts it off.
class DefaultLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ~DefaultLookAndFeel() override;

    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea, juce::TextLayout&) override;
};

// Makes the one shared DefaultLookAndFeel JUCE's default, once; returns it.
juce::LookAndFeel& installDefaultLookAndFeel();
