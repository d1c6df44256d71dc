/*
 * Builds lists of ControlState entries keyed by member name, and apply() then pushes them onto the
 * components. Each Builder helper appends one entry per name, and each entry sets a single field:
 * visibility, alpha, text or toggle. apply() walks the list in order, so a later entry overrides
 * an earlier one only on the fields it sets, and the order of calls matters. In rowViews, the wow
 * and phaser lists are dimmed first; switchRow then re-dims whichever view is shown, and the
 * hidden view keeps the earlier alpha.
 */
#include "ui/editor/RowViews.h"

#include "engine/dsp/DelayTime.h"
#include "ui/editor/EditorLayout.h"
#include "ui/editor/LfoDisplayRules.h"
#include "ui/editor/ValueText.h"
#include "ui/visualizers/RateLabels.h"

#include <algorithm>
#include <initializer_list>

namespace RowViews
{
namespace
{
using Names = std::initializer_list<const char*>;

// The number of step buttons on each side of the delay.
constexpr int stepButtons = 8;

float alphaFor (bool dimmed) { return dimmed ? dimmedAlpha : fullAlpha; }

struct Builder
{
    States out;

    // Entries carry visibility only.
    void show (Names names, bool visible)
    {
        for (const auto* n : names)
            out.push_back ({ n, visible });
    }

    // Entries carry alpha only: 0.35 when dimmed, otherwise 1.0.
    void dim (Names names, bool dimmed)
    {
        for (const auto* n : names)
            out.push_back ({ n, {}, alphaFor (dimmed) });
    }

    void full (const char* name) { dim ({ name }, false); }

    void text (const char* name, const juce::String& t) { out.push_back ({ name, {}, {}, t }); }

