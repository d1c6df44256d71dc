/*
 * Times the full processor's processBlock on a looping pink-noise source, once with the oversample
 * parameter off and once with it on. Each case is repeated seven times, and only the aggregates
 * are reported.
 */
#include "PerFrame.h"
#include "tests/support/Signals.h"
#include "engine/processor/BCAP.h"

namespace
{
constexpr double benchRate = 48000.0;
constexpr int benchBlock = 512;
constexpr int pinkSeconds = 2;

// The whole processor at its defaults, 48 kHz stereo, 512-sample blocks of pink noise;
// the argument switches oversampling. Reports the time per stereo frame.
void processorDefaults (benchmark::State& state)
{
    BCAP processor;
    processor.setPlayConfigDetails (2, 2, benchRate, benchBlock);
    processor.prepareToPlay (benchRate, benchBlock);
    auto* oversample = processor.apvts.getParameter ("oversample");
    // A nonzero argument sets the parameter's normalised value to 1 and zero sets it to 0, so Arg
    // (0) and Arg (1) cover both cases.
    oversample->setValueNotifyingHost (state.range (0) != 0 ? 1.0f : 0.0f);

    const auto input = pinkNoise (static_cast<int> (benchRate) * pinkSeconds);
    juce::AudioBuffer<float> buffer (2, benchBlock);
    juce::MidiBuffer midi;
    int position = 0;

    for (auto _ : state)
    {
        for (int ch = 0; ch < 2; ++ch)
            buffer.copyFrom (ch, 0, input, ch, position, benchBlock);
        // The read position moves one block per iteration and wraps before the last full block, so
        // copyFrom never reads past the end. For example, with 96000 samples the wrap is modulo
        // 95488, so 95232 + 512 becomes 256.
        position = (position + benchBlock) % (input.getNumSamples() - benchBlock);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    reportTimePerFrame (state, benchBlock);
}
BENCHMARK (processorDefaults)->ArgName ("oversample")->Arg (0)->Arg (1)->Unit (benchmark::kMicrosecond)
    ->Repetitions (7)->ReportAggregatesOnly (true);
} // namespace
