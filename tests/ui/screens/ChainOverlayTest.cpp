/*
 * Drives a ChainOverlay, the screen that reorders the processor's slot parameters, by calling its
 * mouse handlers directly and reading back its layout, card positions and parameters. The fixture
 * opens the overlay at 1280 x 960 over a fresh BCAP and counts every slot-parameter write. Tests
 * use that count to show that dragging changes only the overlay's own order, while release, the
 * dice, Done or a background press commit it as one write per slot. Each card has a target slot
 * and an eased position, and easeCards advances one tick, so motion can be checked without waiting
 * for the timer. The last two tests paint the overlay and check colours in the picture.
 */
#include <gtest/gtest.h>

#include "engine/processor/BCAP.h"
#include "ui/controls/ControlPainting.h"
#include "ui/controls/Units.h"
#include "ui/screens/ChainOverlay.h"
#include "ui/screens/ChainStageCards.h"
#include "ui/controls/Palette.h"
#include "ui/visualizers/PanelMouseEvent.h"
#include "ui/screens/ScreenTestSupport.h"
#include "resources/EmbeddedAssets.h"
#include "support/Contrast.h"

#include <algorithm>
#include <map>

namespace
{
// Full layout size; the geometry test's expected numbers are worked out for it.
constexpr int width = 1280, height = 960;

// Counts every write to a slot parameter, changed value or not.
struct SlotWrites : juce::AudioProcessorParameter::Listener
{
    // Looks up the numChainSlots parameters by their "slot<i>" IDs and listens to each one.
    explicit SlotWrites (juce::AudioProcessorValueTreeState& tree)
    {
        for (int i = 0; i < numChainSlots; ++i)
            slots.push_back (tree.getParameter ("slot" + juce::String (i)));
        for (auto* p : slots)
            p->addListener (this);
    }
    // The fixture declares this counter after the processor, so it is destroyed first and detaches
    // while the parameters still exist.
    ~SlotWrites() override
    {
        for (auto* p : slots)
            p->removeListener (this);
    }
    void parameterValueChanged (int, float) override { ++count; }
    void parameterGestureChanged (int, bool) override {}

    std::vector<juce::AudioProcessorParameter*> slots;
    int count = 0;
};

struct ChainOverlayTest : ::testing::Test
{
    // The constructor body runs after every member is built, so the write counter is already
    // listening when open() runs; the drag test's zero count before release therefore also covers
    // this opening.
    ChainOverlayTest()
    {
        overlay.setBounds (0, 0, width, height);
        overlay.open();
    }

    void press (juce::Point<float> p) { overlay.mouseDown (mouseEventAt (overlay, p)); }
    void drag (juce::Point<float> p) { overlay.mouseDrag (mouseEventAt (overlay, p)); }
    void release (juce::Point<float> p) { overlay.mouseUp (mouseEventAt (overlay, p)); }
    // Centre of the fixed grid cell, which does not depend on where any card is currently drawn.
    juce::Point<float> slotCentre (int slot) const { return overlay.getSlotBounds (slot).getCentre(); }

    // Index of the stage in the current order, or numChainSlots if the stage is absent.
    int slotOfStage (int stage) const
    {
        const auto& order = overlay.getChainOrder();
        return (int) (std::find (order.begin(), order.end(), stage) - order.begin());
    }

    // Raw parameter value, which the tests compare with the stage number itself (0 to 14); the
    // host setter used later takes the value divided by 14 instead.
    float slotValue (int slot) { return processor.apvts.getRawParameterValue ("slot" + juce::String (slot))->load(); }
    float rawValue (const char* id) { return processor.apvts.getRawParameterValue (id)->load(); }

