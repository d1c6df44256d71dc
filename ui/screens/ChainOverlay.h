#pragma once

#include "ui/screens/ChainLayout.h"
#include "ui/screens/ChainOrder.h"
#include "ui/screens/ScreenPainting.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The routing screen: fifteen cards in a 3 x 5 grid of slots joined by arrows in chain order.
// A drag moves a card one neighbour per drag event, the dice shuffles the order, the small
// round switches on the cards flip their parameters, and DONE or a press on the empty
// background closes it. Every committed order is written at once to the slot parameters.
class ChainOverlay : public juce::Component,
                     public juce::SettableTooltipClient,
                     public juce::Timer
{
public:
    // onClose runs after the screen has written the order and hidden itself.
    ChainOverlay (juce::AudioProcessorValueTreeState& parameters, BackdropSource backdrop,
                  std::function<void()> onClose, juce::Random& random = juce::Random::getSystemRandom());
    ~ChainOverlay() override;

    // Shows the order the slot parameters hold now, brought to the front with focus.
    void open();

    void snapCardPositions();
    void writeChainOrder (int count);

    juce::Rectangle<float> getSlotBounds (int slot) const;
    juce::Rectangle<float> getCardBounds (int stage) const;
    juce::Rectangle<float> getDoneButtonBounds() const;
    juce::Rectangle<float> getShuffleButtonBounds() const;

    const ChainOrder& getChainOrder() const noexcept { return chainOrder; }
    int getDragSlot() const noexcept { return dragSlot; }
    bool hasDragMoved() const noexcept { return dragMoved; }
    float getCardPosition (int stage) const noexcept { return cardPositions[(size_t) stage]; }
    float getCardTarget (int stage) const noexcept { return cardTargets[(size_t) stage]; }

    // One animation tick: every card goes 80 % of the way left to its target.
    void easeCards();

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void visibilityChanged() override;
    void timerCallback() override;

private:

    ChainLayout layout() const;
    void close();
    void retargetCards();
    // The card switch under the point, at the cards' current rectangles, or -1.
    int toggleAt (juce::Point<float> point) const;
    bool isOn (const char* parameterId) const;

    void paintCard (juce::Graphics&, int stage, bool highlighted) const;
    void paintButtons (juce::Graphics&) const;

    juce::AudioProcessorValueTreeState& parameters;
    BackdropSource backdrop;
    std::function<void()> onClose;
    juce::Random& random;

    juce::Image diceImage, logoImage;
    ChainOrder chainOrder = defaultChainOrder;
    int dragSlot = -1;
    bool dragMoved = false;
    std::array<float, numChainStages> cardPositions {};
    std::array<float, numChainStages> cardTargets {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChainOverlay)
};
