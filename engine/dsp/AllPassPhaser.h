#pragma once

#include <juce_dsp/juce_dsp.h>

#include "engine/dsp/FilterLimits.h"

#include <array>
#include <vector>

// The chain's phaser: six first-order all-pass stages in series, their one cut-off swept by a
// sine LFO around a centre frequency, fully wet, with feedback from the output. It computes
// what juce::dsp::Phaser computes at mix 1, sample for sample, but derives the stages' shared
// coefficient once per cut-off (JUCE takes a tangent for every stage of every channel at each
// update) and not at all while the cut-off stands still, and runs both channels in one pass.
class AllPassPhaser
{
public:
    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept;

    void setRate (float hz) noexcept;
    void setDepth (float depth) noexcept;
    void setCentreFrequency (float hz) noexcept;
    void setFeedback (float feedback) noexcept;

    // Works on the first two channels of the context's block.
    void process (const juce::dsp::ProcessContextReplacing<float>&) noexcept;

private:
    static constexpr int numStages = 6;
    static constexpr int updateInterval = 4; // samples between two cut-off updates
    static constexpr int maxChannels = 2;
    static constexpr float lowestHz = lowestCutoffHz, highestHz = highestCutoffHz;
    static constexpr double highestFractionOfRate = 0.49;
    static constexpr double rampSeconds = 0.05;

    using Smoothed = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    void update() noexcept;
    float topHz() const noexcept;
    float lfoRate() const noexcept;
    float coefficientFor (float hz) const noexcept;
    // The cut-offs of the next `updates` update points, from the LFO.
    void sweep (int updates) noexcept;
    // The cut-off at a swing (the LFO's sine times its volume), mapped once per new position.
    float sweptHz (float swing) noexcept;
    void setCutoff (float hz) noexcept;
    bool runsWithoutFeedback (float* const* data, int channels, int n) const noexcept;
    void processWithoutFeedback (float* const* data, int channels, int n, int updates) noexcept;

    double sampleRate = 44100.0;
    float rate = 1.0f, depth = 0.5f, feedback = 0.0f;
    float normCentre = 0.5f;

    // The LFO, at a quarter of the rate.
    juce::dsp::Phase<float> phase;
    Smoothed lfoFrequency { 440.0f }, lfoVolume;
    std::array<Smoothed, maxChannels> feedbackVolume;
    std::vector<float> cutoffs;
    std::vector<float> coefficients; // each sample's, for a block run stage by stage

    // The stages: one coefficient for all, a state per stage and channel.
    float cutoffHz = 1000.0f, coefficient = 0.0f;
    float lastSwingPosition = -1.0f, lastSweptHz = 0.0f;
    std::array<std::array<float, numStages>, maxChannels> states {};
    std::array<float, maxChannels> lastOutput {};
    int updateCounter = 0;
};
