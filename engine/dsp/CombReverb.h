#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>
#include <array>
#include <vector>

// The chain's reverb: per channel eight damped combs in parallel, then four all-passes in
// series. It computes what juce::dsp::Reverb computes, sample for sample, but steps through its
// lines without the integer division JUCE takes for each of its 24 lines at every sample, and
// it moves (an exchange for another rate's reverb allocates nothing).
class CombReverb
{
public:
    using Parameters = juce::Reverb::Parameters;

    CombReverb();

    void setParameters (const Parameters&) noexcept;
    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept;

    // Works on a stereo block; any other leaves the block as it is.
    void process (const juce::dsp::ProcessContextReplacing<float>&) noexcept;

private:
    static constexpr int numCombs = 8, numAllPasses = 4, numChannels = 2;

    // A circular line read and then written at one moving index.
    struct Line
    {
        std::vector<float> samples;
        int index = 0;

        void setSize (int size);
        void clear() noexcept { std::fill (samples.begin(), samples.end(), 0.0f); }
        float& current() noexcept { return samples[static_cast<size_t> (index)]; }
        void advance() noexcept
        {
            if (++index == static_cast<int> (samples.size()))
                index = 0;
        }
    };

    struct Comb
    {
        Line line;
        float last = 0.0f;
        float process (float input, float damp, float feedback) noexcept;
    };

    struct AllPass
    {
        Line line;
        float process (float input) noexcept;
    };

    void setSampleRate (double sampleRate);
    void processStereo (float* left, float* right, int numSamples) noexcept;

    using Smoothed = juce::SmoothedValue<float>;

    float gain = 0.0f;
    std::array<std::array<Comb, numCombs>, numChannels> combs;
    std::array<std::array<AllPass, numAllPasses>, numChannels> allPasses;
    Smoothed damping, feedback, dryGain, wetGain1, wetGain2;
};
