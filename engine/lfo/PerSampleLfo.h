#pragma once

#include <algorithm>

#include "engine/lfo/LfoState.h"
#include "engine/lfo/LfoWaveform.h"

// Mode values of an "_lfo_mode" parameter for a stage LFO with two targets.
inline bool lfoModulatesFirst (int mode) noexcept { return mode == 0 || mode == 2; }
inline bool lfoModulatesSecond (int mode) noexcept { return mode == 1 || mode == 2; }

// Moves a pair of 0..1 settings by the swing s, the first in modes 0 and 2, the second in
// modes 1 and 2, keeping each within 0..1.
inline void applyUnitSwing (float s, int mode, float& first, float& second) noexcept
{
    if (lfoModulatesFirst (mode))
        first = std::clamp (first + s, 0.0f, 1.0f);
    if (lfoModulatesSecond (mode))
        second = std::clamp (second + s, 0.0f, 1.0f);
}

// Swing at full depth: the filters move by up to +-d, the saturation and the folder by +-d/2.
inline constexpr float fullSwing = 1.0f;
inline constexpr float halfSwing = 0.5f;

// Evaluates an LFO record once per sample of a running block. The record's phase is the phase at
// the end of the block, so sample i of n sits (n - i) steps of rate / runningRate before it.
// The depth ramp advances exactly one step per call, whatever the mode.
class PerSampleLfo
{
public:
    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    // depthRamp is the record's depth ramp, or a copy of it to replay the same values.
    // swingScale is fullSwing or halfSwing.
    PerSampleLfo (const LfoState& lfo, Smoother& depthRamp, int mode, int numSamples,
                  double runningRate, float swingScale) noexcept
        : depth (depthRamp),
          endPhase (lfo.phase.load (std::memory_order_relaxed)),
          offset (lfo.phaseOffset.load (std::memory_order_relaxed)),
          shape (lfo.shape.load (std::memory_order_relaxed)),
          step (static_cast<float> (lfo.rate.load (std::memory_order_relaxed) / runningRate)),
          edge (lfoEdgeForRate (lfo.rate.load (std::memory_order_relaxed))),
          scale (2.0f * swingScale),
          remaining (numSamples),
          active (mode != 3)
    {
    }

    // Evaluates the record with its own depth ramp.
    PerSampleLfo (LfoState& lfo, int mode, int numSamples, double runningRate, float swingScale) noexcept
        : PerSampleLfo (lfo, lfo.depth, mode, numSamples, runningRate, swingScale)
    {
    }

    // The swing of the next sample: (w - 0.5) x 2 x swingScale x d, or 0 while the LFO is off.
    float next() noexcept
    {
        const float d = depth.getNextValue();
        const float phase = endPhase - static_cast<float> (remaining--) * step;
        if (! active || d <= minDepth)
            return 0.0f;
        return (lfoWaveform (phase, shape, offset, edge) - 0.5f) * scale * d;
    }

    // The swings of the next n samples, as n calls of next() give them within the cosine
    // kernel's bound (VectorMaths::cosinesOfTurns); the raised cosine's cosines are worked out four at
    // a time.
    void fill (float* swings, int n) noexcept;

    // Calls f (i, swing) for each of the next n samples in turn, the swings taken by fill a
    // stretch at a time, so that their cosines are worked out together.
    template <typename PerSample>
    void forEachSwing (int n, PerSample&& f) noexcept
    {
        constexpr int stretch = 64;
        float swings[stretch];
        for (int start = 0; start < n; start += stretch)
        {
            const int length = std::min (stretch, n - start);
            fill (swings, length);
            for (int i = 0; i < length; ++i)
                f (start + i, swings[i]);
        }
    }

    // True when the depth ramp stands still and every swing of the block is 0, so that a
    // stage may take its settings once for the block.
    bool isInert() const noexcept
    {
        return ! depth.isSmoothing() && (! active || depth.getCurrentValue() <= minDepth);
    }

private:
    static constexpr float minDepth = 0.001f;

    // The raised cosine's phases plus offset of the next n samples, in turns and not wrapped:
    // the cosine takes off the whole turns exactly, as the wrap does.
    void cosineTurns (float* turns, int n) noexcept;

    // The swings (raisedCosine (c) - 0.5) x scale x d, or 0 at a negligible depth d.
    void scaleSwings (const float* cosines, const float* depths, float* swings, int n) const noexcept;

    Smoother& depth;
    const float endPhase, offset;
    const int shape;
    const float step, edge, scale;
    int remaining;
    const bool active;
};
