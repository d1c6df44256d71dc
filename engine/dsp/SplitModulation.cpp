/*
 * Builds the split filter's per-sample cut-offs and resonances in stretches of 64. Each stretch
 * first steps the cut-off, resonance and depth smoothers. When the depth and mode call for it, it
 * then evaluates the LFO at each sample's phase, turns it into a signed swing scaled by depth and
 * applies that swing. Last, it limits every cut-off. The LFO's phase, offset, shape and rate are
 * read once, relaxed, from the shared state.
 */
#include "engine/dsp/SplitModulation.h"

#include "engine/dsp/CutoffLimit.h"
#include "engine/dsp/VectorMaths.h"
#include "engine/lfo/LfoWaveform.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float minDepth = 0.001f;
constexpr int modeCutoff = 0, modeResonance = 1, modeBoth = 2;
constexpr float octavesAtFullDepth = 2.0f;
} // namespace

void modulateSplit (juce::SmoothedValue<float>& cutoff, juce::SmoothedValue<float>& resonance, LfoState& lfo,
                    int lfoMode, FilterSweepRange range, double runningRate, float* cutoffs, float* resonances, int numSamples) noexcept
{
    const auto endPhase = lfo.phase.load (std::memory_order_relaxed);
    const auto offset = lfo.phaseOffset.load (std::memory_order_relaxed);
    const auto shape = lfo.shape.load (std::memory_order_relaxed);
    const auto rate = lfo.rate.load (std::memory_order_relaxed);
    const auto edge = lfoEdgeForRate (rate);
    const auto phasePerSample = static_cast<float> (rate / runningRate);
    const bool movesCutoff = lfoMode == modeCutoff || lfoMode == modeBoth;
    const bool movesResonance = lfoMode == modeResonance || lfoMode == modeBoth;

    // Each stretch takes its ramps and the LFO's waves first, then the cosines and the powers
    // of two four at a time, then the settings.
    constexpr int stretch = 64;
    float depths[stretch], waves[stretch], factors[stretch];
    for (int start = 0; start < numSamples; start += stretch)
    {
        const int m = std::min (stretch, numSamples - start);
        float* c = cutoffs + start;
        float* r = resonances + start;
        for (int i = 0; i < m; ++i)
        {
            c[i] = cutoff.getNextValue();
            r[i] = resonance.getNextValue();
            depths[i] = lfo.depth.getNextValue();
        }

        // A stretch whose depth rests at the negligible level moves nothing: its waves are not needed.
        const bool swings = std::any_of (depths, depths + m, [] (float d) { return ! (d <= minDepth); });
        if (swings && (movesCutoff || movesResonance))
        {
            for (int i = 0; i < m; ++i)
            {
                // The phase counts back from the loaded phase: sample j of the block lies
                // numSamples - j steps before it, so the block's last sample is one step behind
                // it.
                const auto phase = lfoWave::wrap (endPhase - static_cast<float> (numSamples - start - i) * phasePerSample + offset);
                // The raised cosine keeps the phase here, and its cosines are taken for the whole
                // stretch at once below.
                waves[i] = shape == lfoWave::raisedCosineShape ? phase : lfoWaveform (phase, shape, 0.0f, edge);
            }
            if (shape == lfoWave::raisedCosineShape)
            {
                VectorMaths::cosinesOfTurns (waves, waves, m);
                for (int i = 0; i < m; ++i)
                    waves[i] = lfoWave::raisedCosine (waves[i]);
            }
            // A wave of 0.5 gives no swing, 1 gives +depth and 0 gives -depth.
            for (int i = 0; i < m; ++i)
                waves[i] = (waves[i] - 0.5f) * 2.0f * depths[i];
            if (movesCutoff)
            {
                // The factor is 2 to the power 2·swing: a swing of 1 multiplies the cut-off by 4,
                // and -1 multiplies it by 0.25.
                for (int i = 0; i < m; ++i)
                    factors[i] = octavesAtFullDepth * waves[i];
                VectorMaths::powersOfTwo (factors, factors, m);
            }
            for (int i = 0; i < m; ++i)
            {
                // Samples at the negligible depth keep their ramp values, even inside a stretch
                // that swings.
                if (depths[i] <= minDepth)
                    continue;
                if (movesCutoff)
                    c[i] = std::clamp (c[i] * factors[i], range.minHz, range.maxHz);
                if (movesResonance)
                    r[i] = std::clamp (r[i] + waves[i], range.minResonance, range.maxResonance);
            }
        }

        // Every cut-off is limited, whether the LFO moved it or not.
        for (int i = 0; i < m; ++i)
            c[i] = limitCutoff (c[i], runningRate);
    }
}
