/*
 * Builds the processor's parameter list. Small helpers wrap each juce float, bool and int
 * parameter in a unique pointer with a version 0 ID. addLfo expands an LFO stem into its rate,
 * depth, mode, free, phase and shape parameters. createParameterLayout pushes them all, one after
 * another, into the layout it returns, so the order of the calls is the order of the parameters in
 * the layout.
 */
#include "engine/BCAP.h"

#include <cmath>

namespace
{
using Params = std::vector<std::unique_ptr<juce::RangedAudioParameter>>;
using Range = juce::NormalisableRange<float>;

// Every parameter ID gets version hint 0, and all the helpers below go through it.
juce::ParameterID pid (const juce::String& id) { return { id, 0 }; }

void addFloat (Params& p, const juce::String& id, const juce::String& name, Range range, float def)
{
    p.push_back (std::make_unique<juce::AudioParameterFloat> (pid (id), name, range, def));
}

// Shorthand for a linear range from lo to hi with no interval.
void addFloat (Params& p, const juce::String& id, const juce::String& name, float lo, float hi, float def)
{
    addFloat (p, id, name, Range (lo, hi), def);
}

void addBool (Params& p, const juce::String& id, const juce::String& name, bool def)
{
    p.push_back (std::make_unique<juce::AudioParameterBool> (pid (id), name, def));
}

void addInt (Params& p, const juce::String& id, const juce::String& name, int lo, int hi, int def)
{
    p.push_back (std::make_unique<juce::AudioParameterInt> (pid (id), name, lo, hi, def));
}

// Exponential frequency mapping: value = start * (end / start)^p. Values outside the range
// (or not positive) map to its ends rather than to NaN.
Range logRange (float start, float end)
{
    // For 20 to 20000 Hz a position of 0.5 gives 20 x 1000^0.5, about 632 Hz, so each half of the
    // travel spans the same ratio, about 31.6 to 1.
    return Range (start, end,
                  [] (float s, float e, float p) { return s * std::pow (e / s, p); },
                  [] (float s, float e, float v) { return std::log (juce::jlimit (s, e, v) / s) / std::log (e / s); },
                  {});
}

Range rateRange() { return Range (0.01f, 20.0f, 0.001f, 0.8f); }

// Selects one parameter of an LFO; addLfo turns each into an ID of the form stem_lfo_member.
enum class LfoMember { rate, depth, mode, free, phase, shape };

// Adds the listed members in the list's order, so a caller can leave members out or reorder them,
// as the grask and wf calls do.
void addLfo (Params& p, const juce::String& stem, const juce::String& prefix, std::initializer_list<LfoMember> members)
{
    for (auto m : members)
    {
        switch (m)
        {
            // LFO rates span 0 to 16 in 0.01 steps with a default of 8; mode is a choice of 0 to 3
            // and shape of 0 to 4, both defaulting to 0.
            case LfoMember::rate:  addFloat (p, stem + "_lfo_rate", prefix + " LFO Rate", Range (0.0f, 16.0f, 0.01f), 8.0f); break;
            case LfoMember::depth: addFloat (p, stem + "_lfo_depth", prefix + " LFO Depth", 0.0f, 1.0f, 0.0f); break;
            case LfoMember::mode:  addInt (p, stem + "_lfo_mode", prefix + " LFO Mode", 0, 3, 0); break;
            case LfoMember::free:  addBool (p, stem + "_lfo_free", prefix + " LFO Free", false); break;
            case LfoMember::phase: addFloat (p, stem + "_lfo_phase", prefix + " LFO Phase", 0.0f, 1.0f, 0.0f); break;
            case LfoMember::shape: addInt (p, stem + "_lfo_shape", prefix + " LFO Shape", 0, 4, 0); break;
        }
    }
}

using M = LfoMember;
// All six members in the order the layout lists them for most LFO stems.
const std::initializer_list<LfoMember> allLfoMembers { M::rate, M::depth, M::mode, M::free, M::phase, M::shape };
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout BCAP::createParameterLayout()
{
    Params p;

    addFloat (p, "grask", "Grask", 0.0f, 1.0f, 0.0f);
    addInt (p, "grask_algo", "Grask Algo", 0, 7, 0);
    // Cut-offs use logRange. The high-pass stops at 1200 Hz while the low-pass and split filters
    // reach 20000 Hz; each defaults to the open end of its range: 20 Hz for the high-pass and
    // 20000 Hz for the others.
    addFloat (p, "hp_cut", "HP Cut", logRange (20.0f, 1200.0f), 20.0f);
    addFloat (p, "hp_res", "HP Res", 0.1f, 2.0f, 0.7f);
    addFloat (p, "lp_cut", "LP Cut", logRange (20.0f, 20000.0f), 20000.0f);
    addFloat (p, "lp_res", "LP Res", 0.1f, 2.0f, 0.7f);
    addFloat (p, "split_cut", "Split Cut", logRange (20.0f, 20000.0f), 20000.0f);
    addFloat (p, "split_res", "Split Res", 0.1f, 2.0f, 0.7f);
    addFloat (p, "sat_drive", "Saturation", 0.0f, 1.0f, 0.0f);
    addFloat (p, "sat_tone", "Tone", 0.0f, 1.0f, 0.5f);
    addFloat (p, "wf_fold", "WF Fold", 0.0f, 1.0f, 0.0f);
    addFloat (p, "wf_symmetry", "WF Symmetry", 0.0f, 1.0f, 0.0f);
    addLfo (p, "sat", "Sat", allLfoMembers);
    addFloat (p, "width", "Width", 0.0f, 1.0f, 0.5f);
    addFloat (p, "noise", "Noise", 0.0f, 1.0f, 0.0f);
    addFloat (p, "tremolo_depth", "Tremolo Depth", 0.0f, 1.0f, 0.0f);
    addFloat (p, "vibrato_depth", "Vibrato Depth", 0.0f, 1.0f, 0.0f);
    addFloat (p, "tremolo_shape", "Tremolo Shape", 0.0f, 1.0f, 0.5f);
    addFloat (p, "mix", "Mix", 0.0f, 1.0f, 1.0f);
    addBool (p, "autogain", "Auto Gain", false);
    addBool (p, "autogain_sat", "Auto Gain Sat", true);
    addBool (p, "autogain_wavefold", "Auto Gain Wavefold", true);
    addFloat (p, "output", "Output", 0.0f, 2.0f, 1.0f);
    addFloat (p, "wow_flutter", "Wow+Flutter", 0.0f, 1.0f, 0.0f);
    addLfo (p, "wow", "Wow", allLfoMembers);
    addFloat (p, "chorus", "Chorus", 0.0f, 1.0f, 0.0f);
    addFloat (p, "reverb_size", "Reverb Size", 0.0f, 1.0f, 0.5f);
    addFloat (p, "reverb_mix", "Reverb Mix", 0.0f, 1.0f, 0.0f);
    addBool (p, "flanger_mode", "Flanger View", false);
    addFloat (p, "flanger_depth", "Flanger Depth", 0.0f, 1.0f, 0.0f);
    addFloat (p, "flanger_rate", "Flanger Rate", rateRange(), 0.5f);
    addFloat (p, "phaser_rate", "Phaser Rate", rateRange(), 0.5f);
    addFloat (p, "phaser_depth", "Phaser Depth", 0.0f, 1.0f, 0.0f);
    addBool (p, "phaser_wow_mode", "Phaser View", false);
    addFloat (p, "gate", "Gate", 0.0f, 1.0f, 0.0f);
    addFloat (p, "wow_speed", "Wow speed", 0.0f, 1.0f, 0.5f);
    // The grask LFO gets no mode parameter, matching the nullptr mode in its lfoParamIds entry;
    // grask_lfo_enable and grask_lfo_edit follow instead.
    addLfo (p, "grask", "Grask", { M::rate, M::depth, M::free, M::phase, M::shape });
    addBool (p, "grask_lfo_enable", "Grask LFO Enable", false);
    addInt (p, "grask_lfo_edit", "Grask LFO Edit Mode", 0, 2, 0);
    addBool (p, "slow_delay", "Slow Delay", false);
    addBool (p, "delay_fb_loop", "Delay FB Loop", false);
    addInt (p, "link", "Link Delay Mode", 0, 3, 0);
    addBool (p, "quantize", "Quantize", false);
    addBool (p, "bypass", "Bypass", false);
    addBool (p, "split_filter", "Split Filter Enable", false);
    addBool (p, "bypass_noise_width", "Bypass Noise/Width", false);
    addBool (p, "bypass_tremolo", "Bypass Tremolo", false);
    addBool (p, "bypass_hp", "Bypass HP", false);
    addBool (p, "bypass_split", "Bypass Split", true);
    addBool (p, "bypass_lp", "Bypass LP", false);
    addBool (p, "bypass_sat", "Bypass Sat", false);
    addBool (p, "bypass_wf", "Bypass Wave Fold", false);
    addBool (p, "bypass_wow_chorus", "Bypass Wow/Chorus", false);
    addBool (p, "bypass_reverb", "Bypass Reverb", false);
    addBool (p, "bypass_flanger", "Bypass Flanger", false);
    addBool (p, "bypass_phaser", "Bypass Phaser", false);
    addBool (p, "bypass_gate", "Bypass Gate", false);
    addBool (p, "bypass_grask", "Bypass Grask/Slew", false);
    addBool (p, "delay_free", "Delay Free Mode", false);
    addBool (p, "bypass_delay", "Bypass Delay", false);
    addFloat (p, "delay_time_l", "Delay Time L", Range (0.0f, 7.0f, 0.001f), 0.0f);
    addFloat (p, "delay_time_r", "Delay Time R", Range (0.0f, 7.0f, 0.001f), 0.0f);
    addFloat (p, "delay_mix_l", "Delay Mix L", 0.0f, 1.0f, 0.0f);
    addFloat (p, "delay_mix_r", "Delay Mix R", 0.0f, 1.0f, 0.0f);
    // One slot parameter per chain slot, each choosing a stage index from 0 to numChainSlots - 1
    // and defaulting to the matching entry of defaultChainOrder.
    for (int i = 0; i < numChainSlots; ++i)
        addInt (p, "slot" + juce::String (i), "Slot " + juce::String (i), 0, numChainSlots - 1, defaultChainOrder[(size_t) i]);
    addFloat (p, "slew", "Slew", 0.0f, 1.0f, 0.0f);
    addBool (p, "anti_alias", "Anti Alias", true);
    addBool (p, "oversample", "Oversampling", false);
    // Tremolo rate is its own parameter rather than addLfo's: 0 to 10 in 0.01 steps with a default
    // of 5. Free and phase are added beside it, with no LFO depth, mode or shape.
    addFloat (p, "tremolo_rate", "Tremolo Rate", Range (0.0f, 10.0f, 0.01f), 5.0f);
    addBool (p, "tremolo_mode", "Tremolo View", false);
    addBool (p, "tremolo_free", "Tremolo Free", false);
    addFloat (p, "tremolo_phase", "Tremolo Phase", 0.0f, 1.0f, 0.0f);
    addBool (p, "wf_mode", "WF View", false);
    // The wf mode is listed before its rate, unlike the other stems.
    addLfo (p, "wf", "WF", { M::mode, M::rate, M::depth, M::free, M::phase, M::shape });
    // Eight stems take all six members each, which gives 48 parameters.
    for (const auto& [stem, prefix] : { std::pair { "lpf", "LPF" }, { "hpf", "HPF" }, { "split", "Split" },
                                        { "reverb", "Reverb" }, { "flanger", "Flanger" }, { "phaser", "Phaser" },
                                        { "noise", "Noise" }, { "comb", "Comb" } })
        addLfo (p, stem, prefix, allLfoMembers);
    addBool (p, "comb_mode", "Comb View", false);
    addBool (p, "bypass_comb", "Bypass Comb", false);
    addFloat (p, "comb_freq", "Comb Freq", 0.0f, 1.0f, 0.0f);
    addFloat (p, "comb_feedback", "Comb Feedback", 0.0f, 1.0f, 0.0f);
    addBool (p, "limiter", "Limiter", true);
    addBool (p, "freeze", "Freeze", false);
    addFloat (p, "delay_width", "Delay Width", 0.0f, 1.0f, 0.5f);
    addBool (p, "split_mode", "Split View", false);

    // The layout is built from the whole vector of owned parameters.
    return { p.begin(), p.end() };
}