    // Declared first so the layout size is in force before the overlay is constructed.
    controltest::ScopedLayoutSize layoutSize { width, height };
    BCAP processor;
    juce::Random random { 1234 };
    int closed = 0;
    // No backdrop provider is given; the close callback counts closings for the Done test, and the
    // seeded Random makes the dice result repeatable.
    ChainOverlay overlay { processor.apvts, {}, [this] { ++closed; }, random };
    SlotWrites writes { processor.apvts };
};

// Compares each coordinate within 0.01 and returns the actual rectangle so the caller can reuse
// it.
juce::Rectangle<float> expectNear (juce::Rectangle<float> actual, juce::Rectangle<float> expected, const char* what)
{
    EXPECT_NEAR (actual.getX(), expected.getX(), 0.01f) << what;
    EXPECT_NEAR (actual.getY(), expected.getY(), 0.01f) << what;
    EXPECT_NEAR (actual.getWidth(), expected.getWidth(), 0.01f) << what;
    EXPECT_NEAR (actual.getHeight(), expected.getHeight(), 0.01f) << what;
    return actual;
}
} // namespace

TEST_F (ChainOverlayTest, GeometryAtFullSize)
{
    // 1280 x 960: column gap 12.8, row gap 4.8, cells 290.13 x 115.2 from (192, 182.4).
    const float cellW = (896.0f - 25.6f) / 3.0f, cellH = 115.2f;
    // Slots fill the grid row by row, three per row: slot 4 is row 1, column 1, and slot 14 is row
    // 4, column 2. A cell is (896 - 2 x 12.8) / 3 = 290.13 wide, and rows step 115.2 + 4.8 = 120.
    expectNear (overlay.getSlotBounds (0), { 192.0f, 182.4f, cellW, cellH }, "slot 1");
    expectNear (overlay.getSlotBounds (4), { 192.0f + cellW + 12.8f, 302.4f, cellW, cellH }, "slot 5");
    expectNear (overlay.getSlotBounds (14), { 192.0f + 2 * (cellW + 12.8f), 182.4f + 4 * 120.0f, cellW, cellH }, "slot 15");
    expectNear (overlay.getShuffleButtonBounds(), { 530.2f, 802.8f, 52.8f, 52.8f }, "dice");
    expectNear (overlay.getDoneButtonBounds(), { 596.2f, 802.8f, 153.6f, 52.8f }, "done");

    // A card halfway between the end of a row and the start of the next slides diagonally.
    const auto a = overlay.getSlotBounds (2), b = overlay.getSlotBounds (3);
    // card accepts a fractional slot. 2.5 lies halfway between slot 2, at the end of row 0, and
    // slot 3, at the start of row 1, so both x and y are averaged.
    expectNear (ChainLayout (width, height).card (2.5f), { (a.getX() + b.getX()) / 2, (a.getY() + b.getY()) / 2, cellW, cellH }, "card 2.5");

    const auto card = overlay.getSlotBounds (0);
    // A toggle box is a square a tenth of the card width on a side, inset 4.48 from the card's
    // top-right corner. The lower box sits a further 1.2 sides down.
    const float side = 0.1f * cellW, inset = 4.48f;
    expectNear (ChainLayout::toggleBox (card, false), { card.getRight() - side - inset, card.getY() + inset, side, side }, "upper box");
    expectNear (ChainLayout::toggleBox (card, true), { card.getRight() - side - inset, card.getY() + inset + 1.2f * side, side, side }, "lower box");

    const ChainLayout layout (width, height);
    struct Hit { const char* what; juce::Point<float> point; int slot; };
    const auto s0 = overlay.getSlotBounds (0), s4 = overlay.getSlotBounds (4);
    // slotAt treats cells as half-open: the left and top edges belong to the cell, the right and
    // bottom edges do not, and a point outside every cell gives -1.
    const Hit hits[] = {
        { "top-left corner is inside", s0.getTopLeft(), 0 },
        { "right edge is outside", { s0.getRight(), s0.getCentreY() }, -1 },
        { "bottom edge is outside", { s0.getCentreX(), s0.getBottom() }, -1 },
        { "just inside the right edge", { s0.getRight() - 0.01f, s0.getCentreY() }, 0 },
        { "left edge of the middle column", { s4.getX(), s4.getY() }, 4 },
        { "above the grid", { 640.0f, 100.0f }, -1 },
    };
    for (const auto& h : hits)
        EXPECT_EQ (layout.slotAt (h.point), h.slot) << h.what;
}