    // The text and lit state come from lfoTargetButton; mode 3 shows an unlit "X".
    void targetButton (const char* name, int mode)
    {
        const auto face = lfoTargetButton (mode);
        out.push_back ({ name, {}, {}, face.text, face.lit });
    }
};

void noiseAndTremolo (Builder& b, const ViewInputs& in)
{
    // Sets alpha only, and only on the view being shown; the other view's controls keep their
    // alpha.
    if (in.tremoloView)
        b.dim ({ "vibratoDepthKnob", "vibratoDepthLabel", "tremoloShapeKnob", "tremoloShapeLabel", "tremoloPanel" },
               in.bypassTremolo);
    else
        b.dim ({ "noiseKnob", "noiseLabel", "widthKnob", "widthLabel", "stereoPanel", "noiseLfoModeButton",
                 "noiseLfoFreeButton", "noiseLfoEditButton" },
               in.bypassNoiseWidth);
    b.full ("noiseTremoloViewButton");
}

void highPassAndSplit (Builder& b, const ViewInputs& in)
{
    const bool split = in.splitView;
    b.show ({ "hpCutKnob", "hpCutLabel", "hpResKnob", "hpResLabel", "highpassLfoModeButton", "highpassLfoFreeButton",
              "highpassLfoEditButton", "highpassBypassButton" },
            ! split);
    b.show ({ "splitLfoModeButton", "splitLfoFreeButton", "splitLfoEditButton", "splitCutKnob", "splitCutLabel",
              "splitResKnob", "splitResLabel", "splitBypassButton" },
            split);
    // The split toggle stays visible in both views.
    b.show ({ "splitFilterButton" }, true);

    // The highpass panel is shared by both views, so it follows the bypass of whichever view is
    // shown.
    const bool shownBypassed = split ? in.bypassSplit : in.bypassHp;
    if (split)
        b.dim ({ "splitCutKnob", "splitCutLabel", "splitResKnob", "splitResLabel" }, shownBypassed);
    else
        b.dim ({ "hpCutKnob", "hpCutLabel", "hpResKnob", "hpResLabel" }, shownBypassed);
    b.dim ({ "highpassPanel" }, shownBypassed);

    b.targetButton ("highpassLfoModeButton", in.hpfLfoMode);
    // The highpass LFO buttons dim while the split view is shown or the highpass is bypassed.
    b.dim ({ "highpassLfoModeButton", "highpassLfoFreeButton", "highpassLfoEditButton" }, split || in.bypassHp);
    b.targetButton ("splitLfoModeButton", in.splitLfoMode);
    // splitFilterButton is visible in both views but is dimmed outside the split view.
    b.dim ({ "splitLfoModeButton", "splitLfoFreeButton", "splitLfoEditButton", "splitFilterButton" },
           ! split || in.bypassSplit);
    b.full ("highpassSplitViewButton");
}

void lowPassAndComb (Builder& b, const ViewInputs& in)
{
    const bool comb = in.combView;
    // The toggle reads "2" in the comb view and "1" otherwise.
    b.text ("lowpassCombViewButton", comb ? "2" : "1");
    b.show ({ "lpCutKnob", "lpCutLabel", "lpResKnob", "lpResLabel", "lowpassPanel", "lowpassLfoModeButton",
              "lowpassLfoFreeButton", "lowpassLfoEditButton", "lowpassBypassButton" },
            ! comb);
    b.show ({ "combFreqKnob", "combFreqLabel", "combFeedbackKnob", "combFeedbackLabel", "combPanel", "combLfoModeButton",
              "combLfoFreeButton", "combLfoEditButton", "combBypassButton" },
            comb);
    b.full ("lowpassCombViewButton");

    if (comb)
    {
        // The target button, label text and dimming are written only for the view being shown.
        b.targetButton ("combLfoModeButton", in.combLfoMode);
        b.text ("combFreqLabel", "COMB");
        b.dim ({ "combFreqKnob", "combFreqLabel", "combFeedbackKnob", "combFeedbackLabel", "combPanel",
                 "combLfoModeButton", "combLfoFreeButton", "combLfoEditButton" },
               in.bypassComb);
    }
    else
    {
        b.targetButton ("lowpassLfoModeButton", in.lpfLfoMode);
        b.text ("lpCutLabel", "LP CUT");
        b.dim ({ "lpCutKnob", "lpCutLabel", "lpResKnob", "lpResLabel", "lowpassPanel", "lowpassLfoModeButton",
                 "lowpassLfoFreeButton", "lowpassLfoEditButton" },
               in.bypassLp);
    }
}

void saturationAndFold (Builder& b, const ViewInputs& in)
{
    const bool fold = in.foldView;
    b.full ("saturationWavefoldViewButton");
    b.show ({ "satDriveKnob", "satDriveLabel", "satToneKnob", "satToneLabel", "saturationBypassButton",
              "saturationAutoGainButton", "saturationPanel", "saturationLfoModeButton", "saturationLfoFreeButton",
              "saturationLfoEditButton" },
            ! fold);
    b.show ({ "wfFoldKnob", "wfFoldLabel", "wfSymmetryKnob", "wfSymmetryLabel", "wavefoldBypassButton",
              "wavefoldAutoGainButton", "wavefoldPanel", "wavefoldLfoModeButton", "wavefoldLfoFreeButton",
              "wavefoldLfoEditButton" },
            fold);
    // The bypass buttons are left out of the dim lists, so they keep whatever alpha they had.
    if (fold)
        b.dim ({ "wfFoldKnob", "wfFoldLabel", "wfSymmetryKnob", "wfSymmetryLabel", "wavefoldAutoGainButton",
                 "wavefoldPanel", "wavefoldLfoModeButton", "wavefoldLfoFreeButton", "wavefoldLfoEditButton" },
               in.bypassWf);
    else
        b.dim ({ "satDriveKnob", "satDriveLabel", "satToneKnob", "satToneLabel", "saturationPanel",
                 "saturationLfoModeButton", "saturationLfoFreeButton", "saturationLfoEditButton" },
               in.bypassSat);
}

// Each list is used twice: by rowViews' dim and by switchRow.
constexpr Names wowControls { "wowFlutterKnob", "wowFlutterLabel", "chorusKnob", "chorusLabel", "wowPanel",
                              "wowLfoModeButton", "wowLfoFreeButton", "wowLfoEditButton" };
constexpr Names phaserControls { "phaserDepthKnob", "phaserDepthLabel", "phaserRateKnob", "phaserRateLabel",
                                 "phaserPanel", "phaserLfoModeButton", "phaserLfoFreeButton", "phaserLfoEditButton" };
constexpr Names reverbControls { "reverbSizeKnob", "reverbSizeLabel", "reverbMixKnob", "reverbMixLabel", "reverbPanel",
                                 "reverbLfoModeButton", "reverbLfoFreeButton", "reverbLfoEditButton" };
constexpr Names flangerControls { "flangerDepthKnob", "flangerDepthLabel", "flangerRateKnob", "flangerRateLabel",
                                  "flangerPanel", "flangerLfoModeButton", "flangerLfoFreeButton", "flangerLfoEditButton" };

// One view of a row shown with its bypass toggle, the other hidden; the shown one dimmed by its bypass.
void switchRow (Builder& b, bool second, Names first, const char* firstBypass, bool firstBypassed, Names other,
                const char* otherBypass, bool otherBypassed, const char* viewToggle)
{
    // Sets visibility for both views and their bypass toggles, then alpha for the shown view only.
    b.show (first, ! second);
    b.show ({ firstBypass }, ! second);
    b.show (other, second);
    b.show ({ otherBypass }, second);
    b.full (viewToggle);
    if (second)
        b.dim (other, otherBypassed);
    else
        b.dim (first, firstBypassed);
}

void bottomSliders (Builder& b, const ViewInputs& in)
{
    // The speed slider follows the grask bypass while the grask LFO is enabled, and the wow/chorus
    // bypass otherwise.
    b.dim ({ "speedSlider", "speedLabel" }, in.graskLfoEnable ? in.bypassGrask : in.bypassWowChorus);
    // Dimmed only when the grask LFO is off and gate is 0 or below; an enabled LFO always leaves
    // it at full alpha.
    b.dim ({ "gateSlider", "gateLabel" }, ! in.graskLfoEnable && in.gate <= 0.0f);
}
} // namespace

States rowViews (const ViewInputs& in)
{
    Builder b;
    b.dim ({ "graskKnob", "graskLabel" }, in.bypassGrask);
    noiseAndTremolo (b, in);
    highPassAndSplit (b, in);
    lowPassAndComb (b, in);
    saturationAndFold (b, in);
    b.dim (wowControls, in.bypassWowChorus);
    b.dim (phaserControls, in.bypassPhaser);
    bottomSliders (b, in);
    // flangerView set to true shows the flanger and hides the reverb.
    switchRow (b, in.flangerView, reverbControls, "reverbBypassButton", in.bypassReverb, flangerControls,
               "flangerBypassButton", in.bypassFlanger, "reverbFlangerViewButton");
    switchRow (b, in.phaserView, wowControls, "wowChorusBypassButton", in.bypassWowChorus, phaserControls,
               "phaserBypassButton", in.bypassPhaser, "wowPhaserViewButton");
    // The built vector is moved out, not copied.
    return std::move (b.out);
}

juce::String graskLfoCaption (const GraskLfoInputs& in)
{
    constexpr float percent = 100.0f;
    constexpr int phaseEdit = 1, shapeEdit = 2;
    // editMode is truncated, so 1.7 counts as phase edit.
    const int edit = static_cast<int> (in.editMode);
    if (edit == phaseEdit)
        return juce::String (static_cast<int> (in.phaseOffset * percent)) + "%";
    if (edit == shapeEdit)
        return lfoShapeNames[static_cast<size_t> (std::clamp (static_cast<int> (in.shape), 0, static_cast<int> (lfoShapeNames.size()) - 1))];
    // The edit modes come before the rate, so the free Hz or step caption shows only outside them.
    if (in.free)
        return formatHzCaption (in.rateHz);
    return lfoRateLabel (static_cast<int> (in.rateStep));
}

States graskLfoRow (const GraskLfoInputs& in)
{
    Builder b;
    // The view button is lit while the LFO is enabled and drawn at half alpha while it is off.
    b.out.push_back ({ "graskLfoViewButton", {}, in.enabled ? fullAlpha : graskLfoOffAlpha, {}, in.enabled });
    b.show ({ "graskLfoRateLabel", "graskLfoFreeButton", "graskLfoEditButton" }, in.enabled);
    if (in.enabled)
        b.text ("graskLfoRateLabel", graskLfoCaption (in));
    return std::move (b.out);
}

float freeDelayRateHz (float timeValue, float bpm, bool slow)
{
    constexpr float secondsPerMinute = 60.0f;
    // The index of the last division in the table.
    constexpr float lastTime = static_cast<float> (delayBeatDivisions.size() - 1);
    float t = 0.0f;
    int k = 0;
    // A negative or NaN time fails the test and keeps t = 0, k = 0, which gives the first
    // division.
    if (timeValue >= 0.0f)
    {
        t = std::min (timeValue, lastTime);
        // k is capped at lastTime - 1 so that k + 1 stays in the table; t = lastTime gives a
        // fraction of 1, which lands on the last division.
        k = std::clamp (static_cast<int> (t), 0, static_cast<int> (lastTime) - 1);
    }
    const auto lower = static_cast<float> (delayBeatDivisions[static_cast<size_t> (k)]);
    const auto upper = static_cast<float> (delayBeatDivisions[static_cast<size_t> (k + 1)]);
    // Linear glide: t = 2.5 lands halfway between divisions 2 and 3.
    const float beats = lower + (upper - lower) * (t - static_cast<float> (k));
    // Beats × seconds per beat is the period: 1 beat at 120 bpm is 0.5 s, or 2 Hz. A bpm of 0
    // makes the period infinite and the rate 0.
    const float hz = 1.0f / (beats * (secondsPerMinute / bpm));
    return slow ? hz * 0.5f : hz;
}

States delayTimeArea (bool free, float timeLeft, float timeRight, float bpm, bool slow)
{
    Builder b;
    for (int i = 0; i < stepButtons; ++i)
    {
        // Visibility only, for both sides; the step buttons show whenever the time is not free.
        b.out.push_back ({ EditorLayout::elementName ("delayLeftStepButtons", i), ! free });
        b.out.push_back ({ EditorLayout::elementName ("delayRightStepButtons", i), ! free });
    }
    b.show ({ "delayTimeLeftSlider", "delayTimeRightSlider", "delayTimeLeftLabel", "delayTimeRightLabel" }, free);
    if (free)
    {
        b.text ("delayTimeLeftLabel", formatHzCaption (freeDelayRateHz (timeLeft, bpm, slow)));
        b.text ("delayTimeRightLabel", formatHzCaption (freeDelayRateHz (timeRight, bpm, slow)));
    }
    return std::move (b.out);
}

void apply (const States& states, const std::function<juce::Component* (const juce::String&)>& find)
{
    for (const auto& s : states)
    {
        // A name the lookup cannot resolve skips the entry.
        auto* c = find (s.memberName);
        if (c == nullptr)
            continue;
        if (s.visible)
            c->setVisible (*s.visible);
        if (s.alpha)
            c->setAlpha (*s.alpha);
        // Text and toggle reach only buttons; labels take text only, and every other component
        // takes just visibility and alpha.
        if (auto* button = dynamic_cast<juce::Button*> (c))
        {
            if (s.text)
                button->setButtonText (*s.text);
            if (s.toggle)
                button->setToggleState (*s.toggle, juce::dontSendNotification);
        }
        else if (auto* label = dynamic_cast<juce::Label*> (c); label != nullptr && s.text)
        {
            label->setText (*s.text, juce::dontSendNotification);
        }
    }
}
} // namespace RowViews
