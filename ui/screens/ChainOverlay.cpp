/*
 * Runs the routing screen's state: chainOrder holds the stage at each slot, while cardPositions
 * and cardTargets, indexed by stage, hold where each card is drawn and where it is heading.
 * Opening reads the slot parameters into chainOrder, mouse handlers change it, and
 * snapCardPositions or retargetCards move the cards at once or by target; a 20 Hz timer running
 * only while visible eases positions toward targets. The order is written to the host on shuffle,
 * on release of a drag that moved, and on close.
 */
#include "ui/screens/ChainOverlay.h"

#include "engine/processor/ParameterIds.h"
#include "resources/EmbeddedAssets.h"
#include "ui/screens/ChainStageCards.h"

#include "ui/controls/ImageTint.h"
#include "ui/controls/Palette.h"

#include <algorithm>

namespace
{
constexpr int animationHz = 20;
constexpr float easingShare = 0.8f;
} // namespace

ChainOverlay::ChainOverlay (juce::AudioProcessorValueTreeState& tree, BackdropSource backdropSource,
                            std::function<void()> closeAction, juce::Random& shuffleRandom)
    : parameters (tree), backdrop (std::move (backdropSource)), onClose (std::move (closeAction)), random (shuffleRandom)
{
    // Places the cards at the default order's slots, so they have positions even before open runs.
    snapCardPositions();
    diceImage = tintImage (juce::ImageCache::getFromMemory (EmbeddedAssets::dice_png, EmbeddedAssets::dice_pngSize), textBright);
    logoImage = juce::ImageCache::getFromMemory (EmbeddedAssets::logo_png, EmbeddedAssets::logo_pngSize);
    setVisible (false);
}

ChainOverlay::~ChainOverlay() = default;

void ChainOverlay::open()
{
    std::array<int, numChainSlots> slotValues {};
    for (int i = 0; i < numChainSlots; ++i)
    {
        const auto* value = parameters.getRawParameterValue (ParameterIds::slots[(size_t) i]);
        // A missing slot parameter is passed on as -1 for repairedChainOrder to handle.
        slotValues[(size_t) i] = value != nullptr ? static_cast<int> (value->load()) : -1;
    }
    chainOrder = repairedChainOrder (slotValues);
    dragSlot = -1;
    dragMoved = false;
    // Snaps rather than eases, so an opened screen shows no leftover animation.
    snapCardPositions();
    toFront (true);
    setVisible (true);
}

void ChainOverlay::snapCardPositions()
{
    for (int k = 0; k < numChainSlots; ++k)
        cardPositions[(size_t) chainOrder[(size_t) k]] = cardTargets[(size_t) chainOrder[(size_t) k]] = (float) k;
}

void ChainOverlay::retargetCards()
{
    for (int k = 0; k < numChainSlots; ++k)
        cardTargets[(size_t) chainOrder[(size_t) k]] = (float) k;
}

void ChainOverlay::writeChainOrder (int count)
{
    // Maps stage indices to normalised values: with count 15, stage 7 is written as 7 / 14 = 0.5.
    const auto lastIndex = (float) (count - 1);
    for (int i = 0; i < count; ++i)
        if (auto* parameter = parameters.getParameter (ParameterIds::slots[(size_t) i]))
            parameter->setValueNotifyingHost ((float) chainOrder[(size_t) i] / lastIndex);
}

void ChainOverlay::easeCards()
{
    for (size_t e = 0; e < cardPositions.size(); ++e)
        cardPositions[e] += (cardTargets[e] - cardPositions[e]) * easingShare;
}

void ChainOverlay::timerCallback()
{
    // A hidden screen neither eases nor repaints.
    if (! isVisible())
        return;
    easeCards();
    repaint();
}

void ChainOverlay::visibilityChanged()
{
    if (isVisible())
        startTimerHz (animationHz);
    else
        stopTimer();
}

ChainLayout ChainOverlay::layout() const { return { (float) getWidth(), (float) getHeight() }; }

