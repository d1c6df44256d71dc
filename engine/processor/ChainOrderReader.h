#pragma once

#include "engine/processor/ChainStage.h"

#include <array>

// The chain order the processor runs, taken from the slot values read at each block start.
// The window writes the fifteen slots one at a time, so a block can start between two of the
// writes and read an order that skips a stage and names another twice. A changed order is
// therefore taken at once only when it names every stage once; any other change is taken
// when the next block start reads the same values again, so a half-written order never runs
// while a stable one that is not a permutation still does (a repeated stage at its first
// position). The first read after forget() is taken as it is.
class ChainOrderReader
{
public:
    using Slots = std::array<int, numChainSlots>;

    const Slots& adopt (const Slots& read) noexcept
    {
        if (! hasRead || (read != running && (isChainPermutation (read) || read == previous)))
            running = read;
        previous = read;
        hasRead = true;
        return running;
    }

    const Slots& order() const noexcept { return running; }
    void forget() noexcept { hasRead = false; }

private:
    Slots running = defaultChainOrder, previous = defaultChainOrder;
    bool hasRead = false;
};
