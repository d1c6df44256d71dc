/*
 * Tests the LFO: the waveform for each shape, the edge width taken from the rate, rate selection
 * from tempo divisions, phase jumps on a locked division change, and the per-block swing by mode.
 * Through a processor fixture it also tests resync aligned to the beat and the freezing of phases
 * under bypass. The unit tests drive LfoState directly with updateRate and advance in sequence.
 * The fixture tests read state through ProcessorProbe and the engine view after each processed
 * block, so their expectations depend on how many blocks have been processed and how far the beat
 * clock has moved.
 */
#include "support/ProcessorFixture.h"
#include "support/ProcessorProbe.h"

#include <cmath>

TEST (Lfo, waveformByShapePhaseAndOffset)
{
    // Every case uses an edge width of 0.01. Within that edge, shapes 1 and 2 sit at 0.5 at phases
    // 0.495 and 0.995, on their transitions.
    constexpr float e = 0.01f;
    struct Case { int shape; float phase, offset, expected; };
    // The triangle (shape 3) reads 0 at phase 0, 0.5 at 0.25 and 1 at 0.5. So 0.9 + 0.25 wraps to
    // 0.15 and gives 0.3, and 0.1 - 0.35 wraps to 0.75 and gives 0.5. Shape 7 lies outside 0 to 4
    // and is expected to give 0.
    for (const auto& c : { Case { 0, 0.0f, 0.0f, 1.0f }, Case { 1, 0.0f, 0.0f, 0.0f }, Case { 2, 0.0f, 0.0f, 1.0f },
                           Case { 3, 0.0f, 0.0f, 0.0f }, Case { 4, 0.0f, 0.0f, 0.0f }, Case { 0, 0.5f, 0.0f, 0.0f },
                           Case { 3, 0.5f, 0.0f, 1.0f }, Case { 0, 0.25f, 0.0f, 0.5f }, Case { 1, 0.495f, 0.0f, 0.5f },
                           Case { 2, 0.495f, 0.0f, 0.5f }, Case { 3, 0.25f, 0.0f, 0.5f }, Case { 4, 0.25f, 0.0f, 1.0f },
                           Case { 4, 0.75f, 0.0f, 0.0f }, Case { 4, 0.005f, 0.0f, 0.5f }, Case { 4, 0.5f, 0.0f, 0.5f },
                           Case { 1, 0.995f, 0.0f, 0.5f }, Case { 2, 0.995f, 0.0f, 0.5f },
                           // The offset wraps: 0.9 + 0.25 is evaluated at 0.15.
                           Case { 3, 0.9f, 0.25f, 0.3f }, Case { 3, 0.1f, -0.35f, 0.5f }, Case { 7, 0.5f, 0.0f, 0.0f } })
        EXPECT_NEAR (lfoWaveform (c.phase, c.shape, c.offset, e), c.expected, 1e-4f)
            << "shape " << c.shape << " phase " << c.phase << " offset " << c.offset;

    // Each shape, at the edge width for 6 Hz, must stay within 0 to 1 across the whole cycle,
    // sampled every 0.001.
    for (int shape = 0; shape < 5; ++shape)
    {
        for (float x = 0.0f; x < 1.0f; x += 0.001f)
        {
            const auto w = lfoWaveform (x, shape, 0.0f, lfoEdgeForRate (6.0f));
            ASSERT_TRUE (w >= 0.0f && w <= 1.0f) << shape << " " << x;
        }
    }
    // At 2 Hz the edge width is 0.0025. The cases expect the ends 0.0001 at 0 Hz and 0.25 at 1000
    // Hz.
    EXPECT_FLOAT_EQ (lfoEdgeForRate (2.0f), 0.0025f);
    EXPECT_FLOAT_EQ (lfoEdgeForRate (0.0f), 0.0001f);
    EXPECT_FLOAT_EQ (lfoEdgeForRate (1000.0f), 0.25f);
}

