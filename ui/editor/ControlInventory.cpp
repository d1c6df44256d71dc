/*
 * Describes each knob, toggle, bar, plain button, LFO button set, caption and LFO panel of the
 * BCAPE editor as constant tables. Each row joins editor members, reached through member pointers,
 * with a parameter ID, caption, tooltip and style. The span getters hand the tables out whole, and
 * applyButtonStyle turns a row's ButtonStyle into the matching QmButton styling. Adding a control
 * means adding a BCAPE member and a row here; the row's macros only compile while that member, and
 * its label and attachment members, exist under the pasted names.
 */
#include "ui/editor/ControlInventory.h"

#include "engine/processor/ParameterIds.h"
#include "ui/controls/Palette.h"
#include "ui/controls/QmButtonStyles.h"

namespace ControlInventory
{
namespace
{
using Knob = QmSlider;
using Label = juce::Label;
using Button = juce::Button;
using Slider = juce::Slider;

// Attachment holders, which findControl does not know, need no name.
#define EDITOR_HOLDER(name) &ControlInventory::memberOf<decltype (BCAPE::name), &BCAPE::name>

// Shared by the three frequency knobs (hpCut, splitCut, lpCut). The other knob rows either leave
// the field out or write 1.0f only to reach a later field.
constexpr float frequencyTextScale = 0.8f;

// Pastes the stem onto fixed suffixes, so KNOB (grask, grask, ...) names graskKnob, graskLabel and
// graskAttachment. Renaming any of those three members breaks the row. The caption and dot count
// follow, then a KnobText format picked by name.
#define KNOB(stem, id, caption, dots, text) \
    EDITOR_MEMBER (Knob, stem##Knob), EDITOR_MEMBER (Label, stem##Label), EDITOR_HOLDER (stem##Attachment), \
        ParameterIds::id, caption, dots, KnobText::text

// Fields after the KNOB part go in declaration order. A row that needs a late field spells out
// every field before it: delayMixRight writes false, 1.0f, false only to set the flag after them.
// Only grask and mix use 24 dots and set the first trailing flag.
const KnobRow knobRows[] = {
    { KNOB (grask, grask, "GRASK", 24, percent), true },
    { KNOB (hpCut, hpCut, "HP CUT", 16, frequency), false, frequencyTextScale },
    { KNOB (hpRes, hpRes, "RES", 16, plain) },
    { KNOB (satDrive, satDrive, "SATR", 16, percent) },
    { KNOB (satTone, satTone, "TONE", 16, percent) },
    { KNOB (wfFold, wfFold, "FOLD", 16, percent), false, 1.0f, true },
    { KNOB (wfSymmetry, wfSymmetry, "SYM", 16, percent), false, 1.0f, true },
    { KNOB (splitCut, splitCut, "SPLIT", 16, frequency), false, frequencyTextScale },
    { KNOB (splitRes, splitRes, "RES", 16, plain) },
    { KNOB (lpCut, lpCut, "LP CUT", 16, frequency), false, frequencyTextScale },
    { KNOB (lpRes, lpRes, "RES", 16, plain) },
    { KNOB (combFreq, combFreq, "COMB", 16, percent) },
    { KNOB (combFeedback, combFeedback, "FEED", 16, percent) },
    { KNOB (width, width, "WIDTH", 16, percent) },
    { KNOB (noise, noise, "NOISE", 16, percent) },
    { KNOB (vibratoDepth, vibratoDepth, "VIB", 16, percent) },
    { KNOB (tremoloShape, tremoloShape, "SHAPE", 16, percent) },
    { KNOB (mix, mix, "MIX", 24, percent), true },
    { KNOB (output, output, "OUT", 16, gainDb) },
    { KNOB (wowFlutter, wowFlutter, "WOW", 16, percent) },
    { KNOB (chorus, chorus, "CHORUS", 16, percent) },
    { KNOB (reverbSize, reverbSize, "ROOM", 16, percent) },
    { KNOB (reverbMix, reverbMix, "VERB", 16, percent) },
    { KNOB (flangerDepth, flangerDepth, "FLANGE", 16, percent) },
    { KNOB (flangerRate, flangerRate, "RATE", 16, rateHz) },
    { KNOB (phaserDepth, phaserDepth, "PHASR", 16, percent) },
    { KNOB (phaserRate, phaserRate, "RATE", 16, rateHz) },
    { KNOB (delayMixLeft, delayMixL, "DLY L", 16, percent) },
    { KNOB (delayMixRight, delayMixR, "DLY R", 16, percent), false, 1.0f, false, true },
};

// Row holds the button, its attachment holder and the parameter it follows; the caption text,
// tooltip and ButtonStyle come after the macro. Here the member and holder names are given whole
// rather than pasted, since they share no stem.
#define TOGGLE(member, holder, id) EDITOR_MEMBER (Button, member), EDITOR_HOLDER (holder), ParameterIds::id

// The saturation and wave-folder free buttons are LFO buttons too; listed here they keep
// the toggling of their style, which their attachment needs.
const ToggleRow toggleRows[] = {
    { TOGGLE (autoGainButton, autoGainAttachment, autogain), "AG", "Auto gain compensation", ButtonStyle::borderedToggle },
    { TOGGLE (antiAliasButton, antiAliasAttachment, antiAlias), "AA", "Anti-alias filter", ButtonStyle::borderedToggle },
    { TOGGLE (oversampleButton, oversampleAttachment, oversample), "OS", "Oversample", ButtonStyle::borderedToggle },
    { TOGGLE (slowDelayButton, slowDelayAttachment, slowDelay), "SLOW", "Slow delay time", ButtonStyle::borderedToggle },
    { TOGGLE (freezeButton, freezeAttachment, freeze), "", "Freeze delay buffer", ButtonStyle::freezeIcon },
    { TOGGLE (delayFreeButton, delayFreeAttachment, delayFree), "f", "Free delay time (continuous slider)",
      ButtonStyle::compactToggle },
    { TOGGLE (quantizeButton, quantizeAttachment, quantize), "QUANT", "Quantize grask", ButtonStyle::borderedToggle },
    { TOGGLE (bypassAllButton, bypassAllAttachment, bypass), "PASS", "Bypass all processing", ButtonStyle::borderedToggle },
    { TOGGLE (limiterButton, limiterAttachment, limiter), "LM", "Output limiter", ButtonStyle::borderedToggle },

    { TOGGLE (noiseWidthBypassButton, noiseWidthBypassAttachment, bypassNoiseWidth), "", "Bypass noise+width",
      ButtonStyle::bypassToggle },
    { TOGGLE (tremoloBypassButton, tremoloBypassAttachment, bypassTremolo), "", "Bypass tremolo", ButtonStyle::bypassToggle },
    { TOGGLE (highpassBypassButton, highpassBypassAttachment, bypassHp), "", "Bypass high-pass filter",
      ButtonStyle::bypassToggle },
    { TOGGLE (splitBypassButton, splitBypassAttachment, bypassSplit), "", "Bypass frequency split",
      ButtonStyle::bypassToggle },
    { TOGGLE (lowpassBypassButton, lowpassBypassAttachment, bypassLp), "", "Bypass low-pass filter",
      ButtonStyle::bypassToggle },
    { TOGGLE (combBypassButton, combBypassAttachment, bypassComb), "", "Bypass comb filter", ButtonStyle::bypassToggle },
    { TOGGLE (saturationBypassButton, saturationBypassAttachment, bypassSat), "", "Bypass saturation",
      ButtonStyle::bypassToggle },
    { TOGGLE (wavefoldBypassButton, wavefoldBypassAttachment, bypassWf), "", "Bypass wavefolding", ButtonStyle::bypassToggle },
    { TOGGLE (wowChorusBypassButton, wowChorusBypassAttachment, bypassWowChorus), "", "Bypass wow & chorus",
      ButtonStyle::bypassToggle },
    { TOGGLE (reverbBypassButton, reverbBypassAttachment, bypassReverb), "", "Bypass reverb", ButtonStyle::bypassToggle },
    { TOGGLE (flangerBypassButton, flangerBypassAttachment, bypassFlanger), "", "Bypass flanger", ButtonStyle::bypassToggle },
    { TOGGLE (phaserBypassButton, phaserBypassAttachment, bypassPhaser), "", "Bypass phaser", ButtonStyle::bypassToggle },

    { TOGGLE (noiseTremoloViewButton, noiseTremoloViewAttachment, tremoloMode), " ", "Toggle noise+width | tremolo view",
      ButtonStyle::roundedViewToggle },
    { TOGGLE (highpassSplitViewButton, highpassSplitViewAttachment, splitMode), " ", "Toggle highpass | split mode view",
      ButtonStyle::roundedViewToggle },
    { TOGGLE (lowpassCombViewButton, lowpassCombViewAttachment, combMode), " ", "Toggle lowpass | comb filter view",
      ButtonStyle::roundedViewToggle },
    { TOGGLE (saturationWavefoldViewButton, saturationWavefoldViewAttachment, wfMode), " ",
      "Toggle saturation | wave fold view", ButtonStyle::roundedViewToggle },
    { TOGGLE (reverbFlangerViewButton, reverbFlangerViewAttachment, flangerMode), " ", "Toggle reverb | flanger view",
      ButtonStyle::roundedViewToggle },
    { TOGGLE (wowPhaserViewButton, wowPhaserViewAttachment, phaserWowMode), " ", "Toggle wow+chorus | phaser view",
      ButtonStyle::roundedViewToggle },
    { TOGGLE (splitFilterButton, splitFilterAttachment, splitFilter), "l",
      "Toggle post-crush low-pass filter on low band", ButtonStyle::roundedViewToggle },

    { TOGGLE (saturationAutoGainButton, saturationAutoGainAttachment, autogainSat), "G", "Saturation auto gain",
      ButtonStyle::roundedToggle },
    { TOGGLE (wavefoldAutoGainButton, wavefoldAutoGainAttachment, autogainWavefold), "G", "Wavefold auto gain",
      ButtonStyle::roundedToggle },
    { TOGGLE (saturationLfoFreeButton, saturationLfoFreeAttachment, satLfoFree), "f", lfoFreeTooltip,
      ButtonStyle::roundedToggle },
    { TOGGLE (wavefoldLfoFreeButton, wavefoldLfoFreeAttachment, wfLfoFree), "f", lfoFreeTooltip,
      ButtonStyle::roundedToggle },
};

// The bars have no caption or style here. Each row names the slider, its attachment holder, the
// parameter, and two flags set per row. The first flag is set only for the speed bar and the right
// delay time; the second only for the two delay time bars.
const BarRow barRows[] = {
    { EDITOR_MEMBER (Slider, slewSlider), EDITOR_HOLDER (slewAttachment), ParameterIds::slew, false, false },
    { EDITOR_MEMBER (Slider, gateSlider), EDITOR_HOLDER (gateAttachment), ParameterIds::gate, false, false },
    { EDITOR_MEMBER (Slider, speedSlider), EDITOR_HOLDER (wowSpeedAttachment), ParameterIds::wowSpeed, true, false },
    { EDITOR_MEMBER (Slider, delayWidthSlider), EDITOR_HOLDER (delayWidthAttachment), ParameterIds::delayWidth, false,
      false },
    { EDITOR_MEMBER (Slider, delayTimeLeftSlider), EDITOR_HOLDER (delayTimeLeftAttachment), ParameterIds::delayTimeL,
      false, true },
    { EDITOR_MEMBER (Slider, delayTimeRightSlider), EDITOR_HOLDER (delayTimeRightAttachment), ParameterIds::delayTimeR,
      true, true },
};

// Buttons with no attachment of their own. The last flag is set only for the link button, whose
// state refreshLinkButton brings back from the parameter.
const ButtonRow buttonRows[] = {
    { EDITOR_MEMBER (Button, saveButton), "SAVE", "Save current patch", ButtonStyle::bordered, false },
    { EDITOR_MEMBER (Button, loadButton), "LOAD", "Load a patch", ButtonStyle::bordered, false },
    { EDITOR_MEMBER (Button, initButton), "init", "Initialize default values", ButtonStyle::bordered, false },
    { EDITOR_MEMBER (Button, resyncButton), "s", "Resync LFOs to host tempo", ButtonStyle::bordered, false },
    { EDITOR_MEMBER (Button, routeButton), "A", "Configure signal chain routing", ButtonStyle::bordered, false },
    { EDITOR_MEMBER (Button, prevPatchButton), "<", "Previous patch", ButtonStyle::bordered, false },
    { EDITOR_MEMBER (Button, nextPatchButton), ">", "Next patch", ButtonStyle::bordered, false },
    { EDITOR_MEMBER (Button, helpButton), "?", "Help / about Vorlash", ButtonStyle::bordered, false },
    { EDITOR_MEMBER (Button, linkButton), "", "Link delay channels (LNK / LNK1 / LNK2 / LNK3)",
      ButtonStyle::borderedToggle, true },
    { EDITOR_MEMBER (Button, graskLfoViewButton), "K", "Toggle grask LFO modulation view", ButtonStyle::roundedViewToggle,
      false },
    { EDITOR_MEMBER (Button, graskLfoFreeButton), "f", lfoFreeTooltip, ButtonStyle::roundedToggle, false },
    { EDITOR_MEMBER (Button, graskLfoEditButton), "", lfoEditTooltip, ButtonStyle::phaseIcon, false },
};

// Pastes the stem into the mode, free and edit button names, with the tooltip placed after the
// mode button. For example, LFO_BUTTONS (wow, ...) names wowLfoModeButton, wowLfoFreeButton and
// wowLfoEditButton.
#define LFO_BUTTONS(stem, tooltip) \
    EDITOR_MEMBER (Button, stem##LfoModeButton), tooltip, EDITOR_MEMBER (Button, stem##LfoFreeButton), \
        EDITOR_MEMBER (Button, stem##LfoEditButton)

// Shared by the low-pass, high-pass and split rows, whose LFOs all target a cutoff and a
// resonance.
constexpr const char* filterTargets = "LFO target: cutoff / res / both / bypass";

// The member pointer is taken as an LfoPanel, so every panel named here must convert to that type.
#define PANEL(name) &ControlInventory::memberOf<LfoPanel, &BCAPE::name>

// The split row points at highpassPanel, so two LFO rows drive one panel. The saturation and
// wave-folder free buttons are marked attached, matching their rows in toggleRows. The tremolo row
// has no mode button: its three nulls stand where LFO_BUTTONS puts the mode button and its
// tooltip.
const LfoButtonRow lfoButtonRows[] = {
    { LFO_BUTTONS (lowpass, filterTargets), LfoId::lpf, PANEL (lowpassPanel) },
    { LFO_BUTTONS (highpass, filterTargets), LfoId::hpf, PANEL (highpassPanel) },
    { LFO_BUTTONS (split, filterTargets), LfoId::split, PANEL (highpassPanel) },
    { LFO_BUTTONS (saturation, "LFO target: drive / tone / both / bypass"), LfoId::sat, PANEL (saturationPanel),
      FreeButton::attached },
    { LFO_BUTTONS (wavefold, "LFO target: fold / sym / both / bypass"), LfoId::wf, PANEL (wavefoldPanel),
      FreeButton::attached },
    { LFO_BUTTONS (reverb, "LFO target: size / mix / both / bypass"), LfoId::reverb, PANEL (reverbPanel) },
    { LFO_BUTTONS (flanger, "LFO target: depth / mix / both / bypass"), LfoId::flanger, PANEL (flangerPanel) },
    { LFO_BUTTONS (phaser, "LFO target: depth / rate / both / bypass"), LfoId::phaser, PANEL (phaserPanel) },
    { LFO_BUTTONS (comb, "LFO target: delay / feedback / both / bypass"), LfoId::comb, PANEL (combPanel) },
    { LFO_BUTTONS (wow, "LFO target: wow / chorus / both / bypass"), LfoId::wow, PANEL (wowPanel) },
    { LFO_BUTTONS (noise, "LFO mode: noise / width / both / bypass"), LfoId::noise, PANEL (stereoPanel),
      FreeButton::momentaryParameterOnly },
    { nullptr, nullptr, nullptr, EDITOR_MEMBER (Button, tremoloLfoFreeButton), EDITOR_MEMBER (Button, tremoloLfoEditButton),
      LfoId::tremolo, PANEL (tremoloPanel) },
};

// Used by every caption row except the speed label, which asks for 16.
constexpr float captionFont = 14.0f;

// The two delay time labels and the grask LFO rate label start with empty text. Only the grask LFO
// rate label sets the last flag.
const CaptionRow captionRows[] = {
    { EDITOR_MEMBER (Label, gateLabel), "GATE", captionFont, false },
    { EDITOR_MEMBER (Label, speedLabel), "wow + chorus speed", 16.0f, false },
    { EDITOR_MEMBER (Label, delayTimeLeftLabel), "", captionFont, false },
    { EDITOR_MEMBER (Label, delayTimeRightLabel), "", captionFont, false },
    { EDITOR_MEMBER (Label, graskLfoRateLabel), "", captionFont, true },
};
// Each LFO visualizer with its short name and the LFO it shows. stereoPanel shows the noise LFO,
// and the tremolo panel alone has an empty name.
const PanelRow panelRows[] = {
    { EDITOR_MEMBER (LfoPanel, wowPanel), "wow+chorus", LfoId::wow },
    { EDITOR_MEMBER (LfoPanel, saturationPanel), "sat", LfoId::sat },
    { EDITOR_MEMBER (LfoPanel, wavefoldPanel), "wf", LfoId::wf },
    { EDITOR_MEMBER (LfoPanel, lowpassPanel), "cutoff", LfoId::lpf },
    { EDITOR_MEMBER (LfoPanel, highpassPanel), "hp", LfoId::hpf },
    { EDITOR_MEMBER (LfoPanel, reverbPanel), "reverb", LfoId::reverb },
    { EDITOR_MEMBER (LfoPanel, flangerPanel), "flanger", LfoId::flanger },
    { EDITOR_MEMBER (LfoPanel, phaserPanel), "phaser", LfoId::phaser },
    { EDITOR_MEMBER (LfoPanel, combPanel), "comb", LfoId::comb },
    { EDITOR_MEMBER (LfoPanel, stereoPanel), "width", LfoId::noise },
    { EDITOR_MEMBER (LfoPanel, tremoloPanel), "", LfoId::tremolo },
};
} // namespace

// The spans cover each whole table, so their size is the row count. The tables have static
// storage, so a span stays valid for as long as the program runs.
std::span<const KnobRow> knobs() { return knobRows; }
std::span<const ToggleRow> toggles() { return toggleRows; }
std::span<const BarRow> bars() { return barRows; }
std::span<const ButtonRow> buttons() { return buttonRows; }
std::span<const LfoButtonRow> lfoButtons() { return lfoButtonRows; }
std::span<const CaptionRow> captions() { return captionRows; }
std::span<const PanelRow> panels() { return panelRows; }

// Takes the editor because the two icon styles use look-and-feel objects that the editor owns, so
// those stay alive as long as the buttons. Colours come from the palette in the order each
// QmButton function expects.
void applyButtonStyle (BCAPE& editor, juce::Button& button, ButtonStyle style)
{
    // No default branch: a value outside the listed styles leaves the button as it was.
    switch (style)
    {
        case ButtonStyle::bordered: QmButton::applyBorderedStyle (button, bgMid, textBright, accentBright); break;
        case ButtonStyle::borderedToggle: QmButton::applyBorderedToggleStyle (button, bgRaised, accentBright, textBright); break;
        case ButtonStyle::roundedToggle: QmButton::applyRoundedToggleStyle (button, bgRaised, accentBright, textBright); break;
        // Same call as roundedToggle, but the second colour is accentDark instead of accentBright.
        case ButtonStyle::roundedViewToggle: QmButton::applyRoundedToggleStyle (button, bgRaised, accentDark, textBright); break;
        // Same call as roundedToggle with the first two colours swapped, accentBright before
        // bgRaised.
        case ButtonStyle::bypassToggle: QmButton::applyRoundedToggleStyle (button, accentBright, bgRaised, textBright); break;
        case ButtonStyle::compactToggle: QmButton::applyCompactToggleStyle (button, bgRaised, accentBright, textBright); break;
        // The toggle variant, so the freeze button keeps its on and off states for its attachment.
        case ButtonStyle::freezeIcon: QmButton::applyIconToggleStyle (button, editor.freezeButtonLookAndFeel); break;
        // Not a toggle: the edit button is a plain action button, and the editor sets its text and
        // light itself.
        case ButtonStyle::phaseIcon: QmButton::applyIconButtonStyle (button, editor.phaseButtonLookAndFeel); break;
    }
}
} // namespace ControlInventory
