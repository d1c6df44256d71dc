/*
 * Converts delay time values, tempo and running rate into beats, samples per beat and line
 * lengths, clamping each input so out-of-range or NaN values still give a usable result.
 */
#include "engine/dsp/DelayTime.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int lastDivision = static_cast<int> (delayBeatDivisions.size()) - 1;
constexpr double oversamplingFactor = 2.0;
constexpr double secondsPerMinute = 60.0;
} // namespace

int delayLineLengthFor (double deviceRate) noexcept
{
    // A rate of 1 or below sizes the line for rate 1; at 48 kHz the line is ceil(12 × 2 × 48000) +
    // 1 = 1152001 samples.
    const double rate = deviceRate > 1.0 ? std::min (deviceRate, largestSizedDeviceRate) : 1.0;
    // One more than the longest distance: the line must still hold the sample that far back.
    return static_cast<int> (std::ceil (longestDelaySeconds * oversamplingFactor * rate)) + 1;
}

double delayTimeToBeats (float timeValue, bool freeMode) noexcept
{
    // NaN and negative values fail the test and read as 0, the one-beat division.
    const float t = timeValue > 0.0f ? std::min (timeValue, static_cast<float> (lastDivision)) : 0.0f;

    if (! freeMode)
        return delayBeatDivisions[static_cast<size_t> (t)];

    // Capping i at 6 keeps i + 1 inside the table, so t = 7 lands exactly on the last division; t
    // = 2.5 gives 0.3333 + (0.25 − 0.3333) × 0.5 ≈ 0.29 beats.
    const int i = std::min (static_cast<int> (t), lastDivision - 1);
    const auto from = delayBeatDivisions[static_cast<size_t> (i)];
    const auto to = delayBeatDivisions[static_cast<size_t> (i + 1)];
    return from + (to - from) * static_cast<double> (t - static_cast<float> (i));
}

double delaySamplesPerBeat (float bpm, double runningRate, bool slowMode) noexcept
{
    const float tempo = std::isnan (bpm) ? fallbackDelayBpm : std::max (bpm, slowestDelayBpm);
    return secondsPerMinute / static_cast<double> (tempo) * runningRate * (slowMode ? 2.0 : 1.0);
}
