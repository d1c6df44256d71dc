#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/dsp/AllPassPhaser.h"
#include "engine/dsp/SweptChorus.h"
#include "engine/dsp/AutoGainState.h"
#include "engine/dsp/OutputKernels.h"
#include "engine/processor/BlockValues.h"
#include "engine/processor/ChainOrderReader.h"
#include "engine/processor/ChainStage.h"
#include "engine/processor/EngineView.h"
#include "engine/processor/HostLatencyReport.h"
#include "engine/processor/ParameterRefs.h"
#include "engine/dsp/CombFilter.h"
#include "engine/dsp/CrackleGenerator.h"
#include "engine/dsp/DryDelay.h"
#include "engine/dsp/FilterLimits.h"
#include "engine/dsp/FreezeLooper.h"
#include "engine/dsp/GainRamp.h"
#include "engine/dsp/HalfBandOversampler.h"
#include "engine/dsp/StereoDelay.h"
#include "engine/dsp/SwitchFade.h"
#include "engine/dsp/grask/GraskQuantiser.h"
#include "engine/dsp/grask/GraskRateReducer.h"
#include "engine/dsp/grask/SplitLowPasses.h"
#include "engine/lfo/LfoState.h"
#include "engine/processor/StereoSampleFifo.h"
#include "engine/dsp/CombReverb.h"
#include "engine/dsp/TptFilter.h"

// The Vorlash audio processor: parameters, state, effect memories and the chain.
class BCAP : public juce::AudioProcessor
{
public:
    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    static constexpr int scopeCapacity = 2048;
    static constexpr int dryRingMargin = 128;
    static constexpr float dcBlockerHz = 5.0f;
    static constexpr float parameterRampSeconds = 0.02f;
    static constexpr int maxChainChannels = 2;

    // The parameters with a block-rate or per-sample smoother, in smoother order.
    enum SmoothedParam
    {
        smGrask, smHpCut, smHpRes, smLpCut, smLpRes, smSplitCut, smSplitRes, smSatDrive, smSatTone,
        smWfFold, smWfSymmetry, smReverbSize, smReverbMix, smMix, smNoise, smWidth, smWowFlutter,
        smChorus, smTremoloDepth, smVibratoDepth, smDelayMixL, smDelayMixR, smOutput, smCombFreq,
        smCombFeedback, numSmoothedParams
    };
    static const std::array<const char*, numSmoothedParams> smoothedParamIds;

    BCAP();
    ~BCAP() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    // setStateInformation that says whether the state was taken; one that cannot be used
    // changes nothing.
    bool restoreState (const void* data, int sizeInBytes);
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    // The application installs the editor it shows; without one, createEditor makes JUCE's
    // generic editor, so the engine links none of the project's UI.
    using EditorFactory = std::function<juce::AudioProcessorEditor* (BCAP&)>;
    static void setEditorFactory (EditorFactory factory);

    // All the editor reads of the engine besides the parameter tree.
    EngineView getEngineView() noexcept { return EngineView (*this); }

    // Requests from the message thread; the audio thread carries them out at its next block.
    void resetDspState() noexcept;
    void panic() noexcept;
    void requestLfoResync() noexcept;

    // Whether a reset was asked for that the audio thread has not yet carried out.
    bool isDspResetPending() const noexcept { return dspResetPending.load (std::memory_order_relaxed); }

    juce::AudioProcessorValueTreeState apvts;
    static constexpr const char* untitledPatchName = "UNTITLED PATCH";
    juce::String patchName { untitledPatchName };

    // The stages and the state they read and write, reached by the stage tests and the
    // per-stage benchmark, which run one stage alone on a prepared processor.
    std::vector<float> splitCutoffs;
    std::array<LfoState, numLfos> lfos;
    std::atomic<double> beatPosition { 0.0 };
    std::atomic<double> lfoResyncBeat { 0.0 };
    HostLatencyReport hostLatency { *this };
    std::array<float, 8> lastChorusSettings;
    juce::Reverb::Parameters reverbParameters;
    std::array<float, 2> lastReverbSettings;
    juce::AudioBuffer<float> reverbBuffer;
    StereoDelay stereoDelay;
    CombFilter combFilter;
    FreezeLooper freezeLooper;
    HalfBandOversampler oversampling;
    int preparedBlockSize = 0;
    DryDelay dryPath;
    float limiterGain = 1.0f;
    AutoGainState autoGainSat, autoGainWavefold;
    std::array<Smoother, numSmoothedParams> smoothers;