TEST_F (ChainOverlayTest, DefaultOrderPlacesEveryCardInItsSlot)
{
    // N T S W H K L C V F O A G Z D sit in the slots numbered:
    const int slotNumbers[] = { 5, 4, 1, 2, 6, 10, 15, 7, 14, 8, 3, 9, 13, 12, 11 };
    // The slot numbers are 1-based, hence the minus one. Read the other way, the default order
    // puts stage 2 in slot 0, stage 3 in slot 1, stage 10 in slot 2, and so on.
    for (int stage = 0; stage < numChainStages; ++stage)
    {
        EXPECT_EQ (overlay.getCardPosition (stage), (float) (slotNumbers[stage] - 1)) << chainStageNames[(size_t) stage];
        // At rest, a card's drawn bounds equal its fixed slot bounds exactly.
        EXPECT_EQ (overlay.getCardBounds (stage), overlay.getSlotBounds (slotNumbers[stage] - 1));
    }
}

TEST_F (ChainOverlayTest, DragStepsOneNeighbourPerEventAndWritesOnRelease)
{
    // The stage starting in slot 2 is tracked by its stage number, because its slot changes during
    // the drag.
    const int stage = overlay.getChainOrder()[2];
    press (slotCentre (2));
    EXPECT_EQ (overlay.getDragSlot(), 2);
    // Each drag event aimed at slot 8 moves the card only one slot nearer, 2 to 3 and on up to 8.
    // The seventh event leaves it at 8, and the stage's target follows at once.
    for (int expected : { 3, 4, 5, 6, 7, 8, 8 })
    {
        drag (slotCentre (8));
        EXPECT_EQ (slotOfStage (stage), expected);
        EXPECT_EQ (overlay.getDragSlot(), expected);
        EXPECT_EQ (overlay.getCardTarget (stage), (float) expected);
    }
    // The new order lives only in the overlay until the mouse is released.
    EXPECT_EQ (writes.count, 0);
    release (slotCentre (8));
    // Release writes every slot, not just the slots whose stage changed.
    EXPECT_EQ (writes.count, numChainSlots);
    EXPECT_EQ (overlay.getDragSlot(), -1);
    for (int i = 0; i < numChainSlots; ++i)
        EXPECT_EQ (slotValue (i), (float) overlay.getChainOrder()[(size_t) i]) << "slot" << i;
}

TEST_F (ChainOverlayTest, PressAndReleaseWithoutASwapWritesNothingButABackAndForthDragWritesAll)
{
    // A press, a drag over the same slot and a drag off the grid make no swap, so the release
    // writes nothing.
    press (slotCentre (5));
    drag (slotCentre (5));
    drag ({ 20.0f, 20.0f });
    release (slotCentre (5));
    EXPECT_EQ (writes.count, 0);

    const auto before = overlay.getChainOrder();
    press (slotCentre (5));
    // Two events at slot 7 move the card 5 to 6 to 7, and two at slot 5 bring it back. The order
    // ends unchanged, but the drag still counts as moved, so the release writes every slot.
    for (int over : { 7, 7, 5, 5 })
        drag (slotCentre (over));
    EXPECT_EQ (overlay.getChainOrder(), before);
    EXPECT_TRUE (overlay.hasDragMoved());
    release (slotCentre (5));
    EXPECT_EQ (writes.count, numChainSlots);
}

TEST_F (ChainOverlayTest, DiceWritesAShuffledPermutationAndSnapsTheCards)
{
    // The dice act on press; with this seed the shuffle differs from the default order.
    press (overlay.getShuffleButtonBounds().getCentre());
    auto order = overlay.getChainOrder();
    EXPECT_NE (order, defaultChainOrder);
    EXPECT_EQ (writes.count, numChainSlots);
    for (int i = 0; i < numChainSlots; ++i)
    {
        EXPECT_EQ (slotValue (i), (float) order[(size_t) i]) << "slot" << i;
        // Card positions equal their slots immediately, without any easing ticks.
        EXPECT_EQ (overlay.getCardPosition (order[(size_t) i]), (float) i);
    }
    // Sorted, the order must read 0 to 14, which proves each stage appears exactly once.
    std::sort (order.begin(), order.end());
    for (int i = 0; i < numChainStages; ++i)
        EXPECT_EQ (order[(size_t) i], i);
}

