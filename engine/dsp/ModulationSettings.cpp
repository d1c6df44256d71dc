/*
 * Maps amounts and speeds to ChorusSettings for wow, flutter, chorus and vibrato, and passes
 * settings on to a SweptChorus.
 */
#include "engine/dsp/ModulationSettings.h"

#include <cmath>

namespace
{
constexpr float wowDepthPerAmount = 0.3575f;
constexpr float flutterShare = 0.25f;
constexpr float wowSlowestHz = 0.03f, wowSpanHz = 3.97f;
constexpr float flutterSlowestHz = 4.0f, flutterSpanHz = 8.0f;
constexpr float chorusDepthPerAmount = 0.325f;
// The chorus rate is a quadratic Bezier over the speed through these three points.
constexpr float chorusSlowHz = 0.2f, chorusMidHz = 0.7f, chorusFastHz = 5.0f;
constexpr float vibratoDepthScale = 0.25f, vibratoDepthCurve = 1.5f;
} // namespace

float limitEffectRate (float hz) noexcept
{
    // A NaN fails hz > 0, so it becomes 0, as do zero and negative rates.
    return hz > 0.0f ? std::min (hz, maxEffectRateHz) : 0.0f;
}

ChorusSettings wowSettings (float amount, float speed) noexcept
{
    // The square root spends more of the speed on slow rates: speed 0.25 gives 3.97 x 0.5 + 0.03 =
    // 2.015 Hz.
    return { wowDepthPerAmount * amount, amount, wowSpanHz * std::sqrt (speed) + wowSlowestHz };
}

ChorusSettings flutterSettings (float amount, float speed) noexcept
{
    return { wowDepthPerAmount * amount * flutterShare, flutterShare * amount, flutterSpanHz * speed + flutterSlowestHz };
}

ChorusSettings chorusSettings (float amount, float speed) noexcept
{
    const float u = 1.0f - speed;
    // At speed 0.5: 0.2 x 0.25 + 0.7 x 0.5 + 5 x 0.25 = 1.65 Hz.
    return { chorusDepthPerAmount * amount, amount,
             chorusSlowHz * u * u + chorusMidHz * 2.0f * u * speed + chorusFastHz * speed * speed };
}

ChorusSettings vibratoSettings (float depth, float rateHz) noexcept
{
    // Depth 0.25 gives 0.25^1.5 x 0.25 = 0.03125, and depth 1 gives 0.25.
    return { std::pow (depth, vibratoDepthCurve) * vibratoDepthScale, 1.0f, limitEffectRate (rateHz) };
}

void applyChorusSettings (SweptChorus& chorus, const ChorusSettings& s, bool fresh) noexcept
{
    chorus.setDepth (s.depth);
    chorus.setMix (s.mix);
    chorus.setRate (s.rateHz);
    if (fresh)
        chorus.reset();
}
