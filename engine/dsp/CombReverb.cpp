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
constexpr float undenormaliseOffset = 0.1f;
void undenormalise (float& x) noexcept
{
    x += undenormaliseOffset;
    x -= undenormaliseOffset;
}

// Reads the slot, writes the input and its feedback into it, and returns the all-pass output.
float allPass (float& slot, float input) noexcept
{
    const float buffered = slot;
    float temp = input + (buffered * allPassFeedback);
    undenormalise (temp);
    slot = temp;
    return buffered - input;
}
} // namespace

void CombReverb::Line::setSize (int size)
{
    // A line of no samples would leave no room to step through.
    size = std::max (1, size);
    if (size != static_cast<int> (samples.size()))
    {
        index = 0;
        samples.assign (static_cast<size_t> (size), 0.0f);
    }
    clear();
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
        combs[i].setSize ((rate * combTunings[i]) / tuningRate);
        combs[numCombs + i].setSize ((rate * (combTunings[i] + stereoSpread)) / tuningRate);
    }
    for (size_t i = 0; i < numAllPasses; ++i)
    {
        allPasses[i].setSize ((rate * allPassTunings[i]) / tuningRate);
        allPasses[numAllPasses + i].setSize ((rate * (allPassTunings[i] + stereoSpread)) / tuningRate);
    }
    combLast.fill (0.0f);
    for (auto* s : { &damping, &feedback, &dryGain, &wetGain1, &wetGain2 })
        s->reset (sampleRate, smoothSeconds);
}

void CombReverb::reset() noexcept
{
    for (auto& line : combs)
        line.clear();
    for (auto& line : allPasses)
        line.clear();
    combLast.fill (0.0f);
}

void CombReverb::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    if (block.getNumChannels() == numChannels)
        processStereo (block.getChannelPointer (0), block.getChannelPointer (1), static_cast<int> (block.getNumSamples()));
}

void CombReverb::processStereo (float* left, float* right, int numSamples) noexcept
{
    for (int start = 0; start < numSamples;)
    {
        int n = numSamples - start;
        for (const auto& line : combs)
            n = std::min (n, line.untilWrap());
        for (const auto& line : allPasses)
            n = std::min (n, line.untilWrap());
        const auto zeroUnwritten = [n] (auto& lines)
        {
            for (auto& line : lines)
                if (line.unwritten > 0)
                    line.zeroUnwritten (n);
        };
        zeroUnwritten (combs);
        zeroUnwritten (allPasses);
        processStretch (left + start, right + start, n);
        for (auto& line : combs)
            line.advance (n);
        for (auto& line : allPasses)
            line.advance (n);
        start += n;
    }
}

void CombReverb::processStretch (float* left, float* right, int numSamples) noexcept
{
    float* combAt[numCombLines];
    float* allPassAt[numAllPassLines];
    for (size_t c = 0; c < numCombLines; ++c)
        combAt[c] = combs[c].current();
    for (size_t a = 0; a < numAllPassLines; ++a)
        allPassAt[a] = allPasses[a].current();
    // The combs' low-pass states stay in registers through the stretch.
    using Lanes = juce::dsp::SIMDRegister<float>;
    constexpr int lanes = static_cast<int> (Lanes::SIMDNumElements), groups = numCombLines / lanes;
    static_assert (numCombLines % lanes == 0);
    Lanes last[groups];
    for (int g = 0; g < groups; ++g)
        last[g] = Lanes::fromRawArray (combLast.data() + g * lanes);
    const auto tenth = Lanes::expand (undenormaliseOffset);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto input = Lanes::expand ((left[i] + right[i]) * gain);
        const float damp = damping.getNextValue();
        const auto keep = Lanes::expand (1.0f - damp), damped = Lanes::expand (damp);
        const auto fb = Lanes::expand (feedback.getNextValue());

        alignas (Lanes::SIMDRegisterSize) float out[numCombLines];
        alignas (Lanes::SIMDRegisterSize) float written[numCombLines];
        for (int c = 0; c < numCombLines; ++c)
            out[c] = combAt[c][i];
        // Each comb's recurrence with its undenormalising, lane by lane.
        for (int g = 0; g < groups; ++g)
        {
            auto l = (Lanes::fromRawArray (out + g * lanes) * keep) + (last[g] * damped);
            l = (l + tenth) - tenth;
            last[g] = l;
            auto w = input + (l * fb);
            w = (w + tenth) - tenth;
            w.copyToRawArray (written + g * lanes);
        }
        for (int c = 0; c < numCombLines; ++c)
            combAt[c][i] = written[c];

        float outL = 0, outR = 0;
        for (int j = 0; j < numCombs; ++j)
        {
            outL += out[j];
            outR += out[numCombs + j];
        }
        for (int j = 0; j < numAllPasses; ++j)
        {
            outL = allPass (allPassAt[j][i], outL);
            outR = allPass (allPassAt[numAllPasses + j][i], outR);
        }

        const float dry = dryGain.getNextValue();
        const float wet1 = wetGain1.getNextValue();
        const float wet2 = wetGain2.getNextValue();
        left[i] = outL * wet1 + outR * wet2 + left[i] * dry;
        right[i] = outR * wet1 + outL * wet2 + right[i] * dry;
    }
    for (int g = 0; g < groups; ++g)
        last[g].copyToRawArray (combLast.data() + g * lanes);
}
