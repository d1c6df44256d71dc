/*
 * Gives the small screens' buttons one of two looks, with text, tooltip and click action set in
 * one call, and stacks buttons in a centred column. Both looks finish in label, which takes over
 * the click handler.
 */
#include "ui/screens/ScreenButtons.h"

#include "ui/controls/Palette.h"
#include "ui/controls/QmButtonStyles.h"
#include "ui/controls/Units.h"

namespace ScreenButtons
{
namespace
{
// Replaces any earlier onClick rather than adding to it.
void label (juce::TextButton& button, const juce::String& text, const juce::String& tooltip, std::function<void()> onClick)
{
    button.setButtonText (text);
    button.setTooltip (tooltip);
    button.onClick = std::move (onClick);
}
} // namespace

void makeBordered (juce::TextButton& button, const juce::String& text, const juce::String& tooltip, std::function<void()> onClick)
{
    QmButton::applyBorderedStyle (button, bgMid, textBright, accentBright);
    label (button, text, tooltip, std::move (onClick));
}

void makeQuiet (juce::TextButton& button, const juce::String& text, const juce::String& tooltip, std::function<void()> onClick)
{
    button.setColour (juce::TextButton::buttonColourId, bgMid);
    button.setColour (juce::TextButton::textColourOffId, textDim);
    // The default look outlines a button in a light colour, which would make the quiet
    // choice the loudest of its column.
    button.setColour (juce::ComboBox::outlineColourId, bgMid);
    label (button, text, tooltip, std::move (onClick));
}

// Sizes come from view units through vw and vh. x centres every button the same way: if w comes to
// 200 on an 800-wide screen, x is 300.
void placeColumn (std::initializer_list<juce::Button*> buttons, int screenWidth, float topVh, float widthVw,
                  float heightVh, float stepVh)
{
    const float w = vw (widthVw);
    float y = vh (topVh);
    // y is kept as a float and only truncated when it is used. Rounding therefore does not build
    // up down the column; each row is stepVh below the previous one.
    for (auto* button : buttons)
    {
        button->setBounds ((int) (((float) screenWidth - w) / 2.0f), (int) y, (int) w, (int) vh (heightVh));
        y += vh (stepVh);
    }
}
} // namespace ScreenButtons
