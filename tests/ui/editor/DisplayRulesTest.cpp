/*
 * Checks the editor's pure display helpers without building any component. The helpers covered are
 * the transfer curves drawn on the shaper and wow panels, the rules for which LFO targets move and
 * how far, the saturation and wavefold panel views, and the per-tick clocks that advance icon
 * angles and phases. Each test feeds literal inputs and compares them with hand-worked outputs,
 * mostly through tables of cases, so a failure message names the input that broke. Every curve is
 * filled into a fixed 256-point array, so all curve checks run at the same resolution.
 */
#include "ui/controls/Palette.h"
#include "ui/editor/DisplayClocks.h"
#include "ui/editor/LfoDisplayRules.h"
#include "ui/editor/ShaperPanelRules.h"
#include "ui/editor/TransferCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Every curve helper gets this count next to the buffer pointer, so the array size and the count
// must stay equal or the helper writes past the end.
constexpr int points = 256;
using Curve = std::array<float, points>;

// Both drive extremes must rise monotonically. The soft curve is pinned at both ends, while the
// hard curve is checked for already sitting near zero a quarter of the way in, which the soft
// curve must not do.
TEST (TransferCurves, Saturation)
{
    Curve soft, hard;
    computeSaturationCurve (0.0f, soft.data(), points);
    computeSaturationCurve (1.0f, hard.data(), points);
    EXPECT_NEAR (soft.front(), 0.1192f, 1.0e-4f);
    EXPECT_NEAR (soft.back(), 0.8808f, 1.0e-4f);
    EXPECT_TRUE (std::is_sorted (soft.begin(), soft.end()));
    EXPECT_TRUE (std::is_sorted (hard.begin(), hard.end()));
    // Full drive is nearly a square: a quarter of the way in it already sits at the bottom.
    EXPECT_LT (hard[points / 4], 0.001f);
    EXPECT_GT (soft[points / 4], 0.2f);
}

// At zero fold the curve is one plain sine period starting at 0.5 and spanning 0 to 1. At full
// fold it must stay inside 0..1 yet cross the midline more than twenty times.
TEST (TransferCurves, Wavefold)
{
    Curve sine, folded;
    computeWavefoldCurve (0.0f, 0.0f, sine.data(), points);
    EXPECT_FLOAT_EQ (sine.front(), 0.5f);
    EXPECT_NEAR (*std::max_element (sine.begin(), sine.end()), 1.0f, 1.0e-3f);
    EXPECT_NEAR (*std::min_element (sine.begin(), sine.end()), 0.0f, 1.0e-3f);

    computeWavefoldCurve (1.0f, 0.3f, folded.data(), points);
    EXPECT_TRUE (std::all_of (folded.begin(), folded.end(), [] (float v) { return v >= 0.0f && v <= 1.0f; }));
    // Counts the neighbouring pairs that sit on opposite sides of 0.5; each such pair is one
    // midline crossing.
    int crossings = 0;
    for (size_t i = 1; i < folded.size(); ++i)
        crossings += (folded[i - 1] < 0.5f) != (folded[i] < 0.5f) ? 1 : 0;
    EXPECT_GT (crossings, 20);  // amplitude 24 folds the one period back many times
}

// With no swing, curve 0 must lie flat at 0.5 and curve 3 flat at 0.26. Curve 4 at full swing must
// stay inside 0..1 and reach the top.
TEST (TransferCurves, WowCurvesAndTheirFade)
{
    Curve flat, low;
    computeWowCurve (0, 0.0f, 0.3f, flat.data(), points);
    computeWowCurve (3, 0.0f, 0.3f, low.data(), points);
    EXPECT_TRUE (std::all_of (flat.begin(), flat.end(), [] (float v) { return v == 0.5f; }));
    EXPECT_TRUE (std::all_of (low.begin(), low.end(), [] (float v) { return std::abs (v - 0.26f) < 1.0e-6f; }));

    Curve full;
    computeWowCurve (4, 1.0f, 0.0f, full.data(), points);
    EXPECT_TRUE (std::all_of (full.begin(), full.end(), [] (float v) { return v >= 0.0f && v <= 1.0f; }));
    EXPECT_FLOAT_EQ (*std::max_element (full.begin(), full.end()), 1.0f);  // 0.48 up plus the swing, clamped

    // Read across each row: chorus 0.5 shows curves 0 to 2 fully, chorus 1 shows all five, and
    // chorus 0.125 shows half of curve 1. Rising chorus therefore fades in further curves, while
    // curve 0 is opaque in every row.
    const struct { float chorus; std::array<float, numWowCurves> alphas; } cases[] {
        { 0.0f, { 1, 0, 0, 0, 0 } },
        { 0.5f, { 1, 1, 1, 0, 0 } },
        { 1.0f, { 1, 1, 1, 1, 1 } },
        { 0.125f, { 1, 0.5f, 0, 0, 0 } },
    };
    for (const auto& c : cases)
        for (int i = 0; i < numWowCurves; ++i)
            EXPECT_NEAR (wowCurveColour (i, c.chorus).getFloatAlpha(), c.alphas[(size_t) i], 0.01f) << "chorus " << c.chorus << ", curve " << i;
    // At full chorus the two middle curves must equal the palette's bright and dark accents
    // exactly, alpha included.
    EXPECT_EQ (wowCurveColour (2, 1.0f), accentBright);
    EXPECT_EQ (wowCurveColour (3, 1.0f), accentDark);
}

