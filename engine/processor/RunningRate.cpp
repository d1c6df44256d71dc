#include "engine/processor/BCAP.h"

// Both sets of rate-dependent effects were prepared in prepareToPlay; a switch of the
// running rate exchanges them (moves only) and empties the one taking over, as preparing
// it would.
void BCAP::useRateSet (bool doubled) noexcept
{
    if (doubled != doubledRateSetActive)
    {
        std::swap (chorus, otherRate.chorus);
        std::swap (wowChorus, otherRate.wowChorus);
        std::swap (flutterChorus, otherRate.flutterChorus);
        std::swap (vibratoChorus, otherRate.vibratoChorus);
        std::swap (flangerChorus, otherRate.flangerChorus);
        std::swap (reverb, otherRate.reverb);
        std::swap (phaser, otherRate.phaser);
        doubledRateSetActive = doubled;
    }

    for (auto* c : { &chorus, &wowChorus, &flutterChorus, &vibratoChorus, &flangerChorus })
        c->reset();
    reverb.reset();
    phaser.reset();
}

void BCAP::prepareForRunningRate (bool oversampled, int hostSamples, int latency)
{
    const double runningRate = oversampled ? 2.0 * preparedRate : preparedRate;
    const int runningSamples = oversampled ? 2 * hostSamples : hostSamples;

    useRateSet (oversampled);
    for (auto* bank : { &hpFilters, &lpFilters })
        bank->prepare (runningRate, bank == &hpFilters ? TptFilter::Type::highpass : TptFilter::Type::lowpass);
    splitLowPasses.setRate (runningRate);
    // Sized for the largest block in prepareToPlay; here it only needs its memories cleared.
    oversampling.reset();

    forgetAppliedSettings();
    primeParameterSmoothers (runningRate);

    hostLatency.note (oversampled ? latency : 0);

    oversamplingWasOn = oversampled;
    preparedBlockSize = runningSamples;

    // Reserved for the largest block in prepareToPlay, so none of these allocates.
    const auto twoN = 2 * hostSamples;
    splitCutoffs.resize ((size_t) twoN);
    splitResonances.resize ((size_t) twoN);
    splitBuffer.setSize (2, twoN, false, false, true);
    reverbBuffer.setSize (2, twoN, false, false, true);
    stageFadeInput.setSize (2, twoN, false, false, true);
    splitFadeBuffer.setSize (2, twoN, false, false, true);
}
