#pragma once

#include "engine/lfo/LfoState.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// What the LFO buttons do to an LFO's parameters.

// The LFO's rate moved to the nearest whole step of its tempo divisions.
void snapLfoRateToStep (juce::AudioProcessorValueTreeState& tree, LfoId lfo);

// A momentary free button's click: a free LFO snaps its rate to a step and is synced again, a
// synced one goes free. Returns whether the LFO is free now; nothing, and no write, when the
// LFO has no free flag.
std::optional<bool> toggleLfoFree (juce::AudioProcessorValueTreeState& tree, LfoId lfo);

// The LFO a panel shows and its gestures write: the high-pass panel's is the split LFO while the
// split view ("split_mode") is on.
LfoId panelLfo (LfoId lfo, bool splitView) noexcept;
