/*
 * Checks crushGrask, which takes a buffer, a {bits, factor} pair, an algorithm index, the running
 * rate and a stateful GraskRateReducer and GraskQuantiser. Each algorithm 0 to 7 must equal a
 * reference chain built by hand: an optional rate reduction in one of four modes, then plain,
 * error-feedback, glitch or no quantisation. Indices outside that range must leave the buffer
 * untouched. Factors up to 1.5 must skip both the reduction and its anti-alias filter.
 */
#include <gtest/gtest.h>

#include "GraskTestSignals.h"
#include "engine/dsp/grask/GraskCrusher.h"

#include <optional>

namespace
{
constexpr double rate = 48000.0;
constexpr float bits = 4.0f;

// Seed 1 makes every call return the same buffer, with samples in [-0.9, 0.9).
juce::AudioBuffer<float> noise()
{
    juce::AudioBuffer<float> b (2, 4800);
    juce::Random random (1);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < b.getNumSamples(); ++i)
            b.setSample (ch, i, 1.8f * random.nextFloat() - 0.9f);
    return b;
}

// True when 4-bit, factor-8 crushing alters the buffer at all.
bool changes (int algorithm)
{
    const auto in = noise();
    auto b = in;
    GraskRateReducer reducer;
    GraskQuantiser quantiser;
    crushGrask (b, { bits, 8.0f }, algorithm, 1.0f, rate, true, reducer, quantiser);
    return ! graskTest::bitIdentical (b, in);
}
} // namespace

TEST (GraskCrusher, eachAlgorithmCombinesItsReductionAndQuantiser)
{
    using Mode = GraskRateReducer::Mode;
    using Q = GraskAlgorithm::Quantiser;
    struct Case { int algorithm; std::optional<Mode> reduction; Q quantiser; };
    // Algorithms 0 to 3 pick the reduction mode with plain rounding. Algorithm 4 only quantises.
    // Algorithms 5 to 7 hold and then use no quantiser, glitch or error feedback.
    for (const auto& c : { Case { 0, Mode::hold, Q::plain }, Case { 1, Mode::jitter, Q::plain },
                           Case { 2, Mode::random, Q::plain }, Case { 3, Mode::cubic, Q::plain },
                           Case { 4, std::nullopt, Q::plain }, Case { 5, Mode::hold, Q::none },
                           Case { 6, Mode::hold, Q::glitch }, Case { 7, Mode::hold, Q::errorFeedback } })
    {
        const auto in = noise();
        auto crushed = in, expected = in;
        GraskRateReducer reducer, referenceReducer;
        GraskQuantiser quantiser, referenceQuantiser;
        // Both reducers and both quantisers get the same seeds, so the random draws on both paths
        // match and the comparison can be exact.
        for (auto* r : { &reducer, &referenceReducer })
            r->setSeed (2);
        for (auto* q : { &quantiser, &referenceQuantiser })
            q->setSeed (4);

        crushGrask (crushed, { bits, 4.0f }, c.algorithm, 1.0f, rate, true, reducer, quantiser);

        if (c.reduction)
            referenceReducer.process (expected, 4.0f, rate, *c.reduction, true);
        // The plain path uses the free quantiseToBits rather than the stateful quantiser.
        if (c.quantiser == Q::plain)
            quantiseToBits (expected, bits);
        else if (c.quantiser != Q::none)
            referenceQuantiser.process (expected, bits, 1.0f,
                                        c.quantiser == Q::glitch ? GraskQuantiser::Mode::glitch
                                                                 : GraskQuantiser::Mode::errorFeedback);
        EXPECT_TRUE (graskTest::bitIdentical (crushed, expected)) << c.algorithm;
        // Every algorithm must also change the input. Algorithm 5 has no quantiser, so it passes
        // only because holding alters the noise.
        EXPECT_FALSE (graskTest::bitIdentical (crushed, in)) << c.algorithm;
    }
}

TEST (GraskCrusher, unknownAlgorithmsChangeNothing)
{
    // -1, 8 and 1000 all lie outside the table of eight algorithms.
    for (const int algorithm : { -1, 8, 1000 })
        EXPECT_FALSE (changes (algorithm)) << algorithm;
}

TEST (GraskCrusher, factorsUpToOneAndAHalfOnlyQuantise)
{
    const auto in = graskTest::sine (1000.0, rate, 4800, 0.9f);
    for (const float factor : { 1.0f, 1.5f })
    {
        auto crushed = in, plain = in;
        GraskRateReducer reducer;
        GraskQuantiser quantiser;
        crushGrask (crushed, { 5.0f, factor }, 0, 0.3f, rate, true, reducer, quantiser);
        quantiseToBits (plain, 5.0f);
        EXPECT_TRUE (graskTest::bitIdentical (crushed, plain)) << factor;
        // -1 is also the cutoff the reset test expects, meaning that no anti-alias filter was
        // tuned.
        EXPECT_EQ (reducer.getAntiAliasCutoff(), -1.0f) << "no anti-alias filter either";
    }
}
