/*
 * Tests the whole processor through ProcessorFixture: each test builds a fresh fixture, sets
 * parameters, prepares and then runs audio through it in blocks. The checks cover the dry and
 * bypass paths against the input delayed by the oversampling latency, meter decay, the limiter's
 * ceiling, latency reports made off the audio thread, finite output under bad input and tempo, the
 * beat clock following the transport, auto gain, the grask stage's two switches, and how the slots
 * order the stages. expectDelayedCopy is the shared bit-exact check of delayed pass-through.
 */
#include "engine/dsp/LevelMeasure.h"
#include "support/ProcessorFixture.h"
#include "support/ProcessorProbe.h"

#include <cmath>
#include <thread>

namespace
{
// Walks only in's channels and samples, so out must be at least that large; equality is exact, so
// any gain or rounding on the path fails it.
void expectDelayedCopy (const juce::AudioBuffer<float>& in, const juce::AudioBuffer<float>& out, int latency,
                        const std::string& label)
{
    for (int ch = 0; ch < in.getNumChannels(); ++ch)
    {
        for (int i = 0; i < in.getNumSamples(); ++i)
        {
            // The first latency samples must be silence and the rest the input shifted right, e.g.
            // with latency 3, out[0..2] are 0 and out[3] equals in[0].
            const float expected = i >= latency ? in.getSample (ch, i - latency) : 0.0f;
            ASSERT_EQ (out.getSample (ch, i), expected) << label << " channel " << ch << " sample " << i;
        }
    }
}
} // namespace

TEST (BlockProcessing, mixZeroAndBypassGiveTheInputDelayedByTheLatencyBitForBit)
{
    struct Case { const char* id; float value; bool oversample; int block; };
    // Both ways to a dry output, mix 0 and bypass on, run with and without oversampling and with
    // different block sizes, so the alignment must hold wherever the block edges fall.
    for (const auto& c : { Case { "mix", 0.0f, false, 512 }, Case { "mix", 0.0f, true, 512 },
                           Case { "bypass", 1.0f, false, 256 }, Case { "bypass", 1.0f, true, 100 },
                           Case { "mix", 0.0f, true, 1300 } })
    {
        ProcessorFixture f;
        f.prepare();
        f.set (c.id, c.value);
        f.set ("oversample", c.oversample ? 1.0f : 0.0f);
        // grask is set away from its default, so the exact match shows this setting does not reach
        // the dry output.
        f.set ("grask", 0.8f);
        const auto in = noiseSignal (4000);

        // The first block reports the latency; the dry path is aligned from the first block.
        const auto out = f.process (in, c.block);
        // Latency is expected only with oversampling, and then it is the processor's own
        // oversampledLatency, which the next line requires to be positive.
        const int latency = c.oversample ? f.processor.oversampledLatency() : 0;
        EXPECT_EQ (latency > 0, c.oversample);
        const auto label = std::string (c.id) + (c.oversample ? " oversampled" : "") + " block " + std::to_string (c.block);
        expectDelayedCopy (in, out, latency, label);
        // The left output peak must read exactly 0 on these paths, even though the output carries
        // noise.
        EXPECT_EQ (f.processor.getEngineView().outputPeakLeft(), 0.0f) << label;

        // The scope queue got the same signal (as much of it as the queue holds).
        std::vector<float> left (2048), right (2048);
        // Asked for 2048 samples, the queue gives exactly 2047, and they match the start of the
        // output, so it keeps the oldest samples rather than the newest.
        const int popped = f.processor.getEngineView().popScope (left.data(), right.data(), 2048);
        ASSERT_EQ (popped, 2047) << label;
        for (int i = 0; i < popped; ++i)
        {
            ASSERT_EQ (left[(size_t) i], out.getSample (0, i)) << label;
            ASSERT_EQ (right[(size_t) i], out.getSample (1, i)) << label;
        }
    }
}