juce::Rectangle<float> ChainOverlay::getSlotBounds (int slot) const { return layout().slot (slot); }
juce::Rectangle<float> ChainOverlay::getCardBounds (int stage) const { return layout().card (cardPositions[(size_t) stage]); }
juce::Rectangle<float> ChainOverlay::getDoneButtonBounds() const { return layout().doneButton(); }
juce::Rectangle<float> ChainOverlay::getShuffleButtonBounds() const { return layout().shuffleButton(); }

int ChainOverlay::toggleAt (juce::Point<float> point) const
{
    for (size_t i = 0; i < chainCardToggles.size(); ++i)
    {
        const auto& toggle = chainCardToggles[i];
        if (ChainLayout::toggleBox (getCardBounds (toggle.stage), toggle.lowerBox).contains (point))
            return (int) i;
    }
    return -1;
}

bool ChainOverlay::isOn (const char* parameterId) const
{
    const auto* value = parameters.getRawParameterValue (parameterId);
    return value != nullptr && value->load() > 0.5f;
}

void ChainOverlay::close()
{
    // Writes before hiding, so onClose sees the committed order.
    writeChainOrder (numChainSlots);
    setVisible (false);
    if (onClose != nullptr)
        onClose();
}

void ChainOverlay::mouseMove (const juce::MouseEvent& e)
{
    juce::String tip;
    if (getShuffleButtonBounds().contains (e.position))
        tip = "Randomize chain order";
    else if (getDoneButtonBounds().contains (e.position))
        tip = "Close routing screen";
    else if (const int t = toggleAt (e.position); t >= 0)
    {
        const auto& toggle = chainCardToggles[(size_t) t];
        tip = toggle.tooltip != nullptr ? juce::String (toggle.tooltip)
                                        : "Bypass " + juce::String (chainStageNames[(size_t) toggle.stage]);
    }
    setTooltip (tip);
}

void ChainOverlay::mouseDown (const juce::MouseEvent& e)
{
    // Hit tests run in a fixed order: dice, DONE, card switches, slots; a press anywhere else
    // closes the screen.
    if (getShuffleButtonBounds().contains (e.position))
    {
        shuffleChainOrder (chainOrder, random);
        // The shuffle jumps cards straight to their new slots and commits at once.
        snapCardPositions();
        writeChainOrder (numChainSlots);
        repaint();
        return;
    }
    if (getDoneButtonBounds().contains (e.position))
    {
        close();
        return;
    }
    if (const int t = toggleAt (e.position); t >= 0)
    {
        if (auto* parameter = parameters.getParameter (chainCardToggles[(size_t) t].parameterId))
            parameter->setValueNotifyingHost (parameter->getValue() > 0.5f ? 0.0f : 1.0f);
        repaint();
        return;
    }
    if (const int slot = layout().slotAt (e.position); slot >= 0)
    {
        dragSlot = slot;
        dragMoved = false;
        repaint();
        return;
    }
    close();
}

void ChainOverlay::mouseDrag (const juce::MouseEvent& e)
{
    if (dragSlot < 0)
        return;
    const int over = layout().slotAt (e.position);
    if (over < 0 || over == dragSlot)
        return;

    // Moves the held card only one slot toward the pointer per event: from slot 2 over slot 5, the
    // cards in 2 and 3 swap and dragSlot becomes 3, and later drag events carry it on.
    const int step = over > dragSlot ? 1 : -1;
    std::swap (chainOrder[(size_t) dragSlot], chainOrder[(size_t) (dragSlot + step)]);
    dragSlot += step;
    dragMoved = true;
    // Only targets change, so the swapped cards slide there on the timer.
    retargetCards();
    repaint();
}

void ChainOverlay::mouseUp (const juce::MouseEvent&)
{
    // A press and release with no move writes nothing.
    if (dragMoved)
    {
        writeChainOrder (numChainSlots);
        dragMoved = false;
    }
    dragSlot = -1;
    repaint();
}
