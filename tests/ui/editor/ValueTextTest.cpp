/*
 * Tests the value-text functions for frequency, linear gain shown in dB, and rates in Hz, both as
 * formatters and as parsers. The parsers return an empty optional for any NaN spelling; frequency
 * parsing also clamps to a given range. The KnobText tests check that every editor knob in
 * ControlInventory has the expected kind, text scale and suffix. They then type into knob value
 * labels, on the editor and on standalone QmSliders, to check clamping and rejection.
 */
#include "support/MessagePump.h"
#include "support/UserInput.h"
#include "ui/controls/QmSlider.h"
#include "ui/editor/ControlInventory.h"
#include "ui/editor/EditorFixture.h"
#include "ui/editor/KnobText.h"
#include "ui/editor/ValueText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
struct FormatCase { double value; const char* text; };

// Runs the formatter on each value and compares the exact text, printing the value on failure.
void expectTexts (juce::String (*format) (double), std::initializer_list<FormatCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ (format (c.value), c.text) << c.value;
}

// Below 1 kHz values round to whole hertz, 20.5 giving "21 Hz". From 1 kHz up they show one
// decimal in kHz.
TEST (ValueText, FormatFrequency)
{
    expectTexts (formatFrequency, {
        { 20.0, "20 Hz" }, { 999.4, "999 Hz" },
        { 999.6, "1000 Hz" },  // the kHz test looks at the unrounded value
        { 20.5, "21 Hz" }, { 1000.0, "1.0 kHz" }, { 12345.0, "12.3 kHz" }, { 20000.0, "20.0 kHz" },
    });
}

TEST (ValueText, FormatGainDb)
{
    // Input is linear gain, 2.0 giving 20·log10(2) ≈ 6.02 → "6.0 dB". 0.001, which is −60 dB,
    // already reads "-inf dB", while 0.0011 still reads "-59.2 dB".
    expectTexts (formatGainDb, {
        { 1.0, "0.0 dB" }, { 2.0, "6.0 dB" }, { 0.5, "-6.0 dB" },
        { 0.001, "-inf dB" }, { 0.0, "-inf dB" }, { 0.0011, "-59.2 dB" },
    });
}

TEST (ValueText, FormatRateAndCaption)
{
    // The cases show three decimals below 0.1, one decimal below 10, and truncated whole hertz
    // from 10 up. 9.99 is below 10 before rounding, so it reads "10.0 Hz", and 19.99 reads "19
    // Hz".
    expectTexts (formatRateHz, {
        { 0.01, "0.010 Hz" }, { 0.0999, "0.100 Hz" }, { 0.1, "0.1 Hz" }, { 0.5, "0.5 Hz" },
        { 9.99, "10.0 Hz" }, { 10.0, "10 Hz" }, { 19.99, "19 Hz" },
    });

    // The caption uses other thresholds than formatRateHz: 0.5 gets three decimals here but one
    // there.
    const struct { float hz; const char* text; } captions[] {
        { 0.5f, "0.500 Hz" }, { 1.0f, "1.0 Hz" }, { 10.9f, "10 Hz" }, { 0.0f, "0.000 Hz" },
    };
    for (const auto& c : captions)
        EXPECT_EQ (formatHzCaption (c.hz), c.text) << c.hz;
}