TEST_F (ChainOverlayTest, ToggleBoxesFlipTheirParameterAndTellWhatTheyDo)
{
    struct Case { int stage; bool lowerBox; const char* parameter; const char* tooltip; };
    // The upper and lower boxes of one card can toggle different parameters, as graskSplit's two
    // boxes do.
    const Case cases[] = {
        { (int) ChainStage::freeze, false, "freeze", "Freeze delay buffer" },
        { (int) ChainStage::graskSplit, true, "bypass_split", "Bypass frequency split" },
        { (int) ChainStage::graskSplit, false, "bypass_grask", "Bypass Grask+Split" },
        { (int) ChainStage::delay, true, "delay_fb_loop", "Delay feedback loop" },
        { (int) ChainStage::waveFold, false, "bypass_wf", "Bypass Wave Fold" },
    };
    for (const auto& c : cases)
    {
        const auto box = ChainLayout::toggleBox (overlay.getCardBounds (c.stage), c.lowerBox).getCentre();
        // Hovering a box sets the tooltip; hovering a card away from its boxes clears it, which is
        // checked after the loop.
        overlay.mouseMove (mouseEventAt (overlay, box));
        EXPECT_EQ (overlay.getTooltip(), c.tooltip);

        const float before = rawValue (c.parameter);
        press (box);
        // A press flips the value to 0 or 1 depending on which side of 0.5 it was, and a second
        // press restores the value read before.
        EXPECT_EQ (rawValue (c.parameter), before > 0.5f ? 0.0f : 1.0f) << c.parameter;
        EXPECT_EQ (overlay.getDragSlot(), -1) << "a toggle never starts a drag";
        press (box);
        EXPECT_EQ (rawValue (c.parameter), before) << c.parameter;
    }
    overlay.mouseMove (mouseEventAt (overlay, slotCentre (0)));
    EXPECT_EQ (overlay.getTooltip(), "");
}

TEST_F (ChainOverlayTest, ToggleHitsFollowTheMovingCardWhileDragsUseTheFixedSlots)
{
    // Swap the cards of slots 0 and 1, then let them travel half the way.
    press (slotCentre (0));
    // Dragging from slot 0 onto slot 1 swaps the two cards. After release, the card that came from
    // slot 0 is still at position 0, and one ease tick moves it to 0.8.
    drag (slotCentre (1));
    release (slotCentre (1));
    const int moving = overlay.getChainOrder()[1];
    EXPECT_EQ (overlay.getCardPosition (moving), 0.0f);
    overlay.easeCards();

    // The box is taken from the moving card's drawn bounds, so the press lands on that card rather
    // than on slot 1.
    const auto movingBox = ChainLayout::toggleBox (overlay.getCardBounds (moving), false);
    const auto* bypassId = ParameterIds::stageBypass[(size_t) moving];
    ASSERT_NE (bypassId, nullptr);
    const float before = rawValue (bypassId);
    press (movingBox.getCentre());
    EXPECT_NE (rawValue (bypassId), before);

    // The same spot of the fixed slot 0 (where the box of its card is not) starts a drag there.
    const auto fixedPoint = juce::Point<float> (overlay.getSlotBounds (0).getX() + 5.0f, overlay.getSlotBounds (0).getCentreY());
    press (fixedPoint);
    EXPECT_EQ (overlay.getDragSlot(), 0);
}

