/*
 * Checks the RowViews functions that turn editor inputs into per-control states, and
 * RowViews::apply, which writes those states into components. Each state names a control and may
 * set its visibility, alpha, text or toggle. fold merges a tick's states per control, with later
 * states overriding earlier ones field by field, so the tests compare only the net result. An
 * empty expected field means the tick must leave that field unset, not merely give it some value.
 * apply looks each control up through a caller-given function, and a null answer skips that state.
 */
#include <gtest/gtest.h>

#include "ui/editor/RowViews.h"

#include <map>

using RowViews::ViewInputs;

namespace
{
// The net effect of a tick on one control; each field stays empty unless some state set it, which
// lets the tests tell "left alone" from "set to a value".
struct Look
{
    std::optional<bool> visible;
    std::optional<float> alpha;
    std::optional<juce::String> text;
    std::optional<bool> toggle;
};

// What a tick leaves on each control: later states override earlier ones field by field.
std::map<juce::String, Look> fold (const RowViews::States& states)
{
    std::map<juce::String, Look> out;
    for (const auto& s : states)
    {
        // operator[] inserts an empty Look on a control's first mention, so a control named only
        // by states with no fields set still appears in the map with nothing set.
        auto& look = out[s.memberName];
        // Only fields a state sets override; for example {a, visible=false} then {a, alpha=0.5}
        // fold to visible false and alpha 0.5, the visibility kept from the first state.
        if (s.visible) look.visible = s.visible;
        if (s.alpha) look.alpha = s.alpha;
        if (s.text) look.text = s.text;
        if (s.toggle) look.toggle = s.toggle;
    }
    return out;
}

// The two alpha levels the expectations below are written in.
constexpr float dim = RowViews::dimmedAlpha, full = RowViews::fullAlpha;

// Starts from default ViewInputs and lets a lambda change a few fields, so each case lists only
// what differs from the defaults.
ViewInputs with (std::function<void (ViewInputs&)> change)
{
    ViewInputs in;
    change (in);
    return in;
}
} // namespace