TEST (Lfo, ratesAt120Bpm)
{
    struct Case { const char* name; float step; bool free; bool tremolo; float hz; };
    // At 120 BPM a beat lasts 0.5 s. Step 8 gives one cycle per beat (2 Hz), step 16 gives 64 Hz,
    // and step 0 gives one cycle per 16 bars (0.03125 Hz). A locked step of 8.5 takes the next
    // division, 4 Hz, while in free mode 8.5 gives 1 / (0.5 × 0.75), about 2.67 Hz. Steps outside
    // 0 to 16 give the end rates, and tremolo steps go through their own division table.
    for (const auto& c : { Case { "one beat", 8.0f, false, false, 2.0f }, Case { "1/128", 16.0f, false, false, 64.0f },
                           Case { "16 bars", 0.0f, false, false, 0.03125f }, Case { "rounded up", 8.5f, false, false, 4.0f },
                           Case { "free glide", 8.5f, true, false, 1.0f / (0.5f * 0.75f) },
                           Case { "below range", -3.0f, false, false, 0.03125f }, Case { "above range", 20.0f, false, false, 64.0f },
                           Case { "free above range", 20.0f, true, false, 64.0f },
                           Case { "tremolo bar", 0.0f, false, true, 0.5f }, Case { "tremolo 1/12", 4.0f, false, true, 6.0f },
                           Case { "tremolo 1/128", 10.0f, false, true, 64.0f },
                           Case { "tremolo free", 2.5f, true, true, 1.0f / (0.5f * 0.75f) } })
    {
        // Each case gets a fresh state, so no earlier rate or sync index carries over.
        LfoState lfo;
        lfo.freeRate = c.free;
        if (c.tremolo)
            lfo.updateRate (c.step, 120.0f, 0.0, tremoloBeatDivisions);
        else
            lfo.updateRate (c.step, 120.0f, 0.0);
        EXPECT_NEAR (lfo.rate.load(), c.hz, c.hz * 1e-5f) << c.name;
    }
}

TEST (Lfo, aLockedDivisionChangeLandsWhereTheBeatClockSays)
{
    LfoState lfo;
    lfo.phase = 0.3f;
    // The beat clock stands at 10.25 beats. The first locked division is taken without moving the
    // phase.
    lfo.updateRate (8.0f, 120.0f, 10.25);
    EXPECT_FLOAT_EQ (lfo.phase.load(), 0.3f) << "the first division is taken without a jump";
    lfo.updateRate (8.2f, 120.0f, 10.25);
    EXPECT_FLOAT_EQ (lfo.phase.load(), 0.3f) << "same division";
    // Step 9 runs two cycles per beat (4 Hz, as in the rounded-up rate case). At 10.25 beats that
    // is 20.5 cycles, so the phase is set to 0.5.
    lfo.updateRate (9.0f, 120.0f, 10.25);
    EXPECT_FLOAT_EQ (lfo.phase.load(), 0.5f);
    // lastSyncIndex records the division taken, and a free-mode update leaves it unchanged.
    EXPECT_EQ (lfo.lastSyncIndex, 9);

    lfo.freeRate = true;
    lfo.phase = 0.1f;
    lfo.updateRate (3.0f, 120.0f, 10.7);
    EXPECT_FLOAT_EQ (lfo.phase.load(), 0.1f) << "free mode never jumps";
    EXPECT_EQ (lfo.lastSyncIndex, 9);

    lfo.advance (2.0f, 0.6f);
    EXPECT_NEAR (lfo.phase.load(), 0.3f, 1e-6f);
}

TEST (Lfo, blockSwingByModeAndDepth)
{
    LfoState lfo;
    lfo.shape = 3;
    lfo.phase = 0.5f; // triangle at its top: w = 1
    lfo.depth.setCurrentAndTargetValue (0.4f);
    // Mode 0 targets A, 1 targets B, 2 targets both, and 3 or an unknown 5 targets neither. A
    // targeted swing is 0.2, half of the 0.4 depth with the waveform at 1.
    struct Case { int mode; bool a, b; };
    for (const auto& c : { Case { 0, true, false }, Case { 1, false, true }, Case { 2, true, true }, Case { 3, false, false },
                           Case { 5, false, false } })
    {
        const auto s = blockSwing (lfo, c.mode);
        EXPECT_EQ (s.targetA, c.a) << c.mode;
        EXPECT_EQ (s.targetB, c.b) << c.mode;
        EXPECT_NEAR (s.amount, c.a || c.b ? 0.2f : 0.0f, 1e-6f) << c.mode;
    }
    const auto s = blockSwing (lfo, 2);
    // With both targets on, applyA turns 0.9 into 1.0 although the swing is 0.2. applyB turns 19.9
    // into 20.0, its third argument.
    EXPECT_FLOAT_EQ (s.applyA (0.9f), 1.0f);
    EXPECT_FLOAT_EQ (s.applyB (19.9f, 0.01f, 20.0f, 2.0f), 20.0f);
    lfo.depth.setCurrentAndTargetValue (0.001f);
    // At a depth of 0.001 the swing is negligible, so even mode 2 stops targeting A.
    EXPECT_FALSE (blockSwing (lfo, 2).targetA);
}

