#include "ui/screens/ChainOrder.h"

#include <algorithm>

ChainOrder repairedChainOrder (const std::array<int, numChainSlots>& slotValues)
{
    std::array<bool, numChainStages> placed {};
    std::array<bool, numChainSlots> keep {};
    for (size_t i = 0; i < slotValues.size(); ++i)
    {
        const int stage = slotValues[i];
        if (isChainStage (stage) && ! placed[(size_t) stage])
            placed[(size_t) stage] = keep[i] = true;
    }

    ChainOrder order {};
    size_t nextDefault = 0;
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (keep[i])
        {
            order[i] = slotValues[i];
            continue;
        }
        while (placed[(size_t) defaultChainOrder[nextDefault]])
            ++nextDefault;
        order[i] = defaultChainOrder[nextDefault];
        placed[(size_t) order[i]] = true;
    }
    return order;
}

void shuffleChainOrder (ChainOrder& order, juce::Random& random)
{
    for (int k = numChainSlots - 1; k >= 1; --k)
        std::swap (order[(size_t) k], order[(size_t) random.nextInt (k + 1)]);
}