TEST (BlockProcessing, everythingBypassedIsTransparentAndTheMetersDecayByEEvery100ms)
{
    // At 48 kHz a 4800-sample block is 100 ms, the step at which the decay is measured.
    ProcessorFixture f (4800);
    f.bypassEverything();
    f.prepare();
    // Only the first 100 ms holds noise; the three blocks after it are silent, so the meter
    // readings after them show decay alone.
    juce::AudioBuffer<float> in (2, 4800 * 4);
    in.clear();
    const auto loud = noiseSignal (4800);
    for (int ch = 0; ch < 2; ++ch)
        in.copyFrom (ch, 0, loud, ch, 0, 4800);

    juce::AudioBuffer<float> out (in);
    juce::MidiBuffer midi;
    std::vector<float> peaks;
    for (int start = 0; start < in.getNumSamples(); start += 4800)
    {
        // The block wraps out's channel pointers at offset start, so processBlock writes in place
        // into out.
        juce::AudioBuffer<float> block (out.getArrayOfWritePointers(), 2, start, 4800);
        f.processor.processBlock (block, midi);
        peaks.push_back (f.processor.getEngineView().outputPeakLeft());
    }

    expectDelayedCopy (in, out, 0, "every stage bypassed");
    // After the loud block the meter holds that block's left peak exactly, with no smoothing on
    // the rise.
    EXPECT_FLOAT_EQ (peaks[0], LevelMeasure::peak (loud, 0));
    for (size_t i = 1; i < peaks.size(); ++i)
        EXPECT_NEAR (peaks[i], peaks[i - 1] / std::exp (1.0f), 1e-6f) << "after " << i * 100 << " ms";
}

TEST (BlockProcessing, theLimiterHoldsAFullScaleSignalAtTheCeiling)
{
    ProcessorFixture f;
    f.bypassEverything();
    f.set ("limiter", 1.0f);
    f.prepare();
    juce::AudioBuffer<float> in (2, 48000 / 10);
    for (int i = 0; i < in.getNumSamples(); ++i)
        for (int ch = 0; ch < 2; ++ch)
            in.setSample (ch, i, ((i / 100) % 2 == 0 ? 1.0f : -1.0f) * (ch == 0 ? 1.0f : 0.5f));

    const auto out = f.process (in, 480);
    // After 5 ms the attack has settled: the peak sits just under 0.8.
    juce::AudioBuffer<float> settled (const_cast<float* const*> (out.getArrayOfReadPointers()), 2, 240, in.getNumSamples() - 240);
    // Together with the next line, this holds the settled peak within 0.1% of 0.8 on both sides.
    EXPECT_LE (LevelMeasure::peak (settled), 0.8f * 1.001f);
    EXPECT_GE (LevelMeasure::peak (settled), 0.8f * 0.999f);
}

namespace
{
// Only the thread that sets this flag sees it true, so a listener call can be traced to the
// spawned audio thread rather than the test's own.
thread_local bool onAudioThread = false;

// Counts the processor's listener calls; those made on the audio thread take JUCE's listener
// lock there.
struct ListenerCalls : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { count(); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        count();
        latencyChanges += details.latencyChanged ? 1 : 0;
    }
    void count() { onAudio += onAudioThread ? 1 : 0; }

    // Atomic because the counts may be bumped from either thread.
    std::atomic<int> onAudio { 0 }, latencyChanges { 0 };
};
} // namespace

TEST (BlockProcessing, switchingOversamplingReportsItsLatencyFromTheMessageThread)
{
    ProcessorFixture f;
    f.prepare();
    ListenerCalls calls;
    f.processor.addListener (&calls);
    // Two blocks each step: a switch of the running rate waits for the first to fade the output out.
    const auto in = noiseSignal (1024);
    const int osLatency = f.processor.oversampledLatency();
    ASSERT_GT (osLatency, 0);
    // Both bounds are preconditions for the steps below; the test stops here if either fails.
    ASSERT_LT (osLatency, BCAP::dryRingMargin);

    // The first block after preparing runs at the rate prepared for: nothing to report.
    struct Step { float oversample; bool reset; int latency; bool reports; };
    // From the expected values: turning oversampling on or off reports the new latency, and a
    // reset makes it report again even when the latency is unchanged; only the first step, with
    // nothing changed since preparing, reports nothing.
    for (const auto& s : { Step { 0.0f, false, 0, false }, Step { 1.0f, false, osLatency, true },
                           Step { 1.0f, true, osLatency, true }, Step { 0.0f, false, 0, true }, Step { 0.0f, true, 0, true } })
    {
        f.set ("oversample", s.oversample);
        if (s.reset)
            f.processor.resetDspState();
        juce::AudioBuffer<float> out;
        // Processing runs on its own thread, marked as audio, and is joined before any check, so
        // no listener call from it can arrive after the count is read.
        std::thread audio ([&] {
            onAudioThread = true;
            out = f.process (in, 512);
        });
        audio.join();
        // Every listener call must be held back from the audio thread, including the parameter
        // changes made by f.set.
        EXPECT_EQ (calls.onAudio.load(), 0) << "listener calls on the audio thread";

        const int changesBefore = calls.latencyChanges.load();
        // Called from the test's own thread: this is where the latency change must be reported and
        // the listener told.
        f.processor.reportLatencyNow();
        EXPECT_EQ (f.processor.getLatencySamples(), s.latency);
        EXPECT_EQ (calls.latencyChanges.load() > changesBefore, s.reports) << "reported on the message thread";
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < out.getNumSamples(); ++i)
                ASSERT_TRUE (std::isfinite (out.getSample (ch, i)));
    }
    f.processor.removeListener (&calls);
}

