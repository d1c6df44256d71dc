/*
 * Checks the swept filter three ways. First, sweptFilterSetting maps cut-off, resonance, LFO swing
 * and mode onto a sweep range and a Nyquist ceiling. Second, processSweptFilters is driven one
 * sample at a time by a full-depth LFO. Third, a block is run through it to see which channels it
 * filters. Each filter kind supplies the JUCE filter type that prepares a bank and the range that
 * settings are clamped to.
 */
#include <gtest/gtest.h>

#include "engine/dsp/SweptFilter.h"
#include "StageTestSupport.h"

namespace
{
using Bank = TptFilterBank;

// Pairs a filter type with the range its cut-off and resonance are held in; the name only labels
// failure messages.
struct FilterKind
{
    const char* name;
    juce::dsp::StateVariableTPTFilterType type;
    FilterSweepRange range;
};

// The ranges of the "hp_cut"/"hp_res" and "lp_cut"/"lp_res" parameters.
const FilterKind highPass { "high-pass", juce::dsp::StateVariableTPTFilterType::highpass, { 20.0f, 1200.0f, 0.1f, 2.0f } };
const FilterKind lowPass { "low-pass", juce::dsp::StateVariableTPTFilterType::lowpass, { 20.0f, 20000.0f, 0.1f, 2.0f } };

// Returns a bank prepared for the given rate and type, so each case starts from fresh filter
// state.
Bank preparedBank (const FilterKind& kind, double rate)
{
    Bank bank;
    bank.prepare (rate, kind.type);
    return bank;
}
} // namespace

TEST (SweptFilter, settingFollowsModeRangeAndNyquist)
{
    struct Case { const FilterKind& kind; float cutoff, resonance, swing; int mode; double rate; float expectedCutoff, expectedResonance; };
    // Traced expectations: 600 Hz at swing 1 would reach 2400 Hz but is capped at 1200, swing -1
    // quarters it to 150, and 30 Hz quartered to 7.5 is raised to 20. At 32 kHz 20000 Hz stops at
    // 0.45 × 32000 = 14400. Mode 1 moves resonance instead (0.7 + 1 = 1.7, 0.7 − 1 clamped to
    // 0.1), mode 2 moves both (4000 Hz, 2.5 clamped to 2.0), and mode 3 moves neither.
    for (const auto& c : { Case { highPass, 600.0f, 0.7f, 1.0f, 0, 48000.0, 1200.0f, 0.7f },   // +24 semitones, capped
                           Case { highPass, 600.0f, 0.7f, -1.0f, 0, 48000.0, 150.0f, 0.7f },
                           Case { highPass, 300.0f, 0.7f, 0.5f, 0, 48000.0, 600.0f, 0.7f },   // one octave per half swing
                           Case { highPass, 30.0f, 0.7f, -1.0f, 0, 48000.0, 20.0f, 0.7f },
                           Case { lowPass, 20000.0f, 0.7f, 0.0f, 0, 48000.0, 20000.0f, 0.7f },
                           Case { lowPass, 20000.0f, 0.7f, 0.0f, 3, 32000.0, 14400.0f, 0.7f }, // below Nyquist without the LFO too
                           Case { lowPass, 20000.0f, 0.7f, 0.0f, 3, 44100.0, 19845.0f, 0.7f },
                           Case { lowPass, 5000.0f, 0.7f, 1.0f, 0, 32000.0, 14400.0f, 0.7f },
                           Case { lowPass, 1000.0f, 0.7f, 1.0f, 1, 48000.0, 1000.0f, 1.7f },
                           Case { lowPass, 1000.0f, 0.7f, -1.0f, 1, 48000.0, 1000.0f, 0.1f },
                           Case { lowPass, 1000.0f, 1.5f, 1.0f, 2, 48000.0, 4000.0f, 2.0f },
                           Case { lowPass, 1000.0f, 0.7f, 1.0f, 3, 48000.0, 1000.0f, 0.7f } })
    {
        const auto s = sweptFilterSetting (c.cutoff, c.resonance, c.swing, c.mode, c.kind.range, c.rate);
        EXPECT_NEAR (s.cutoffHz, c.expectedCutoff, 0.01f) << c.kind.name << " " << c.cutoff << " swing " << c.swing << " mode " << c.mode;
        EXPECT_FLOAT_EQ (s.resonance, c.expectedResonance) << c.kind.name << " mode " << c.mode;
    }
}

