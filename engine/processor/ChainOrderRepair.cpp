/*
 * Builds an order that names every stage once. A first pass marks each stage's first position as
 * kept. A second pass fills every other position with the next default-order stage not yet placed.
 */
#include "engine/processor/ChainOrderRepair.h"

std::array<int, numChainSlots> repairedChainOrder (const std::array<int, numChainSlots>& slotValues)
{
    std::array<bool, numChainStages> placed {};
    std::array<bool, numChainSlots> keep {};
    for (size_t i = 0; i < slotValues.size(); ++i)
    {
        const int stage = slotValues[i];
        if (isChainStage (stage) && ! placed[(size_t) stage])
            placed[(size_t) stage] = keep[i] = true;
    }

    std::array<int, numChainSlots> order {};
    size_t nextDefault = 0;
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (keep[i])
        {
            order[i] = slotValues[i];
            continue;
        }
        // This never runs past the end: there are as many unkept positions as missing stages,
        // because there are fifteen slots and fifteen stages.
        while (placed[(size_t) defaultChainOrder[nextDefault]])
            ++nextDefault;
        order[i] = defaultChainOrder[nextDefault];
        placed[(size_t) order[i]] = true;
    }
    return order;
}
