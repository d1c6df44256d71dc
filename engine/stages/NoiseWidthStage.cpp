/*
 * Width needs at least two channels, so a mono block gets crackle only; crackle always runs after
 * width.
 */
#include "engine/stages/NoiseWidthStage.h"
#include "engine/dsp/StereoWidth.h"

void NoiseWidthStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    if (buffer.getNumChannels() >= 2)
        processStereoWidth (buffer, width.ramp);
    crackle.process (buffer, v.noiseAmount, v.runningRate);
}
