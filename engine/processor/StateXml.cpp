/*
 * Accepts a value only when it is a number and finite, whether it is typed or given as text.
 */
#include "engine/processor/StateXml.h"

#include <cmath>

bool isFiniteNumber (const juce::var& v)
{
    if (v.isDouble() || v.isInt() || v.isInt64() || v.isBool())
        return std::isfinite (static_cast<double> (v));

    const auto text = v.toString().trim();
    // Text must use only digits, signs, points and exponent letters, and must contain a digit.
    // This rejects "nan" and "inf", and also "." or "e" on their own.
    if (! text.containsOnly ("0123456789+-.eE") || ! text.containsAnyOf ("0123456789"))
        return false;
    return std::isfinite (text.getDoubleValue());
}