// Each case gives inputs and the fields some controls must end with; a hidden control such as
// splitCutKnob in the first case expects no alpha at all, so a dimmed or full alpha written to a
// hidden control fails.
TEST (RowViews, showOneViewPerRowAndDimWhatItsBypassSwitchesOff)
{
    struct Expect
    {
        const char* member;
        std::optional<bool> visible;
        std::optional<float> alpha;
    };
    struct Case
    {
        const char* what;
        ViewInputs in;
        std::vector<Expect> expect;
    };
    // The first case uses default inputs; the others switch second views and bypass flags,
    // sometimes clearing a bypass flag explicitly so its case starts from a known value.
    const std::vector<Case> cases {
        { "nothing switched", {},
          { { "hpCutKnob", true, full }, { "splitCutKnob", false, {} }, { "splitFilterButton", true, dim },
            { "highpassLfoModeButton", true, full }, { "lpCutKnob", true, full }, { "combPanel", false, {} },
            { "satDriveKnob", true, full }, { "wfFoldKnob", false, {} }, { "reverbLfoModeButton", true, full },
            { "flangerPanel", false, {} }, { "wowPanel", true, full }, { "phaserBypassButton", false, {} },
            { "graskKnob", {}, full }, { "gateSlider", {}, dim }, { "speedSlider", {}, full } } },
        { "split on, split running", with ([] (ViewInputs& i) { i.splitView = true; }),
          { { "highpassLfoModeButton", false, dim }, { "highpassLfoEditButton", false, dim },
            { "splitLfoModeButton", true, full }, { "splitFilterButton", true, full }, { "splitCutKnob", true, full },
            { "hpCutKnob", false, {} }, { "highpassPanel", {}, full }, { "splitBypassButton", true, {} } } },
        { "split on, split bypassed", with ([] (ViewInputs& i) { i.splitView = true; i.bypassSplit = true; i.bypassHp = false; }),
          { { "splitCutLabel", true, dim }, { "highpassPanel", {}, dim }, { "splitFilterButton", true, dim } } },
        { "high-pass bypassed", with ([] (ViewInputs& i) { i.bypassHp = true; }),
          { { "hpResKnob", true, dim }, { "highpassPanel", {}, dim }, { "highpassLfoFreeButton", true, dim } } },
        { "comb view", with ([] (ViewInputs& i) { i.combView = true; i.bypassComb = true; i.bypassLp = false; }),
          { { "combFreqLabel", true, dim }, { "combLfoEditButton", true, dim }, { "lpResKnob", false, {} },
            { "combBypassButton", true, {} }, { "lowpassCombViewButton", {}, full } } },
        { "wave-folder view, folder bypassed", with ([] (ViewInputs& i) { i.foldView = true; i.bypassWf = true; }),
          { { "wfFoldKnob", true, dim }, { "wavefoldAutoGainButton", true, dim }, { "wavefoldBypassButton", true, {} },
            { "satToneKnob", false, {} }, { "saturationAutoGainButton", false, {} } } },
        { "saturation bypassed", with ([] (ViewInputs& i) { i.bypassSat = true; }),
          { { "satToneLabel", true, dim }, { "saturationLfoEditButton", true, dim },
            { "saturationAutoGainButton", true, {} } } },
        { "flanger view with the reverb bypassed", with ([] (ViewInputs& i) { i.flangerView = true; i.bypassReverb = true; }),
          { { "reverbLfoModeButton", false, {} }, { "reverbLfoFreeButton", false, {} }, { "flangerLfoModeButton", true, full },
            { "flangerBypassButton", true, {} }, { "reverbBypassButton", false, {} } } },
        { "phaser view, phaser bypassed", with ([] (ViewInputs& i) { i.phaserView = true; i.bypassPhaser = true; }),
          { { "phaserDepthKnob", true, dim }, { "wowFlutterKnob", false, full }, { "wowChorusBypassButton", false, {} } } },
        { "tremolo view, tremolo bypassed", with ([] (ViewInputs& i) { i.tremoloView = true; i.bypassTremolo = true; i.bypassNoiseWidth = true; }),
          { { "tremoloPanel", {}, dim }, { "vibratoDepthLabel", {}, dim }, { "noiseKnob", {}, {} },
            { "noiseTremoloViewButton", {}, full } } },
        { "noise view, noise bypassed", with ([] (ViewInputs& i) { i.bypassNoiseWidth = true; }),
          { { "noiseLfoEditButton", {}, dim }, { "stereoPanel", {}, dim }, { "tremoloPanel", {}, {} } } },
        { "grask LFO on, gate off", with ([] (ViewInputs& i) { i.graskLfoEnable = true; i.bypassGrask = true; }),
          { { "gateSlider", {}, full }, { "gateLabel", {}, full }, { "speedSlider", {}, dim }, { "graskLabel", {}, dim } } },
        { "gate open, wow bypassed", with ([] (ViewInputs& i) { i.gate = 0.2f; i.bypassWowChorus = true; }),
          { { "gateSlider", {}, full }, { "speedLabel", {}, dim }, { "chorusKnob", true, dim } } },
    };

    for (const auto& c : cases)
    {
        // Tags any failure inside the loop with the case name, since the same member names recur
        // across cases.
        SCOPED_TRACE (c.what);
        const auto looks = fold (RowViews::rowViews (c.in));
        for (const auto& e : c.expect)
        {
            const auto found = looks.find (e.member);
            // A control absent from the fold compares as an all-empty Look, so an expectation of
            // {} for both fields also passes when the control is never mentioned.
            const auto look = found == looks.end() ? Look {} : found->second;
            EXPECT_EQ (look.visible, e.visible) << e.member;
            EXPECT_EQ (look.alpha, e.alpha) << e.member;
        }
    }
}

// With all thirteen bypass flags set, no control whose name ends in BypassButton may receive an
// alpha, whether the six second views are all off or all on.
TEST (RowViews, neverDimABypassToggle)
{
    ViewInputs allOn;
    for (auto* flag : { &allOn.bypassGrask, &allOn.bypassNoiseWidth, &allOn.bypassTremolo, &allOn.bypassSat,
                        &allOn.bypassWf, &allOn.bypassHp, &allOn.bypassSplit, &allOn.bypassLp, &allOn.bypassComb,
                        &allOn.bypassReverb, &allOn.bypassFlanger, &allOn.bypassWowChorus, &allOn.bypassPhaser })
        *flag = true;
    // false runs the default views, true switches all six view flags together through the chained
    // assignment on the next line.
    for (const bool second : { false, true })
    {
        auto in = allOn;
        in.tremoloView = in.foldView = in.splitView = in.combView = in.flangerView = in.phaserView = second;
        for (const auto& [member, look] : fold (RowViews::rowViews (in)))
        {
            // Matching by name suffix covers every bypass button the states mention, in any row,
            // without listing them.
            if (member.endsWith ("BypassButton"))
            {
                EXPECT_FALSE (look.alpha.has_value()) << member;
            }
        }
    }
}

