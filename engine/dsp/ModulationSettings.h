#pragma once

#include "engine/dsp/SweptChorus.h"

#include <juce_dsp/juce_dsp.h>
#include <cmath>

// What the modulation stages hand to their choruses: depth 0..1, wet proportion 0..1, LFO rate.
struct ChorusSettings
{
    float depth = 0.0f;
    float mix = 0.0f;
    float rateHz = 0.0f;
};

// The fixed settings of each chorus-type effect: its LFO rate before any is applied, its
// centre delay and its feedback.
struct ChorusPreset
{
    float rateHz, centreDelayMs, feedback;
};

inline constexpr ChorusPreset chorusPreset { 1.5f, 20.0f, 0.3f };
inline constexpr ChorusPreset wowPreset { 4.0f, 20.0f, 0.0f };
inline constexpr ChorusPreset flutterPreset { 8.0f, 20.0f, 0.0f };
inline constexpr ChorusPreset vibratoPreset { 4.0f, 5.0f, 0.0f };
inline constexpr ChorusPreset flangerPreset { 1.0f, 2.0f, 0.5f };

// A chorus ramps its wet proportion over this time.
inline constexpr double chorusMixRampSeconds = SweptChorus::rampSeconds;

// Running samples after which a chorus whose wet proportion went to 0 passes its input unchanged.
inline int chorusMixRampSamples (double runningRate) noexcept
{
    return static_cast<int> (std::ceil (chorusMixRampSeconds * runningRate)) + 1;
}

// The choruses and the phaser take LFO rates from 0 up to, not including, 100 Hz, as the JUCE
// effects whose output they reproduce do.
inline constexpr float maxEffectRateHz = 99.0f;

// A rate inside that range; anything not a number becomes 0.
float limitEffectRate (float hz) noexcept;

// Wow, flutter and chorus from their amount (0..1) and the shared "wow_speed" v (0..1).
ChorusSettings wowSettings (float amount, float speed) noexcept;
ChorusSettings flutterSettings (float amount, float speed) noexcept;
ChorusSettings chorusSettings (float amount, float speed) noexcept;

// The vibrato: a fully wet chorus whose LFO runs at the tremolo's rate, limited to what the
// chorus accepts (a fast tempo division can ask for more than 100 Hz).
ChorusSettings vibratoSettings (float depth, float rateHz) noexcept;

// Gives a chorus new settings. A chorus fresh from preparation or reset takes them at once
// instead of ramping from whatever it held before, so its first block is already right.
void applyChorusSettings (SweptChorus&, const ChorusSettings&, bool fresh) noexcept;

// Last-applied pairs: a pair below 0 means nothing applied since the last preparation.
inline bool nothingApplied (const float* pair) noexcept { return pair[0] < 0.0f; }

// True when (a, b) differs from the pair, which then holds (a, b).
inline bool takeIfChanged (float* pair, float a, float b) noexcept
{
    if (pair[0] == a && pair[1] == b)
        return false;
    pair[0] = a;
    pair[1] = b;
    return true;
}
