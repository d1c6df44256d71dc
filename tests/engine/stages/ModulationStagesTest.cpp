/*
 * Tests the modulation stages (tremolo and vibrato, wow and chorus, flanger, comb, phaser) on
 * standalone stages at 48 kHz in 512-sample blocks, and the comb once more inside the whole
 * processor. The fixture prepares its own StandaloneStages and BlockValues in SetUp. Tests that
 * need settings in place before preparing build local stages instead. Most checks compare output
 * with input sample for sample, so "identity" means bit-identical. The others measure an energy
 * ratio, the echoes of an impulse, the largest step between samples, or a peak.
 */
#include <gtest/gtest.h>

#include "engine/dsp/ModulationSettings.h"
#include "support/ProcessorFixture.h"
#include "support/StandaloneStages.h"
#include "engine/StageTestSupport.h"

#include <cmath>
#include <functional>

namespace
{
constexpr double rate = 48000.0;
constexpr int block = 512;

class ModulationStages : public ::testing::Test
{
protected:
    // Runs before each TEST_F body, so the fixture's stages and values are ready but carry only
    // the defaults that valuesAt returns.
    void SetUp() override { prepare (stages, values); }

    // Settings made on s before this call are in place when it is prepared, but v is overwritten
    // here, so BlockValues fields must be set after calling it.
    static void prepare (StandaloneStages& s, BlockValues& v)
    {
        s.prepare (rate, block);
        v = StandaloneStages::valuesAt (rate, block);
    }

    // Two channels of one block; tests pass the block index as the seed, so each block gets a
    // different seed.
    static juce::AudioBuffer<float> noise (int seed) { return noiseSignal (block, 2, seed); }

    // Block n of a signal, for stages that run block after block.
    static juce::AudioBuffer<float> blockOf (const juce::AudioBuffer<float>& signal, int n)
    {
        // Takes samples n*block to (n+1)*block - 1 of both channels, so signal must hold at least
        // (n+1)*block samples.
        juce::AudioBuffer<float> b (2, block);
        for (int ch = 0; ch < 2; ++ch)
            b.copyFrom (ch, 0, signal, ch, n * block, block);
        return b;
    }

    // Exact float comparison over the first two channels only; b must have at least as many
    // samples as a.
    static bool same (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < a.getNumSamples(); ++i)
                if (a.getSample (ch, i) != b.getSample (ch, i))
                    return false;
        return true;
    }

    StandaloneStages stages;
    BlockValues values;
};

using Stage = std::function<void (ChainStages&, juce::AudioBuffer<float>&, const BlockValues&)>;

// One stage under test: set configures it for depth off or on, run processes one block in place.
struct ZeroDepthCase
{
    const char* name;
    // Before the stages are prepared; on: the same stage with its depth up.
    std::function<void (StandaloneStages&, BlockValues&, bool on)> set;
    Stage run;
};
} // namespace

TEST_F (ModulationStages, zeroDepthIsTheIdentityFromTheFirstBlock)
{
    // Each case runs twice on fresh stages: with depth off all eight blocks must equal their
    // input, and with depth on at least one must differ. This proves the setting really reaches
    // the stage.
    const ZeroDepthCase cases[] {
        { "tremolo",
          [] (StandaloneStages& s, BlockValues& v, bool on) { v.tremoloDepth = on ? 0.8f : 0.0f; v.tremoloShape = 0.2f; s.lfo (LfoId::tremolo).rate = 8.0f; },
          [] (ChainStages& s, auto& b, auto& v) { s.tremolo.processTremolo (b, v); } },
        { "vibrato",
          [] (StandaloneStages& s, BlockValues& v, bool on) { v.vibratoDepth = on ? 0.7f : 0.0f; s.lfo (LfoId::tremolo).rate = 6.0f; },
          [] (ChainStages& s, auto& b, auto& v) { s.tremolo.processVibrato (b, v); } },
        { "wow, flutter and chorus",
          [] (StandaloneStages&, BlockValues& v, bool on) { v.wowAmount = 0.0f; v.chorusAmount = on ? 0.6f : 0.0f; v.wowSpeed = 0.8f; },
          [] (ChainStages& s, auto& b, auto& v) { s.wowChorus.process (b, v); } },
        { "wow and flutter",
          [] (StandaloneStages&, BlockValues& v, bool on) { v.wowAmount = on ? 0.6f : 0.0f; v.chorusAmount = 0.0f; v.wowSpeed = 0.2f; },
          [] (ChainStages& s, auto& b, auto& v) { s.wowChorus.process (b, v); } },
        { "flanger",
          [] (StandaloneStages&, BlockValues& v, bool on) { v.flangerDepth = on ? 0.5f : 0.0f; v.flangerRate = 3.0f; },
          [] (ChainStages& s, auto& b, auto& v) { s.flanger.process (b, v); } },
        { "comb, frequency swept by its LFO",
          [] (StandaloneStages& s, BlockValues& v, bool on)
          {
              s.set (ParameterIds::combFeedback, on ? 0.7f : 0.0f);
              s.set (ParameterIds::combFreq, 0.6f);
              s.lfo (LfoId::comb).depth.setCurrentAndTargetValue (1.0f);
              s.lfo (LfoId::comb).rate = 3.0f;
              v.combLfoMode = 0;
          },
          [] (ChainStages& s, auto& b, auto& v) { s.comb.process (b, v); } },
        { "comb, feedback 0 with the LFO on the feedback",
          [] (StandaloneStages& s, BlockValues& v, bool on)
          {
              s.set (ParameterIds::combFeedback, 0.0f);
              s.lfo (LfoId::comb).depth.setCurrentAndTargetValue (on ? 1.0f : 0.0f);
              s.lfo (LfoId::comb).phase = 0.1f;
              v.combLfoMode = 1;
          },
          [] (ChainStages& s, auto& b, auto& v) { s.comb.process (b, v); } },
    };

    for (const auto& c : cases)
    {
        for (const bool on : { false, true })
        {
            StandaloneStages s;
            BlockValues v;
            c.set (s, v, on);
            // Prepared after set, so the zero depth is in force from the first block and no
            // smoothing from a default can leak in.
            s.prepare (rate, block);
            bool identical = true;
            for (int n = 0; n < 8; ++n)
            {
                const auto in = noise (n);
                auto out = in;
                c.run (s.stages, out, v);
                // Stays true only if every one of the eight blocks matched exactly.
                identical = identical && same (in, out);
            }
            EXPECT_EQ (identical, ! on) << c.name << (on ? " with depth" : " at zero depth");
        }
    }
}

