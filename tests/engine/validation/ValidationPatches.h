#pragma once

#include "engine/ProcessorFixture.h"
#include "engine/ChainStage.h"

// Every stage on at a musical middle setting, the LFOs running and the split on: the
// heaviest realistic load and the widest signal path.
inline void setEverythingOn (ProcessorFixture& f, bool oversample)
{
    for (const char* id : chainStageBypassIds)
        if (id != nullptr)
            f.set (id, 0.0f);
    f.set ("bypass_split", 0.0f);
    f.set ("split_filter", 1.0f);
    f.set ("split_cut", 1200.0f);

    const std::pair<const char*, float> values[] {
        { "grask", 0.5f }, { "grask_algo", 3.0f }, { "slew", 0.3f }, { "hp_cut", 60.0f }, { "lp_cut", 9000.0f },
        { "sat_drive", 0.5f }, { "wf_fold", 0.4f }, { "wf_symmetry", 0.3f }, { "width", 0.7f }, { "noise", 0.2f },
        { "tremolo_depth", 0.5f }, { "vibrato_depth", 0.4f }, { "wow_flutter", 0.5f }, { "chorus", 0.5f },
        { "reverb_mix", 0.4f }, { "flanger_depth", 0.5f }, { "phaser_depth", 0.5f }, { "gate", 0.1f },
        { "delay_mix_l", 0.4f }, { "delay_mix_r", 0.5f }, { "delay_time_l", 3.0f }, { "delay_time_r", 4.0f },
        { "comb_freq", 0.5f }, { "comb_feedback", 0.5f }, { "mix", 0.8f }, { "autogain", 1.0f },
        { "limiter", 1.0f }, { "oversample", oversample ? 1.0f : 0.0f },
    };
    for (const auto& [id, value] : values)
        f.set (id, value);

    for (const char* stem : { "lpf", "hpf", "split", "reverb", "flanger", "phaser", "noise", "sat", "wf", "wow", "grask", "comb" })
    {
        f.set (juce::String (stem) + "_lfo_depth", 0.5f);
        f.set (juce::String (stem) + "_lfo_rate", 9.0f);
    }
}

inline bool allFinite (const juce::AudioBuffer<float>& b)
{
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = 0; i < b.getNumSamples(); ++i)
            if (! std::isfinite (b.getSample (ch, i)))
                return false;
    return true;
}

inline float peakOf (const juce::AudioBuffer<float>& b, int start = 0)
{
    float peak = 0.0f;
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = start; i < b.getNumSamples(); ++i)
            peak = std::max (peak, std::abs (b.getSample (ch, i)));
    return peak;
}
