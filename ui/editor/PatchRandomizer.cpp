/*
 * Implements the random button. After a right press, it nudges every parameter that is not kept by
 * a random amount around its current normalised value. Otherwise it hands one patch file, chosen
 * at random, to the caller's load callback. The right-click flag picks between the two and is
 * cleared on every call. Kept parameters are matched by ID against keptIds and
 * ParameterIds::slots.
 */
#include "ui/editor/PatchRandomizer.h"

#include "engine/processor/ParameterIds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace PatchRandomizer
{
namespace
{
constexpr const char* keptIds[] {
    ParameterIds::output, ParameterIds::autogain, ParameterIds::limiter, ParameterIds::oversample,
    ParameterIds::bypass, ParameterIds::bypassGrask, ParameterIds::freeze,
};

template <typename Ids>
bool contains (const Ids& ids, const juce::String& id)
{
    // Compares each C string with the juce::String ID, so it works for any range of const char*.
    return std::any_of (std::begin (ids), std::end (ids), [&id] (const char* kept) { return id == kept; });
}

// The plain value is checked before the parameter normalises it: a value that is not a
// number reaches the plain value unclamped, and JUCE's range asserts when it normalises one.
float startOfMutation (juce::AudioProcessorValueTreeState& tree, juce::RangedAudioParameter& parameter)
{
    const auto* plain = tree.getRawParameterValue (parameter.getParameterID());
    // A parameter with no raw value counts as finite, so its current value is used.
    const bool finite = plain == nullptr || std::isfinite (plain->load());
    return finite ? parameter.getValue() : parameter.getDefaultValue();
}

float mutated (float start, juce::Random& random)
{
    // Start 0.6 with r 0.9 gives 0.6 + 0.4 × 0.5 = 0.8; start 0.95 with r 1 gives 1.2, which
    // clamps to 1.0.
    return std::clamp (start + (random.nextFloat() - 0.5f) * 2.0f * mutationReach, 0.0f, 1.0f);
}
} // namespace

bool isKeptByMutation (const juce::String& parameterId)
{
    return contains (keptIds, parameterId) || contains (ParameterIds::slots, parameterId);
}

void mutateParameters (juce::AudioProcessorValueTreeState& tree, juce::Random& random)
{
    for (auto* parameter : tree.processor.getParameters())
    {
        // Parameters that are not RangedAudioParameter fail the cast and are skipped.
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        if (ranged == nullptr || isKeptByMutation (ranged->getParameterID()))
            continue;
        // Each parameter is set, and the host notified, one at a time, in the processor's
        // parameter order.
        ranged->setValueNotifyingHost (mutated (startOfMutation (tree, *ranged), random));
    }
}

Outcome randomizePatch (bool& rightClickPending, const std::vector<juce::File>& patchFiles,
                        juce::AudioProcessorValueTreeState& tree, juce::Random& random,
                        const std::function<void (const juce::File&)>& loadPatchFile)
{
    // exchange reads the flag and clears it in one step, so it is reset on the mutate path too.
    if (std::exchange (rightClickPending, false))
    {
        mutateParameters (tree, random);
        return Outcome::mutated;
    }
    if (patchFiles.empty())
        return Outcome::nothing;
    // nextInt(n) returns 0..n-1, and the empty list has already returned, so the index is always
    // valid.
    loadPatchFile (patchFiles[static_cast<size_t> (random.nextInt (static_cast<int> (patchFiles.size())))]);
    return Outcome::loaded;
}
} // namespace PatchRandomizer