TEST_F (ModulationStages, combEchoesAfterTheStatedDelay)
{
    // Feedback 1 is a loop gain of 0.99; frequency 0 is 30 ms, frequency 1 is 0.1 ms (4.8 samples).
    struct Case { float frequency; std::vector<std::pair<int, float>> echoes; };
    // At frequency 0 the echo sits at 1440 samples and the second at 2880 with gain 0.99 squared.
    // At frequency 1 the 4.8-sample delay is shared between samples 4 and 5 as 0.2 and 0.8 of the
    // loop gain.
    for (const auto& c : { Case { 0.0f, { { 1439, 0.0f }, { 1440, 0.99f }, { 1441, 0.0f }, { 2880, 0.99f * 0.99f } } },
                           Case { 1.0f, { { 3, 0.0f }, { 4, 0.2f * 0.99f }, { 5, 0.8f * 0.99f } } } })
    {
        StandaloneStages s;
        s.set (ParameterIds::combFeedback, 1.0f);
        s.set (ParameterIds::combFreq, c.frequency);
        BlockValues v;
        prepare (s, v);
        // Set after prepare, which replaces v.
        v.combLfoMode = 3;

        // 4096 samples hold both echoes at 1440 and 2880 in one call.
        juce::AudioBuffer<float> impulse (2, 4096);
        impulse.clear();
        impulse.setSample (0, 0, 1.0f);
        impulse.setSample (1, 0, 1.0f);
        s.stages.comb.process (impulse, v);

        for (const auto& [at, value] : c.echoes)
            for (int ch = 0; ch < 2; ++ch)
                EXPECT_NEAR (impulse.getSample (ch, at), value, 1e-4f) << "frequency " << c.frequency << " sample " << at;
    }
}

TEST_F (ModulationStages, phaserAtZeroDepthIsAFixedAllPass)
{
    // The phaser passes its wet signal only; without modulation that is an all-pass chain.
    for (const float hz : { 93.75f, 750.0f, 6000.0f }) // whole periods in the measured blocks
    {
        StandaloneStages s;
        BlockValues v;
        prepare (s, v);
        v.phaserDepth = 0.0f;
        v.phaserRate = 2.0f;
        const auto signal = sineBuffer (2, 40 * block, hz, rate, 0.5f);
        double inEnergy = 0.0, outEnergy = 0.0;
        for (int n = 0; n < 40; ++n)
        {
            const auto in = blockOf (signal, n);
            auto out = in;
            s.stages.phaser.process (out, v);
            // The first 20 blocks are skipped so the filters' start-up transient is not counted;
            // energy is summed on channel 1 over blocks 20 to 39.
            if (n >= 20)
                for (int i = 0; i < block; ++i)
                {
                    inEnergy += in.getSample (1, i) * in.getSample (1, i);
                    outEnergy += out.getSample (1, i) * out.getSample (1, i);
                }
        }
        EXPECT_NEAR (outEnergy / inEnergy, 1.0, 0.01) << hz;
    }
}

