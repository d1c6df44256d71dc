#include "engine/processor/BCAP.h"

#include "engine/dsp/DelayTime.h"
#include "engine/dsp/ModulationSettings.h"
#include "engine/processor/ParameterIdTable.h"

#include <cmath>

namespace
{
void applyPreset (SweptChorus& c, const juce::dsp::ProcessSpec& spec, ChorusPreset p)
{
    c.prepare (spec);
    c.setRate (p.rateHz);
    c.setCentreDelay (p.centreDelayMs);
    c.setFeedback (p.feedback);
}

int rampSamples (float seconds, double rate) { return static_cast<int> (std::floor (seconds * rate)); }
} // namespace

const std::array<const char*, BCAP::numSmoothedParams> BCAP::smoothedParamIds = parameterIdsInOrder<numSmoothedParams, SmoothedParam> ({
    { smGrask, ParameterIds::grask }, { smHpCut, ParameterIds::hpCut }, { smHpRes, ParameterIds::hpRes },
    { smLpCut, ParameterIds::lpCut }, { smLpRes, ParameterIds::lpRes }, { smSplitCut, ParameterIds::splitCut },
    { smSplitRes, ParameterIds::splitRes }, { smSatDrive, ParameterIds::satDrive }, { smSatTone, ParameterIds::satTone },
    { smWfFold, ParameterIds::wfFold }, { smWfSymmetry, ParameterIds::wfSymmetry }, { smReverbSize, ParameterIds::reverbSize },
    { smReverbMix, ParameterIds::reverbMix }, { smMix, ParameterIds::mix }, { smNoise, ParameterIds::noise },
    { smWidth, ParameterIds::width }, { smWowFlutter, ParameterIds::wowFlutter }, { smChorus, ParameterIds::chorus },
    { smTremoloDepth, ParameterIds::tremoloDepth }, { smVibratoDepth, ParameterIds::vibratoDepth },
    { smDelayMixL, ParameterIds::delayMixL }, { smDelayMixR, ParameterIds::delayMixR }, { smOutput, ParameterIds::output },
    { smCombFreq, ParameterIds::combFreq }, { smCombFeedback, ParameterIds::combFeedback },
});

BCAP::BCAP()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "Parameters", createParameterLayout())
{
    lastChorusSettings.fill (-1.0f);
    lastReverbSettings.fill (-1.0f);
    lastFlangerSettings.fill (-1.0f);
    lastPhaserSettings.fill (-1.0f);

    reverbParameters.roomSize = 0.5f;
    reverbParameters.damping = 0.5f;
    reverbParameters.wetLevel = 0.33f;
    reverbParameters.dryLevel = 0.4f;
    reverbParameters.width = 1.0f;
    reverbParameters.freezeMode = 0.0f;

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
    static BCAP::EditorFactory factory;
    return factory;
}
} // namespace

void BCAP::setEditorFactory (EditorFactory factory) { editorFactory() = std::move (factory); }

juce::AudioProcessorEditor* BCAP::createEditor()
{
    if (const auto& factory = editorFactory())
        return factory (*this);
    return new juce::GenericAudioProcessorEditor (*this);
}

bool BCAP::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto out = layouts.getMainOutputChannelSet();
    return out == juce::AudioChannelSet::stereo() && layouts.getMainInputChannelSet() == out;
}

void BCAP::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    const int n = juce::jmax (1, maximumExpectedSamplesPerBlock);
    const int twoN = 2 * n;
    const auto channels = static_cast<juce::uint32> (juce::jmax (2, getTotalNumInputChannels()));
    const juce::dsp::ProcessSpec spec { sampleRate, static_cast<juce::uint32> (n), channels };
    // A device that stops and starts again with the same settings (JACK restarts whenever a port
    // is connected) keeps every memory, so a held freeze and the tails go on sounding.
    if (hostBlockCapacity > 0 && sampleRate == preparedRate && n == hostBlockCapacity && channels == preparedChannels)
        return;
    preparedRate = sampleRate;
    preparedChannels = channels;
    hostBlockCapacity = n;
    chainOrder.forget();

    for (auto* bank : { &hpFilters, &lpFilters })
        bank->prepare (sampleRate, bank == &hpFilters ? TptFilter::Type::highpass : TptFilter::Type::lowpass);
    splitLowPasses.prepare (sampleRate, twoN);

    oversampling.initProcessing (static_cast<size_t> (n));
    oversamplingWasOn = false;
    preparedBlockSize = n;

    dryPath.prepare (n, dryRingMargin);

    splitCutoffs.resize (static_cast<size_t> (twoN), 0.0f);
    splitResonances.resize (static_cast<size_t> (twoN), 0.0f);
    splitBuffer.setSize (2, twoN);
    reverbBuffer.setSize (2, twoN);
    stageFadeInput.setSize (2, twoN);
    splitFadeBuffer.setSize (2, twoN);
    for (auto& fade : stageFades)
        fade.forget();
    for (auto& fade : stageInputFades)
        fade.forget();
    splitFade.forget();
    chainSwitchFade.forget();
    bypassFade.forget();
    chainInputFade.forget();
    dcBlockerFade.forget();
    chainSwitchPrimed = false;
    transportResetWaiting = false;

    resetNoiseAndCrusher();

    for (auto& lfo : lfos)
        lfo.phase.store (0.0f, std::memory_order_relaxed);
    beatPosition.store (0.0, std::memory_order_relaxed);
    slewState = {};
    limiterGain = 1.0f;

    applyPreset (chorus, spec, chorusPreset);
    applyPreset (wowChorus, spec, wowPreset);
    applyPreset (flutterChorus, spec, flutterPreset);
    applyPreset (vibratoChorus, spec, vibratoPreset);
    applyPreset (flangerChorus, spec, flangerPreset);

    auto dcCoefficients = juce::dsp::IIR::Coefficients<double>::makeHighPass (sampleRate, dcBlockerHz);
    for (auto& f : dcBlockers)
    {
        f.coefficients = dcCoefficients;
        f.reset();
    }

    reverb.prepare (spec);
    reverbWet.forget();
    phaser.prepare (spec);
    prepareOtherRateSet ({ 2.0 * sampleRate, static_cast<juce::uint32> (twoN), channels });
    doubledRateSetActive = false;

    forgetAppliedSettings();
    primeParameterSmoothers (sampleRate);
    outputGainApplied = smoothers[smOutput].getCurrentValue();
    tremoloDepthApplied = smoothers[smTremoloDepth].getCurrentValue();

    const int lineLength = delayLineLengthFor (sampleRate);
    stereoDelay.prepare (lineLength, twoN, sampleRate);
    freezeLooper.prepare (lineLength, sampleRate);
    combFilter.prepare (sampleRate);
}

