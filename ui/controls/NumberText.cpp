/*
 * Reads numbers from typed text. parseLeadingNumber takes a double from the start and keeps the
 * rest, which wholeNumber requires to be blank.
 */
#include "ui/controls/NumberText.h"

#include <cmath>

namespace
{
struct ParsedNumber
{
    std::optional<double> value;
    juce::String rest;
};

ParsedNumber parseLeadingNumber (const juce::String& text)
{
    const auto start = text.getCharPointer();
    auto end = start;
    const double value = juce::CharacterFunctions::readDoubleValue (end);
    // Only the characters actually consumed are checked, so a read that took no digit gives
    // nothing.
    const bool hasDigits = juce::String (start, end).containsAnyOf ("0123456789");
    if (! hasDigits || ! std::isfinite (value))
        return {};
    return { value, juce::String (end) };
}
} // namespace

std::optional<double> leadingNumber (const juce::String& text)
{
    return parseLeadingNumber (text).value;
}

std::optional<double> wholeNumber (const juce::String& text)
{
    const auto parsed = parseLeadingNumber (text);
    if (parsed.rest.trim().isNotEmpty())
        return {};
    return parsed.value;
}
