/*
 * Turns beat counts and rates into captions. beatDivisionLabel names a cycle in whole bars, in a
 * one-over fraction of a bar, or as beats over four. The two step captions build their table of
 * those names once, from the division tables of LfoWaveform, and look a step up in it with
 * clamping. hzText picks its precision from the size of the rate.
 */
#include "ui/visualizers/RateLabels.h"

#include "engine/lfo/LfoWaveform.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double beatsPerBar = 4.0;
// Lets values a hair off a whole count as whole. For example, 3.999 beats gives 0.99975 bars,
// which is above 0.999, so the caption is "1 bar".
constexpr double wholeTolerance = 1.0e-3;

template <size_t N>
std::array<juce::String, N> labelsFor (const std::array<double, N>& divisions)
{
    std::array<juce::String, N> labels;
    std::transform (divisions.begin(), divisions.end(), labels.begin(), beatDivisionLabel);
    return labels;
}

template <size_t N>
juce::String labelAt (const std::array<juce::String, N>& labels, int step)
{
    // Steps outside the table give the caption at the nearer end.
    return labels[static_cast<size_t> (std::clamp (step, 0, static_cast<int> (N) - 1))];
}
} // namespace

juce::String beatDivisionLabel (double beats)
{
    const double bars = beats / beatsPerBar;
    // For example, 64 beats gives 16 bars, so "16 bars". 2 beats is only 0.5 bars, but 4/2 is a
    // whole 2, so "1/2". 3 beats gives 4/3, which is not whole, so it falls through to "3/4".
    if (bars > 1.0 - wholeTolerance)
    {
        const auto whole = static_cast<int> (std::lround (bars));
        return juce::String (whole) + (whole == 1 ? " bar" : " bars");
    }

    const double perBar = beatsPerBar / beats;
    if (std::abs (perBar - std::round (perBar)) < wholeTolerance)
        return "1/" + juce::String (std::lround (perBar));

    return juce::String (std::lround (beats)) + "/" + juce::String (static_cast<int> (beatsPerBar));
}

juce::String lfoRateLabel (int step)
{
    // Built at the first call only, with the thread-safe initialisation of function statics.
    static const auto labels = labelsFor (lfoBeatDivisions);
    return labelAt (labels, step);
}

juce::String tremoloRateLabel (int step)
{
    static const auto labels = labelsFor (tremoloBeatDivisions);
    return labelAt (labels, step);
}

juce::String hzText (double hz, double threeDecimalsBelow)
{
    constexpr double oneDecimalBelow = 10.0;
    if (hz < threeDecimalsBelow)
        return juce::String (hz, 3) + " Hz";
    if (hz < oneDecimalBelow)
        return juce::String (hz, 1) + " Hz";
    // Truncated, not rounded: 12.9 Hz shows as "12 Hz".
    return juce::String (static_cast<int> (hz)) + " Hz";
}

juce::String freeRateText (float hz)
{
    constexpr double freeThreeDecimalsBelow = 1.0;
    return hzText (hz, freeThreeDecimalsBelow);
}
