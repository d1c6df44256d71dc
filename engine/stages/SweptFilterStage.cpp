/*
 * Each block builds a per-sample swing from the stage's LFO and hands it, with both ramps, to the
 * shared swept filter routine.
 */
#include "engine/stages/SweptFilterStage.h"
#include "engine/dsp/SweptFilter.h"

SweptFilterStage::SweptFilterStage (juce::AudioProcessorValueTreeState& tree, const Parameters& ids, LfoState& stageLfo)
    : cutoff (tree, ids.cutoff), resonance (tree, ids.resonance), sweep (sweepRangeOf (cutoff, resonance)), type (ids.type),
      lfoMode (ids.lfoMode), lfo (stageLfo)
{
}

void SweptFilterStage::setRate (double rate) noexcept
{
    // Because the filters and both ramps are set for the same rate, a rate change restarts the
    // ramps at the parameters' current values.
    filters.prepare (rate, type);
    cutoff.prime (rate);
    resonance.prime (rate);
}

void SweptFilterStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    // The member pointer picks this stage's own LFO mode out of the block values.
    const int mode = v.*lfoMode;
    PerSampleLfo swing { lfo, mode, buffer.getNumSamples(), v.runningRate, fullSwing };
    processSweptFilters (buffer, filters, cutoff.ramp, resonance.ramp, swing, mode, sweep, v.runningRate);
}
