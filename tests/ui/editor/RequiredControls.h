/*
 * Holds hand-written constant tables of the controls the editor must have, with one struct for
 * each kind of control: knobs with their labels and dot counts, toggles bound to switch
 * parameters, bars bound to sliders, buttons run by handlers, LFO button rows and algorithm
 * captions. Each table is an inline constexpr array of string pointers, so every test that
 * includes it shares one definition and walks it with a range-for. ButtonStyle comes from
 * ControlInventory, so styles compare directly with the editor's own.
 */
#pragma once

#include "ui/editor/ControlInventory.h"

// The editor's controls as the requirements list them: member, parameter ID, text, tooltip and
// style, typed in by hand as plain strings and kept apart from ui/editor/ControlInventory.cpp.
// A test that walks the editor's own tables reads a wrong row back as right; one that checks
// the editor against this list fails on a swapped binding, a wrong caption or a wrong tooltip.
namespace RequiredControls
{
using ControlInventory::ButtonStyle;

struct Knob
{
    // knob and label name the editor's knob member and its label member, and caption is the
    // label's text.
    const char* knob;
    const char* label;
    const char* caption;
    const char* parameterId;
    // The grask and mix rows carry 24, and every other row carries 16.
    int dots;
};

// Buttons bound to a switch parameter.
struct Toggle
{
    const char* button;
    const char* parameterId;
    // Text may be empty for icon and bypass buttons, and most view toggles carry a single space.
    const char* text;
    const char* tooltip;
    // This must match the style the editor gives the button, since it is compared to the editor's
    // ButtonStyle.
    ButtonStyle style;
};

struct Bar
{
    // Bars list only the slider member and its parameter, so a test built on them checks the
    // binding alone.
    const char* slider;
    const char* parameterId;
};

// Buttons that a handler drives; the text is the one the window shows once it is open.
struct Button
{
    const char* button;
    const char* text;
    const char* tooltip;
    ButtonStyle style;
};

// The LFO rows: the target button (none for the tremolo's), free and edit buttons.
struct LfoRow
{
    // target and targetTooltip are null only in the tremolo row, so a reader must check for null
    // before using them.
    const char* target;
    const char* targetTooltip;
    const char* free;
    const char* edit;
};

// Captions repeat (RES three times, RATE twice), so rows have to be matched on the member name,
// not on the caption.
inline constexpr Knob knobs[] = {
    { "graskKnob", "graskLabel", "GRASK", "grask", 24 },
    { "hpCutKnob", "hpCutLabel", "HP CUT", "hp_cut", 16 },
    { "hpResKnob", "hpResLabel", "RES", "hp_res", 16 },
    { "satDriveKnob", "satDriveLabel", "SATR", "sat_drive", 16 },
    { "satToneKnob", "satToneLabel", "TONE", "sat_tone", 16 },
    { "wfFoldKnob", "wfFoldLabel", "FOLD", "wf_fold", 16 },
    { "wfSymmetryKnob", "wfSymmetryLabel", "SYM", "wf_symmetry", 16 },
    { "splitCutKnob", "splitCutLabel", "SPLIT", "split_cut", 16 },
    { "splitResKnob", "splitResLabel", "RES", "split_res", 16 },
    { "lpCutKnob", "lpCutLabel", "LP CUT", "lp_cut", 16 },
    { "lpResKnob", "lpResLabel", "RES", "lp_res", 16 },
    { "combFreqKnob", "combFreqLabel", "COMB", "comb_freq", 16 },
    { "combFeedbackKnob", "combFeedbackLabel", "FEED", "comb_feedback", 16 },
    { "widthKnob", "widthLabel", "WIDTH", "width", 16 },
    { "noiseKnob", "noiseLabel", "NOISE", "noise", 16 },
    { "vibratoDepthKnob", "vibratoDepthLabel", "VIB", "vibrato_depth", 16 },
    { "tremoloShapeKnob", "tremoloShapeLabel", "SHAPE", "tremolo_shape", 16 },
    { "mixKnob", "mixLabel", "MIX", "mix", 24 },
    { "outputKnob", "outputLabel", "OUT", "output", 16 },
    { "wowFlutterKnob", "wowFlutterLabel", "WOW", "wow_flutter", 16 },
    { "chorusKnob", "chorusLabel", "CHORUS", "chorus", 16 },
    { "reverbSizeKnob", "reverbSizeLabel", "ROOM", "reverb_size", 16 },
    { "reverbMixKnob", "reverbMixLabel", "VERB", "reverb_mix", 16 },
    { "flangerDepthKnob", "flangerDepthLabel", "FLANGE", "flanger_depth", 16 },
    { "flangerRateKnob", "flangerRateLabel", "RATE", "flanger_rate", 16 },
    { "phaserDepthKnob", "phaserDepthLabel", "PHASR", "phaser_depth", 16 },
    { "phaserRateKnob", "phaserRateLabel", "RATE", "phaser_rate", 16 },
    { "delayMixLeftKnob", "delayMixLeftLabel", "DLY L", "delay_mix_l", 16 },
    { "delayMixRightKnob", "delayMixRightLabel", "DLY R", "delay_mix_r", 16 },
};

// The rows run in three groups. First come captioned switches, including the saturation and
// wave-folder LFO free buttons, which the attachment drives. Then come view toggles, all with a
// single space except splitFilterButton's "l". Last come bypass buttons, which have no text.
inline constexpr Toggle toggles[] = {
    { "autoGainButton", "autogain", "AG", "Auto gain compensation", ButtonStyle::borderedToggle },
    { "antiAliasButton", "anti_alias", "AA", "Anti-alias filter", ButtonStyle::borderedToggle },
    { "oversampleButton", "oversample", "OS", "Oversample", ButtonStyle::borderedToggle },
    { "slowDelayButton", "slow_delay", "SLOW", "Slow delay time", ButtonStyle::borderedToggle },
    { "quantizeButton", "quantize", "QUANT", "Quantize grask", ButtonStyle::borderedToggle },
    { "bypassAllButton", "bypass", "PASS", "Bypass all processing", ButtonStyle::borderedToggle },
    { "limiterButton", "limiter", "LM", "Output limiter", ButtonStyle::borderedToggle },
    { "freezeButton", "freeze", "", "Freeze delay buffer", ButtonStyle::freezeIcon },
    { "delayFreeButton", "delay_free", "f", "Free delay time (continuous slider)", ButtonStyle::compactToggle },
    { "saturationAutoGainButton", "autogain_sat", "G", "Saturation auto gain", ButtonStyle::roundedToggle },
    { "wavefoldAutoGainButton", "autogain_wavefold", "G", "Wavefold auto gain", ButtonStyle::roundedToggle },
    { "saturationLfoFreeButton", "sat_lfo_free", "f", "Free LFO rate", ButtonStyle::roundedToggle },
    { "wavefoldLfoFreeButton", "wf_lfo_free", "f", "Free LFO rate", ButtonStyle::roundedToggle },

    { "noiseTremoloViewButton", "tremolo_mode", " ", "Toggle noise+width | tremolo view", ButtonStyle::roundedViewToggle },
    { "highpassSplitViewButton", "split_mode", " ", "Toggle highpass | split mode view", ButtonStyle::roundedViewToggle },
    { "lowpassCombViewButton", "comb_mode", " ", "Toggle lowpass | comb filter view", ButtonStyle::roundedViewToggle },
    { "saturationWavefoldViewButton", "wf_mode", " ", "Toggle saturation | wave fold view", ButtonStyle::roundedViewToggle },
    { "reverbFlangerViewButton", "flanger_mode", " ", "Toggle reverb | flanger view", ButtonStyle::roundedViewToggle },
    { "wowPhaserViewButton", "phaser_wow_mode", " ", "Toggle wow+chorus | phaser view", ButtonStyle::roundedViewToggle },
    { "splitFilterButton", "split_filter", "l", "Toggle post-crush low-pass filter on low band", ButtonStyle::roundedViewToggle },

    { "noiseWidthBypassButton", "bypass_noise_width", "", "Bypass noise+width", ButtonStyle::bypassToggle },
    { "tremoloBypassButton", "bypass_tremolo", "", "Bypass tremolo", ButtonStyle::bypassToggle },
    { "highpassBypassButton", "bypass_hp", "", "Bypass high-pass filter", ButtonStyle::bypassToggle },
    { "splitBypassButton", "bypass_split", "", "Bypass frequency split", ButtonStyle::bypassToggle },
    { "lowpassBypassButton", "bypass_lp", "", "Bypass low-pass filter", ButtonStyle::bypassToggle },
    { "combBypassButton", "bypass_comb", "", "Bypass comb filter", ButtonStyle::bypassToggle },
    { "saturationBypassButton", "bypass_sat", "", "Bypass saturation", ButtonStyle::bypassToggle },
    { "wavefoldBypassButton", "bypass_wf", "", "Bypass wavefolding", ButtonStyle::bypassToggle },
    { "wowChorusBypassButton", "bypass_wow_chorus", "", "Bypass wow & chorus", ButtonStyle::bypassToggle },
    { "reverbBypassButton", "bypass_reverb", "", "Bypass reverb", ButtonStyle::bypassToggle },
    { "flangerBypassButton", "bypass_flanger", "", "Bypass flanger", ButtonStyle::bypassToggle },
    { "phaserBypassButton", "bypass_phaser", "", "Bypass phaser", ButtonStyle::bypassToggle },
};

// Six sliders, each named with the parameter it is bound to.
inline constexpr Bar bars[] = {
    { "slewSlider", "slew" },
    { "gateSlider", "gate" },
    { "delayWidthSlider", "delay_width" },
    { "speedSlider", "wow_speed" },
    { "delayTimeLeftSlider", "delay_time_l" },
    { "delayTimeRightSlider", "delay_time_r" },
};

// "route" and "LNK" are what the constructor's last step and the link refresh (default mode)
// leave on the route and link buttons.
inline constexpr Button buttons[] = {
    { "saveButton", "SAVE", "Save current patch", ButtonStyle::bordered },
    { "loadButton", "LOAD", "Load a patch", ButtonStyle::bordered },
    { "initButton", "init", "Initialize default values", ButtonStyle::bordered },
    { "resyncButton", "s", "Resync LFOs to host tempo", ButtonStyle::bordered },
    { "routeButton", "route", "Configure signal chain routing", ButtonStyle::bordered },
    { "prevPatchButton", "<", "Previous patch", ButtonStyle::bordered },
    { "nextPatchButton", ">", "Next patch", ButtonStyle::bordered },
    { "helpButton", "?", "Help / about Vorlash", ButtonStyle::bordered },
    { "linkButton", "LNK", "Link delay channels (LNK / LNK1 / LNK2 / LNK3)", ButtonStyle::borderedToggle },
    { "graskLfoViewButton", "K", "Toggle grask LFO modulation view", ButtonStyle::roundedViewToggle },
    { "graskLfoFreeButton", "f", "Free LFO rate", ButtonStyle::roundedToggle },
    { "graskLfoEditButton", "", "Edit LFO", ButtonStyle::phaseIcon },
};

// Shared by the three filter rows. The other rows name their own two targets in the same order of
// first, second, both, bypass, and the noise row says mode instead of target.
inline constexpr const char* filterTargets = "LFO target: cutoff / res / both / bypass";

// The saturation and wave-folder free buttons also appear in toggles because they are bound to
// switch parameters. The other free buttons appear only here. The tremolo row comes last, with
// null target fields.
inline constexpr LfoRow lfoRows[] = {
    { "lowpassLfoModeButton", filterTargets, "lowpassLfoFreeButton", "lowpassLfoEditButton" },
    { "highpassLfoModeButton", filterTargets, "highpassLfoFreeButton", "highpassLfoEditButton" },
    { "splitLfoModeButton", filterTargets, "splitLfoFreeButton", "splitLfoEditButton" },
    { "saturationLfoModeButton", "LFO target: drive / tone / both / bypass", "saturationLfoFreeButton", "saturationLfoEditButton" },
    { "wavefoldLfoModeButton", "LFO target: fold / sym / both / bypass", "wavefoldLfoFreeButton", "wavefoldLfoEditButton" },
    { "reverbLfoModeButton", "LFO target: size / mix / both / bypass", "reverbLfoFreeButton", "reverbLfoEditButton" },
    { "flangerLfoModeButton", "LFO target: depth / mix / both / bypass", "flangerLfoFreeButton", "flangerLfoEditButton" },
    { "phaserLfoModeButton", "LFO target: depth / rate / both / bypass", "phaserLfoFreeButton", "phaserLfoEditButton" },
    { "combLfoModeButton", "LFO target: delay / feedback / both / bypass", "combLfoFreeButton", "combLfoEditButton" },
    { "wowLfoModeButton", "LFO target: wow / chorus / both / bypass", "wowLfoFreeButton", "wowLfoEditButton" },
    { "noiseLfoModeButton", "LFO mode: noise / width / both / bypass", "noiseLfoFreeButton", "noiseLfoEditButton" },
    { nullptr, nullptr, "tremoloLfoFreeButton", "tremoloLfoEditButton" },
};

// Eight three-letter captions whose order is all that ties each one to its place, so a test reads
// them by index.
inline constexpr const char* algorithmTexts[] = { "STD", "JIT", "RND", "CUB", "BTK", "DWN", "COR", "NSH" };
} // namespace RequiredControls
