/*
 * Puts a button into one of the panel's styles by setting its look-and-feel, colours, text and
 * click behaviour. The bordered, rounded and compact styles take a shared instance from
 * sharedLookAndFeel, keyed by type and, for the two bordered styles, by slot. The icon styles use
 * the look-and-feel the caller passes and clear the button's text.
 */
#include "ui/controls/QmButtonStyles.h"

#include "ui/controls/QmButtonLookAndFeels.h"
#include "ui/controls/SharedLookAndFeel.h"

namespace
{
// Two separate bordered instances: the plain and the toggle style.
constexpr int plainSlot = 0, toggleSlot = 1;

// One text colour serves both states, so only the fill changes when a click flips the toggle.
void applyToggleStyle (juce::Button& button, juce::LookAndFeel& lookAndFeel, juce::Colour off, juce::Colour on, juce::Colour text)
{
    button.setLookAndFeel (&lookAndFeel);
    button.setColour (juce::TextButton::buttonColourId, off);
    button.setColour (juce::TextButton::buttonOnColourId, on);
    button.setColour (juce::TextButton::textColourOffId, text);
    button.setColour (juce::TextButton::textColourOnId, text);
    button.setClickingTogglesState (true);
}

void applyIconStyle (juce::Button& button, juce::LookAndFeel& lookAndFeel, bool clickToggles)
{
    button.setLookAndFeel (&lookAndFeel);
    button.setClickingTogglesState (clickToggles);
    button.setButtonText ({});
}
} // namespace

namespace QmButton
{
void applyBorderedStyle (juce::Button& button, juce::Colour background, juce::Colour textOff, juce::Colour textOn)
{
    // This button never toggles, so only the off fill colour is set.
    button.setLookAndFeel (&sharedLookAndFeel<BorderedLookAndFeel, plainSlot>());
    button.setColour (juce::TextButton::buttonColourId, background);
    button.setColour (juce::TextButton::textColourOffId, textOff);
    button.setColour (juce::TextButton::textColourOnId, textOn);
    button.setClickingTogglesState (false);
    button.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
}

void applyBorderedToggleStyle (juce::Button& button, juce::Colour off, juce::Colour on, juce::Colour text)
{
    // A separate instance gives toggle buttons their own faces key, because ownersKey builds that
    // key from the instance's address.
    applyToggleStyle (button, sharedLookAndFeel<BorderedLookAndFeel, toggleSlot>(), off, on, text);
}

void applyRoundedToggleStyle (juce::Button& button, juce::Colour off, juce::Colour on, juce::Colour text)
{
    applyToggleStyle (button, sharedLookAndFeel<RoundedLookAndFeel>(), off, on, text);
}

void applyCompactToggleStyle (juce::Button& button, juce::Colour off, juce::Colour on, juce::Colour text)
{
    applyToggleStyle (button, sharedLookAndFeel<CompactRoundedLookAndFeel>(), off, on, text);
}

// The two icon styles differ only in whether a click flips the toggle state.
void applyIconToggleStyle (juce::Button& button, juce::LookAndFeel& lookAndFeel) { applyIconStyle (button, lookAndFeel, true); }
void applyIconButtonStyle (juce::Button& button, juce::LookAndFeel& lookAndFeel) { applyIconStyle (button, lookAndFeel, false); }
} // namespace QmButton
