#pragma once

#include "engine/processor/ChainStage.h"

#include <array>

// Slot values from a patch, a state or automation need not name every stage once. The repaired
// order keeps each stage at its first position; the positions left over (repeats, values
// outside the stages) take the missing stages in the order they have in the default chain.
std::array<int, numChainSlots> repairedChainOrder (const std::array<int, numChainSlots>& slotValues);