// Only the two ends of the colour ramp are pinned; values in between are not checked.
TEST (TransferCurves, ColourGoesFromDarkToBright)
{
    EXPECT_EQ (transferCurveColour (0.0f), accentDark);
    EXPECT_EQ (transferCurveColour (1.0f), accentBright);
}

TEST (LfoDisplayRules, ActiveThresholdAndTargets)
{
    // The activity threshold lies between depth 0.001 (inactive) and 0.0011 (active). Mode 0 moves
    // only the first target, mode 1 only the second, mode 2 both, and mode 3 neither; mode 3 is
    // inactive even at full depth.
    const struct { float depth; int mode; bool active, first, second; } cases[] {
        { 0.001f, 0, false, true, false },
        { 0.0011f, 0, true, true, false },
        { 0.5f, 1, true, false, true },
        { 0.5f, 2, true, true, true },
        { 1.0f, 3, false, false, false },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (isLfoActive (c.depth, c.mode), c.active) << c.depth << ", mode " << c.mode;
        EXPECT_EQ (modulatesFirstTarget (c.mode), c.first) << c.mode;
        EXPECT_EQ (modulatesSecondTarget (c.mode), c.second) << c.mode;
    }
}

TEST (LfoDisplayRules, ModulateFrequencySwingsTwoOctavesAtFullDepth)
{
    // The LFO value w is centred at 0.5. At full depth, w = 1 gives +24 semitones (1000 → 4000 Hz)
    // and w = 0 gives −24 (→ 250 Hz). Either w = 0.75 or half depth gives +12 (→ 2000 Hz). The
    // result is then clamped, so 4000 becomes 1200 under a 1200 Hz ceiling, and 30 × 0.25 = 7.5
    // rises to the 20 Hz floor.
    const struct { float hz, w, depth, lowest, highest, result; } cases[] {
        { 1000, 1.0f, 1.0f, 20, 20000, 4000 },   // +24 semitones
        { 1000, 0.0f, 1.0f, 20, 20000, 250 },    // -24 semitones
        { 1000, 0.5f, 1.0f, 20, 20000, 1000 },
        { 1000, 1.0f, 0.5f, 20, 20000, 2000 },
        { 1000, 0.75f, 1.0f, 20, 20000, 2000 },
        { 1000, 1.0f, 1.0f, 20, 1200, 1200 },    // the high-pass ring's bound
        { 30, 0.0f, 1.0f, 20, 20000, 20 },
    };
    for (const auto& c : cases)
    {
        // modulateFrequency writes its result through the first argument, so a copy of the case
        // value is passed in.
        float hz = c.hz;
        modulateFrequency (hz, c.w, c.depth, c.lowest, c.highest);
        // The tolerance scales with the expected frequency, so 250 Hz and 4000 Hz are held to the
        // same relative precision.
        EXPECT_NEAR (hz, c.result, c.result * 1.0e-5f) << c.hz << " Hz, w " << c.w << ", depth " << c.depth;
    }
}

