#include "engine/processor/BCAP.h"
#include "engine/dsp/Saturation.h"

void BCAP::applySaturationDrive (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    // The tone that follows takes the same LFO values: it replays the depth ramp from here.
    auto& lfo = lfos[(size_t) LfoId::sat];
    satLfoDepthAtDrive = lfo.depth;
    PerSampleLfo swing { lfo, v.satLfoMode, buffer.getNumSamples(), v.runningRate, halfSwing };
    processSaturationDrive (buffer, smoothers[smSatDrive], swing, v.satLfoMode);
}

void BCAP::applySaturationTone (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    auto replayedDepth = satLfoDepthAtDrive;
    PerSampleLfo swing { lfos[(size_t) LfoId::sat], replayedDepth, v.satLfoMode, buffer.getNumSamples(),
                         v.runningRate, halfSwing };
    processSaturationTone (buffer, satToneState, smoothers[smSatTone], swing, v.satLfoMode, v.runningRate);
}
