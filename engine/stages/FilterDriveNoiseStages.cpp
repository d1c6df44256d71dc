/*
 * Seven BCAP stage methods, each defined with an empty body that names neither parameter. Calling
 * any of them reads no block values and writes nothing to the buffer.
 */
#include "engine/BCAP.h"

// Until these stages are built they leave the block unchanged.
void BCAP::applyStereoWidth (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyNoise (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applySaturationDrive (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applySaturationTone (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyWaveFolder (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyHighPass (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyLowPass (juce::AudioBuffer<float>&, const BlockValues&) {}
