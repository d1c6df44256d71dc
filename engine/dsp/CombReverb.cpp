#include "engine/dsp/CombReverb.h"

#include <algorithm>

namespace
{
constexpr int tuningRate = 44100;
constexpr std::array<int, 8> combTunings { 1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617 };
constexpr std::array<int, 4> allPassTunings { 556, 441, 341, 225 };
constexpr int stereoSpread = 23; // the right channel's lines are this much longer
constexpr double smoothSeconds = 0.01;
constexpr float wetScale = 3.0f, dryScale = 2.0f, inputGain = 0.015f;
constexpr float roomScale = 0.28f, roomOffset = 0.7f, dampScale = 0.4f;
constexpr float allPassFeedback = 0.5f;
constexpr double defaultRate = 44100.0;

bool isFrozen (float freezeMode) noexcept { return freezeMode >= 0.5f; }

// Adding and taking away 0.1 flushes a value too small to matter to zero, as JUCE does in its
// reverb's recurrences; it is part of the arithmetic the output reproduces.
void undenormalise (float& x) noexcept
{
    x += 0.1f;
    x -= 0.1f;
}
} // namespace

void CombReverb::Line::setSize (int size)
{
    if (size != static_cast<int> (samples.size()))
    {
        index = 0;
        samples.assign (static_cast<size_t> (size), 0.0f);
    }
    clear();
}

float CombReverb::Comb::process (float input, float damp, float feedbackLevel) noexcept
{
    auto& slot = line.current();
    const float output = slot;
    last = (output * (1.0f - damp)) + (last * damp);
    undenormalise (last);
    float temp = input + (last * feedbackLevel);
    undenormalise (temp);
    slot = temp;
    line.advance();
    return output;
}

float CombReverb::AllPass::process (float input) noexcept
{
    auto& slot = line.current();
    const float buffered = slot;
    float temp = input + (buffered * allPassFeedback);
    undenormalise (temp);
    slot = temp;
    line.advance();
    return buffered - input;
}

CombReverb::CombReverb()
{
    setParameters (Parameters());
    setSampleRate (defaultRate);
}

void CombReverb::setParameters (const Parameters& p) noexcept
{
    const float wet = p.wetLevel * wetScale;
    dryGain.setTargetValue (p.dryLevel * dryScale);
    wetGain1.setTargetValue (0.5f * wet * (1.0f + p.width));
    wetGain2.setTargetValue (0.5f * wet * (1.0f - p.width));
    gain = isFrozen (p.freezeMode) ? 0.0f : inputGain;
    if (isFrozen (p.freezeMode))
    {
        damping.setTargetValue (0.0f);
        feedback.setTargetValue (1.0f);
    }
    else
    {
        damping.setTargetValue (p.damping * dampScale);
        feedback.setTargetValue (p.roomSize * roomScale + roomOffset);
    }
}

void CombReverb::prepare (const juce::dsp::ProcessSpec& spec)
{
    setSampleRate (spec.sampleRate);
}

void CombReverb::setSampleRate (double sampleRate)
{
    const int rate = static_cast<int> (sampleRate);
    for (size_t i = 0; i < numCombs; ++i)
    {
        combs[0][i].line.setSize ((rate * combTunings[i]) / tuningRate);
        combs[1][i].line.setSize ((rate * (combTunings[i] + stereoSpread)) / tuningRate);
    }
    for (size_t i = 0; i < numAllPasses; ++i)
    {
        allPasses[0][i].line.setSize ((rate * allPassTunings[i]) / tuningRate);
        allPasses[1][i].line.setSize ((rate * (allPassTunings[i] + stereoSpread)) / tuningRate);
    }
    for (auto& c : combs)
        for (auto& comb : c)
            comb.last = 0.0f;
    for (auto* s : { &damping, &feedback, &dryGain, &wetGain1, &wetGain2 })
        s->reset (sampleRate, smoothSeconds);
}

void CombReverb::reset() noexcept
{
    for (auto& channel : combs)
        for (auto& comb : channel)
        {
            comb.line.clear();
            comb.last = 0.0f;
        }
    for (auto& channel : allPasses)
        for (auto& allPass : channel)
            allPass.line.clear();
}

void CombReverb::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    if (block.getNumChannels() == numChannels)
        processStereo (block.getChannelPointer (0), block.getChannelPointer (1), static_cast<int> (block.getNumSamples()));
}

void CombReverb::processStereo (float* left, float* right, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const float input = (left[i] + right[i]) * gain;
        float outL = 0, outR = 0;
        const float damp = damping.getNextValue();
        const float fb = feedback.getNextValue();
        for (size_t j = 0; j < numCombs; ++j)
        {
            outL += combs[0][j].process (input, damp, fb);
            outR += combs[1][j].process (input, damp, fb);
        }
        for (size_t j = 0; j < numAllPasses; ++j)
        {
            outL = allPasses[0][j].process (outL);
            outR = allPasses[1][j].process (outR);
        }
        const float dry = dryGain.getNextValue();
        const float wet1 = wetGain1.getNextValue();
        const float wet2 = wetGain2.getNextValue();
        left[i] = outL * wet1 + outR * wet2 + left[i] * dry;
        right[i] = outR * wet1 + outL * wet2 + right[i] * dry;
    }
}