    // Effect stages: each works in place on the running buffer (first two channels) at
    // v.runningRate. Smoothers marked per-sample are advanced inside the stage that uses them.
    void applyStereoWidth (juce::AudioBuffer<float>&, const BlockValues&);
    void applyNoise (juce::AudioBuffer<float>&, const BlockValues&);
    void applyTremolo (juce::AudioBuffer<float>&, const BlockValues&);
    void applyVibrato (juce::AudioBuffer<float>&, const BlockValues&);
    void applySaturationDrive (juce::AudioBuffer<float>&, const BlockValues&);
    void applySaturationTone (juce::AudioBuffer<float>&, const BlockValues&);
    void applyWaveFolder (juce::AudioBuffer<float>&, const BlockValues&);
    void applyHighPass (juce::AudioBuffer<float>&, const BlockValues&);
    void applyGraskSplit (juce::AudioBuffer<float>&, const BlockValues&);
    void applyLowPass (juce::AudioBuffer<float>&, const BlockValues&);
    void applyComb (juce::AudioBuffer<float>&, const BlockValues&);
    void applyReverb (juce::AudioBuffer<float>&, const BlockValues&);
    void applyFlanger (juce::AudioBuffer<float>&, const BlockValues&);
    void applyWowFlutter (juce::AudioBuffer<float>&, const BlockValues&);
    void applyChorus (juce::AudioBuffer<float>&, const BlockValues&);
    void applyPhaser (juce::AudioBuffer<float>&, const BlockValues&);
    void runChorus (SweptChorus&, juce::AudioBuffer<float>&) noexcept;
    void applyGate (juce::AudioBuffer<float>&, const BlockValues&);
    void applyFreeze (juce::AudioBuffer<float>&, const BlockValues&);
    // Sets delayLoopPending when it ran in feedback-loop mode; the chain output is then
    // written back by writeBackDelayLoop after the last stage.
    void applyDelay (juce::AudioBuffer<float>&, const BlockValues&);
    void writeBackDelayLoop (const juce::AudioBuffer<float>&);
    bool delayLoopPending = false;

    // Stages whose settings leave the signal as it is skip the work that cannot be heard; the
    // tests compare them with stages that never skip. Count the chorus and reverb blocks that skipped.
    bool restingStagesSkipWork = true;
    std::uint64_t restingChorusBlocks = 0, restingReverbBlocks = 0;

private:
    StereoSampleFifo scopeFifo { scopeCapacity };
    std::vector<float> splitResonances;
    juce::AudioBuffer<float> splitBuffer;

    float gateEnvelope = 0.0f;
    float gateGain = 1.0f;
    std::atomic<bool> lfoResyncPending { false };
    std::atomic<float> bpm { 120.0f };
    bool wasPlaying = false;
    bool transportResetWaiting = false; // a transport stop's reset waits for the output to fade out

    TptFilterBank hpFilters, lpFilters;
    SplitLowPasses splitLowPasses;
    // Double precision: the 5 Hz poles sit so close to 1 that float arithmetic adds a wander
    // of about 1e-3, which swamps a fine quantiser's noise.
    std::array<juce::dsp::IIR::Filter<double>, 2> dcBlockers;
    SwitchFade dcBlockerFade;

    SweptChorus chorus, wowChorus, flutterChorus, vibratoChorus;
    int vibratoFadeRemaining = 0; // samples the vibrato still runs while its wet signal fades out
    CombReverb reverb;
    BlockRampedValue reverbWet; // the wet proportion, moved per sample from block to block
    SweptChorus flangerChorus;
    std::array<float, 2> lastFlangerSettings;
    AllPassPhaser phaser;
    std::array<float, 2> lastPhaserSettings;
    // Each stage's fade in and out of the chain, and the input it fades against.
    std::array<SwitchFade, numChainStages> stageFades, stageInputFades;
    juce::AudioBuffer<float> stageFadeInput;
    // The split switched in or out fades between the two paths; the split path runs on a copy.
    SwitchFade splitFade;
    juce::AudioBuffer<float> splitFadeBuffer;
    float tremoloDepthApplied = 0.0f; // the depth the tremolo's last block ended on
    float outputGainApplied = 1.0f;   // the output gain the last processed block ended on
    AutoGainState autoGainMain;        // the whole chain's automatic gain
    AutoGainState autoGainSatKept, autoGainWavefoldKept; // as they stood when their stage was switched out
    // The order and running rate the chain runs; a change fades the output out and in.
    std::array<int, numChainSlots> runningSlots = defaultChainOrder;
    bool runningOversampled = false, chainSwitchPrimed = false;
    SwitchFade chainSwitchFade, bypassFade;
    bool hostBypassed = false; // the host calls processBlockBypassed
    // After a reset the chain's input fades in, so that no emptied line starts on a step.
    SwitchFade chainInputFade;

    CrackleGenerator crackle;
    GraskQuantiser graskQuantiser;
    GraskRateReducer graskRateReducer;

    // The rate-dependent effects prepared for the running rate not in use (twice the
    // device rate, or the device rate while oversampling); switching exchanges the two sets.
    struct OtherRateSet
    {
        SweptChorus chorus, wowChorus, flutterChorus, vibratoChorus, flangerChorus;
        CombReverb reverb;
        AllPassPhaser phaser;
    };
    OtherRateSet otherRate;
    bool doubledRateSetActive = false;

    bool oversamplingWasOn = false;

    std::array<float, 2> satToneState {};
    Smoother satLfoDepthAtDrive; // the sat LFO's depth ramp as the drive found it this block
    std::array<float, 2> slewState {};

