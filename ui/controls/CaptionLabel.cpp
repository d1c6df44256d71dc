#include "ui/controls/CaptionLabel.h"

void CaptionLabel::paint (juce::Graphics& g)
{
    // While it is edited the label shows its frame only, under the text editor.
    if (isBeingEdited())
    {
        juce::Label::paint (g);
        return;
    }
    picture.draw (g, getLocalBounds(), pictureKey(), [this] (juce::Graphics& layer) { juce::Label::paint (layer); });
}

juce::String CaptionLabel::pictureKey()
{
    auto& look = getLookAndFeel();
    const auto colour = [this] (int id) { return findColour (id).toString(); };
    const auto edges = look.getLabelBorderSize (*this);
    const auto face = look.getLabelFont (*this);
    return getText() + "|" + face.toString() + "," + juce::String (face.getHorizontalScale()) + "|" + colour (textColourId) + "|"
           + colour (backgroundColourId) + "|" + colour (outlineColourId) + "|"
           + juce::String (getJustificationType().getFlags()) + "|" + juce::String (edges.getTop()) + ","
           + juce::String (edges.getLeft()) + "," + juce::String (edges.getBottom()) + ","
           + juce::String (edges.getRight()) + "|" + juce::String (getMinimumHorizontalScale()) + "|"
           + juce::String (isEnabled() ? 1 : 0) + "|" + juce::String::toHexString ((juce::pointer_sized_int) &look);
}
