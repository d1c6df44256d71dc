#pragma once

#include <array>

// Beat lengths of the delay and freeze times, indexed by a time value 0..7 (one beat down to 1/32).
inline constexpr std::array<double, 8> delayBeatDivisions {
    1.0, 0.5, 0.3333333, 0.25, 0.1666667, 0.125, 0.0625, 0.03125
};

// Tempo limits of the delay and freeze times: slower tempi play at the slowest (the slowest host
// tempo block processing passes on), and a tempo that is not a number plays at the tempo used when
// the host gives none.
inline constexpr float slowestDelayBpm = 10.0f;
inline constexpr float fallbackDelayBpm = 120.0f;

// The longest time the delay can be asked for: the longest division at the slowest tempo, doubled
// by the slow mode.
inline constexpr double longestDelaySeconds = 2.0 * delayBeatDivisions[0] * 60.0 / slowestDelayBpm;

// Delay and freeze lines are sized for the longest delay at twice the device rate (oversampling
// can switch on without a new preparation). Above this device rate the size stops growing, so the
// longest delays get shorter instead of the memory growing without bound.
inline constexpr double largestSizedDeviceRate = 192000.0;

// Samples of the delay and freeze lines for a device rate.
int delayLineLengthFor (double deviceRate) noexcept;

// Beats of a time value: synced mode truncates it to a division, free mode glides between them.
double delayTimeToBeats (float timeValue, bool freeMode) noexcept;

// Samples per beat at a tempo and running rate, doubled by the slow mode.
double delaySamplesPerBeat (float bpm, double runningRate, bool slowMode) noexcept;

inline double delayTimeToSamples (float timeValue, bool freeMode, bool slowMode, float bpm, double runningRate) noexcept
{
    return delayTimeToBeats (timeValue, freeMode) * delaySamplesPerBeat (bpm, runningRate, slowMode);
}
