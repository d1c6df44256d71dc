#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Put a button into one of the panel's looks. The first four share one look-and-feel
// instance per style, made on first use and destroyed at exit, after every button.
namespace QmButton
{
void applyBorderedStyle (juce::Button& button, juce::Colour background, juce::Colour textOff, juce::Colour textOn);
void applyBorderedToggleStyle (juce::Button& button, juce::Colour off, juce::Colour on, juce::Colour text);
void applyRoundedToggleStyle (juce::Button& button, juce::Colour off, juce::Colour on, juce::Colour text);
void applyCompactToggleStyle (juce::Button& button, juce::Colour off, juce::Colour on, juce::Colour text);

// Icon buttons take their owner's look-and-feel, which must outlive the button.
void applyIconToggleStyle (juce::Button& button, juce::LookAndFeel& lookAndFeel);
void applyIconButtonStyle (juce::Button& button, juce::LookAndFeel& lookAndFeel);
} // namespace QmButton