TEST (ValueText, ParseFrequency)
{
    // The k suffix and Hz unit are matched in any case, and commas and spaces between digits are
    // ignored. The result clamps to the range: "inf" and "1e999" reach the highest value, while
    // "-inf" and "5" reach the lowest. Every NaN spelling, with or without sign or unit, gives an
    // empty optional.
    const struct { const char* text; double lowest, highest; std::optional<double> hz; } cases[] {
        { "1.5k", 20, 20000, 1500 }, { "1.5 kHz", 20, 20000, 1500 }, { "1.5KHZ", 20, 20000, 1500 },
        { "440 Hz", 20, 20000, 440 }, { "440hz", 20, 20000, 440 }, { "1,000", 20, 20000, 1000 },
        { "20 000", 20, 20000, 20000 }, { "5", 20, 20000, 20 }, { "50k", 20, 20000, 20000 },
        { "abc", 20, 20000, 20 },  // no leading number reads as 0
        { "2k", 20, 1200, 1200 }, { "1.2k", 20, 1200, 1200 }, { "1.3k", 20, 1200, 1200 }, { "0.5k", 20, 1200, 500 },
        { "inf", 20, 1200, 1200 }, { "-inf", 20, 1200, 20 }, { "1e999", 20, 1200, 1200 },
        { "nan", 20, 1200, std::nullopt }, { " NaN kHz ", 20, 1200, std::nullopt }, { "-nank", 20, 1200, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ (parseFrequency (c.text, c.lowest, c.highest), c.hz) << "'" << c.text << "'";
}

TEST (ValueText, ParseGainDb)
{
    // Reads decibels and returns linear gain: −6 → 0.501 and +10 → 3.162. "-inf" gives 0, "inf"
    // gives infinity with no clamping, and NaN gives an empty optional.
    const struct { const char* text; std::optional<double> gain; } cases[] {
        { "0", 1.0 }, { "-6 dB", 0.501 }, { "6", 1.995 }, { "-inf dB", 0.0 }, { "+10", 3.162 },
        { "inf", INFINITY }, { "nan", std::nullopt }, { "NaN dB", std::nullopt },
    };
    for (const auto& c : cases)
    {
        const auto gain = parseGainDb (c.text);
        ASSERT_EQ (gain.has_value(), c.gain.has_value()) << c.text;
        if (! gain)
            continue;
        // Infinite expectations are compared exactly, since EXPECT_NEAR on two infinities computes
        // inf − inf, which is NaN, and fails.
        if (std::isfinite (*c.gain))
            EXPECT_NEAR (*gain, *c.gain, 5.0e-4) << c.text;
        else
            EXPECT_EQ (*gain, *c.gain) << c.text;
    }
}

// The editor's knobs carry the value texts of their kind.
TEST (KnobText, EveryKnobOfTheEditorShowsItsKind)
{
    EditorFixture fixture;
    auto& editor = *fixture.editor;
    // Any knob not listed here is expected to be a percent knob. Range ends are given only for the
    // frequency knobs, whose typed "inf" and "-inf" are checked against them.
    const struct { const char* knob; KnobText text; double lowestHz = 0, highestHz = 0; } named[] {
        { "hpCutKnob", KnobText::frequency, 20, 1200 }, { "splitCutKnob", KnobText::frequency, 20, 20000 },
        { "lpCutKnob", KnobText::frequency, 20, 20000 }, { "outputKnob", KnobText::gainDb },
        { "flangerRateKnob", KnobText::rateHz }, { "phaserRateKnob", KnobText::rateHz },
        { "hpResKnob", KnobText::plain }, { "lpResKnob", KnobText::plain }, { "splitResKnob", KnobText::plain },
    };
    int percentKnobs = 0;
    for (const auto& row : ControlInventory::knobs())
    {
        SCOPED_TRACE (row.knobName);
        const auto* expected = std::find_if (std::begin (named), std::end (named),
                                             [&row] (const auto& n) { return juce::String (n.knob) == row.knobName; });
        const auto kind = expected == std::end (named) ? KnobText::percent : expected->text;
        EXPECT_EQ (row.valueText, kind);
        percentKnobs += kind == KnobText::percent ? 1 : 0;
        auto& knob = row.knob (editor);
        if (kind == KnobText::frequency)
        {
            // Typed entry reaches the ends of the parameter's range and no further.
            knob.getValueLabel().setText ("inf", juce::sendNotificationSync);
            EXPECT_NEAR (knob.getValue(), expected->highestHz, 1.0e-3);
            knob.getValueLabel().setText ("-inf", juce::sendNotificationSync);
            EXPECT_NEAR (knob.getValue(), expected->lowestHz, 1.0e-3);
        }
        // Frequency knobs draw their text at 0.8 scale and every other kind at 1.0.
        EXPECT_FLOAT_EQ (knob.getTextScale(), kind == KnobText::frequency ? 0.8f : 1.0f);
        const auto shown = knob.getTextFromValue (knob.getValue());
        // Plain and percent get an empty suffix, which endsWith always accepts; the next check
        // covers them instead.
        const char* suffix = kind == KnobText::gainDb ? " dB" : kind == KnobText::plain || kind == KnobText::percent ? "" : "Hz";
        EXPECT_TRUE (shown.endsWith (suffix)) << shown;
        // Percent and plain texts may contain none of H, z, d or %, so a percent knob shows a bare
        // number with no % sign.
        EXPECT_EQ (shown.containsAnyOf ("Hzd%"), kind != KnobText::percent && kind != KnobText::plain) << shown;
    }
    // Twenty knobs fall back to percent; adding a knob to the inventory without listing it above
    // changes this count.
    EXPECT_EQ (percentKnobs, 20);

    // Typed into the real high-pass knob: it clamps at 1200, "nan" changes nothing.
    const struct { const char* typed; double hz; } typed[] { { "0.5k", 500 }, { "nan", 500 }, { "1.3k", 1200 }, { "-inf", 20 } };
    for (const auto& t : typed)
    {
        // The entries run in order on one knob: "nan" follows "0.5k", so keeping 500 shows the NaN
        // was refused.
        editor.hpCutKnob.getValueLabel().setText (t.typed, juce::sendNotificationSync);
        EXPECT_NEAR (editor.hpCutKnob.getValue(), t.hz, 1.0e-3) << t.typed;
    }

    // In the window, a click on a percent knob's value box shows it, a second opens it for
    // typing; "abc" typed key by key, then Return.
    userinput::DesktopWindow window (editor);
    // Starts away from 0 so that "abc", read as 0, is a visible change.
    editor.satDriveKnob.setValue (0.7);
    auto& label = editor.satDriveKnob.getValueLabel();
    userinput::click (editor, label);
    userinput::click (editor, label);
    ASSERT_NE (label.getCurrentTextEditor(), nullptr);
    ASSERT_TRUE (userinput::type (editor, "abc"));
    ASSERT_TRUE (userinput::press (editor, juce::KeyPress (juce::KeyPress::returnKey)));
    // The text box tells of Return through a message.
    pumpMessagesUntil ([&] { return label.getCurrentTextEditor() == nullptr; }, patientDeadlineMs);
    // "abc" has no leading number, so it reads as 0 and the label then shows "0".
    EXPECT_EQ (editor.satDriveKnob.getValue(), 0.0);
    EXPECT_EQ (label.getText(), "0");
}

// Typed entry through the knob, as the user does it.
TEST (KnobText, TypedEntryKeepsOrClampsWithinTheKnob)
{
    // Each case gives the range, the start value, the typed text, and the value and label text
    // expected. On the gain knob, whose range is 0 to 2 linear, "+10" (3.162) and "inf" both clamp
    // to 2 and show "6.0 dB", while "nan" keeps 1.
    const struct { KnobText text; double lo, hi, start; const char* typed; double value; const char* shown; } cases[] {
        { KnobText::frequency, 20, 1200, 500, "1.3k", 1200, "1.2 kHz" },
        { KnobText::frequency, 20, 1200, 500, "nan", 500, "500 Hz" },
        { KnobText::frequency, 20, 1200, 500, "inf", 1200, "1.2 kHz" },
        { KnobText::frequency, 20, 20000, 500, "1.5 kHz", 1500, "1.5 kHz" },
        { KnobText::gainDb, 0, 2, 1, "-6 dB", 0.501187, "-6.0 dB" },
        { KnobText::gainDb, 0, 2, 1, "+10", 2, "6.0 dB" },
        { KnobText::gainDb, 0, 2, 1, "inf", 2, "6.0 dB" },
        { KnobText::gainDb, 0, 2, 1, "nan", 1, "0.0 dB" },
        { KnobText::gainDb, 0, 2, 1, "-inf dB", 0, "-inf dB" },
        { KnobText::rateHz, 0.01, 20, 1, "2.5", 2.5, "2.5 Hz" },
        { KnobText::rateHz, 0.01, 20, 1, "2.5 Hz", 1, "1.0 Hz" },  // the knob's plain entry refuses units
        { KnobText::percent, 0, 1, 0.5, "25", 0.25, "25" },
        { KnobText::percent, 0, 1, 0.5, "abc", 0, "0" },  // no leading number reads as 0
    };
    for (const auto& c : cases)
    {
        // A fresh knob per case, so no value typed in an earlier case carries over.
        QmSlider knob;
        knob.setRange (c.lo, c.hi);
        knob.setValue (c.start, juce::dontSendNotification);
        installKnobText (knob, c.text);
        // sendNotificationSync delivers the label change to the knob before the checks below run.
        knob.getValueLabel().setText (c.typed, juce::sendNotificationSync);
        EXPECT_NEAR (knob.getValue(), c.value, 1.0e-6) << "'" << c.typed << "'";
        EXPECT_EQ (knob.getValueLabel().getText(), c.shown) << "'" << c.typed << "'";
    }
}

} // namespace
