/*
 * Turns knob values into display strings and typed text back into values; the readers wrap results
 * in std::optional and return nothing only when the arithmetic yields NaN.
 */
#include "ui/editor/ValueText.h"

#include "ui/visualizers/RateLabels.h"

#include <cmath>

namespace
{
constexpr double hzPerKhz = 1000.0;
constexpr double silentGain = 0.001;
constexpr double rateThreeDecimalsBelow = 0.1;
constexpr double decibelsPerDecade = 20.0;

std::optional<double> unlessNan (double value)
{
    if (std::isnan (value))
        return {};
    return value;
}
} // namespace

juce::String formatFrequency (double hz)
{
    if (hz >= hzPerKhz)
        return juce::String (hz / hzPerKhz, 1) + " kHz";
    return juce::String (static_cast<juce::int64> (std::llround (hz))) + " Hz";
}

juce::String formatGainDb (double gain)
{
    if (gain <= silentGain)
        return "-inf dB";
    // Gain 0.5 gives 20 x log10 (0.5) = -6.02, shown as "-6.0 dB".
    const float db = static_cast<float> (decibelsPerDecade) * std::log10 (static_cast<float> (gain));
    return juce::String (db, 1) + " dB";
}

juce::String formatRateHz (double hz)
{
    return hzText (hz, rateThreeDecimalsBelow);
}

juce::String formatHzCaption (float hz)
{
    return freeRateText (hz);
}

std::optional<double> parseFrequency (const juce::String& text, double lowest, double highest)
{
    // Strips every h, z, comma and space, so "1.5 kHz" becomes "1.5k" and "20 000" becomes
    // "20000"; a trailing k then multiplies by 1000, giving 1500 for the first.
    auto cleaned = text.trim().toLowerCase().removeCharacters ("hz, ");
    double scale = 1.0;
    if (cleaned.endsWithChar ('k'))
    {
        cleaned = cleaned.dropLastCharacters (1);
        scale = hzPerKhz;
    }

    const auto hz = unlessNan (static_cast<float> (cleaned.getDoubleValue() * scale));
    if (! hz)
        return {};
    return juce::jlimit (lowest, highest, *hz);
}

std::optional<double> parseGainDb (const juce::String& text)
{
    // "-6" gives 10 to the power -0.3, about 0.501.
    return unlessNan (std::pow (10.0, text.getDoubleValue() / decibelsPerDecade));
}
