/*
 * Checks the editor's placement table against the pixel bounds it must produce, without building
 * an editor. placedAt sets the layout units for one window size, runs EditorLayout::place and keys
 * the result by member name. The tests pin shared sizes at three scales, exact bounds at the
 * default 1280×960, centring relations, containment in the window, anchoring of the bottom rows to
 * the bottom edge, and the full set of names in EditorLayout::rows().
 */
#include <gtest/gtest.h>

#include "ui/controls/ControlPainting.h"
#include "ui/editor/EditorLayout.h"

#include <map>
#include <set>

using controltest::ScopedLayoutSize;

namespace
{
std::map<juce::String, juce::Rectangle<int>> placedAt (int width, int height)
{
    // place runs inside this scope, so it sees the units for this window size; they are restored
    // when the function returns.
    ScopedLayoutSize units (width, height);
    std::map<juce::String, juce::Rectangle<int>> out;
    for (const auto& p : EditorLayout::place (height))
        out[p.memberName] = p.bounds;
    return out;
}

// Toggles from different panels that must all share one square size.
const char* const smallToggles[] {
    "noiseWidthBypassButton", "tremoloBypassButton", "noiseTremoloViewButton", "saturationAutoGainButton",
    "wavefoldAutoGainButton", "splitFilterButton", "highpassLfoModeButton", "splitLfoEditButton",
    "tremoloLfoFreeButton", "phaserLfoEditButton", "graskLfoViewButton", "graskLfoEditButton"
};

// One knob from each of several rows; all must share one width.
const char* const rowKnobs[] { "noiseKnob", "tremoloShapeKnob", "satDriveKnob", "splitResKnob", "combFreqKnob",
                               "reverbMixKnob", "phaserRateKnob" };
} // namespace

// Sizes scale with the window: toggles are 12, 24 and 48 px, and comb panels 128×64, 256×128 and
// 512×256. Knob widths of 57, 115 and 230 show that each size is truncated once from the window's
// pixels, rather than doubled from a smaller truncated size (2 × 57 would give 114).
TEST (EditorLayout, sharedSizesTruncateOnceToThePixelsOfTheWindow)
{
    struct Case
    {
        int width, height, toggle, knob, panelWidth, panelHeight;
    };
    for (const auto c : { Case { 640, 480, 12, 57, 128, 64 }, Case { 1280, 960, 24, 115, 256, 128 },
                          Case { 2560, 1920, 48, 230, 512, 256 } })
    {
        SCOPED_TRACE (c.width);
        auto placed = placedAt (c.width, c.height);
        for (const auto* name : smallToggles)
        {
            EXPECT_EQ (placed.at (name).getWidth(), c.toggle) << name;
            EXPECT_EQ (placed.at (name).getHeight(), c.toggle) << name;
        }
        for (const auto* name : rowKnobs)
            EXPECT_EQ (placed.at (name).getWidth(), c.knob) << name;
        EXPECT_EQ (placed.at ("combPanel").getWidth(), c.panelWidth);
        EXPECT_EQ (placed.at ("combPanel").getHeight(), c.panelHeight);
    }
}

// Pins exact bounds at the default window for a sample of members, array elements included under
// their indexed names.
TEST (EditorLayout, placesTheDefaultWindowAsItsTablesSay)
{
    auto placed = placedAt (1280, 960);
    struct Case
    {
        const char* member;
        juce::Rectangle<int> bounds;
    };
    // 1 % of the width is 12.8 px, 1 % of the height 9.6 px.
    for (const auto& c : { Case { "bgAnimation", { 0, 0, 1280, 960 } },
                           Case { "prevPatchButton", { 63, 16, 32, 36 } },
                           Case { "saveButton", { 447, 16, 77, 36 } },
                           Case { "resyncButton", { 466, 60, 36, 20 } },
                           Case { "routeButton", { 140, 67, 76, 24 } },
                           Case { "noiseKnob", { 44, 89, 115, 115 } },
                           Case { "vibratoDepthKnob", { 44, 89, 115, 115 } },
                           Case { "phaserRateKnob", { 198, 729, 115, 115 } },
                           Case { "wfFoldLabel", { 38, 263, 128, 24 } },
                           // Under the integer bounds of the view toggle, not at 8.2h + 17.8125w = 306.7.
                           Case { "saturationAutoGainButton", { 167, 305, 24, 24 } },
                           Case { "splitFilterButton", { 167, 433, 24, 24 } },
                           Case { "lowpassLfoEditButton", { 316, 561, 24, 24 } },
                           Case { "highpassPanel", { 358, 347, 256, 128 } },
                           Case { "outputScope", { 627, 0, 128, 1007 } },
                           Case { "graskKnob", { 761, 73, 192, 192 } },
                           Case { "algorithmButtons[7]", { 860, 385, 69, 24 } },
                           Case { "delayRightStepButtons[5]", { 1171, 693, 40, 28 } },
                           Case { "freezeButton", { 1136, 820, 64, 64 } },
                           Case { "vuMeter", { 1070, 293, 28, 120 } },
                           Case { "graskLfoEditButton", { 316, 928, 24, 24 } },
                           Case { "helpButton", { 1230, 902, 36, 36 } },
                           Case { "logoComponent", { 688, 858, 576, 98 } } })
        EXPECT_EQ (placed.at (c.member), c.bounds) << c.member;
}

