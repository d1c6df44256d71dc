/*
 * Builds every stage. Each stage gets the parameter tree and the LFO state chosen by its LfoId, or
 * the shared resting work, and the table of interface pointers is then filled in ChainStage order.
 */
#include "engine/stages/ChainStages.h"

namespace
{
// Indexes the array by the enum's integer value.
LfoState& lfoOf (std::array<LfoState, numLfos>& lfos, LfoId id) noexcept { return lfos[static_cast<size_t> (id)]; }
} // namespace

ChainStages::ChainStages (juce::AudioProcessorValueTreeState& tree, std::array<LfoState, numLfos>& lfos)
    : noiseWidth (tree),
      tremolo (lfoOf (lfos, LfoId::tremolo)),
      saturation (tree, lfoOf (lfos, LfoId::sat)),
      waveFold (tree, lfoOf (lfos, LfoId::wf)),
      highPass (tree, { ParameterIds::hpCut, ParameterIds::hpRes, TptFilter::Type::highpass, &BlockValues::hpfLfoMode },
                lfoOf (lfos, LfoId::hpf)),
      graskSplit (tree, lfoOf (lfos, LfoId::split)),
      lowPass (tree, { ParameterIds::lpCut, ParameterIds::lpRes, TptFilter::Type::lowpass, &BlockValues::lpfLfoMode },
               lfoOf (lfos, LfoId::lpf)),
      comb (tree, lfoOf (lfos, LfoId::comb)),
      reverb (resting),
      flanger (resting),
      wowChorus (resting),
      // In the order of ChainStage, which the slot parameters' values name.
      table { &noiseWidth, &tremolo, &saturation, &waveFold, &highPass, &graskSplit, &lowPass, &comb,
              &reverb, &flanger, &wowChorus, &phaser, &gate, &freeze, &delay }
{
}
