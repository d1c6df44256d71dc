/*
 * Runs the level gate, keeping its envelope and gain from block to block, and eases the displayed
 * level halfway toward each block's measured level.
 */
#include "engine/stages/GateStage.h"
#include "engine/dsp/LevelGate.h"

namespace
{
constexpr float shownLevelFollow = 0.5f; // of the way to the block's level, each block
} // namespace

void GateStage::reset() noexcept
{
    envelope = 0.0f;
    gain = 1.0f;
    shownLevelDb.store (restingLevelDb, std::memory_order_relaxed);
}

void GateStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    const float level = applyLevelGate (buffer, v.gate, v.runningRate, envelope, gain);
    const float shown = shownLevelDb.load (std::memory_order_relaxed);
    // From -60, a steady block level of -20 shows -40, then -30, then -25.
    shownLevelDb.store (shown + (level - shown) * shownLevelFollow, std::memory_order_relaxed);
}