TEST_F (ChainOverlayTest, CardsEaseEightyPercentPerTickAndShowTheirDestinationAtOnce)
{
    // A drag without a release: targets change at once while positions stay where they were.
    press (slotCentre (0));
    drag (slotCentre (1));
    const int moved = overlay.getChainOrder()[1];
    EXPECT_EQ (overlay.getCardTarget (moved), 1.0f);
    EXPECT_EQ (overlay.getCardPosition (moved), 0.0f);
    // Each tick covers 80% of the remaining distance: a distance of 1 leaves 0.2, then 0.04.
    overlay.easeCards();
    EXPECT_NEAR (1.0f - overlay.getCardPosition (moved), 0.2f, 1e-6f);
    overlay.easeCards();
    EXPECT_NEAR (1.0f - overlay.getCardPosition (moved), 0.04f, 1e-6f);
}

TEST_F (ChainOverlayTest, DoneAndTheBackgroundCloseWritingTheOrderAndTheTimerRunsOnlyWhileShown)
{
    EXPECT_TRUE (overlay.isTimerRunning());
    // The Done button, a point above the grid and the bottom-left corner each close the overlay.
    const juce::Point<float> places[] = { overlay.getDoneButtonBounds().getCentre(), { 640.0f, 150.0f }, { 20.0f, 900.0f } };
    int expectedWrites = 0;
    for (const auto place : places)
    {
        // Reopening restarts the timer, which each close stops.
        overlay.open();
        EXPECT_TRUE (overlay.isVisible());
        press (place);
        expectedWrites += numChainSlots;
        EXPECT_FALSE (overlay.isVisible());
        EXPECT_FALSE (overlay.isTimerRunning());
        // Every close writes all slots, so the count grows by numChainSlots per place.
        EXPECT_EQ (writes.count, expectedWrites);
    }
    EXPECT_EQ (closed, 3);
}

TEST_F (ChainOverlayTest, OpeningRepairsAnOrderThatIsNotAPermutation)
{
    for (int i = 0; i < numChainSlots; ++i)
        processor.apvts.getParameter ("slot" + juce::String (i))->setValueNotifyingHost (i < 3 ? 5.0f / 14.0f : (float) defaultChainOrder[(size_t) i] / 14.0f);
    overlay.open();
    // Stage 5 kept at position 0; positions 1 and 2 take the missing 2 and 3.
    const ChainOrder expected { 5, 2, 3, 1, 0, 4, 7, 9, 11, 10, 14, 13, 12, 8, 6 };
    // The repeated 5 at position 9 gives way to 10, the last missing stage in default order.
    EXPECT_EQ (overlay.getChainOrder(), expected);
    for (int stage = 0; stage < numChainStages; ++stage)
        EXPECT_EQ (overlay.getCardPosition (stage), (float) slotOfStage (stage));
}

TEST_F (ChainOverlayTest, PictureWithACardLiftedAndOneMoving)
{
    const auto backdrop = blurredBackground (width, height);
    // The backdrop provider returns the blurred test image, and no close callback is given.
    ChainOverlay shown { processor.apvts, [backdrop] { return backdrop; }, {}, random };
    controltest::Gallery gallery;
    for (const auto& [w, h] : { std::pair { 1280, 960 }, std::pair { 640, 480 } })
    {
        controltest::ScopedLayoutSize size (w, h);
        shown.setBounds (0, 0, w, h);
        shown.open();
        // Lifting slot 4 and dragging toward slot 7 moves the card one slot, and a single ease
        // tick leaves it partway between slots.
        shown.mouseDown (mouseEventAt (shown, shown.getSlotBounds (4).getCentre()));
        shown.mouseDrag (mouseEventAt (shown, shown.getSlotBounds (7).getCentre()));
        shown.easeCards();
        const auto picture = controltest::paint (shown, juce::Colours::black);
        // The lifted card is tinted with the bright accent, the others are not.
        const auto lifted = shown.getCardBounds (shown.getChainOrder()[(size_t) shown.getDragSlot()]).getCentre();
        // Samples a twentieth of the width left of, and a sixtieth of the height below, each card
        // centre. The lifted card's pixel must be more than 60 closer to accentBright than the
        // pixel of the resting card in slot 0.
        const auto liftedPixel = picture.getPixelAt ((int) lifted.x - w / 20, (int) lifted.y + h / 60);
        const auto resting = shown.getSlotBounds (0).getCentre();
        const auto restingPixel = picture.getPixelAt ((int) resting.x - w / 20, (int) resting.y + h / 60);
        EXPECT_LT (controltest::colourDistance (liftedPixel, accentBright) + 60, controltest::colourDistance (restingPixel, accentBright));
        gallery.add (juce::String (w) + " x " + juce::String (h), picture);
        // Releasing ends the drag before the next size starts from a fresh open.
        shown.mouseUp (mouseEventAt (shown, shown.getSlotBounds (7).getCentre()));
        gallery.startRow();
    }
    EXPECT_TRUE (gallery.write ("routing-screen.png").existsAsFile());
}

