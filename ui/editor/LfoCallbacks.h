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

// The LFO the high-pass panel's gestures write: the split LFO's while "split_mode" is on.
LfoId writtenLfo (juce::AudioProcessorValueTreeState& tree, LfoId panelLfo);
