/*
 * BCAP's high-pass: the high-pass LFO's full swing, with the cut-off and resonance smoothers,
 * sweeps the high-pass filters across the block.
 */
#include "engine/processor/BCAP.h"
#include "engine/dsp/SweptFilter.h"

void BCAP::applyHighPass (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    PerSampleLfo swing { lfos[(size_t) LfoId::hpf], v.hpfLfoMode, buffer.getNumSamples(), v.runningRate, fullSwing };
    processSweptFilters (buffer, hpFilters, smoothers[smHpCut], smoothers[smHpRes], swing, v.hpfLfoMode, highPassSweep, v.runningRate);
}
