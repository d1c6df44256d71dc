/*
 * Looks up each parameter's atomic value once and stores the pointers in the processor's arrays,
 * so each block reads them directly. Raw values, smoothed values, slots, stage bypasses and LFO
 * rows are each filled from their own ID table by index. The two effect-rate ranges are copied
 * alongside them.
 */
#include "engine/processor/BCAP.h"

namespace
{
std::atomic<float>* refOf (juce::AudioProcessorValueTreeState& apvts, const char* id)
{
    // A null ID gives a null pointer without a lookup, so a table entry may leave a member unset.
    if (id == nullptr)
        return nullptr;
    auto* value = apvts.getRawParameterValue (id);
    // The assertion fires only in debug builds; in release builds an unknown ID comes back as
    // null.
    jassert (value != nullptr);
    return value;
}

juce::Range<float> rangeOf (juce::AudioProcessorValueTreeState& apvts, const char* id)
{
    auto* parameter = apvts.getParameter (id);
    jassert (parameter != nullptr);
    // Only the ends are kept; the step and skew of the range are dropped.
    const auto range = parameter->getNormalisableRange();
    return { range.start, range.end };
}
} // namespace

// The block reads each parameter through these pointers rather than by a lookup per block.
void BCAP::fetchParameterRefs()
{
    for (size_t i = 0; i < rawParams.size(); ++i)
        rawParams[i] = refOf (apvts, rawParamIds[i]);
    for (size_t i = 0; i < smoothedParamValues.size(); ++i)
        smoothedParamValues[i] = refOf (apvts, smoothedParamIds[i]);
    for (size_t i = 0; i < slotParams.size(); ++i)
        slotParams[i] = refOf (apvts, ParameterIds::slots[i]);
    for (size_t i = 0; i < bypassParams.size(); ++i)
        bypassParams[i] = refOf (apvts, ParameterIds::stageBypass[i]);
    for (size_t i = 0; i < lfoParams.size(); ++i)
    {
        const auto& ids = ParameterIds::lfoRows[i];
        // The members are read in the order rate, depth, mode, free, phase, shape, which must
        // match the fields of LfoParamRefs.
        lfoParams[i] = { refOf (apvts, ids.rate), refOf (apvts, ids.depth), refOf (apvts, ids.mode),
                         refOf (apvts, ids.free), refOf (apvts, ids.phase), refOf (apvts, ids.shape) };
    }
    flangerRateRange = rangeOf (apvts, ParameterIds::flangerRate);
    phaserRateRange = rangeOf (apvts, ParameterIds::phaserRate);
}
