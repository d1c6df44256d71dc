/*
 * Turns parameter values and engine LFO records into row layouts, panel LFO settings, edit-button
 * states, animation positions and knob modulation rings, reading through the parameter pointers
 * DisplayRefresh resolved once. The row, grask-LFO-row and delay-time layouts are rebuilt only
 * when their gathered inputs differ from the copy last applied, which is kept in an optional, so
 * the first call always applies them. The editor's timer drives tick, and visibilityChanged can
 * run one tick early. The two curve updaters recompute transfer-curve points and read the knob for
 * any argument given as negative.
 */
#include "ui/editor/EditorRefresh.h"

#include "ui/editor/BCAPE.h"
#include "ui/editor/ControlInventory.h"
#include "ui/editor/LfoCallbacks.h"
#include "ui/editor/KnobRings.h"
#include "ui/editor/LfoDisplayRules.h"
#include "ui/editor/RowViews.h"
#include "ui/editor/TransferCurves.h"

#include <algorithm>

// The second half of a tick: views, dimming, free flags, edit buttons, image sequences,
// knob rings and the delay-time area.

namespace
{
constexpr int lastShape = 4;
// Values of the grask LFO edit parameter, truncated to int: 1 lights phase editing, 2 lights shape
// editing, and any other value lights neither.
constexpr int phaseEditValue = 1, shapeEditValue = 2;

} // namespace

// Each named control is looked up on the editor every time a set of states is applied.
void DisplayRefresh::apply (const RowViews::States& states)
{
    RowViews::apply (states, [this] (const juce::String& name) { return editor.findControl (name); });
}

void DisplayRefresh::refreshRowViews()
{
    RowViews::ViewInputs in;
    in.tremoloView = isOn (tremoloMode);
    in.foldView = isOn (wfMode);
    in.splitView = isOn (splitMode);
    in.combView = isOn (combMode);
    in.flangerView = isOn (flangerMode);
    in.phaserView = isOn (phaserWowMode);
    in.bypassGrask = isOn (bypassGrask);
    in.bypassNoiseWidth = isOn (bypassNoiseWidth);
    in.bypassTremolo = isOn (bypassTremolo);
    in.bypassSat = isOn (bypassSat);
    in.bypassWf = isOn (bypassWf);
    in.bypassHp = isOn (bypassHp);
    in.bypassSplit = isOn (bypassSplit);
    in.bypassLp = isOn (bypassLp);
    in.bypassComb = isOn (bypassComb);
    in.bypassReverb = isOn (bypassReverb);
    in.bypassFlanger = isOn (bypassFlanger);
    in.bypassWowChorus = isOn (bypassWowChorus);
    in.bypassPhaser = isOn (bypassPhaser);
    in.graskLfoEnable = isOn (graskLfoEnable);
    in.gate = value (gate);
    in.hpfLfoMode = read (LfoId::hpf).mode;
    in.splitLfoMode = read (LfoId::split).mode;
    in.lpfLfoMode = read (LfoId::lpf).mode;
    in.combLfoMode = read (LfoId::comb).mode;
    // An empty optional compares unequal, so the first tick always lays the rows out; the
    // noise/tremolo view is applied before the rows, and the toggle captions last.
    if (shownViews != in)
    {
        shownViews = in;
        apply (RowViews::noiseTremoloView (in.tremoloView));
        apply (RowViews::rowViews (in));
        apply (RowViews::viewToggleCaptions (in));
    }

    // Runs on every tick, whether or not the layout changed, because the knobs can move without
    // any view input changing; split view shows the split knobs, otherwise the high-pass ones.
    auto& cut = in.splitView ? editor.splitCutKnob : editor.hpCutKnob;
    auto& resonance = in.splitView ? editor.splitResKnob : editor.hpResKnob;
    editor.highpassPanel.setCutoff (static_cast<float> (cut.getValue()));
    editor.highpassPanel.setResonance (static_cast<float> (resonance.getValue()));
}

void DisplayRefresh::refreshGraskLfoRow()
{
    const auto l = read (LfoId::grask);
    const auto& p = lfoParameters[static_cast<size_t> (LfoId::grask)];
    RowViews::GraskLfoInputs in;
    in.enabled = isOn (graskLfoEnable);
    in.editMode = value (graskLfoEdit);
    // Phase offset and rate come live from the engine's record and the rest from parameters, so a
    // moving rate alone is enough to re-lay the row.
    in.phaseOffset = l.record->phaseOffset.load();
    in.shape = value (p.shape);
    in.free = l.free;
    in.rateHz = l.record->rate.load();
    in.rateStep = l.rateStep;
    // Unchanged inputs skip the layout; any single field that differs re-applies the whole grask
    // LFO row.
    if (shownGraskLfoRow == in)
        return;
    shownGraskLfoRow = in;
    apply (RowViews::graskLfoRow (in));
}

