#include "ui/editor/KnobRings.h"

#include <algorithm>
#include <cmath>

namespace KnobRings
{
namespace
{
constexpr float inactiveDepth = 0.001f;
constexpr int bypassMode = 3;
constexpr float semitonesPerFullSwing = 24.0f;
constexpr float resonanceLowest = 0.1f, resonanceHighest = 2.0f;
constexpr float lowestCutoff = 20.0f, highestHighPassCutoff = 1200.0f, highestCutoff = 20000.0f;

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
    float highest = 0.0f;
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
    bool hasMode = true;
};

const LfoRings table[] {
    { LfoId::grask, { "graskKnob" }, {}, Gate::always, false },
    { LfoId::noise, { "noiseKnob" }, { "widthKnob" } },
    { LfoId::hpf, { "hpCutKnob", Rule::frequency, highestHighPassCutoff }, { "hpResKnob", Rule::resonance }, Gate::highPassView },
    { LfoId::split, { "splitCutKnob", Rule::frequency, highestCutoff }, { "splitResKnob", Rule::resonance }, Gate::splitView },
    { LfoId::lpf, { "lpCutKnob", Rule::frequency, highestCutoff }, { "lpResKnob", Rule::resonance } },
    { LfoId::sat, { "satDriveKnob" }, { "satToneKnob" } },
    { LfoId::wf, { "wfFoldKnob" }, { "wfSymmetryKnob" } },
    { LfoId::wow, { "wowFlutterKnob" }, { "chorusKnob" } },
    { LfoId::reverb, { "reverbSizeKnob" }, { "reverbMixKnob" } },
    { LfoId::flanger, { "flangerDepthKnob" }, { "flangerRateKnob", Rule::proportional } },
    { LfoId::phaser, { "phaserDepthKnob" }, { "phaserRateKnob", Rule::proportional } },
    { LfoId::comb, { "combFreqKnob" }, { "combFeedbackKnob" } },
};

double modulated (const Target& t, juce::Slider& knob, const LfoReading& lfo)
{
    const auto v = static_cast<float> (knob.getValue());
    const float swing = lfo.w - 0.5f;
    switch (t.rule)
    {
        case Rule::unit:
            return std::clamp (v + swing * lfo.depth, 0.0f, 1.0f);
        case Rule::resonance:
            return std::clamp (v + swing * 2.0f * lfo.depth, resonanceLowest, resonanceHighest);
        case Rule::frequency:
        {
            float hz = v;
            modulateFrequency (hz, lfo.w, lfo.depth, lowestCutoff, t.highest);
            return hz;
        }
        case Rule::proportional:
        {
            const double p = knob.valueToProportionOfLength (knob.getValue());
            return knob.proportionOfLengthToValue (std::clamp (p + swing * lfo.depth, 0.0, 1.0));
        }
    }
    return v;
}

bool gateOpen (Gate gate, bool splitView)
{
    return gate == Gate::always || (gate == Gate::splitView) == splitView;
}
} // namespace

void modulateFrequency (float& value, float w, float depth, float lowest, float highest)
{
    constexpr float semitonesPerOctave = 12.0f;
    value = std::clamp (value * std::pow (2.0f, ((w - 0.5f) * 2.0f * depth * semitonesPerFullSwing) / semitonesPerOctave),
                        lowest, highest);
}

std::vector<Ring> rings (const Inputs& in, const std::function<juce::Slider* (const juce::String&)>& find)
{
    std::vector<Ring> out;
    for (const auto& row : table)
    {
        const auto& lfo = in[row.lfo];
        const bool active = gateOpen (row.gate, in.splitView) && lfo.depth > inactiveDepth
                            && (! row.hasMode || lfo.mode != bypassMode);
        const int mode = row.hasMode ? lfo.mode : 0;
        const bool targets[] { mode == 0 || mode == 2, mode == 1 || mode == 2 };
        const Target* knobs[] { &row.first, &row.second };
        for (int i = 0; i < 2; ++i)
        {
            if (knobs[i]->knob == nullptr)
                continue;
            auto* knob = find (knobs[i]->knob);
            if (knob == nullptr)
                continue;
            Ring ring { knobs[i]->knob, active && targets[i], 0.0 };
            if (ring.show)
                ring.value = modulated (*knobs[i], *knob, lfo);
            out.push_back (ring);
        }
    }
    return out;
}
} // namespace KnobRings
