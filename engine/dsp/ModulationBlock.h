#pragma once

#include "engine/dsp/IdleCountdown.h"
#include "engine/dsp/ModulationSettings.h"

#include <juce_dsp/juce_dsp.h>

#include <algorithm>

// Runs a JUCE effect in place over the first two channels of a running block.
template <typename Effect>
void processFirstTwoChannels (Effect& effect, juce::AudioBuffer<float>& buffer) noexcept
{
    juce::dsp::AudioBlock<float> block (buffer);
    auto stereo = block.getSubsetChannelBlock (0, std::min<size_t> (2, block.getNumChannels()));
    effect.process (juce::dsp::ProcessContextReplacing<float> (stereo));
}

// Whether choruses whose wet proportion is the amount run this block: once that has been 0
// long enough for their mix ramps to settle they pass the signal unchanged and are skipped.
// Resuming, they start empty (their lines date from before they went idle) and ramp in from 0.
inline bool chorusesRun (IdleCountdown& idle, float amount, double runningRate, int blockSamples,
                         std::initializer_list<juce::dsp::Chorus<float>*> choruses) noexcept
{
    const auto step = idle.next (amount <= 0.0f, chorusMixRampSamples (runningRate), blockSamples);
    if (step == IdleCountdown::Step::resume)
        for (auto* c : choruses)
            c->reset();
    return step != IdleCountdown::Step::skip;
}