// The letter and slot number of the card being dragged, read against the card's own fill,
// over the flat veil and over the light theme's backdrop.
TEST_F (ChainOverlayTest, TheLiftedCardsLetterAndNumberAreLegible)
{
    // Two backdrops are tried: an empty image for the flat veil, and the embedded light-theme
    // background.
    const auto light = juce::ImageCache::getFromMemory (EmbeddedAssets::bglight_0001_png, EmbeddedAssets::bglight_0001_pngSize);
    for (const auto& [what, backdrop] : { std::pair<const char*, juce::Image> { "flat veil", {} }, { "light backdrop", light } })
    {
        // A new overlay is built for each backdrop, since the provider is fixed at construction.
        ChainOverlay shown { processor.apvts, [image = backdrop] { return image; }, {}, random };
        shown.setBounds (0, 0, width, height);
        shown.open();
        shown.mouseDown (mouseEventAt (shown, shown.getSlotBounds (4).getCentre()));
        shown.easeCards();
        const auto picture = controltest::paint (shown, juce::Colours::black);
        const auto card = shown.getCardBounds (shown.getChainOrder()[(size_t) shown.getDragSlot()]);

        // The number is centred in the card's left eighth, the letter starts a tenth in; the
        // middle half of the height keeps the card's edges out even with the card tilted.
        const auto middle = card.reduced (0.0f, card.getHeight() / 4.0f);
        const auto numberArea = middle.withWidth (card.getWidth() / 8.0f).reduced (card.getWidth() / 40.0f, 0.0f);
        const auto letterArea = middle.withTrimmedLeft (card.getWidth() / 10.0f).withWidth (vh (2.8f));
        for (const auto& [part, area] : { std::pair { "number", numberArea }, std::pair { "letter", letterArea } })
        {
            // The fill is the commonest colour of the area, the text the one that differs from it most.
            std::map<juce::uint32, int> counts;
            const auto box = area.toNearestInt();
            for (int y = box.getY(); y < box.getBottom(); ++y)
                for (int x = box.getX(); x < box.getRight(); ++x)
                    ++counts[picture.getPixelAt (x, y).getARGB()];
            const auto fill = juce::Colour (std::max_element (counts.begin(), counts.end(), [] (const auto& a, const auto& b)
                                                              { return a.second < b.second; })->first);
            // best starts at 1.0, the value kept when no colour differs from the fill. Otherwise
            // it takes the largest ratio any colour reaches against the fill, with the lighter
            // colour of each pair passed first.
            double best = 1.0;
            for (const auto& [argb, n] : counts)
            {
                const auto c = juce::Colour (argb);
                const bool lighter = contrasttest::luminance (c) > contrasttest::luminance (fill);
                best = std::max (best, lighter ? contrasttest::contrast (c, fill) : contrasttest::contrast (fill, c));
            }
            EXPECT_GE (best, contrasttest::legibleContrast) << what << ", " << part;
        }
        // The mouse is released over the lifted slot, ending the lift before the next backdrop.
        shown.mouseUp (mouseEventAt (shown, shown.getSlotBounds (4).getCentre()));
    }
}
