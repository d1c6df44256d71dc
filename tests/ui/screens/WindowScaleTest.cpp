#include <gtest/gtest.h>

#include "ui/screens/WindowScale.h"

TEST (WindowScale, FactorsGiveTheirSizeUnlessTheDisplayHoldsLess)
{
    struct Case { float factor; juce::Rectangle<int> room; int width, height; bool clamped; const char* text; };
    const juce::Rectangle<int> large (0, 0, 3840, 2100);
    const Case cases[] = {
        { 0.5f, large, 640, 480, false, "0.5x" },
        { 1.0f, large, 1280, 960, false, "1x" },
        { 1.5f, large, 1920, 1440, false, "1.5x" },
        { 2.0f, large, 2560, 1920, false, "2x" },
        // A 1920 x 1050 work area holds at most 1400 x 1050 at 4:3.
        { 2.0f, { 0, 30, 1920, 1050 }, 1400, 1050, true, "2x fit" },
        { 1.0f, { 0, 30, 1920, 1050 }, 1280, 960, false, "1x" },
        // A room narrower than tall limits by its width, rounded down to a multiple of 4.
        { 1.5f, { 0, 0, 1023, 2000 }, 1020, 765, true, "1.5x fit" },
        // Never below the smallest window, however small the display.
        { 1.0f, { 0, 0, 500, 400 }, 640, 480, true, "1x fit" },
    };
    for (const auto& c : cases)
    {
        const auto choice = WindowScale::forFactor (c.factor, c.room);
        EXPECT_EQ (choice.width, c.width) << c.factor << " in " << c.room.toString();
        EXPECT_EQ (choice.height, c.height) << c.factor << " in " << c.room.toString();
        EXPECT_EQ (choice.clamped, c.clamped) << c.factor << " in " << c.room.toString();
        EXPECT_EQ (WindowScale::buttonText (c.factor, choice.clamped), c.text);
    }
}
