#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>
#include <array>
#include <vector>

// The chain's reverb: per channel eight damped combs in parallel, then four all-passes in
// series. It computes what juce::dsp::Reverb computes, sample for sample, but steps through its
// lines without the integer division JUCE takes for each of its 24 lines at every sample, runs
// the sixteen combs' arithmetic side by side in vector lanes, and it moves (an exchange for
// another rate's reverb allocates nothing).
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
    // The left channel's lines come first, then the right's.
    static constexpr int numCombLines = numCombs * numChannels, numAllPassLines = numAllPasses * numChannels;

    // A circular line read and then written at one moving index.
    struct Line
    {
        std::vector<float> samples;
        int index = 0;

        void setSize (int size);
        void clear() noexcept { std::fill (samples.begin(), samples.end(), 0.0f); }
        int untilWrap() const noexcept { return static_cast<int> (samples.size()) - index; }
        float* current() noexcept { return samples.data() + index; }
        void advance (int n) noexcept
        {
            index += n;
            if (index == static_cast<int> (samples.size()))
                index = 0;
        }
    };

    void setSampleRate (double sampleRate);
    void processStereo (float* left, float* right, int numSamples) noexcept;
    // A stretch in which no line wraps, so that each line is read and written at one pointer.
    void processStretch (float* left, float* right, int numSamples) noexcept;

    using Smoothed = juce::SmoothedValue<float>;

    float gain = 0.0f;
    std::array<Line, numCombLines> combs;
    alignas (juce::dsp::SIMDRegister<float>::SIMDRegisterSize) std::array<float, numCombLines> combLast {}; // each comb's damping low-pass state
    std::array<Line, numAllPassLines> allPasses;
    Smoothed damping, feedback, dryGain, wetGain1, wetGain2;
};
