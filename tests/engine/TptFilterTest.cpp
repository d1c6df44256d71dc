#include <gtest/gtest.h>

#include "engine/dsp/TptFilter.h"
#include "engine/dsp/TptTunings.h"

#include <complex>
#include <vector>

namespace
{
using Type = TptFilter::Type;

// The exact response of one filter: JUCE's state-variable filter is the analogue
// 1 / (s^2 + s / resonance + 1) (s^2 for the high-pass, s for the band-pass above it) taken to
// the rate by the bilinear transform with the cut-off prewarped, s = j tan (w / 2) / tan (w_c / 2).
std::complex<double> exactResponse (Type type, double cutoffHz, double resonance, double hz, double rate)
{
    const double pi = juce::MathConstants<double>::pi;
    const std::complex<double> s (0.0, std::tan (pi * hz / rate) / std::tan (pi * cutoffHz / rate));
    const auto denominator = s * s + s / resonance + 1.0;
    return (type == Type::highpass ? s * s : type == Type::bandpass ? s : 1.0) / denominator;
}

// Samples until the bank's slowest pole has died away to 1e-9: the analogue poles (roots of
// p^2 + p / resonance + 1) taken to the rate by the same transform, z = (1 + gp) / (1 - gp);
// two poles in series, hence the margin.
int settlingSamples (double cutoffHz, double resonance, double rate)
{
    const double g = std::tan (juce::MathConstants<double>::pi * cutoffHz / rate);
    const std::complex<double> half (-0.5 / resonance), root = std::sqrt (half * half - 1.0);
    double slowest = 0.0;
    for (const auto p : { half + root, half - root })
        slowest = std::max (slowest, std::abs ((1.0 + g * p) / (1.0 - g * p)));
    return static_cast<int> (1.5 * std::log (1.0e9) / -std::log (slowest)) + 64;
}

// The bank's response in dB at hz once its start has died away: the left channel takes a cosine
// and the right the sine of the same frequency, so that the two outputs are the real and
// imaginary parts of the response times the input, whose magnitude is 1 in float to 1e-7.
// With a tuning given, every sample runs on it as handed in; else on the bank's own.
double measuredResponseDb (TptFilterBank& bank, const TptTuning* given, double cutoffHz, float resonance, double hz, double rate)
{
    const int n = settlingSamples (cutoffHz, resonance, rate);
    std::vector<float> left ((size_t) n), right ((size_t) n);
    const double w = juce::MathConstants<double>::twoPi * hz / rate;
    for (int i = 0; i < n; ++i)
    {
        left[(size_t) i] = (float) std::cos (w * i);
        right[(size_t) i] = (float) std::sin (w * i);
    }
    float* channels[] = { left.data(), right.data() };
    auto write = [&] (int ch, int i, float y) { channels[ch][i] = y; };
    if (given != nullptr)
        bank.processPairs (channels, 2, n, std::vector<TptTuning> ((size_t) n, *given).data(), write);
    else
        bank.processPairs (channels, 2, n, write);
    return 20.0 * std::log10 (std::hypot ((double) left.back(), (double) right.back()));
}
} // namespace

// The bank's two filters in series respond as the exact filter does, squared, within 0.01 dB
// wherever that response is above -70 dB (below it float rounding dominates, in JUCE's
// arithmetic as in this one), tuned by their own tangent or by the tunings worked out four at a
// time: cut-offs from 20 Hz to 0.45 of the rate, resonances over their whole range, rates from
// 32 to 192 kHz (the oversampled 96 kHz).
TEST (TptFilter, respondsWithinAHundredthOfADecibelOfTheExactFilter)
{
    constexpr double boundDb = 0.01, floorDb = -70.0;
    for (auto type : { Type::lowpass, Type::highpass, Type::bandpass })
        for (double rate : { 32000.0, 48000.0, 192000.0 })
            for (double cutoff : { 20.0, 250.0, 3000.0, 0.45 * rate })
                for (float resonance : { 0.1f, 0.7071f, 2.0f })
                    for (double ratio : { 0.1, 0.5, 0.9, 1.0, 1.1, 2.0, 10.0 })
                        for (const bool fromTunings : { false, true })
                        {
                            const double hz = cutoff * ratio;
                            // norm: the squared magnitude, the response of the pair in series.
                            const double exactDb = 20.0 * std::log10 (std::norm (exactResponse (type, cutoff, resonance, hz, rate)));
                            if (hz >= 0.49 * rate || exactDb < floorDb)
                                continue;

                            TptFilterBank bank;
                            bank.prepare (rate, type);
                            bank.tune ((float) cutoff, resonance);
                            const float hzAsFloat = (float) cutoff;
                            TptTuning tuning;
                            makeTptTunings (&hzAsFloat, &resonance, 1, rate, &tuning);
                            const double measuredDb = measuredResponseDb (bank, fromTunings ? &tuning : nullptr, cutoff, resonance, hz, rate);
                            ASSERT_LE (std::abs (measuredDb - exactDb), boundDb)
                                << "type " << (int) type << " rate " << rate << " cut-off " << cutoff << " resonance " << resonance
                                << " at " << hz << " Hz: exact " << exactDb << " dB, measured " << measuredDb
                                << (fromTunings ? " (tunings)" : "");
                        }
}

