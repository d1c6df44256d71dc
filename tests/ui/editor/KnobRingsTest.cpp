/*
 * Tests KnobRings::rings, which decides, for each knob an LFO can move, whether a ring shows and
 * where. Knobs holds sliders with their parameter ranges and hands rings a lookup by name. Inputs
 * carries each LFO's depth, mode and w, plus the split-view flag. The cases cover the frequency,
 * resonance, unit and rate rules, the modes, the depth threshold and which view excludes which
 * ring; modulateFrequency is also checked directly.
 */
#include <gtest/gtest.h>

#include "ui/editor/KnobRings.h"
#include "ui/editor/LfoDisplayRules.h"

#include <map>
#include <memory>

using KnobRings::Inputs;

namespace
{
// Knobs with the ranges of their parameters, enough for the ring rules.
class Knobs
{
public:
    // Unit knobs sit at 0.5. For example, depth 0.5 at w = 1 puts the ring at 0.5 + 0.5 * 0.5 =
    // 0.75.
    Knobs()
    {
        for (const auto* unit : { "graskKnob", "noiseKnob", "widthKnob", "satDriveKnob", "satToneKnob", "wfFoldKnob",
                                  "wfSymmetryKnob", "wowFlutterKnob", "chorusKnob", "reverbSizeKnob", "reverbMixKnob",
                                  "flangerDepthKnob", "phaserDepthKnob", "combFreqKnob", "combFeedbackKnob" })
            add (unit, 0.0, 1.0, 0.5);
        add ("hpCutKnob", 20.0, 1200.0, 1000.0);
        add ("splitCutKnob", 20.0, 20000.0, 1000.0);
        add ("lpCutKnob", 20.0, 20000.0, 1000.0);
        for (const auto* res : { "hpResKnob", "splitResKnob", "lpResKnob" })
            add (res, 0.1, 2.0, 1.0);
        // Skewed so that the flanger rate scale is not linear, unlike the phaser's.
        add ("flangerRateKnob", 0.01, 20.0, 1.0).setSkewFactorFromMidPoint (2.0);
        // Starts near the top, so a full upward swing is clamped at 20.
        add ("phaserRateKnob", 0.01, 20.0, 19.9);
    }

    juce::Slider& add (const char* name, double lo, double hi, double value)
    {
        // Assigning replaces any slider already held under the same name.
        auto& s = *(knobs[name] = std::make_unique<juce::Slider>());
        s.setRange (lo, hi);
        s.setValue (value, juce::dontSendNotification);
        return s;
    }

    juce::Slider& operator[] (const char* name) { return *knobs.at (name); }

    std::map<juce::String, KnobRings::Ring> rings (const Inputs& in) const
    {
        std::map<juce::String, KnobRings::Ring> out;
        // Names not held come back as null. Rings are keyed by knob name, so a repeated knob would
        // keep the last one.
        for (const auto& r : KnobRings::rings (in, [this] (const juce::String& n) -> juce::Slider* {
                 auto it = knobs.find (n);
                 return it == knobs.end() ? nullptr : it->second.get();
             }))
            out[r.knob] = r;
        return out;
    }

private:
    std::map<juce::String, std::unique_ptr<juce::Slider>> knobs;
};

// Only the given LFO gets values; every other one keeps the Inputs defaults.
Inputs one (LfoId id, float depth, int mode, float w, bool split = false)
{
    Inputs in;
    in[id] = { depth, mode, w };
    in.splitView = split;
    return in;
}
} // namespace