// The expected texts and toggles come from the mode integers alone, including the out-of-range -2.
// The lowpassCombViewButton caption reads "1" while the comb view is off and "2" once it is on.
TEST (RowViews, writeTheTargetLettersAndTheViewCaptions)
{
    auto in = with ([] (ViewInputs& i) { i.hpfLfoMode = 3; i.splitLfoMode = 1; i.lpfLfoMode = 7; i.combLfoMode = -2; });
    auto looks = fold (RowViews::rowViews (in));
    EXPECT_EQ (looks["highpassLfoModeButton"].text, juce::String ("X"));
    EXPECT_EQ (looks["highpassLfoModeButton"].toggle, false);
    EXPECT_EQ (looks["splitLfoModeButton"].text, juce::String ("b"));
    EXPECT_EQ (looks["splitLfoModeButton"].toggle, true);
    EXPECT_EQ (looks["lowpassLfoModeButton"].text, juce::String ("X"));
    EXPECT_EQ (looks["lowpassCombViewButton"].text, juce::String ("1"));
    EXPECT_EQ (looks["lpCutLabel"].text, juce::String ("LP CUT"));
    // While combView is off the comb mode button's text is left unset, even though combLfoMode
    // holds a value.
    EXPECT_FALSE (looks["combLfoModeButton"].text.has_value());

    in.combView = true;
    looks = fold (RowViews::rowViews (in));
    EXPECT_EQ (looks["combLfoModeButton"].text, juce::String ("a"));
    EXPECT_EQ (looks["combFreqLabel"].text, juce::String ("COMB"));
    EXPECT_EQ (looks["lowpassCombViewButton"].text, juce::String ("2"));
}

// GraskLfoInputs is filled positionally. With the second field at 0, the cases show the caption
// taken from the seventh field as a note value when the fifth field is false, and from the sixth
// field in Hz when it is true. 12.7 reads "12 Hz", so whole-hertz captions truncate rather than
// round.
TEST (RowViews, captionTheGraskLfoByItsEditMode)
{
    struct Case
    {
        RowViews::GraskLfoInputs in;
        const char* caption;
    };
    for (const auto& c : { Case { { true, 0.0f, 0.0f, 0.0f, false, 3.0f, 8.9f }, "1/4" },
                           Case { { true, 0.0f, 0.0f, 0.0f, false, 3.0f, 0.0f }, "16 bars" },
                           Case { { true, 0.0f, 0.0f, 0.0f, false, 3.0f, 5.0f }, "1 bar" },
                           Case { { true, 0.0f, 0.0f, 0.0f, false, 3.0f, 6.0f }, "3/4" },
                           Case { { true, 0.0f, 0.0f, 0.0f, false, 3.0f, 40.0f }, "1/128" },
                           Case { { true, 0.0f, 0.0f, 0.0f, true, 0.25f, 8.9f }, "0.250 Hz" },
                           Case { { true, 0.0f, 0.0f, 0.0f, true, 12.7f, 0.0f }, "12 Hz" },
                           Case { { true, 1.0f, 0.257f, 0.0f, true, 3.0f, 0.0f }, "25%" },
                           Case { { true, 2.0f, 0.0f, 3.0f, false, 3.0f, 0.0f }, "TRIANGLE" },
                           Case { { true, 2.9f, 0.0f, 9.0f, false, 3.0f, 0.0f }, "SQUARE" } })
        EXPECT_EQ (RowViews::graskLfoCaption (c.in), juce::String (c.caption)) << c.caption;

    // An enabled row shows the rate label with the same caption graskLfoCaption gives, and toggles
    // its view button at full alpha.
    auto on = fold (RowViews::graskLfoRow ({ true, 0.0f, 0.0f, 0.0f, false, 3.0f, 8.9f }));
    EXPECT_EQ (on["graskLfoViewButton"].alpha, full);
    EXPECT_EQ (on["graskLfoViewButton"].toggle, true);
    EXPECT_EQ (on["graskLfoRateLabel"].visible, true);
    EXPECT_EQ (on["graskLfoRateLabel"].text, juce::String ("1/4"));

    // Default inputs give the disabled row: the view button is drawn at graskLfoOffAlpha and
    // untoggled, and three controls are hidden. The label text is left unset rather than cleared.
    auto off = fold (RowViews::graskLfoRow ({}));
    EXPECT_EQ (off["graskLfoViewButton"].alpha, RowViews::graskLfoOffAlpha);
    EXPECT_EQ (off["graskLfoViewButton"].toggle, false);
    for (const auto* hidden : { "graskLfoRateLabel", "graskLfoFreeButton", "graskLfoEditButton" })
        EXPECT_EQ (off[hidden].visible, false) << hidden;
    EXPECT_FALSE (off["graskLfoRateLabel"].text.has_value());
}

