#pragma once

#include <juce_core/juce_core.h>

// What a value read from state or patch text must be before a parameter takes it. The text
// itself is read by readXmlText (engine/io/GuardedXml.h).

// True for a number whose value is finite: JUCE reads "nan" and "inf" as numbers, and a
// parameter clamps neither.
bool isFiniteNumber (const juce::var& value);
