#include "engine/stages/SaturationStage.h"
#include "engine/dsp/Saturation.h"

void SaturationStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    // The tone that follows takes the same LFO values: it replays the depth ramp from here.
    lfoDepthAtDrive = lfo.depth;
    PerSampleLfo driveSwing { lfo, v.satLfoMode, buffer.getNumSamples(), v.runningRate, halfSwing };
    processSaturationDrive (buffer, drive.ramp, driveSwing, v.satLfoMode);

    auto replayedDepth = lfoDepthAtDrive;
    PerSampleLfo toneSwing { lfo, replayedDepth, v.satLfoMode, buffer.getNumSamples(), v.runningRate, halfSwing };
    processSaturationTone (buffer, toneState, tone.ramp, toneSwing, v.satLfoMode, v.runningRate);
}