TEST (BlockProcessing, oddBlocksAndHostInputStayFinite)
{
    struct Case { const char* name; int samples; float inputValue; double bpm; bool oversample; };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Covers an empty block, a long one, non-finite and huge input, and zero, negative, NaN and
    // huge tempos.
    for (const auto& c : { Case { "empty block", 0, 0.1f, 120.0, false }, Case { "long block", 5000, 0.3f, 120.0, true },
                           Case { "NaN input", 512, nan, 120.0, true }, Case { "infinite input", 512, inf, 120.0, false },
                           Case { "huge input", 512, 1e30f, 120.0, false }, Case { "tempo 0", 512, 0.1f, 0.0, false },
                           Case { "negative tempo", 512, 0.1f, -50.0, true }, Case { "NaN tempo", 512, 0.1f, nan, false },
                           Case { "huge tempo", 512, 0.1f, 1e12, false } })
    {
        ProcessorFixture f;
        FixedPlayHead head;
        head.bpm = c.bpm;
        head.playing = true;
        f.processor.setPlayHead (&head);
        f.set ("oversample", c.oversample ? 1.0f : 0.0f);
        // Every LFO row that has a depth id gets full depth, so modulation is active under the bad
        // values; rows without one are skipped.
        for (const auto& ids : ParameterIds::lfoRows)
            if (ids.depth != nullptr)
                f.set (ids.depth, 1.0f);
        f.prepare();

        // The buffer keeps at least one sample so there are pointers to fill; the view below trims
        // it to c.samples, giving a real zero-length block in the empty case.
        juce::AudioBuffer<float> in (2, juce::jmax (1, c.samples));
        // Four blocks, so values left behind by one bad block are carried into the next ones.
        for (int block = 0; block < 4; ++block)
        {
            for (int ch = 0; ch < 2; ++ch)
                juce::FloatVectorOperations::fill (in.getWritePointer (ch), c.inputValue, in.getNumSamples());
            juce::AudioBuffer<float> view (in.getArrayOfWritePointers(), 2, 0, c.samples);
            const auto out = f.process (view, 512);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < c.samples; ++i)
                    ASSERT_TRUE (std::isfinite (out.getSample (ch, i))) << c.name;
        }

        const auto bpm = f.processor.getEngineView().bpm();
        // Whatever the host sends (0, -50, NaN or 1e12 BPM), the reported tempo must stay between
        // 10 and 999.
        EXPECT_TRUE (bpm >= 10.0f && bpm <= 999.0f) << c.name << " " << bpm;
        EXPECT_TRUE (std::isfinite (f.processor.getEngineView().beatPosition())) << c.name;
        for (int i = 0; i < numLfos; ++i)
        {
            const auto& l = f.processor.getEngineView().lfo (static_cast<LfoId> (i));
            EXPECT_TRUE (std::isfinite (l.rate.load()) && l.rate.load() > 0.0f) << c.name;
            // The phase must stay wrapped into [0, 1) even under these tempos.
            EXPECT_TRUE (l.phase.load() >= 0.0f && l.phase.load() < 1.0f) << c.name;
        }
    }
}

TEST (BlockProcessing, transportStartRestartsTheBeatClockStopDoesNot)
{
    // The beat clock must behave the same whether or not the processor is bypassed.
    for (const bool bypassed : { false, true })
    {
        ProcessorFixture f (6000);
        FixedPlayHead head;
        f.processor.setPlayHead (&head);
        f.set ("bypass", bypassed ? 1.0f : 0.0f);
        f.prepare();
        const auto in = noiseSignal (6000);

        f.process (in, 6000);
        f.process (in, 6000);
        EXPECT_DOUBLE_EQ (f.processor.getEngineView().beatPosition(), 0.5); // 2 x 0.125 s at 120 BPM

        // Starting the transport resets the clock to 0, and the block then advances it by a
        // quarter beat.
        head.playing = true;
        f.process (in, 6000);
        EXPECT_DOUBLE_EQ (f.processor.getEngineView().beatPosition(), 0.25) << "restarted, then one block";

        // Stopping keeps the position at 0.25; one block of 0.125 s at 60 BPM adds 0.125 beat,
        // giving 0.375.
        head.playing = false;
        head.bpm = 60.0;
        f.process (in, 6000);
        EXPECT_DOUBLE_EQ (f.processor.getEngineView().beatPosition(), 0.375) << "kept, then one block at 60 BPM";
        EXPECT_EQ (f.processor.getEngineView().bpm(), 60.0f);
    }
}

