/*
 * Implements the audio processor: fixed properties, a stereo-only layout, an editor from a
 * replaceable factory, preparation and clearing of DSP state, and LFO resync requests.
 * prepareToPlay sizes every stage, fade and buffer for the host block and primes the smoothers.
 * clearDspState empties the running state and marks the stages for preparing again. resetDspState
 * and panic only raise a flag, and requestLfoResync publishes a target beat before its flag.
 */
#include "engine/processor/BCAP.h"

#include "engine/processor/ParameterIdTable.h"

#include <cmath>

const std::array<const char*, BCAP::numSmoothedParams> BCAP::smoothedParamIds = parameterIdsInOrder<numSmoothedParams, SmoothedParam> ({
    { smGrask, ParameterIds::grask }, { smReverbSize, ParameterIds::reverbSize }, { smReverbMix, ParameterIds::reverbMix },
    { smMix, ParameterIds::mix }, { smNoise, ParameterIds::noise }, { smWowFlutter, ParameterIds::wowFlutter },
    { smChorus, ParameterIds::chorus }, { smTremoloDepth, ParameterIds::tremoloDepth },
    { smVibratoDepth, ParameterIds::vibratoDepth }, { smDelayMixL, ParameterIds::delayMixL },
    { smDelayMixR, ParameterIds::delayMixR }, { smOutput, ParameterIds::output },
});

BCAP::BCAP()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "Parameters", createParameterLayout())
{
    // Runs in the constructor body, after apvts has been built in the initializer list.
    fetchParameterRefs();
}

BCAP::~BCAP() = default;

const juce::String BCAP::getName() const { return "Vorlash"; }
double BCAP::getTailLengthSeconds() const { return 10.0; }
bool BCAP::acceptsMidi() const { return false; }
bool BCAP::producesMidi() const { return false; }
bool BCAP::isMidiEffect() const { return false; }
bool BCAP::hasEditor() const { return true; }
int BCAP::getNumPrograms() { return 1; }
int BCAP::getCurrentProgram() { return 0; }
void BCAP::setCurrentProgram (int) {}
const juce::String BCAP::getProgramName (int) { return {}; }
void BCAP::changeProgramName (int, const juce::String&) {}
void BCAP::releaseResources() {}

namespace
{
BCAP::EditorFactory& editorFactory()
{
    // A function-local static, built on first use and shared by every instance, so one
    // setEditorFactory call serves all editors created afterwards.
    static BCAP::EditorFactory factory;
    return factory;
}
} // namespace

void BCAP::setEditorFactory (EditorFactory factory) { editorFactory() = std::move (factory); }

juce::AudioProcessorEditor* BCAP::createEditor()
{
    if (const auto& factory = editorFactory())
        return factory (*this);
    // With no factory set, the generic editor is shown.
    return new juce::GenericAudioProcessorEditor (*this);
}

bool BCAP::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto out = layouts.getMainOutputChannelSet();
    // Only a stereo output with a matching stereo input is accepted.
    return out == juce::AudioChannelSet::stereo() && layouts.getMainInputChannelSet() == out;
}

