#include "engine/dsp/OutputKernels.h"
#include "engine/dsp/SampleScan.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float autoGainMinFade = 0.001f;
constexpr float autoGainMinLevel = 0.0001f;
constexpr float autoGainMinPeak = 0.000001f;
constexpr float autoGainMin = 0.25f, autoGainMax = 4.0f;
constexpr double autoGainRiseSeconds = 0.1, autoGainFallSeconds = 0.005;

constexpr float limiterCeiling = 0.8f;
constexpr float minimumExactRelease = 0.5f;
constexpr double limiterAttackSeconds = 0.0005, limiterReleaseSeconds = 0.05;

float onePole (double rate, double seconds) { return static_cast<float> (std::exp (-1.0 / (rate * seconds))); }
} // namespace

void applyAutoGain (juce::AudioBuffer<float>& buffer, AutoGainState& s, double rate, float rms, float peak) noexcept
{
    if (s.fadeIn < autoGainMinFade)
        return;

    const auto o = s.outputRms > autoGainMinLevel ? s.outputRms : rms;
    const auto in = s.inputRms > autoGainMinLevel ? s.inputRms : rms;
    if (o < autoGainMinLevel && in < autoGainMinLevel)
        return;

    const auto limit = peak > autoGainMinPeak ? 1.0f / peak : autoGainMax;
    const auto ratio = (in / o - 1.0f) * s.fadeIn + 1.0f;
    const auto target = ratio < autoGainMin ? autoGainMin : std::min ({ ratio, limit, autoGainMax });
    const auto rise = 1.0f - onePole (rate, autoGainRiseSeconds);
    const auto fall = 1.0f - onePole (rate, autoGainFallSeconds);

    const int channels = buffer.getNumChannels();
    auto* const* data = buffer.getArrayOfWritePointers();

    // A gain that has arrived (within float resolution) stays the same for the whole block.
    if (s.gain + (target - s.gain) * (target > s.gain ? rise : fall) == s.gain)
    {
        const auto g = std::min (limit, s.gain);
        if (g != 1.0f)
            for (int ch = 0; ch < channels; ++ch)
                juce::FloatVectorOperations::multiply (data[ch], g, buffer.getNumSamples());
        return;
    }

    // The gain in a local: kept in the state, it is stored and loaded again at every sample (a
    // sample store might alias it), which lengthens the recurrence.
    float gain = s.gain;
    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        gain += (target - gain) * (target > gain ? rise : fall);
        const auto g = std::min (limit, gain);
        for (int ch = 0; ch < channels; ++ch)
            data[ch][i] *= g;
    }
    s.gain = gain;
}

void applyDryWetMix (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>& dry, juce::SmoothedValue<float>& mix) noexcept
{
    const int channels = juce::jmin (buffer.getNumChannels(), dry.getNumChannels());
    auto* const* wet = buffer.getArrayOfWritePointers();
    const auto* const* dryData = dry.getArrayOfReadPointers();
    if (! mix.isSmoothing())
    {
        const auto w = mix.getTargetValue();
        if (w >= 1.0f)
            return;
        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                wet[ch][i] = (1.0f - w) * dryData[ch][i] + w * wet[ch][i];
        return;
    }
    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const auto w = mix.getNextValue();
        if (w >= 1.0f)
            continue;
        for (int ch = 0; ch < channels; ++ch)
            wet[ch][i] = (1.0f - w) * dryData[ch][i] + w * wet[ch][i];
    }
}

void applyLimiter (juce::AudioBuffer<float>& buffer, float& gain, double rate) noexcept
{
    const auto attack = onePole (rate, limiterAttackSeconds);
    const auto release = onePole (rate, limiterReleaseSeconds);
    const int channels = buffer.getNumChannels();
    auto* const* data = buffer.getArrayOfWritePointers();

    // At unity gain with no sample over the ceiling every sample stays as it is, and the gain
    // comes out at exactly 1 again: release + (1 - release) is exact for a release of 0.5 or more.
    // A NaN sample takes the full loop too, which leaves it and the gain as they are.
    if (gain == 1.0f && release >= minimumExactRelease)
    {
        bool over = false;
        for (int ch = 0; ch < channels; ++ch)
            over = over || anyBeyond (data[ch], buffer.getNumSamples(), limiterCeiling);
        if (! over)
            return;
    }

    float g = gain; // in a local for the same reason as the auto gain's
    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        float q = 0.0f;
        for (int ch = 0; ch < channels; ++ch)
            q = std::max (q, std::abs (data[ch][i]));
        const auto t = q > limiterCeiling ? limiterCeiling / q : 1.0f;
        const auto coefficient = t < g ? attack : release;
        g = g * coefficient + t * (1.0f - coefficient);
        // The smoothed gain lets the first samples of a sudden peak through; the ceiling holds anyway.
        for (int ch = 0; ch < channels; ++ch)
            data[ch][i] = std::clamp (data[ch][i] * g, -limiterCeiling, limiterCeiling);
    }
    gain = g;
}
