#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <array>

// One vinyl-style click: a decaying step on one channel.
struct CrackleImpulse
{
    int remaining = 0;      // samples left
    float amplitude = 0.0f;
    int channel = 0;        // 0 or 1
    float envelope = 0.0f;  // starts at 1
    float decay = 1.0f;     // per-sample envelope factor
};

// Hiss and crackle bursts of the noise stage, both following the input's level so that
// silence stays silent, through a 140 Hz high-pass.
class CrackleGenerator
{
public:
    static constexpr int maxImpulses = 12;

    // Samples between two bursts, drawn from lo..hi.
    struct BurstInterval
    {
        int lo, hi;
    };

    // The interval for burst rate q at the running rate. Computed in double and held within
    // the "no bursts" bounds, so a small q at a high rate cannot overflow an int.
    static BurstInterval burstInterval (float burstRate, double runningRate) noexcept;

    // Adds noise and crackle for amount 0..1 to the first two channels.
    void process (juce::AudioBuffer<float>& buffer, float noiseAmount, double runningRate) noexcept;

    // Forgets every impulse and the burst timing; the random generator keeps its sequence.
    void reset() noexcept;

    std::array<CrackleImpulse, maxImpulses> impulses;
    int active = 0;         // live impulses, at the front of impulses in start order
    juce::Random random;
    int countdown = 0;      // samples until the next burst
    float lastRate = -1.0f; // burst rate the countdown was drawn for; -1 = none yet
    std::array<float, 2> highPassIn {}, highPassOut {};

private:
    void drawCountdown (BurstInterval) noexcept;
    void startBurst (BurstInterval, float amount, float follower, int channels, double runningRate) noexcept;
    // Sums the live impulses into acc, decays them and drops the finished ones in place.
    void sumImpulses (std::array<float, 2>& acc) noexcept;
    bool highPassAtRest() const noexcept
    {
        return highPassIn[0] == 0.0f && highPassIn[1] == 0.0f && highPassOut[0] == 0.0f && highPassOut[1] == 0.0f;
    }
};
