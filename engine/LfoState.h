#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <atomic>

// The thirteen LFOs, in the order of BCAP::lfos.
enum class LfoId
{
    tremolo, lpf, hpf, split, reverb, flanger, noise, sat, wf, wow, grask, comb, phaser
};

constexpr int numLfos = 13;

// One LFO record. The audio thread writes it; the editor reads phase, phaseOffset, shape and rate.
struct LfoState
{
    std::atomic<float> phase { 0.0f };
    std::atomic<float> phaseOffset { 0.0f };
    std::atomic<int> shape { 0 };
    std::atomic<float> rate { 6.0f };
    int lastSyncIndex = -1;
    bool freeRate = false;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> depth;
};
