#pragma once

#include <array>

#include "engine/LfoState.h"

// Parameters the block reads as raw values (switches, choices, unsmoothed amounts).
enum class RawParam
{
    mix, oversample, bypass, satDrive, wfFold, width, delayTimeLeft, delayTimeRight, delayFree, slowDelay,
    delayWidth, delayFeedbackLoop, flangerDepth, flangerRate, phaserDepth, phaserRate, autogain, autogainSat,
    autogainWavefold, limiter, gate, wowSpeed, slew, antiAlias, tremoloShape, splitFilter, quantize, graskAlgo,
    freeze, bypassSplit, count
};

inline constexpr std::array<const char*, static_cast<size_t> (RawParam::count)> rawParamIds {
    "mix", "oversample", "bypass", "sat_drive", "wf_fold", "width", "delay_time_l", "delay_time_r", "delay_free",
    "slow_delay", "delay_width", "delay_fb_loop", "flanger_depth", "flanger_rate", "phaser_depth", "phaser_rate",
    "autogain", "autogain_sat", "autogain_wavefold", "limiter", "gate", "wow_speed", "slew", "anti_alias",
    "tremolo_shape", "split_filter", "quantize", "grask_algo", "freeze", "bypass_split"
};

// The parameters behind each LFO record; nullptr where the record takes nothing from a
// parameter. The tremolo's depth and shape come from the tremolo stage's own parameters;
// the comb's free flag and offset stay at their constructor values.
struct LfoParamIds
{
    const char* rate;
    const char* depth;
    const char* mode;
    const char* free;
    const char* phase;
    const char* shape;
};

inline constexpr std::array<LfoParamIds, numLfos> lfoParamIds { {
    { "tremolo_rate", nullptr, nullptr, "tremolo_free", "tremolo_phase", nullptr },
    { "lpf_lfo_rate", "lpf_lfo_depth", "lpf_lfo_mode", "lpf_lfo_free", "lpf_lfo_phase", "lpf_lfo_shape" },
    { "hpf_lfo_rate", "hpf_lfo_depth", "hpf_lfo_mode", "hpf_lfo_free", "hpf_lfo_phase", "hpf_lfo_shape" },
    { "split_lfo_rate", "split_lfo_depth", "split_lfo_mode", "split_lfo_free", "split_lfo_phase", "split_lfo_shape" },
    { "reverb_lfo_rate", "reverb_lfo_depth", "reverb_lfo_mode", "reverb_lfo_free", "reverb_lfo_phase", "reverb_lfo_shape" },
    { "flanger_lfo_rate", "flanger_lfo_depth", "flanger_lfo_mode", "flanger_lfo_free", "flanger_lfo_phase", "flanger_lfo_shape" },
    { "noise_lfo_rate", "noise_lfo_depth", "noise_lfo_mode", "noise_lfo_free", "noise_lfo_phase", "noise_lfo_shape" },
    { "sat_lfo_rate", "sat_lfo_depth", "sat_lfo_mode", "sat_lfo_free", "sat_lfo_phase", "sat_lfo_shape" },
    { "wf_lfo_rate", "wf_lfo_depth", "wf_lfo_mode", "wf_lfo_free", "wf_lfo_phase", "wf_lfo_shape" },
    { "wow_lfo_rate", "wow_lfo_depth", "wow_lfo_mode", "wow_lfo_free", "wow_lfo_phase", "wow_lfo_shape" },
    { "grask_lfo_rate", "grask_lfo_depth", nullptr, "grask_lfo_free", "grask_lfo_phase", "grask_lfo_shape" },
    { "comb_lfo_rate", "comb_lfo_depth", "comb_lfo_mode", nullptr, nullptr, "comb_lfo_shape" },
    { "phaser_lfo_rate", "phaser_lfo_depth", "phaser_lfo_mode", "phaser_lfo_free", "phaser_lfo_phase", "phaser_lfo_shape" },
} };

// The same parameters as the processor's atomic raw values.
struct LfoParamRefs
{
    std::atomic<float>* rate = nullptr;
    std::atomic<float>* depth = nullptr;
    std::atomic<float>* mode = nullptr;
    std::atomic<float>* free = nullptr;
    std::atomic<float>* phase = nullptr;
    std::atomic<float>* shape = nullptr;
};
