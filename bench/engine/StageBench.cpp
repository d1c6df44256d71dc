/*
 * Builds a table of stage cases and registers each one as its own benchmark during static
 * initialisation. Each case names its parameters, its LFOs, an edit of the block values and a call
 * on one ChainStages member. runStage applies these in a fixed order, then times only the stage
 * call, which runs on a fresh copy of the same noise block each iteration.
 */
#include "PerFrame.h"
#include "engine/processor/ParameterIds.h"
#include "tests/support/Signals.h"
#include "tests/support/StandaloneStages.h"

#include <functional>
#include <vector>

// Each stage object alone: 48 kHz stereo noise in blocks of 512, reported as the time per stereo
// frame. Parameters are set before preparation so the ramps start there; the listed LFOs run at
// full depth and 5 Hz.
namespace
{
constexpr double rate = 48000.0;
constexpr int block = 512;
constexpr float lfoRateHz = 5.0f;
// Swept cases write 2 and static cases write 3 into a stage's LFO mode field.
constexpr int sweptMode = 2, staticMode = 3;
constexpr juce::int64 noiseSeed = 1;
// The source is scaled by 0.5 once, before timing starts.
constexpr float noiseGain = 0.5f;

using Stage = std::function<void (ChainStages&, juce::AudioBuffer<float>&, const BlockValues&)>;

// Describes one registered benchmark: its name, the parameters written before preparation, the
// LFOs set to full depth, an edit of the block values and the timed call.
struct StageCase
{
    const char* name;
    // Each entry pairs a parameter id with a plain value; they are passed to StandaloneStages::set
    // in list order.
    std::vector<std::pair<const char*, float>> parameters;
    std::vector<LfoId> fullDepthLfos;
    std::function<void (BlockValues&)> values;
    Stage stage;
};

// A stage run as the chain runs it.
template <typename StageObject>
Stage whole (StageObject ChainStages::*stage)
{
    // The lambda captures the member pointer by value, so the returned Stage calls process on
    // whichever ChainStages object it is given.
    return [stage] (ChainStages& s, juce::AudioBuffer<float>& b, const BlockValues& v) { (s.*stage).process (b, v); };
}

// Both delay sides at a musical middle: mixes 0.5, a quarter and an eighth of a beat. In loop
// mode the write-back after the chain is part of the figure.
StageCase delayCase (const char* name, bool loopMode)
{
    return { name, {}, {}, [loopMode] (BlockValues& v)
             {
                 v.delayFeedbackLoop = loopMode;
                 v.delayMixLeft = v.delayMixRight = 0.5f;
                 // Feedback is 0.85 × 0.5 = 0.425 on both sides.
                 v.delayFeedbackLeft = v.delayFeedbackRight = 0.85f * 0.5f;
             },
             [] (ChainStages& s, juce::AudioBuffer<float>& buffer, const BlockValues& v)
             {
                 // The two delay times are aimed at 3 and 5 on every iteration, before processing.
                 s.delay.aimTimes (3.0f, 5.0f);
                 s.delay.process (buffer, v);
                 // writeBackLoop is called in both modes; loop mode reaches the delay only through
                 // delayFeedbackLoop in the block values.
                 s.delay.writeBackLoop (buffer);
             } };
}

// A swept case puts the stage's LFO on every sample's coefficients; a static one holds them.
std::vector<StageCase> stageCases()
{
    // Built once and shared by two cases each, because whole returns a copyable std::function.
    const auto noiseAndWidth = whole (&ChainStages::noiseWidth);
    const auto saturation = whole (&ChainStages::saturation);
    const std::vector<std::pair<const char*, float>> satParameters { { ParameterIds::satDrive, 0.5f }, { ParameterIds::satTone, 0.3f } };
    const std::vector<std::pair<const char*, float>> wfParameters { { ParameterIds::wfFold, 0.5f }, { ParameterIds::wfSymmetry, 0.3f } };
    const std::vector<std::pair<const char*, float>> combParameters { { ParameterIds::combFeedback, 0.6f }, { ParameterIds::combFreq, 0.4f } };
    // Each entry becomes one benchmark named by its first field, and this list order is the
    // registration order.
    return {
        { "noiseAndWidth/noiseOff", { { ParameterIds::width, 0.8f } }, {}, [] (BlockValues& v) { v.noiseAmount = 0.0f; }, noiseAndWidth },
        { "noiseAndWidth/noiseFull", { { ParameterIds::width, 0.8f } }, {}, [] (BlockValues& v) { v.noiseAmount = 1.0f; }, noiseAndWidth },
        { "tremoloStage", {}, {}, [] (BlockValues& v) { v.tremoloDepth = 0.7f; v.tremoloShape = 0.3f; }, [] (ChainStages& s, auto& b, const BlockValues& v) { s.tremolo.processTremolo (b, v); } },
        { "vibratoStage", {}, {}, [] (BlockValues& v) { v.vibratoDepth = 0.5f; }, [] (ChainStages& s, auto& b, const BlockValues& v) { s.tremolo.processVibrato (b, v); } },
        { "saturationDriveAndTone/static", satParameters, {}, [] (BlockValues& v) { v.satLfoMode = staticMode; }, saturation },
        { "saturationDriveAndTone/swept", satParameters, { LfoId::sat }, [] (BlockValues& v) { v.satLfoMode = sweptMode; }, saturation },
        { "waveFolder/static", wfParameters, {}, [] (BlockValues& v) { v.wfLfoMode = staticMode; }, whole (&ChainStages::waveFold) },
        { "waveFolder/swept", wfParameters, { LfoId::wf }, [] (BlockValues& v) { v.wfLfoMode = sweptMode; }, whole (&ChainStages::waveFold) },
        { "highPassStatic", { { ParameterIds::hpCut, 300.0f } }, {}, [] (BlockValues& v) { v.hpfLfoMode = staticMode; }, whole (&ChainStages::highPass) },
        { "highPassSwept", { { ParameterIds::hpCut, 300.0f } }, { LfoId::hpf }, [] (BlockValues& v) { v.hpfLfoMode = sweptMode; }, whole (&ChainStages::highPass) },
        // The frequency split around the crusher ("STD"), its LFO moving the crossover per sample.
        { "graskSplitStage/0", { { ParameterIds::splitCut, 2000.0f } }, {}, [] (BlockValues& v) { v.graskAmount = 0.7f; }, [] (ChainStages& s, auto& b, const BlockValues& v) { s.graskSplit.processSplit (b, v); } },
        { "graskSplitStage/1", { { ParameterIds::splitCut, 2000.0f } }, { LfoId::split }, [] (BlockValues& v) { v.graskAmount = 0.7f; }, [] (ChainStages& s, auto& b, const BlockValues& v) { s.graskSplit.processSplit (b, v); } },
        { "lowPassStatic", { { ParameterIds::lpCut, 3000.0f } }, {}, [] (BlockValues& v) { v.lpfLfoMode = staticMode; }, whole (&ChainStages::lowPass) },
        { "lowPassSwept", { { ParameterIds::lpCut, 3000.0f } }, { LfoId::lpf }, [] (BlockValues& v) { v.lpfLfoMode = sweptMode; }, whole (&ChainStages::lowPass) },
        { "combStatic", combParameters, {}, [] (BlockValues& v) { v.combLfoMode = staticMode; }, whole (&ChainStages::comb) },
        { "combSwept", combParameters, { LfoId::comb }, [] (BlockValues& v) { v.combLfoMode = sweptMode; }, whole (&ChainStages::comb) },
        { "reverbStage", {}, {}, [] (BlockValues& v) { v.reverbSize = v.reverbMix = 0.5f; }, whole (&ChainStages::reverb) },
        // At mix 0 the reverb only takes its input in.
        { "reverbStageResting", {}, {}, [] (BlockValues& v) { v.reverbSize = 0.5f; v.reverbMix = 0.0f; }, whole (&ChainStages::reverb) },
        { "flangerStage", {}, {}, [] (BlockValues& v) { v.flangerDepth = 0.6f; v.flangerRate = 0.5f; }, whole (&ChainStages::flanger) },
        { "wowChorusStage", {}, {}, [] (BlockValues& v) { v.wowAmount = 0.5f; v.chorusAmount = 0.5f; v.wowSpeed = 0.5f; },
          whole (&ChainStages::wowChorus) },
        { "phaserStage", {}, {}, [] (BlockValues& v) { v.phaserDepth = 0.7f; v.phaserRate = 0.5f; }, whole (&ChainStages::phaser) },
        { "gateStage", {}, {}, [] (BlockValues& v) { v.gate = 0.5f; }, whole (&ChainStages::gate) },
        // Off, the freeze records its input; on, it loops a half-beat slice.
        { "freezeStageRecording", {}, {}, [] (BlockValues& v) { v.freeze = false; v.delayTimeLeft = v.delayTimeRight = 1.0f; }, whole (&ChainStages::freeze) },
        { "freezeStageLooping", {}, {}, [] (BlockValues& v) { v.freeze = true; v.delayTimeLeft = v.delayTimeRight = 1.0f; }, whole (&ChainStages::freeze) },
        delayCase ("delayStage", false),
        delayCase ("delayStageLoopMode", true),
    };
}

void runStage (benchmark::State& state, const StageCase& c)
{
    // A fresh set of stages is built each time runStage is called, so no state carries over from
    // another case.
    StandaloneStages stages;
    for (const auto& [id, value] : c.parameters)
        stages.set (id, value);
    // Parameters are written before prepare, and the LFO settings are applied after it.
    stages.prepare (rate, block);
    for (auto id : c.fullDepthLfos)
    {
        auto& lfo = stages.lfo (id);
        // Setting the current and target depth together skips smoothing, so the 5 Hz sweep runs at
        // full depth from the first timed sample.
        lfo.rate.store (lfoRateHz);
        lfo.depth.setCurrentAndTargetValue (1.0f);
    }

    // Block values for 48 kHz and 512 samples are edited by the case once, and the same values are
    // used on every iteration.
    auto v = StandaloneStages::valuesAt (rate, block);
    c.values (v);

    // Seed 1 produces the same noise for every case, so each stage sees identical input.
    auto source = noiseSignal (block, 2, noiseSeed);
    source.applyGain (noiseGain);
    juce::AudioBuffer<float> buffer (2, block);

    for (auto _ : state)
    {
        // Restoring the source each iteration keeps the input fixed, rather than feeding the stage
        // its own previous output.
        buffer.makeCopyOf (source, true);
        c.stage (stages.stages, buffer, v);
        // Keeps the compiler from discarding the stage's writes as unused.
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    // Divides the total time by 512 frames per iteration to give a time per stereo frame.
    reportTimePerFrame (state, block);
}

// Runs during static initialisation, before the benchmark runner reads its registry; the bool
// exists only so the lambda is called.
[[maybe_unused]] const bool registered = []
{
    for (const auto& c : stageCases())
        benchmark::RegisterBenchmark (c.name, [c] (benchmark::State& state) { runStage (state, c); })->Unit (benchmark::kMicrosecond);
    return true;
}();
} // namespace