TEST (LfoDisplayRules, UnitResonanceAndPanelSwings)
{
    // At depth 0.4, a full-swing LFO lifts 0.5 to 0.7. At full depth, 0.9 is held at 1.0.
    // Resonance 0.7 rises by 1 to 1.7 inside its 0.1..2.0 range, while 0.3 swung downward stops at
    // the 0.1 floor.
    EXPECT_FLOAT_EQ (unitModulation (0.5f, 1.0f, 0.4f), 0.7f);
    EXPECT_FLOAT_EQ (unitModulation (0.9f, 1.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ (resonanceModulation (0.7f, 1.0f, 1.0f, 0.1f, 2.0f), 1.7f);
    EXPECT_FLOAT_EQ (resonanceModulation (0.3f, 0.0f, 1.0f, 0.1f, 2.0f), 0.1f);

    // Mode 1 moves only the rate: 19.9 + 1 is held at the 20 Hz ceiling while depth stays 0.5.
    // Mode 2 with w = 0 at half depth lowers both, depth 0.5 → 0.25 and rate 2 → 1.5. Mode 3
    // leaves the rate at 2.
    const auto flanger = modulateSweptEffect ({ 0.5f, 19.9f }, 1.0f, 1.0f, 1, 0.01f, 20.0f);
    EXPECT_FLOAT_EQ (flanger.rateHz, 20.0f);  // 19.9 + 1, clamped
    EXPECT_FLOAT_EQ (flanger.depth, 0.5f);
    const auto both = modulateSweptEffect ({ 0.5f, 2.0f }, 0.0f, 0.5f, 2, 0.01f, 20.0f);
    EXPECT_FLOAT_EQ (both.depth, 0.25f);
    EXPECT_FLOAT_EQ (both.rateHz, 1.5f);
    EXPECT_FLOAT_EQ (modulateSweptEffect ({ 0.5f, 2.0f }, 0.0f, 0.5f, 3, 0.01f, 20.0f).rateHz, 2.0f);

    // Mode 0 moves only the first target, 0.2 → 0.3 at depth 0.2 with w = 1. At depth 0.001, below
    // the activity threshold, even mode 2 leaves the second target untouched.
    const auto noise = modulateTargets ({ 0.2f, 0.6f }, 1.0f, 0.2f, 0);
    EXPECT_FLOAT_EQ (noise.first, 0.3f);
    EXPECT_FLOAT_EQ (noise.second, 0.6f);
    EXPECT_FLOAT_EQ (modulateTargets ({ 0.2f, 0.6f }, 1.0f, 0.001f, 2).second, 0.6f);
}

TEST (LfoDisplayRules, CaptionsAndButtons)
{
    // Modes 0 to 2 get their caption and the letters a, b and c. Modes 3 and 7 get no caption and
    // an unlit X, while -1 gets no caption but a lit a.
    const struct { int mode; const char* caption; const char* letter; bool lit; } cases[] {
        { 0, "wow", "a", true }, { 1, "chorus", "b", true }, { 2, "wow+chorus", "c", true },
        { 3, "", "X", false }, { 7, "", "X", false }, { -1, "", "a", true },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (lfoModeCaption (c.mode, "wow", "chorus"), c.caption) << c.mode;
        const auto button = lfoTargetButton (c.mode);
        EXPECT_EQ (button.text, c.letter) << c.mode;
        EXPECT_EQ (button.lit, c.lit) << c.mode;
    }

    // When phase and shape are both being edited, the button shows p. With neither, it is empty
    // and unlit.
    const struct { bool phase, shape; const char* text; bool lit; } edits[] {
        { false, false, "", false }, { true, false, "p", true }, { false, true, "s", true }, { true, true, "p", true },
    };
    for (const auto& e : edits)
    {
        const auto button = lfoEditButton (e.phase, e.shape);
        EXPECT_EQ (button.text, e.text);
        EXPECT_EQ (button.lit, e.lit);
    }
}

// The first argument comes back as drive, the second as tone. At depth 0.001 nothing swings, but
// tone 1.5 is still clamped to 1. In tone mode, tone 0.5 rises to 0.7. In drive mode with w = 0,
// drive 0.9 is shown at 0.7, and its range runs from 0.7 to 1.1 clamped to 1.0.
TEST (ShaperPanelRules, SaturationSwingsTheTargetsOfItsMode)
{
    const auto off = saturationView (0.4f, 1.5f, 0.001f, 2, 1.0f);
    EXPECT_FLOAT_EQ (off.tone, 1.0f);  // clamped, never swung at the threshold
    EXPECT_FLOAT_EQ (off.drive, 0.4f);
    EXPECT_FALSE (off.showsRange);

    const auto tone = saturationView (0.4f, 0.5f, 0.4f, 1, 1.0f);
    EXPECT_FLOAT_EQ (tone.tone, 0.7f);
    EXPECT_FLOAT_EQ (tone.drive, 0.4f);
    EXPECT_FALSE (tone.showsRange);

    const auto drive = saturationView (0.9f, 0.5f, 0.4f, 0, 0.0f);
    EXPECT_TRUE (drive.showsRange);
    EXPECT_FLOAT_EQ (drive.lowestDrive, 0.7f);
    EXPECT_FLOAT_EQ (drive.highestDrive, 1.0f);
    EXPECT_FLOAT_EQ (drive.drive, 0.7f);
    EXPECT_FLOAT_EQ (drive.tone, 0.5f);
}

TEST (ShaperPanelRules, WavefoldShowsTheLongCaptionWhileItsLfoRuns)
{
    // While the LFO is active, modes 0 and 1 both switch the panel to mode 2 with the combined
    // caption. With an inactive depth, the panel keeps the LFO mode and its short caption. Mode 3
    // gives panel mode 3 and no caption.
    const struct { float depth; int mode; bool range; int panelMode; const char* caption; } cases[] {
        { 0.4f, 0, true, 2, "fold+symmetry" },
        { 0.4f, 1, true, 2, "fold+symmetry" },
        { 0.001f, 1, false, 1, "sym" },
        { 0.4f, 3, false, 3, "" },
        { 0.0f, 0, false, 0, "fold" },
    };
    for (const auto& c : cases)
    {
        const auto view = wavefoldView (0.5f, 0.5f, c.depth, c.mode, 1.0f);
        EXPECT_EQ (view.showsRange, c.range) << c.depth << ", mode " << c.mode;
        EXPECT_EQ (view.panelMode, c.panelMode) << c.depth << ", mode " << c.mode;
        EXPECT_EQ (view.caption, c.caption) << c.depth << ", mode " << c.mode;
    }

    // Fold mode swings fold 0.5 by 0.2 either way, giving the range 0.3..0.7 shown at 0.7 for w =
    // 1, and holds symmetry. Symmetry mode swings 0.9 up to 1.1, clamped to 1.0 with the range
    // 0.7..1.0, and holds fold.
    const auto fold = wavefoldView (0.5f, 0.5f, 0.4f, 0, 1.0f);
    EXPECT_FLOAT_EQ (fold.fold, 0.7f);
    EXPECT_FLOAT_EQ (fold.symmetry, 0.5f);
    EXPECT_FLOAT_EQ (fold.lowFold, 0.3f);
    EXPECT_FLOAT_EQ (fold.highFold, 0.7f);
    EXPECT_FLOAT_EQ (fold.lowSymmetry, 0.5f);

    const auto sym = wavefoldView (0.5f, 0.9f, 0.4f, 1, 1.0f);
    EXPECT_FLOAT_EQ (sym.fold, 0.5f);
    EXPECT_FLOAT_EQ (sym.symmetry, 1.0f);
    EXPECT_FLOAT_EQ (sym.lowSymmetry, 0.7f);
    EXPECT_FLOAT_EQ (sym.highSymmetry, 1.0f);
    EXPECT_FLOAT_EQ (sym.highFold, 0.5f);
}

TEST (DisplayClocks, FreezeIconTurnsOncePerFourBeats)
{
    // 120 beats per minute: four beats take two seconds, 120 ticks.
    EXPECT_NEAR (freezeIconStep (120.0f) * 120.0f, juce::MathConstants<float>::twoPi, 1.0e-5f);
    EXPECT_EQ (freezeIconStep (0.0f), 0.0f);

    // 1200 ticks at 60 per second is 20 seconds, or ten turns. A wrap shows up as the new angle
    // being smaller than the old one, and the slack of one allows for float drift in the step.
    float angle = 0.0f;
    int wraps = 0;
    for (int tick = 0; tick < 1200; ++tick)
    {
        const float next = advanceAngle (angle, freezeIconStep (120.0f));
        wraps += next < angle ? 1 : 0;
        angle = next;
    }
    EXPECT_NEAR (wraps, 10, 1);  // 20 seconds
}

TEST (DisplayClocks, PhasesWrap)
{
    // Each advance wraps into 0..1. The pulse takes 0.99 past 1 to 0.00667. The wow phase moves
    // 0.08 per unit rate, and in grask-synced mode a rate of 16 moves as far as a free rate of 1;
    // 0.95 + 0.08 wraps to 0.03. The speed marker moves 0.02 per unit, so 0.99 wraps to 0.01.
    EXPECT_NEAR (advancePanelPulse (0.99f), 0.00667f, 1.0e-5f);
    EXPECT_NEAR (advanceWowCurvePhase (0.0f, 1.0f, false), 0.08f, 1.0e-6f);
    EXPECT_NEAR (advanceWowCurvePhase (0.0f, 16.0f, true), 0.08f, 1.0e-6f);  // a grask step is a sixteenth
    EXPECT_NEAR (advanceWowCurvePhase (0.95f, 1.0f, false), 0.03f, 1.0e-6f);
    EXPECT_NEAR (advanceSpeedMarkerPhase (0.0f, 1.0f), 0.02f, 1.0e-6f);
    EXPECT_NEAR (advanceSpeedMarkerPhase (0.99f, 1.0f), 0.01f, 1.0e-6f);
}
} // namespace
