/*
 * Drives the editor's moving display each frame from parameter values and the engine's live
 * readings. The constructor looks up every raw parameter pointer once. tick then runs a fixed
 * sequence of refresh steps, and each step reads parameters through value and isOn and LFO state
 * through read, then pushes the results into the editor's panels and buttons. The helpers show,
 * showButton and showText write only what changed, which keeps repaints down. The range curves are
 * cached by their inputs and rebuilt only when those inputs move.
 */
#include "ui/editor/EditorRefresh.h"

#include "engine/processor/ParameterIds.h"
#include "ui/controls/Palette.h"
#include "ui/editor/BCAPE.h"
#include "ui/editor/DisplayClocks.h"
#include "ui/editor/KnobRings.h"
#include "ui/editor/LfoDisplayRules.h"
#include "ui/editor/RowViews.h"
#include "ui/editor/ShaperPanelRules.h"
#include "ui/editor/TransferCurves.h"

#include <algorithm>
#include <cmath>

namespace
{
// Number of samples in every drawn curve: the wow curves, and the saturation and wavefold range
// curves, whose vectors are resized to this count.
constexpr int curvePoints = 256;
constexpr int lastShape = 4;
// Highest LFO mode a panel is given. Most setLfoMode calls clamp the raw mode into 0..3, so a
// stored 5 shows as 3.
constexpr int lastMode = 3;

// Stores a value a component paints from, and repaints only when it changed.
template <typename T>
void show (juce::Component& component, T& field, T newValue)
{
    // Comparing first means a frame in which nothing moved costs no repaint.
    if (field == newValue)
        return;
    field = newValue;
    component.repaint();
}

void showButton (juce::Button& button, const ButtonFace& face)
{
    // The caption is rewritten only when it differs. The toggle state is written every call,
    // without notification.
    if (button.getButtonText() != face.text)
        button.setButtonText (face.text);
    button.setToggleState (face.lit, juce::dontSendNotification);
}

void showText (juce::Button& button, const juce::String& text)
{
    if (button.getButtonText() != text)
        button.setButtonText (text);
}

// Rate step and depth come from the parameters, while the rate in Hz and the phase come from the
// engine's live record. The panel therefore shows both the setting and what the LFO is actually
// doing.
void feedLfoFields (LfoPanel& panel, float rateStep, float depth, const LfoState& record)
{
    panel.setLfoRate (rateStep);
    panel.setLfoDepth (depth);
    panel.setLfoRateHz (record.rate.load());
    panel.setLfoPhase (record.phase.load());
}

// Caption of a two-way view button: "2" while the second view is on, "1" otherwise.
const char* viewText (bool second) { return second ? "2" : "1"; }
} // namespace