// With the first argument true, the left time is captioned in Hz at the given tempo. A tempo of 0
// gives "0.000 Hz" whether or not slow is set, and at 120 bpm slow lowers 6.9 Hz to 3.4 Hz.
TEST (RowViews, captionFreeDelayTimesAtTheTempo)
{
    struct Case
    {
        float time, bpm;
        bool slow;
        const char* caption;
    };
    for (const auto& c : { Case { 2.5f, 120.0f, false, "6.9 Hz" }, Case { 2.5f, 120.0f, true, "3.4 Hz" },
                           Case { 2.5f, 0.0f, false, "0.000 Hz" }, Case { 2.5f, 0.0f, true, "0.000 Hz" },
                           Case { -3.0f, 120.0f, false, "2.0 Hz" }, Case { 9.0f, 120.0f, false, "64 Hz" },
                           Case { 6.5f, 60.0f, false, "21 Hz" } })
    {
        // at() throws when the label is missing, so every free case must write the left label.
        const auto looks = fold (RowViews::delayTimeArea (true, c.time, 0.0f, c.bpm, c.slow));
        EXPECT_EQ (looks.at ("delayTimeLeftLabel").text, juce::String (c.caption)) << c.time << " at " << c.bpm;
    }

    // The free area hides the step buttons, checked at indices 0 and 7, and shows the right
    // slider. The stepped area, with the first argument false, shows them, hides the left label
    // and leaves its text unset.
    auto free = fold (RowViews::delayTimeArea (true, 0.0f, 0.0f, 120.0f, false));
    EXPECT_EQ (free["delayLeftStepButtons[0]"].visible, false);
    EXPECT_EQ (free["delayRightStepButtons[7]"].visible, false);
    EXPECT_EQ (free["delayTimeRightSlider"].visible, true);

    auto stepped = fold (RowViews::delayTimeArea (false, 2.5f, 2.5f, 120.0f, false));
    EXPECT_EQ (stepped["delayRightStepButtons[3]"].visible, true);
    EXPECT_EQ (stepped["delayTimeLeftLabel"].visible, false);
    EXPECT_FALSE (stepped["delayTimeLeftLabel"].text.has_value());
}

// The button receives all four fields. The slider's state carries a text, but only its alpha is
// checked. The "unknown" state finds no control and must be skipped without failing.
TEST (RowViews, applyToTheControlsFoundAndSkipTheRest)
{
    juce::TextButton button;
    juce::Label label;
    juce::Slider slider;
    // Maps the names used in the states to the three local controls; any other name yields nullptr
    // from the lambda below.
    const std::map<juce::String, juce::Component*> registry { { "b", &button }, { "l", &label }, { "s", &slider } };
    RowViews::apply ({ { "b", false, 0.35f, juce::String ("X"), true }, { "l", true, {}, juce::String ("1/4") },
                       { "s", {}, 0.5f, juce::String ("ignored") }, { "unknown", false } },
                     [&] (const juce::String& name) {
                         auto it = registry.find (name);
                         return it == registry.end() ? nullptr : it->second;
                     });
    EXPECT_FALSE (button.isVisible());
    constexpr float alphaStep = 1.0f / 255.0f; // components keep their alpha in eight bits
    EXPECT_NEAR (button.getAlpha(), 0.35f, alphaStep);
    EXPECT_EQ (button.getButtonText(), "X");
    EXPECT_TRUE (button.getToggleState());
    EXPECT_TRUE (label.isVisible());
    EXPECT_EQ (label.getText(), "1/4");
    EXPECT_NEAR (slider.getAlpha(), 0.5f, alphaStep);
}
