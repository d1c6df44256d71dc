#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>
#include <cmath>

#include "engine/dsp/FloatLanes.h"

// The coefficients of a TPT state-variable filter, derived from a cut-off, a resonance and a
// rate by the arithmetic of juce::dsp::StateVariableTPTFilter. One derivation costs a tangent;
// filters on the same setting share it.
struct TptTuning
{
    float g = 0.0f, h = 0.0f, r2 = 0.0f;

    static TptTuning make (float cutoffHz, float resonance, double sampleRate) noexcept
    {
        return fromTangent (static_cast<float> (std::tan (tangentArgument (cutoffHz, sampleRate))), resonance);
    }

    // The argument of the tangent, and the tuning from its value rounded to float, for code
    // that works out many tangents together.
    static double tangentArgument (float cutoffHz, double sampleRate) noexcept
    {
        return juce::MathConstants<double>::pi * cutoffHz / sampleRate;
    }

    static TptTuning fromTangent (float g, float resonance) noexcept
    {
        const float r2 = dampingOf (resonance);
        return { g, gainOf (g, r2), r2 };
    }

    static float dampingOf (float resonance) noexcept { return static_cast<float> (1.0 / resonance); }
    static float gainOf (float g, float r2) noexcept { return static_cast<float> (1.0 / (1.0 + r2 * g + g * g)); }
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
    friend class TptFilterBank;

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

    // Takes a tuning worked out elsewhere for the samples that follow, so that banks following
    // one setting derive each tangent once. tune() compares with the setting it was last given:
    // a bank is tuned either this way or by tune().
    void useTuning (const TptTuning& t) noexcept { tuning = t; }

    float processPair (int channel, float x) noexcept
    {
        auto& first = filters[static_cast<size_t> (2 * channel)];
        auto& second = filters[static_cast<size_t> (2 * channel + 1)];
        return second.processSample (first.processSample (x, tuning), tuning);
    }

    // Runs n samples of the first `channels` (up to two) channels through the pairs: before (i)
    // may retune the bank for sample i, write (channel, i, y) takes each output, in the order of
    // the samples. Two channels run in one register of four lanes: the first filters of both
    // channels on sample i in two lanes, the second filters on sample i - 1 in the other two, so
    // that the four recurrences advance together instead of each second filter waiting for its
    // first. The lanes do processSample's IEEE operations in its order, so the bits are the same.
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
        if (n <= 0)
            return;

        using floatLanes::join;
        using floatLanes::lowPairs;
        auto lanes = [this] (float TptFilter::*memory)
        {
            return FloatLanes { filters[0].*memory, filters[2].*memory, filters[1].*memory, filters[3].*memory };
        };
        FloatLanes s1 = lanes (&TptFilter::s1), s2 = lanes (&TptFilter::s2);
        FloatLanes g (0.0f), h = g, gr = g, y = g;
        const auto type = filters[0].type;

        for (int t = 0; t <= n; ++t)
        {
            // Lanes 0 and 1 take the new sample's, lanes 2 and 3 the first filters' of the sample before.
            FloatLanes x (0.0f), gt = x, ht = x, grt = x;
            if (t < n)
            {
                before (t);
                x = floatLanes::pair (in[0][t], in[1][t]);
                gt = FloatLanes (tuning.g);
                ht = FloatLanes (tuning.h);
                grt = FloatLanes (tuning.g + tuning.r2);
            }
            x = lowPairs (x, y);
            g = lowPairs (gt, g);
            h = lowPairs (ht, h);
            gr = lowPairs (grt, gr);

            const FloatLanes yHP = h * ((x - s1 * gr) - s2);
            const FloatLanes yBP = yHP * g + s1;
            const FloatLanes next1 = yHP * g + yBP;
            const FloatLanes yLP = yBP * g + s2;
            const FloatLanes next2 = yBP * g + yLP;
            y = type == TptFilter::Type::highpass ? yHP : type == TptFilter::Type::bandpass ? yBP : yLP;

            // The second filters have no sample before the first; the first none after the last.
            if (t == 0)
            {
                s1 = join (next1, s1);
                s2 = join (next2, s2);
            }
            else
            {
                s1 = t == n ? join (s1, next1) : next1;
                s2 = t == n ? join (s2, next2) : next2;
                alignas (16) float out[FloatLanes::size];
                y.store_aligned (out);
                write (0, t - 1, out[2]);
                write (1, t - 1, out[3]);
            }
        }

        alignas (16) float m1[FloatLanes::size], m2[FloatLanes::size];
        s1.store_aligned (m1);
        s2.store_aligned (m2);
        for (size_t lane = 0; lane < FloatLanes::size; ++lane)
        {
            auto& f = filters[lane % 2 * 2 + lane / 2];
            f.s1 = m1[lane];
            f.s2 = m2[lane];
        }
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
