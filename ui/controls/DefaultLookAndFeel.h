#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The look of everything that has none of its own, the alert windows above all: JUCE's V4
// look, with the alert's icon drawn whole inside the room JUCE leaves for it left of the
// text, where V4 pushes it past the top-left corner and cuts it off.
class DefaultLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ~DefaultLookAndFeel() override;

    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea, juce::TextLayout&) override;
};

// The one DefaultLookAndFeel, JUCE's default while anybody holds it: the first holder makes it,
// the last gives JUCE its own default back before it goes, so that JUCE's shutdown finds no
// typeface of it left (a static would outlive JUCE's leak counters).
std::shared_ptr<juce::LookAndFeel> holdDefaultLookAndFeel();
