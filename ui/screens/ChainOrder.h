#pragma once

#include "engine/ChainStage.h"

#include <juce_core/juce_core.h>

#include <array>

// The chain order as the routing screen edits it: the stage at each position, always a
// permutation of the fifteen stages.
using ChainOrder = std::array<int, numChainSlots>;

// The order shown for slot values read from the parameters. Values from a patch, a state or
// automation need not name every stage once: each stage keeps its first position, and the
// positions left over (repeats, values outside the stages) take the missing stages in the
// order they have in the default chain.
ChainOrder repairedChainOrder (const std::array<int, numChainSlots>& slotValues);

// A uniform shuffle (Fisher-Yates, last position first).
void shuffleChainOrder (ChainOrder& order, juce::Random& random);
