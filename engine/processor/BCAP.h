#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/dsp/AutoGainState.h"
#include "engine/dsp/OutputKernels.h"
#include "engine/processor/BlockValues.h"
#include "engine/processor/ChainOrderReader.h"
#include "engine/processor/ChainStage.h"
#include "engine/processor/EngineView.h"
#include "engine/processor/HostLatencyReport.h"
#include "engine/processor/ParameterRefs.h"
#include "engine/dsp/DryDelay.h"
#include "engine/dsp/HalfBandOversampler.h"
#include "engine/dsp/SwitchFade.h"
#include "engine/lfo/LfoState.h"
#include "engine/processor/StereoSampleFifo.h"
#include "engine/stages/ChainStages.h"

// The Vorlash audio processor: parameters, state, effect memories and the chain.
class BCAP : public juce::AudioProcessor
{
public:
    using Smoother = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;

    static constexpr int scopeCapacity = 2048;
    static constexpr int dryRingMargin = 128;
    static constexpr float dcBlockerHz = 5.0f;
    static constexpr int maxChainChannels = 2;

    // The parameters whose smoothers the block reads (the stages own those they move per
    // sample), in smoother order.
    enum SmoothedParam
    {
        smGrask, smReverbSize, smReverbMix, smMix, smNoise, smWowFlutter, smChorus, smTremoloDepth,
        smVibratoDepth, smDelayMixL, smDelayMixR, smOutput, numSmoothedParams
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

    // Message thread: tells the host now of a latency change the audio thread noted (a timer
    // does so within a tick otherwise).
    void reportLatencyNow() { hostLatency.deliver(); }
    // The latency the processor reports, and delays its dry path by, while it oversamples.
    int oversampledLatency() const noexcept { return dryLatency (true); }

private:
    // Tests only (tests/support/ProcessorProbe.h): the few insides no parameter, block or
    // EngineView reaches.
    friend struct ProcessorProbe;

    std::array<LfoState, numLfos> lfos;
    std::atomic<double> beatPosition { 0.0 };
    std::atomic<double> lfoResyncBeat { 0.0 };
    HostLatencyReport hostLatency { *this };
    HalfBandOversampler oversampling;
    int preparedBlockSize = 0;
    DryDelay dryPath;
    float limiterGain = 1.0f;
    std::array<Smoother, numSmoothedParams> smoothers;
    ChainStages stages { apvts, lfos };

    StereoSampleFifo scopeFifo { scopeCapacity };
    std::atomic<bool> lfoResyncPending { false };
    std::atomic<float> bpm { 120.0f };
    bool wasPlaying = false;
    bool transportResetWaiting = false; // a transport stop's reset waits for the output to fade out

    // Double precision: the 5 Hz poles sit so close to 1 that float arithmetic adds a wander
    // of about 1e-3, which swamps a fine quantiser's noise.
    std::array<juce::dsp::IIR::Filter<double>, 2> dcBlockers;
    SwitchFade dcBlockerFade;

    // Each stage's fade in and out of the chain, and the input it fades against.
    std::array<SwitchFade, numChainStages> stageFades, stageInputFades;
    juce::AudioBuffer<float> stageFadeInput;
    float outputGainApplied = 1.0f;   // the output gain the last processed block ended on
    AutoGainState autoGainMain;        // the whole chain's automatic gain
    // The order and running rate the chain runs; a change fades the output out and in.
    std::array<int, numChainSlots> runningSlots = defaultChainOrder;
    bool runningOversampled = false, chainSwitchPrimed = false;
    SwitchFade chainSwitchFade, bypassFade;
    bool hostBypassed = false; // the host calls processBlockBypassed
    // After a reset the chain's input fades in, so that no emptied line starts on a step.
    SwitchFade chainInputFade;
    bool oversamplingWasOn = false;

    std::atomic<float> outputPeakLeft { 0.0f }, outputPeakRight { 0.0f };

    std::atomic<bool> dspResetPending { false };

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
    juce::Range<float> flangerRateRange, phaserRateRange;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BCAP)
};