// Pointers are resolved once here and reused on every tick. A null id yields a null pointer
// without any lookup.
DisplayRefresh::DisplayRefresh (BCAPE& editorToRefresh) : editor (editorToRefresh)
{
    auto& apvts = editor.audioProcessor.apvts;
    auto raw = [&apvts] (const char* id) -> Raw { return id != nullptr ? apvts.getRawParameterValue (id) : nullptr; };

    // lfoParameters is indexed by LfoId and matches ParameterIds::lfoRows entry for entry.
    for (size_t i = 0; i < lfoParameters.size(); ++i)
    {
        const auto& row = ParameterIds::lfoRows[i];
        // The window shows the comb's free flag, which the record does not read.
        const auto* free = ParameterIds::editedLfoRow (static_cast<LfoId> (i)).free;
        lfoParameters[i] = { raw (row.rate), raw (row.depth), raw (row.mode), raw (free), raw (row.phase), raw (row.shape) };
    }

    using namespace ParameterIds;
    gate = raw (ParameterIds::gate);
    tremoloMode = raw (ParameterIds::tremoloMode);
    splitMode = raw (ParameterIds::splitMode);
    combMode = raw (ParameterIds::combMode);
    wfMode = raw (ParameterIds::wfMode);
    flangerMode = raw (ParameterIds::flangerMode);
    phaserWowMode = raw (ParameterIds::phaserWowMode);
    graskLfoEnable = raw (ParameterIds::graskLfoEnable);
    graskLfoEdit = raw (ParameterIds::graskLfoEdit);
    delayFree = raw (ParameterIds::delayFree);
    tremoloDepth = raw (ParameterIds::tremoloDepth);
    vibratoDepth = raw (ParameterIds::vibratoDepth);
    tremoloShape = raw (ParameterIds::tremoloShape);
    bypassGrask = raw (ParameterIds::bypassGrask);
    bypassNoiseWidth = raw (ParameterIds::bypassNoiseWidth);
    bypassTremolo = raw (ParameterIds::bypassTremolo);
    bypassSat = raw (ParameterIds::bypassSat);
    bypassWf = raw (ParameterIds::bypassWf);
    bypassHp = raw (ParameterIds::bypassHp);
    bypassSplit = raw (ParameterIds::bypassSplit);
    bypassLp = raw (ParameterIds::bypassLp);
    bypassComb = raw (ParameterIds::bypassComb);
    bypassReverb = raw (ParameterIds::bypassReverb);
    bypassFlanger = raw (ParameterIds::bypassFlanger);
    bypassWowChorus = raw (ParameterIds::bypassWowChorus);
    bypassPhaser = raw (ParameterIds::bypassPhaser);
    delayTimeL = raw (ParameterIds::delayTimeL);
    delayTimeR = raw (ParameterIds::delayTimeR);
    slowDelay = raw (ParameterIds::slowDelay);
}

// Merges one LFO's parameter values with its engine record. Two display values come from the same
// phase and shape: w includes the record's phase offset and wAtZeroOffset ignores it. Two-knob
// panels use wAtZeroOffset, and the swept panels use w. An LFO without a depth parameter is never
// active.
DisplayRefresh::LfoReading DisplayRefresh::read (LfoId id) const
{
    const auto& p = lfoParameters[static_cast<size_t> (id)];
    const auto& record = editor.audioProcessor.getEngineView().lfo (id);
    LfoReading r;
    r.record = &record;
    r.depth = value (p.depth);
    r.rateStep = value (p.rate);
    r.mode = static_cast<int> (value (p.mode));
    r.free = isOn (p.free);
    r.active = p.depth != nullptr && isLfoActive (r.depth, r.mode);
    const float phase = record.phase.load();
    const int shape = record.shape.load();
    r.w = lfoDisplayValue (phase, shape, record.phaseOffset.load());
    r.wAtZeroOffset = lfoDisplayValue (phase, shape, 0.0f);
    return r;
}

void DisplayRefresh::tick()
{
    // Under a screen showing the backdrop nothing of the panel is seen, so nothing is
    // refreshed or repainted once the panel has been brought in line; the scope's queue is
    // still emptied, so that it comes back with the latest samples.
    if (refreshedOnce && editor.isPanelCovered())
    {
        // One tick's worth of pairs is popped and thrown away.
        float left[scopePairsPerTick], right[scopePairsPerTick];
        editor.audioProcessor.getEngineView().popScope (left, right, scopePairsPerTick);
        return;
    }
    // Set before the steps run, so the first tick always refreshes fully, even under a covering
    // screen. Only later covered ticks take the early return.
    refreshedOnce = true;
    refreshResyncButton();
    refreshScope();
    refreshMeters();
    refreshIcons();
    refreshStereoPanel();
    refreshReverbOrFlanger();
    refreshWowPanel();
    refreshPhaserPanel();
    refreshBottomSliders();
    refreshTremoloPanel();
    refreshFilterPanels();
    refreshShaperPanels();
    refreshLfoButtons();
    refreshRowViews();
    refreshGraskLfoRow();
    refreshFreeFlagsAndShapes();
    refreshEditButtons();
    refreshImageSequences();
    refreshKnobRings();
    refreshDelayTimeArea();
}