void DisplayRefresh::refreshFreeFlagsAndShapes()
{
    // In split view panelLfo maps some panels to another LFO, so this flag decides which LFO each
    // panel below shows.
    const bool split = isOn (splitMode);
    auto parameters = [this] (LfoId id) -> const LfoParameters& { return lfoParameters[static_cast<size_t> (id)]; };

    // The toggles are set without notification, so showing a state cannot fire click handlers that
    // write the parameter back.
    for (const auto& row : ControlInventory::lfoButtons())
        row.free (editor).setToggleState (isOn (parameters (row.lfo).free), juce::dontSendNotification);
    editor.graskLfoFreeButton.setToggleState (isOn (parameters (LfoId::grask).free), juce::dontSendNotification);

    // Each panel shows the LFO its gestures write. The high-pass and wow panels take the phase
    // offset from the parameter, the others from the record (the noise panel's unclamped).
    for (const auto& row : ControlInventory::panels())
    {
        auto& panel = row.panel (editor);
        const auto lfo = panelLfo (row.lfo, split);
        const auto& own = parameters (lfo);
        panel.setLfoFree (isOn (own.free));
        // The high-pass test uses the row's own LFO, so it holds whatever panelLfo maps that row
        // to; the wow test uses the mapped LFO.
        const bool offsetFromParameter = row.lfo == LfoId::hpf || lfo == LfoId::wow;
        panel.setLfoPhaseOffset (offsetFromParameter ? value (own.phase)
                                                     : editor.audioProcessor.getEngineView().lfo (lfo).phaseOffset.load());
        // An LFO without a shape parameter leaves its panel's shape as it is.
        if (own.shape != nullptr)
            panel.setLfoShape (std::clamp (static_cast<int> (value (own.shape)), 0, lastShape));
    }
    editor.tremoloPanel.setShape (value (tremoloShape));
}

void DisplayRefresh::refreshEditButtons()
{
    for (const auto& row : ControlInventory::lfoButtons())
    {
        const auto& panel = row.panel (editor);
        BCAPE::syncLfoEditButton (row.edit (editor), panel.isPhaseEditMode(), panel.isShapeEditMode());
    }
    const int graskEdit = static_cast<int> (value (graskLfoEdit));
    BCAPE::syncLfoEditButton (editor.graskLfoEditButton, graskEdit == phaseEditValue, graskEdit == shapeEditValue);
}

void DisplayRefresh::refreshImageSequences()
{
    const auto l = read (LfoId::grask);
    float position = (float) editor.graskKnob.getValue();
    // Only above lfoActiveDepth does the animation follow the LFO, shifted by (w − 0.5) × depth
    // and clamped: knob 0.9, w 1.0 and depth 0.4 give 1.1, which becomes 1.0.
    if (l.depth > lfoActiveDepth)
        position = std::clamp (position + (l.w - 0.5f) * l.depth, 0.0f, 1.0f);
    // A disabled animation keeps whatever position it last had.
    if (editor.canAnimEnabled)
        editor.canAnimation.setPosition (position);
    if (editor.bgAnimEnabled)
        editor.bgAnimation.setPosition (position);
}

void DisplayRefresh::refreshKnobRings()
{
    KnobRings::Inputs in;
    // One reading per LFO, indexed in LfoId order: depth, mode and the display value w.
    for (int i = 0; i < numLfos; ++i)
    {
        const auto l = read (static_cast<LfoId> (i));
        in.lfos[static_cast<size_t> (i)] = { l.depth, l.mode, l.w };
    }
    in.splitView = isOn (splitMode);
    // The knobs are members of the editor: each is looked up by its name once.
    auto findSlider = [this] (const char* name) {
        // The cache is keyed by the pointer, not the text, and a null result is cached too, so a
        // name with no slider is not searched for again.
        const auto known = ringKnobs.find (name);
        if (known != ringKnobs.end())
            return known->second;
        return ringKnobs[name] = dynamic_cast<juce::Slider*> (editor.findControl (name));
    };
    for (const auto& ring : KnobRings::rings (in, findSlider))
    {
        // Only QmSlider knobs take a modulation ring; any other slider is skipped.
        if (auto* knob = dynamic_cast<QmSlider*> (ring.slider))
            knob->setModulation (ring.show, ring.value);
    }
}

void DisplayRefresh::refreshDelayTimeArea()
{
    // The engine's tempo is among the inputs, so a tempo change re-lays the delay-time area even
    // when no parameter moved.
    const DelayTimeInputs in { isOn (delayFree), value (delayTimeL), value (delayTimeR),
                               editor.audioProcessor.getEngineView().bpm(), isOn (slowDelay) };
    if (shownDelayTimes == in)
        return;
    shownDelayTimes = in;
    apply (RowViews::delayTimeArea (in.free, in.timeLeft, in.timeRight, in.bpm, in.slow));
}

void BCAPE::timerCallback()
{
    // Timer ticks do nothing while there is no DisplayRefresh.
    if (displayRefresh != nullptr)
        displayRefresh->tick();
}

void BCAPE::visibilityChanged()
{
    // The window's first picture shows the refreshed state: otherwise the first tick would
    // redraw it whole, and build every cached layer a second time, just after it opened.
    if (isVisible() && displayRefresh != nullptr && ! displayRefresh->hasTicked())
        timerCallback();
}

// A negative drive means "use the knob"; the points replace curve 0 of the panel.
void BCAPE::updateSaturationCurve (float drive)
{
    if (drive < 0.0f)
        drive = (float) satDriveKnob.getValue();
    float points[transferCurvePoints];
    computeSaturationCurve (drive, points, transferCurvePoints);
    saturationPanel.setCurve (0, points, transferCurvePoints);
}

// Each argument falls back to its own knob independently when negative.
void BCAPE::updateWavefoldCurve (float fold, float symmetry)
{
    if (fold < 0.0f)
        fold = (float) wfFoldKnob.getValue();
    if (symmetry < 0.0f)
        symmetry = (float) wfSymmetryKnob.getValue();
    float points[transferCurvePoints];
    computeWavefoldCurve (fold, symmetry, points, transferCurvePoints);
    wavefoldPanel.setCurve (0, points, transferCurvePoints);
}
