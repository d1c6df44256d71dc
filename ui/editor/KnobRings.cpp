/*
 * Computes the modulated second pointer of each knob an LFO can target. A fixed table pairs each
 * LFO with up to two knobs, a rule for how the knob's value moves, and a gate that ties the
 * high-pass and split LFOs to their view. rings walks the table in order, looks each knob up
 * through the caller's find and emits one Ring per found knob. A value is computed only for rings
 * it shows.
 */
#include "ui/editor/KnobRings.h"

#include "ui/editor/LfoDisplayRules.h"

#include <algorithm>
#include <cmath>

namespace KnobRings
{
namespace
{
enum class Rule
{
    unit,
    frequency,
    resonance,
    proportional
};

struct Target
{
    const char* knob = nullptr;
    Rule rule = Rule::unit;
};

// Which view the LFO's rings belong to: the high-pass and split LFOs share one row.
enum class Gate
{
    always,
    highPassView,
    splitView
};

struct LfoRings
{
    LfoId lfo;
    Target first, second;
    Gate gate = Gate::always;
    // When false, the LFO's mode is read as 0.
    bool hasMode = true;
};

// Grask has a single target and no mode; rows that leave out the gate default to always.
const LfoRings table[] {
    { LfoId::grask, { "graskKnob" }, {}, Gate::always, false },
    { LfoId::noise, { "noiseKnob" }, { "widthKnob" } },
    { LfoId::hpf, { "hpCutKnob", Rule::frequency }, { "hpResKnob", Rule::resonance }, Gate::highPassView },
    { LfoId::split, { "splitCutKnob", Rule::frequency }, { "splitResKnob", Rule::resonance }, Gate::splitView },
    { LfoId::lpf, { "lpCutKnob", Rule::frequency }, { "lpResKnob", Rule::resonance } },
    { LfoId::sat, { "satDriveKnob" }, { "satToneKnob" } },
    { LfoId::wf, { "wfFoldKnob" }, { "wfSymmetryKnob" } },
    { LfoId::wow, { "wowFlutterKnob" }, { "chorusKnob" } },
    { LfoId::reverb, { "reverbSizeKnob" }, { "reverbMixKnob" } },
    { LfoId::flanger, { "flangerDepthKnob" }, { "flangerRateKnob", Rule::proportional } },
    { LfoId::phaser, { "phaserDepthKnob" }, { "phaserRateKnob", Rule::proportional } },
    { LfoId::comb, { "combFreqKnob" }, { "combFeedbackKnob" } },
};

// unit and resonance return their result directly, and frequency modulates hz in place within the
// knob's bounds. proportional modulates the knob's position along its length, so on a skewed range
// the pointer moves as the knob looks, not linearly in value.
double modulated (const Target& t, juce::Slider& knob, const LfoReading& lfo)
{
    // The knob's range is its parameter's, as the attachment gave it.
    const auto v = static_cast<float> (knob.getValue());
    const auto lowest = static_cast<float> (knob.getMinimum()), highest = static_cast<float> (knob.getMaximum());
    switch (t.rule)
    {
        case Rule::unit:
            return unitModulation (v, lfo.w, lfo.depth);
        case Rule::resonance:
            return resonanceModulation (v, lfo.w, lfo.depth, lowest, highest);
        case Rule::frequency:
        {
            float hz = v;
            modulateFrequency (hz, lfo.w, lfo.depth, lowest, highest);
            return hz;
        }
        case Rule::proportional:
        {
            const double p = knob.valueToProportionOfLength (knob.getValue());
            return knob.proportionOfLengthToValue (unitModulation (static_cast<float> (p), lfo.w, lfo.depth));
        }
    }
    // Reached only for a rule the switch doesn't list; the knob's own value is returned unchanged.
    return v;
}

bool gateOpen (Gate gate, bool splitView)
{
    // Example: the hpf row with splitView true gives (false == true), which is false, so the gate
    // is closed; the split row opens only then.
    return gate == Gate::always || (gate == Gate::splitView) == splitView;
}
} // namespace

std::vector<Ring> rings (const Inputs& in, const std::function<juce::Slider* (const char*)>& find)
{
    std::vector<Ring> out;
    for (const auto& row : table)
    {
        const auto& lfo = in[row.lfo];
        const int mode = row.hasMode ? lfo.mode : 0;
        // A closed gate hides both of the row's rings whatever the LFO's depth.
        const bool active = gateOpen (row.gate, in.splitView) && isLfoActive (lfo.depth, mode);
        const bool targets[] { modulatesFirstTarget (mode), modulatesSecondTarget (mode) };
        const Target* knobs[] { &row.first, &row.second };
        for (int i = 0; i < 2; ++i)
        {
            // The grask row's empty second target has no name and is skipped.
            if (knobs[i]->knob == nullptr)
                continue;
            auto* knob = find (knobs[i]->knob);
            // A knob the lookup can't find is left out, so out may hold fewer rings than the table
            // names.
            if (knob == nullptr)
                continue;
            // Hidden rings are still emitted, with value 0.
            Ring ring { knobs[i]->knob, knob, active && targets[i], 0.0 };
            if (ring.show)
                ring.value = modulated (*knobs[i], *knob, lfo);
            out.push_back (ring);
        }
    }
    return out;
}
} // namespace KnobRings
