#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>
#include <cmath>

#include "engine/dsp/FloatLanes.h"

// The coefficients of a TPT state-variable filter (juce::dsp::StateVariableTPTFilter's) for a
// cut-off, a resonance and a rate. One derivation costs a tangent; filters on the same setting
// share it. The filter runs in the form
//     v = (x - s2) - (g + r2) s1,   s1' = s1 + 2gh v,   s2' = (s2 + 2g s1) + 2g^2 h v,
//     high-pass h v,   band-pass s1 + gh v,   low-pass (s2 + g s1) + g^2 h v,
// JUCE's arithmetic regrouped so that a sample waits on four operations of the one before, not
// seven, and the output is ready with the new states (it does not wait for them), so that the
// second filter of a pair can take it at once. Its response stays within 0.01 dB of the exact response of the filter at the exact
// tangent wherever that response is above -70 dB, for cut-offs from 20 Hz to 0.45 of the rate
// and resonances 0.1 to 2 (TptFilterTest checks it): the regrouping changes only roundings.
struct TptTuning
{
    float damped = 0.0f;  // g + r2
    float step1 = 0.0f;   // 2gh
    float cross = 0.0f;   // 2g
    float step2 = 0.0f;   // 2g^2 h
    float h = 0.0f;

    static TptTuning make (float cutoffHz, float resonance, double sampleRate) noexcept
    {
        return fromTangent (static_cast<float> (std::tan (radiansPerHz (sampleRate) * cutoffHz)), resonance);
    }

    // The argument of the tangent is the cut-off times this.
    static double radiansPerHz (double sampleRate) noexcept { return juce::MathConstants<double>::pi / sampleRate; }

    // In float, where JUCE works in double and rounds: a few ulp apart, far inside the bound.
    static TptTuning fromTangent (float g, float resonance) noexcept
    {
        const float r2 = 1.0f / resonance;
        const float h = 1.0f / (1.0f + r2 * g + g * g);
        const float k = 2.0f * g * h;
        return { g + r2, k, 2.0f * g, g * k, h };
    }
};

// One channel of a TPT state-variable filter, run with the tuning it is given.
class TptFilter
{
public:
    using Type = juce::dsp::StateVariableTPTFilterType;

    void setType (Type t) noexcept { type = t; }
    void reset() noexcept { s1 = s2 = 0.0f; }

    float processSample (float x, const TptTuning& t) noexcept
    {
        const auto w = OutputWeights::of (type, t);
        const float v = (x - s2) - t.damped * s1;
        const float y = outputOf (type, s1, s2, v, w.state1, w.v);
        const float next1 = s1 + t.step1 * v;
        s2 = (s2 + t.cross * s1) + t.step2 * v;
        s1 = next1;
        return y;
    }

private:
    friend class TptFilterBank;

    // The weights of s1 and v in the type's output (halves of the tuning's, so exact).
    struct OutputWeights
    {
        float state1, v;

        static OutputWeights of (Type type, const TptTuning& t) noexcept
        {
            switch (type)
            {
                case Type::highpass: return { 0.0f, t.h };
                case Type::bandpass: return { 1.0f, 0.5f * t.step1 };
                case Type::lowpass:  return { 0.5f * t.cross, 0.5f * t.step2 };
            }
            return { 0.5f * t.cross, 0.5f * t.step2 };
        }
    };

    template <typename Value>
    static Value outputOf (Type type, Value s1, Value s2, Value v, Value weight1, Value weightV) noexcept
    {
        switch (type)
        {
            case Type::highpass: return weightV * v;
            case Type::bandpass: return s1 + weightV * v;
            case Type::lowpass:  return (s2 + weight1 * s1) + weightV * v;
        }
        return (s2 + weight1 * s1) + weightV * v;
    }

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

    // Runs n samples of the first `channels` (up to two) channels through the pairs on the bank's
    // tuning; write (channel, i, y) takes each output, in the order of the samples.
    template <typename Write>
    void processPairs (const float* const* in, int channels, int n, Write&& write) noexcept
    {
        const TptTuning held = tuning;
        run<false> (in, channels, n, &held, write);
    }

