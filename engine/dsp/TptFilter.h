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

    // Runs n samples of the first `channels` (up to two) channels through the pairs: before (i)
    // may retune the bank for sample i, write (channel, i, y) takes each output. The memories are
    // held in locals meanwhile: kept in the bank they are stored and loaded again at every
    // sample (a sample store might alias them), which adds a store-to-load delay to each step
    // of the recurrences.
    template <typename BeforeSample, typename Write>
    void processPairs (const float* const* in, int channels, int n, BeforeSample&& before, Write&& write) noexcept
    {
        if (channels != pairsPerBank)
        {
            for (int i = 0; i < n; ++i)
            {
                before (i);
                for (int ch = 0; ch < channels; ++ch)
                    write (ch, i, processPair (ch, in[ch][i]));
            }
            return;
        }
        auto l1 = filters[0], l2 = filters[1], r1 = filters[2], r2 = filters[3];
        for (int i = 0; i < n; ++i)
        {
            before (i);
            const auto t = tuning;
            const float left = l2.processSample (l1.processSample (in[0][i], t), t);
            const float right = r2.processSample (r1.processSample (in[1][i], t), t);
            write (0, i, left);
            write (1, i, right);
        }
        filters = { l1, l2, r1, r2 };
    }

    float cutoffHz() const noexcept { return cutoff; }
    float resonance() const noexcept { return res; }

private:
    static constexpr float initialCutoffHz = 1000.0f;
    static constexpr int pairsPerBank = 2;

    std::array<TptFilter, 4> filters;
    TptTuning tuning;
    double rate = 44100.0;
    float cutoff = initialCutoffHz, res = static_cast<float> (1.0 / std::sqrt (2.0));
};