void DisplayRefresh::refreshResyncButton()
{
    // The button shows the bright accent while an LFO resync is pending. The colour is compared
    // before it is set, so unchanged ticks set nothing.
    const auto colour = editor.audioProcessor.getEngineView().lfoResyncPending() ? accentBright : bgMid;
    if (editor.resyncButton.findColour (juce::TextButton::buttonColourId) != colour)
        editor.resyncButton.setColour (juce::TextButton::buttonColourId, colour);
}

void DisplayRefresh::refreshScope()
{
    float left[scopePairsPerTick] {}, right[scopePairsPerTick] {};
    const int n = editor.audioProcessor.getEngineView().popScope (left, right, scopePairsPerTick);
    // When nothing was popped, the scope keeps its previous curves on screen.
    if (n <= 0)
        return;
    for (int i = 0; i < n; ++i)
    {
        // Maps each sample from -1..1 into 0..1, so -0.5 becomes 0.25. Values outside -1..1 are
        // not clamped.
        left[i] = (left[i] + 1.0f) * 0.5f;
        right[i] = (right[i] + 1.0f) * 0.5f;
    }
    editor.outputScope.setCurve (0, left, n);
    editor.outputScope.setCurve (1, right, n);
}

void DisplayRefresh::refreshMeters()
{
    const auto engine = editor.audioProcessor.getEngineView();
    editor.gateSlider.setLevel (engine.gateLevelDb());
    show (editor.gateSlider, editor.gateSlider.threshold, value (gate));
    editor.vuMeter.setLevels (engine.outputPeakLeft(), engine.outputPeakRight());
}

void DisplayRefresh::refreshIcons()
{
    auto& freeze = editor.freezeButtonLookAndFeel;
    const float step = freezeIconStep (editor.audioProcessor.getEngineView().bpm());
    // While the freeze button is on, its icon stops rotating but keeps pulsing. A zero step from
    // the bpm skips the repaint.
    if (! editor.freezeButton.getToggleState())
        freeze.rotation = advanceAngle (freeze.rotation, step);
    freeze.pulsePhase = advanceAngle (freeze.pulsePhase, step);
    if (step != 0.0f)
        editor.freezeButton.repaint();

    // Only a lit edit button shows the pulse.
    auto& phase = editor.phaseButtonLookAndFeel;
    // The phase lives in the look-and-feel these buttons share, so it advances once per tick
    // whatever their states. Unlit buttons are not repainted.
    phase.pulsePhase = advanceAngle (phase.pulsePhase, editIconPulseStep);
    for (juce::Button* b : { &editor.lowpassLfoEditButton, &editor.highpassLfoEditButton, &editor.splitLfoEditButton,
                             &editor.saturationLfoEditButton, &editor.wavefoldLfoEditButton, &editor.reverbLfoEditButton,
                             &editor.flangerLfoEditButton, &editor.phaserLfoEditButton, &editor.combLfoEditButton,
                             &editor.wowLfoEditButton, &editor.noiseLfoEditButton, &editor.tremoloLfoEditButton,
                             &editor.graskLfoEditButton })
        if (b->getToggleState())
            b->repaint();

    // One phase is computed and handed to all ten panels, so they pulse in step.
    editor.panelPulsePhase = advancePanelPulse (editor.panelPulsePhase);
    for (LfoPanel* panel : { (LfoPanel*) &editor.phaserPanel, (LfoPanel*) &editor.flangerPanel,
                             (LfoPanel*) &editor.combPanel, (LfoPanel*) &editor.reverbPanel,
                             (LfoPanel*) &editor.stereoPanel, (LfoPanel*) &editor.lowpassPanel,
                             (LfoPanel*) &editor.highpassPanel, (LfoPanel*) &editor.saturationPanel,
                             (LfoPanel*) &editor.wavefoldPanel, (LfoPanel*) &editor.wowPanel })
        panel->setPulsePhase (editor.panelPulsePhase);
}