TEST (KnobRings, followTheTargetRuleOfEachKnob)
{
    Knobs knobs;
    struct Case
    {
        const char* what;
        Inputs in;
        const char* knob;
        bool show;
        double value;
    };
    // Worked values from the 1000 Hz start: w = 1 at full depth gives 4000, clamped to the knob's
    // 1200; mode 2 at w = 0 gives 1000 / 4 = 250. At half depth the split swings one octave, to
    // 2000, and resonance moves 1.0 + 0.5 = 1.5. Noise at depth 0.0011 gives 0.5 + 0.0011 * 0.5 =
    // 0.50055, and grask at 0.2 gives 0.6.
    const Case cases[] {
        { "high-pass cut-off at full depth, four times and clamped", one (LfoId::hpf, 1.0f, 0, 1.0f), "hpCutKnob", true, 1200.0 },
        { "low-pass cut-off two octaves down", one (LfoId::lpf, 1.0f, 2, 0.0f), "lpCutKnob", true, 250.0 },
        { "split cut-off within 20 kHz", one (LfoId::split, 0.5f, 0, 1.0f, true), "splitCutKnob", true, 2000.0 },
        { "resonance swings d each way", one (LfoId::lpf, 0.5f, 1, 1.0f), "lpResKnob", true, 1.5 },
        { "resonance clamped to 0.1", one (LfoId::hpf, 1.0f, 2, 0.0f), "hpResKnob", true, 0.1 },
        { "unit rule, half the depth each way", one (LfoId::sat, 0.5f, 1, 1.0f), "satToneKnob", true, 0.75 },
        { "unit rule clamped", one (LfoId::comb, 1.0f, 0, 0.0f), "combFreqKnob", true, 0.0 },
        { "mode 0 leaves the second target", one (LfoId::sat, 0.5f, 0, 1.0f), "satToneKnob", false, 0.0 },
        { "mode 3 shows no ring", one (LfoId::noise, 1.0f, 3, 1.0f), "noiseKnob", false, 0.0 },
        { "depth 0.001 is off", one (LfoId::noise, 0.001f, 0, 1.0f), "noiseKnob", false, 0.0 },
        { "depth 0.0011 is on", one (LfoId::noise, 0.0011f, 0, 1.0f), "noiseKnob", true, 0.50055 },
        { "the grask LFO has no mode", one (LfoId::grask, 0.2f, 3, 1.0f), "graskKnob", true, 0.6 },
        { "the high-pass rings stay off in the split view", one (LfoId::hpf, 1.0f, 2, 1.0f, true), "hpCutKnob", false, 0.0 },
        { "the split rings stay off in the high-pass view", one (LfoId::split, 1.0f, 2, 1.0f), "splitResKnob", false, 0.0 },
        { "rate rings move along a linear scale", one (LfoId::phaser, 1.0f, 1, 1.0f), "phaserRateKnob", true, 20.0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto ring = knobs.rings (c.in).at (c.knob);
        EXPECT_EQ (ring.show, c.show);
        if (c.show)
        {
            // The tolerance scales with the value, never below 1e-4.
            EXPECT_NEAR (ring.value, c.value, 1.0e-4 * std::max (1.0, c.value));
        }
    }
}

TEST (KnobRings, rateRingsSwingAlongTheKnobsSkewedScale)
{
    Knobs knobs;
    auto& rate = knobs["flangerRateKnob"];
    const auto ring = knobs.rings (one (LfoId::flanger, 0.5f, 2, 1.0f)).at ("flangerRateKnob");
    ASSERT_TRUE (ring.show);
    // Half depth at w = 1 moves the ring a quarter of the slider's length from the 1.0 start,
    // measured along the skewed proportion.
    EXPECT_NEAR (rate.valueToProportionOfLength (ring.value), rate.valueToProportionOfLength (1.0) + 0.25, 1.0e-6);
}

TEST (KnobRings, coverEveryLfoKnobButTheTremoloAndTheMasterKnobs)
{
    Knobs knobs;
    knobs.add ("mixKnob", 0.0, 1.0, 0.5);
    knobs.add ("vibratoDepthKnob", 0.0, 1.0, 0.5);
    // With empty Inputs every ring is off. The 23 rings are the constructor's 15 unit knobs, 3
    // cut-offs, 3 resonances and 2 rates; the two extra knobs get none.
    const auto rings = knobs.rings ({});
    EXPECT_EQ (rings.size(), 23u);
    EXPECT_EQ (rings.count ("mixKnob"), 0u);
    EXPECT_EQ (rings.count ("vibratoDepthKnob"), 0u);
    for (const auto& [name, ring] : rings)
        EXPECT_FALSE (ring.show) << name;
}

TEST (KnobRings, modulateFrequencySwingsTwoOctavesEachWay)
{
    struct Case
    {
        float hz, w, depth, expected;
    };
    // Worked cases: at w = 0.5 the value is unchanged; at w = 1 and full depth it is multiplied by
    // four; at w = 0 and half depth it is halved. 30 Hz two octaves down is 7.5 Hz, clamped to 20,
    // and 15000 Hz up is 60000 Hz, clamped to 20000.
    for (const auto c : { Case { 1000.0f, 0.5f, 1.0f, 1000.0f }, Case { 1000.0f, 1.0f, 1.0f, 4000.0f },
                          Case { 1000.0f, 0.0f, 0.5f, 500.0f }, Case { 30.0f, 0.0f, 1.0f, 20.0f },
                          Case { 15000.0f, 1.0f, 1.0f, 20000.0f } })
    {
        float v = c.hz;
        modulateFrequency (v, c.w, c.depth, 20.0f, 20000.0f);
        EXPECT_NEAR (v, c.expected, 1.0e-2f) << c.hz << " " << c.w << " " << c.depth;
    }
}
