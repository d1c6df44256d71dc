#include <gtest/gtest.h>

#include "ui/controls/ControlPainting.h"
#include "ui/controls/DefaultLookAndFeel.h"
#include "ui/controls/Palette.h"
#include "ui/editor/EditorFixture.h"

namespace
{
// The pixels of an alert that its icon tints: JUCE draws the warning triangle in a translucent
// orange red, far redder than the palette's background and text.
juce::Rectangle<int> redArea (const juce::Image& picture)
{
    juce::Rectangle<int> area;
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            if (const auto c = picture.getPixelAt (x, y); c.getRed() > c.getGreen() + 60 && c.getRed() > c.getBlue() + 60)
                area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });
    return area;
}
} // namespace

// A warning as the program shows one: the whole triangle lies inside the box, left of the text.
TEST (DefaultLookAndFeel, theAlertsWarningTriangleLiesWhollyInsideTheBox)
{
    DefaultLookAndFeel look;
    look.setColour (juce::AlertWindow::backgroundColourId, bgDark);
    look.setColour (juce::AlertWindow::textColourId, textBright);
    juce::AlertWindow alert ("Could Not Open The Folder", "xdg-open failed with code 3.", juce::MessageBoxIconType::WarningIcon);
    alert.setLookAndFeel (&look);
    alert.addButton ("OK", 1);
    ASSERT_GT (alert.getWidth(), 0);

    const auto picture = controltest::paint (alert, juce::Colours::black);
    const auto triangle = redArea (picture);
    ASSERT_FALSE (triangle.isEmpty());
    const auto inside = alert.getLocalBounds().reduced (4);
    EXPECT_TRUE (inside.contains (triangle)) << triangle.toString() << " in " << alert.getLocalBounds().toString();
    // Whole: as wide as it is high, not a corner of one cut off by the edge.
    EXPECT_NEAR (triangle.getWidth(), triangle.getHeight(), 3) << triangle.toString();
    // Left of the text, which JUCE starts 80 pixels in.
    EXPECT_LE (triangle.getRight(), 80) << triangle.toString();
    alert.setLookAndFeel (nullptr);
}

// The editor makes it JUCE's default, so that every alert (the wrapper's too) draws with it.
TEST (DefaultLookAndFeel, theEditorMakesItJucesDefault)
{
    EditorFixture f;
    EXPECT_NE (dynamic_cast<DefaultLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}
