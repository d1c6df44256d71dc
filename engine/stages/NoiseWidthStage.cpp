#include "engine/processor/BCAP.h"
#include "engine/dsp/StereoWidth.h"

void BCAP::applyStereoWidth (juce::AudioBuffer<float>& buffer, const BlockValues&)
{
    processStereoWidth (buffer, smoothers[smWidth]);
}

void BCAP::applyNoise (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    crackle.process (buffer, v.noiseAmount, v.runningRate);
}
