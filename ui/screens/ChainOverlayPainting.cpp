/*
 * Paints the routing screen back to front: backdrop with a 0.92-alpha dark colour, logo and title,
 * faint arrows joining consecutive slot centres, numbered empty slots, every card, then the dice
 * and DONE buttons. Cards and their switches are drawn at getCardBounds, so they follow the eased
 * positions, and the card held by a drag is drawn tilted on its own dark base.
 */
#include "ui/screens/ChainOverlay.h"

#include "ui/screens/ChainStageCards.h"

#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"

#include <algorithm>
#include <numeric>

namespace
{
constexpr float flatVeilAlpha = 0.92f;
constexpr float logoOpacity = 0.9f, logoHeightVh = 13.5f, logoTopVh = 1.5f;
constexpr float titleTopVh = 13.5f, titleBandVh = 4.0f, titleHeightVh = 2.8f;
constexpr float arrowAlpha = 0.45f, arrowLineVw = 0.1f, arrowHeadWidthVw = 0.5f, arrowHeadLengthVw = 0.35f;
constexpr float cornerVw = 0.4f, liftedCornerVw = 0.5f, outlineVw = 0.1f;
constexpr float slotFillAlpha = 0.15f, slotOutlineAlpha = 0.08f, slotNumberAlpha = 0.25f;
constexpr float numberHeightVh = 1.8f, numberBoxShare = 0.12f;
constexpr float cardFillAlpha = 0.8f, liftedFillAlpha = 0.5f;
// A tilt of pi / 36, five degrees, for the lifted card.
constexpr float liftedAngle = -juce::MathConstants<float>::pi / 36.0f;
constexpr float letterHeightVh = 2.8f, letterInsetShare = 0.1f, nameHeightVh = 1.9f, toggleLabelVh = 1.4f;
// An off switch is filled like the card under it: a faint ring keeps it in sight.
constexpr float toggleRingAlpha = 0.45f;
constexpr float diceOpacity = 0.7f, diceInsetXShare = 0.25f, diceInsetYShare = 0.2f;
constexpr float doneTextVh = 1.8f;

juce::Font boldFont (float heightVh) { return displayFont (vh (heightVh)).boldened(); }

// Draws text in one colour and font; the final true makes drawText end text that does not fit with
// an ellipsis.
void drawLabel (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box, juce::Font font,
                juce::Colour colour, juce::Justification justification = juce::Justification::centred)
{
    g.setColour (colour);
    g.setFont (font);
    g.drawText (text, box, justification, true);
}

// The leftmost 12 % of a rectangle, where slot and card numbers go.
juce::Rectangle<float> numberBox (juce::Rectangle<float> r) { return r.withWidth (numberBoxShare * r.getWidth()); }
} // namespace

void ChainOverlay::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    const auto where = layout();
    paintScreenBackdrop (g, area, backdrop, bgDark.withAlpha (flatVeilAlpha));

    drawCentredImage (g, logoImage, area.getCentreX(), vh (logoTopVh), vh (logoHeightVh), logoOpacity);
    drawLabel (g, "ROUTE", { 0.0f, vh (titleTopVh), area.getWidth(), vh (titleBandVh) }, boldFont (titleHeightVh), accentMagenta);

    g.setColour (accentDark.withAlpha (arrowAlpha));
    for (int i = 0; i + 1 < numChainSlots; ++i)
        g.drawArrow ({ where.slot (i).getCentre(), where.slot (i + 1).getCentre() }, vw (arrowLineVw),
                     vw (arrowHeadWidthVw), vw (arrowHeadLengthVw));

    for (int i = 0; i < numChainSlots; ++i)
    {
        const auto r = where.slot (i);
        g.setColour (bgRaised.withAlpha (slotFillAlpha));
        g.fillRoundedRectangle (r, vw (cornerVw));
        g.setColour (textBright.withAlpha (slotOutlineAlpha));
        g.drawRoundedRectangle (r, vw (cornerVw), vw (outlineVw));
        drawLabel (g, juce::String (i + 1), numberBox (r), boldFont (numberHeightVh), textDim.withAlpha (slotNumberAlpha));
    }

    // Cards further along the chain lie on top.
    std::array<int, numChainStages> drawOrder {};
    std::iota (drawOrder.begin(), drawOrder.end(), 0);
    // Sorting by position draws cards further along the chain later and so on top; when two cards
    // share a position, the one heading further along is drawn on top.
    std::sort (drawOrder.begin(), drawOrder.end(), [this] (int a, int b)
               {
                   return std::tie (cardPositions[(size_t) a], cardTargets[(size_t) a])
                        < std::tie (cardPositions[(size_t) b], cardTargets[(size_t) b]);
               });
    // dragSlot indexes a slot, so the lifted card is the stage chainOrder holds there.
    const int lifted = dragSlot >= 0 ? chainOrder[(size_t) dragSlot] : -1;
    for (const int stage : drawOrder)
        paintCard (g, stage, stage == lifted);

    paintButtons (g);
}

