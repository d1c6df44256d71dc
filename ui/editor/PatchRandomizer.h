#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <vector>

// The random button's two behaviours over the parameter tree, with the generator passed in.
namespace PatchRandomizer
{
// The most one mutation moves a parameter, each way, in normalised units.
inline constexpr float mutationReach = 0.25f;

// The chain order, the output gain and the global switches, which a mutation leaves alone.
bool isKeptByMutation (const juce::String& parameterId);

// Moves every other parameter to v + (r - 0.5) x 0.5 for a random r in 0..1, clamped to 0..1,
// in the processor's parameter order. A parameter whose value is not finite moves around its
// default instead.
void mutateParameters (juce::AudioProcessorValueTreeState& tree, juce::Random& random);

enum class Outcome { nothing, loaded, mutated };

// One click: consumes the right-click flag; after a right press mutates, else hands a patch
// picked at random to loadPatchFile (nothing when there is none).
Outcome randomizePatch (bool& rightClickPending, const std::vector<juce::File>& patchFiles,
                        juce::AudioProcessorValueTreeState& tree, juce::Random& random,
                        const std::function<void (const juce::File&)>& loadPatchFile);
} // namespace PatchRandomizer
