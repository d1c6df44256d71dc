/*
 * Holds all fifteen stages as named members, alongside a fixed table of pointers to them in
 * ChainStage order. Code that needs one stage's specific type uses the member, while the chain
 * indexes the table by a slot's ChainStage or walks the whole table through all().
 */
#pragma once

#include <array>

#include "engine/processor/ChainStage.h"
#include "engine/stages/CombStage.h"
#include "engine/stages/DelayStage.h"
#include "engine/stages/FlangerStage.h"
#include "engine/stages/FreezeStage.h"
#include "engine/stages/GateStage.h"
#include "engine/stages/GraskSplitStage.h"
#include "engine/stages/NoiseWidthStage.h"
#include "engine/stages/PhaserStage.h"
#include "engine/stages/ReverbStage.h"
#include "engine/stages/SaturationStage.h"
#include "engine/stages/SweptFilterStage.h"
#include "engine/stages/TremoloStage.h"
#include "engine/stages/WaveFolderStage.h"
#include "engine/stages/WowChorusStage.h"

// The fifteen stages of the chain, each reached by name or, in the order of ChainStage, through
// the one interface the chain calls.
class ChainStages
{
public:
    ChainStages (juce::AudioProcessorValueTreeState&, std::array<LfoState, numLfos>& lfos);

    // There is no bounds check; the stage value must be below numChainStages.
    ChainStageProcessor& operator[] (ChainStage stage) noexcept { return *table[static_cast<size_t> (stage)]; }
    // Returns every stage in ChainStage order, for work that applies to all of them, such as a
    // change of running rate.
    const std::array<ChainStageProcessor*, numChainStages>& all() noexcept { return table; }

    // Declared first so that it is built before the stages that take it in their constructors.
    RestingWork resting;
    NoiseWidthStage noiseWidth;
    TremoloStage tremolo;
    SaturationStage saturation;
    WaveFolderStage waveFold;
    SweptFilterStage highPass;
    GraskSplitStage graskSplit;
    SweptFilterStage lowPass;
    CombStage comb;
    ReverbStage reverb;
    FlangerStage flanger;
    WowChorusStage wowChorus;
    PhaserStage phaser;
    GateStage gate;
    FreezeStage freeze;
    DelayStage delay;

private:
    // Holds pointers into this object's own members, so copying it would leave the copy pointing
    // at the original's stages; the class is therefore non-copyable.
    const std::array<ChainStageProcessor*, numChainStages> table;

    JUCE_DECLARE_NON_COPYABLE (ChainStages)
};
