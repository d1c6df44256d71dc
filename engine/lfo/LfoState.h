#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <atomic>
#include <span>

#include "engine/lfo/LfoWaveform.h"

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

    // Moves the phase on by rate r over t seconds, wrapping into 0..1.
    void advance (float r, float t) noexcept;

    // Sets the rate from a rate step x (an index into the divisions; fractional steps glide in
    // free mode) at the given tempo. A locked LFO that changes division jumps to the phase the
    // beat clock b gives for the new division. bpm must be above 0.
    void updateRate (float x, float bpm, double b, std::span<const double> divisions = lfoBeatDivisions) noexcept;

    // The waveform value at the current phase, with the edge width of the current rate.
    float value() const noexcept;
};

// The block-rate change an LFO makes to its targets: (w - 0.5) x depth, applied to target A
// in modes 0 and 2 and to target B in modes 1 and 2; nothing in mode 3 or with a depth at
// or below 0.001.
struct LfoSwing
{
    float amount = 0.0f;
    bool targetA = false, targetB = false;

    float applyA (float base, float lo = 0.0f, float hi = 1.0f, float scale = 1.0f) const noexcept;
    float applyB (float base, float lo = 0.0f, float hi = 1.0f, float scale = 1.0f) const noexcept;
};

LfoSwing blockSwing (const LfoState& lfo, int mode) noexcept;
