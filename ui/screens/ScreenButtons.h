#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <initializer_list>

// The two button looks of the small screens, and the column they stand in.
namespace ScreenButtons
{
// Bordered: the panel's bordered look on the mid background.
void makeBordered (juce::TextButton& button, const juce::String& text, const juce::String& tooltip, std::function<void()> onClick);
// Quiet: only a mid background and dim text.
void makeQuiet (juce::TextButton& button, const juce::String& text, const juce::String& tooltip, std::function<void()> onClick);

// Buttons of width widthVw and height heightVh, centred on the screen, one below the other
// from topVh, each stepVh below the last.
void placeColumn (std::initializer_list<juce::Button*> buttons, int screenWidth, float topVh, float widthVw,
                  float heightVh, float stepVh);
} // namespace ScreenButtons
