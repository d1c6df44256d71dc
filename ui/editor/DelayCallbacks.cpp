/*
 * Wires the delay section's controls to its parameters and to each other. The link button cycles
 * the link mode, and the free-time button snaps both times to their nearest steps when switched
 * off. Each step button writes its side's time and lights its row. Each time slider and mix knob
 * records itself as the gesture source while dragged, and its value-change handler copies its
 * value to the partner only while it is that source and the syncingDelayTimes guard is clear. The
 * copy runs under the guard, so the partner's own handler does not copy back.
 */
#include "ui/editor/BCAPE.h"

#include "engine/processor/ParameterIds.h"
#include "ui/editor/DelayLinkRules.h"
#include "ui/editor/ParameterWrites.h"
#include "ui/editor/StepRounding.h"

#include <utility>

using namespace ParameterWrites;

namespace
{
using StepRow = std::array<juce::TextButton, 8>;

// Read afresh on each call from the "link" parameter's normalised value; linkIndex turns an absent
// or non-finite value into mode 0.
int linkMode (BCAPE& editor)
{
    return linkIndex (normalised (editor.audioProcessor.apvts, ParameterIds::link));
}

// The partner takes the control's value; its own attachment writes its parameter, and its own
// handler, finding the guard set, copies nothing back.
void copyValue (BCAPE& editor, const juce::Slider& from, juce::Slider& to)
{
    // The guard is restored only when syncing leaves scope, after the synchronous notification has
    // run the partner's handlers, so the partner's followPartner sees the guard and returns.
    const juce::ScopedValueSetter<bool> syncing (editor.syncingDelayTimes, true);
    to.setValue (from.getValue(), juce::sendNotificationSync);
}

void followPartner (BCAPE& editor, const juce::Slider& from, juce::Slider& to, DelayPair pair)
{
    // A change is followed only while this control is the one being dragged and no copy is under
    // way, so a change this control did not start is never passed on.
    if (editor.syncingDelayTimes || editor.delayGestureSource != &from)
        return;
    // Modifiers are read at each change, so pressing or releasing shift in the middle of a drag
    // changes whether the following steps are copied.
    const auto held = juce::ModifierKeys::currentModifiers;
    if (linksPair (pair, linkMode (editor), held.isShiftDown(), held.isRightButtonDown()))
        copyValue (editor, from, to);
}

// Only the button at index step is lit; a step outside 0..7 leaves all eight unlit.
void light (StepRow& steps, int step)
{
    for (size_t i = 0; i < steps.size(); ++i)
        steps[i].setToggleState (static_cast<int> (i) == step, juce::dontSendNotification);
}

// One side of the delay: its time parameter and a member pointer to its row of step buttons, so
// one function serves both sides.
struct DelaySide
{
    const char* timeId;
    StepRow BCAPE::*steps;
};
constexpr DelaySide leftSide { ParameterIds::delayTimeL, &BCAPE::delayLeftStepButtons };
constexpr DelaySide rightSide { ParameterIds::delayTimeR, &BCAPE::delayRightStepButtons };

// A step click sets its own side; the other side follows in the modes linking times, and after
// a right press or with shift held whatever the mode.
void stepClicked (BCAPE& editor, int step, DelaySide own, DelaySide other)
{
    // Read and cleared in one step, so a pending right press counts for this click only.
    const bool rightPress = std::exchange (editor.rightClickPending, false);
    const bool shift = juce::ModifierKeys::currentModifiers.isShiftDown();
    auto& tree = editor.audioProcessor.apvts;
    writeNormalised (tree, own.timeId, delayStepValue (step));
    light (editor.*own.steps, step);
    // With no modifier and no pending right press, only modes 1 and 3 carry the step to the other
    // side; in modes 0 and 2 only the clicked side changes.
    if (! linksPair (DelayPair::times, linkMode (editor), shift, rightPress))
        return;
    writeNormalised (tree, other.timeId, delayStepValue (step));
    light (editor.*other.steps, step);
}
} // namespace

void BCAPE::leftDelayStepClicked (int step) { stepClicked (*this, step, leftSide, rightSide); }
void BCAPE::rightDelayStepClicked (int step) { stepClicked (*this, step, rightSide, leftSide); }

