#pragma once

#include "engine/processor/ParameterIds.h"

#include <array>

// What each stage's card on the routing screen shows.
inline constexpr std::array<const char*, numChainStages> chainStageLetters {
    "N", "T", "S", "W", "H", "K", "L", "C", "V", "F", "O", "A", "G", "Z", "D"
};

inline constexpr std::array<const char*, numChainStages> chainStageNames {
    "Noise+Mono", "Tremolo", "Saturation", "Wave Fold", "Highpass", "Grask+Split", "Lowpass", "Comb",
    "Reverb", "Flanger", "Wow+Chorus", "Phaser", "Gate", "Freeze", "Delay"
};

// A small round switch on a card, in the card's upper or lower box.
struct ChainCardToggle
{
    int stage;
    bool lowerBox;
    const char* parameterId;
    const char* label;
    const char* tooltip; // null: "Bypass " and the stage's name
};

inline constexpr int numChainCardToggles = numChainStages - 1 + 3;

// Every card switch, in the order the pointer is tested against them: the bypass of each
// stage that has one, then the split's bypass, the delay's feedback loop and the freeze.
inline constexpr std::array<ChainCardToggle, numChainCardToggles> chainCardToggles = []
{
    std::array<ChainCardToggle, numChainCardToggles> toggles {};
    size_t n = 0;
    for (int stage = 0; stage < numChainStages; ++stage)
        if (ParameterIds::stageBypass[(size_t) stage] != nullptr)
            toggles[n++] = { stage, false, ParameterIds::stageBypass[(size_t) stage], "m", nullptr };
    toggles[n++] = { (int) ChainStage::graskSplit, true, ParameterIds::bypassSplit, "m", "Bypass frequency split" };
    toggles[n++] = { (int) ChainStage::delay, true, ParameterIds::delayFbLoop, "B", "Delay feedback loop" };
    toggles[n++] = { (int) ChainStage::freeze, false, "freeze", "Z", "Freeze delay buffer" };
    return toggles;
}();
