/*
 * Connects the editor's grask section to its parameters. The algorithm buttons write the algorithm
 * index. The view button flips the grask LFO's enable flag. The edit button steps through the edit
 * modes. Both the view and edit paths end in onGraskLfoViewChange, which rebinds speedSlider and
 * gateSlider to the parameters graskBarBinding picks and relabels them. wireGraskSection must run
 * before any click, because it installs onGraskLfoViewChange, which the other handlers call.
 */
#include "ui/editor/BCAPE.h"

#include "engine/processor/ParameterIds.h"
#include "ui/editor/LfoButtonRules.h"
#include "ui/editor/LfoCallbacks.h"
#include "ui/editor/ParameterWrites.h"

using namespace ParameterWrites;

namespace
{
// Edit mode numbers as nextGraskEditMode returns them: 0 is rate, 1 phase, 2 shape.
constexpr int graskPhaseEdit = 1, graskShapeEdit = 2;

// The owner of the bar sliders' attachment to each parameter they can be bound to; the grask
// LFO's phase and shape share one.
struct BarHolder
{
    const char* parameterId;
    // Pointer to the editor member that owns the attachment, so one table serves both the reset
    // loop and attach.
    std::unique_ptr<BCAPE::SliderAttachment> BCAPE::*holder;
};
// Phase and shape name the same holder, so attaching either replaces the other; the reset loop
// resets that holder twice, which leaves it empty.
const BarHolder barHolders[] {
    { ParameterIds::wowSpeed, &BCAPE::wowSpeedAttachment },
    { ParameterIds::gate, &BCAPE::gateAttachment },
    { ParameterIds::graskLfoRate, &BCAPE::graskLfoRateAttachment },
    { ParameterIds::graskLfoDepth, &BCAPE::graskLfoDepthAttachment },
    { ParameterIds::graskLfoPhase, &BCAPE::graskLfoPhaseShapeAttachment },
    { ParameterIds::graskLfoShape, &BCAPE::graskLfoPhaseShapeAttachment },
};

// Ids are compared as text, not as pointers. An id with no row attaches nothing and leaves the bar
// unbound.
void attach (BCAPE& editor, const char* parameterId, juce::Slider& bar)
{
    for (const auto& h : barHolders)
        if (juce::StringRef (h.parameterId) == juce::StringRef (parameterId))
            editor.*h.holder = std::make_unique<BCAPE::SliderAttachment> (editor.audioProcessor.apvts, parameterId, bar);
}
} // namespace

void BCAPE::wireGraskSection()
{
    auto& tree = audioProcessor.apvts;
    for (size_t i = 0; i < algorithmButtons.size(); ++i)
        algorithmButtons[i].onClick = [this, &tree, i]
        {
            // Button i writes algorithm index i in the parameter's own units, then every button's
            // lit state is refreshed from the parameter.
            writeInUnits (tree, ParameterIds::graskAlgo, static_cast<float> (i));
            refreshAlgorithmButtons();
        };

    graskLfoViewButton.onClick = [this, &tree]
    {
        // A missing parameter reads as 0, so the click turns the LFO on; a stored 1.0 gives enable
        // false and writes 0.
        const bool enable = ! (normalised (tree, ParameterIds::graskLfoEnable).value_or (0.0f) > 0.5f);
        writeNormalised (tree, ParameterIds::graskLfoEnable, enable ? 1.0f : 0.0f);
        graskLfoViewButton.setToggleState (enable, juce::dontSendNotification);
        // The raw edit value is cast straight to the mode number, so it must be 0, 1 or 2, not the
        // normalised 0, 0.5 or 1 that cycleGraskLfoEdit writes.
        onGraskLfoViewChange (enable, static_cast<int> (raw (tree, ParameterIds::graskLfoEdit)));
    };
    graskLfoFreeButton.onClick = [&tree] { toggleLfoFree (tree, LfoId::grask); };
    graskLfoEditButton.onClick = [this] { cycleGraskLfoEdit(); };
    onGraskLfoViewChange = [this] (bool enabled, int editMode) { bindGraskLfoSliders (enabled, editMode); };
}

void BCAPE::cycleGraskLfoEdit()
{
    auto& tree = audioProcessor.apvts;
    // Example: a stored 0.5 is step 1 (phase), the next mode is 2 (shape), and graskEditModeValue
    // writes it back as 1.0.
    const int mode = nextGraskEditMode (normalised (tree, ParameterIds::graskLfoEdit).value_or (0.0f));
    writeNormalised (tree, ParameterIds::graskLfoEdit, graskEditModeValue (mode));
    syncLfoEditButton (graskLfoEditButton, mode == graskPhaseEdit, mode == graskShapeEdit);
    // The bars rebind only while the LFO view is on. Otherwise they keep the wow speed and gate,
    // and the next view toggle reads the stored mode back.
    if (raw (tree, ParameterIds::graskLfoEnable) > 0.5f)
        onGraskLfoViewChange (true, mode);
}

void BCAPE::bindGraskLfoSliders (bool enabled, int editMode)
{
    // Every holder is dropped first, including ones the new binding won't use, so no bar keeps
    // driving its previous parameter.
    for (const auto& h : barHolders)
        (this->*h.holder).reset();
    // With the LFO off, this gives back wowSpeed and gate whatever editMode is.
    const auto binding = graskBarBinding (enabled, editMode);
    attach (*this, binding.speedParameter, speedSlider);
    attach (*this, binding.gateParameter, gateSlider);
    speedLabel.setText (binding.speedCaption, juce::dontSendNotification);
    gateLabel.setText (binding.gateCaption, juce::dontSendNotification);
}
