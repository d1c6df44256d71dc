/*
 * Shuffles by swapping each position k, from the last down to the second, with a random position
 * 0..k inclusive.
 */
#include "ui/screens/ChainOrder.h"

#include <algorithm>

void shuffleChainOrder (ChainOrder& order, juce::Random& random)
{
    for (int k = numChainSlots - 1; k >= 1; --k)
        std::swap (order[(size_t) k], order[(size_t) random.nextInt (k + 1)]);
}
