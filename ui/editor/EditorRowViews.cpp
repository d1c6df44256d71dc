/*
 * Gives the editor its own row, grask-LFO, knob-ring and delay-time refreshes. Each parameter is
 * looked up by id in the processor's parameter tree on every call, and every layout is applied
 * without comparing against the last one. Unlike the DisplayRefresh versions, the high-pass panel
 * is also told whether it is high-pass, and knob rings are set through QmSlider fields with an
 * explicit repaint.
 */
#include "ui/editor/BCAPE.h"

#include "engine/processor/ParameterIds.h"
#include "ui/editor/KnobRings.h"
#include "ui/editor/LfoDisplayRules.h"
#include "ui/editor/RowViews.h"

namespace
{
// The result of the lookup is dereferenced unchecked, so every id passed here must name a
// parameter.
float raw (const BCAP& processor, const char* id) { return processor.apvts.getRawParameterValue (id)->load(); }
// Any raw value above 0.5 counts as on.
bool on (const BCAP& processor, const char* id) { return raw (processor, id) > 0.5f; }

void applyStates (const BCAPE& editor, const RowViews::States& states)
{
    RowViews::apply (states, [&editor] (const juce::String& name) { return editor.findControl (name); });
}
} // namespace

void BCAPE::refreshRowViews()
{
    namespace P = ParameterIds;
    const auto& p = audioProcessor;
    RowViews::ViewInputs in;
    in.tremoloView = on (p, P::tremoloMode);
    in.foldView = on (p, P::wfMode);
    in.splitView = on (p, P::splitMode);
    in.combView = on (p, P::combMode);
    in.flangerView = on (p, P::flangerMode);
    in.phaserView = on (p, P::phaserWowMode);
    in.bypassGrask = on (p, P::bypassGrask);
    in.bypassNoiseWidth = on (p, P::bypassNoiseWidth);
    in.bypassTremolo = on (p, P::bypassTremolo);
    in.bypassSat = on (p, P::bypassSat);
    in.bypassWf = on (p, P::bypassWf);
    in.bypassHp = on (p, P::bypassHp);
    in.bypassSplit = on (p, P::bypassSplit);
    in.bypassLp = on (p, P::bypassLp);
    in.bypassComb = on (p, P::bypassComb);
    in.bypassReverb = on (p, P::bypassReverb);
    in.bypassFlanger = on (p, P::bypassFlanger);
    in.bypassWowChorus = on (p, P::bypassWowChorus);
    in.bypassPhaser = on (p, P::bypassPhaser);
    in.graskLfoEnable = on (p, P::graskLfoEnable);
    in.gate = raw (p, P::gate);
    // LFO modes are truncated to int: a raw 2.9 gives mode 2.
    in.hpfLfoMode = static_cast<int> (raw (p, P::hpfLfoMode));
    in.splitLfoMode = static_cast<int> (raw (p, P::splitLfoMode));
    in.lpfLfoMode = static_cast<int> (raw (p, P::lpfLfoMode));
    in.combLfoMode = static_cast<int> (raw (p, P::combLfoMode));
    applyStates (*this, RowViews::noiseTremoloView (in.tremoloView));
    applyStates (*this, RowViews::rowViews (in));
    applyStates (*this, RowViews::viewToggleCaptions (in));

    auto& cut = in.splitView ? splitCutKnob : hpCutKnob;
    auto& resonance = in.splitView ? splitResKnob : hpResKnob;
    highpassPanel.setCutoff (static_cast<float> (cut.getValue()));
    highpassPanel.setResonance (static_cast<float> (resonance.getValue()));
    // Split view turns the high-pass panel's high-pass mode off.
    highpassPanel.setHighPass (! in.splitView);
}

void BCAPE::refreshGraskLfoRow()
{
    namespace P = ParameterIds;
    const auto& p = audioProcessor;
    // Phase offset and rate come from the engine's live record; the enable, edit, shape, free and
    // rate-step values come from parameters.
    const auto& lfo = audioProcessor.getEngineView().lfo (LfoId::grask);
    RowViews::GraskLfoInputs in;
    in.enabled = on (p, P::graskLfoEnable);
    in.editMode = raw (p, P::graskLfoEdit);
    in.phaseOffset = lfo.phaseOffset.load();
    in.shape = raw (p, P::graskLfoShape);
    in.free = on (p, P::graskLfoFree);
    in.rateHz = lfo.rate.load();
    in.rateStep = raw (p, P::graskLfoRate);
    applyStates (*this, RowViews::graskLfoRow (in));
}

void BCAPE::refreshKnobRings()
{
    const auto& p = audioProcessor;
    KnobRings::Inputs in;
    in.splitView = on (p, ParameterIds::splitMode);
    for (int i = 0; i < numLfos; ++i)
    {
        const auto id = static_cast<LfoId> (i);
        // lfoRows is indexed in LfoId order; a row without a depth or mode parameter reads 0.
        const auto& row = ParameterIds::lfoRows[static_cast<size_t> (i)];
        const auto& lfo = audioProcessor.getEngineView().lfo (id);
        auto& reading = in[id];
        reading.depth = row.depth != nullptr ? raw (p, row.depth) : 0.0f;
        reading.mode = row.mode != nullptr ? static_cast<int> (raw (p, row.mode)) : 0;
        // The ring position is derived from the live phase, shape and phase offset.
        reading.w = lfoDisplayValue (lfo.phase.load(), lfo.shape.load(), lfo.phaseOffset.load());
    }

    const auto find = [this] (const juce::String& name) { return dynamic_cast<juce::Slider*> (findControl (name)); };
    for (const auto& ring : KnobRings::rings (in, find))
    {
        // Each ring's knob is found again by name, and only QmSlider knobs are changed.
        if (auto* knob = dynamic_cast<QmSlider*> (findControl (ring.knob)))
        {
            knob->showModulatedValue = ring.show;
            // While hidden, the knob keeps its last modulated value.
            if (ring.show)
                knob->modulatedValue = ring.value;
            knob->repaint();
        }
    }
}

void BCAPE::refreshDelayTimeArea()
{
    namespace P = ParameterIds;
    const auto& p = audioProcessor;
    // Applied on every call, even when nothing changed.
    applyStates (*this, RowViews::delayTimeArea (on (p, P::delayFree), raw (p, P::delayTimeL), raw (p, P::delayTimeR),
                                                 audioProcessor.getEngineView().bpm(), on (p, P::slowDelay)));
}
