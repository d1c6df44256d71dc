/*
 * Computes the routing screen's rectangles from its width and height alone: a 3 x 5 slot grid
 * filling 70 % by 62 % of the screen from 15 % across and 19 % down, cards interpolated between
 * slots, switches inside a card's top right corner, and a centred dice and DONE pair near the
 * bottom.
 */
#include "ui/screens/ChainLayout.h"

#include "engine/processor/ChainStage.h"
#include "ui/controls/Units.h"

#include <cmath>

namespace
{
constexpr int gridColumns = 3, gridRows = 5;
constexpr float gridWidthShare = 0.7f, gridHeightShare = 0.62f;
constexpr float gridLeftShare = 0.15f, gridTopShare = 0.19f;
constexpr float columnGapVw = 1.0f, rowGapVh = 0.5f;

constexpr float toggleSideShare = 0.1f, toggleInsetVw = 0.35f, toggleSpacingShare = 0.2f;

constexpr float buttonHeightShare = 0.055f, buttonGapShare = 0.25f;
constexpr float doneWidthShare = 0.12f, buttonsBottomShare = 0.04f;
} // namespace

ChainLayout::ChainLayout (float w, float h) : width (w), height (h) {}

juce::Rectangle<float> ChainLayout::slot (int index) const
{
    const float gx = vw (columnGapVw), gy = vh (rowGapVh);
    // Cell size is the grid's share less the gaps between cells, split evenly: three columns have
    // two gaps.
    const float cellW = (gridWidthShare * width - (gridColumns - 1) * gx) / gridColumns;
    const float cellH = (gridHeightShare * height - (gridRows - 1) * gy) / gridRows;
    // Index 7 is column 1, row 2.
    const auto column = (float) (index % gridColumns), row = (float) (index / gridColumns);
    return { gridLeftShare * width + column * (cellW + gx), gridTopShare * height + row * (cellH + gy), cellW, cellH };
}

juce::Rectangle<float> ChainLayout::card (float position) const
{
    // Clamping below to the last pair keeps slot (below + 1) in range: the last position uses t =
    // 1 on that pair, and positions outside the grid extrapolate along the end segment.
    const int below = juce::jlimit (0, numChainSlots - 2, (int) std::floor (position));
    const float t = position - (float) below;
    const auto a = slot (below), b = slot (below + 1);
    auto mix = [t] (float from, float to) { return from + (to - from) * t; };
    return { mix (a.getX(), b.getX()), mix (a.getY(), b.getY()), mix (a.getWidth(), b.getWidth()), mix (a.getHeight(), b.getHeight()) };
}

juce::Rectangle<float> ChainLayout::toggleBox (juce::Rectangle<float> card, bool lowerBox)
{
    const float side = toggleSideShare * card.getWidth(), inset = vw (toggleInsetVw);
    // The lower switch sits one side plus a fifth of a side below the upper one.
    const float y = card.getY() + inset + (lowerBox ? side + toggleSpacingShare * side : 0.0f);
    return { card.getRight() - side - inset, y, side, side };
}

juce::Rectangle<float> ChainLayout::shuffleButton() const
{
    const float d = buttonHeightShare * height, q = buttonGapShare * d;
    // Centres the dice, the gap and the DONE button together as one row.
    const float x = 0.5f * width - (doneWidthShare * width + d + q) / 2.0f;
    return { x, height - buttonsBottomShare * height - 2.0f * d - q, d, d };
}

juce::Rectangle<float> ChainLayout::doneButton() const
{
    const auto dice = shuffleButton();
    const float q = buttonGapShare * dice.getWidth();
    return { dice.getRight() + q, dice.getY(), doneWidthShare * width, dice.getHeight() };
}

int ChainLayout::slotAt (juce::Point<float> point) const
{
    for (int i = 0; i < numChainSlots; ++i)
        if (slot (i).contains (point))
            return i;
    return -1;
}
