#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <memory>

// Reading state and patch text that comes from outside: the checks JUCE's XML reader needs
// before it can be trusted with it.

// The XML element of the text, or nullptr when the bytes (up to a first NUL, which some hosts
// keep) are not well-formed UTF-8, hold more than elements and attributes after an optional XML
// declaration, or do not parse.
std::unique_ptr<juce::XmlElement> parseStateXml (const char* bytes, size_t size);

// True for a number whose value is finite: JUCE reads "nan" and "inf" as numbers, and a
// parameter clamps neither.
bool isFiniteNumber (const juce::var& value);