void ChainOverlay::paintCard (juce::Graphics& g, int stage, bool highlighted) const
{
    const auto r = getCardBounds (stage);
    // Restores the transform and colour after each card, so one card's tilt does not reach the
    // next.
    juce::Graphics::ScopedSaveState saved (g);
    if (highlighted)
    {
        // On a dark base of its own the lifted card looks the same over any backdrop, and its
        // texts stand out from it.
        g.addTransform (juce::AffineTransform::rotation (liftedAngle, r.getCentreX(), r.getCentreY()));
        g.setColour (bgDark);
        g.fillRoundedRectangle (r, vw (liftedCornerVw));
        g.setColour (accentBright.withAlpha (liftedFillAlpha));
        g.fillRoundedRectangle (r, vw (liftedCornerVw));
    }
    else
    {
        g.setColour (bgRaised.withAlpha (cardFillAlpha));
        g.fillRoundedRectangle (r, vw (cornerVw));
    }
    g.setColour (accentBright);
    g.drawRoundedRectangle (r, vw (cornerVw), vw (outlineVw));

    // The number shows the slot the card is heading to, counted from one, not where it is drawn
    // now.
    drawLabel (g, juce::String ((int) cardTargets[(size_t) stage] + 1), numberBox (r), boldFont (numberHeightVh),
               highlighted ? textBright : textDim);
    // The stage letter sits a tenth of the card's width in, left-aligned, and the stage name is
    // centred over the whole card.
    drawLabel (g, chainStageLetters[(size_t) stage], r.withTrimmedLeft (letterInsetShare * r.getWidth()),
               boldFont (letterHeightVh), highlighted ? textBright : accentMagenta, juce::Justification::centredLeft);
    drawLabel (g, chainStageNames[(size_t) stage], r, displayFont (vh (nameHeightVh)), textBright);

    // Draws each entry of chainCardToggles that belongs to this stage, in its box on the card.
    for (const auto& toggle : chainCardToggles)
    {
        if (toggle.stage != stage)
            continue;
        const auto box = ChainLayout::toggleBox (r, toggle.lowerBox);
        const bool on = isOn (toggle.parameterId);
        // An on switch is filled with the accent and gets a bright label, an off one the card's
        // own raised colour and a dim label.
        g.setColour (on ? accentBright : bgRaised);
        g.fillEllipse (box);
        g.setColour (textDim.withAlpha (toggleRingAlpha));
        g.drawEllipse (box, vw (outlineVw));
        drawLabel (g, toggle.label, box, boldFont (toggleLabelVh), on ? textBright : textDim);
    }
}

void ChainOverlay::paintButtons (juce::Graphics& g) const
{
    const auto dice = getShuffleButtonBounds();
    g.setColour (accentDark);
    g.fillRoundedRectangle (dice, vw (cornerVw));
    // The dice image is drawn only if it is valid; the button's rounded fill appears either way.
    if (diceImage.isValid())
    {
        const float d = dice.getWidth();
        g.setOpacity (diceOpacity);
        // The image is stretched into the button less a quarter of its width at each side and a
        // fifth at top and bottom, at 70 % opacity.
        g.drawImage (diceImage, dice.reduced (diceInsetXShare * d, diceInsetYShare * d), juce::RectanglePlacement::stretchToFit);
        // Opacity returns to full before DONE is drawn.
        g.setOpacity (1.0f);
    }

    const auto done = getDoneButtonBounds();
    g.setColour (accentBright);
    g.fillRoundedRectangle (done, vw (cornerVw));
    drawLabel (g, "DONE", done, boldFont (doneTextVh), textBright);
}
