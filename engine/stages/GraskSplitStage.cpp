/*
 * Crushes and slews either the whole block or, with the split switched in, only the band below a
 * swept cut-off, with the upper band added back afterwards. prepare sizes the per-sample cut-off
 * and resonance arrays and both scratch buffers for twice the largest host block, and
 * setRunningRate resizes them within that reservation. When the switch's fade has settled, process
 * runs one path directly. While the fade is moving, it runs the split on a copy and the plain
 * crusher on the block itself, then crossfades the two.
 */
#include "engine/stages/GraskSplitStage.h"

#include "engine/dsp/SlewLimiter.h"
#include "engine/dsp/SplitModulation.h"
#include "engine/dsp/grask/GraskCrusher.h"
#include "engine/processor/ParameterIds.h"
#include "engine/stages/ScratchCopy.h"

#include <algorithm>

namespace
{
constexpr int maxChannels = 2;
} // namespace

GraskSplitStage::GraskSplitStage (juce::AudioProcessorValueTreeState& tree, LfoState& splitLfo)
    : cutoff (tree, ParameterIds::splitCut), resonance (tree, ParameterIds::splitRes),
      sweep (sweepRangeOf (cutoff, resonance)), lfo (splitLfo)
{
}

void GraskSplitStage::resize (int samples, bool preparing)
{
    // Only prepare allocates; new space is filled with zeros.
    if (preparing)
    {
        cutoffs.resize ((size_t) samples, 0.0f);
        resonances.resize ((size_t) samples, 0.0f);
        lowBand.setSize (2, samples);
        splitFadeBuffer.setSize (2, samples);
        return;
    }
    // Reserved for the largest block in prepare, so none of these allocates.
    cutoffs.resize ((size_t) samples);
    resonances.resize ((size_t) samples);
    lowBand.setSize (2, samples, false, false, true);
    splitFadeBuffer.setSize (2, samples, false, false, true);
}

void GraskSplitStage::prepare (const StageSpec& spec)
{
    const int twoN = 2 * spec.maxHostBlock;
    lowPasses.prepare (spec.deviceRate, twoN);
    resize (twoN, true);
    splitFade.forget();
    quantiser.reset();
    rateReducer.reset();
    slewState = {};
    cutoff.prime (spec.deviceRate);
    resonance.prime (spec.deviceRate);
}

void GraskSplitStage::setRunningRate (const RunningRate& r) noexcept
{
    lowPasses.setRate (r.rate);
    cutoff.prime (r.rate);
    resonance.prime (r.rate);
    resize (2 * r.hostSamples, false);
}

void GraskSplitStage::reset() noexcept
{
    lowPasses.reset();
    quantiser.reset();
    rateReducer.reset();
    slewState = {};
}

// Unlike reset, this leaves the slew's state as it was.
void GraskSplitStage::transportStopped() noexcept
{
    rateReducer.reset();
    quantiser.reset();
    lowPasses.reset();
}

StageWork GraskSplitStage::workFor (const BlockValues& v, bool) const noexcept
{
    // Any one condition is enough: a switched-in split, a fade not yet at 0, a crush amount or a
    // slew amount. The bypass flag plays no part.
    const bool works = ! v.splitBypassed || ! splitFade.isAt (0.0f) || v.graskAmount > 0.0f || v.slew > 0.0f;
    return works ? StageWork::inPlace : StageWork::none;
}

void GraskSplitStage::crush (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    crushGrask (buffer, graskSettingsFor (v.graskAmount, v.hostRate, v.runningRate, v.quantize), v.graskAlgo,
                v.graskAmount, v.runningRate, v.antiAlias, rateReducer, quantiser);
}

void GraskSplitStage::slew (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    limitSlew (buffer, v.slew, v.runningRate, slewState);
}

// The split switched in or out crossfades from the plain crusher's output to the split's, both
// worked from the same input; switched in, the split's filters start from rest.
void GraskSplitStage::process (juce::AudioBuffer<float>& running, const BlockValues& v)
{
    // This decides only whether the plain path runs. The split path always calls crush and slew on
    // its low band, whatever their amounts.
    const bool crushing = v.graskAmount > 0.0f || v.slew > 0.0f;
    const float target = v.splitBypassed ? 0.0f : 1.0f;
    // When settle returns true, the block takes a single path, with no copy and no crossfade.
    if (splitFade.settle (target))
    {
        if (! v.splitBypassed)
            processSplit (running, v);
        else if (crushing)
        {
            crush (running, v);
            slew (running, v);
        }
        return;
    }
    // A fade still at 0 clears the low-passes before the split path runs through them.
    if (splitFade.isAt (0.0f))
        lowPasses.reset();

    // The copy is capped at the scratch buffer's size. Samples past it keep the plain path's
    // output.
    const int n = std::min (running.getNumSamples(), splitFadeBuffer.getNumSamples());
    const int channels = std::min (running.getNumChannels(), splitFadeBuffer.getNumChannels());
    auto split = copyInto (splitFadeBuffer, running, channels, n);
    processSplit (split, v);
    if (crushing)
    {
        crush (running, v);
        slew (running, v);
    }
    // split is passed writable and running read-only, so the blend lands in split and is then
    // copied back over the block.
    splitFade.crossfade (split.getArrayOfWritePointers(), running.getArrayOfReadPointers(), channels, n, target, v.runningRate);
    for (int ch = 0; ch < channels; ++ch)
        running.copyFrom (ch, 0, split, ch, 0, n);
}

void GraskSplitStage::processSplit (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    // The split memories are sized for the largest running block; anything beyond passes unchanged.
    const auto n = std::min ({ buffer.getNumSamples(), lowBand.getNumSamples(), static_cast<int> (cutoffs.size()) });
    // At most two channels are split; any further channel passes unchanged.
    const auto numChannels = std::min ({ buffer.getNumChannels(), lowBand.getNumChannels(), maxChannels });

    modulateSplit (cutoff.ramp, resonance.ramp, lfo, v.splitLfoMode, sweep, v.runningRate, cutoffs.data(),
                   resonances.data(), n);
    lowPasses.tune (cutoffs.data(), resonances.data(), n);

    auto* const* x = buffer.getArrayOfWritePointers();
    auto* const* low = lowBand.getArrayOfWritePointers();
    // Each low-pass output y is stored in the low band and subtracted from the input, which leaves
    // the upper band in x. For example, an input of 0.8 with y = 0.5 stores 0.5 and leaves 0.3.
    lowPasses.run (SplitLowPasses::takeOut, x, numChannels, n, [x, low] (int ch, int i, float y)
    {
        low[ch][i] = y;
        x[ch][i] -= y;
    });

    // Refers to the low band's first n samples; a view of two channels allocates nothing.
    juce::AudioBuffer<float> lowView (lowBand.getArrayOfWritePointers(), numChannels, n);
    // Only the low band is crushed; the upper band in buffer stays untouched until the sum below.
    crush (lowView, v);

    // With splitFilter set, the crushed low band is low-passed a second time, in place, before the
    // slew.
    if (v.splitFilter)
        lowPasses.run (SplitLowPasses::filterAgain, low, numChannels, n, [low] (int ch, int i, float y) { low[ch][i] = y; });

    slew (lowView, v);

    // Adding the processed low band to the upper band left in buffer rebuilds the full signal.
    for (int ch = 0; ch < numChannels; ++ch)
        juce::FloatVectorOperations::add (buffer.getWritePointer (ch), lowBand.getReadPointer (ch), n);
}
