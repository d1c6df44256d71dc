/*
 * Turns the crush amount into one block's bit depth and rate factor through two power curves.
 */
#include "engine/dsp/grask/GraskSettings.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float maxBits = 16.0f;
constexpr float bitsRange = 13.0f;
constexpr float bitsCurve = 0.35f;
constexpr float factorRange = 31.0f;
constexpr float factorCurve = 1.5f;
constexpr double referenceRate = 48000.0;
} // namespace

GraskSettings graskSettingsFor (float amount, double hostRate, double runningRate, bool quantize) noexcept
{
    // A NaN or infinite amount counts as 0, which means no crush.
    const auto k = std::isfinite (amount) ? std::clamp (amount, 0.0f, 1.0f) : 0.0f;
    const auto rateScale = static_cast<float> (hostRate / referenceRate);

    // Amount 0 gives 16 bits and factor 1; amount 0.5 at 48000 Hz gives about 5.8 bits and factor
    // 11.96; amount 1 gives 3 bits and factor 32.
    GraskSettings s { maxBits - std::pow (k, bitsCurve) * bitsRange,
                      std::pow (k, factorCurve) * factorRange * rateScale + 1.0f };

    if (quantize)
    {
        s.bits = std::round (s.bits);
        s.rateFactor = std::round (s.rateFactor);
    }

    // At a 48000 Hz host oversampled to 96000 Hz the factor doubles: 11.96 becomes 23.92, or 24
    // when quantized to 12 first.
    s.rateFactor *= static_cast<float> (runningRate / hostRate);
    return s;
}
