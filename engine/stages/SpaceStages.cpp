#include "engine/BCAP.h"

// Until these stages are built they leave the block unchanged.
void BCAP::applyReverb (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyGate (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyFreeze (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyDelay (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::writeBackDelayLoop (const juce::AudioBuffer<float>&, const BlockValues&) {}