    std::atomic<float> gateLevelDb { -60.0f };
    std::atomic<float> outputPeakLeft { 0.0f }, outputPeakRight { 0.0f };

    std::atomic<bool> dspResetPending { false };

    void applyGrask (juce::AudioBuffer<float>&, const BlockValues&);
    void applySlew (juce::AudioBuffer<float>&, const BlockValues&);
    // Keeps smoothers, tempo and the beat clock in step for a block of n samples while no chain runs.
    void advanceWhileBypassed (int n);
    // Readies the rate-dependent objects for the running rate of this block.
    void prepareForRunningRate (bool oversampled, int hostSamples, int latency);

    // Output section, around the kernels of engine/dsp/OutputKernels.h.
    // Returns whether it changed the buffer.
    bool applyDcBlocker (juce::AudioBuffer<float>&, bool wanted) noexcept;
    void filterDc (juce::AudioBuffer<float>&) noexcept;
    void pushToScopeFifo (const juce::AudioBuffer<float>&) noexcept;

    double preparedRate = 44100.0;  // the device rate of the last prepareToPlay
    int hostBlockCapacity = 0;      // its maximum block; longer blocks are processed in pieces
    juce::uint32 preparedChannels = 0;

    // The whole beat a resync requested at this beat waits for.
    static double nextResyncBeat (double beat) noexcept;

    friend class EngineView;

    // Audio thread only: empties every effect memory.
    void clearDspState() noexcept;
    void fetchParameterRefs();
    void primeParameterSmoothers (double runningRate) noexcept;
    void prepareOtherRateSet (const juce::dsp::ProcessSpec& doubled);
    void useRateSet (bool doubled) noexcept;

    template <typename LimitFn, typename PieceFn>
    void forEachPiece (juce::AudioBuffer<float>&, LimitFn&& longestPiece, PieceFn&&);
    // The longest piece of host samples the chain may run on at once.
    int longestChainPiece() noexcept;
    void processPiece (juce::AudioBuffer<float>&);
    int dryLatency (bool oversampled) const noexcept;
    float followChainSwitch (bool heard) noexcept;
    void outputDry (juce::AudioBuffer<float>&);
    void setSmootherTargets (bool withDelayTimes) noexcept;
    void skipBlockRateSmoothers (int runningSamples) noexcept;
    struct Transport { float bpm; bool playing; };
    Transport readTransport();
    // A transport start restarts the beat clock and every LFO phase.
    void followTransport (Transport) noexcept;
    void advanceBeatClock (int hostSamples, float tempo) noexcept;
    void resetOnTransportStop() noexcept;
    float modulatedGraskAmount() const noexcept;
    void fillBlockValues (BlockValues&, ChainSettings&) const noexcept;
    void readChainOrder() noexcept;
    void runLfoSection (BlockValues&, Transport);
    void fadeStageAutoGains (const ChainSettings&, int hostSamples) noexcept;
    void runChain (juce::AudioBuffer<float>&, const BlockValues&, const ChainSettings&);
    void runStage (ChainStage, juce::AudioBuffer<float>&, const BlockValues&, const ChainSettings&);
    void runStageWork (ChainStage, juce::AudioBuffer<float>&, const BlockValues&, const ChainSettings&);
    bool graskSplitWorks (const BlockValues&, const ChainSettings&) noexcept;
    void runGraskSplit (juce::AudioBuffer<float>&, const BlockValues&, const ChainSettings&);
    bool emptyStageMemories (ChainStage) noexcept;
    template <typename StageFn>
    void runWithStageAutoGain (juce::AudioBuffer<float>&, const BlockValues&, AutoGainState&, bool autoGainOn, StageFn&&);
    float runningRms (const juce::AudioBuffer<float>&) noexcept;
    // The RMS of the running block as last measured, while no stage has changed the block since.
    float knownRunningRms = 0.0f;
    bool runningRmsKnown = false;
    void updateMeters (const juce::AudioBuffer<float>&) noexcept;

    float raw (RawParam p) const noexcept { return rawParams[static_cast<size_t> (p)]->load (std::memory_order_relaxed); }
    bool isOn (RawParam p) const noexcept { return raw (p) > 0.5f; }
    LfoState& lfo (LfoId id) noexcept { return lfos[static_cast<size_t> (id)]; }
    const LfoState& lfo (LfoId id) const noexcept { return lfos[static_cast<size_t> (id)]; }

    std::array<std::atomic<float>*, static_cast<size_t> (RawParam::count)> rawParams {};
    std::array<std::atomic<float>*, numSmoothedParams> smoothedParamValues {};
    std::array<std::atomic<float>*, numChainSlots> slotParams {};
    ChainOrderReader chainOrder;
    std::array<std::atomic<float>*, numChainStages> bypassParams {};
    std::array<LfoParamRefs, numLfos> lfoParams {};
    // The cut-off and resonance ranges of the three filters, as their parameters give them.
    FilterSweepRange highPassSweep {}, lowPassSweep {}, splitSweep {};
    void forgetAppliedSettings() noexcept;
    void resetNoiseAndCrusher() noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BCAP)
};
