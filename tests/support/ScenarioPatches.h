#pragma once

#include <juce_core/juce_core.h>
#include <utility>
#include <vector>

#include "engine/processor/ParameterIds.h"

// Patches as (parameter ID, plain value) pairs, shared by the tests and the benchmark.
using PatchValues = std::vector<std::pair<juce::String, float>>;

// Every stage on at a musical middle setting, the LFOs running and the split on: the
// heaviest realistic load and the widest signal path.
inline PatchValues everythingOnPatch (bool oversample)
{
    PatchValues patch;
    for (const char* id : ParameterIds::stageBypass)
        if (id != nullptr)
            patch.emplace_back (id, 0.0f);

    patch.insert (patch.end(), {
        { "bypass_split", 0.0f }, { "split_filter", 1.0f }, { "split_cut", 1200.0f },
        { "grask", 0.5f }, { "grask_algo", 3.0f }, { "slew", 0.3f }, { "hp_cut", 60.0f }, { "lp_cut", 9000.0f },
        { "sat_drive", 0.5f }, { "wf_fold", 0.4f }, { "wf_symmetry", 0.3f }, { "width", 0.7f }, { "noise", 0.2f },
        { "tremolo_depth", 0.5f }, { "vibrato_depth", 0.4f }, { "wow_flutter", 0.5f }, { "chorus", 0.5f },
        { "reverb_mix", 0.4f }, { "flanger_depth", 0.5f }, { "phaser_depth", 0.5f }, { "gate", 0.1f },
        { "delay_mix_l", 0.4f }, { "delay_mix_r", 0.5f }, { "delay_time_l", 3.0f }, { "delay_time_r", 4.0f },
        { "comb_freq", 0.5f }, { "comb_feedback", 0.5f }, { "mix", 0.8f }, { "autogain", 1.0f },
        { "limiter", 1.0f }, { "oversample", oversample ? 1.0f : 0.0f },
    });

    for (const char* stem : { "lpf", "hpf", "split", "reverb", "flanger", "phaser", "noise", "sat", "wf", "wow", "grask", "comb" })
    {
        patch.emplace_back (juce::String (stem) + "_lfo_depth", 0.5f);
        patch.emplace_back (juce::String (stem) + "_lfo_rate", 9.0f);
    }
    return patch;
}

// Every stage bypassed and nothing around the chain that changes the level.
inline PatchValues everythingBypassedPatch()
{
    PatchValues patch;
    for (const char* id : ParameterIds::stageBypass)
        if (id != nullptr)
            patch.emplace_back (id, 1.0f);
    patch.emplace_back ("bypass_split", 1.0f);
    for (const char* id : { "autogain_sat", "autogain_wavefold", "autogain", "limiter", "oversample" })
        patch.emplace_back (id, 0.0f);
    return patch;
}
