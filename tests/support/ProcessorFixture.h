#pragma once

#include <gtest/gtest.h>

#include "engine/processor/BCAP.h"
#include "support/ScenarioPatches.h"
#include "support/Signals.h"

// A processor prepared for stereo blocks, driven the way a host drives it.
struct ProcessorFixture
{
    static constexpr double rate = 48000.0;

    explicit ProcessorFixture (int maxBlock = 512, double deviceRate = rate)
        : maxBlockSize (maxBlock), sampleRate (deviceRate)
    {
        processor.setPlayConfigDetails (2, 2, deviceRate, maxBlock);
    }

    void prepare() { processor.prepareToPlay (sampleRate, maxBlockSize); }

    // Sets a parameter by the value the processor reads (its plain value).
    void set (const juce::String& id, float plainValue)
    {
        auto* param = processor.apvts.getParameter (id);
        ASSERT_NE (param, nullptr) << id;
        param->setValueNotifyingHost (param->convertTo0to1 (plainValue));
    }

    void apply (const PatchValues& patch)
    {
        for (const auto& [id, value] : patch)
            set (id, value);
    }

    // Every stage bypassed and nothing around the chain that changes the level.
    void bypassEverything() { apply (everythingBypassedPatch()); }

    // Processes the signal in blocks of the given size and returns the output.
    juce::AudioBuffer<float> process (const juce::AudioBuffer<float>& input, int blockSize)
    {
        juce::AudioBuffer<float> output (input);
        juce::MidiBuffer midi;
        for (int start = 0; start < input.getNumSamples(); start += blockSize)
        {
            const int n = juce::jmin (blockSize, input.getNumSamples() - start);
            juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start, n);
            processor.processBlock (block, midi);
        }
        return output;
    }

    BCAP processor;
    int maxBlockSize;
    double sampleRate;
};

// A play head that reports a fixed tempo and transport state.
struct FixedPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setIsPlaying (playing);
        return info;
    }

    double bpm = 120.0;
    bool playing = false;
};
