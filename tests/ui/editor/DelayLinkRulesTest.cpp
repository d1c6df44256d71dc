/*
 * Unit checks for the pure rules behind the delay and LFO controls. The rules round a free delay
 * time to one of eight steps, snap an LFO rate to its step grid, decode the link mode from a
 * normalised value, and pick which partner control follows a change. Every test is table driven,
 * and failure messages print the case's input.
 */
#include "ui/editor/DelayLinkRules.h"
#include "ui/editor/StepRounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// Used to check that a NaN input gives step 0 and a snapped rate of 0.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

TEST (StepRounding, LitStepIsTheWrittenStep)
{
    // Halves round to the even step (2.5 gives 2, 3.5 gives 4, 6.5 gives 6), and values outside 0
    // to 7 clamp to the nearest end. delayStepValue divides a step by 7, so step 2 gives 2/7.
    const struct { float time; int step; } cases[] {
        { 2.5f, 2 }, { 3.5f, 4 }, { 3.49f, 3 }, { 2.51f, 3 }, { 0.0f, 0 }, { 7.0f, 7 },
        { -1.0f, 0 }, { 9.0f, 7 }, { 6.5f, 6 }, { nan, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (nearestDelayStep (c.time), c.step) << c.time;
    EXPECT_FLOAT_EQ (delayStepValue (2), 2.0f / 7.0f);
    EXPECT_FLOAT_EQ (delayStepValue (7), 1.0f);
}

TEST (StepRounding, LfoRateSnap)
{
    // The normalised rate is scaled by lastStep, rounded half to even, clamped and divided back.
    // For example, 0.55 × 10 = 5.5 rounds to 6, giving 0.6, while 0.54 × 10 = 5.4 gives 0.5; 1.5
    // clamps to 1.
    const struct { float normalised; int lastStep; float snapped; } cases[] {
        { 0.53f, 16, 0.5f },           // index 8.48
        { 8.5f / 16, 16, 0.5f },       // halfway: the even step 8
        { 9.5f / 16, 16, 10.0f / 16 },  // halfway: the even step 10
        { 1.0f, 16, 1.0f }, { 0.0f, 16, 0.0f }, { 1.5f, 16, 1.0f }, { nan, 16, 0.0f },
        { 0.55f, 10, 0.6f },           // the tremolo's eleven steps
        { 0.54f, 10, 0.5f },
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (snapRateToStep (c.normalised, c.lastStep), c.snapped) << c.normalised << " of " << c.lastStep;
}

TEST (DelayLinkRules, LinkModeAndButton)
{
    // The value is scaled by 3 and rounded half to even: 1/6 gives 0.5, which rounds to mode 0,
    // and 0.5 gives 1.5, which rounds to 2. The value 5 clamps to 3, and a missing parameter means
    // mode 0. The next value is (mode + 1) / 3, wrapping from mode 3 back to 0.
    const struct { std::optional<float> value; int mode; const char* caption; bool lit; float next; } cases[] {
        { 0.0f, 0, "LNK", false, 1.0f / 3 },
        { 1.0f / 3, 1, "LNK1", true, 2.0f / 3 },
        { 2.0f / 3, 2, "LNK2", true, 1.0f },
        { 1.0f, 3, "LNK3", true, 0.0f },
        { 0.5f, 2, "LNK2", true, 1.0f },   // 1.5 goes to the even mode
        { 1.0f / 6, 0, "LNK", false, 1.0f / 3 },
        { std::nullopt, 0, "LNK", false, 1.0f / 3 },  // no parameter found
        { 5.0f, 3, "LNK3", true, 0.0f },
    };
    for (const auto& c : cases)
    {
        const int mode = linkIndex (c.value);
        EXPECT_EQ (mode, c.mode) << c.value.value_or (-1);
        EXPECT_EQ (linkCaption (mode), c.caption);
        EXPECT_EQ (isLinkLit (mode), c.lit);
        EXPECT_FLOAT_EQ (nextLinkValue (mode), c.next);
    }
}

TEST (DelayLinkRules, WhichPartnerFollows)
{
    struct Case { const char* control; int mode; bool shift, right; const char* partner; };
    // A null partner means no control follows. The last row checks that a non-delay control gets
    // none even with both modifiers.
    const Case cases[] {
        // times follow in LNK1 and LNK3
        { "delayTimeLeftSlider", 0, false, false, nullptr },
        { "delayTimeLeftSlider", 1, false, false, "delayTimeRightSlider" },
        { "delayTimeLeftSlider", 2, false, false, nullptr },
        { "delayTimeLeftSlider", 3, false, false, "delayTimeRightSlider" },
        { "delayTimeRightSlider", 3, false, false, "delayTimeLeftSlider" },
        { "delayTimeRightSlider", 2, false, false, nullptr },
        { "delayLeftStepButtons", 1, false, false, "delayRightStepButtons" },
        { "delayRightStepButtons", 3, false, false, "delayLeftStepButtons" },
        { "delayLeftStepButtons", 2, false, false, nullptr },
        // mixes follow in LNK1 and LNK2
        { "delayMixLeftKnob", 0, false, false, nullptr },
        { "delayMixLeftKnob", 1, false, false, "delayMixRightKnob" },
        { "delayMixLeftKnob", 2, false, false, "delayMixRightKnob" },
        { "delayMixLeftKnob", 3, false, false, nullptr },
        { "delayMixRightKnob", 2, false, false, "delayMixLeftKnob" },
        // shift or the right button links whatever the mode
        { "delayTimeLeftSlider", 0, true, false, "delayTimeRightSlider" },
        { "delayTimeLeftSlider", 2, false, true, "delayTimeRightSlider" },
        { "delayLeftStepButtons", 0, false, true, "delayRightStepButtons" },
        { "delayMixRightKnob", 0, true, false, "delayMixLeftKnob" },
        { "delayMixLeftKnob", 3, false, true, "delayMixRightKnob" },
        // not a delay control
        { "mixKnob", 1, true, true, nullptr },
    };
    for (const auto& c : cases)
    {
        const char* partner = followingPartner (c.control, c.mode, c.shift, c.right);
        // Nulls become "none" and both sides become juce::String, so the comparison is of text
        // rather than of pointer addresses.
        EXPECT_EQ (juce::String (partner == nullptr ? "none" : partner), juce::String (c.partner == nullptr ? "none" : c.partner))
            << c.control << ", LNK" << c.mode << (c.shift ? ", shift" : "") << (c.right ? ", right button" : "");
    }

    const bool copies[] { false, true, true, false };
    for (int mode = 0; mode < numLinkModes; ++mode)
        EXPECT_EQ (rightPressCopiesMix (mode), copies[mode]) << mode;
}
} // namespace