namespace
{
// A panel whose LFO moves its two knobs' values: its mode and caption, and the knobs' pair before
// and after the LFO.
struct MovedPair
{
    TargetPair base, moved;
};

// The moved pair uses wAtZeroOffset. An inactive LFO returns the knob pair unchanged as both base
// and moved.
template <typename Panel, typename Reading>
MovedPair showTargetLfo (Panel& panel, const Reading& l, const juce::Slider& firstKnob, const juce::Slider& secondKnob,
                         const juce::String& first, const juce::String& second)
{
    panel.setLfoMode (std::clamp (l.mode, 0, lastMode));
    panel.setLabel (lfoModeCaption (l.mode, first, second));
    const TargetPair base { (float) firstKnob.getValue(), (float) secondKnob.getValue() };
    return { base, l.active ? modulateTargets (base, l.wAtZeroOffset, l.depth, l.mode) : base };
}
} // namespace

void DisplayRefresh::refreshStereoPanel()
{
    auto& panel = editor.stereoPanel;
    const auto l = read (LfoId::noise);
    // The pair is (noise, width), so the panel's width-first setters take second before first.
    const auto [base, moved] = showTargetLfo (panel, l, editor.noiseKnob, editor.widthKnob, "noise", "width");
    panel.setBaseWidthAndNoise (base.second, base.first);
    panel.setWidthAndNoise (moved.second, moved.first);
    feedLfoFields (panel, l.rateStep, l.depth, *l.record);
}

namespace
{
// The flanger and phaser panels: depth and rate moved by their LFO, its fields and caption.
template <typename Panel, typename Reading>
void feedSweptPanel (Panel& panel, const Reading& l, const juce::Slider& depthKnob,
                     const juce::Slider& rateKnob, const juce::String& first, const juce::String& second)
{
    // The rate knob's range is its parameter's, as the attachment gave it.
    const auto lowestHz = (float) rateKnob.getMinimum(), highestHz = (float) rateKnob.getMaximum();
    // The moved rate stays within the rate knob's own range. The mode reaches setLfoMode unclamped
    // here.
    SweptEffect base { (float) depthKnob.getValue(), (float) rateKnob.getValue() };
    const auto moved = l.active ? modulateSweptEffect (base, l.w, l.depth, l.mode, lowestHz, highestHz) : base;
    panel.setDepth (moved.depth);
    panel.setRate (moved.rateHz, lowestHz, highestHz);
    feedLfoFields (panel, l.rateStep, l.depth, *l.record);
    panel.setLfoMode (l.mode);
    panel.setLabel (lfoModeCaption (l.mode, first, second));
}
} // namespace

void DisplayRefresh::refreshReverbOrFlanger()
{
    // Only the view on screen is fed. While flanger mode is on, the reverb panel keeps its last
    // values.
    if (isOn (flangerMode))
    {
        feedSweptPanel (editor.flangerPanel, read (LfoId::flanger), editor.flangerDepthKnob, editor.flangerRateKnob,
                        "flange", "rate");
        return;
    }
    auto& panel = editor.reverbPanel;
    const auto l = read (LfoId::reverb);
    const auto moved = showTargetLfo (panel, l, editor.reverbSizeKnob, editor.reverbMixKnob, "room", "verb").moved;
    panel.setMix (moved.second);
    panel.setSize (moved.first);
    feedLfoFields (panel, l.rateStep, l.depth, *l.record);
}

void DisplayRefresh::refreshWowPanel()
{
    auto& panel = editor.wowPanel;
    const auto l = read (LfoId::wow);
    feedLfoFields (panel, l.rateStep, l.depth, *l.record);
    // moved.first is the wow/flutter amount that shapes the curves, and moved.second is the chorus
    // amount that colours them.
    const auto moved = showTargetLfo (panel, l, editor.wowFlutterKnob, editor.chorusKnob, "wow", "chorus").moved;

    // The phase is kept on the editor so it carries across ticks. It advances from the speed
    // slider and the grask LFO flag.
    editor.wowCurvePhase = advanceWowCurvePhase (editor.wowCurvePhase, (float) editor.speedSlider.getValue(),
                                                 isOn (graskLfoEnable));
    float points[curvePoints];
    for (int i = 0; i < numWowCurves; ++i)
    {
        computeWowCurve (i, moved.first, editor.wowCurvePhase, points, curvePoints);
        panel.setCurve (i, points, curvePoints);
        panel.setCurveColour (i, wowCurveColour (i, moved.second));
    }
}