void BCAPE::DelayRightClickHandler::mouseDown (const juce::MouseEvent& event)
{
    // The base handler runs first; the mix copy comes after it.
    RightClickHandler::mouseDown (event);
    auto& editor = owner;
    // Stops on anything but a right press, while a copy is already under way, when the tree has no
    // "link" parameter, or in a mode that does not link mixes: mode 2 copies and mode 3 does not.
    if (! event.mods.isRightButtonDown() || editor.syncingDelayTimes
        || editor.audioProcessor.apvts.getParameter (ParameterIds::link) == nullptr
        || ! rightPressCopiesMix (linkMode (editor)))
        return;
    // The pressed knob is the source, and the other knob takes its value.
    if (event.eventComponent == &editor.delayMixLeftKnob)
        copyValue (editor, editor.delayMixLeftKnob, editor.delayMixRightKnob);
    else if (event.eventComponent == &editor.delayMixRightKnob)
        copyValue (editor, editor.delayMixRightKnob, editor.delayMixLeftKnob);
}

void BCAPE::wireDelaySection()
{
    auto& tree = audioProcessor.apvts;
    linkButton.onClick = [this, &tree]
    {
        // Example: from mode 3, nextLinkValue gives 0 / 3 = 0, which reads back as "LNK"; the
        // caption is refreshed after the write so it shows the new mode.
        writeNormalised (tree, ParameterIds::link, nextLinkValue (linkMode (*this)));
        refreshLinkButton();
    };

    // Free time switched off: each side goes to its nearest step, the one already lit.
    delayFreeButton.onClick = [this, &tree]
    {
        // Only a click that leaves the button off snaps the times; a click turning free time on
        // leaves both values as they are.
        if (delayFreeButton.getToggleState())
            return;
        // The nearest step is found from the raw value, and that step's normalised value is then
        // written, so both sides land exactly on a step.
        const auto left = nearestDelayStep (raw (tree, ParameterIds::delayTimeL));
        const auto right = nearestDelayStep (raw (tree, ParameterIds::delayTimeR));
        writeNormalised (tree, ParameterIds::delayTimeL, delayStepValue (left));
        writeNormalised (tree, ParameterIds::delayTimeR, delayStepValue (right));
        refreshDelayTimeButtons();
    };

    // Each pair is listed in both directions, so whichever control the user moves leads and the
    // other follows.
    const struct
    {
        juce::Slider& control;
        juce::Slider& partner;
        DelayPair pair;
    } partners[] {
        { delayTimeLeftSlider, delayTimeRightSlider, DelayPair::times },
        { delayTimeRightSlider, delayTimeLeftSlider, DelayPair::times },
        { delayMixLeftKnob, delayMixRightKnob, DelayPair::mixes },
        { delayMixRightKnob, delayMixLeftKnob, DelayPair::mixes },
    };
    // JUCE brackets every change the user makes (drag, wheel, keys, double click, typed
    // entry) with these two calls.
    for (const auto& p : partners)
    {
        // The control is captured by reference to the editor's own member, which lives as long as
        // the editor and its handlers.
        p.control.onDragStart = [this, &control = p.control] { delayGestureSource = &control; };
        p.control.onDragEnd = [this] { delayGestureSource = nullptr; };
        // The pair is captured so followPartner can ask linksPair whether this pair links in the
        // current mode.
        p.control.onValueChange = [this, &control = p.control, &partner = p.partner, pair = p.pair]
        { followPartner (*this, control, partner, pair); };
    }

    // Both rows are eight-button StepRow arrays, so the left row's size also bounds the index into
    // the right row.
    for (int i = 0; i < static_cast<int> (delayLeftStepButtons.size()); ++i)
    {
        // The index is captured by value, so each button reports its own step.
        delayLeftStepButtons[static_cast<size_t> (i)].onClick = [this, i] { leftDelayStepClicked (i); };
        delayRightStepButtons[static_cast<size_t> (i)].onClick = [this, i] { rightDelayStepClicked (i); };
    }
}
