/*
 * Checks the pure rules behind the LFO buttons with no editor built. It covers how a stored mode
 * value steps to the next of four, how the phase and shape edit flags cycle and which caption each
 * state gives, and how the grask bars choose their parameters and captions from the on flag and
 * the edit mode. Each test drives a table of cases through the rule functions.
 */
#include "engine/processor/ParameterIds.h"
#include "ui/editor/LfoButtonRules.h"
#include "ui/editor/LfoDisplayRules.h"

#include <gtest/gtest.h>

namespace
{
TEST (LfoButtonRules, ModeButtonStepsThroughFourModes)
{
    // Mode k is stored as k/3. A value between modes counts as the nearer mode: 0.15 lies 0.15
    // from mode 0 and 0.18 from mode 1, so it is mode 0 and steps to 1/3. 0.2 lies 0.13 from mode
    // 1, so it steps to 2/3.
    const struct { float stored, next; } cases[] {
        { 0.0f, 1.0f / 3 }, { 1.0f / 3, 2.0f / 3 }, { 2.0f / 3, 1.0f }, { 1.0f, 0.0f },  // mode 3 returns to 0
        { 0.15f, 1.0f / 3 }, { 0.2f, 2.0f / 3 },  // a value between modes counts as the nearer
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (nextLfoModeValue (c.stored), c.next) << c.stored;
}

TEST (LfoButtonRules, EditButtonCyclesOffPhaseShape)
{
    // The first step lands on phase alone, which the cycle reaches only from off, so a
    // default-built EditModes has neither flag set.
    EditModes modes;
    const struct { bool phase, shape; const char* caption; } steps[] {
        { true, false, "p" }, { false, true, "s" }, { false, false, "" }, { true, false, "p" },
    };
    for (const auto& s : steps)
    {
        modes = nextEditModes (modes);
        EXPECT_EQ (modes.phase, s.phase);
        EXPECT_EQ (modes.shape, s.shape);
        EXPECT_EQ (lfoEditButton (modes.phase, modes.shape).text, s.caption);
    }
    EXPECT_FALSE (nextEditModes ({ true, true }).phase);  // both set: phase ends first
}

TEST (LfoButtonRules, GraskEditCycleAndBarBindings)
{
    // The grask edit mode is stored in halves, with mode m at m * 0.5. A stored 1.0 is mode 2
    // (shape), which steps back to 0 (off).
    const struct { float stored; int next; const char* caption; } cycle[] {
        { 0.0f, 1, "p" }, { 0.5f, 2, "s" }, { 1.0f, 0, "" },
    };
    for (const auto& c : cycle)
    {
        const int mode = nextGraskEditMode (c.stored);
        EXPECT_EQ (mode, c.next) << c.stored;
        EXPECT_FLOAT_EQ (graskEditModeValue (mode), mode * 0.5f);
        // Mode 1 lights phase and mode 2 lights shape, so the grask button shares its captions
        // with the other edit buttons.
        EXPECT_EQ (lfoEditButton (mode == 1, mode == 2).text, c.caption);
    }

    // With the grask LFO on, the speed bar follows the edit mode (rate, phase, shape) and the gate
    // bar shows depth. Mode 5 is out of range and falls back to rate. With the LFO off, both bars
    // return to wow speed and gate, whatever the mode.
    const struct { bool on; int mode; const char *speed, *speedCaption, *gate, *gateCaption; } bindings[] {
        { true, 0, ParameterIds::graskLfoRate, "grask rate", ParameterIds::graskLfoDepth, "GRASK DEPTH" },
        { true, 1, ParameterIds::graskLfoPhase, "PHASE", ParameterIds::graskLfoDepth, "GRASK DEPTH" },
        { true, 2, ParameterIds::graskLfoShape, "SHAPE", ParameterIds::graskLfoDepth, "GRASK DEPTH" },
        { true, 5, ParameterIds::graskLfoRate, "grask rate", ParameterIds::graskLfoDepth, "GRASK DEPTH" },
        { false, 1, ParameterIds::wowSpeed, "wow + chorus speed", ParameterIds::gate, "GATE" },
        { false, 2, ParameterIds::wowSpeed, "wow + chorus speed", ParameterIds::gate, "GATE" },
    };
    for (const auto& b : bindings)
    {
        const auto binding = graskBarBinding (b.on, b.mode);
        // Each failure is tagged with the row's on flag and mode, since the rows have no names.
        const auto trace = juce::String (b.on ? "on" : "off") + ", mode " + juce::String (b.mode);
        EXPECT_STREQ (binding.speedParameter, b.speed) << trace;
        EXPECT_STREQ (binding.speedCaption, b.speedCaption) << trace;
        EXPECT_STREQ (binding.gateParameter, b.gate) << trace;
        EXPECT_STREQ (binding.gateCaption, b.gateCaption) << trace;
    }
}
} // namespace