void DisplayRefresh::refreshPhaserPanel()
{
    feedSweptPanel (editor.phaserPanel, read (LfoId::phaser), editor.phaserDepthKnob, editor.phaserRateKnob, "depth", "rate");
}

void DisplayRefresh::refreshBottomSliders()
{
    const bool on = isOn (graskLfoEnable);
    auto& speed = editor.speedSlider;
    // With the grask LFO on, the marker and the gate level are hidden and the speed is shown as
    // zero. With it off, the marker phase advances by the slider's current value.
    show (speed, speed.showMarker, ! on);
    show (editor.gateSlider, editor.gateSlider.showLevel, ! on);
    if (on)
    {
        show (speed, speed.speed, 0.0f);
        return;
    }
    show (speed, speed.speed, (float) speed.getValue());
    speed.setPhase (advanceSpeedMarkerPhase (speed.phase, speed.speed));
}

void DisplayRefresh::refreshTremoloPanel()
{
    // The tremolo panel is fed only while tremolo mode is on. Otherwise it holds its last values.
    if (! isOn (tremoloMode))
        return;
    auto& panel = editor.tremoloPanel;
    const auto l = read (LfoId::tremolo);
    panel.setTremoloDepth (value (tremoloDepth));
    // Vibrato depth is drawn as its parameter raised to 1.5, so 0.25 shows as 0.125.
    panel.setVibratoDepth (std::pow (value (vibratoDepth), 1.5f));
    panel.setShape ((float) editor.tremoloShapeKnob.getValue());
    panel.setLfoRateHz (l.record->rate.load());
    panel.setLfoRate (l.rateStep);
    // Phase plus offset is wrapped into 0..1, so 0.75 + 0.5 gives 0.25.
    panel.pushLfoPhase (std::fmod (l.record->phase.load() + l.record->phaseOffset.load(), 1.0f));
}

void DisplayRefresh::refreshFilterPanels()
{
    auto feedFilter = [] (LfoPanel& panel, const LfoReading& l, const juce::String& first, const juce::String& second) {
        feedLfoFields (panel, l.rateStep, l.depth, *l.record);
        panel.setLfoMode (std::clamp (l.mode, 0, lastMode));
        panel.setLabel (lfoModeCaption (l.mode, first, second));
    };
    feedFilter (editor.lowpassPanel, read (LfoId::lpf), "cut", "res");
    const bool split = isOn (splitMode);
    // With split mode on, the highpass panel shows the split LFO and is told it is not a plain
    // high-pass.
    feedFilter (editor.highpassPanel, read (split ? LfoId::split : LfoId::hpf), "cut", "res");
    editor.highpassPanel.setHighPass (! split);
    feedFilter (editor.combPanel, read (LfoId::comb), "freq", "feed");
}

// Returns the kept curves unchanged when the four inputs equal the last ones computed. Otherwise
// both vectors are resized to curvePoints and refilled. Saturation uses only the first two slots
// and passes zeros for the rest.
template <typename Compute>
const DisplayRefresh::RangeCurves& DisplayRefresh::rangeCurves (RangeCurves& kept, const std::array<float, 4>& from, Compute&& compute)
{
    if (kept.from != from)
    {
        kept.lower.resize (curvePoints);
        kept.upper.resize (curvePoints);
        compute (kept.lower.data(), kept.upper.data());
        kept.from = from;
    }
    return kept;
}

