#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Typed numbers. Both give nothing for text without digits and for numbers that are
// not finite, so a typed "nan", "inf" or "-" never becomes a value.

// The number the text begins with ("45%" gives 45).
std::optional<double> leadingNumber (const juce::String& text);

// The number the whole text is, surrounding white space aside ("1-2" gives nothing).
std::optional<double> wholeNumber (const juce::String& text);