TEST_F (ModulationStages, vibratoFadesInAndOutWithoutAStep)
{
    // A 5 ms centre delay: switching between the dry and the delayed sine in one sample is a
    // step of up to 0.6, twenty times the sine's own largest step.
    std::vector<float> depthPerBlock;
    // 150 blocks in runs of 30: on, off, on, half, off, so the stage fades in and out twice.
    for (const float d : { 0.6f, 0.0f, 0.6f, 0.3f, 0.0f })
        depthPerBlock.insert (depthPerBlock.end(), 30, d);

    // The sine has run for a block, and stands near its trough, when the stage first sees it.
    const auto signal = sineBuffer (2, (int) (depthPerBlock.size() + 1) * block, 440.0, rate, 0.5f);
    float largestInputStep = 0.0f, largestOutputStep = 0.0f;
    // previousOut starts from the same sample, so the first output step is measured against the
    // dry signal.
    float previousIn = signal.getSample (0, block - 1), previousOut = previousIn;
    bool changedTheSignal = false, lastBlocksDry = true;
    for (size_t n = 0; n < depthPerBlock.size(); ++n)
    {
        values.vibratoDepth = depthPerBlock[n];
        stages.lfo (LfoId::tremolo).rate = 5.0f;
        const auto in = blockOf (signal, (int) n + 1);
        auto out = in;
        stages.stages.tremolo.processVibrato (out, values);
        changedTheSignal = changedTheSignal || ! same (in, out);
        // True for n from 141, the last nine blocks, which lie in the final zero-depth run and
        // must be exactly dry once the fade has ended.
        if (n + 10 > depthPerBlock.size())
            lastBlocksDry = lastBlocksDry && same (in, out);

        for (int i = 0; i < block; ++i)
        {
            largestInputStep = std::max (largestInputStep, std::abs (in.getSample (0, i) - previousIn));
            largestOutputStep = std::max (largestOutputStep, std::abs (out.getSample (0, i) - previousOut));
            previousIn = in.getSample (0, i);
            previousOut = out.getSample (0, i);
        }
    }
    EXPECT_TRUE (changedTheSignal);
    EXPECT_TRUE (lastBlocksDry);
    // The sine's own largest step is about 0.029. A 1.3 margin allows for the modulated pitch; a
    // hard switch would be about twenty times larger.
    EXPECT_LT (largestOutputStep, 1.3f * largestInputStep);
}

TEST_F (ModulationStages, vibratoRateAboveWhatTheChorusAcceptsIsLimited)
{
    // 1/128 at 200 BPM asks for 106.7 Hz; the chorus takes less than 100.
    StandaloneStages limited;
    BlockValues limitedValues;
    prepare (limited, limitedValues);
    // The fixture's values come from SetUp; both stages get the same depth, so only the rate
    // differs.
    values.vibratoDepth = limitedValues.vibratoDepth = 0.5f;
    stages.lfo (LfoId::tremolo).rate = 106.7f;
    limited.lfo (LfoId::tremolo).rate = maxEffectRateHz;

    for (int n = 0; n < 8; ++n)
    {
        auto fast = noise (n), capped = noise (n);
        stages.stages.tremolo.processVibrato (fast, values);
        limited.stages.tremolo.processVibrato (capped, limitedValues);
        // Bit-identical output over eight blocks shows the 106.7 Hz request ran at
        // maxEffectRateHz.
        ASSERT_TRUE (same (fast, capped)) << n;
    }
}

TEST (ModulationStagesInTheChain, aCombNamedByEveryPositionStaysBounded)
{
    // Feedback 1 and 0.1 ms: one comb rings at up to 1 / (1 - 0.99) = 100 times its input.
    // Running the same ring again in the block would double its loop gain and run away.
    ProcessorFixture f;
    f.bypassEverything();
    f.set ("bypass_comb", 0.0f);
    f.set ("comb_feedback", 1.0f);
    f.set ("comb_freq", 1.0f);
    // In the chain-order table, 7 is the comb's row, so all 15 slots name the comb.
    for (int i = 0; i < 15; ++i)
        f.set ("slot" + juce::String (i), 7.0f);
    f.prepare();

    // Two seconds of noise in 512-sample blocks.
    const auto out = f.process (noiseSignal (96000), 512);
    float peak = 0.0f;
    for (int ch = 0; ch < 2; ++ch)
        peak = std::max (peak, out.getMagnitude (ch, 0, out.getNumSamples()));
    EXPECT_TRUE (std::isfinite (peak));
    // Between 2 and 50: the comb rang, but it did not run away.
    EXPECT_LT (peak, 50.0f);
    EXPECT_GT (peak, 2.0f); // the comb did ring
}
