/*
 * Checks graskSettingsFor, which maps the amount, the host rate, the running rate and a quantize
 * flag to a bit depth and a rate-reduction factor. Amount 0 gives 16 bits, amount 1 gives 3 bits,
 * and values above 1, below 0 or NaN act like 1 or 0. With quantize set, bits and factor snap to
 * whole numbers before the running-to-host ratio scales the factor. At 44.1 kHz host, amount 0.5
 * gives 11.0697, which snaps to 11 and doubles to 22 at an 88.2 kHz running rate.
 */
#include <gtest/gtest.h>

#include "engine/dsp/grask/GraskSettings.h"

#include <cmath>
#include <limits>

TEST (GraskSettings, mapsAmountRateAndQuantizeToBitsAndFactor)
{
    struct Case { float amount; double hostRate, runningRate; bool quantize; float bits, factor; };
    // NaN must map like amount 0, to 16 bits and factor 1.
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& c : {
             Case { 0.0f, 48000.0, 48000.0, false, 16.0f, 1.0f },
             Case { 0.0f, 48000.0, 96000.0, true, 16.0f, 2.0f },
             Case { 1.0f, 48000.0, 48000.0, false, 3.0f, 32.0f },
             Case { 1.0f, 48000.0, 48000.0, true, 3.0f, 32.0f },
             Case { 1.0f, 44100.0, 44100.0, false, 3.0f, 29.48125f },
             Case { 1.0f, 44100.0, 44100.0, true, 3.0f, 29.0f },
             Case { 1.0f, 48000.0, 96000.0, false, 3.0f, 64.0f },
             Case { 0.5f, 48000.0, 48000.0, false, 5.80041f, 11.96016f },
             Case { 0.5f, 48000.0, 48000.0, true, 6.0f, 12.0f },
             Case { 0.5f, 44100.0, 88200.0, true, 6.0f, 22.0f }, // 11.0697 snaps to 11, then doubles
             Case { 0.1f, 96000.0, 96000.0, false, 10.19311f, 2.96061f },
             Case { 1.7f, 48000.0, 48000.0, false, 3.0f, 32.0f },
             Case { -0.2f, 48000.0, 48000.0, false, 16.0f, 1.0f },
             Case { nan, 48000.0, 48000.0, false, 16.0f, 1.0f },
         })
    {
        // The running rate can be twice the host rate when oversampling, which doubles the factor,
        // as in 32 becoming 64.
        const auto s = graskSettingsFor (c.amount, c.hostRate, c.runningRate, c.quantize);
        EXPECT_NEAR (s.bits, c.bits, 1.0e-4f) << c.amount << " @ " << c.hostRate << "/" << c.runningRate << " q" << c.quantize;
        EXPECT_NEAR (s.rateFactor, c.factor, 1.0e-4f) << c.amount << " @ " << c.hostRate << "/" << c.runningRate << " q" << c.quantize;
    }
}
