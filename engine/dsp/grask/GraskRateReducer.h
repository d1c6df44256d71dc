#pragma once

#include <juce_core/juce_core.h>
#include <juce_dsp/juce_dsp.h>
#include <array>

#include "engine/dsp/StereoBiquad.h"

// Sample-rate reduction of the grask stage: four sample-and-hold schemes with an optional
// anti-alias low-pass in front. Works on the first two channels.
class GraskRateReducer
{
public:
    enum class Mode
    {
        hold,
        jitter,
        random,
        cubic
    };

    GraskRateReducer();

    // With antiAlias, low-passes below the reduced rate first; then holds each captured sample
    // for rateFactor running samples (fractional factors alternate the hold lengths), the
    // reduction doing nothing at a factor of 1 or less.
    void process (juce::dsp::AudioBlock<float> block, float rateFactor, double runningRate, Mode mode,
                  bool antiAlias) noexcept;

    // Low-pass in place below the reduced rate targetRate.
    void applyAntiAlias (juce::dsp::AudioBlock<float> block, double runningRate, double targetRate) noexcept;

    // Zeroes held values, history and counters, clears the filters and reseeds the random generator.
    void reset() noexcept;

    // A fixed seed, for reproducible output.
    void setSeed (juce::int64 seed) noexcept { random.setSeed (seed); }

    // The cut-off the anti-alias coefficients were made for, -1 when none yet.
    float getAntiAliasCutoff() const noexcept { return antiAliasCutoff; }

private:
    static constexpr size_t numChannels = 2;
    static constexpr int ringSize = 4;
    static constexpr int historySize = 3;

    template <typename Period>
    void sampleAndHold (float* d, size_t n, size_t ch, Period nextPeriod) noexcept;
    void hold (float* d, size_t n, size_t ch, float rateFactor) noexcept;
    void jitter (float* d, size_t n, size_t ch, float rateFactor) noexcept;
    void randomPick (float* d, size_t n, size_t ch, float rateFactor) noexcept;
    void cubic (float* d, size_t n, size_t ch, float rateFactor) noexcept;

    std::array<std::array<float, ringSize>, numChannels> captureRing {};
    std::array<int, numChannels> captureIndex {};
    juce::Random random;
    std::array<float, numChannels> held {};
    std::array<std::array<float, historySize>, numChannels> history {};
    std::array<float, numChannels> counter {};
    StereoBiquad antiAliasFilter;
    juce::dsp::IIR::Coefficients<float>::Ptr antiAliasCoefficients;
    float antiAliasCutoff = -1.0f;
    double antiAliasRate = 0.0;
};