void BCAP::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // A zero or negative block size becomes 1, and at least two channels are prepared, so no
    // buffer is sized to nothing.
    const int n = juce::jmax (1, maximumExpectedSamplesPerBlock);
    const int twoN = 2 * n;
    const auto channels = static_cast<juce::uint32> (juce::jmax (2, getTotalNumInputChannels()));
    // A device that stops and starts again with the same settings (JACK restarts whenever a port
    // is connected) keeps every memory, so a held freeze and the tails go on sounding.
    if (hostBlockCapacity > 0 && sampleRate == preparedRate && n == hostBlockCapacity && channels == preparedChannels)
        return;
    preparedRate = sampleRate;
    preparedChannels = channels;
    hostBlockCapacity = n;
    chainOrder.forget();

    for (auto* stage : stages.all())
        stage->prepare ({ sampleRate, n, channels });

    oversampling.initProcessing (static_cast<size_t> (n));
    oversamplingWasOn = false;
    preparedBlockSize = n;

    dryPath.prepare (n, dryRingMargin);

    // Two channels of twice the block length.
    stageFadeInput.setSize (2, twoN);
    for (auto& fade : stageFades)
        fade.forget();
    for (auto& fade : stageInputFades)
        fade.forget();
    chainSwitchFade.forget();
    bypassFade.forget();
    chainInputFade.forget();
    dcBlockerFade.forget();
    chainSwitchPrimed = false;
    transportResetWaiting = false;

    for (auto& lfo : lfos)
        lfo.phase.store (0.0f, std::memory_order_relaxed);
    beatPosition.store (0.0, std::memory_order_relaxed);
    limiterGain = 1.0f;

    // One high-pass design at dcBlockerHz is shared by every DC blocker, and each blocker is reset
    // so that no old filter state carries over.
    auto dcCoefficients = juce::dsp::IIR::Coefficients<double>::makeHighPass (sampleRate, dcBlockerHz);
    for (auto& f : dcBlockers)
    {
        f.coefficients = dcCoefficients;
        f.reset();
    }

    primeParameterSmoothers (sampleRate);
    // Read after priming, so the applied gain starts at the parameter's present value with no
    // ramp.
    outputGainApplied = smoothers[smOutput].getCurrentValue();
    stages.tremolo.startAtDepth (smoothers[smTremoloDepth].getCurrentValue());
}

void BCAP::primeParameterSmoothers (double runningRate) noexcept
{
    const int steps = parameterRampSamples (runningRate);
    auto prime = [steps] (Smoother& s, const std::atomic<float>* source)
    {
        // The ramp length follows the running rate, and setting the current and target values
        // together starts the smoother with no glide from a stale value.
        s.reset (steps);
        s.setCurrentAndTargetValue (source->load (std::memory_order_relaxed));
    };

    for (size_t i = 0; i < smoothers.size(); ++i)
        prime (smoothers[i], smoothedParamValues[i]);
    for (size_t i = 0; i < lfos.size(); ++i)
        if (lfoParams[i].depth != nullptr)
            prime (lfos[i].depth, lfoParams[i].depth);
}

void BCAP::clearDspState() noexcept
{
    for (auto* stage : stages.all())
        stage->reset();
    for (auto& f : dcBlockers)
        f.reset();
    oversampling.reset();

    for (auto& lfo : lfos)
        lfo.phase.store (0.0f, std::memory_order_relaxed);
    // Of all the phase offsets, only the tremolo's is cleared.
    lfos[static_cast<size_t> (LfoId::tremolo)].phaseOffset.store (0.0f, std::memory_order_relaxed);

    beatPosition.store (0.0, std::memory_order_relaxed);
    limiterGain = 1.0f;
    autoGainMain = AutoGainState {};

    chainInputFade.forget();
    chainInputFade.settle (0.0f);

    // The next processed block prepares for its running rate again, which empties the reverb,
    // the choruses and the phaser; no block runs them before that.
    oversamplingWasOn = false;
    // A block size of 0 marks the stages as unprepared, while hostBlockCapacity is left alone, so
    // prepareToPlay's early return still applies.
    preparedBlockSize = 0;
}

// Only raises the flag; no state is cleared in this call.
void BCAP::resetDspState() noexcept { dspResetPending.store (true); }
void BCAP::panic() noexcept { resetDspState(); }

double BCAP::nextResyncBeat (double beat) noexcept
{
    constexpr double pastTheBeat = 0.000001; // a clock standing on a beat aims at the next one
    // Moves just past the beat and rounds up, so both 3.2 and 3.0 give 4.
    return std::ceil (beat + pastTheBeat);
}

void BCAP::requestLfoResync() noexcept
{
    lfoResyncBeat.store (nextResyncBeat (beatPosition.load (std::memory_order_relaxed)), std::memory_order_relaxed);
    // The beat is stored before the flag is released, so a reader that acquires the flag sees the
    // new beat.
    lfoResyncPending.store (true, std::memory_order_release);
}
