/*
 * Paints a label by caching the stock label drawing in a CachedLayer keyed by a counter. Whenever
 * the look gathered at paint time differs from the one last shown, the counter moves and the new
 * key forces the picture to be painted again. Size changes are caught by the layer's own area
 * check, which is why Look leaves the size out.
 */
#include "ui/controls/CaptionLabel.h"

void CaptionLabel::paint (juce::Graphics& g)
{
    // While it is edited the label shows its frame only, under the text editor.
    if (isBeingEdited())
    {
        juce::Label::paint (g);
        return;
    }
    // The empty key catches the first paint, when the default-built shown could equal the current
    // look and no picture would otherwise be made.
    if (auto look = currentLook(); pictureKey.isEmpty() || ! (look == shown))
    {
        shown = std::move (look);
        // Keys are never reused, so a look that returns to an earlier value still gets a fresh
        // picture.
        pictureKey = juce::String (++looksShown);
    }
    picture.draw (g, getLocalBounds(), pictureKey, [this] (juce::Graphics& layer) { juce::Label::paint (layer); });
}

CaptionLabel::Look CaptionLabel::currentLook()
{
    auto& look = getLookAndFeel();
    return { getText(),
             look.getLabelFont (*this),
             findColour (textColourId).getARGB(),
             findColour (backgroundColourId).getARGB(),
             findColour (outlineColourId).getARGB(),
             getJustificationType().getFlags(),
             look.getLabelBorderSize (*this),
             getMinimumHorizontalScale(),
             isEnabled(),
             &look };
}
