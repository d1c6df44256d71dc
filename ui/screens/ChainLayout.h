#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the routing screen puts its slots, cards, card switches and buttons for a screen of
// the given size. Hit tests are half-open: left and top edges inside, right and bottom outside.
class ChainLayout
{
public:
    ChainLayout (float width, float height);

    // Slots run left to right, top to bottom in a 3 x 5 grid.
    juce::Rectangle<float> slot (int index) const;

    // A card at a fractional slot position lies between its two neighbouring slots, so a
    // moving card travels along the chain path.
    juce::Rectangle<float> card (float position) const;

    static juce::Rectangle<float> toggleBox (juce::Rectangle<float> card, bool lowerBox);

    juce::Rectangle<float> shuffleButton() const;
    juce::Rectangle<float> doneButton() const;

    // The slot under the point, or -1.
    int slotAt (juce::Point<float> point) const;

private:
    float width, height;
};
