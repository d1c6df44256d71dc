/*
 * Wraps the parameter tree so that a null or unknown ID turns a write into a no-op and a read into
 * nothing. Every write goes through setValueNotifyingHost, so the host is told of each change.
 */
#include "ui/editor/ParameterWrites.h"

namespace ParameterWrites
{
juce::RangedAudioParameter* find (juce::AudioProcessorValueTreeState& tree, const char* id)
{
    return id != nullptr ? tree.getParameter (id) : nullptr;
}

void writeNormalised (juce::AudioProcessorValueTreeState& tree, const char* id, float normalised)
{
    if (auto* parameter = find (tree, id))
        parameter->setValueNotifyingHost (normalised);
}

void writeInUnits (juce::AudioProcessorValueTreeState& tree, const char* id, float value)
{
    if (auto* parameter = find (tree, id))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

std::optional<float> normalised (juce::AudioProcessorValueTreeState& tree, const char* id)
{
    if (const auto* parameter = find (tree, id))
        return parameter->getValue();
    return std::nullopt;
}

float raw (juce::AudioProcessorValueTreeState& tree, const char* id)
{
    const auto* value = id != nullptr ? tree.getRawParameterValue (id) : nullptr;
    // An unknown ID reads 0, the same as a real zero; normalised() is the call that tells the two
    // apart.
    return value != nullptr ? value->load() : 0.0f;
}
} // namespace ParameterWrites
