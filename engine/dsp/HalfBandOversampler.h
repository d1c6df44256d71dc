#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>
#include <vector>

// Twice oversampling of a stereo block through JUCE's half-band equiripple FIR filters, with
// the coefficients JUCE's juce::dsp::Oversampling designs at its highest quality and the same
// arithmetic, so its output is JUCE's, sample for sample. JUCE shifts its whole filter history
// at every sample and works one sample at a time; this keeps each history in front of the block
// in one line, moves it once per block, and sums each tap over the whole block at once.
class HalfBandOversampler
{
public:
    static constexpr size_t numChannels = 2, factor = 2;

    HalfBandOversampler();

    // Room for host blocks of up to maxHostSamples; clears the memories.
    void initProcessing (size_t maxHostSamples);
    void reset() noexcept;

    // The host block at twice the rate, in the oversampler's own buffer, valid until the next call.
    juce::dsp::AudioBlock<float> processSamplesUp (const juce::dsp::AudioBlock<const float>& input) noexcept;
    // Filters the running block processSamplesUp returned (as changed since) back into the host block.
    void processSamplesDown (juce::dsp::AudioBlock<float>& output) noexcept;

    // In host samples, as JUCE reports it without integer-latency compensation.
    float getLatencyInSamples() const noexcept { return latency; }

private:
    // A symmetric half-band filter: every other coefficient is 0 but the middle one, so a phase
    // of the output takes the outer taps in pairs and the other phase the middle tap alone.
    struct HalfBand
    {
        std::vector<float> pairTaps; // the coefficients of the outer pairs, outermost first
        float middleTap = 0.0f;
        int history = 0;             // earlier samples the pairs reach back over
        int order = 0;

        explicit HalfBand (const juce::dsp::FIR::Coefficients<float>&);
        // out[i] = sum over pairs p of (line[i + p] + line[history + i - p]) * pairTaps[p], summed
        // in pair order from 0, as JUCE sums them.
        void sumPairs (const float* line, float* out, int n) const noexcept;
    };

    // A line of `history` earlier samples followed by room for a block.
    struct Line
    {
        std::vector<float> samples;
        int history = 0;

        void prepare (int historyLength, size_t blockLength);
        float* block() noexcept { return samples.data() + history; }
        void clear() noexcept { std::fill (samples.begin(), samples.end(), 0.0f); }
        // Keeps the last `history` samples of a block of n as the next block's history.
        void keepHistory (int n) noexcept;
    };

    HalfBand up, down;
    int upMiddleDelay = 0, downMiddleDelay = 0; // samples the middle tap reads back
    float latency = 0.0f;

    juce::AudioBuffer<float> running;
    std::vector<float> sums;
    std::array<Line, numChannels> upLines, downEvenLines, downOddLines;
};
