#include "engine/processor/BCAP.h"
#include "engine/dsp/LevelGate.h"

void BCAP::applyGate (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    const float level = applyLevelGate (buffer, v.gate, v.runningRate, gateEnvelope, gateGain);
    const float shown = gateLevelDb.load (std::memory_order_relaxed);
    gateLevelDb.store (shown + (level - shown) * 0.5f, std::memory_order_relaxed);
}
