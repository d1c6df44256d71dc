/*
 * Runs the whole processor through a ProcessorFixture with every stage bypassed except the grask
 * stage, and sometimes the split. Each case builds a fresh fixture, sets parameters by their
 * string IDs, calls prepare, and only then processes. One test checks when the stage leaves audio
 * bit-identical. The other checks that the split with a crushed low band stays finite and bounded
 * at low device rates.
 */
#include "support/ProcessorFixture.h"

#include "GraskTestSignals.h"

#include <cmath>

TEST (GraskChain, crushesOnlyWhenAmountOrSlewReachTheStage)
{
    // Everything else neutral: at amount and slew 0, or with "bypass_grask" on, the block passes
    // bit for bit; any amount or slew quantises it at least to 16 bits.
    struct Case { float amount, slew; bool bypassGrask, identical; };
    // The second case turns slew up but also turns "bypass_grask" on, so bypass must win over a
    // nonzero slew.
    for (const auto& c : { Case { 0.0f, 0.0f, false, true }, Case { 0.0f, 0.6f, true, true },
                           Case { 0.0f, 0.3f, false, false }, Case { 0.4f, 0.0f, false, false } })
    {
        ProcessorFixture f;
        f.bypassEverything();
        f.set ("bypass_grask", c.bypassGrask ? 1.0f : 0.0f);
        f.set ("grask", c.amount);
        f.set ("slew", c.slew);
        f.prepare();
        const auto in = noiseSignal (3000);
        const auto out = f.process (in, 512);
        // Bit identity compares bit patterns with memcmp, so any quantisation at all, even to 16
        // bits, turns the result false.
        EXPECT_EQ (graskTest::bitIdentical (in, out), c.identical)
            << "amount " << c.amount << ", slew " << c.slew << (c.bypassGrask ? ", bypassed" : "");
    }
}

TEST (GraskChain, splitStaysStableAtLowDeviceRatesWithAndWithoutOversampling)
{
    for (const double rate : { 32000.0, 44100.0 })
        for (const bool oversample : { false, true })
        {
            ProcessorFixture f (512, rate);
            f.bypassEverything();
            f.set ("bypass_grask", 0.0f);
            f.set ("bypass_split", 0.0f);
            f.set ("oversample", oversample ? 1.0f : 0.0f);
            f.set ("grask", 0.7f);
            f.set ("grask_algo", 3.0f);
            // A 20 kHz crossover lies above the 16 kHz Nyquist limit at 32 kHz. The LFO at full
            // depth moves it further up.
            f.set ("split_cut", 20000.0f);
            f.set ("split_res", 1.0f);
            f.set ("split_filter", 1.0f);
            f.set ("split_lfo_depth", 1.0f);
            f.set ("split_lfo_mode", 2.0f);
            f.prepare();

            // One second of noise at each device rate, since the length is the rate in samples.
            const auto out = f.process (noiseSignal (static_cast<int> (rate)), 512);
            float peak = 0.0f;
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < out.getNumSamples(); ++i)
                {
                    ASSERT_TRUE (std::isfinite (out.getSample (ch, i))) << rate << (oversample ? " oversampled" : "");
                    peak = std::max (peak, std::abs (out.getSample (ch, i)));
                }
            // An upper bound of 4 catches a filter that has blown up, and the lower bound catches
            // one that has gone silent.
            EXPECT_LT (peak, 4.0f) << rate << (oversample ? " oversampled" : "");
            EXPECT_GT (peak, 0.05f) << "the split passes the signal";
        }
}
