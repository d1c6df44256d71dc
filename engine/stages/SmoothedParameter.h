#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <atomic>
#include <cmath>

#include "engine/dsp/FilterLimits.h"

// Parameter changes glide over this time; a new running rate starts the ramps again.
inline constexpr float parameterRampSeconds = 0.02f;

inline int parameterRampSamples (double rate) noexcept
{
    return static_cast<int> (std::floor (parameterRampSeconds * rate));
}

// A parameter that its stage moves per sample: the ramp, and the parameter's value it follows,
// fetched once from the tree.
class SmoothedParameter
{
public:
    using Ramp = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    SmoothedParameter (juce::AudioProcessorValueTreeState& tree, const char* id)
        : source (tree.getRawParameterValue (id)), parameter (tree.getParameter (id))
    {
        jassert (source != nullptr && parameter != nullptr);
    }

    void follow() noexcept { ramp.setTargetValue (value()); }

    // A ramp of parameterRampSeconds at the given rate, standing at the parameter's value.
    void prime (double rate) noexcept
    {
        ramp.reset (parameterRampSamples (rate));
        ramp.setCurrentAndTargetValue (value());
    }

    float value() const noexcept { return source->load (std::memory_order_relaxed); }
    juce::NormalisableRange<float> range() const { return parameter->getNormalisableRange(); }

    Ramp ramp;

private:
    const std::atomic<float>* source;
    const juce::RangedAudioParameter* parameter;
};

// The cut-off and resonance limits of a swept filter, as its two parameters give them.
inline FilterSweepRange sweepRangeOf (const SmoothedParameter& cutoff, const SmoothedParameter& resonance)
{
    const auto c = cutoff.range();
    const auto r = resonance.range();
    return { c.start, c.end, r.start, r.end };
}