// Checks alignment rather than exact bounds. Resync sits under save, and route is centred at 14 %
// of the width (179.2 px). The algorithm button grid sits under the grask knob, each delay slider
// under its mix knob with the step buttons sharing its right and bottom edges, and the noise label
// is centred on its knob.
TEST (EditorLayout, centresWhatThePartCentres)
{
    auto placed = placedAt (1280, 960);
    EXPECT_NEAR (placed.at ("resyncButton").getCentreX(), placed.at ("saveButton").getCentreX(), 1);
    // Each bound is truncated on its own, so a centre may sit up to two pixels off.
    EXPECT_NEAR (placed.at ("routeButton").getCentreX(), 14 * 12.8, 2);
    const auto grid = placed.at ("algorithmButtons[0]").getUnion (placed.at ("algorithmButtons[7]"));
    EXPECT_NEAR (grid.getCentreX(), placed.at ("graskKnob").getCentreX(), 1);
    for (const auto* side : { "Left", "Right" })
    {
        const juce::String s (side);
        const auto slider = placed.at ("delayTime" + s + "Slider");
        const auto steps = placed.at ("delay" + s + "StepButtons[0]").getUnion (placed.at ("delay" + s + "StepButtons[7]"));
        EXPECT_NEAR (slider.getCentreX(), placed.at ("delayMix" + s + "Knob").getCentreX(), 1) << side;
        EXPECT_LE (std::abs (steps.getRight() - slider.getRight()), 1) << side;
        EXPECT_LE (std::abs (steps.getBottom() - slider.getBottom()), 1) << side;
    }
    EXPECT_NEAR (placed.at ("noiseLabel").getCentreX(), placed.at ("noiseKnob").getCentreX(), 1);
    EXPECT_NEAR (placed.at ("noiseLabel").getCentreY(), placed.at ("noiseKnob").getCentreY(), 1);
}

TEST (EditorLayout, keepsEveryControlInsideTheWindowAndTheBottomRowsOnTheBottomEdge)
{
    // At both sizes every member must get non-empty bounds inside the window, except outputScope.
    for (const auto size : { juce::Point<int> { 640, 480 }, juce::Point<int> { 1280, 960 } })
    {
        SCOPED_TRACE (size.x);
        const juce::Rectangle<int> window (size.x, size.y);
        std::set<juce::String> seen;
        for (const auto& [member, bounds] : placedAt (size.x, size.y))
        {
            EXPECT_TRUE (seen.insert (member).second) << member;
            EXPECT_FALSE (bounds.isEmpty()) << member;
            if (member == "outputScope")
            {
                EXPECT_GT (bounds.getBottom(), size.y); // the strip runs out below the window by design
            }
            else
            {
                EXPECT_TRUE (window.contains (bounds)) << member << " " << bounds.toString();
            }
        }
    }

    // A window taller than 4:3 (before its deferred resize) keeps the bottom rows on its bottom edge.
    ScopedLayoutSize units (1280, 960);
    // With 1280×960 units, placing for a height of 1000 must still leave the help button 58 px
    // above the bottom (y = 942), as at 960 where it sits at 902.
    for (const auto& p : EditorLayout::place (1000))
    {
        if (p.memberName == "helpButton")
        {
            EXPECT_EQ (p.bounds.getY(), 1000 - 58);
        }
    }
}

// rows() is the unplaced table. It must hold 190 entries, name members of both views and single
// array elements, and have no row for tremoloLfoModeButton.
TEST (EditorLayout, namesEveryMemberOfBothViewsAndTheArrays)
{
    std::set<juce::String> members;
    for (const auto& row : EditorLayout::rows())
        members.insert (row.memberName);
    for (const auto* name : { "tremoloLfoFreeButton", "splitLfoModeButton", "wfSymmetryLabel", "combFeedbackKnob",
                              "phaserPanel", "delayLeftStepButtons[7]", "algorithmButtons[0]", "graskLfoRateLabel" })
        EXPECT_EQ (members.count (name), 1u) << name;
    EXPECT_EQ (members.count ("tremoloLfoModeButton"), 0u);
    EXPECT_EQ (EditorLayout::rows().size(), 190u);
}
