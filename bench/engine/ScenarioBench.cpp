#include <benchmark/benchmark.h>
#include <algorithm>

#include "tests/support/Signals.h"
#include "engine/processor/BCAP.h"
#include "tests/support/ScenarioPatches.h"
#include "tools/ThreadCpuClock.h"

// The whole processor under the load scenarios, one block per iteration, each block timed on
// its own by the thread's CPU clock (a shared, loaded machine preempts the wall clock).
// Besides the mean, reports the median and the worst block in nanoseconds per stereo frame
// at the device rate.
namespace
{
constexpr int pinkSeconds = 2;
constexpr int blocksAfterReset = 15;

double threadNanoseconds() { return threadCpuSeconds() * 1.0e9; }

struct Scenario
{
    double rate;
    int block;
    PatchValues patch;
};

Scenario everythingOn (double rate = 48000.0, int block = 512, bool oversample = true)
{
    return { rate, block, everythingOnPatch (oversample) };
}

// A prepared processor that has run one second of pink noise, so ramps and fades have settled.
class ScenarioRun
{
public:
    explicit ScenarioRun (const Scenario& s)
        : block (s.block), input (pinkNoise (static_cast<int> (s.rate) * pinkSeconds)), buffer (2, s.block)
    {
        for (const auto& [id, value] : s.patch)
        {
            auto* p = processor.apvts.getParameter (id);
            p->setValueNotifyingHost (p->convertTo0to1 (value));
        }
        processor.setPlayConfigDetails (2, 2, s.rate, s.block);
        processor.prepareToPlay (s.rate, s.block);
        for (int i = 0; i < static_cast<int> (s.rate) / block; ++i)
            noiseBlock();
    }

    // Processes the next block of noise; returns its time in ns per frame.
    double noiseBlock()
    {
        for (int ch = 0; ch < 2; ++ch)
            buffer.copyFrom (ch, 0, input, ch, position, block);
        position = (position + block) % (input.getNumSamples() - block);
        return timedBlock();
    }

    double silentBlock()
    {
        buffer.clear();
        return timedBlock();
    }

    BCAP processor;

private:
    double timedBlock()
    {
        const auto start = threadNanoseconds();
        processor.processBlock (buffer, midi);
        const auto end = threadNanoseconds();
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        return (end - start) / block;
    }

    int block;
    juce::AudioBuffer<float> input, buffer;
    juce::MidiBuffer midi;
    int position = 0;
};

struct BlockTimes
{
    explicit BlockTimes (size_t capacity) { times.reserve (capacity); }

    void add (double nsPerFrame) { times.push_back (nsPerFrame); }

    double median()
    {
        if (times.empty())
            return 0.0;
        std::nth_element (times.begin(), times.begin() + (long) times.size() / 2, times.end());
        return times[times.size() / 2];
    }

    double worst() const { return times.empty() ? 0.0 : *std::max_element (times.begin(), times.end()); }

    std::vector<double> times;
};

void report (benchmark::State& state, BlockTimes& t, const char* prefix = "")
{
    state.counters[std::string (prefix) + "median_ns"] = t.median();
    state.counters[std::string (prefix) + "worst_ns"] = t.worst();
}

// Times one kind of block, each iteration one block.
void timeBlocks (benchmark::State& state, const Scenario& s, double (ScenarioRun::*block)())
{
    ScenarioRun run (s);
    BlockTimes times ((size_t) state.max_iterations);
    for (auto _ : state)
    {
        const auto ns = (run.*block)();
        state.SetIterationTime (ns * s.block * 1e-9);
        times.add (ns);
    }
    report (state, times);
}

// Steady blocks of pink noise.
void steadyNoise (benchmark::State& state, const Scenario& s) { timeBlocks (state, s, &ScenarioRun::noiseBlock); }

// Asks for a reset, runs the fade-out blocks before it, and gives the time of the block that
// carries it out, which is also the iteration's time.
double timedReset (benchmark::State& state, ScenarioRun& run, const Scenario& s)
{
    run.processor.resetDspState();
    double ns = 0.0;
    while (run.processor.isDspResetPending())
        ns = run.noiseBlock();
    state.SetIterationTime (ns * s.block * 1e-9);
    return ns;
}

// The block that carries out an effect-memory reset (a panic, a patch load) once the output
// has faded out, then steady blocks.
void afterReset (benchmark::State& state, const Scenario& s)
{
    ScenarioRun run (s);
    BlockTimes reset ((size_t) state.max_iterations), steady ((size_t) state.max_iterations * blocksAfterReset);
    for (auto _ : state)
    {
        reset.add (timedReset (state, run, s));
        for (int i = 0; i < blocksAfterReset; ++i)
            steady.add (run.noiseBlock());
    }
    report (state, reset);
    report (state, steady, "steady_");
    state.counters["reset_to_steady"] = reset.median() / std::max (steady.median(), 1e-9);
}

// Silence after a second of loud noise: tails decaying to nothing must not slow a block.
void silenceAfterNoise (benchmark::State& state, const Scenario& s) { timeBlocks (state, s, &ScenarioRun::silentBlock); }

void configure (benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Unit (benchmark::kMicrosecond);
}
} // namespace

