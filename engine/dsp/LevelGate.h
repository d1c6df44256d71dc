#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

inline constexpr float gateFloorDb = -100.0f;

// The gate: a peak envelope (1 ms attack, 50 ms release) opens it when it reaches the threshold
// the amount sets (-40 dB just above 0, 0 dB at 1); the gain glides open or shut with a 5 ms time
// constant. The decision is taken once per block, on the envelope at the block's end.
// Works on the first two channels in place; an amount of 0 or below leaves them unchanged (and the
// gain at 1). Returns the envelope's level in dB at the block's end, at least gateFloorDb.
float applyLevelGate (juce::AudioBuffer<float>& buffer, float amount, double runningRate, float& envelope,
                      float& gain) noexcept;
