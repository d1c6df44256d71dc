/*
 * Seven BCAP modulation stage methods defined with empty bodies, so each returns at once without
 * reading the block values or writing the buffer.
 */
#include "engine/BCAP.h"

// Until these stages are built they leave the block unchanged.
void BCAP::applyTremolo (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyVibrato (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyComb (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyFlanger (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyWowFlutter (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyChorus (juce::AudioBuffer<float>&, const BlockValues&) {}
void BCAP::applyPhaser (juce::AudioBuffer<float>&, const BlockValues&) {}
