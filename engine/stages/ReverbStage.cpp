#include "engine/stages/ReverbStage.h"

namespace
{
constexpr float dampingPerSize = 0.45f;
constexpr float dampingAtSizeZero = 0.3f;
} // namespace

ReverbStage::ReverbStage (RestingWork& restingWork) : resting (restingWork)
{
    lastReverbSettings.fill (-1.0f);
    reverbParameters.roomSize = 0.5f;
    reverbParameters.damping = 0.5f;
    reverbParameters.wetLevel = 0.33f;
    reverbParameters.dryLevel = 0.4f;
    reverbParameters.width = 1.0f;
    reverbParameters.freezeMode = 0.0f;
}

void ReverbStage::prepare (const StageSpec& spec)
{
    reverbBuffer.setSize (2, 2 * spec.maxHostBlock);
    reverbs.prepare (deviceSpecOf (spec), [] (CombReverb& r, const juce::dsp::ProcessSpec& s) { r.prepare (s); });
    reverbWet.forget();
    lastReverbSettings.fill (-1.0f);
}

void ReverbStage::setRunningRate (const RunningRate& r) noexcept
{
    reverbs.use (r.doubled);
    lastReverbSettings.fill (-1.0f);
    // Reserved for the largest block in prepare, so this does not allocate.
    reverbBuffer.setSize (2, 2 * r.hostSamples, false, false, true);
}

void ReverbStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    auto& reverb = *reverbs;
    if (v.reverbSize != lastReverbSettings[0])
    {
        reverbParameters.roomSize = v.reverbSize;
        reverbParameters.damping = dampingPerSize * v.reverbSize + dampingAtSizeZero;
        reverbParameters.wetLevel = 1.0f;
        reverbParameters.dryLevel = 0.0f;
        reverbParameters.width = 1.0f;
        reverbParameters.freezeMode = 0.0f;
        reverb.setParameters (reverbParameters);
        lastReverbSettings[0] = v.reverbSize;
    }

    const int total = buffer.getNumSamples();
    const auto wet = reverbWet.take (v.reverbMix * v.reverbMix);
    const auto numChannels = static_cast<size_t> (juce::jmin (2, buffer.getNumChannels()));
    juce::dsp::AudioBlock<float> whole (buffer.getArrayOfWritePointers(), numChannels,
                                        static_cast<size_t> (buffer.getNumSamples()));

    // At mix 0, once the wet proportion has ramped down, the output is the dry input alone; the
    // reverb still takes that input in, so that a rise from 0 sounds as if it had never rested.
    if (resting.skip && wet.from <= 0.0f && wet.to <= 0.0f)
    {
        ++resting.reverbBlocks;
        reverb.keepWarm (juce::dsp::ProcessContextReplacing<float> (whole));
        return;
    }

    const int chunkLength = reverbBuffer.getNumSamples();

    // The dry copy holds a prepared block; a longer block goes through in pieces of that size.
    for (int start = 0; start < buffer.getNumSamples() && chunkLength > 0; start += chunkLength)
    {
        const int n = juce::jmin (chunkLength, buffer.getNumSamples() - start);
        auto block = whole.getSubBlock (static_cast<size_t> (start), static_cast<size_t> (n));
        for (size_t c = 0; c < numChannels; ++c)
            reverbBuffer.copyFrom (static_cast<int> (c), 0, block.getChannelPointer (c), n);
        reverb.process (juce::dsp::ProcessContextReplacing<float> (block));

        for (size_t c = 0; c < numChannels; ++c)
        {
            auto* out = block.getChannelPointer (c);
            const auto* dry = reverbBuffer.getReadPointer (static_cast<int> (c));
            if (wet.isSteady())
            {
                juce::FloatVectorOperations::multiply (out, wet.to, n);
                juce::FloatVectorOperations::addWithMultiply (out, dry, 1.0f - wet.to, n);
                continue;
            }
            for (int i = 0; i < n; ++i)
            {
                const float w = wet.at (start + i, total);
                out[i] = out[i] * w + dry[i] * (1.0f - w);
            }
        }
    }
}
