#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>
#include <cmath>

// The coefficients of a TPT state-variable filter, derived from a cut-off, a resonance and a
// rate by the arithmetic of juce::dsp::StateVariableTPTFilter. One derivation costs a tangent;
// filters on the same setting share it.
struct TptTuning
{
    float g = 0.0f, h = 0.0f, r2 = 0.0f;

    static TptTuning make (float cutoffHz, float resonance, double sampleRate) noexcept
    {
        TptTuning t;
        t.g = static_cast<float> (std::tan (juce::MathConstants<double>::pi * cutoffHz / sampleRate));
        t.r2 = static_cast<float> (1.0 / resonance);
        t.h = static_cast<float> (1.0 / (1.0 + t.r2 * t.g + t.g * t.g));
        return t;
    }
};

// One channel of a TPT state-variable filter, as juce::dsp::StateVariableTPTFilter computes it,
// run with the tuning it is given.
class TptFilter
{
public:
    using Type = juce::dsp::StateVariableTPTFilterType;

    void setType (Type t) noexcept { type = t; }
    void reset() noexcept { s1 = s2 = 0.0f; }

    float processSample (float x, const TptTuning& t) noexcept
    {
        const auto yHP = t.h * (x - s1 * (t.g + t.r2) - s2);
        const auto yBP = yHP * t.g + s1;
        s1 = yHP * t.g + yBP;
        const auto yLP = yBP * t.g + s2;
        s2 = yBP * t.g + yLP;
        switch (type)
        {
            case Type::highpass: return yHP;
            case Type::bandpass: return yBP;
            case Type::lowpass:  return yLP;
        }
        return yLP;
    }

private:
    Type type = Type::lowpass;
    float s1 = 0.0f, s2 = 0.0f;
};

// Four filters on one setting, a pair in series on each of the first two channels (filters 0
// and 1 on the left, 2 and 3 on the right). Retuning only on a change, and once for all four.
class TptFilterBank
{
public:
    // Clears the memories, as a new preparation of the filters does.
    void prepare (double sampleRate, TptFilter::Type type) noexcept
    {
        rate = sampleRate;
        for (auto& f : filters)
            f.setType (type);
        reset();
        tuning = TptTuning::make (cutoff, res, rate);
    }

    void reset() noexcept
    {
        for (auto& f : filters)
            f.reset();
    }

    void tune (float cutoffHz, float resonance) noexcept
    {
        if (cutoffHz != cutoff || resonance != res)
        {
            cutoff = cutoffHz;
            res = resonance;
            tuning = TptTuning::make (cutoff, res, rate);
        }
    }

    float processPair (int channel, float x) noexcept
    {
        auto& first = filters[static_cast<size_t> (2 * channel)];
        auto& second = filters[static_cast<size_t> (2 * channel + 1)];
        return second.processSample (first.processSample (x, tuning), tuning);
    }

    float cutoffHz() const noexcept { return cutoff; }
    float resonance() const noexcept { return res; }

private:
    static constexpr float initialCutoffHz = 1000.0f;

    std::array<TptFilter, 4> filters;
    TptTuning tuning;
    double rate = 44100.0;
    float cutoff = initialCutoffHz, res = static_cast<float> (1.0 / std::sqrt (2.0));
};
