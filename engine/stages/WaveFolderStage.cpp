/*
 * Each block builds a per-sample swing from the wf LFO with halfSwing and folds the buffer with
 * both ramps.
 */
#include "engine/stages/WaveFolderStage.h"
#include "engine/dsp/WaveFolder.h"

void WaveFolderStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    PerSampleLfo swing { lfo, v.wfLfoMode, buffer.getNumSamples(), v.runningRate, halfSwing };
    processWaveFolder (buffer, fold.ramp, symmetry.ramp, swing, v.wfLfoMode);
}