BENCHMARK_CAPTURE (steadyNoise, A_everything_on, everythingOn())->Apply (configure);
BENCHMARK_CAPTURE (steadyNoise, B_oversampling_off, everythingOn (48000.0, 512, false))->Apply (configure);
BENCHMARK_CAPTURE (steadyNoise, C_everything_bypassed, Scenario { 48000.0, 512, everythingBypassedPatch() })->Apply (configure);
BENCHMARK_CAPTURE (steadyNoise, C_default_patch, Scenario { 48000.0, 512, {} })->Apply (configure);
BENCHMARK_CAPTURE (steadyNoise, D_blocks_of_64, everythingOn (48000.0, 64))->Apply (configure);
BENCHMARK_CAPTURE (steadyNoise, D_blocks_of_64_oversampling_off, everythingOn (48000.0, 64, false))->Apply (configure);
BENCHMARK_CAPTURE (steadyNoise, E_96kHz, everythingOn (96000.0))->Apply (configure);
BENCHMARK_CAPTURE (afterReset, A_everything_on, everythingOn())->Apply (configure);
BENCHMARK_CAPTURE (silenceAfterNoise, A_everything_on, everythingOn())->Apply (configure);

namespace
{
// The default patch with long echoes on both sides and the freeze looping: the lines a reset
// empties are in use.
PatchValues longDelaysAndFreezePatch()
{
    return { { "delay_mix_l", 0.7f }, { "delay_mix_r", 0.7f }, { "delay_time_l", 0.0f }, { "delay_time_r", 1.0f },
             { "slow_delay", 1.0f }, { "freeze", 1.0f } };
}

// A reset asked for before every timed block: each iteration asks for one, runs the blocks that
// fade the output out untimed, and times the block that carries the reset out. The steady blocks
// are as many blocks timed before the first reset, once the memories have filled. Reports the
// median and worst of both, and the median and worst reset block against the steady median; at
// least minimumResets resets.
constexpr int minimumResets = 200;

void resetBeforeEveryBlock (benchmark::State& state, const Scenario& s)
{
    ScenarioRun run (s);
    BlockTimes reset ((size_t) state.max_iterations), steady ((size_t) state.max_iterations);
    for (benchmark::IterationCount i = 0; i < state.max_iterations; ++i)
        steady.add (run.noiseBlock());
    for (auto _ : state)
    {
        reset.add (timedReset (state, run, s));
    }
    report (state, reset);
    report (state, steady, "steady_");
    state.counters["reset_to_steady"] = reset.median() / std::max (steady.median(), 1e-9);
    state.counters["worst_reset_to_steady"] = reset.worst() / std::max (steady.median(), 1e-9);
}

// The block after a reset at the common device rates, in small and large blocks.
const bool resetTableRegistered = []
{
    for (const double rate : { 48000.0, 96000.0, 192000.0 })
    {
        const auto kHz = std::to_string (static_cast<int> (rate / 1000.0));
        for (const int block : { 64, 512 })
        {
            const auto name = "afterReset/F_long_delays_and_freeze_" + kHz + "kHz_block_" + std::to_string (block);
            benchmark::RegisterBenchmark (name.c_str(), afterReset, Scenario { rate, block, longDelaysAndFreezePatch() })
                ->Apply (configure);
        }
        for (const int block : { 16, 64, 512 })
        {
            const auto name = "resetBeforeEveryBlock/G_long_delays_and_freeze_" + kHz + "kHz_block_" + std::to_string (block);
            benchmark::RegisterBenchmark (name.c_str(), resetBeforeEveryBlock, Scenario { rate, block, longDelaysAndFreezePatch() })
                ->Apply (configure)
                ->Iterations (minimumResets);
        }
    }
    return true;
}();
} // namespace
