#include "ui/editor/BCAPE.h"

#include "ui/controls/ImageBlit.h"

void BCAPE::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    g.fillRect (getLocalBounds().toFloat());
}

void BCAPE::paintOverChildren (juce::Graphics& g)
{
    // The first paint on screen: what it did not need is decoded from now on.
    if (! remainingFramesStarted && getPeer() != nullptr)
    {
        remainingFramesStarted = true;
        decodeRemainingFrames();
    }

    // Decoded and scaled when the page or the size changed, never here.
    if (const auto page = helpPageImages.held (helpPage, getWidth(), getHeight()); page.isValid())
        blitImage (g, page, 0, 0);
}

