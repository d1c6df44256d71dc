/*
 * BCAP's low-pass: the low-pass LFO's full swing, with the cut-off and resonance smoothers, sweeps
 * the low-pass filters across the block.
 */
#include "engine/processor/BCAP.h"
#include "engine/dsp/SweptFilter.h"

void BCAP::applyLowPass (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    PerSampleLfo swing { lfos[(size_t) LfoId::lpf], v.lpfLfoMode, buffer.getNumSamples(), v.runningRate, fullSwing };
    processSweptFilters (buffer, lpFilters, smoothers[smLpCut], smoothers[smLpRes], swing, v.lpfLfoMode, lowPassSweep, v.runningRate);
}