void DisplayRefresh::refreshShaperPanels()
{
    auto& sat = editor.saturationPanel;
    auto& fold = editor.wavefoldPanel;
    const auto s = read (LfoId::sat);
    const auto f = read (LfoId::wf);
    feedLfoFields (sat, s.rateStep, s.depth, *s.record);
    sat.setLfoMode (std::clamp (s.mode, 0, lastMode));
    sat.setLabel (lfoModeCaption (s.mode, "sat", "tone"));
    feedLfoFields (fold, f.rateStep, f.depth, *f.record);

    // Saturation view: the wavefold panel still gets its mode and caption from lfoModeCaption. The
    // saturation panel draws its drive range as lower and upper curves whenever the view reports a
    // range.
    if (! isOn (wfMode))
    {
        fold.setLfoMode (std::clamp (f.mode, 0, lastMode));
        fold.setLabel (lfoModeCaption (f.mode, "fold", "sym"));
        const auto view = saturationView ((float) editor.satDriveKnob.getValue(), (float) editor.satToneKnob.getValue(),
                                          s.depth, s.mode, s.w);
        sat.setModeIconBlend (view.tone);
        sat.setModeIconsVisible (true);
        sat.setCurveColour (0, transferCurveColour (view.tone));
        if (view.showsRange)
        {
            const auto& range = rangeCurves (saturationRange, { view.lowestDrive, view.highestDrive, 0.0f, 0.0f },
                                             [&] (float* lower, float* upper) {
                                                 computeSaturationCurve (view.lowestDrive, lower, curvePoints);
                                                 computeSaturationCurve (view.highestDrive, upper, curvePoints);
                                             });
            sat.setModulationCurves (range.lower, range.upper);
        }
        else
            sat.clearModulationCurves();
        editor.updateSaturationCurve (view.drive);
        return;
    }

    // Wavefold view: the panel mode and caption come from wavefoldView instead of lfoModeCaption.
    sat.setModeIconsVisible (false);
    const auto view = wavefoldView ((float) editor.wfFoldKnob.getValue(), (float) editor.wfSymmetryKnob.getValue(),
                                    f.depth, f.mode, f.w);
    fold.setCurveColour (0, transferCurveColour (view.symmetry));
    if (view.showsRange)
    {
        const auto& range = rangeCurves (wavefoldRange, { view.lowFold, view.lowSymmetry, view.highFold, view.highSymmetry },
                                         [&] (float* lower, float* upper) {
                                             computeWavefoldCurve (view.lowFold, view.lowSymmetry, lower, curvePoints);
                                             computeWavefoldCurve (view.highFold, view.highSymmetry, upper, curvePoints);
                                         });
        fold.setModulationCurves (range.lower, range.upper);
    }
    else
        fold.clearModulationCurves();
    fold.setLfoMode (view.panelMode);
    fold.setLabel (view.caption);
    editor.updateWavefoldCurve (view.fold, view.symmetry);
}

void DisplayRefresh::refreshLfoButtons()
{
    // Each mode button's face depends only on its LFO's mode. read is called once per button, so
    // each call also reads that LFO's engine record.
    auto target = [this] (juce::Button& button, LfoId id) { showButton (button, lfoTargetButton (read (id).mode)); };
    target (editor.reverbLfoModeButton, LfoId::reverb);
    target (editor.flangerLfoModeButton, LfoId::flanger);
    target (editor.noiseLfoModeButton, LfoId::noise);
    target (editor.saturationLfoModeButton, LfoId::sat);
    target (editor.wavefoldLfoModeButton, LfoId::wf);
    target (editor.wowLfoModeButton, LfoId::wow);
    target (editor.phaserLfoModeButton, LfoId::phaser);

    // Only one trio of LFO buttons, saturation or wavefold, is visible at a time, following
    // wfMode.
    const bool foldView = isOn (wfMode);
    for (juce::Component* c : { (juce::Component*) &editor.saturationLfoModeButton, (juce::Component*) &editor.saturationLfoFreeButton,
                                (juce::Component*) &editor.saturationLfoEditButton })
        c->setVisible (! foldView);
    for (juce::Component* c : { (juce::Component*) &editor.wavefoldLfoModeButton, (juce::Component*) &editor.wavefoldLfoFreeButton,
                                (juce::Component*) &editor.wavefoldLfoEditButton })
        c->setVisible (foldView);
    showText (editor.saturationWavefoldViewButton, viewText (foldView));
    showText (editor.reverbFlangerViewButton, viewText (isOn (flangerMode)));
    showText (editor.wowPhaserViewButton, viewText (isOn (phaserWowMode)));
}
