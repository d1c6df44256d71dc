#include "engine/BCAP.h"

// Until these stages are built they leave the block unchanged.
void BCAP::applyGrask (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applySlew (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyGraskSplit (juce::AudioBuffer<float>&, const BlockValues&) {}
