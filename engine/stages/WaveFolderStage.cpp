#include "engine/processor/BCAP.h"
#include "engine/dsp/WaveFolder.h"

void BCAP::applyWaveFolder (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    PerSampleLfo swing { lfos[(size_t) LfoId::wf], v.wfLfoMode, buffer.getNumSamples(), v.runningRate, halfSwing };
    processWaveFolder (buffer, smoothers[smWfFold], smoothers[smWfSymmetry], swing, v.wfLfoMode);
}