    // The same with sample i on tunings[i], worked out elsewhere so that banks following one
    // setting derive each tangent once. The bank's own tuning stays that of the setting tune()
    // last gave it.
    template <typename Write>
    void processPairs (const float* const* in, int channels, int n, const TptTuning* tunings, Write&& write) noexcept
    {
        run<true> (in, channels, n, tunings, write);
    }

    float cutoffHz() const noexcept { return cutoff; }
    float resonance() const noexcept { return res; }

private:
    // Two channels run in one register of four lanes: the first filters of both channels on
    // sample i in two lanes, the second filters on sample i - 1 in the other two, so that the four
    // recurrences advance together instead of each second filter waiting for its first. The lanes
    // do processSample's IEEE operations in its order, so the bits are the same. The tunings are
    // read into locals first: a store through the sample pointers might alias the bank.
    template <bool perSample, typename Write>
    void run (const float* const* in, int channels, int n, const TptTuning* tunings, Write&& write) noexcept
    {
        auto tuningOf = [tunings] (int i) -> const TptTuning& { return tunings[perSample ? i : 0]; };
        if (channels != pairsPerBank)
        {
            for (int i = 0; i < n; ++i)
                for (int ch = 0; ch < channels; ++ch)
                {
                    auto& first = filters[static_cast<size_t> (2 * ch)];
                    auto& second = filters[static_cast<size_t> (2 * ch + 1)];
                    write (ch, i, second.processSample (first.processSample (in[ch][i], tuningOf (i)), tuningOf (i)));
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
        const auto type = filters[0].type;
        Coefficients c = Coefficients::of (tuningOf (0), type);
        FloatLanes y (0.0f), next1, next2;
        // Lanes 0 and 1 take sample t, lanes 2 and 3 the first filters' output of sample t - 1.
        auto step = [&] (FloatLanes x)
        {
            x = lowPairs (x, y);
            const FloatLanes v = (x - s2) - c.damped * s1;
            y = TptFilter::outputOf (type, s1, s2, v, c.weight1, c.weightV);
            next1 = s1 + c.step1 * v;
            next2 = (s2 + c.cross * s1) + c.step2 * v;
        };
        auto emit = [&] (int i)
        {
            alignas (16) float out[FloatLanes::size];
            y.store_aligned (out);
            write (0, i, out[2]);
            write (1, i, out[3]);
        };

        // The second filters have no sample before the first; the first none after the last.
        step (floatLanes::pair (in[0][0], in[1][0]));
        s1 = join (next1, s1);
        s2 = join (next2, s2);
        for (int t = 1; t < n; ++t)
        {
            if constexpr (perSample)
                c = Coefficients::follow (Coefficients::of (tunings[t], type), c);
            step (floatLanes::pair (in[0][t], in[1][t]));
            s1 = next1;
            s2 = next2;
            emit (t - 1);
        }
        if constexpr (perSample)
            c = Coefficients::follow (Coefficients::of (tunings[n - 1], type), c);
        step (FloatLanes (0.0f));
        s1 = join (s1, next1);
        s2 = join (s2, next2);
        emit (n - 1);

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

    // A tuning in every lane, or in lanes 0 and 1 with the tuning of the sample before in 2 and 3.
    struct Coefficients
    {
        FloatLanes damped, step1, cross, step2, weight1, weightV;

        static Coefficients of (const TptTuning& t, TptFilter::Type type) noexcept
        {
            const auto w = TptFilter::OutputWeights::of (type, t);
            return { FloatLanes (t.damped), FloatLanes (t.step1), FloatLanes (t.cross), FloatLanes (t.step2),
                     FloatLanes (w.state1), FloatLanes (w.v) };
        }

        static Coefficients follow (const Coefficients& now, const Coefficients& before) noexcept
        {
            using floatLanes::lowPairs;
            return { lowPairs (now.damped, before.damped), lowPairs (now.step1, before.step1),
                     lowPairs (now.cross, before.cross), lowPairs (now.step2, before.step2),
                     lowPairs (now.weight1, before.weight1), lowPairs (now.weightV, before.weightV) };
        }
    };

    static constexpr float initialCutoffHz = 1000.0f;
    static constexpr int pairsPerBank = 2;

    std::array<TptFilter, 4> filters;
    TptTuning tuning;
    double rate = 44100.0;
    float cutoff = initialCutoffHz, res = static_cast<float> (1.0 / std::sqrt (2.0));
};
