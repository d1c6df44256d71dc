#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "engine/lfo/LfoState.h"

#include <array>
#include <functional>
#include <vector>

// The second, LFO-modulated pointer of each knob: where the active LFOs carry their targets now.
namespace KnobRings
{
// One LFO as the tick reads it: depth, target mode (as an int) and its wave value w, taken
// with the record's phase offset.
struct LfoReading
{
    float depth = 0.0f;
    int mode = 0;
    float w = 0.5f;
};

struct Inputs
{
    std::array<LfoReading, numLfos> lfos {};
    bool splitView = false;

    LfoReading& operator[] (LfoId id) { return lfos[static_cast<size_t> (id)]; }
    const LfoReading& operator[] (LfoId id) const { return lfos[static_cast<size_t> (id)]; }
};

struct Ring
{
    const char* knob = nullptr;
    juce::Slider* slider = nullptr;
    bool show = false;
    double value = 0.0;
};

// Every ring knob in the order of the LFOs, each with the slider the lookup found for it and its
// modulated value when it is a target of an active LFO. A knob's name is the same pointer at
// every call, so a lookup may keep what it found by it.
std::vector<Ring> rings (const Inputs& in, const std::function<juce::Slider* (const char*)>& find);
} // namespace KnobRings
