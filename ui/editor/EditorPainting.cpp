#include "ui/editor/BCAPE.h"

#include "ui/controls/Units.h"

void BCAPE::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    g.fillRect (getLocalBounds().toFloat());
}

void BCAPE::paintOverChildren (juce::Graphics& g)
{
    if (const auto page = helpPageImages.page (helpPage, getWidth(), getHeight()); page.isValid())
        g.drawImageAt (page, 0, 0);
}

void BCAPE::resized()
{
    setLayoutSize (getWidth(), getHeight());
    bgAnimation.setBounds (getLocalBounds());
    for (auto* screen : screens())
        screen->setBounds (getLocalBounds());
}
