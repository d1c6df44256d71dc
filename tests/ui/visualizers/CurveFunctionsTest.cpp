/*
 * Checks the pure functions behind the visualizers' curves and labels against tables of
 * hand-worked values. These cover the comb filter's magnitude and delay, the filter plot's
 * frequency axis and response curve, the tremolo shape morph, and the rate label tables and text.
 * Each table runs in a loop and tags a failure with its inputs, so the failing row can be found.
 */
#include "ui/visualizers/CombResponse.h"
#include "ui/visualizers/FilterResponse.h"
#include "ui/visualizers/RateLabels.h"
#include "ui/visualizers/TremoloShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// NaN and infinity feed the clamping rows of the frequency axis.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST (CombResponse, MagnitudeTable)
{
    struct Case { float f, g, d, magnitude; };
    // The rows fit f in Hz and d in seconds. With d = 0.01, 100 Hz spans one whole cycle of the
    // delay and 50 Hz spans half. At g = 1 the whole-cycle case is expected to give a finite 10.
    const Case cases[] {
        { 100.0f, 0.0f, 0.01f, 1.0f },        // no feedback: flat
        { 100.0f, -0.5f, 0.01f, 1.0f },
        { 100.0f, 0.5f, 0.01f, 2.0f },        // a whole number of cycles: peak 1 / (1 - g)
        { 50.0f, 0.5f, 0.01f, 1.0f / 1.5f },  // half a cycle: notch 1 / (1 + g)
        { 100.0f, 1.0f, 0.01f, 10.0f },       // a pole
        { 25.0f, 1.0f, 0.01f, 1.0f / std::sqrt (2.0f) },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (combMagnitude (c.f, c.g, c.d), c.magnitude, 1.0e-3f) << c.f << " Hz, g " << c.g;
}

TEST (CombResponse, DelayAndCurve)
{
    // A setting of 0 maps to 30 ms and 1 maps to 0.1 ms.
    EXPECT_FLOAT_EQ (combDelayMs (0.0f), 30.0f);
    EXPECT_NEAR (combDelayMs (1.0f), 0.1f, 1.0e-5f);

    CombCurve curve;
    // With the first argument at 0, every point of the curve is expected at exactly 0.85, whatever
    // the second argument is.
    combResponseCurve (0.0f, 0.3f, curve);
    EXPECT_TRUE (std::all_of (curve.begin(), curve.end(), [] (float v) { return v == 0.85f; }));

    combResponseCurve (1.0f, 0.0f, curve);
    // At 1 and 0 the curve's lowest point reaches 0, and no point goes above 0.85.
    EXPECT_FLOAT_EQ (*std::min_element (curve.begin(), curve.end()), 0.0f);
    EXPECT_TRUE (std::all_of (curve.begin(), curve.end(), [] (float v) { return v >= 0.0f && v <= 0.85f; }));
}

TEST (FilterResponse, FrequencyAxisTable)
{
    struct Case { float hz, axis; };
    // The rows fit axis = (log (hz / 20) / log 1000) squared. 632.4555 Hz is 20 · 1000^0.5, giving
    // 0.5² = 0.25, and 2000 Hz is 20 · 1000^(2/3), giving 4/9.
    const Case cases[] {
        { 20.0f, 0.0f }, { 20000.0f, 1.0f }, { 632.4555f, 0.25f }, { 2000.0f, 4.0f / 9.0f },
        // Outside the axis the frequency is clamped first: no fold-back, no NaN.
        { 10.0f, 0.0f }, { 1.0f, 0.0f }, { 0.0f, 0.0f }, { -5.0f, 0.0f }, { nan, 0.0f },
        { 40000.0f, 1.0f }, { inf, 1.0f },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (frequencyToAxis (c.hz), c.axis, 1.0e-5f) << c.hz << " Hz";
}

TEST (FilterResponse, DefaultLowPassIsFlatThenRampsToThePeakAtTheRightEdge)
{
    FilterCurve values;
    filterResponseCurve (20000.0f, 0.7f, false, values);
    // A low pass at the top of the axis leaves at least the first 240 points at the flat 0.7
    // level.
    for (int i = 0; i <= 239; ++i) // g up to 0.937
        ASSERT_FLOAT_EQ (values[static_cast<size_t> (i)], 0.7f) << i;
    EXPECT_NEAR (values.back(), 0.35f + 0.3157895f * 1.4f * 0.39346933f, 1.0e-5f);
}

TEST (FilterResponse, PeakAtTheCutoffFollowsTheResonance)
{
    struct Case { float resonance, peak; };
    // Resonance 0 and 0.1 both give 0.35, and 2 and 5 give the same level, so the peak is expected
    // to stop rising past some resonance.
    const Case cases[] { { 0.1f, 0.35f }, { 0.0f, 0.35f }, { 1.05f, 0.35f + 0.5f * 0.5508571f }, { 2.0f, 0.9008571f }, { 5.0f, 0.9008571f } };

    // A cut-off that sits exactly on point 128 of the curve.
    const float k = 128.0f / 255.0f;
    // This inverts the axis formula above. k = 128/255 is point 128 of a curve indexed 0 to 255,
    // and the result lands the cut-off exactly there.
    const float cutoff = 20.0f * std::pow (1000.0f, std::sqrt (k));

    for (const bool highPass : { false, true })
    {
        for (const auto& c : cases)
        {
            FilterCurve values;
            filterResponseCurve (cutoff, c.resonance, highPass, values);
            EXPECT_NEAR (resonancePeakLevel (c.resonance), c.peak, 1.0e-5f);
            EXPECT_NEAR (values[128], c.peak, 1.0e-4f) << "resonance " << c.resonance;
            // A low pass is expected to start at 0.7 and end at 0, and a high pass the reverse.
            EXPECT_FLOAT_EQ (values.front(), highPass ? 0.0f : 0.7f);
            EXPECT_FLOAT_EQ (values.back(), highPass ? 0.7f : 0.0f);
        }
    }
}

TEST (TremoloShape, MorphTable)
{
    // The return edge is this wide in phase. At 0.99995, halfway through the last 0.0001, both
    // ramps are expected at 0.5.
    constexpr float edge = 0.0001f;
    struct Case { float o, morph, value; };
    const Case cases[] {
        { 0.0f, 0.0f, 1.0f }, { 0.5f, 0.0f, 0.375f }, { 0.9999f, 0.0f, 0.0f },       // falling ramp
        { 0.0f, 0.5f, 1.0f }, { 0.25f, 0.5f, 0.5f }, { 0.5f, 0.5f, 0.0f },         // raised cosine
        { 0.0f, 1.0f, 0.0f }, { 0.5f, 1.0f, 0.625f }, { 0.9999f, 1.0f, 1.0f },       // rising ramp
        { 0.5f, 0.25f, 0.1875f }, { 0.5f, 0.75f, 0.3125f },                          // halfway blends
        { 0.99995f, 0.0f, 0.5f }, { 0.99995f, 1.0f, 0.5f },                          // mid-way through the return edge
    };
    for (const auto& c : cases)
        EXPECT_NEAR (tremoloShape (c.o, c.morph, edge), c.value, 2.0e-3f) << "o " << c.o << " morph " << c.morph;
}

TEST (RateLabels, EveryStepOfBothTables)
{
    const char* lfo[] { "16 bars", "8 bars", "6 bars", "4 bars", "2 bars", "1 bar", "3/4", "1/2", "1/4",
                        "1/8", "1/12", "1/16", "1/20", "1/24", "1/32", "1/64", "1/128" };
    // There are 17 LFO steps and 11 tremolo steps. Indices outside the range clamp to the first or
    // last label, as the checks after the loops show.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ (lfoRateLabel (i), juce::String (lfo[i])) << i;

    const char* tremolo[] { "1 bar", "1/2", "1/4", "1/8", "1/12", "1/16", "1/20", "1/24", "1/32", "1/64", "1/128" };
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ (tremoloRateLabel (i), juce::String (tremolo[i])) << i;

    EXPECT_EQ (lfoRateLabel (-3), "16 bars");
    EXPECT_EQ (lfoRateLabel (40), "1/128");
    EXPECT_EQ (tremoloRateLabel (11), "1/128");
}

TEST (RateLabels, FreeRateText)
{
    // Below 1 Hz three decimals are shown, and 2.5 keeps one. 12.7 is expected as "12", not "13".
    EXPECT_EQ (freeRateText (0.25f), "0.250 Hz");
    EXPECT_EQ (freeRateText (0.5f), "0.500 Hz");
    EXPECT_EQ (freeRateText (2.5f), "2.5 Hz");
    EXPECT_EQ (freeRateText (12.7f), "12 Hz");
}
} // namespace
