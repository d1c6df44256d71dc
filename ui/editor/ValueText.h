#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The value texts of the editor's knobs and captions, and the readers of typed values.
// A reader gives nothing for a text that reads as not-a-number, so the knob keeps its value;
// an infinity goes through the same arithmetic as any other number (and clamps where that does).

juce::String formatFrequency (double hz);    // "440 Hz", "1.5 kHz"
juce::String formatGainDb (double gain);     // linear gain as "-6.0 dB", "-inf dB" at or below 0.001
juce::String formatRateHz (double hz);       // "0.050 Hz", "2.5 Hz", "12 Hz"
juce::String formatHzCaption (float hz);     // as formatRateHz, three decimals up to 1 Hz

// "1.5k", "1.5 kHz", "1,000", "20 000" and plain numbers, clamped to lowest..highest.
std::optional<double> parseFrequency (const juce::String& text, double lowest, double highest);

// A level in decibels ("-6 dB") as a linear gain, unclamped.
std::optional<double> parseGainDb (const juce::String& text);
