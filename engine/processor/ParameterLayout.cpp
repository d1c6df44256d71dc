/*
 * Builds the processor's parameter layout. Small helpers each wrap one JUCE parameter type and
 * append it to a shared vector, and createParameterLayout calls them in a fixed sequence before
 * handing the whole vector to the layout. LFO rows go through addLfo, which registers only the
 * members it is given and in the order given, so one row can leave a member out and another can
 * put mode first. Frequency parameters use an exponential range and the two effect rates a skewed
 * one. The order of the calls is the order of the parameters in the layout.
 */
#include "engine/processor/BCAP.h"
#include "engine/dsp/FilterLimits.h"
#include "engine/processor/ParameterIds.h"

#include <cmath>

namespace
{
using Params = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;
using Range = juce::NormalisableRange<float>;

// Every parameter is created with version hint 0.
juce::ParameterID pid (const juce::String& id) { return { id, 0 }; }

// The default is given in real units, not normalised; JUCE maps it into the range.
void addFloat (Params& p, const juce::String& id, const juce::String& name, Range range, float def)
{
    p.push_back (std::make_unique<juce::AudioParameterFloat> (pid (id), name, range, def));
}

// A range built from only its ends is linear and continuous: no step, skew 1.
void addFloat (Params& p, const juce::String& id, const juce::String& name, float lo, float hi, float def)
{
    addFloat (p, id, name, Range (lo, hi), def);
}

void addBool (Params& p, const juce::String& id, const juce::String& name, bool def)
{
    p.push_back (std::make_unique<juce::AudioParameterBool> (pid (id), name, def));
}

// Both ends are inclusive, so the choice has hi - lo + 1 values; for example, 0..3 gives four
// modes.
void addInt (Params& p, const juce::String& id, const juce::String& name, int lo, int hi, int def)
{
    p.push_back (std::make_unique<juce::AudioParameterInt> (pid (id), name, lo, hi, def));
}

// Exponential frequency mapping: value = start * (end / start)^p. Values outside the range
// (or not positive) map to its ends rather than to NaN.
Range logRange (float start, float end)
{
    // The mapping needs 0 < start < end, since it divides by start and by log(end / start). Worked
    // example: with start 20 and end 20000, p = 0.5 gives 20 * 1000^0.5 ≈ 632; mapping 632 back
    // gives log(31.6) / log(1000) ≈ 0.5. The empty last argument means no snapping.
    return Range (start, end,
                  [] (float s, float e, float p) { return s * std::pow (e / s, p); },
                  [] (float s, float e, float v) { return std::log (juce::jlimit (s, e, v) / s) / std::log (e / s); },
                  {});
}

// A skew below 1 gives the low end more of the travel. For example, normalised 0.5 maps to 0.01 +
// 19.99 * 0.5^(1 / 0.8) ≈ 8.41, not the linear midpoint of about 10.
Range rateRange() { return Range (0.01f, 20.0f, 0.001f, 0.8f); }

// The members one LFO row can register; each maps to one field of ParameterIds::LfoRow.
enum class LfoMember { rate, depth, mode, free, phase, shape };

// Registers the given members of an LFO row, in the order given.
void addLfo (Params& p, const ParameterIds::LfoRow& ids, const juce::String& prefix, std::initializer_list<LfoMember> members)
{
    for (auto m : members)
    {
        switch (m)
        {
            // Each member gets the same range, default and name suffix whatever the row, so a
            // change here applies to every LFO that registers that member.
            case LfoMember::rate:  addFloat (p, ids.rate, prefix + " LFO Rate", Range (0.0f, 16.0f, 0.01f), 8.0f); break;
            case LfoMember::depth: addFloat (p, ids.depth, prefix + " LFO Depth", 0.0f, 1.0f, 0.0f); break;
            // Mode and shape are choices stored as integers: four modes (0..3) and five shapes
            // (0..4).
            case LfoMember::mode:  addInt (p, ids.mode, prefix + " LFO Mode", 0, 3, 0); break;
            case LfoMember::free:  addBool (p, ids.free, prefix + " LFO Free", false); break;
            case LfoMember::phase: addFloat (p, ids.phase, prefix + " LFO Phase", 0.0f, 1.0f, 0.0f); break;
            case LfoMember::shape: addInt (p, ids.shape, prefix + " LFO Shape", 0, 4, 0); break;
        }
    }
}

// The table is indexed by the enum's integer value, so lfoRows must be ordered as LfoId.
const ParameterIds::LfoRow& lfoRow (LfoId id) { return ParameterIds::lfoRows[static_cast<size_t> (id)]; }

// The comb's record takes no free flag or phase from the tree, but both are registered.
constexpr auto combLfoRegistered = ParameterIds::editedLfoRow (LfoId::comb);

using M = LfoMember;
// The full row in the order most rows use: rate, depth, mode, free, phase, shape.
const std::initializer_list<LfoMember> allLfoMembers { M::rate, M::depth, M::mode, M::free, M::phase, M::shape };
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout BCAP::createParameterLayout()
{
    Params p;

    addFloat (p, ParameterIds::grask, "Grask", 0.0f, 1.0f, 0.0f);
    addInt (p, ParameterIds::graskAlgo, "Grask Algo", 0, 7, 0);
    // The high-pass cutoff has its own upper end, highestHighPassCutoffHz. Its default sits at the
    // bottom of the range, while the low-pass and split cutoffs default to the top.
    addFloat (p, ParameterIds::hpCut, "HP Cut", logRange (lowestCutoffHz, highestHighPassCutoffHz), lowestCutoffHz);
    addFloat (p, ParameterIds::hpRes, "HP Res", lowestResonance, highestResonance, 0.7f);
    addFloat (p, ParameterIds::lpCut, "LP Cut", logRange (lowestCutoffHz, highestCutoffHz), highestCutoffHz);
    addFloat (p, ParameterIds::lpRes, "LP Res", lowestResonance, highestResonance, 0.7f);
    addFloat (p, ParameterIds::splitCut, "Split Cut", logRange (lowestCutoffHz, highestCutoffHz), highestCutoffHz);
    addFloat (p, ParameterIds::splitRes, "Split Res", lowestResonance, highestResonance, 0.7f);
    addFloat (p, ParameterIds::satDrive, "Saturation", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::satTone, "Tone", 0.0f, 1.0f, 0.5f);
    addFloat (p, ParameterIds::wfFold, "WF Fold", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::wfSymmetry, "WF Symmetry", 0.0f, 1.0f, 0.0f);
    addLfo (p, lfoRow (LfoId::sat), "Sat", allLfoMembers);
    addFloat (p, ParameterIds::width, "Width", 0.0f, 1.0f, 0.5f);
    addFloat (p, ParameterIds::noise, "Noise", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::tremoloDepth, "Tremolo Depth", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::vibratoDepth, "Vibrato Depth", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::tremoloShape, "Tremolo Shape", 0.0f, 1.0f, 0.5f);
    addFloat (p, ParameterIds::mix, "Mix", 0.0f, 1.0f, 1.0f);
    addBool (p, ParameterIds::autogain, "Auto Gain", false);
    addBool (p, ParameterIds::autogainSat, "Auto Gain Sat", true);
    addBool (p, ParameterIds::autogainWavefold, "Auto Gain Wavefold", true);
    addFloat (p, ParameterIds::output, "Output", 0.0f, 2.0f, 1.0f);
    addFloat (p, ParameterIds::wowFlutter, "Wow+Flutter", 0.0f, 1.0f, 0.0f);
    addLfo (p, lfoRow (LfoId::wow), "Wow", allLfoMembers);
    addFloat (p, ParameterIds::chorus, "Chorus", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::reverbSize, "Reverb Size", 0.0f, 1.0f, 0.5f);
    addFloat (p, ParameterIds::reverbMix, "Reverb Mix", 0.0f, 1.0f, 0.0f);
    addBool (p, ParameterIds::flangerMode, "Flanger View", false);
    addFloat (p, ParameterIds::flangerDepth, "Flanger Depth", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::flangerRate, "Flanger Rate", rateRange(), 0.5f);
    addFloat (p, ParameterIds::phaserRate, "Phaser Rate", rateRange(), 0.5f);
    addFloat (p, ParameterIds::phaserDepth, "Phaser Depth", 0.0f, 1.0f, 0.0f);
    addBool (p, ParameterIds::phaserWowMode, "Phaser View", false);
    addFloat (p, ParameterIds::gate, "Gate", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::wowSpeed, "Wow speed", 0.0f, 1.0f, 0.5f);
    // The Grask row registers no mode member.
    addLfo (p, lfoRow (LfoId::grask), "Grask", { M::rate, M::depth, M::free, M::phase, M::shape });
    addBool (p, ParameterIds::graskLfoEnable, "Grask LFO Enable", false);
    addInt (p, ParameterIds::graskLfoEdit, "Grask LFO Edit Mode", 0, 2, 0);
    addBool (p, ParameterIds::slowDelay, "Slow Delay", false);
    addBool (p, ParameterIds::delayFbLoop, "Delay FB Loop", false);
    addInt (p, ParameterIds::link, "Link Delay Mode", 0, 3, 0);
    addBool (p, ParameterIds::quantize, "Quantize", false);
    addBool (p, ParameterIds::bypass, "Bypass", false);
    addBool (p, ParameterIds::splitFilter, "Split Filter Enable", false);
    addBool (p, ParameterIds::bypassNoiseWidth, "Bypass Noise/Width", false);
    addBool (p, ParameterIds::bypassTremolo, "Bypass Tremolo", false);
    addBool (p, ParameterIds::bypassHp, "Bypass HP", false);
    addBool (p, ParameterIds::bypassSplit, "Bypass Split", true);
    addBool (p, ParameterIds::bypassLp, "Bypass LP", false);
    addBool (p, ParameterIds::bypassSat, "Bypass Sat", false);
    addBool (p, ParameterIds::bypassWf, "Bypass Wave Fold", false);
    addBool (p, ParameterIds::bypassWowChorus, "Bypass Wow/Chorus", false);
    addBool (p, ParameterIds::bypassReverb, "Bypass Reverb", false);
    addBool (p, ParameterIds::bypassFlanger, "Bypass Flanger", false);
    addBool (p, ParameterIds::bypassPhaser, "Bypass Phaser", false);
    addBool (p, ParameterIds::bypassGate, "Bypass Gate", false);
    addBool (p, ParameterIds::bypassGrask, "Bypass Grask/Slew", false);
    addBool (p, ParameterIds::delayFree, "Delay Free Mode", false);
    addBool (p, ParameterIds::bypassDelay, "Bypass Delay", false);
    addFloat (p, ParameterIds::delayTimeL, "Delay Time L", Range (0.0f, 7.0f, 0.001f), 0.0f);
    addFloat (p, ParameterIds::delayTimeR, "Delay Time R", Range (0.0f, 7.0f, 0.001f), 0.0f);
    addFloat (p, ParameterIds::delayMixL, "Delay Mix L", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::delayMixR, "Delay Mix R", 0.0f, 1.0f, 0.0f);
    // One integer per slot, from 0 to numChainSlots - 1, named "Slot 0", "Slot 1" and so on.
    // defaultChainOrder must have an entry for every slot, because slot i takes
    // defaultChainOrder[i] as its default.
    for (size_t i = 0; i < ParameterIds::slots.size(); ++i)
        addInt (p, ParameterIds::slots[i], "Slot " + juce::String (i), 0, numChainSlots - 1, defaultChainOrder[i]);
    addFloat (p, ParameterIds::slew, "Slew", 0.0f, 1.0f, 0.0f);
    addBool (p, ParameterIds::antiAlias, "Anti Alias", true);
    addBool (p, ParameterIds::oversample, "Oversampling", false);
    addFloat (p, ParameterIds::tremoloRate, "Tremolo Rate", Range (0.0f, 10.0f, 0.01f), 5.0f);
    addBool (p, ParameterIds::tremoloMode, "Tremolo View", false);
    addBool (p, ParameterIds::tremoloFree, "Tremolo Free", false);
    addFloat (p, ParameterIds::tremoloPhase, "Tremolo Phase", 0.0f, 1.0f, 0.0f);
    addBool (p, ParameterIds::wfMode, "WF View", false);
    // The WF row puts mode before rate, so its parameters appear in a different order from the
    // other rows.
    addLfo (p, lfoRow (LfoId::wf), "WF", { M::mode, M::rate, M::depth, M::free, M::phase, M::shape });
    // Each of these rows registers every member under its own name prefix, in the order listed
    // here.
    for (const auto& [id, prefix] : { std::pair { LfoId::lpf, "LPF" }, { LfoId::hpf, "HPF" }, { LfoId::split, "Split" },
                                      { LfoId::reverb, "Reverb" }, { LfoId::flanger, "Flanger" },
                                      { LfoId::phaser, "Phaser" }, { LfoId::noise, "Noise" } })
        addLfo (p, lfoRow (id), prefix, allLfoMembers);
    // The comb row comes from combLfoRegistered rather than from lfoRow, so the parameters
    // registered for it follow that row.
    addLfo (p, combLfoRegistered, "Comb", allLfoMembers);
    addBool (p, ParameterIds::combMode, "Comb View", false);
    addBool (p, ParameterIds::bypassComb, "Bypass Comb", false);
    addFloat (p, ParameterIds::combFreq, "Comb Freq", 0.0f, 1.0f, 0.0f);
    addFloat (p, ParameterIds::combFeedback, "Comb Feedback", 0.0f, 1.0f, 0.0f);
    addBool (p, ParameterIds::limiter, "Limiter", true);
    addBool (p, ParameterIds::freeze, "Freeze", false);
    addFloat (p, ParameterIds::delayWidth, "Delay Width", 0.0f, 1.0f, 0.5f);
    addBool (p, ParameterIds::splitMode, "Split View", false);

    // The layout takes the parameters out of p; p is not used after this.
    return { p.begin(), p.end() };
}
