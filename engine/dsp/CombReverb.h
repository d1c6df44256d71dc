#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>
#include <algorithm>
#include <array>
#include <vector>

// The chain's reverb: per channel eight damped combs in parallel, then four all-passes in
// series. It computes what juce::dsp::Reverb computes, sample for sample and float for float
// (the same operations in the same order on every value), but in runs no longer than its
// shortest line: within a run every line reads only what it held before the run, so each
// all-pass goes through the run in vector lanes across time, the sixteen combs' damping
// recursions go side by side in lanes, and only those recursions stay serial. It moves (an
// exchange for another rate's reverb allocates nothing).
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
    // Takes a stereo block in exactly as process would, but leaves it as it is: the lines and
    // ramps move on, so that a later process sounds as if every block had gone through it.
    void keepWarm (const juce::dsp::ProcessContextReplacing<float>&) noexcept;

private:
    static constexpr int numCombs = 8, numAllPasses = 4, numChannels = 2;
    // The left channel's lines come first, then the right's.
    static constexpr int numCombLines = numCombs * numChannels, numAllPassLines = numAllPasses * numChannels;
    static constexpr int longestRun = 256; // a multiple of the lanes' width

    // A circular line read and then written at one moving index. Clearing only marks the line
    // unwritten; each slot is zeroed just before it is first read again, so a reset costs nothing
    // however long the lines are. A mirrored line keeps its first slots again after its end, so
    // that the slots of the next `mirrored` steps always lie side by side.
    struct Line
    {
        std::vector<float> samples;
        int length = 1, mirrored = 0;
        int index = 0;
        int unwritten = 0; // slots from index on not written since the last clear

        void setSize (int newLength, int newMirrored);
        void clear() noexcept { unwritten = length; }
        float* current() noexcept { return samples.data() + index; }
        int untilWrap() const noexcept { return length - index; }
        // Zeroes the slots of the next n steps that were not written since the clear.
        void zeroUnwritten (int n) noexcept;
        // Copies the slots of the next n steps, just written, to their mirror.
        void mirror (int n) noexcept;
        void advance (int n) noexcept
        {
            index += n;
            if (index >= length)
                index -= length;
        }
    };

    using Smoothed = juce::SmoothedValue<float>;

    void setSampleRate (double sampleRate);
    template <bool heard>
    void processStereo (const juce::dsp::ProcessContextReplacing<float>&) noexcept;
    template <bool heard>
    void processRun (float* left, float* right, int n) noexcept;
    template <bool steady>
    void runCombRecursions (int n) noexcept;
    void runAllPasses (Line* lines, float* signal, int n) noexcept;
    void mixOut (float* left, float* right, int n) noexcept;

    float gain = 0.0f;
    std::array<Line, numCombLines> combs;
    std::array<float, numCombLines> combLast {}; // each comb's damping low-pass state
    std::array<Line, numAllPassLines> allPasses;
    Smoothed damping, feedback, dryGain, wetGain1, wetGain2;
    int runLimit = 1; // the shortest line, at most longestRun

    // One run's working values: the combs' input, each channel's comb sum on its way through the
    // all-passes, and the combs' ramps while they move.
    alignas (16) std::array<float, longestRun> combInput {}, wetLeft {}, wetRight {}, dampings {}, feedbacks {};
};
