#include "support/ProcessorFixture.h"

#include <cmath>

// A change made between two blocks must not step the output. A 200 Hz sine at 0.5, whose own
// largest step is 0.013, goes through in 512-sample blocks; after a second to settle, the change
// is made and the largest step from the last block before it to a quarter second after it is
// held to the bound of its row.
namespace
{
constexpr int blockSize = 512;
constexpr int settleBlocks = 94; // about a second at 48 kHz
constexpr int blocksAfter = 24;
constexpr double sineHz = 200.0;
constexpr float sineLevel = 0.5f;

struct Change
{
    const char* name;
    PatchValues before, after;
    float maxStep;
    enum class Event { none, reset, transportStop } event = Event::none; // what comes with the change
};

float largestStep (const juce::AudioBuffer<float>& b, int start)
{
    float step = 0.0f;
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = start + 1; i < b.getNumSamples(); ++i)
            step = std::max (step, std::abs (b.getSample (ch, i) - b.getSample (ch, i - 1)));
    return step;
}

float largestStepAround (const Change& c)
{
    ProcessorFixture f (blockSize);
    FixedPlayHead head;
    head.playing = true;
    f.processor.setPlayHead (&head);
    f.apply (c.before);
    f.prepare();

    const int total = (settleBlocks + blocksAfter) * blockSize;
    juce::AudioBuffer<float> io (2, total);
    for (int i = 0; i < total; ++i)
        for (int ch = 0; ch < 2; ++ch)
            io.setSample (ch, i, sineLevel * static_cast<float> (std::sin (juce::MathConstants<double>::twoPi * sineHz * i / f.sampleRate)));

    juce::MidiBuffer midi;
    for (int block = 0; block < settleBlocks + blocksAfter; ++block)
    {
        if (block == settleBlocks)
        {
            f.apply (c.after);
            if (c.event == Change::Event::reset)
                f.processor.resetDspState();
            head.playing = c.event != Change::Event::transportStop;
        }
        juce::AudioBuffer<float> view (io.getArrayOfWritePointers(), 2, block * blockSize, blockSize);
        f.processor.processBlock (view, midi);
    }
    f.processor.setPlayHead (nullptr);
    return largestStep (io, (settleBlocks - 1) * blockSize);
}
} // namespace

TEST (ClickFreeChanges, noChangeStepsTheOutput)
{
    const PatchValues lowPass { { "lp_cut", 300.0f } };
    const PatchValues driveAndLowPass { { "lp_cut", 300.0f }, { "sat_drive", 0.3f } };
    // No low-pass after the effects below: it would smooth their steps away. The reverb adds
    // its echoes of the sine, so on its own it steps by up to 0.021 (with its LFO on the mix).
    constexpr float reverbStep = 0.025f;
    const PatchValues reverb { { "reverb_mix", 0.8f }, { "reverb_size", 0.2f } };
    const PatchValues reverbLfoOnMix { { "reverb_mix", 0.5f }, { "reverb_lfo_mode", 1.0f }, { "reverb_lfo_rate", 12.0f } };
    // The sine with its echoes reaches about 0.9, so its own largest step is about 0.025.
    constexpr float echoesStep = 0.03f;
    const PatchValues echoes { { "delay_mix_l", 0.8f }, { "delay_mix_r", 0.8f } };
    auto loopedEchoes = echoes;
    loopedEchoes.emplace_back ("delay_fb_loop", 1.0f);
    constexpr float chorusTypeStep = 0.025f;
    const PatchValues echoesAndReverb { { "reverb_mix", 0.5f }, { "delay_mix_l", 0.6f }, { "delay_mix_r", 0.6f } };
    const Change changes[] = {
        { "output gain 1 to 0.25", {}, { { "output", 0.25f } }, 0.02f },
        // The tremolo's wave at the change depends on its phase: three offsets, so that one meets it low.
        { "tremolo depth 0 to 1, offset 0.25", { { "tremolo_phase", 0.25f } }, { { "tremolo_depth", 1.0f } }, 0.02f },
        { "tremolo depth 0 to 1, offset 0.5", { { "tremolo_phase", 0.5f } }, { { "tremolo_depth", 1.0f } }, 0.02f },
        { "tremolo depth 0 to 1, offset 0.75", { { "tremolo_phase", 0.75f } }, { { "tremolo_depth", 1.0f } }, 0.02f },
        { "low-pass bypassed", lowPass, { { "bypass_lp", 1.0f } }, 0.02f },
        { "low-pass back in", { { "lp_cut", 300.0f }, { "bypass_lp", 1.0f } }, { { "bypass_lp", 0.0f } }, 0.02f },
        { "saturation and low-pass swapped", driveAndLowPass, { { "slot0", 6.0f }, { "slot14", 2.0f } }, 0.02f },
        { "oversampling on", lowPass, { { "oversample", 1.0f } }, 0.02f },
        { "oversampling off", { { "lp_cut", 300.0f }, { "oversample", 1.0f } }, { { "oversample", 0.0f } }, 0.02f },
        { "processor bypassed", lowPass, { { "bypass", 1.0f } }, 0.02f },
        { "reverb mix 0 to 0.8", {}, { { "reverb_mix", 0.8f } }, reverbStep },
        { "reverb mix 0.8 to 0", reverb, { { "reverb_mix", 0.0f } }, reverbStep },
        { "reverb LFO on the mix, depth 0 to 1", reverbLfoOnMix, { { "reverb_lfo_depth", 1.0f } }, reverbStep },
        { "delay mix 0.8 to 0", echoes, { { "delay_mix_l", 0.0f }, { "delay_mix_r", 0.0f } }, echoesStep },
        { "delay mix 0.8 to 0 in loop mode", loopedEchoes, { { "delay_mix_l", 0.0f }, { "delay_mix_r", 0.0f } }, echoesStep },
        { "synced delay time 0 to 7", echoes, { { "delay_time_l", 7.0f }, { "delay_time_r", 7.0f } }, echoesStep },
        // Values the JUCE effects ramp themselves.
        { "reverb size 0.2 to 0.9", reverb, { { "reverb_size", 0.9f } }, reverbStep },
        { "vibrato depth 0 to 1", {}, { { "vibrato_depth", 1.0f } }, 0.02f },
        { "phaser depth 0 to 1", {}, { { "phaser_depth", 1.0f } }, 0.02f },
        // Taken up from rest. At 1 they step by up to 0.022 of their own.
        { "chorus 0 to 1", {}, { { "chorus", 1.0f } }, chorusTypeStep },
        { "wow and flutter 0 to 1", {}, { { "wow_flutter", 1.0f } }, chorusTypeStep },
        { "flanger depth 0 to 1", {}, { { "flanger_depth", 1.0f } }, chorusTypeStep },
        { "a reset with echoes and reverb sounding", echoesAndReverb, {}, echoesStep, Change::Event::reset },
        { "a transport stop resets the filters", lowPass, {}, 0.02f, Change::Event::transportStop },
    };
    for (const auto& c : changes)
        EXPECT_LE (largestStepAround (c), c.maxStep) << c.name;
}
