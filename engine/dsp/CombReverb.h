#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>
#include <algorithm>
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

    // A circular line read and then written at one moving index. Clearing only marks the line
    // unwritten; each slot is zeroed just before it is first read again, so a reset costs nothing
    // however long the lines are.
    struct Line
    {
        std::vector<float> samples;
        int index = 0;
        int unwritten = 0; // slots from index on not written since the last clear

        void setSize (int size);
        void clear() noexcept { unwritten = static_cast<int> (samples.size()); }
        // Zeroes the slots of the next n steps (no wrap among them) that were not written since the clear.
        void zeroUnwritten (int n) noexcept
        {
            const int k = std::min (n, unwritten);
            std::fill_n (current(), k, 0.0f);
            unwritten -= k;
        }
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
