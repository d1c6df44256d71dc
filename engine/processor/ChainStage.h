#pragma once

#include <array>
#include <cstddef>

// The fifteen stages of the chain; the "slot" parameters name one of them per position.
enum class ChainStage
{
    noiseWidth, tremolo, saturation, waveFold, highPass, graskSplit, lowPass, comb,
    reverb, flanger, wowChorus, phaser, gate, freeze, delay
};

constexpr int numChainStages = 15;
constexpr int numChainSlots = 15;

// Position 0 first: saturation, wave folder, wow and chorus, tremolo, noise and width, high-pass,
// comb, flanger, phaser, grask, delay, freeze, gate, reverb, low-pass.
inline constexpr std::array<int, numChainSlots> defaultChainOrder { 2, 3, 10, 1, 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6 };

constexpr bool isChainStage (int slotValue) noexcept { return slotValue >= 0 && slotValue < numChainStages; }

// Every stage named exactly once.
constexpr bool isChainPermutation (const std::array<int, numChainSlots>& slots) noexcept
{
    std::array<bool, numChainStages> named {};
    for (const int slot : slots)
    {
        if (! isChainStage (slot) || named[static_cast<size_t> (slot)])
            return false;
        named[static_cast<size_t> (slot)] = true;
    }
    return true;
}

// Calls fn with the stage of each position in order; a slot value outside the stages runs
// nothing. A stage named by several positions runs at the first of them only: its filters,
// lines and rings are one time line, and running it again in the same block feeds its own
// output back through its memory, a loop with gain above 1 (resonant filters, comb, delay)
// that runs away to infinity.
template <typename Fn>
void forEachChainStage (const std::array<int, numChainSlots>& slots, Fn&& fn)
{
    std::array<bool, numChainStages> ran {};
    for (const int slot : slots)
    {
        if (! isChainStage (slot) || ran[static_cast<size_t> (slot)])
            continue;
        ran[static_cast<size_t> (slot)] = true;
        fn (static_cast<ChainStage> (slot));
    }
}

// What the dispatch takes from the block: the order, the bypass switches and the stage
// auto-gain switches.
struct ChainSettings
{
    std::array<int, numChainSlots> slots {};
    std::array<bool, numChainStages> bypassed {};
    std::array<bool, numChainStages> autoGain {}; // each stage's level match, where it has one
};
