/*
 * Measures the whole processor's processBlock on stereo pink noise at 48 kHz, once at its default
 * parameters and once with every stage switched on, each with oversampling off or on. Parameters
 * go through the parameter tree in plain units and are converted to its 0..1 range. runProcessor
 * steps through a two-second noise buffer block by block, and every case repeats seven times with
 * only the aggregates reported.
 */
#include <benchmark/benchmark.h>

#include "engine/BCAP.h"

namespace
{
constexpr double benchRate = 48000.0;
constexpr int benchBlock = 512;
constexpr int pinkSeconds = 2;

// Pink noise (a -3 dB per octave filter over white noise), reproducible, peaking near 0.5.
juce::AudioBuffer<float> pinkNoise (int frames)
{
    juce::AudioBuffer<float> b (2, frames);
    juce::Random random (1);
    for (int ch = 0; ch < 2; ++ch)
    {
        float b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
        for (int i = 0; i < frames; ++i)
        {
            // white lies in [-1, 1). Each of b0..b4 is a one-pole low-pass with its own pole, b5
            // alternates sign, and b6 carries the previous sample's white term into the next sum;
            // 0.11 scales the total down.
            const float white = random.nextFloat() * 2.0f - 1.0f;
            b0 = 0.99886f * b0 + white * 0.0555179f;
            b1 = 0.99332f * b1 + white * 0.0750759f;
            b2 = 0.96900f * b2 + white * 0.1538520f;
            b3 = 0.86650f * b3 + white * 0.3104856f;
            b4 = 0.55000f * b4 + white * 0.5329522f;
            b5 = -0.7616f * b5 - white * 0.0168980f;
            b.setSample (ch, i, (b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362f) * 0.11f);
            b6 = white * 0.115926f;
        }
    }
    return b;
}

void setParameter (BCAP& processor, const juce::String& id, float plainValue)
{
    // getParameter gives nullptr for an id the tree lacks, so every id passed here must exist.
    auto* p = processor.apvts.getParameter (id);
    p->setValueNotifyingHost (p->convertTo0to1 (plainValue));
}

// Every bypass off, every depth and amount at a musical middle value, every LFO running at half
// depth on both of its targets, the split on.
void setEveryStageOn (BCAP& processor)
{
    for (const char* id : { "bypass_noise_width", "bypass_tremolo", "bypass_sat", "bypass_wf", "bypass_hp",
                            "bypass_grask", "bypass_split", "bypass_lp", "bypass_comb", "bypass_reverb",
                            "bypass_flanger", "bypass_wow_chorus", "bypass_phaser", "bypass_gate", "bypass_delay" })
        setParameter (processor, id, 0.0f);

    const std::pair<const char*, float> values[] {
        { "grask", 0.5f }, { "grask_algo", 3.0f }, { "slew", 0.3f }, { "split_filter", 1.0f }, { "split_cut", 1200.0f },
        { "hp_cut", 80.0f }, { "lp_cut", 8000.0f }, { "sat_drive", 0.5f }, { "wf_fold", 0.4f }, { "width", 0.6f },
        { "noise", 0.2f }, { "tremolo_depth", 0.5f }, { "vibrato_depth", 0.4f }, { "wow_flutter", 0.5f },
        { "chorus", 0.5f }, { "reverb_mix", 0.5f }, { "flanger_depth", 0.5f }, { "phaser_depth", 0.5f },
        { "gate", 0.1f }, { "comb_freq", 0.5f }, { "comb_feedback", 0.5f }, { "delay_mix_l", 0.5f },
        { "delay_mix_r", 0.5f }, { "delay_time_l", 3.0f }, { "delay_time_r", 5.0f }, { "autogain", 1.0f },
    };
    for (const auto& [id, value] : values)
        setParameter (processor, id, value);

    // Each stem names its LFO parameters by suffix. Depth and rate are set without a check, but
    // mode is looked up first, so a stem without a mode parameter is skipped rather than
    // dereferenced.
    for (const char* stem : { "lpf", "hpf", "split", "reverb", "flanger", "phaser", "noise", "sat", "wf", "wow",
                              "grask", "comb" })
    {
        setParameter (processor, juce::String (stem) + "_lfo_depth", 0.5f);
        setParameter (processor, juce::String (stem) + "_lfo_rate", 9.0f);
        if (processor.apvts.getParameter (juce::String (stem) + "_lfo_mode") != nullptr)
            setParameter (processor, juce::String (stem) + "_lfo_mode", 2.0f);
    }
}

// Blocks of pink noise through a prepared processor, in nanoseconds per stereo frame.
void runProcessor (benchmark::State& state, BCAP& processor, int blockSize)
{
    const auto input = pinkNoise (static_cast<int> (benchRate) * pinkSeconds);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    int position = 0;

    for (auto _ : state)
    {
        for (int ch = 0; ch < 2; ++ch)
            buffer.copyFrom (ch, 0, input, ch, position, blockSize);
        // The wrap keeps a whole block inside the buffer. With 96000 samples and blocks of 512,
        // the modulus is 95488; position 95232 steps to 95744 % 95488 = 256. The largest start,
        // 95487, ends at 95999.
        position = (position + blockSize) % (input.getNumSamples() - blockSize);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    const double frames = static_cast<double> (state.iterations()) * blockSize;
    // Scaling frames by 1e-9 before the rate and its inverse makes the counter nanoseconds per
    // frame: 1 ms over 1000 frames gives 1000e-9 / 0.001 = 1e-3, inverted to 1000.
    state.counters["ns_per_frame"] = benchmark::Counter (frames * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The whole processor at its defaults, 48 kHz stereo, 512-sample blocks; the argument switches
// oversampling.
void processorDefaults (benchmark::State& state)
{
    BCAP processor;
    processor.setPlayConfigDetails (2, 2, benchRate, benchBlock);
    processor.prepareToPlay (benchRate, benchBlock);
    // Oversampling is switched here after prepareToPlay, while processorEveryStageOn switches it
    // before.
    setParameter (processor, "oversample", state.range (0) != 0 ? 1.0f : 0.0f);
    runProcessor (state, processor, benchBlock);
}
// Each case runs seven times, and only the mean, median and spread across those runs are reported.
BENCHMARK (processorDefaults)->ArgName ("oversample")->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond)
    ->Repetitions (7)->ReportAggregatesOnly (true);

// The whole chain with every stage on, 48 kHz stereo; arguments: oversampling, block size.
void processorEveryStageOn (benchmark::State& state)
{
    const int blockSize = static_cast<int> (state.range (1));
    BCAP processor;
    // Every parameter, oversampling included, is set before the play configuration and
    // prepareToPlay.
    setEveryStageOn (processor);
    setParameter (processor, "oversample", state.range (0) != 0 ? 1.0f : 0.0f);
    processor.setPlayConfigDetails (2, 2, benchRate, blockSize);
    processor.prepareToPlay (benchRate, blockSize);
    runProcessor (state, processor, blockSize);
}
// ArgsProduct runs all four pairs: oversampling 0 or 1 with blocks of 512 or 64.
BENCHMARK (processorEveryStageOn)->ArgNames ({ "oversample", "block" })->ArgsProduct ({ { 0, 1 }, { 512, 64 } })
    ->Unit (benchmark::kMicrosecond)->Repetitions (7)->ReportAggregatesOnly (true);
} // namespace
