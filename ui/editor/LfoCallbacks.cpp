/*
 * Connects LFO panels and buttons to their parameters. Panel gestures write the LFO's parameter
 * row. Target buttons cycle the mode, and free buttons switch between free and synced, snapping
 * the rate when going back to sync. Edit buttons cycle the panel's edit modes and keep the button
 * face in step. The high-pass panel's writes go to the split LFO while split_mode is on, decided
 * at each write. A parameter id that isn't found leads to no write.
 */
#include "ui/editor/LfoCallbacks.h"

#include "engine/processor/ParameterIds.h"
#include "ui/editor/ControlInventory.h"
#include "ui/editor/LfoButtonRules.h"
#include "ui/editor/LfoDisplayRules.h"
#include "ui/editor/ParameterWrites.h"
#include "ui/editor/StepRounding.h"

using namespace ParameterWrites;

void snapLfoRateToStep (juce::AudioProcessorValueTreeState& tree, LfoId lfo)
{
    auto* rate = find (tree, ParameterIds::editedLfoRow (lfo).rate);
    // An LFO with no rate parameter is left alone.
    if (rate == nullptr)
        return;
    // The rate's range is its steps: 0..16 for the LFO divisions, 0..10 for the tremolo's.
    const auto lastStep = juce::roundToInt (rate->getNormalisableRange().getRange().getLength());
    rate->setValueNotifyingHost (snapRateToStep (rate->getValue(), lastStep));
}

std::optional<bool> toggleLfoFree (juce::AudioProcessorValueTreeState& tree, LfoId lfo)
{
    auto* free = find (tree, ParameterIds::editedLfoRow (lfo).free);
    if (free == nullptr)
        return std::nullopt;
    // A flag above 0.5 counts as free.
    const bool wasFree = free->getValue() > 0.5f;
    // The snap runs before the flag is cleared, while the rate still holds its free value.
    if (wasFree)
        snapLfoRateToStep (tree, lfo);
    free->setValueNotifyingHost (wasFree ? 0.0f : 1.0f);
    // The new state: true when the LFO has just gone free.
    return ! wasFree;
}

LfoId writtenLfo (juce::AudioProcessorValueTreeState& tree, LfoId panelLfo)
{
    const bool split = raw (tree, ParameterIds::splitMode) > 0.5f;
    // Only the high-pass panel is redirected, and only while the raw split flag is above 0.5.
    return panelLfo == LfoId::hpf && split ? LfoId::split : panelLfo;
}

void BCAPE::syncLfoEditButton (juce::Button& button, bool phaseEdit, bool shapeEdit)
{
    const auto face = lfoEditButton (phaseEdit, shapeEdit);
    // Text is set only when it differs; the lit state is set on every call.
    if (button.getButtonText() != face.text)
        button.setButtonText (face.text);
    button.setToggleState (face.lit, juce::dontSendNotification);
}

void BCAPE::wireLfoPanels()
{
    auto& tree = audioProcessor.apvts;
    using Row = ParameterIds::LfoRow;

    // Each panel's gestures write its LFO's row, in the parameters' own units: the rate index,
    // the depth, the phase offset and the shape.
    for (const auto& row : ControlInventory::panels())
    {
        auto& panel = row.panel (*this);
        // The LFO row is resolved through writtenLfo at each call, so changing split mode
        // redirects the high-pass panel without rewiring. The member pointer picks which of the
        // row's ids to write.
        const auto write = [&tree, lfo = row.lfo] (const char* Row::*field, float value)
        { writeInUnits (tree, ParameterIds::editedLfoRow (writtenLfo (tree, lfo)).*field, value); };
        panel.onLfoRateChange = [write] (float index) { write (&Row::rate, index); };
        panel.onLfoDepthChange = [write] (float depth) { write (&Row::depth, depth); };
        panel.onLfoPhaseOffsetChange = [write] (float offset) { write (&Row::phase, offset); };
        // Only LFOs whose row has a shape id get a shape handler.
        if (ParameterIds::editedLfoRow (row.lfo).shape != nullptr)
            panel.onLfoShapeChange = [write] (int shape) { write (&Row::shape, static_cast<float> (shape)); };
    }

    for (const auto& row : ControlInventory::lfoButtons())
    {
        const auto lfo = row.lfo;
        auto& panel = row.panel (*this);
        if (row.target != nullptr)
            row.target (*this).onClick = [&tree, lfo]
            {
                // The mode id comes from the button row's own LFO, not through writtenLfo.
                const auto* mode = ParameterIds::editedLfoRow (lfo).mode;
                // A missing mode parameter means no write.
                if (const auto value = normalised (tree, mode))
                    writeNormalised (tree, mode, nextLfoModeValue (*value));
            };

        auto& free = row.free (*this);
        switch (row.freeButton)
        {
            case ControlInventory::FreeButton::momentary:
                free.onClick = [&tree, lfo, &panel]
                {
                    // The panel is updated only when the LFO has a free flag.
                    if (const auto isFree = toggleLfoFree (tree, lfo))
                        panel.setLfoFree (*isFree);
                };
                break;
            case ControlInventory::FreeButton::momentaryParameterOnly:
                // Only the parameter changes; the panel is not told.
                free.onClick = [&tree, lfo] { toggleLfoFree (tree, lfo); };
                break;
            case ControlInventory::FreeButton::attached:
                // The attachment has written the flag already.
                free.onClick = [&tree, lfo, &panel, &free]
                {
                    const bool isFree = free.getToggleState();
                    // Going back to synced snaps the rate to a step.
                    if (! isFree)
                        snapLfoRateToStep (tree, lfo);
                    panel.setLfoFree (isFree);
                };
                break;
        }

        auto& edit = row.edit (*this);
        const bool editsShape = ParameterIds::editedLfoRow (lfo).shape != nullptr;
        edit.onClick = [this, &panel, &edit, editsShape]
        {
            // Shape-capable LFOs cycle off, phase and shape; the others only toggle phase editing.
            if (editsShape)
            {
                const auto next = nextEditModes ({ panel.isPhaseEditMode(), panel.isShapeEditMode() });
                panel.setPhaseEditMode (next.phase);
                panel.setShapeEditMode (next.shape);
            }
            else
                panel.setPhaseEditMode (! panel.isPhaseEditMode());
            // The face is read back from the panel after the change.
            syncLfoEditButton (edit, panel.isPhaseEditMode(), panel.isShapeEditMode());
        };
    }

    // Knobs whose values the panels draw at once.
    lpCutKnob.onValueChange = [this] { lowpassPanel.setCutoff (static_cast<float> (lpCutKnob.getValue())); };
    lpResKnob.onValueChange = [this] { lowpassPanel.setResonance (static_cast<float> (lpResKnob.getValue())); };
    combFreqKnob.onValueChange = [this] { combPanel.setFrequency (static_cast<float> (combFreqKnob.getValue())); };
    combFeedbackKnob.onValueChange = [this] { combPanel.setFeedback (static_cast<float> (combFeedbackKnob.getValue())); };
}

void BCAPE::clearLfoEditModes()
{
    // Turns every panel's phase and shape editing off and shows each edit button as off.
    for (const auto& row : ControlInventory::lfoButtons())
    {
        auto& panel = row.panel (*this);
        panel.setPhaseEditMode (false);
        panel.setShapeEditMode (false);
        syncLfoEditButton (row.edit (*this), false, false);
    }
}
