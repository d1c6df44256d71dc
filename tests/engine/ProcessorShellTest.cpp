/*
 * Tests of the BCAP processor's fixed shell: the name and properties it reports, the bus layouts
 * it accepts, what prepareToPlay sizes and resets, a DSP reset that waits for the first block, the
 * beat a resync aims at, and the editor factory hook. ProcessorProbe reaches into the processor's
 * inner state, so a test can seed values before a call and read them back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/processor/BCAP.h"
#include "support/ProcessorProbe.h"

TEST (ProcessorShell, reportsItsProperties)
{
    BCAP p;
    EXPECT_EQ (p.getName(), "Vorlash");
    EXPECT_DOUBLE_EQ (p.getTailLengthSeconds(), 10.0);
    EXPECT_FALSE (p.acceptsMidi() || p.producesMidi() || p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    // Only one program exists, so index 3 names nothing and the name comes back empty.
    EXPECT_EQ (p.getProgramName (3), juce::String());
    EXPECT_EQ (p.patchName, "UNTITLED PATCH");
    EXPECT_EQ (p.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (p.getTotalNumInputChannels(), 2);
    EXPECT_EQ (p.getTotalNumOutputChannels(), 2);
    EXPECT_EQ (p.apvts.state.getType().toString(), "Parameters");
}

TEST (ProcessorShell, acceptsOnlyStereoInToStereoOut)
{
    BCAP p;
    using Set = juce::AudioChannelSet;
    // Only the first case, stereo in and stereo out, is accepted; mono, mismatched and disabled
    // buses are all refused.
    struct Case { Set in, out; bool ok; };
    for (const auto& c : { Case { Set::stereo(), Set::stereo(), true }, Case { Set::mono(), Set::stereo(), false },
                           Case { Set::mono(), Set::mono(), false }, Case { Set::stereo(), Set::mono(), false },
                           Case { Set::disabled(), Set::stereo(), false } })
    {
        // Each layout has exactly one input bus and one output bus, so only the channel sets
        // differ between cases.
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (p.isBusesLayoutSupported (layout), c.ok) << c.in.getDescription() << " -> " << c.out.getDescription();
    }
}

TEST (ProcessorShell, prepareSizesLinesForTheRateAndZeroesTheClocks)
{
    // Delay and freeze lines hold 12 s (two beats at 10 BPM) at twice the rate, up to 192 kHz; the
    // freeze capture holds a 5 ms crossfade at twice the rate.
    struct Case { double rate; int delayLength, combLength, captureLength; };
    // Worked lengths: at 48 kHz the delay is 12 s × 2 × 48000 + 1 = 1152001. At 384 kHz it stays
    // at the 192 kHz figure, 4608001, while the comb (0.1 s × rate + 1 = 38401) and the capture
    // (0.005 × 2 × rate = 3840) keep growing.
    for (const auto& c : { Case { 48000.0, 1152001, 4801, 480 }, Case { 96000.0, 2304001, 9601, 960 },
                           Case { 44100.0, 1058401, 4411, 441 }, Case { 192000.0, 4608001, 19201, 1920 },
                           Case { 384000.0, 4608001, 38401, 3840 } })
    {
        BCAP p;
        // The split LFO and the beat position are seeded before prepare, so the checks below show
        // that prepare zeroes the phase and beat but keeps the rate and shape.
        auto& split = ProcessorProbe::lfo (p, LfoId::split);
        split.rate = 2.5f;
        split.shape = 4;
        split.phase = 0.7f;
        ProcessorProbe::beatPosition (p) = 12.0;
        p.prepareToPlay (c.rate, 256);
        auto& stages = ProcessorProbe::stages (p);
        EXPECT_EQ (stages.delay.delay().line (0).size(), c.delayLength) << c.rate;
        EXPECT_EQ (stages.delay.delay().line (1).size(), c.delayLength);
        EXPECT_EQ (stages.freeze.freezeLooper().recordingLength(), c.delayLength);
        EXPECT_EQ (stages.freeze.freezeLooper().captureLength(), c.captureLength);
        EXPECT_EQ (stages.comb.filter().capacity(), c.combLength);
        // The dry ring holds the 256-sample block plus 128; the split and reverb buffers hold 512,
        // twice the block.
        EXPECT_EQ (ProcessorProbe::dryPath (p).ringLength(), 256 + 128);
        EXPECT_EQ (stages.graskSplit.splitCapacity(), 512);
        EXPECT_EQ (stages.reverb.dryCopyLength(), 512);
        EXPECT_EQ (ProcessorProbe::dryPath (p).output().getNumSamples(), 256);
        EXPECT_EQ (ProcessorProbe::preparedBlockSize (p), 256);
        EXPECT_EQ (split.phase.load(), 0.0f);
        EXPECT_EQ (split.rate.load(), 2.5f);
        EXPECT_EQ (split.shape.load(), 4);
        EXPECT_EQ (p.getEngineView().beatPosition(), 0.0);
        EXPECT_TRUE (stages.wowChorus.holdsNoSettings());
        // After prepare the smoothed mix, low-pass cutoff and delay time already sit at these
        // values rather than ramping towards them.
        EXPECT_FLOAT_EQ (ProcessorProbe::mixNow (p), 1.0f);
        EXPECT_FLOAT_EQ (stages.lowPass.cutoffNow(), 20000.0f);
        EXPECT_FLOAT_EQ (stages.delay.delay().currentTime (0), 4.0f);
    }
}

TEST (ProcessorShell, aResetAskedForBeforeAudioRunsIsCarriedOutByTheFirstBlock)
{
    BCAP p;
    // Bypassed, so that the block itself moves no LFO phase or limiter gain after the reset.
    p.apvts.getParameter ("bypass")->setValueNotifyingHost (1.0f);
    // The reset is asked for before prepareToPlay and must stay pending through it.
    p.resetDspState();
    p.prepareToPlay (48000.0, 64);
    // These values are seeded after prepare, so only the first block's reset can bring them back
    // to 1 and 0.
    ProcessorProbe::limiterGain (p) = 0.2f;
    ProcessorProbe::lfo (p, LfoId::tremolo).phase = 0.4f;
    EXPECT_TRUE (p.isDspResetPending());

    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);

    EXPECT_FALSE (p.isDspResetPending());
    EXPECT_EQ (ProcessorProbe::limiterGain (p), 1.0f);
    EXPECT_EQ (p.getEngineView().lfo (LfoId::tremolo).phase.load(), 0.0f);
}

TEST (ProcessorShell, resyncRequestTargetsTheNextWholeBeat)
{
    struct Case { double beat, target; };
    // A beat already whole still moves on to the next one: 5.0 aims at 6.0, and 0.0 aims at 1.0.
    for (const auto& c : { Case { 5.0, 6.0 }, Case { 5.3, 6.0 }, Case { 0.0, 1.0 } })
    {
        BCAP p;
        ProcessorProbe::beatPosition (p) = c.beat;
        p.requestLfoResync();
        EXPECT_TRUE (p.getEngineView().lfoResyncPending());
        EXPECT_DOUBLE_EQ (ProcessorProbe::resyncBeat (p), c.target);
    }
    BCAP p;
    // panic works by marking a DSP reset pending.
    p.panic();
    EXPECT_TRUE (p.isDspResetPending());
}

TEST (ProcessorShell, makesTheInstalledEditorOrElseTheGenericOne)
{
    BCAP p;
    // With no factory installed, createEditor falls back to the generic parameter editor.
    std::unique_ptr<juce::AudioProcessorEditor> generic (p.createEditor());
    EXPECT_NE (dynamic_cast<juce::GenericAudioProcessorEditor*> (generic.get()), nullptr);
    generic.reset();

    struct MarkedEditor : juce::AudioProcessorEditor
    {
        explicit MarkedEditor (BCAP& owner) : juce::AudioProcessorEditor (owner) {}
    };
    BCAP* madeFor = nullptr;
    BCAP::setEditorFactory ([&madeFor] (BCAP& processor) -> juce::AudioProcessorEditor*
    {
        madeFor = &processor;
        return new MarkedEditor (processor);
    });
    std::unique_ptr<juce::AudioProcessorEditor> installed (p.createEditor());
    // The factory is static and captures madeFor, a local, by reference, so it is cleared before
    // the checks to keep later tests from reaching a dead variable.
    BCAP::setEditorFactory (nullptr);
    EXPECT_NE (dynamic_cast<MarkedEditor*> (installed.get()), nullptr);
    EXPECT_EQ (madeFor, &p);
}
