#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// How the handlers read and write the tree. An ID the tree does not know, or none at all,
// skips the write and reads as nothing.
namespace ParameterWrites
{
juce::RangedAudioParameter* find (juce::AudioProcessorValueTreeState& tree, const char* id);

void writeNormalised (juce::AudioProcessorValueTreeState& tree, const char* id, float normalised);

// A value in the parameter's own units, kept within its range.
void writeInUnits (juce::AudioProcessorValueTreeState& tree, const char* id, float value);

std::optional<float> normalised (juce::AudioProcessorValueTreeState& tree, const char* id);

// The value in the parameter's own units; 0 when the ID is unknown.
float raw (juce::AudioProcessorValueTreeState& tree, const char* id);
} // namespace ParameterWrites
