/*
 * Checks how amounts and speeds map to rate, depth and wet mix for wow, flutter, chorus and
 * vibrato. It also checks that effect rates are clamped to a range JUCE's effects accept, and that
 * takeIfChanged updates a value pair only when the pair changes.
 */
#include <gtest/gtest.h>

#include "engine/dsp/ModulationSettings.h"

#include <limits>

TEST (ModulationSettings, ratesFollowTheSpeed)
{
    struct Case { float speed, wowHz, flutterHz, chorusHz; };
    // Flutter sits midway at speed 0.5 (8 Hz, between 4 and 12). Wow and chorus do not (2.8372 and
    // 1.65 Hz), so their rates are not linear in speed.
    for (const auto& c : { Case { 0.0f, 0.03f, 4.0f, 0.2f }, Case { 0.5f, 2.8372f, 8.0f, 1.65f },
                           Case { 1.0f, 4.0f, 12.0f, 5.0f } })
    {
        EXPECT_NEAR (wowSettings (1.0f, c.speed).rateHz, c.wowHz, 1e-4f) << c.speed;
        EXPECT_NEAR (flutterSettings (1.0f, c.speed).rateHz, c.flutterHz, 1e-4f) << c.speed;
        EXPECT_NEAR (chorusSettings (1.0f, c.speed).rateHz, c.chorusHz, 1e-4f) << c.speed;
    }
}

TEST (ModulationSettings, amountsSetDepthAndWetProportion)
{
    struct Case { ChorusSettings got; float depth, mix; };
    // Wow is fully wet and flutter is at a quarter mix. Chorus amount 0.5 gives mix 0.5, and
    // amount 0 gives zero depth and zero mix whatever the speed. Vibrato depth at amount 0.25 is
    // 0.03125, an eighth of the full 0.25, so depth is not proportional to amount.
    for (const auto& c : { Case { wowSettings (1.0f, 0.3f), 0.3575f, 1.0f },
                           Case { flutterSettings (1.0f, 0.3f), 0.089375f, 0.25f },
                           Case { chorusSettings (0.5f, 0.3f), 0.1625f, 0.5f },
                           Case { wowSettings (0.0f, 0.3f), 0.0f, 0.0f }, Case { chorusSettings (0.0f, 1.0f), 0.0f, 0.0f },
                           Case { vibratoSettings (1.0f, 4.0f), 0.25f, 1.0f },
                           Case { vibratoSettings (0.25f, 4.0f), 0.03125f, 1.0f } })
    {
        EXPECT_NEAR (c.got.depth, c.depth, 1e-6f);
        EXPECT_FLOAT_EQ (c.got.mix, c.mix);
    }
}

TEST (ModulationSettings, effectRatesStayInsideWhatJuceAccepts)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float hz, limited; };
    // Rates above maxEffectRateHz, infinity included, are held at it. Zero, negative rates and NaN
    // all become 0, and vibrato passes its rate through the same limit, which must stay under 100
    // Hz.
    for (const auto& c : { Case { 4.0f, 4.0f }, Case { 64.0f, 64.0f }, Case { 106.7f, maxEffectRateHz },
                           Case { inf, maxEffectRateHz }, Case { 0.0f, 0.0f }, Case { -3.0f, 0.0f },
                           Case { std::numeric_limits<float>::quiet_NaN(), 0.0f } })
    {
        EXPECT_EQ (limitEffectRate (c.hz), c.limited) << c.hz;
        EXPECT_EQ (vibratoSettings (0.5f, c.hz).rateHz, c.limited) << c.hz;
    }
    EXPECT_LT (maxEffectRateHz, 100.0f);
}

TEST (ModulationSettings, pairsAreTakenOnlyWhenTheyChange)
{
    // A pair of -1 values stands for nothing applied yet. takeIfChanged stores the new values and
    // returns true only when either value differs from the one held.
    float pair[2] = { -1.0f, -1.0f };
    EXPECT_TRUE (nothingApplied (pair));
    EXPECT_TRUE (takeIfChanged (pair, 0.0f, 0.5f));
    EXPECT_FALSE (nothingApplied (pair));
    EXPECT_FALSE (takeIfChanged (pair, 0.0f, 0.5f));
    EXPECT_TRUE (takeIfChanged (pair, 0.0f, 0.25f));
    EXPECT_EQ (pair[1], 0.25f);
}