// Retuned at every sample, the bank follows JUCE's state-variable filters retuned the same way
// within -100 dB of their output: the regrouped arithmetic only rounds differently.
TEST (TptFilter, followsJuceStateVariableFiltersRetunedPerSample)
{
    using JuceFilter = juce::dsp::StateVariableTPTFilter<float>;
    constexpr double boundDb = -100.0;
    for (auto type : { Type::lowpass, Type::highpass })
        for (double rate : { 32000.0, 48000.0, 192000.0 })
        {
            TptFilterBank bank;
            bank.prepare (rate, type);
            std::array<JuceFilter, 4> reference;
            for (auto& f : reference)
            {
                f.prepare ({ rate, 512, 2 });
                f.setType (type);
            }

            juce::Random random (3);
            float cutoff = 1000.0f, resonance = 0.7f;
            double error = 0.0, signal = 0.0;
            for (int i = 0; i < 20000; ++i)
            {
                if (i % 500 < 250) // moving, then held
                {
                    cutoff = 20.0f + random.nextFloat() * (float) (rate * 0.45 - 20.0);
                    resonance = 0.1f + random.nextFloat() * 1.9f;
                }
                bank.tune (cutoff, resonance);
                for (int ch = 0; ch < 2; ++ch)
                {
                    auto& first = reference[(size_t) (2 * ch)];
                    auto& second = reference[(size_t) (2 * ch + 1)];
                    for (auto* f : { &first, &second })
                    {
                        f->setCutoffFrequency (cutoff);
                        f->setResonance (resonance);
                    }
                    const float x = random.nextFloat() * 2.0f - 1.0f;
                    const double expected = second.processSample (0, first.processSample (0, x));
                    const double difference = bank.processPair (ch, x) - expected;
                    error += difference * difference;
                    signal += expected * expected;
                }
            }
            EXPECT_LE (10.0 * std::log10 (error / signal), boundDb) << "type " << (int) type << " at " << rate;
        }
}

// A run of pairs gives processPair's bits sample by sample, for blocks of any length, on one
// channel or two, with the tuning moving or held between samples.
TEST (TptFilter, processPairsGivesTheBitsOfOnePairAtATime)
{
    constexpr double rate = 48000.0;
    for (auto type : { TptFilter::Type::lowpass, TptFilter::Type::highpass, TptFilter::Type::bandpass })
        for (const int channels : { 1, 2 })
        {
            TptFilterBank pairs, single;
            pairs.prepare (rate, type);
            single.prepare (rate, type);
            juce::Random random (7);
            for (const int n : { 1, 2, 3, 64, 333, 1, 512 })
            {
                const bool moving = n % 2 == 1;
                std::vector<float> cutoffs, resonances;
                juce::AudioBuffer<float> b (channels, n);
                for (int i = 0; i < n; ++i)
                {
                    cutoffs.push_back (moving ? 20.0f + random.nextFloat() * 20000.0f : 300.0f);
                    resonances.push_back (moving ? 0.1f + random.nextFloat() * 1.9f : 0.7f);
                    for (int ch = 0; ch < channels; ++ch)
                        b.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);
                }
                const auto input = b;
                int expectedIndex = 0;
                auto write = [&] (int ch, int i, float y)
                {
                    ASSERT_EQ (i * channels + ch, expectedIndex++) << "written out of order";
                    b.setSample (ch, i, y);
                };
                if (moving)
                {
                    std::vector<TptTuning> tunings;
                    for (int i = 0; i < n; ++i)
                        tunings.push_back (TptTuning::make (cutoffs[(size_t) i], resonances[(size_t) i], rate));
                    pairs.processPairs (b.getArrayOfWritePointers(), channels, n, tunings.data(), write);
                }
                else
                {
                    pairs.tune (cutoffs[0], resonances[0]);
                    pairs.processPairs (b.getArrayOfWritePointers(), channels, n, write);
                }
                for (int i = 0; i < n; ++i)
                {
                    single.tune (cutoffs[(size_t) i], resonances[(size_t) i]);
                    for (int ch = 0; ch < channels; ++ch)
                        ASSERT_EQ (b.getSample (ch, i), single.processPair (ch, input.getSample (ch, i)))
                            << "block of " << n << " sample " << i << " channel " << ch << " of " << channels;
                }
            }
        }
}
