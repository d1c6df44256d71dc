#pragma once

#include <juce_core/juce_core.h>

// The caption of an LFO cycle of the given number of beats, four beats to the bar:
// "16 bars" .. "1 bar", "3/4", then "1/2" .. "1/128".
juce::String beatDivisionLabel (double beats);

// Captions of the LFO rate steps, derived from the division tables.
juce::String lfoRateLabel (int step);      // 0..16 of lfoBeatDivisions, clamped
juce::String tremoloRateLabel (int step);  // 0..10 of tremoloBeatDivisions, clamped

// A rate in cycles per second: three decimals below the given limit, one below 10 Hz,
// whole cycles (truncated) above: "0.250 Hz", "2.5 Hz", "12 Hz".
juce::String hzText (double hz, double threeDecimalsBelow);

// A free LFO rate, three decimals below 1 Hz.
juce::String freeRateText (float hz);
