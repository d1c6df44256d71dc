#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <array>
#include <vector>

#include "engine/dsp/GainRamp.h"
#include "engine/dsp/RecordedLine.h"

// The tempo delay: one circular line per side, read with linear interpolation, echoes through a
// 3 kHz one-pole low-pass, fed back into the line and spread across the sides by the width.
class StereoDelay
{
public:
    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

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
    // The time value both sides start from after preparation, and how long a new value glides.
    static constexpr float initialTime = 4.0f;
    static constexpr float timeRampSeconds = 0.05f;
    // A new read distance is reached by crossfading the echo from the old tap to the new one over
    // this time instead of moving the tap.
    static constexpr double tapCrossfadeSeconds = 0.005;

    // Lines of lineLength samples, room for running blocks of up to maxRunningBlock samples, and
    // time ramps counted at deviceRate.
    void prepare (int lineLength, int maxRunningBlock, double deviceRate);

    // Empties both lines and the low-pass states; the time values glide on.
    void reset() noexcept;

    // New time values for both sides, reached over the time ramp.
    void setTimeTargets (float left, float right) noexcept;
    // Places both sides at a time value at once.
    void setTimes (float left, float right) noexcept;
    float currentTime (size_t side) const noexcept { return sides[side].time.getCurrentValue(); }

    // Whether process has work on the first numChannels channels: a side runs while its mix, or
    // the mix its last block ended on, is above 0.
    bool runs (const Settings& settings, int numChannels) const noexcept;

    // Processes the first two channels in place; the mixes and feedbacks move sample by sample
    // from the last block's values to the settings'. Returns true when loop mode ran, so that
    // the chain's output must be handed to writeBack.
    bool process (juce::AudioBuffer<float>& buffer, const Settings& settings) noexcept;

    // Loop mode, after the chain: feeds the chain's output of the block process just ran on back
    // into the lines, over the values process wrote in its place.
    void writeBack (const juce::AudioBuffer<float>& chainOutput) noexcept;

    // The shortest distance in samples at which a running side may read while its time value
    // glides from where it stands to the given targets (0 when no side runs): a stretch of that
    // many samples reads only samples written before it.
    double shortestDistance (const Settings& settings, int numChannels, float targetLeft, float targetRight) const noexcept;

    const RecordedLine& line (size_t side) const noexcept { return sides[side].line; }

private:
    struct Side
    {
        RecordedLine line;
        float damping = 0.0f;       // the low-pass state: the previous echo
        Smoother time;              // the delay time value, advanced one step per sample
        double distance = 0.0;      // the distance read at, 0 before the first block
        double fadingFrom = 0.0;    // the distance a crossfade leaves
        int fadeRemaining = 0;      // samples the crossfade still runs
        std::vector<float> scratch; // loop mode: the stage's input, kept for the write-back
        BlockRampedValue mix, feedback;
        BlockRamp mixRamp, feedbackRamp; // this block's, which the write-back follows too
    };

    static bool sideRuns (const Side& side, float mix, bool channelExists) noexcept;

    std::array<Side, 2> sides;
};
