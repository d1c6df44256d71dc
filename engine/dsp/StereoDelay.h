#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <vector>

// The tempo delay: one circular line per side, read with linear interpolation, echoes through a
// 3 kHz one-pole low-pass, fed back into the line and spread across the sides by the width.
// It works on memory its owner keeps, so the owner decides sizes and when to clear it.
class StereoDelay
{
public:
    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    struct Side
    {
        std::vector<float>& line;
        int& writePos;
        float& damping;               // the low-pass state: the previous echo
        Smoother& time;               // the delay time value, advanced one step per sample
        std::vector<float>& scratch;  // loop mode: the stage's input, kept for the write-back
    };

    struct Settings
    {
        double runningRate = 44100.0;
        float bpm = 120.0f;
        bool freeMode = false, slowMode = false;
        // Loop mode feeds the repeats back from the end of the chain (writeBack) instead of from
        // the stage's own output.
        bool loopMode = false;
        float width = 0.5f;
        float mixLeft = 0.0f, mixRight = 0.0f;
        float feedbackLeft = 0.0f, feedbackRight = 0.0f;
    };

    // The largest value the loop feeds back, so that a chain with gain cannot run away.
    static constexpr float loopClamp = 2.0f;

    StereoDelay (Side leftSide, Side rightSide) noexcept : left (leftSide), right (rightSide) {}

    // Processes the first two channels in place. Returns true when loop mode ran, so that the
    // chain's output must be handed to writeBack.
    bool process (juce::AudioBuffer<float>& buffer, const Settings& settings) noexcept;

    // Loop mode, after the chain: feeds the chain's output of the block process just ran on back
    // into the lines, over the values process wrote in its place.
    void writeBack (const juce::AudioBuffer<float>& chainOutput, const Settings& settings) noexcept;

private:
    Side left, right;
};
