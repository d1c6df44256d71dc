#pragma once

#include <cstdint>

#include "engine/dsp/ModulationSettings.h"
#include "engine/dsp/SweptChorus.h"
#include "engine/stages/RatePair.h"
#include "engine/stages/RestingWork.h"

// A chorus at rest passes its input unchanged; it then only keeps its LFO and line moving, so that
// taking it up again sounds as if it had run all along.
void runChorus (SweptChorus&, juce::AudioBuffer<float>&, RestingWork&) noexcept;

// Both rate sets of a chorus, each with the preset's rate, centre delay and feedback.
void prepareChorus (RatePair<SweptChorus>&, const juce::dsp::ProcessSpec& device, ChorusPreset);