// With every other stage bypassed, saturation's auto gain stage has nothing to correct, so one
// second of noise (48000 samples) must bring its gain to within 0.001 of 1.
TEST (BlockProcessing, autoGainStageSettlesAtUnityWhenItsStageChangesNothing)
{
    ProcessorFixture f;
    f.bypassEverything();
    f.set ("autogain_sat", 1.0f);
    f.prepare();
    f.process (noiseSignal (48000), 512);
    EXPECT_NEAR (ProcessorProbe::autoGainSat (f.processor).gain, 1.0f, 1e-3f);
    // Only the stage switched on fades in fully; the wavefold's auto gain, left off, stays at 0.
    EXPECT_FLOAT_EQ (ProcessorProbe::autoGainSat (f.processor).fadeIn, 1.0f);
    EXPECT_EQ (ProcessorProbe::autoGainWavefold (f.processor).fadeIn, 0.0f);
}

TEST (BlockProcessing, graskStageRunsOnlyWhatItsTwoBypassSwitchesLeaveOn)
{
    struct Case { const char* name; float bypassGrask, bypassSplit; bool changes; };
    // With both switches on, the stage must leave the signal untouched despite a slew of 0.8; with
    // only the split bypassed, the slew must change it. Only channel 0 is compared.
    for (const auto& c : { Case { "both bypassed, slew up", 1.0f, 1.0f, false }, Case { "slew alone", 0.0f, 1.0f, true } })
    {
        ProcessorFixture f;
        f.bypassEverything();
        f.set ("bypass_grask", c.bypassGrask);
        f.set ("bypass_split", c.bypassSplit);
        f.set ("slew", 0.8f);
        f.prepare();
        const auto in = noiseSignal (2048);
        const auto out = f.process (in, 512);
        bool same = true;
        for (int i = 0; i < in.getNumSamples(); ++i)
            same = same && out.getSample (0, i) == in.getSample (0, i);
        EXPECT_EQ (! same, c.changes) << c.name;
    }
}

TEST (BlockProcessing, theSlotsOrderTheStages)
{
    // Drive before or after a high-pass sounds different; moving bypassed stages changes nothing.
    auto render = [] (std::array<int, numChainSlots> slots)
    {
        // Only saturation and the high-pass are active, so reordering them is the only thing that
        // can change the sound.
        ProcessorFixture f;
        f.bypassEverything();
        f.set ("bypass_sat", 0.0f);
        f.set ("sat_drive", 0.9f);
        f.set ("bypass_hp", 0.0f);
        f.set ("hp_cut", 800.0f);
        for (int i = 0; i < numChainSlots; ++i)
            f.set ("slot" + juce::String (i), (float) slots[(size_t) i]);
        f.prepare();
        return f.process (noiseSignal (2048), 512);
    };
    // Compares channel 0 only, sample by sample and exactly.
    auto differ = [] (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        for (int i = 0; i < a.getNumSamples(); ++i)
            if (a.getSample (0, i) != b.getSample (0, i))
                return true;
        return false;
    };

    // Slot value 2 names saturation and 4 the high-pass, so satFirst runs saturation then the
    // high-pass, and hpFirst the reverse.
    const auto satFirst = render ({ 2, 4, 0, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 });
    const auto hpFirst = render ({ 4, 2, 0, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 });
    // Saturation is in slot 1 and the high-pass in slot 4, with bypassed stages moved around them;
    // it is still saturation before the high-pass, so the output must match satFirst.
    const auto satFirstShuffled = render ({ 14, 2, 13, 12, 4, 0, 1, 3, 11, 10, 9, 8, 7, 6, 5 });
    EXPECT_TRUE (differ (satFirst, hpFirst));
    EXPECT_FALSE (differ (satFirst, satFirstShuffled));
}
