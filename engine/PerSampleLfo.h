#pragma once

#include "engine/LfoState.h"
#include "engine/LfoWaveform.h"

// An LFO record evaluated sample by sample across a running block. After the block-level
// update the record's phase is the phase at the block's end, so sample i of n sits
// (n - i) steps of rate / runningRate before it.
class PerSampleLfo
{
public:
    static constexpr float minDepth = 0.001f;

    // enabled is false for the mode that modulates nothing; the depth ramp still advances.
    PerSampleLfo (LfoState& record, bool enabled, int numSamples, double runningRate) noexcept
        : lfo (record),
          endPhase (record.phase.load (std::memory_order_relaxed)),
          offset (record.phaseOffset.load (std::memory_order_relaxed)),
          step (static_cast<float> (record.rate.load (std::memory_order_relaxed) / runningRate)),
          edge (lfoEdgeForRate (record.rate.load (std::memory_order_relaxed))),
          shape (record.shape.load (std::memory_order_relaxed)),
          n (numSamples),
          active (enabled)
    {
    }

    // Advances the record's depth ramp by one step and returns the half swing (w - 0.5) x depth
    // of sample i, or 0 while the LFO is off or its depth is negligible. Call once per sample.
    float nextHalfSwing (int i) noexcept
    {
        const float depth = lfo.depth.getNextValue();
        if (! active || depth <= minDepth)
            return 0.0f;

        const float phase = endPhase - static_cast<float> (n - i) * step;
        return (lfoWaveform (phase, shape, offset, edge) - 0.5f) * depth;
    }

private:
    LfoState& lfo;
    float endPhase, offset, step, edge;
    int shape, n;
    bool active;
};
