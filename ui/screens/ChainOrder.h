#pragma once

#include "engine/processor/ChainOrderRepair.h"

#include <juce_core/juce_core.h>

#include <array>

// The chain order as the routing screen edits it: the stage at each position, always a
// permutation of the fifteen stages.
using ChainOrder = std::array<int, numChainSlots>;

// A uniform shuffle (Fisher-Yates, last position first).
void shuffleChainOrder (ChainOrder& order, juce::Random& random);