void BCAP::prepareOtherRateSet (const juce::dsp::ProcessSpec& doubled)
{
    applyPreset (otherRate.chorus, doubled, chorusPreset);
    applyPreset (otherRate.wowChorus, doubled, wowPreset);
    applyPreset (otherRate.flutterChorus, doubled, flutterPreset);
    applyPreset (otherRate.vibratoChorus, doubled, vibratoPreset);
    applyPreset (otherRate.flangerChorus, doubled, flangerPreset);
    otherRate.reverb.prepare (doubled);
    otherRate.phaser.prepare (doubled);
}

void BCAP::primeParameterSmoothers (double runningRate) noexcept
{
    const int steps = rampSamples (parameterRampSeconds, runningRate);
    auto prime = [steps] (Smoother& s, const std::atomic<float>* source)
    {
        s.reset (steps);
        s.setCurrentAndTargetValue (source->load (std::memory_order_relaxed));
    };

    for (size_t i = 0; i < smoothers.size(); ++i)
        prime (smoothers[i], smoothedParamValues[i]);
    for (size_t i = 0; i < lfos.size(); ++i)
        if (lfoParams[i].depth != nullptr)
            prime (lfos[i].depth, lfoParams[i].depth);
}

void BCAP::forgetAppliedSettings() noexcept
{
    lastChorusSettings.fill (-1.0f);
    lastReverbSettings.fill (-1.0f);
    lastFlangerSettings.fill (-1.0f);
    lastPhaserSettings.fill (-1.0f);
}

void BCAP::resetNoiseAndCrusher() noexcept
{
    crackle.reset();
    graskQuantiser.reset();
    graskRateReducer.reset();
}

void BCAP::clearDspState() noexcept
{
    stereoDelay.reset();
    freezeLooper.reset();
    combFilter.reset();

    for (auto* bank : { &hpFilters, &lpFilters })
        bank->reset();
    splitLowPasses.reset();
    for (auto& f : dcBlockers)
        f.reset();

    resetNoiseAndCrusher();
    oversampling.reset();

    for (auto& lfo : lfos)
        lfo.phase.store (0.0f, std::memory_order_relaxed);
    lfos[static_cast<size_t> (LfoId::tremolo)].phaseOffset.store (0.0f, std::memory_order_relaxed);

    satToneState = {};
    slewState = {};
    beatPosition.store (0.0, std::memory_order_relaxed);
    gateEnvelope = 0.0f;
    gateGain = 1.0f;
    limiterGain = 1.0f;
    autoGainMain = autoGainSat = autoGainWavefold = autoGainSatKept = autoGainWavefoldKept = AutoGainState {};
    gateLevelDb.store (-60.0f, std::memory_order_relaxed);

    forgetAppliedSettings();

    chainInputFade.forget();
    chainInputFade.settle (0.0f);

    // The next processed block prepares for its running rate again, which empties the reverb,
    // the choruses and the phaser; no block runs them before that.
    oversamplingWasOn = false;
    preparedBlockSize = 0;
}

void BCAP::resetDspState() noexcept { dspResetPending.store (true); }
void BCAP::panic() noexcept { resetDspState(); }

double BCAP::nextResyncBeat (double beat) noexcept
{
    constexpr double pastTheBeat = 0.000001; // a clock standing on a beat aims at the next one
    return std::ceil (beat + pastTheBeat);
}

void BCAP::requestLfoResync() noexcept
{
    lfoResyncBeat.store (nextResyncBeat (beatPosition.load (std::memory_order_relaxed)), std::memory_order_relaxed);
    lfoResyncPending.store (true, std::memory_order_release);
}