// A full-depth LFO of every shape, run sample by sample as the processor advances it, keeps
// each filter inside its range, below Nyquist, and the output stable.
TEST (SweptFilter, lfoSweepsStayInRangeAndBelowNyquist)
{
    constexpr float lfoRate = 40.0f;
    for (const auto* kind : { &highPass, &lowPass })
        for (double rate : { 32000.0, 44100.0, 96000.0 })
            for (float base : { kind->range.minHz, kind->range.maxHz })
            {
                auto bank = preparedBank (*kind, rate);
                auto cutoff = heldAt (base);
                auto resonance = heldAt (2.0f);
                LfoState lfo;
                lfo.rate.store (lfoRate);
                lfo.depth.setCurrentAndTargetValue (1.0f);
                // The lower of the range top and 0.45 of the rate, plus 0.01 Hz for rounding:
                // 1200.01 for the high-pass at every rate here, 14400.01 for the low-pass at 32
                // kHz.
                const float ceiling = std::min (kind->range.maxHz, (float) (rate * 0.45)) + 0.01f;
                auto input = noiseSignal ((int) rate / 5, 2);
                float peak = 0.0f;

                for (int i = 0; i < input.getNumSamples(); ++i)
                {
                    // Changes shape every 1000 samples, cycling through five shape values, so one
                    // run visits each.
                    lfo.shape.store ((i / 1000) % 5);
                    // The phase the LFO reaches after i + 1 samples from zero; at 32 kHz one 40 Hz
                    // cycle spans 800 samples.
                    lfo.phase.store (std::fmod ((float) (i + 1) * lfoRate / (float) rate, 1.0f));
                    // A one-sample view into the noise, so the filter works in place and its
                    // cut-off and resonance are checked after every sample.
                    juce::AudioBuffer<float> one (input.getArrayOfWritePointers(), 2, i, 1);
                    // Mode 2 with full swing moves both cut-off and resonance, the widest sweep
                    // the test can drive.
                    PerSampleLfo swing { lfo, 2, 1, rate, fullSwing };
                    processSweptFilters (one, bank, cutoff, resonance, swing, 2, kind->range, rate);

                    ASSERT_GE (bank.cutoffHz(), kind->range.minHz) << kind->name << " at " << rate;
                    ASSERT_LE (bank.cutoffHz(), ceiling) << kind->name << " at " << rate;
                    ASSERT_GE (bank.resonance(), kind->range.minResonance);
                    ASSERT_LE (bank.resonance(), kind->range.maxResonance);
                    peak = std::max ({ peak, std::abs (one.getSample (0, 0)), std::abs (one.getSample (1, 0)) });
                }
                ASSERT_TRUE (std::isfinite (peak)) << kind->name << " at " << rate << " from " << base;
                // A peak bound of 20 on unit-scale noise fails a filter that grows without limit
                // at the top resonance of 2.0.
                EXPECT_LT (peak, 20.0f) << kind->name << " at " << rate << " from " << base;
            }
}

TEST (SweptFilter, filtersTheFirstTwoChannels)
{
    constexpr double rate = 48000.0;
    struct Case { const FilterKind& kind; float cutoff; double hz; float minGain, maxGain; };
    for (const auto& c : { Case { highPass, 1000.0f, 50.0, 0.0f, 0.01f }, Case { highPass, 100.0f, 5000.0, 0.98f, 1.02f },
                           Case { lowPass, 500.0f, 10000.0, 0.0f, 0.01f }, Case { lowPass, 5000.0f, 100.0, 0.98f, 1.02f } })
    {
        auto bank = preparedBank (c.kind, rate);
        auto cutoff = heldAt (c.cutoff);
        // Resonance 1/√2 keeps each filter free of a peak near cut-off, so the pass-band gain
        // stays near 1.
        auto resonance = heldAt (1.0f / std::sqrt (2.0f));
        LfoState lfo;
        // Three channels of a 0.5-amplitude sine, so the third shows what the filters leave alone.
        auto b = sineBuffer (3, 9600, c.hz, rate, 0.5f);
        PerSampleLfo swing { lfo, 0, b.getNumSamples(), rate, fullSwing };
        processSweptFilters (b, bank, cutoff, resonance, swing, 0, c.kind.range, rate);

        for (int ch = 0; ch < 2; ++ch)
        {
            // Dividing by 0.5/√2, the RMS of the input sine, turns the measured RMS into a gain.
            const float gain = channelRms (b, ch, 4800) / (0.5f / std::sqrt (2.0f));
            EXPECT_GE (gain, c.minGain) << c.kind.name << " " << c.cutoff << " at " << c.hz;
            EXPECT_LE (gain, c.maxGain) << c.kind.name << " " << c.cutoff << " at " << c.hz;
        }
        EXPECT_NEAR (channelRms (b, 2, 4800), 0.5f / std::sqrt (2.0f), 1e-3f); // the third channel passes
    }
}
