/*
 * Draws alert boxes with a rounded outline and background, a vector icon with its letter cut out,
 * and the text laid out beside the icon. The icon is a rounded triangle for warnings and a circle
 * otherwise. holdDefaultLookAndFeel shares one instance as JUCE's default look-and-feel while any
 * caller holds it, and clears that default when the last holder lets go.
 */
#include "ui/controls/DefaultLookAndFeel.h"

namespace
{
// JUCE's alert box: its corners and outline, the room its layout leaves left of the text for
// an icon, where the text starts and what it leaves below for the buttons.
constexpr float cornerSize = 4.0f, outlineThickness = 2.0f;
constexpr int iconRoomWidth = 80;
constexpr int textTop = 30, textBottomGap = 20;
constexpr juce::uint32 warningColour = 0x66ff2a00, questionColour = 0x6600b0b9;
constexpr float warningCornerRadius = 5.0f, glyphShare = 0.9f;
// The icon sits this far inside the alert's edges, its top level with the text's.
constexpr int iconMargin = 12;

juce::Path iconPath (juce::MessageBoxIconType type, juce::Rectangle<float> box)
{
    juce::Path icon;
    if (type == juce::MessageBoxIconType::WarningIcon)
    {
        icon.addTriangle (box.getCentreX(), box.getY(), box.getRight(), box.getBottom(), box.getX(), box.getBottom());
        // Rounding after the triangle is added softens its three corners.
        icon = icon.createPathWithRoundedCorners (warningCornerRadius);
    }
    else
    {
        icon.addEllipse (box);
    }

    const char character = type == juce::MessageBoxIconType::WarningIcon ? '!'
                           : type == juce::MessageBoxIconType::InfoIcon  ? 'i'
                                                                          : '?';
    juce::GlyphArrangement glyph;
    glyph.addFittedText ({ box.getHeight() * glyphShare, juce::Font::bold }, juce::String::charToString (character),
                         box.getX(), box.getY(), box.getWidth(), box.getHeight(), juce::Justification::centred, 1);
    // The glyph's outline joins the same path, and with non-zero winding off, the glyph inside the
    // shape is filled as a hole.
    glyph.createPath (icon);
    icon.setUsingNonZeroWinding (false);
    return icon;
}

juce::Rectangle<float> iconBounds (juce::Rectangle<int> inside)
{
    // The icon is square: the 80-px room less both margins (56 px), or smaller when the alert is
    // short, and never negative. An inside height of 80 gives min (56, 38) = 38.
    const int side = juce::jmax (0, juce::jmin (iconRoomWidth - 2 * iconMargin, inside.getHeight() - textTop - iconMargin));
    return juce::Rectangle<int> (inside.getX() + iconMargin, textTop, side, side).toFloat();
}
} // namespace

DefaultLookAndFeel::~DefaultLookAndFeel() = default;

void DefaultLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>&,
                                       juce::TextLayout& textLayout)
{
    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    g.drawRoundedRectangle (alert.getLocalBounds().toFloat(), cornerSize, outlineThickness);

    const auto inside = alert.getLocalBounds().reduced (1);
    // The clip keeps the background fill one pixel inside the outline drawn just before.
    g.reduceClipRegion (inside);
    g.setColour (alert.findColour (juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle (inside.toFloat(), cornerSize);

    int iconRoom = 0;
    if (const auto type = alert.getAlertType(); type != juce::MessageBoxIconType::NoIcon)
    {
        // Only warnings get the warning colour; info and question icons share the other colour.
        g.setColour (juce::Colour (type == juce::MessageBoxIconType::WarningIcon ? warningColour : questionColour));
        g.fillPath (iconPath (type, iconBounds (inside)));
        iconRoom = iconRoomWidth;
    }

    g.setColour (alert.findColour (juce::AlertWindow::textColourId));
    // The text starts at textTop and stops above the button row and a 20-px gap.
    textLayout.draw (g, juce::Rectangle<int> (inside.getX() + iconRoom, textTop, inside.getWidth(),
                                              inside.getHeight() - getAlertWindowButtonHeight() - textBottomGap)
                            .toFloat());
}

std::shared_ptr<juce::LookAndFeel> holdDefaultLookAndFeel()
{
    static std::weak_ptr<juce::LookAndFeel> held; // message thread only
    // The pointer is weak, so the look-and-feel lives only while some caller keeps a returned
    // shared_ptr. A call while one is alive returns that instance and does not set the default
    // again.
    if (auto look = held.lock())
        return look;

    // The deleter first clears JUCE's default if it still points at this object, so JUCE is not
    // left holding a deleted look-and-feel.
    std::shared_ptr<juce::LookAndFeel> look (new DefaultLookAndFeel(), [] (juce::LookAndFeel* gone) {
        if (&juce::LookAndFeel::getDefaultLookAndFeel() == gone)
            juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        delete gone;
    });
    juce::LookAndFeel::setDefaultLookAndFeel (look.get());
    held = look;
    return look;
}