TEST (Lfo, resyncHappensInTheFirstBlockThatBeginsAtTheTargetBeat)
{
    // Starting from beat 5.0 at a quarter beat per block, the clock reaches beat 6 after four
    // blocks.
    ProcessorFixture f (6000); // 0.125 s = 0.25 beat at 120 BPM
    f.set ("reverb_lfo_phase", 0.25f);
    f.prepare();
    const auto in = noiseSignal (6000);

    ProcessorProbe::beatPosition (f.processor) = 5.0;
    // The resync stays pending through four blocks that begin before beat 6. It is carried out in
    // the fifth block, which begins exactly on beat 6.
    f.processor.requestLfoResync();
    auto& reverbLfo = ProcessorProbe::lfo (f.processor, LfoId::reverb);
    for (int block = 0; block < 4; ++block)
    {
        f.process (in, 6000);
        EXPECT_TRUE (f.processor.getEngineView().lfoResyncPending()) << "block " << block;
    }
    ASSERT_DOUBLE_EQ (f.processor.getEngineView().beatPosition(), 6.0);
    f.process (in, 6000);
    EXPECT_FALSE (f.processor.getEngineView().lfoResyncPending());
    // Re-phased to its offset, then advanced by this block at one cycle per beat (step 8).
    EXPECT_NEAR (reverbLfo.phase.load(), 0.25f + 0.25f, 1e-5f);
}

TEST (Lfo, aResyncPendingWhenTheBeatClockIsZeroedWaitsOnlyForTheNewClocksNextBeat)
{
    struct Case { const char* name; bool restartTransport; };
    for (const auto& c : { Case { "transport restart", true }, Case { "reset", false } })
    {
        FixedPlayHead head;
        head.playing = true;
        ProcessorFixture f (6000); // 0.25 beat per block at 120 BPM
        f.processor.setPlayHead (&head);
        f.prepare();
        const auto in = noiseSignal (6000);
        f.process (in, 6000);

        ProcessorProbe::beatPosition (f.processor) = 30.5;
        f.processor.requestLfoResync(); // aims at beat 31
        // Both paths zero the beat clock. One stops the transport for a block; the other resets
        // the DSP state and processes one block so the reset takes effect.
        if (c.restartTransport)
        {
            head.playing = false;
            f.process (in, 6000);
            head.playing = true;
        }
        else
        {
            f.processor.resetDspState();
            f.process (in, 6000); // the output fades out before the reset is carried out
        }

        // The zeroed clock reaches beat 1 in four blocks; the old aim was 120 blocks away.
        for (int block = 0; block < 4; ++block)
        {
            f.process (in, 6000);
            EXPECT_TRUE (f.processor.getEngineView().lfoResyncPending()) << c.name << " block " << block;
        }
        f.process (in, 6000);
        EXPECT_FALSE (f.processor.getEngineView().lfoResyncPending()) << c.name;
        // Detaches the play head before it goes out of scope at the end of this iteration.
        f.processor.setPlayHead (nullptr);
    }
}

TEST (Lfo, theNoiseLfoSwingsTheWidthTargetAndBypassFreezesThePhases)
{
    ProcessorFixture f (4800);
    // Mode 1 sends the noise LFO to the width. Shape 3 at phase 0.5 is the triangle's top, so full
    // depth swings the 0.3 width by +0.5, to a target of 0.8.
    f.set ("noise_lfo_depth", 1.0f);
    f.set ("noise_lfo_mode", 1.0f);
    f.set ("noise_lfo_shape", 3.0f);
    f.set ("noise_lfo_phase", 0.5f); // triangle top: swing +0.5
    f.set ("width", 0.3f);
    f.prepare();
    const auto in = noiseSignal (4800);
    f.process (in, 4800);
    EXPECT_NEAR (ProcessorProbe::stages (f.processor).noiseWidth.widthTarget(), 0.8f, 1e-4f);

    f.set ("bypass", 1.0f);
    f.process (in, 4800); // the block the output fades to the dry signal in
    // Snapshots every LFO's phase from the engine view so that two snapshots can be compared.
    const auto phases = [&] {
        std::vector<float> p;
        for (int i = 0; i < numLfos; ++i)
            p.push_back (f.processor.getEngineView().lfo (static_cast<LfoId> (i)).phase.load());
        return p;
    };
    const auto before = phases();
    // A fully bypassed block must leave every phase exactly where it was.
    f.process (in, 4800);
    EXPECT_EQ (phases(), before);
}
